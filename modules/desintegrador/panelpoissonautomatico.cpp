/*
 * Collects the automatic Poisson parameters and submits them only after the range checks pass.
 */
#include "modules/desintegrador/panelpoissonautomatico.h"

#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

CPanelPoissonAutomatico::CPanelPoissonAutomatico(CDialog* parent)
    : CPanelDesintegrador(PlantillaPanelPoissonAutomatico(), parent)
{
}

void CPanelPoissonAutomatico::DoDataExchange(CDataExchange* pDX)
{
    // Each DDV call below tests the value read just before it, so the pairs must stay together;
    // the simulations have no range here, and a time of 0 passes.
    DDX_Text(pDX, IDC_LAMBDA_POISSON_AUTO, m_fLambda);
    DDV_MinMaxFloat(pDX, m_fLambda, MIN_LAMBDA, MAX_LAMBDA);
    DDX_Text(pDX, IDC_SIMULACIONES_POISSON, m_nSimulaciones);
    DDX_Text(pDX, IDC_TIEMPO_POISSON_AUTO, m_nTiempo);
    DDV_MinMaxInt(pDX, m_nTiempo, 0, MAX_TIEMPO_POISSON);
}

const plat::Box* CPanelPoissonAutomatico::Acepta()
{
    return AceptaPanelPoissonAutomatico(m_fLambda, m_nTiempo, m_nSimulaciones);
}
