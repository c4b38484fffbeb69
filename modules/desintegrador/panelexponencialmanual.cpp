/*
 * Reads lambda and the nuclei, then submits both to the experiment, which may refuse them.
 */
#include "modules/desintegrador/panelexponencialmanual.h"

#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

CPanelExponencialManual::CPanelExponencialManual(CDialog* parent)
    : CPanelDesintegrador(PlantillaPanelExponencialManual(), parent)
{
}

void CPanelExponencialManual::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_LAMBDA_MANUAL, m_fLambda);
    DDX_Text(pDX, IDC_PARTICULAS_MANUAL, m_nParticulas);
    // Checks the field just read, so it must stay behind its DDX_Text; lambda has no range here.
    DDV_MinMaxInt(pDX, m_nParticulas, 1, MAX_PARTICULAS_MANUAL);
}

const plat::Box* CPanelExponencialManual::Acepta() { return AceptaPanelExponencialManual(m_fLambda, m_nParticulas); }
