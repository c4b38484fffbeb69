/*
 * Asks how many plays an automatic run makes, offering the stored count and replacing it when the
 * answer is accepted.
 */
#include "modules/dados/pautomatico.h"

#include "modules/dados/experimento.h"
#include "modules/dados/plantillas.h"

CPAutomatico::CPAutomatico(CDialog* parent)
    : CDialog(dados::PlantillaAutomatico(), parent), m_nNumJugadas(g_nJugadasAuto)
{
}

void CPAutomatico::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, dados::IDC_NUMJUGADAS, m_nNumJugadas); }

// The run must fit in what is left of the experiment's plays.
void CPAutomatico::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // With 49990 plays made, 10 is accepted and 11 refused; a refusal keeps the dialog open and
    // g_nJugadasAuto as it was.
    if (m_nNumJugadas < 1 || m_nNumJugadas > JugadasRestantes()) {
        MessageBox(kTextoError3456, "ERROR 3456", MB_ICONERROR);
        return;
    }
    g_nJugadasAuto = m_nNumJugadas;
    CDialog::OnOK();
}
