/*
 * Puts the automatic side behind the chooser's two steps: the base class reads the radio, then
 * calls Elige to record the choice and AbrePanel to run the matching panel.
 */
#include "modules/desintegrador/opcionesautomatico.h"

#include "modules/desintegrador/panelexponencialautomatico.h"
#include "modules/desintegrador/panelpoissonautomatico.h"
#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

COpcionesAutomatico::COpcionesAutomatico(CDialog* parent)
    : CEleccionVariable(PlantillaOpcionesAutomatico(), IDC_VARIABLE_EXPONENCIAL_AUTOMATICA, parent)
{
}

void COpcionesAutomatico::Elige(int variable) { EligeVariableAutomatica(variable); }

void COpcionesAutomatico::AbrePanel(int variable)
{
    // Any value but 0 opens the Poisson panel.
    if (variable == 0) {
        CPanelExponencialAutomatico panel(this);
        panel.DoModal();
    } else {
        CPanelPoissonAutomatico panel(this);
        panel.DoModal();
    }
}
