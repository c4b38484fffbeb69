// Dialog templates, controls and bitmaps of the occupancy program.
#pragma once

#include "modules/common/tabladatos.h"
#include "platform/dialog.h"

namespace ocupacion {
enum : int {
    // Dialogs.
    IDD_TRINDEL = 102,
    IDD_OPCIONES = 129,
    IDD_AUTOMATICO = 135,
    IDD_TABLADATOS = 136,
    IDD_SUCESOS = 152,

    // Bitmaps and the icon.
    IDB_HUECO = 130,             // an empty hole, 32 x 32
    IDB_BOLA = 131,              // a ball, 17 x 18
    IDB_HUECO_BOLA = 132,        // a hole with a ball in it, 32 x 32
    IDB_FONDO = 133,             // the board, 789 x 544
    IDB_MUELLE_SUELTO = 134,     // the spring released, 60 x 118
    IDB_MUELLE_MEDIO = 135,      // the spring half drawn back
    IDB_MUELLE_COMPRIMIDO = 136, // the spring fully drawn back
    IDB_MESA = 138,              // the bare table where no hole is, 32 x 32
    IDB_VACIO = 139,             // the bare table where no ball is, 17 x 18
    IDB_MESA_IZQUIERDA = 141,    // the bare table at hole positions 5 and 6
    IDI_TRINDEL = 142,

    // Main dialog.
    IDC_JUGADAS = 1000,
    IDC_ABSOLUTA1 = 1001, // events 1..4: 1001..1004
    IDC_RELATIVA1 = 1005, // 1005..1008
    IDC_TEORICA1 = 1009,  // 1009..1012
    IDC_MUELLE = 1013,
    IDC_GRAFICO = 1028,
    IDC_CAMINO_A1 = 1055, // path A positions 1..6: 1055..1060
    IDC_CAMINO_B1 = 1075, // path B positions 1..6: 1075..1080

    // Options dialog.
    IDC_NPARTICULAS = 1007,
    IDC_NHUECOS = 1008,
    IDC_NO_DISTINGUIBLES = 1072,
    IDC_SI_DISTINGUIBLES = 1016,
    IDC_NO_EXCLUSION = 1073,
    IDC_SI_EXCLUSION = 1017,

    // Events dialog.
    IDC_SUCESO1 = 1000, // radios of events 1..4: 1000..1003
    IDC_DESCRIPCION = 1006,
    IDC_GIRO_HUECO = 1008,
    IDC_REPARTO = 1068,
    IDC_HUECO = 1070,
    IDC_PARTICULAS_HUECO = 1071,
    IDC_K = 1073,
    IDC_N = 1074,

    // Count dialog.
    IDC_NUMJUGADAS = 1032,
    IDC_MARCO = 1096,

    // Sample table.
    IDC_VER_HUECOS = 1009,
    IDC_VER_PARTICULAS = 1010,
    IDC_MARCO_DISTINGUIBLES = 1011,
    IDC_VOLVER = 1018,
};

// The controls of the pictures of the main dialog.
// Queue slot s (1..20): slot 1 lies next to the spring.
constexpr int IdCola(int s) { return s <= 14 ? 1013 + s : 1014 + s; }
// Hole position q (1..20), from the top of the circle down its left side,
// across the bottom and up its right side.
constexpr int IdPosicion(int q) { return 1055 - q; }
constexpr int IdCaminoA(int i) { return IDC_CAMINO_A1 + i - 1; }
constexpr int IdCaminoB(int i) { return IDC_CAMINO_B1 + i - 1; }
// The texts of event e (1..4).
constexpr int IdAbsoluta(int e) { return IDC_ABSOLUTA1 + e - 1; }
constexpr int IdRelativa(int e) { return IDC_RELATIVA1 + e - 1; }
constexpr int IdTeorica(int e) { return IDC_TEORICA1 + e - 1; }
constexpr int IdSuceso(int e) { return IDC_SUCESO1 + e - 1; }

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaOpciones();
const DialogTemplate& PlantillaSucesos();
const DialogTemplate& PlantillaAutomatico();
const DialogTemplate& PlantillaTablaDatos();
} // namespace ocupacion
