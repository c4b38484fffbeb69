#include "modules/dorvane/pautomatico.h"

#include "modules/dorvane/experimento.h"
#include "modules/dorvane/plantillas.h"

using namespace dorvane;

CPAutomatico::CPAutomatico(CDialog* parent)
    : CDialog(PlantillaAutomatico(), parent), m_nModo(g_nModoJugar), m_nNumJugadas(g_nJugadasAuto)
{
}

void CPAutomatico::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_VER_TIRADAS, m_nModo);
    DDX_Text(pDX, IDC_NUMJUGADAS, m_nNumJugadas);
}

// The count must fit in what is left of the experiment's plays; nothing is
// stored otherwise.
void CPAutomatico::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!AceptaCuentaAutomatico(m_nModo, m_nNumJugadas)) {
        MessageBox(kTextoError3456, kTituloError3456, MB_ICONERROR);
        return;
    }
    EndDialog(IDOK);
}
