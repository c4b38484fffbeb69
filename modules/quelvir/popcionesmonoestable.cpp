/*
 * Binds the shared options dialog to the monostable template and model.
 */
#include "modules/quelvir/popcionesmonoestable.h"

#include "modules/quelvir/plantillas.h"

CPOpcionesMonoestable::CPOpcionesMonoestable(CDialog* parent)
    : CPOpcionesModelo(quelvir::PlantillaOpcionesMonoestable(), Modelo::Monoestable, parent)
{
}
