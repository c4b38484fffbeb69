/*
 * Describes the program's dialogs as data: size, style and a list of controls with their place,
 * text and stored properties. Each function builds its template on the first call and returns a
 * reference to that same object from then on. The dialog classes pass these templates to their
 * base class and reach the controls by the identifiers listed here, so an identifier has to agree
 * in both places.
 */
#include "modules/brastel/plantillas.h"

namespace brastel {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_FONDO, ":/brastel/fondo"},
    {IDB_INICIO, ":/brastel/inicio"},
    {IDB_ROJAS_10, ":/brastel/rojas_10"},
    {IDB_ROJAS_9, ":/brastel/rojas_9"},
    {IDB_ROJAS_8, ":/brastel/rojas_8"},
    {IDB_ROJAS_7, ":/brastel/rojas_7"},
    {IDB_ROJAS_6, ":/brastel/rojas_6"},
    {IDB_EQUILIBRIO, ":/brastel/rojas_5"},
    {IDB_ROJAS_3, ":/brastel/rojas_3"},
    {IDB_ROJAS_2, ":/brastel/rojas_2"},
    {IDB_ROJAS_1, ":/brastel/rojas_1"},
    {IDB_VACIO, ":/brastel/rojas_0"},
    {IDI_DIFUSION, ":/brastel/icono"},
};

// Both charts are stored as curves with no texts.
const char* const kGraficoGuardado = "kind=6\ntitle=\npointcaption=\nvaluecaption=";
} // namespace

