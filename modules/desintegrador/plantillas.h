// Dialog templates, controls and bitmaps of the decay program.
#pragma once

#include "platform/dialog.h"

namespace desintegrador {
enum : int {
    // Dialogs.
    IDD_DESINTEGRADOR = 102,
    IDD_OPCIONES_MANUAL = 129,
    IDD_PANEL_EXPONENCIAL_MANUAL = 130,
    IDD_PROPIEDADES_POISSON = 131,
    IDD_TABLADATOS = 132,
    IDD_OPCIONES_AUTOMATICO = 133,
    IDD_PANEL_EXPONENCIAL_AUTOMATICO = 134,
    IDD_PANEL_POISSON_AUTOMATICO = 135,

    // The icon and the bitmaps.
    IDI_DESINTEGRADOR = 128,
    IDB_FONDO = 136,
    IDB_CUPULA_CERRADA = 137,   // the dome at rest
    IDB_CUPULA_ABIERTA = 138,   // its drawer open with the sample
    IDB_TUBO_REPOSO = 139,      // the device at rest, valves dark
    IDB_TUBO_LUCES_1 = 140,     // valves lit, first pattern of the lamps
    IDB_TUBO_LUCES_2 = 142,     // second pattern of the lamps
    IDB_TUBO_CHISPA = 143,      // a spark between the electrodes
    IDB_TUBO_CHISPA_GRANDE = 144,
    IDB_DETECTOR_REPOSO = 145,
    IDB_DETECTOR_ENCENDIDO = 146,
    IDB_DETECTOR_OTRO = 147,    // another lit panel, never shown
    IDB_LEYENDA_EXPERIMENTAL = 149,
    IDB_LEYENDA_TEORICO = 150,
    IDB_MUESTRA_TEORICO = 152,
    IDB_MUESTRA_EXPERIMENTAL = 153,
    IDB_LAMBDA = 154,

    // Main dialog.
    IDC_LAMBDA = 1010,
    IDC_GRAFICO_IZQUIERDO = 1015,
    IDC_GRAFICO_DERECHO = 1016,
    IDC_TUBO = 1030,
    IDC_DETECTOR = 1031,
    IDC_CONTADOR = 1033,
    IDC_FONDO = 1034,
    IDC_CUPULA = 1035,

    // Every chooser and panel.
    IDC_ACEPTAR = 1006,
    // Choosers 129 and 133: the first radio button of each group.
    IDC_VARIABLE_EXPONENCIAL_MANUAL = 1007,
    IDC_VARIABLE_POISSON_MANUAL = 1008,
    IDC_VARIABLE_EXPONENCIAL_AUTOMATICA = 1017,
    IDC_VARIABLE_POISSON_AUTOMATICA = 1018,
    // Panel 130.
    IDC_PARTICULAS_MANUAL = 1009,
    IDC_LAMBDA_MANUAL = 1010,
    // Panel 131.
    IDC_LAMBDA_POISSON = 1012,
    IDC_TIEMPO_POISSON = 1013,
    // Panel 134.
    IDC_LAMBDA_AUTOMATICA = 1020,
    IDC_PARTICULAS_AUTOMATICAS = 1021,
    IDC_SIMULACIONES_EXPONENCIAL = 1022,
    // Panel 135.
    IDC_LAMBDA_POISSON_AUTO = 1024,
    IDC_TIEMPO_POISSON_AUTO = 1025,
    IDC_SIMULACIONES_POISSON = 1026,

    // Table 132.
    IDC_REJILLA = 1023,
    IDC_VER_PRIMERAS = 1015,
    IDC_VER_ULTIMAS = 1016,
    IDC_VER_ANTERIORES = 1017,
    IDC_VER_SIGUIENTES = 1018,
    IDC_PRIMERA_FILA = 1019,
    IDC_FICHERO = 1020,
    IDC_GUARDAR_FICHERO = 1021,
    IDC_VOLVER = 1022,
};

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaOpcionesManual();
const DialogTemplate& PlantillaOpcionesAutomatico();
const DialogTemplate& PlantillaPanelExponencialManual();
const DialogTemplate& PlantillaPropiedadesPoisson();
const DialogTemplate& PlantillaPanelExponencialAutomatico();
const DialogTemplate& PlantillaPanelPoissonAutomatico();
const DialogTemplate& PlantillaTablaDatos();
} // namespace desintegrador
