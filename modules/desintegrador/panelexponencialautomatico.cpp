/*
 * Moves three fields into members and passes them to the experiment, whose answer decides whether
 * the panel closes.
 */
#include "modules/desintegrador/panelexponencialautomatico.h"

#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

CPanelExponencialAutomatico::CPanelExponencialAutomatico(CDialog* parent)
    : CPanelDesintegrador(PlantillaPanelExponencialAutomatico(), parent)
{
}

void CPanelExponencialAutomatico::DoDataExchange(CDataExchange* pDX)
{
    // No range check follows these reads, so any readable number reaches
    // AceptaPanelExponencialAutomatico.
    DDX_Text(pDX, IDC_LAMBDA_AUTOMATICA, m_fLambda);
    DDX_Text(pDX, IDC_PARTICULAS_AUTOMATICAS, m_nParticulas);
    DDX_Text(pDX, IDC_SIMULACIONES_EXPONENCIAL, m_nSimulaciones);
}

const plat::Box* CPanelExponencialAutomatico::Acepta()
{
    return AceptaPanelExponencialAutomatico(m_fLambda, m_nParticulas, m_nSimulaciones);
}
