/*
 * Shows the boxes of an option check in order, then closes the dialog if the options were
 * accepted.
 */
#include "modules/brastel/opciones.h"

CDialogoOpciones::CDialogoOpciones(const DialogTemplate& plantilla, CDialog* parent) : CDialog(plantilla, parent) {}

void CDialogoOpciones::Concluye(const ResultadoOpciones& resultado)
{
    for (const plat::Box& m : resultado.mensajes)
        MessageBox(m);
    // A warning box does not rule out acceptance.
    if (resultado.aceptado)
        EndDialog(IDOK);
}
