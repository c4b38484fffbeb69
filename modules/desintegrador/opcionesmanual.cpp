/*
 * Supplies the manual side's template and first radio to the shared chooser, which calls Elige and
 * then AbrePanel once Aceptar has read the choice.
 */
#include "modules/desintegrador/opcionesmanual.h"

#include "modules/desintegrador/panelexponencialmanual.h"
#include "modules/desintegrador/plantillas.h"
#include "modules/desintegrador/propiedadespoisson.h"

using namespace desintegrador;

COpcionesManual::COpcionesManual(CDialog* parent)
    : CEleccionVariable(PlantillaOpcionesManual(), IDC_VARIABLE_EXPONENCIAL_MANUAL, parent)
{
}

void COpcionesManual::Elige(int variable) { EligeVariableManual(variable); }

void COpcionesManual::AbrePanel(int variable)
{
    // 0 is the first radio; the other choice falls to Poisson.
    if (variable == 0) {
        CPanelExponencialManual panel(this);
        panel.DoModal();
    } else {
        CPropiedadesPoisson panel(this);
        panel.DoModal();
    }
}
