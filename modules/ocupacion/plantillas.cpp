/*
 * Describes the program's five dialogs as data: caption, size and a list of controls with their
 * place, style and identifier. Each public function builds its template on the first call and then
 * returns the same object. The main dialog's list is put together by principal(), which computes
 * many positions and identifiers in loops; the other four are written out in full. Pictures refer
 * to their bitmap by number, and kBitmaps ties those numbers to the image resources. The
 * identifiers are the link to the dialog classes, which read and write the controls through them,
 * so a control that code uses must keep its own; -1 marks the fixed decoration.
 */
#include "modules/ocupacion/plantillas.h"

#include <string>

namespace ocupacion {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_HUECO, ":/ocupacion/hueco"},
    {IDB_BOLA, ":/ocupacion/bola"},
    {IDB_HUECO_BOLA, ":/ocupacion/hueco_bola"},
    {IDB_FONDO, ":/ocupacion/fondo"},
    {IDB_MUELLE_SUELTO, ":/ocupacion/muelle_suelto"},
    {IDB_MUELLE_MEDIO, ":/ocupacion/muelle_medio"},
    {IDB_MUELLE_COMPRIMIDO, ":/ocupacion/muelle_comprimido"},
    {IDB_MESA, ":/ocupacion/mesa"},
    {IDB_VACIO, ":/ocupacion/vacio"},
    {IDB_MESA_IZQUIERDA, ":/ocupacion/mesa_izquierda"},
    {IDI_TRINDEL, ":/ocupacion/icono"},
};

// The text of a picture control is the bitmap number after "#", so 7 becomes "#7". A number used
// here needs its entry in kBitmaps.
std::string bitmap(int id) { return "#" + std::to_string(id); }

// A picture at x, y (dialog units); it takes the size of its bitmap.
ControlDef picture(int id, int x, int y, int bmp) { return {id, CK::Picture, bitmap(bmp), x, y, 0, 0, 0, {}}; }

// Builds the main dialog's controls in list order: chart and play count, results, spring, queue,
// circle, the two paths and finally the background.
std::vector<ControlDef> principal()
{
    std::vector<ControlDef> c = {
        {IDC_GRAFICO, CK::Custom, "", 314, 176, 194, 139, 0, "kind=4\ntitle=\npointcaption=\nvaluecaption="},
        {IDC_JUGADAS, CK::Edit, "", 406, 110, 34, 15, ES_RIGHT, {}},
    };
    // Row e - 1 is the height of event e, shared by the three result columns so that the count,
    // relative frequency and probability of one event line up.
    const int filas[4] = {44, 56, 68, 80};
    for (int e = 1; e <= 4; ++e)
        c.push_back({IdAbsoluta(e), CK::Text, "", 351, filas[e - 1], 42, 10, SS_RIGHT, {}});
    for (int e = 1; e <= 4; ++e)
        c.push_back({IdRelativa(e), CK::Text, "", 399, filas[e - 1], 42, 10, SS_RIGHT, {}});
    for (int e = 1; e <= 4; ++e)
        c.push_back({IdTeorica(e), CK::Text, "", 453, filas[e - 1], 42, 10, SS_RIGHT, {}});
    // The scene starts with the spring released and the queue and paths empty.
    c.push_back(picture(IDC_MUELLE, 250, 262, IDB_MUELLE_SUELTO));
    // Twenty places, enough for the largest n, running leftwards 11 units apart: place 1 is at x =
    // 238 and place 20 at 238 - 209 = 29.
    for (int s = 1; s <= 20; ++s)
        c.push_back(picture(IdCola(s), 238 - 11 * (s - 1), 292, IDB_VACIO));
    // Hole positions 1..20 as the circle runs.
    const int circulo[20][2] = {{100, 59}, {72, 67}, {48, 83}, {31, 105}, {22, 134}, {22, 161}, {30, 188},
        {47, 209}, {72, 225}, {100, 234}, {131, 234}, {159, 225}, {183, 209}, {201, 188}, {210, 161}, {210, 133},
        {201, 105}, {183, 84}, {159, 67}, {130, 59}};
    // The controls run from position 20 (1035) to position 1 (1054).
    for (int q = 20; q >= 1; --q)
        c.push_back(picture(IdPosicion(q), circulo[q - 1][0], circulo[q - 1][1], IDB_MESA));
    // Row i - 1 is the place of IdCaminoA(i), a short stretch just above the spring. The loop
    // bound repeats the array size, so both change together.
    const int caminoA[6][2] = {{251, 248}, {263, 247}, {276, 247}, {265, 232}, {276, 235}, {276, 224}};
    for (int i = 1; i <= 6; ++i)
        c.push_back(picture(IdCaminoA(i), caminoA[i - 1][0], caminoA[i - 1][1], IDB_VACIO));
    // The second path, along the top of the dialog from left to right, indexed in the same way by
    // IdCaminoB.
    const int caminoB[6][2] = {{83, 22}, {125, 29}, {174, 45}, {180, 24}, {232, 31}, {269, 66}};
    for (int i = 1; i <= 6; ++i)
        c.push_back(picture(IdCaminoB(i), caminoB[i - 1][0], caminoB[i - 1][1], IDB_VACIO));
    // The background starts at the corner and comes last because in a Windows dialog earlier
    // controls stand in front of later ones; placed earlier, it could cover the scene.
    c.push_back({-1, CK::Picture, bitmap(IDB_FONDO), 0, 0, 526, 335, 0, {}});
    return c;
}
} // namespace

