// Dialog templates, controls and bitmaps of the three-doors program.
#pragma once

#include "platform/dialog.h"

namespace puertas {
enum : int {
    // Dialogs.
    IDD_PUERTAS = 102,
    IDD_EJERCICIOS = 142,
    IDD_JUGADAS = 143,

    // Bitmaps and icons; each door picture is a triple for doors I, II, III.
    IDI_ACERCA = 128,
    IDB_FONDO = 129,
    IDB_CERRADA_1 = 130,      // 130..132
    IDB_ELEGIDA_1 = 133,      // 133..135
    IDB_PRESENTADOR_1 = 143,  // 143..145
    IDB_PREMIO_1 = 146,       // 146..148
    IDB_SINPREMIO_1 = 149,    // 149..151
    IDI_PUERTAS = 155,

    // Main dialog.
    IDC_PUERTA1 = 1001,
    IDC_PUERTA2 = 1002,
    IDC_PUERTA3 = 1003,
    IDC_GRAFICO = 1005,
    IDC_VISTA0 = 1006,        // views 0..4 are 1006..1010
    IDC_FONDO = 1011,
    IDC_GANAR_REL = 1012,
    IDC_PERDER_REL = 1016,
    IDC_PERDER_ABS = 1017,
    IDC_SUMA_REL = 1018,
    IDC_SUMA_ABS = 1019,
    IDC_GANAR_ABS = 1020,

    // Both option dialogs.
    IDC_ACEPTAR = 1009,

    // Dialog of the automatic runs.
    IDC_NO_CAMBIAR = 1013,
    IDC_CANCELAR_JUGADAS = 1014,
    IDC_SI_CAMBIAR = 1015,
    IDC_NUMJUGADAS = 1032,
    IDC_MARCO = 1096,

    // Dialog of the exercises.
    IDC_CANCELAR_EJERCICIOS = 1010,
    IDC_PROB = 1014,
};

// The picture control of door d (1..3) and the radio button of view v (0..4).
constexpr int IdPuerta(int d) { return IDC_PUERTA1 + d - 1; }
constexpr int IdVista(int v) { return IDC_VISTA0 + v; }

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaJugadas();
const DialogTemplate& PlantillaEjercicios();
} // namespace puertas
