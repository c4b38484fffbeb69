#include "modules/ocupacion/pautomatico.h"

#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"

CPAutomatico::CPAutomatico(CDialog* parent)
    : CDialog(ocupacion::PlantillaAutomatico(), parent), m_nNumJugadas(g_nJugadasAuto)
{
}

void CPAutomatico::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, ocupacion::IDC_NUMJUGADAS, m_nNumJugadas); }

// The run must fit in what is left of the experiment's plays; a refusal
// keeps the typed count in the dialog.
void CPAutomatico::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (const ErrorOcupacion e = AceptaJugadasAuto(m_nNumJugadas)) {
        MessageBox(*e);
        return;
    }
    EndDialog(IDOK);
}
