// Dialog templates, controls and bitmaps of the diffusion program.
#pragma once

#include "platform/dialog.h"

namespace brastel {
enum : int {
    // Dialogs.
    IDD_DIFUSION = 102,
    IDD_TABLADATOS = 141,
    IDD_UNA_MUESTRA = 143,
    IDD_OPCIONES_MANUAL = 144,
    IDD_VARIAS_MUESTRAS = 145,
    IDD_OPCIONES_AUTOMATICO = 146,

    // The icon and the background.
    IDI_DIFUSION = 128,
    IDB_FONDO = 132,
    // The container pictures, from the start picture to A without red balls.
    IDB_INICIO = 133,
    IDB_ROJAS_10 = 147, // every red ball in A
    IDB_ROJAS_9 = 138,
    IDB_ROJAS_8 = 140,
    IDB_ROJAS_7 = 131,
    IDB_ROJAS_6 = 136,
    IDB_EQUILIBRIO = 134,
    IDB_ROJAS_3 = 137,
    IDB_ROJAS_2 = 139,
    IDB_ROJAS_1 = 130,
    IDB_VACIO = 135, // no red ball in A

    // Main dialog.
    IDC_GRAFICO_IZQUIERDO = 1000,
    IDC_GRAFICO_DERECHO = 1001,
    IDC_FONDO = 1002,
    IDC_CONTENEDORES = 1003,

    // Table of data.
    IDC_TABLA_DATOS = 1004,
    IDC_PRIMERAS_DATOS = 1005,
    IDC_ULTIMAS_DATOS = 1006,
    IDC_ANTERIORES_DATOS = 1007,
    IDC_SIGUIENTES_DATOS = 1008,
    IDC_DESDE_DATOS = 1009,
    IDC_NOMBRE_DATOS = 1010,
    IDC_GUARDAR_DATOS = 1011,
    IDC_VOLVER_DATOS = 1012,

    // Option dialogs.
    IDC_ACEPTAR = 1013,
    IDC_BOLAS = 1014,
    IDC_EXTRACCIONES = 1015,
    IDC_PRIMERA_OPCION = 1016, // "Equilibrio" / "Una muestra"
    IDC_SEGUNDA_OPCION = 1017, // "Valor nulo" / "Varias muestras"
    IDC_BOLAS_MANUAL = 1018,
    IDC_EXTRACCIONES_VARIAS = 1020,
    IDC_MUESTRAS = 1021,
};

// The container pictures in the order the main dialog loads them.
inline constexpr int kBitmapsContenedores[] = {IDB_INICIO, IDB_ROJAS_10, IDB_ROJAS_9, IDB_ROJAS_8, IDB_ROJAS_7,
    IDB_ROJAS_6, IDB_EQUILIBRIO, IDB_ROJAS_3, IDB_ROJAS_2, IDB_ROJAS_1, IDB_VACIO};

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaTablaDatos();
const DialogTemplate& PlantillaUnaMuestra();
const DialogTemplate& PlantillaOpcionesManual();
const DialogTemplate& PlantillaVariasMuestras();
const DialogTemplate& PlantillaOpcionesAutomatico();
} // namespace brastel
