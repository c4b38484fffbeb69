/*
 * Describes the main window and the two option dialogs as data: a size, a style and one row for
 * each control with its number, kind, text, place and style bits. CPuertasDlg and CJugadasDlg hand
 * the result of a Plantilla function to their base constructor and later reach their controls by
 * the same numbers. Each template is a local static built on the first call, so the reference
 * returned stays valid for every later dialog. The bitmap list travels with the main template.
 */
#include "modules/puertas/plantillas.h"

namespace puertas {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_FONDO, ":/puertas/fondo"},
    {IDB_CERRADA_1 + 0, ":/puertas/cerrada_1"},
    {IDB_CERRADA_1 + 1, ":/puertas/cerrada_2"},
    {IDB_CERRADA_1 + 2, ":/puertas/cerrada_3"},
    {IDB_ELEGIDA_1 + 0, ":/puertas/elegida_1"},
    {IDB_ELEGIDA_1 + 1, ":/puertas/elegida_2"},
    {IDB_ELEGIDA_1 + 2, ":/puertas/elegida_3"},
    {IDB_PRESENTADOR_1 + 0, ":/puertas/presentador_1"},
    {IDB_PRESENTADOR_1 + 1, ":/puertas/presentador_2"},
    {IDB_PRESENTADOR_1 + 2, ":/puertas/presentador_3"},
    {IDB_PREMIO_1 + 0, ":/puertas/premio_1"},
    {IDB_PREMIO_1 + 1, ":/puertas/premio_2"},
    {IDB_PREMIO_1 + 2, ":/puertas/premio_3"},
    {IDB_SINPREMIO_1 + 0, ":/puertas/sinpremio_1"},
    {IDB_SINPREMIO_1 + 1, ":/puertas/sinpremio_2"},
    {IDB_SINPREMIO_1 + 2, ":/puertas/sinpremio_3"},
    {IDI_PUERTAS, ":/puertas/icono"},
    {IDI_ACERCA, ":/puertas/icono"},
};
} // namespace

const DialogTemplate& PlantillaPrincipal()
{
    // The texts "#130" to "#132" and "#129" repeat the values of IDB_CERRADA_1 and its two
    // followers and of IDB_FONDO, so a new number in the enum needs a new text here. The first
    // view button carries WS_GROUP and the other four follow in order, which lets DDX_Radio read
    // them as 0..4. IDC_FONDO covers the whole dialog, 526 by 335, and comes last in the list.
    static const DialogTemplate t{
        IDD_PUERTAS, "Módulo de las Puertas", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX,
        {
            {IDC_PUERTA1, CK::Picture, "#130", 30, 4, 150, 175, 0, {}},
            {IDC_PUERTA2, CK::Picture, "#131", 180, 4, 15, 13, 0, {}},
            {IDC_PUERTA3, CK::Picture, "#132", 330, 4, 151, 175, 0, {}},
            {IDC_GRAFICO, CK::Custom, "", 335, 211, 183, 118, 0, "kind=4\ntitle=\npointcaption=\nvaluecaption="},
            {IdVista(0), CK::Radio, "", 206, 226, 8, 8, WS_GROUP, {}},
            {IdVista(1), CK::Radio, "", 206, 244, 8, 8, 0, {}},
            {IdVista(2), CK::Radio, "", 206, 264, 8, 8, 0, {}},
            {IdVista(3), CK::Radio, "", 206, 282, 8, 8, 0, {}},
            {IdVista(4), CK::Radio, "", 206, 301, 8, 8, 0, {}},
            {IDC_GANAR_REL, CK::Edit, "", 84, 243, 40, 14, ES_NUMBER, {}},
            {IDC_GANAR_ABS, CK::Edit, "", 140, 243, 40, 14, ES_NUMBER, {}},
            {IDC_PERDER_REL, CK::Edit, "", 84, 264, 40, 14, ES_NUMBER, {}},
            {IDC_PERDER_ABS, CK::Edit, "", 140, 264, 40, 14, ES_NUMBER, {}},
            {IDC_SUMA_REL, CK::Edit, "", 84, 296, 40, 14, ES_NUMBER, {}},
            {IDC_SUMA_ABS, CK::Edit, "", 140, 296, 40, 14, ES_NUMBER, {}},
            {IDC_FONDO, CK::Picture, "#129", 0, 0, 526, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

const DialogTemplate& PlantillaJugadas()
{
    // IDC_NO_CAMBIAR opens the radio group and IDC_SI_CAMBIAR follows it, so the index from
    // DDX_Radio is the strategy itself; the order of the two rows must stay. ES_NUMBER keeps
    // typing to digits but sets no upper limit, which is left to CJugadasDlg::Valido.
    static const DialogTemplate t{
        IDD_JUGADAS, "Configuracion de la Opción del Número de Jugadas", 209, 114, DS_SYSMENU,
        {
            {IDC_ACEPTAR, CK::DefPushButton, "&ACEPTAR", 7, 84, 71, 20, 0, {}},
            {IDC_CANCELAR_JUGADAS, CK::PushButton, "&CANCELAR", 127, 84, 75, 20, 0, {}},
            {IDC_NUMJUGADAS, CK::Edit, "", 161, 13, 30, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_NO_CAMBIAR, CK::Radio, "&NO quiero cambiar de puerta", 53, 50, 107, 10, WS_GROUP, {}},
            {IDC_SI_CAMBIAR, CK::Radio, "&SI quiero cambiar de puerta", 53, 62, 103, 10, 0, {}},
            {IDC_MARCO, CK::GroupBox, "", 7, 3, 195, 30, 0, {}},
            {-1, CK::Text, "Introduce el número de jugadas a realizar", 17, 14, 134, 12, 0, {}},
            {-1, CK::GroupBox, "Elige la estrategia de juego", 33, 38, 144, 39, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaEjercicios()
{
    // The edit for P goes without ES_NUMBER because a fraction such as 0.5 needs its decimal
    // point. Control numbers are unique within one dialog only: IDC_PROB shares 1014 with
    // IDC_CANCELAR_JUGADAS, and IDC_CANCELAR_EJERCICIOS shares 1010 with IdVista(4).
    static const DialogTemplate t{
        IDD_EJERCICIOS, "Pantalla de Ejercicios", 210, 143, DS_SYSMENU,
        {
            {IDC_ACEPTAR, CK::DefPushButton, "&ACEPTAR", 7, 116, 84, 20, 0, {}},
            {IDC_CANCELAR_EJERCICIOS, CK::PushButton, "&CANCELAR", 119, 116, 84, 20, 0, {}},
            {IDC_PROB, CK::Edit, "", 120, 93, 40, 14, 0, {}},
            {-1, CK::Text,
                "Hasta ahora la probabilidad de que el premio estuviera en una puerta era 1/3. Como ejercicio te "
                "proponemos que cambies en una puerta determinada, que en principio desconoces, la probabilidad de "
                "premio P.",
                14, 7, 185, 33, 0, {}},
            {-1, CK::Text,
                "En este caso la probabilidad de que el premio se encuentre en una de las otras dos puertas será "
                "(1-P) / 2 .  OBSERVA EL RESULTADO Y SACA TUS PROPIAS CONCLUSIONES.",
                14, 48, 183, 35, 0, {}},
            {-1, CK::GroupBox, "Introduce el valor de P", 7, 86, 196, 25, 0, {}},
        }};
    return t;
}

} // namespace puertas