// The static object lives until the program ends, so callers may keep the reference. It is built
// from kBitmaps on the first call, so it must not be requested while another source file's globals
// are still being initialised. It is the only template that is given the bitmaps.
const DialogTemplate& PlantillaPrincipal()
{
    static const DialogTemplate t{
        IDD_TRINDEL, "Modulo de la Ocupación", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX, principal(), kBitmaps};
    return t;
}

// WS_GROUP on the first radio of each pair keeps the two choices independent; without the second
// one all four radios would exclude each other. In each pair NO comes before SI, so positions
// counted from 0 match the 0 and 1 that AceptaOpciones stores. ES_NUMBER restricts typing to
// digits but sets no range, which is left to AceptaOpciones.
const DialogTemplate& PlantillaOpciones()
{
    static const DialogTemplate t{IDD_OPCIONES, "Entrada de Datos", 414, 130, 0,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 99, 102, 91, 21, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 222, 102, 91, 21, 0, {}},
            {IDC_NPARTICULAS, CK::Edit, "", 170, 15, 31, 12, ES_NUMBER, {}},
            {IDC_NHUECOS, CK::Edit, "", 170, 29, 31, 12, ES_NUMBER | ES_CENTER, {}},
            {IDC_NO_DISTINGUIBLES, CK::Radio, "NO quiero considerar a las partículas distinguibles.", 226, 15, 170, 15,
                WS_GROUP, {}},
            {IDC_SI_DISTINGUIBLES, CK::Radio, "SI quiero considerar a las partículas distinguibles.", 226, 30, 170, 15, 0,
                {}},
            {IDC_NO_EXCLUSION, CK::Radio,
                "NO considerar principio de exclusión. Esto quiere decir que en cada hueco podría llegar a haber "
                "como máximo el número total de partículas.",
                13, 63, 388, 18, WS_GROUP | BS_MULTILINE, {}},
            {IDC_SI_EXCLUSION, CK::Radio,
                "SI considerar principio de exclusion. Esto quiere decir que en cada hueco habrá cómo máximo una "
                "sóla partícula.",
                13, 82, 388, 13, BS_MULTILINE, {}},
            {-1, CK::GroupBox, "Datos generales del experimento", 7, 4, 203, 45, 0, {}},
            {-1, CK::Text, "Introduce el número de partículas", 38, 19, 110, 8, 0, {}},
            {-1, CK::Text, "Introduce el número de huecos a ocupar", 27, 30, 131, 9, 0, {}},
            {-1, CK::GroupBox, "Opción de Distinguibilidad", 216, 4, 190, 45, 0, {}},
            {-1, CK::GroupBox, "Opción del Principio de Exclusión", 7, 55, 398, 42, 0, {}},
        }};
    return t;
}

// UDS_AUTOBUDDY attaches the spin to the control just before it, so IDC_GIRO_HUECO must stay right
// after IDC_HUECO. That field is read-only: the cell changes only through the spin, whose UDS_WRAP
// agrees with the wrap from M to 1 in DaPasoHueco. The four event radios form one group, in the
// order of kDescripcionSuceso.
const DialogTemplate& PlantillaSucesos()
{
    static const DialogTemplate t{IDD_SUCESOS, "Entrada de Datos de los Sucesos", 377, 188, 0,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 91, 162, 82, 19, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 205, 162, 82, 19, 0, {}},
            {IDC_K, CK::Edit, "", 38, 30, 30, 12, ES_NUMBER | ES_RIGHT, {}},
            {-1, CK::Text, "k =", 23, 31, 13, 9, 0, {}},
            {-1, CK::GroupBox, "Suceso 2", 17, 15, 60, 39, 0, {}},
            {IDC_N, CK::Edit, "", 121, 29, 30, 12, ES_NUMBER | ES_RIGHT, {}},
            {-1, CK::Text, "N =", 104, 31, 15, 9, 0, {}},
            {-1, CK::GroupBox, "Suceso 3", 98, 15, 60, 38, 0, {}},
            {-1, CK::Text, "En el hueco", 187, 31, 42, 9, 0, {}},
            {IDC_HUECO, CK::Edit, "", 237, 31, 29, 12, ES_NUMBER | ES_READONLY, {}},
            {IDC_GIRO_HUECO, CK::UpDown, "", 231, 26, 11, 21,
                UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNLEFT | UDS_AUTOBUDDY | UDS_ARROWKEYS, {}},
            {-1, CK::Text, "hay", 273, 31, 14, 9, 0, {}},
            {IDC_PARTICULAS_HUECO, CK::Edit, "", 289, 31, 23, 12, ES_NUMBER, {}},
            {-1, CK::Text, "particulas", 319, 31, 36, 9, 0, {}},
            {IdSuceso(1), CK::Radio, "SUCESO 1", 31, 78, 51, 10, WS_GROUP, {}},
            {IdSuceso(2), CK::Radio, "SUCESO 2", 31, 92, 51, 10, 0, {}},
            {IdSuceso(3), CK::Radio, "SUCESO 3", 31, 108, 51, 10, 0, {}},
            {IdSuceso(4), CK::Radio, "SUCESO 4", 31, 122, 51, 10, 0, {}},
            {IDC_REPARTO, CK::Custom, "", 260, 64, 100, 77, 0,
                "rows=2\ncols=2\nbold=1\nheader=^Hueco |^Nº Partículas "},
            {IDC_DESCRIPCION, CK::Text, "", 97, 81, 139, 45, 0, {}},
            {-1, CK::GroupBox, "Datos de los Sucesos", 7, 3, 363, 150, 0, {}},
            {-1, CK::GroupBox, "Suceso 4: Asignación de partículas en los huecos", 177, 15, 182, 38, 0, {}},
            {-1, CK::GroupBox, "Descripción de los sucesos estudiados", 17, 60, 236, 82, 0, {}},
            {-1, CK::GroupBox, "", 27, 70, 57, 65, 0, {}},
        }};
    return t;
}

