#include "modules/brastel/opciones.h"

CDialogoOpciones::CDialogoOpciones(const DialogTemplate& plantilla, CDialog* parent) : CDialog(plantilla, parent) {}

void CDialogoOpciones::Concluye(const ResultadoOpciones& resultado)
{
    for (const MensajeDifusion& m : resultado.mensajes)
        MessageBox(m.texto, m.titulo, MB_ICONERROR);
    if (resultado.aceptado)
        EndDialog(IDOK);
}
