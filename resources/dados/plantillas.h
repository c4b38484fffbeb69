// Dialog templates and bitmaps of the dice program.
#pragma once

#include "platform/dialog.h"

namespace dados {
enum : int {
    IDD_DADOS = 102,
    IDD_TABLADATOS = 136,
    IDD_AUTOMATICO = 143,
    IDD_OPCIONES = 146,
    IDB_CARA_VIOLETA_1 = 130, // 130..135
    IDB_CARA_ROJA_1 = 136,    // 136..141
    IDB_FONDO = 159,
    IDB_TAPETE_ARRIBA = 167,
    IDB_TAPETE_ABAJO = 168,
    IDI_DADOS = 170,
};

const DialogTemplate& PlantillaPrincipal();
const DialogTemplate& PlantillaTablaDatos();
const DialogTemplate& PlantillaAutomatico();
const DialogTemplate& PlantillaOpciones();
// Registers the program's pictures under their bitmap numbers.
void RegistraBitmaps();
} // namespace dados