// Digits only, so no minus sign can be typed; zero and counts too large for the plays left are
// refused by AceptaJugadasAuto when the dialog is accepted. Cancelling does not reach that call
// and g_nJugadasAuto keeps its value.
const DialogTemplate& PlantillaAutomatico()
{
    static const DialogTemplate t{IDD_AUTOMATICO, "Configuracion de la Opción del Número de Jugadas", 224, 71, 0,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 13, 41, 90, 20, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 120, 41, 90, 20, 0, {}},
            {IDC_NUMJUGADAS, CK::Edit, "", 160, 13, 40, 15, ES_NUMBER | ES_CENTER, {}},
            {IDC_MARCO, CK::GroupBox, "", 5, 3, 212, 30, 0, {}},
            {-1, CK::Text, "Introduce el número de jugadas a realizar", 18, 14, 135, 12, SS_CENTERIMAGE, {}},
        }};
    return t;
}

// The two view radios form one group with the cells view first, so the particles view is number 1,
// the nVista that VistaParticulas tests for. The grid starts with the play column's title alone
// because the remaining titles depend on n or M and come from CabeceraTabla. The name is asked for
// without extension since kSufijoFichero is appended to it.
const DialogTemplate& PlantillaTablaDatos()
{
    static const DialogTemplate t{IDD_TABLADATOS, "Pantalla con las Muestras Obtenidas", 287, 234, 0,
        {
            {IDC_VOLVER, CK::DefPushButton, "VOLVER AL MENU", 56, 207, 174, 20, 0, {}},
            {IDC_VER_HUECOS, CK::Radio, "Ver en la tabla número de partículas en cada hueco", 18, 140, 254, 10,
                WS_GROUP, {}},
            {IDC_VER_PARTICULAS, CK::Radio, "Ver en la tabla en qué hueco está cada partícula", 18, 151, 257, 10, 0,
                {}},
            {IDC_PRIMERAS, CK::PushButton, "&PRIMERAS", 215, 20, 56, 14, 0, {}},
            {IDC_ULTIMAS, CK::PushButton, "&ULTIMAS", 215, 38, 56, 14, 0, {}},
            {IDC_ANTERIORES, CK::PushButton, "&ANTERIORES", 215, 56, 56, 14, 0, {}},
            {IDC_SIGUIENTES, CK::PushButton, "&SIGUIENTES", 215, 74, 55, 14, 0, {}},
            {IDC_DESDE, CK::Edit, "", 219, 95, 46, 15, ES_NUMBER, {}},
            {IDC_TABLA, CK::Custom, "", 13, 11, 190, 112, 0, "rows=2\ncols=2\nbold=1\nheader=^JUGADA "},
            {IDC_VER_A_PARTIR, CK::GroupBox, "Ver a partir jugada", 208, 7, 70, 116, 0, {}},
            {IDC_MARCO_DISTINGUIBLES, CK::GroupBox, "Para el caso de particulas distinguibles", 13, 130, 265, 33, 0,
                {}},
            {IDC_NOMBRE, CK::Edit, "", 83, 177, 132, 16, 0, {}},
            {IDC_GUARDAR, CK::PushButton, "&GUARDAR", 224, 177, 49, 16, 0, {}},
            {-1, CK::GroupBox, "Guardar datos en un fichero", 7, 166, 273, 35, 0, {}},
            {-1, CK::Text, "Nombre del Fichero (sin extensión)", 13, 177, 65, 18, 0, {}},
        }};
    return t;
}

} // namespace ocupacion