// Uses kBitmaps, which is built during this file's own static initialization. A call from a static
// initializer in another file could come before that, so call it only once the program is running.
const DialogTemplate& PlantillaPrincipal()
{
    // The background picture covers the full 527 by 335 area and is listed last, after the three
    // controls that lie within it.
    static const DialogTemplate t{
        IDD_DIFUSION, "Difusion", 527, 335, DS_SYSMENU,
        {
            {IDC_CONTENEDORES, CK::Picture, "#133", 152, 9, 223, 124, 0, {}},
            {IDC_GRAFICO_IZQUIERDO, CK::Custom, "", 5, 200, 245, 128, 0, kGraficoGuardado},
            {IDC_GRAFICO_DERECHO, CK::Custom, "", 260, 200, 260, 130, 0, kGraficoGuardado},
            {IDC_FONDO, CK::Picture, "#132", 0, 0, 527, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

// The grid has one column for the extraction number and three for the texts that CeldasFila
// returns, so cols, the widths and the header texts must change together. The widths 27, 32, 20
// and 21 add up to 100. The two adjacent literals form one property string.
const DialogTemplate& PlantillaTablaDatos()
{
    static const DialogTemplate t{
        IDD_TABLADATOS, "Datos", 392, 290, DS_SYSMENU,
        {
            {IDC_TABLA_DATOS, CK::Custom, "", 8, 10, 244, 190, 0,
                "rows=2\ncols=4\nbold=0\ncolwidths=27,32,20,21\n"
                "header=^Nº EXTRACCIÓN     |^BOLAS ROJAS EN A  |^ EQUILIBRIO |^ VALOR NULO"},
            {IDC_PRIMERAS_DATOS, CK::PushButton, "&PRIMERAS", 260, 40, 60, 14, 0, {}},
            {IDC_ULTIMAS_DATOS, CK::PushButton, "&ULTIMAS", 260, 65, 60, 14, 0, {}},
            {IDC_ANTERIORES_DATOS, CK::PushButton, "&ANTERIORES", 260, 95, 60, 14, 0, {}},
            {IDC_SIGUIENTES_DATOS, CK::PushButton, "&SIGUIENTES", 260, 120, 60, 14, 0, {}},
            {IDC_DESDE_DATOS, CK::Edit, "", 260, 155, 60, 14, 0, {}},
            {IDC_NOMBRE_DATOS, CK::Edit, "", 75, 210, 150, 14, 0, {}},
            {IDC_GUARDAR_DATOS, CK::PushButton, "&GUARDAR", 255, 215, 65, 14, 0, {}},
            {IDC_VOLVER_DATOS, CK::PushButton, "&VOLVER AL MENÚ PRINCIPAL", 55, 255, 195, 14, 0, {}},
        }};
    return t;
}

// The option dialogs list their fields in the order they are exchanged, so
// that Tab goes through them in that order; "&Aceptar" is no default
// button, so Enter in a field closes the dialog as the framework's OK.
const DialogTemplate& PlantillaUnaMuestra()
{
    // The order of the radio buttons carries meaning: WS_GROUP starts the group at "Equilibrio",
    // which is choice 0, and "Valor nulo" is 1, matching ChartVariant. Swapping them would chart
    // the wrong event. Controls with identifier -1 are labels and frames that no code addresses.
    static const DialogTemplate t{
        IDD_UNA_MUESTRA, "Una muestra", 198, 118, DS_SYSMENU,
        {
            {IDC_BOLAS, CK::Edit, "", 136, 12, 48, 14, ES_CENTER, {}},
            {IDC_EXTRACCIONES, CK::Edit, "", 136, 32, 48, 14, ES_CENTER, {}},
            {IDC_PRIMERA_OPCION, CK::Radio, "Equilibrio", 26, 66, 66, 10, WS_GROUP, {}},
            {IDC_SEGUNDA_OPCION, CK::Radio, "Valor nulo", 104, 66, 66, 10, 0, {}},
            {IDC_ACEPTAR, CK::PushButton, "&Aceptar", 69, 94, 60, 16, 0, {}},
            {-1, CK::Text, "Número de bolas rojas en A", 14, 15, 118, 10, 0, {}},
            {-1, CK::Text, "Número de extracciones", 14, 35, 118, 10, 0, {}},
            {-1, CK::GroupBox, "Gráfico", 14, 52, 170, 32, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaOpcionesManual()
{
    // The button has its own identifier because COpcionesManualDlg ties IDC_ACEPTAR to OnAceptar,
    // where the ball count is checked. With IDOK a click would not reach that handler.
    static const DialogTemplate t{
        IDD_OPCIONES_MANUAL, "Opciones manual", 198, 64, DS_SYSMENU,
        {
            {IDC_BOLAS_MANUAL, CK::Edit, "", 136, 12, 48, 14, ES_CENTER, {}},
            {IDC_ACEPTAR, CK::PushButton, "&Aceptar", 69, 38, 60, 16, 0, {}},
            {-1, CK::Text, "Número de bolas rojas en A", 14, 15, 118, 10, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaVariasMuestras()
{
    // Same layout as PlantillaUnaMuestra with one more field row of 20 units. Everything below it
    // moves down by 20: the frame from 52 to 72, the radio buttons from 66 to 86, the button from
    // 94 to 114, and the height grows from 118 to 138. Each label sits 3 units below the top of
    // its field, as 55 beside 52.
    static const DialogTemplate t{
        IDD_VARIAS_MUESTRAS, "Varias muestras", 198, 138, DS_SYSMENU,
        {
            {IDC_BOLAS, CK::Edit, "", 136, 12, 48, 14, ES_CENTER, {}},
            {IDC_EXTRACCIONES_VARIAS, CK::Edit, "", 136, 32, 48, 14, ES_CENTER, {}},
            {IDC_MUESTRAS, CK::Edit, "", 136, 52, 48, 14, ES_CENTER, {}},
            {IDC_PRIMERA_OPCION, CK::Radio, "Equilibrio", 26, 86, 66, 10, WS_GROUP, {}},
            {IDC_SEGUNDA_OPCION, CK::Radio, "Valor nulo", 104, 86, 66, 10, 0, {}},
            {IDC_ACEPTAR, CK::PushButton, "&Aceptar", 69, 114, 60, 16, 0, {}},
            {-1, CK::Text, "Número de bolas rojas en A", 14, 15, 118, 10, 0, {}},
            {-1, CK::Text, "Número de extracciones", 14, 35, 118, 10, 0, {}},
            {-1, CK::Text, "Número de muestras", 14, 55, 118, 10, 0, {}},
            {-1, CK::GroupBox, "Gráfico", 14, 72, 170, 32, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaOpcionesAutomatico()
{
    // Here the button is IDOK and the default one, so a click and Enter both arrive at OnOK, which
    // stores the choice. The first radio button counts as 0 and the second as 1, the values of
    // kEleccionUnaMuestra and kEleccionVariasMuestras, so their order must stay.
    static const DialogTemplate t{
        IDD_OPCIONES_AUTOMATICO, "Opciones automático", 170, 84, DS_SYSMENU,
        {
            {IDC_PRIMERA_OPCION, CK::Radio, "Una muestra", 28, 22, 110, 10, WS_GROUP, {}},
            {IDC_SEGUNDA_OPCION, CK::Radio, "Varias muestras", 28, 38, 110, 10, 0, {}},
            {IDOK, CK::DefPushButton, "&Aceptar", 55, 62, 60, 16, 0, {}},
            {-1, CK::GroupBox, "Tipo de gráfico", 12, 8, 146, 46, 0, {}},
        }};
    return t;
}

} // namespace brastel
