/*
 * Lays out the program's dialogs as data: ids, captions, positions, and for the main window the
 * picture table too. Each public function builds its template on its first call and returns a
 * reference to that same object from then on. The dialog classes pass a template to their base
 * constructor and reach the controls by the ids given here, so an id must agree in both places.
 */
#include "modules/desintegrador/plantillas.h"

namespace desintegrador {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDI_DESINTEGRADOR, ":/desintegrador/icono"},
    {IDB_FONDO, ":/desintegrador/fondo"},
    {IDB_CUPULA_CERRADA, ":/desintegrador/cupula_cerrada"},
    {IDB_CUPULA_ABIERTA, ":/desintegrador/cupula_abierta"},
    {IDB_TUBO_REPOSO, ":/desintegrador/tubo_reposo"},
    {IDB_TUBO_LUCES_1, ":/desintegrador/tubo_luces_1"},
    {IDB_TUBO_LUCES_2, ":/desintegrador/tubo_luces_2"},
    {IDB_TUBO_CHISPA, ":/desintegrador/tubo_chispa"},
    {IDB_TUBO_CHISPA_GRANDE, ":/desintegrador/tubo_chispa_grande"},
    {IDB_DETECTOR_REPOSO, ":/desintegrador/detector_reposo"},
    {IDB_DETECTOR_ENCENDIDO, ":/desintegrador/detector_encendido"},
    {IDB_DETECTOR_OTRO, ":/desintegrador/detector_otro"},
    {IDB_LEYENDA_EXPERIMENTAL, ":/desintegrador/leyenda_experimental"},
    {IDB_LEYENDA_TEORICO, ":/desintegrador/leyenda_teorico"},
    {IDB_MUESTRA_TEORICO, ":/desintegrador/muestra_teorico"},
    {IDB_MUESTRA_EXPERIMENTAL, ":/desintegrador/muestra_experimental"},
    {IDB_LAMBDA, ":/desintegrador/lambda"},
};

// The button every chooser and panel accepts with: not the default button,
// so Enter is the framework's OK.
ControlDef Aceptar(int x, int y) { return {IDC_ACEPTAR, CK::PushButton, "&Aceptar", x, y, 50, 14, 0, {}}; }

// A field of a panel with its label to its right.
ControlDef Campo(int id, int x, int y) { return {id, CK::Edit, "", x, y, 40, 14, 0, {}}; }
// Takes the field's own x and y, not the label's: 48 clears the 40-wide field with a gap of 8, and
// 3 drops the 10-high text inside the 14-high box. A field at 25, 35 ends at 65 and its label
// starts at 73, 38. The id -1 is shared by many controls, so it cannot single one out.
ControlDef Etiqueta(const char* texto, int x, int y) { return {-1, CK::Text, texto, x + 48, y + 3, 150, 10, 0, {}}; }
} // namespace

