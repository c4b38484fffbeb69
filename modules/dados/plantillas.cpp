/*
 * Describes the four dialogs of the dice program as data: size, style and the number, kind, text,
 * place and style bits of the controls. Each function returns a reference to a static template
 * built on its first call, so the reference stays valid afterwards. The dialog classes pass these
 * templates to their base and find the controls again by the numbers declared in plantillas.h. The
 * main template also carries the table that ties bitmap numbers to picture resources.
 */
#include "modules/dados/plantillas.h"

namespace dados {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_CARA_VIOLETA_1 + 0, ":/dados/cara_v1"},
    {IDB_CARA_VIOLETA_1 + 1, ":/dados/cara_v2"},
    {IDB_CARA_VIOLETA_1 + 2, ":/dados/cara_v3"},
    {IDB_CARA_VIOLETA_1 + 3, ":/dados/cara_v4"},
    {IDB_CARA_VIOLETA_1 + 4, ":/dados/cara_v5"},
    {IDB_CARA_VIOLETA_1 + 5, ":/dados/cara_v6"},
    {IDB_CARA_ROJA_1 + 0, ":/dados/cara_r1"},
    {IDB_CARA_ROJA_1 + 1, ":/dados/cara_r2"},
    {IDB_CARA_ROJA_1 + 2, ":/dados/cara_r3"},
    {IDB_CARA_ROJA_1 + 3, ":/dados/cara_r4"},
    {IDB_CARA_ROJA_1 + 4, ":/dados/cara_r5"},
    {IDB_CARA_ROJA_1 + 5, ":/dados/cara_r6"},
    {IDB_FONDO, ":/dados/fondo"},
    {IDB_TAPETE_ARRIBA, ":/dados/tapete_v"},
    {IDB_TAPETE_ABAJO, ":/dados/tapete_r"},
    {IDI_DADOS, ":/dados/icono"},
};
} // namespace

// Die position p starts with bitmap 129 + p, so position 1 names "#130" and position 12 "#141";
// these are the same sample faces that MuestraCarasIniciales sets.
const DialogTemplate& PlantillaPrincipal()
{
    // Only the first radio button has WS_GROUP, and the three stand in the order sum, smallest,
    // largest, because DDX_Radio counts from the start of the group. The background picture comes
    // last and covers the full 526 by 335 of the dialog.
    static const DialogTemplate t{
        IDD_DADOS, "Módulo de los Dados", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX,
        {
            {IDC_DESLIZADOR, CK::Trackbar, "", 138, 189, 170, 23, TBS_AUTOTICKS | TBS_TOP, {}},
            {IDC_SUMA, CK::Radio, "", 245, 218, 10, 10, WS_GROUP, {}},
            {IDC_MINIMO, CK::Radio, "", 245, 240, 10, 10, 0, {}},
            {IDC_MAXIMO, CK::Radio, "", 245, 262, 10, 10, 0, {}},
            {IDC_GRAFICO, CK::Custom, "", 343, 192, 173, 131, 0, "kind=4\ntitle=\npointcaption=\nvaluecaption="},
            {IdDado(1), CK::Picture, "#130", 34, 17, 64, 66, 0, {}},
            {IdDado(2), CK::Picture, "#131", 116, 18, 64, 66, 0, {}},
            {IdDado(3), CK::Picture, "#132", 198, 15, 64, 66, 0, {}},
            {IdDado(4), CK::Picture, "#133", 269, 18, 64, 66, 0, {}},
            {IdDado(5), CK::Picture, "#134", 349, 19, 64, 66, 0, {}},
            {IdDado(6), CK::Picture, "#135", 437, 18, 64, 66, 0, {}},
            {IdDado(7), CK::Picture, "#136", 34, 102, 64, 63, 0, {}},
            {IdDado(8), CK::Picture, "#137", 115, 99, 64, 63, 0, {}},
            {IdDado(9), CK::Picture, "#138", 195, 98, 64, 63, 0, {}},
            {IdDado(10), CK::Picture, "#139", 278, 99, 64, 63, 0, {}},
            {IdDado(11), CK::Picture, "#140", 354, 98, 64, 63, 0, {}},
            {IdDado(12), CK::Picture, "#141", 437, 102, 64, 63, 0, {}},
            {IDC_FONDO, CK::Picture, "#159", 0, 0, 526, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

const DialogTemplate& PlantillaTablaDatos()
{
    // The columns after JUGADA follow the order in which CPTabladatos::Columnas returns its
    // values: sum, largest, smallest. Swapping two here and not there would put numbers under the
    // wrong heading.
    static const DialogTemplate t = PlantillaPrimeraFamilia(
        "rows=2\ncols=4\nbold=1\nheader=^ JUGADA  |^SUMA    |^MAXIMO |^MINIMO  ");
    return t;
}

const DialogTemplate& PlantillaAutomatico()
{
    // ES_NUMBER keeps typing to digits, but the limits, from 1 to the plays left, are tested in
    // CPAutomatico::OnOK. IDC_NUMJUGADAS has the same value as IDC_CARA1, 1032; they do not clash
    // because they belong to different dialogs.
    static const DialogTemplate t{
        IDD_AUTOMATICO, "Configuracion de la Opción del Número de Jugadas", 209, 74, DS_SYSMENU,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 7, 44, 71, 20, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 127, 44, 75, 20, 0, {}},
            {IDC_NUMJUGADAS, CK::Edit, "", 161, 13, 30, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_MARCO, CK::GroupBox, "", 7, 3, 195, 30, 0, {}},
            {-1, CK::Text, "Introduce el número de jugadas a realizar", 17, 14, 134, 12, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaOpciones()
{
    // The edits take the consecutive numbers 1032..1037, so that HabilitaCaras can reach them in a
    // loop. They have no ES_NUMBER, since a probability such as 0.25 needs its decimal point.
    static const DialogTemplate t{
        IDD_OPCIONES, "Pantalla de Opciones", 215, 146, DS_SYSMENU,
        {
            {IDOK, CK::DefPushButton, "ACEPTAR", 31, 119, 64, 20, 0, {}},
            {IDCANCEL, CK::PushButton, "CANCELAR", 121, 119, 64, 20, 0, {}},
            {-1, CK::Text, "Cara 1", 26, 22, 28, 10, 0, {}},
            {IdCara(1), CK::Edit, "", 58, 20, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 2", 26, 44, 28, 10, 0, {}},
            {IdCara(2), CK::Edit, "", 58, 42, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 3", 26, 66, 28, 10, 0, {}},
            {IdCara(3), CK::Edit, "", 58, 64, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 4", 115, 22, 28, 10, 0, {}},
            {IdCara(4), CK::Edit, "", 147, 20, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 5", 116, 44, 28, 10, 0, {}},
            {IdCara(5), CK::Edit, "", 148, 42, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 6", 116, 66, 28, 10, 0, {}},
            {IdCara(6), CK::Edit, "", 148, 64, 40, 14, 0, {}},
            {-1, CK::GroupBox, "Cambiar la Probabilidad de las Caras", 7, 6, 201, 101, 0, {}},
            {IDC_EQUILIBRADOS, CK::CheckBox, "Quiero jugar con Dados Equilibrados", 44, 89, 127, 10, 0, {}},
        }};
    return t;
}

} // namespace dados
