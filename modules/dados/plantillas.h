// Dialog templates, controls and bitmaps of the dice program.
#pragma once

#include "modules/common/tabladatos.h"
#include "platform/dialog.h"

namespace dados {
enum : int {
    // Dialogs.
    IDD_DADOS = 102,
    IDD_TABLADATOS = 136,
    IDD_AUTOMATICO = 143,
    IDD_OPCIONES = 146,

    // Bitmaps and the icon.
    IDB_CARA_VIOLETA_1 = 130, // faces 1..6 of the top row: 130..135
    IDB_CARA_ROJA_1 = 136,    // faces 1..6 of the bottom row: 136..141
    IDB_FONDO = 159,
    IDB_TAPETE_ARRIBA = 167,
    IDB_TAPETE_ABAJO = 168,
    IDI_DADOS = 170,

    // Main dialog.
    IDC_DESLIZADOR = 1010,
    IDC_DADO1 = 1012, // positions 1..11 are 1012..1022
    IDC_DADO12 = 1024,
    IDC_GRAFICO = 1023,
    IDC_FONDO = 1025,
    IDC_SUMA = 1033,
    IDC_MINIMO = 1034,
    IDC_MAXIMO = 1035,

    // Count dialog.
    IDC_NUMJUGADAS = 1032,
    IDC_MARCO = 1096,

    // Options dialog: the faces 1..6 are 1032..1037.
    IDC_CARA1 = 1032,
    IDC_EQUILIBRADOS = 1047,
};

// The control of die position p (1..12).
constexpr int IdDado(int p) { return p == 12 ? IDC_DADO12 : IDC_DADO1 + p - 1; }
// The edit of face k (1..6) of the options dialog.
constexpr int IdCara(int k) { return IDC_CARA1 + k - 1; }

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaTablaDatos();
const DialogTemplate& PlantillaAutomatico();
const DialogTemplate& PlantillaOpciones();
} // namespace dados
