// Dialog templates, controls and bitmaps of the coin-game program.
#pragma once

#include "modules/common/tabladatos.h"
#include "platform/dialog.h"

namespace dorvane {
enum : int {
    // Dialogs.
    IDD_DORVANE = 102,
    IDD_MONEDAS = 129,
    IDD_JUGADORES = 130,
    IDD_AUTOMATICO = 135,
    IDD_TABLADATOS = 136,
    IDD_COMBINACION = 137,

    // Bitmaps of the tosses (the picture ids of the experiment), of the
    // combinations, the empty places, the background and the icon.
    IDB_CARA_JUGADOR1 = 130,  // copper
    IDB_CRUZ_JUGADOR1 = 170,
    IDB_CARA = 168,           // gold: a toss in no combination
    IDB_CRUZ = 171,
    IDB_CARA_JUGADOR2 = 169,  // silver
    IDB_CRUZ_JUGADOR2 = 172,
    IDB_CARA_PEQUENA1 = 167,  // small copper
    IDB_CRUZ_PEQUENA1 = 137,
    IDB_CARA_PEQUENA2 = 138,  // small silver
    IDB_CRUZ_PEQUENA2 = 139,
    IDB_RANURA_VACIA = 165,   // the bare cloth of a toss slot
    IDB_PEQUENA_VACIA = 166,  // the third place of a two-toss combination
    IDB_FONDO = 173,
    IDI_DORVANE = 174,

    // Main dialog.
    IDC_JUGADOR1 = 1002,
    IDC_JUGADOR2 = 1004,
    IDC_VICTORIAS1 = 1005,
    IDC_VICTORIAS2 = 1006,
    IDC_FRECUENCIA1 = 1007,
    IDC_RANURA1 = 1012, // slots 1..11 are 1012..1022
    IDC_RANURA12 = 1024,
    IDC_COMBINACION1_T1 = 1026, // player 1's tosses 1..3: 1026..1028
    IDC_COMBINACION2_T1 = 1029, // player 2's tosses 1..3: 1029..1031
    IDC_FRECUENCIA2 = 1032,
    IDC_ESPERA1 = 1033,
    IDC_GRAFICO_VICTORIAS = 1034,
    IDC_GRAFICO_HISTOGRAMA = 1035,
    IDC_ESPERA2 = 1036,
    IDC_ESPERA_TEORICA1 = 1037,
    IDC_ESPERA_TEORICA2 = 1038,
    IDC_PROB_TEORICA = 1039,
    IDC_GRAFICO = 1042,
    IDC_DESLIZADOR = 1048,
    IDC_JUGADA = 1070,
    IDC_TIRADA = 1082,

    // Number of tosses (129).
    IDC_DOS_MONEDAS = 1003,
    IDC_TRES_MONEDAS = 1004,

    // Players (130).
    IDC_PRIMERO = 1072,
    IDC_SEGUNDO = 1016,
    IDC_AMBOS = 1020,
    IDC_ALEATORIA = 1073,
    IDC_FAVORABLE = 1017,

    // Combinations (137): the boxes and the CARA / CRUZ radios of each toss.
    IDC_MARCO_JUGADOR1 = 1068,
    IDC_MARCO1_T1 = 1066,
    IDC_MARCO1_T2 = 1067,
    IDC_MARCO1_T3 = 1048,
    IDC_CARA1_T1 = 1042,
    IDC_CRUZ1_T1 = 1043,
    IDC_CARA1_T2 = 1044,
    IDC_CRUZ1_T2 = 1045,
    IDC_CARA1_T3 = 1046,
    IDC_CRUZ1_T3 = 1047,
    IDC_MARCO_JUGADOR2 = 1056,
    IDC_MARCO2_T1 = 1057,
    IDC_MARCO2_T2 = 1058,
    IDC_MARCO2_T3 = 1053,
    IDC_CARA2_T1 = 1049,
    IDC_CRUZ2_T1 = 1050,
    IDC_CARA2_T2 = 1051,
    IDC_CRUZ2_T2 = 1052,
    IDC_CARA2_T3 = 1054,
    IDC_CRUZ2_T3 = 1055,
    IDC_ACTUALIZAR = 1061,

    // Play mode and count (135).
    IDC_MARCO_MODO = 1049,
    IDC_VER_TIRADAS = 1072,
    IDC_SECUENCIA_COMPLETA = 1016,
    IDC_MARCO_NUMJUGADAS = 1096,
    IDC_NUMJUGADAS = 1032,
};

// The control of toss slot s (1..12).
constexpr int IdRanura(int s) { return s == 12 ? IDC_RANURA12 : IDC_RANURA1 + s - 1; }
// The picture of toss t (1..3) of player j's combination on the main dialog.
constexpr int IdCombinacion(int j, int t) { return (j == 1 ? IDC_COMBINACION1_T1 : IDC_COMBINACION2_T1) + t - 1; }
// The CARA radio of toss t (1..3) of player j in the combination dialog; its
// CRUZ radio is the next number.
constexpr int IdCara(int j, int t)
{
    constexpr int caras[2][3] = {{IDC_CARA1_T1, IDC_CARA1_T2, IDC_CARA1_T3}, {IDC_CARA2_T1, IDC_CARA2_T2, IDC_CARA2_T3}};
    return caras[j - 1][t - 1];
}

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaMonedas();
const DialogTemplate& PlantillaJugadores();
const DialogTemplate& PlantillaAutomatico();
const DialogTemplate& PlantillaTablaDatos();
const DialogTemplate& PlantillaCombinacion();
} // namespace dorvane
