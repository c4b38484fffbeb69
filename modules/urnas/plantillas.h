// Dialog templates, controls and bitmaps of the urn program.
#pragma once

#include "modules/common/tabladatos.h"
#include "platform/dialog.h"

namespace urnas {
enum : int {
    // Dialogs.
    IDD_URNAS = 102,
    IDD_OPCIONES = 130,
    IDD_TABLADATOS = 136,

    // The icon and the bitmaps.
    IDI_URNAS = 128,
    IDB_FONDO = 129,
    IDB_ACEPTABLE = 131,
    IDB_DEFECTUOSA = 132,
    IDB_CINTA1 = 133,
    IDB_CINTA2 = 134,
    IDB_VACIA1 = 145, // the empty slots 1..5 are 145..149

    // Main dialog.
    IDC_CINTA = 1001,
    IDC_CASILLA1 = 1002, // slots 1..5 are 1002..1006
    IDC_TAMANO_MUESTRAL = 1034,
    IDC_DEFECTUOSAS_MUESTRA = 1033,
    IDC_GRAFICO = 1042,
    IDC_SLIDER_GRUPO = 1048,
    IDC_TAMANO_LOTE = 1070,
    IDC_DEFECTUOSAS_LOTE = 1071,
    IDC_MUESTRA = 1072,

    // Options dialog.
    IDC_DESCRIPCION = 1000,
    IDC_GEOMETRICA = 1016,
    IDC_BINOMIAL_NEGATIVA = 1020,
    IDC_HIPERGEOMETRICA = 1021,
    IDC_ACEPTABLES = 1032,
    IDC_DEFECTUOSAS = 1033,
    IDC_TAMANO_MUESTRA = 1034,
    IDC_MUESTRAS = 1035,
    IDC_K = 1036,
    IDC_BINOMIAL = 1072,
    IDC_MARCO_LOTE = 1096,
};

// The picture control of slot s (1..5) and its empty look.
constexpr int IdCasilla(int s) { return IDC_CASILLA1 + s - 1; }
constexpr int IdbVacia(int s) { return IDB_VACIA1 + s - 1; }

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaOpciones();
const DialogTemplate& PlantillaTablaDatos();
} // namespace urnas
