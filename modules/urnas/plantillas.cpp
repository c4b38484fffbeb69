/*
 * Builds the static layouts of the urn program's three dialogs: position, size, style and starting
 * text of each control, with the picture table handed to the main one. Each function makes its
 * template on the first call, keeps it in a local static and returns a reference to that same
 * object from then on, so callers share it and own nothing. The dialog classes pass the templates
 * to their base constructors, then find the controls by the ids used here.
 */
#include "modules/urnas/plantillas.h"

namespace urnas {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDI_URNAS, ":/urnas/icono"},
    {IDB_FONDO, ":/urnas/fondo"},
    {IDB_ACEPTABLE, ":/urnas/aceptable"},
    {IDB_DEFECTUOSA, ":/urnas/defectuosa"},
    {IDB_CINTA1, ":/urnas/cinta1"},
    {IDB_CINTA2, ":/urnas/cinta2"},
    {IdbVacia(1), ":/urnas/vacia1"},
    {IdbVacia(2), ":/urnas/vacia2"},
    {IdbVacia(3), ":/urnas/vacia3"},
    {IdbVacia(4), ":/urnas/vacia4"},
    {IdbVacia(5), ":/urnas/vacia5"},
};
} // namespace

// Pictures take the size of their bitmaps; the sizes given are only used
// when a bitmap is missing.
const DialogTemplate& PlantillaPrincipal()
{
    // Built on the first call, which must come after kBitmaps is constructed, so not from the
    // initialiser of a global in another source file. A picture's text is "#" and a bitmap number:
    // "#133" is IDB_CINTA1 and "#145" to "#149" are the empty looks of slots 1 to 5. The full-size
    // background, "#129", has the id -1 because no code looks it up.
    static const DialogTemplate t{
        IDD_URNAS, "Módulo de las Urnas", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX,
        {
            {IDC_GRAFICO, CK::Custom, "", 230, 185, 275, 140, 0, "kind=4\ntitle=\npointcaption=\nvaluecaption="},
            {IDC_TAMANO_LOTE, CK::Edit, "", 161, 209, 33, 12, ES_NUMBER, {}},
            {IDC_DEFECTUOSAS_LOTE, CK::Edit, "", 161, 225, 33, 12, ES_NUMBER, {}},
            {IDC_MUESTRA, CK::Edit, "", 161, 269, 33, 12, ES_NUMBER, {}},
            {IDC_TAMANO_MUESTRAL, CK::Edit, "", 161, 285, 33, 12, ES_NUMBER, {}},
            {IDC_DEFECTUOSAS_MUESTRA, CK::Edit, "", 161, 300, 33, 12, ES_NUMBER, {}},
            {IDC_CINTA, CK::Picture, "#133", 158, 136, 367, 43, 0, {}},
            {IdCasilla(1), CK::Picture, "#145", 223, 112, 27, 25, 0, {}},
            {IdCasilla(2), CK::Picture, "#146", 289, 112, 27, 25, 0, {}},
            {IdCasilla(3), CK::Picture, "#147", 355, 112, 27, 25, 0, {}},
            {IdCasilla(4), CK::Picture, "#148", 421, 112, 27, 25, 0, {}},
            {IdCasilla(5), CK::Picture, "#149", 487, 112, 27, 25, 0, {}},
            {IDC_SLIDER_GRUPO, CK::Trackbar, "Slider1", 365, 5, 155, 22, TBS_AUTOTICKS, {}},
            {-1, CK::Picture, "#129", 0, 0, 526, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

const DialogTemplate& PlantillaOpciones()
{
    // Ids are unique only within one dialog: 1072 is the Binomial radio here and the sample field
    // in the main dialog. WS_GROUP on Binomial starts the radio group, and the order of the four
    // radios gives the number of the variable: Binomial 0, Geométrica 1, Binomial negativa 2,
    // Hipergeométrica 3. Moving a radio changes what m_nVariable means.
    static const DialogTemplate t{
        IDD_OPCIONES, "Pantalla de Configuración de Jugadores", 321, 186, 0,
        {
            {IDC_ACEPTABLES, CK::Edit, "", 110, 20, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_DEFECTUOSAS, CK::Edit, "", 265, 20, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_BINOMIAL, CK::Radio, "Binomial", 18, 68, 45, 15, WS_GROUP, {}},
            {IDC_GEOMETRICA, CK::Radio, "Geométrica", 74, 68, 55, 15, 0, {}},
            {IDC_BINOMIAL_NEGATIVA, CK::Radio, "Binomial negativa", 140, 68, 75, 15, 0, {}},
            {IDC_HIPERGEOMETRICA, CK::Radio, "Hipergeométrica", 226, 68, 75, 15, 0, {}},
            {IDC_TAMANO_MUESTRA, CK::Edit, "", 85, 125, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_MUESTRAS, CK::Edit, "", 200, 125, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_K, CK::Edit, "", 265, 125, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDOK, CK::PushButton, "&ACEPTAR", 58, 155, 90, 20, 0, {}},
            {IDCANCEL, CK::DefPushButton, "&CANCELAR", 174, 155, 90, 20, 0, {}},
            {-1, CK::GroupBox, "Define la variable a estudiar", 5, 58, 305, 52, 0, {}},
            {IDC_MARCO_LOTE, CK::GroupBox, "Define el lote a estudiar", 5, 5, 305, 46, 0, {}},
            {-1, CK::Text, "Número de piezas aceptables", 10, 20, 95, 15, 0, {}},
            {-1, CK::Text, "Número de piezas defectuosas", 160, 20, 100, 15, 0, {}},
            {-1, CK::GroupBox, "", 5, 115, 305, 30, 0, {}},
            {-1, CK::Text, "Tamaño muestral", 10, 125, 70, 15, 0, {}},
            {-1, CK::Text, "Número de muestras", 130, 125, 70, 15, 0, {}},
            {-1, CK::Text, "K", 245, 125, 15, 15, 0, {}},
            {IDC_DESCRIPCION, CK::Text, "", 20, 88, 280, 15, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaTablaDatos()
{
    // The layout comes from the shared builder; only the grid's settings are given, one key=value
    // per line. The two headings, split by "|", have to match cols=2.
    static const DialogTemplate t = PlantillaPrimeraFamilia(
        "rows=2\ncols=2\nbold=0\ncolwidths=2,3\nheader=JUGADA |^                     VALOR DE LA VARIABLE");
    return t;
}

} // namespace urnas
