/*
 * Builds the layouts of the program's four dialogs as data: the main window, the two options
 * dialogs and the data table. Each public function keeps its template in a local static, built at
 * the first call and returned by reference, so later calls share the same object. The options
 * dialogs go through one common builder, and only the main template carries the picture list. That
 * list is a namespace-level object, so the main template must not be requested while other globals
 * are still being initialised.
 */
#include "modules/quelvir/plantillas.h"

namespace quelvir {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_BI_MUY_BAJO, ":/quelvir/bi_muy_bajo"},
    {IDB_BI_BAJO, ":/quelvir/bi_bajo"},
    {IDB_BI_MUY_ALTO, ":/quelvir/bi_muy_alto"},
    {IDB_BI_ALTO, ":/quelvir/bi_alto"},
    {IDB_MONO_FIN, ":/quelvir/mono_fin"},
    {IDB_BI_EQUILIBRIO, ":/quelvir/bi_equilibrio"},
    {IDB_MONO_INICIO, ":/quelvir/mono_inicio"},
    {IDB_MONO_MEDIO, ":/quelvir/mono_medio"},
    {IDB_MONITOR_APAGADO, ":/quelvir/monitor_apagado"},
    {IDB_FONDO_MONO, ":/quelvir/fondo_mono"},
    {IDB_FONDO_BI, ":/quelvir/fondo_bi"},
    {IDI_QUIMICA, ":/quelvir/icono"},
};

// The two options dialogs differ in their number, caption and the label of
// the molecules.
DialogTemplate PlantillaOpciones(int id, const char* titulo, const char* etiquetaMoleculas)
{
    // Both edits start empty: the opening values, such as 2000 and 20, come from
    // OpcionesPorDefecto. Position and size follow each text; the button is centred, since 66 + 54
    // leaves 66 of the width 186.
    return DialogTemplate{
        id, titulo, 186, 82, DS_SYSMENU,
        {
            {-1, CK::Text, "Número de simulaciones", 12, 15, 100, 10, 0, {}},
            {IDC_SIMULACIONES, CK::Edit, "", 118, 12, 54, 14, ES_CENTER, {}},
            {-1, CK::Text, etiquetaMoleculas, 12, 37, 100, 10, 0, {}},
            {IDC_MOLECULAS, CK::Edit, "", 118, 34, 54, 14, ES_CENTER, {}},
            {IDOK, CK::DefPushButton, "&Aceptar", 66, 58, 54, 16, 0, {}},
        }};
}
} // namespace

const DialogTemplate& PlantillaPrincipal()
{
    // "#140" and "#146" repeat as text the numbers of BMP_MONITOR_APAGADO and BMP_FONDO_BI, so
    // renumbering those means editing these strings too. The background fills the whole 522 by 335
    // and therefore overlaps the monitor and the chart.
    static const DialogTemplate t{
        IDD_QUIMICA, "Quimica", 522, 335, DS_SYSMENU,
        {
            {IDC_GRAFICO, CK::Custom, "", 239, 186, 270, 142, 0,
                "kind=6\ntitle=Evolución de la reacción (Nº  de moléculas de X)\npointcaption=Tiempo de "
                "reacción\nvaluecaption="},
            {IDC_MONITOR, CK::Picture, "#140", 303, 29, 137, 110, 0, {}},
            {IDC_FONDO, CK::Picture, "#146", 0, 0, 522, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

const DialogTemplate& PlantillaOpcionesMonoestable()
{
    static const DialogTemplate t = PlantillaOpciones(IDD_OPCIONES_MONO, "Opciones", "Número de moléculas inicial");
    return t;
}

const DialogTemplate& PlantillaOpcionesBiestable()
{
    // The blank at the end makes this caption differ from the monostable dialog's.
    static const DialogTemplate t =
        PlantillaOpciones(IDD_OPCIONES_BI, "Opciones ", "Número de moléculas iniciales");
    return t;
}

// The grid is wider than the decay program's, which shows one column of
// values: this one shows two, and their titles are long.
const DialogTemplate& PlantillaTablaDatos()
{
    // The three widths and the three header titles separated by | must agree with cols=3.
    // ColumnasTabla supplies the two columns after the entry number, so another column means
    // changing it as well.
    static const DialogTemplate t{
        IDD_TABLADATOS, "Datos", 342, 290, DS_SYSMENU,
        {
            {IDC_TABLA, CK::Custom, "", 20, 10, 225, 190, 0,
                "rows=2\ncols=3\nbold=0\ncolwidths=70,135,105\n"
                "header=^Nº JUGADA     |^Nº DE MOLECULAS DE X  |^TIEMPO"},
            {IDC_PRIMERAS, CK::PushButton, "&PRIMERAS", 260, 40, 60, 14, 0, {}},
            {IDC_ULTIMAS, CK::PushButton, "&ULTIMAS", 260, 65, 60, 14, 0, {}},
            {IDC_ANTERIORES, CK::PushButton, "&ANTERIORES", 260, 95, 60, 14, 0, {}},
            {IDC_SIGUIENTES, CK::PushButton, "&SIGUIENTES", 260, 120, 60, 14, 0, {}},
            {IDC_DESDE, CK::Edit, "", 260, 155, 60, 14, 0, {}},
            {IDC_NOMBRE, CK::Edit, "", 75, 210, 150, 14, 0, {}},
            {IDC_GUARDAR, CK::PushButton, "&GUARDAR", 255, 215, 65, 14, 0, {}},
            {IDC_VOLVER, CK::PushButton, "&VOLVER AL MENÚ PRINCIPAL", 55, 255, 195, 14, 0, {}},
        }};
    return t;
}

} // namespace quelvir
