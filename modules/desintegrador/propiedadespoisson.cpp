/*
 * Binds the two edit boxes of the manual Poisson panel to lambda and the time, with range checks,
 * and passes both values to AceptaPanelPoissonManual on acceptance.
 */
#include "modules/desintegrador/propiedadespoisson.h"

#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

CPropiedadesPoisson::CPropiedadesPoisson(CDialog* parent) : CPanelDesintegrador(PlantillaPropiedadesPoisson(), parent)
{
}

void CPropiedadesPoisson::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LAMBDA_POISSON, m_fLambda);
    DDV_MinMaxFloat(pDX, m_fLambda, MIN_LAMBDA, MAX_LAMBDA);
    DDX_Text(pDX, IDC_TIEMPO_POISSON, m_nTiempo);
    DDV_MinMaxInt(pDX, m_nTiempo, 0, MAX_TIEMPO_POISSON);
}

const plat::Box* CPropiedadesPoisson::Acepta()
{
    AceptaPanelPoissonManual(m_fLambda, m_nTiempo);
    // No box is returned for any values.
    return nullptr;
}
