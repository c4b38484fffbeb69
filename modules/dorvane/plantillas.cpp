/*
 * Builds the dialog templates of the coin-game program: sizes, styles, controls and, for the main
 * dialog, the bitmap list. Each public function keeps its template in a local static, so it is
 * built on the first call and later calls return a reference to the same constant object. The
 * dialog classes find controls by number and count radios in list order, so both the numbers and
 * the order here are relied on elsewhere. Numbers repeat between dialogs (1072 is IDC_PRIMERO and
 * also IDC_VER_TIRADAS), so one has a meaning only within its own template.
 */
#include "modules/dorvane/plantillas.h"

namespace dorvane {

using CK = ControlKind;

namespace {
// Every picture of the program, by bitmap number.
const std::vector<BitmapDef> kBitmaps = {
    {IDB_CARA_JUGADOR1, ":/dorvane/cara_jugador1"},
    {IDB_CRUZ_JUGADOR1, ":/dorvane/cruz_jugador1"},
    {IDB_CARA, ":/dorvane/cara"},
    {IDB_CRUZ, ":/dorvane/cruz"},
    {IDB_CARA_JUGADOR2, ":/dorvane/cara_jugador2"},
    {IDB_CRUZ_JUGADOR2, ":/dorvane/cruz_jugador2"},
    {IDB_CARA_PEQUENA1, ":/dorvane/cara_pequena1"},
    {IDB_CRUZ_PEQUENA1, ":/dorvane/cruz_pequena1"},
    {IDB_CARA_PEQUENA2, ":/dorvane/cara_pequena2"},
    {IDB_CRUZ_PEQUENA2, ":/dorvane/cruz_pequena2"},
    {IDB_RANURA_VACIA, ":/dorvane/ranura"},
    {IDB_PEQUENA_VACIA, ":/dorvane/pequena_vacia"},
    {IDB_FONDO, ":/dorvane/fondo"},
    {IDI_DORVANE, ":/dorvane/icono"},
};

// A result text of the main dialog's table, centred in its cell.
ControlDef Resultado(int id, const char* texto, int x, int y) { return {id, CK::Text, texto, x, y, 52, 9, SS_CENTER, {}}; }
// A toss slot and a picture of a combination.
ControlDef Ranura(int s, int x, int y) { return {IdRanura(s), CK::Picture, "#165", x, y, 47, 43, 0, {}}; }
// The text of a picture control is "#" and the bitmap number: Combinacion(2, 3, 138,
// IDB_CRUZ_PEQUENA2) gives control 1031 with the text "#139". Only x varies, as both players'
// pictures share one row.
ControlDef Combinacion(int j, int t, int x, int bitmap)
{
    return {IdCombinacion(j, t), CK::Picture, "#" + std::to_string(bitmap), x, 165, 23, 21, 0, {}};
}
} // namespace

// The template takes kBitmaps, which is constructed during program start, so the first call must
// come after that and not from the constructor of a global in another source file.
const DialogTemplate& PlantillaPrincipal()
{
    // The victories radio stands before the histogram radio to match m_nGrafico, 0 and 1. In the
    // results table player 1's texts stand at x 62 and player 2's at x 123. The number -1 can be
    // shared by several controls, so it cannot serve to look one up.
    static const DialogTemplate t{
        IDD_DORVANE, "Módulo de las Monedas", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX,
        {
            Ranura(1, 26, 13), Ranura(2, 104, 13), Ranura(3, 183, 13), Ranura(4, 262, 13), Ranura(5, 341, 13),
            Ranura(6, 420, 13), Ranura(7, 25, 66), Ranura(8, 104, 66), Ranura(9, 183, 66), Ranura(10, 262, 66),
            Ranura(11, 341, 66), Ranura(12, 420, 66),
            {IDC_DESLIZADOR, CK::Trackbar, "Slider1", 495, 9, 25, 112, TBS_VERT | TBS_AUTOTICKS, {}},
            Combinacion(1, 1, 8, IDB_CRUZ_PEQUENA1), Combinacion(1, 2, 34, IDB_CRUZ_PEQUENA1),
            Combinacion(1, 3, 60, IDB_CARA_PEQUENA1), Combinacion(2, 1, 86, IDB_CARA_PEQUENA2),
            Combinacion(2, 2, 112, IDB_CRUZ_PEQUENA2), Combinacion(2, 3, 138, IDB_CRUZ_PEQUENA2),
            {IDC_JUGADA, CK::Edit, "", 199, 172, 40, 13, ES_NUMBER, {}},
            {IDC_TIRADA, CK::Edit, "", 199, 200, 40, 13, ES_NUMBER, {}},
            {IDC_GRAFICO_VICTORIAS, CK::Radio, "", 189, 220, 10, 10, WS_GROUP, {}},
            {IDC_GRAFICO_HISTOGRAMA, CK::Radio, "", 189, 242, 10, 10, 0, {}},
            {IDC_GRAFICO, CK::Custom, "", 260, 152, 251, 153, 0,
                "kind=4\ntitle=\npointcaption=\nvaluecaption=\ncolours=#2f6db5,#3a9a4a,#d04a2c"},
            Resultado(IDC_JUGADOR1, "SIN DEFINIR", 62, 230),
            Resultado(IDC_JUGADOR2, "SIN DEFINIR", 123, 230),
            Resultado(IDC_VICTORIAS1, "0", 62, 245),
            Resultado(IDC_VICTORIAS2, "0", 123, 245),
            Resultado(IDC_FRECUENCIA1, "0.0", 62, 260),
            Resultado(IDC_FRECUENCIA2, "0.0", 123, 260),
            Resultado(IDC_ESPERA1, "0", 62, 278),
            Resultado(IDC_ESPERA2, "0", 123, 278),
            Resultado(IDC_ESPERA_TEORICA1, "0", 62, 294),
            Resultado(IDC_ESPERA_TEORICA2, "0", 123, 294),
            Resultado(IDC_PROB_TEORICA, "0.0", 123, 315),
            {-1, CK::Picture, "#173", 0, 0, 526, 335, 0, {}},
        },
        kBitmaps};
    return t;
}

// The two radios show their long texts as wrapped texts beside them (a
// press on a text selects its radio: CPMonedas).
const DialogTemplate& PlantillaMonedas()
{
    // CPMonedas::OnLButtonDown pairs the k-th Text with the k-th Radio of this list and tests the
    // press against the text's rectangle. A further Text placed before these two would shift the
    // pairs, so that a press on the DOS text selected the TRES radio.
    static const DialogTemplate t{
        IDD_MONEDAS, "Pantalla de Configuración del Número de Monedas", 250, 118, DS_SYSMENU,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 38, 90, 70, 20, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 142, 90, 70, 20, 0, {}},
            {IDC_DOS_MONEDAS, CK::Radio, "", 16, 15, 10, 10, WS_GROUP, {}},
            {IDC_TRES_MONEDAS, CK::Radio, "", 16, 50, 10, 10, 0, {}},
            {-1, CK::Text,
                "Tirar una moneda una y otra vez hasta que aparezca en DOS tiradas consecutivas la combinación "
                "elegida por alguno de los jugadores.",
                30, 15, 206, 27, 0, {}},
            {-1, CK::Text,
                "Tirar una moneda una y otra vez hasta que aparezca en TRES tiradas consecutivas la combinación "
                "elegida por alguno de los jugadores.",
                30, 50, 206, 27, 0, {}},
            {-1, CK::GroupBox, "", 7, 5, 236, 76, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaJugadores()
{
    // WS_GROUP on IDC_ALEATORIA ends the group of the three order radios; without it all five
    // would exclude one another. The two strategy radios start disabled, and CPJugadores enables
    // them while the student chooses first. The order of the radios gives the values of m_nOrden
    // (0 to 2) and m_nEstrategia (0 or 1), since their numbers are not consecutive.
    static const DialogTemplate t{
        IDD_JUGADORES, "Pantalla de Configuración de Jugadores", 290, 150, DS_SYSMENU,
        {
            {IDOK, CK::DefPushButton, "&SEGUIR", 110, 122, 70, 20, 0, {}},
            {IDC_PRIMERO, CK::Radio, "Quiero ser el PRIMERO en decidir una combinación.", 14, 14, 266, 10, WS_GROUP,
                {}},
            {IDC_SEGUNDO, CK::Radio, "Quiero decidir el SEGUNDO, después que el ordenador.", 14, 30, 266, 10, 0, {}},
            {IDC_AMBOS, CK::Radio, "Yo decidiré manualmente las combinaciones de ambos", 14, 46, 266, 10, 0, {}},
            {IDC_ALEATORIA, CK::Radio, "El ordenador decidirá ALEATORIAMENTE la combinación con la que jugará.", 14,
                80, 266, 10, WS_GROUP | WS_DISABLED, {}},
            {IDC_FAVORABLE, CK::Radio, "El ordenador elegirá la combinación MAS FAVORABLE y jugará con ella.", 14, 96,
                266, 10, WS_DISABLED, {}},
            {-1, CK::GroupBox, "", 7, 4, 276, 58, 0, {}},
            {-1, CK::GroupBox, "", 7, 68, 276, 44, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaAutomatico()
{
    // ES_NUMBER limits typing to digits but sets no range, so an empty field or a very large count
    // is left to the code that reads the dialog.
    static const DialogTemplate t{
        IDD_AUTOMATICO, "Pantalla de Configuración de las Opciones Principales", 280, 140, DS_SYSMENU,
        {
            {IDOK, CK::DefPushButton, "&ACEPTAR", 45, 112, 70, 20, 0, {}},
            {IDCANCEL, CK::PushButton, "&CANCELAR", 165, 112, 70, 20, 0, {}},
            {IDC_VER_TIRADAS, CK::Radio, "Ver el resultado de cada tirada.", 14, 16, 258, 10, WS_GROUP, {}},
            {IDC_SECUENCIA_COMPLETA, CK::Radio,
                "Obtener una secuencia completa hasta llegar a una combinación ganadora", 14, 34, 258, 10, 0, {}},
            {IDC_NUMJUGADAS, CK::Edit, "", 115, 78, 50, 14, ES_NUMBER | ES_CENTER, {}},
            {IDC_MARCO_MODO, CK::GroupBox, "", 7, 5, 266, 48, 0, {}},
            {IDC_MARCO_NUMJUGADAS, CK::GroupBox, "Introduce el número de jugadas a realizar", 7, 60, 266, 42, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaTablaDatos()
{
    // The three titles between the bars go with cols=3; another column needs a title, a higher
    // cols and one more cell from CPTabladatos::Columnas.
    static const DialogTemplate t
        = PlantillaPrimeraFamilia("rows=2\ncols=3\nbold=1\nheader=^ JUGADA  |^TIEMPO 1      |^TIEMPO 2      ");
    return t;
}

namespace {
// Each player's box, then the boxes of the player's tosses, then the CARA and
// CRUZ radios of each toss; the buttons last. The student's first choice,
// player 1's first toss, is the first control that takes the focus.
DialogTemplate CreaPlantillaCombinacion()
{
    static const char* const jugadores[2] = {
        "La combinación con la que juega el primer jugador es", "La combinación con la que juega el segundo jugador"};
    static const char* const titulos[3] = {"1ª tirada", "2ª tirada", "3ª tirada"};
    const int marcosJugador[2] = {IDC_MARCO_JUGADOR1, IDC_MARCO_JUGADOR2};
    // The box numbers follow no regular step (1066, 1067, then 1048), so they are listed and not
    // computed from the first.
    const int marcos[2][3] = {{IDC_MARCO1_T1, IDC_MARCO1_T2, IDC_MARCO1_T3}, {IDC_MARCO2_T1, IDC_MARCO2_T2, IDC_MARCO2_T3}};
    DialogTemplate t{IDD_COMBINACION, "Pantalla de Selección de Combinaciones", 270, 154, DS_SYSMENU, {}};
    auto& c = t.controls;
    for (int j = 1; j <= 2; ++j) {
        // Player 1's outer box runs from 5 to 59 and player 2's from 64 to 118, which leaves the
        // buttons at 126 clear.
        const int y = j == 1 ? 16 : 75;
        c.push_back({marcosJugador[j - 1], CK::GroupBox, jugadores[j - 1], 7, y - 11, 256, 54, 0, {}});
        for (int k = 1; k <= 3; ++k)
            c.push_back({marcos[j - 1][k - 1], CK::GroupBox, titulos[k - 1], 14 + 83 * (k - 1), y, 76, 38, 0, {}});
        for (int k = 1; k <= 3; ++k) {
            // The same x as the toss box: 14, 97 and 180 for the three tosses.
            const int x = 14 + 83 * (k - 1);
            // WS_GROUP opens a new pair at each toss; without it a choice in one toss would clear
            // the choice in another.
            c.push_back({IdCara(j, k), CK::Radio, "CARA", x + 10, y + 12, 50, 10, WS_GROUP, {}});
            // CRUZ must be numbered right after its CARA: IdCara(2, 3) is 1054, so this radio is
            // 1055.
            c.push_back({IdCara(j, k) + 1, CK::Radio, "CRUZ", x + 10, y + 24, 50, 10, 0, {}});
        }
    }
    c.push_back({IDOK, CK::DefPushButton, "&ACEPTAR", 40, 126, 80, 20, 0, {}});
    c.push_back({IDC_ACTUALIZAR, CK::PushButton, "AC&TUALIZAR", 150, 126, 80, 20, 0, {}});
    return t;
}
} // namespace

const DialogTemplate& PlantillaCombinacion()
{
    static const DialogTemplate t = CreaPlantillaCombinacion();
    return t;
}

} // namespace dorvane
