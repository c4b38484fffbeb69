/*
 * Binds the shared options dialog to the bistable template and model.
 */
#include "modules/quelvir/popcionesbiestable.h"

#include "modules/quelvir/plantillas.h"

CPOpcionesBiestable::CPOpcionesBiestable(CDialog* parent)
    : CPOpcionesModelo(quelvir::PlantillaOpcionesBiestable(), Modelo::Biestable, parent)
{
}