const DialogTemplate& PlantillaPrincipal()
{
    // Built from kBitmaps, which is itself filled during start-up, so a static initialiser in
    // another file must not call this. The left chart ends at 180 + 111 = 291, just above the
    // legend rows at 295 and 310. IDC_CUPULA, IDC_TUBO and IDC_DETECTOR have an empty caption, so
    // this template does not choose their pictures.
    static const DialogTemplate t{
        IDD_DESINTEGRADOR, "desintegrador", 522, 335, DS_SYSMENU,
        {
            {IDC_CONTADOR, CK::Edit, "", 455, 35, 40, 12, 0, {}},
            {-1, CK::GroupBox, "", 448, 22, 48, 40, 0, {}},
            // The experimental curve blue and the theoretical green, as the
            // legend's swatches under the chart.
            {IDC_GRAFICO_IZQUIERDO, CK::Custom, "", 5, 180, 245, 111, 0,
                "kind=3\ntitle=\npointcaption=tiempo\nvaluecaption=f(t)\ncolours=#2f6db5,#3a9a4a"},
            {IDC_GRAFICO_DERECHO, CK::Custom, "", 275, 180, 245, 145, 0,
                "kind=3\ntitle=\npointcaption=\nvaluecaption="},
            {IDC_LAMBDA, CK::Picture, "#154", 255, 205, 13, 14, 0, {}},
            {-1, CK::Picture, "#149", 65, 295, 60, 12, 0, {}},
            {-1, CK::Picture, "#153", 130, 295, 27, 12, 0, {}},
            {-1, CK::Picture, "#150", 65, 310, 60, 12, 0, {}},
            {-1, CK::Picture, "#152", 130, 310, 27, 12, 0, {}},
            {IDC_CUPULA, CK::Picture, "", 38, 0, 120, 121, 0, {}},
            {IDC_TUBO, CK::Picture, "", 175, 0, 117, 121, 0, {}},
            {IDC_DETECTOR, CK::Picture, "", 368, 0, 79, 121, 0, {}},
            {IDC_FONDO, CK::Picture, "#136", 0, 0, 522, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

const DialogTemplate& PlantillaOpcionesManual()
{
    // The order of the radios is their meaning: CEleccionVariable reads the group from its first
    // id as 0 exponential, 1 Poisson. WS_GROUP on the first alone keeps both in one group;
    // swapping them would swap the panels opened.
    static const DialogTemplate t{
        IDD_OPCIONES_MANUAL, "Opciones Manual", 236, 146, DS_SYSMENU,
        {
            {-1, CK::GroupBox, "Tipo de variable", 20, 20, 150, 65, 0, {}},
            {IDC_VARIABLE_EXPONENCIAL_MANUAL, CK::Radio, "Variable exponencial", 25, 40, 120, 10, WS_GROUP, {}},
            {IDC_VARIABLE_POISSON_MANUAL, CK::Radio, "Variable de Poisson", 25, 60, 120, 10, 0, {}},
            Aceptar(85, 120),
        }};
    return t;
}

const DialogTemplate& PlantillaOpcionesAutomatico()
{
    // The first radio opens the group and counts as 0, as in the manual chooser. A further
    // variable would go after Poisson and need its own case in AbrePanel, or it would open the
    // Poisson panel.
    static const DialogTemplate t{
        IDD_OPCIONES_AUTOMATICO, "Panel de opciones automático", 275, 149, DS_SYSMENU,
        {
            {-1, CK::GroupBox, "Tipo de variable", 15, 20, 150, 70, 0, {}},
            {IDC_VARIABLE_EXPONENCIAL_AUTOMATICA, CK::Radio, "Variable exponencial", 25, 40, 120, 10, WS_GROUP,
                {}},
            {IDC_VARIABLE_POISSON_AUTOMATICA, CK::Radio, "Variable de Poisson", 25, 60, 120, 10, 0, {}},
            Aceptar(105, 115),
        }};
    return t;
}

const DialogTemplate& PlantillaPanelExponencialManual()
{
    // The nuclei come first here although the panel class reads lambda first: the exchange goes by
    // id, so rows can move freely if a field and its label keep the same pair of coordinates.
    static const DialogTemplate t{
        IDD_PANEL_EXPONENCIAL_MANUAL, "Panel de variable exponencial", 268, 162, DS_SYSMENU,
        {
            Campo(IDC_PARTICULAS_MANUAL, 25, 35),
            Etiqueta("Número de partículas iniciales", 25, 35),
            Campo(IDC_LAMBDA_MANUAL, 25, 65),
            Etiqueta("Lambda teórica", 25, 65),
            Aceptar(100, 130),
        }};
    return t;
}

const DialogTemplate& PlantillaPropiedadesPoisson()
{
    static const DialogTemplate t{
        IDD_PROPIEDADES_POISSON, "Propiedades Poisson", 248, 153, DS_SYSMENU,
        {
            Campo(IDC_LAMBDA_POISSON, 15, 30),
            Etiqueta("Lambda teórica", 15, 30),
            Campo(IDC_TIEMPO_POISSON, 15, 55),
            Etiqueta("Tiempo de observación", 15, 55),
            Aceptar(95, 115),
        }};
    return t;
}

const DialogTemplate& PlantillaPanelExponencialAutomatico()
{
    // The rows are 25 apart; the last field ends at 80 + 14 = 94, clear of the button at 125.
    static const DialogTemplate t{
        IDD_PANEL_EXPONENCIAL_AUTOMATICO, "Panel de variable exponencial", 277, 156, DS_SYSMENU,
        {
            Campo(IDC_LAMBDA_AUTOMATICA, 20, 30),
            Etiqueta("Lambda teórica", 20, 30),
            Campo(IDC_PARTICULAS_AUTOMATICAS, 20, 55),
            Etiqueta("Número de partículas inicial", 20, 55),
            Campo(IDC_SIMULACIONES_EXPONENCIAL, 20, 80),
            Etiqueta("Número de simulaciones", 20, 80),
            {-1, CK::Text, "", 70, 60, 60, 8, 0, {}},
            Aceptar(110, 125),
        }};
    return t;
}

const DialogTemplate& PlantillaPanelPoissonAutomatico()
{
    // The label boxes end at 15 + 48 + 150 = 213, inside the width of 252.
    static const DialogTemplate t{
        IDD_PANEL_POISSON_AUTOMATICO, "Panel de variable Poisson", 252, 170, DS_SYSMENU,
        {
            Campo(IDC_LAMBDA_POISSON_AUTO, 15, 35),
            Etiqueta("Lambda teórica", 15, 35),
            Campo(IDC_TIEMPO_POISSON_AUTO, 15, 60),
            Etiqueta("Tiempo de observación", 15, 60),
            Campo(IDC_SIMULACIONES_POISSON, 15, 90),
            Etiqueta("Número de simulaciones", 15, 90),
            Aceptar(90, 135),
        }};
    return t;
}

const DialogTemplate& PlantillaTablaDatos()
{
    // Each & marks the letter that works a button with Alt; P, U, A, S, G and V all differ, so a
    // new button needs another one. The grid takes its settings as one string of key=value lines
    // parted by newlines.
    static const DialogTemplate t{
        IDD_TABLADATOS, "Datos", 342, 290, DS_SYSMENU,
        {
            {IDC_REJILLA, CK::Custom, "", 20, 10, 105, 190, 0,
                "rows=2\ncols=3\nbold=0\nheader=^Nº DATO     |^TIEMPO"},
            {IDC_VER_PRIMERAS, CK::PushButton, "&PRIMERAS", 260, 40, 60, 14, 0, {}},
            {IDC_VER_ULTIMAS, CK::PushButton, "&ULTIMAS", 260, 65, 60, 14, 0, {}},
            {IDC_VER_ANTERIORES, CK::PushButton, "&ANTERIORES", 260, 95, 60, 14, 0, {}},
            {IDC_VER_SIGUIENTES, CK::PushButton, "&SIGUIENTES", 260, 120, 60, 14, 0, {}},
            {IDC_PRIMERA_FILA, CK::Edit, "", 260, 155, 60, 14, 0, {}},
            {IDC_FICHERO, CK::Edit, "", 75, 210, 150, 14, 0, {}},
            {IDC_GUARDAR_FICHERO, CK::PushButton, "&GUARDAR", 255, 215, 65, 14, 0, {}},
            {IDC_VOLVER, CK::PushButton, "&VOLVER AL MENU PRINCIPAL", 55, 255, 195, 14, 0, {}},
        }};
    return t;
}

} // namespace desintegrador
