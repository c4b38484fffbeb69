// Dialog templates, controls and bitmaps of the equilibrium program.
#pragma once

#include "modules/quelvir/experimento.h"
#include "platform/dialog.h"

namespace quelvir {
enum : int {
    // Dialogs.
    IDD_QUIMICA = 102,
    IDD_OPCIONES_MONO = 141,
    IDD_OPCIONES_BI = 142,
    IDD_TABLADATOS = 143,

    // Bitmaps (the numbers the experiment chooses) and the icon.
    IDB_BI_MUY_BAJO = BMP_BI_MUY_BAJO,
    IDB_BI_BAJO = BMP_BI_BAJO,
    IDB_BI_MUY_ALTO = BMP_BI_MUY_ALTO,
    IDB_BI_ALTO = BMP_BI_ALTO,
    IDB_MONO_FIN = BMP_MONO_FIN,
    IDB_BI_EQUILIBRIO = BMP_BI_EQUILIBRIO,
    IDB_MONO_INICIO = BMP_MONO_INICIO,
    IDB_MONO_MEDIO = BMP_MONO_MEDIO,
    IDB_MONITOR_APAGADO = BMP_MONITOR_APAGADO,
    IDB_FONDO_MONO = BMP_FONDO_MONO,
    IDB_FONDO_BI = BMP_FONDO_BI,
    IDI_QUIMICA = 128,

    // Main dialog.
    IDC_GRAFICO = 1000,
    IDC_FONDO = 1001,
    IDC_MONITOR = 1002,

    // Options dialogs.
    IDC_MOLECULAS = 1003,
    IDC_SIMULACIONES = 1004,

    // Data table. These numbers differ from the dice program's table, whose
    // names the common table declares outside this namespace: qualify them.
    IDC_TABLA = 1007,
    IDC_PRIMERAS = 1008,
    IDC_ULTIMAS = 1009,
    IDC_ANTERIORES = 1010,
    IDC_SIGUIENTES = 1011,
    IDC_DESDE = 1012,
    IDC_NOMBRE = 1013,
    IDC_GUARDAR = 1014,
    IDC_VOLVER = 1015,
};

// Size of the monitor pictures, in pixels.
constexpr int kAnchoMonitor = 206;
constexpr int kAltoMonitor = 178;

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaOpcionesMonoestable();
const DialogTemplate& PlantillaOpcionesBiestable();
const DialogTemplate& PlantillaTablaDatos();
} // namespace quelvir
