/*
 * Edits the six face probabilities of the dice, or makes the dice balanced. The constructor copies
 * g_dProbCara into the members behind the edits, and OnOK copies them back after its checks. The
 * check box works on the shared state at once: OnDadosEquilibrados sets g_bDadosCargados or calls
 * PonDadosEquilibrados without waiting for OnOK.
 */
#include "modules/dados/popciones.h"

#include "modules/dados/experimento.h"
#include "platform/crt.h"
#include "modules/dados/plantillas.h"

using namespace dados;

CPOpciones::CPOpciones(CDialog* parent)
    : CDialog(PlantillaOpciones(), parent),
      m_dProb2(g_dProbCara[1]),
      m_dProb3(g_dProbCara[2]),
      m_dProb4(g_dProbCara[3]),
      m_dProb5(g_dProbCara[4]),
      m_dProb6(g_dProbCara[5]),
      m_dProb1(g_dProbCara[0])
{
    ON_BN_CLICKED(IDC_EQUILIBRADOS, &CPOpciones::OnDadosEquilibrados);
}

void CPOpciones::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_EQUILIBRADOS, m_Equilibrados);
    DDX_Text(pDX, IdCara(2), m_dProb2);
    DDX_Text(pDX, IdCara(3), m_dProb3);
    DDX_Text(pDX, IdCara(4), m_dProb4);
    DDX_Text(pDX, IdCara(5), m_dProb5);
    DDX_Text(pDX, IdCara(6), m_dProb6);
    DDX_Text(pDX, IdCara(1), m_dProb1);
}

BOOL CPOpciones::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool equilibrados = g_bDadosCargados == 0;
    m_Equilibrados.SetCheck(equilibrados ? 1 : 0);
    HabilitaCaras(!equilibrados);
    return TRUE;
}

void CPOpciones::HabilitaCaras(bool habilitar)
{
    for (int k = 1; k <= 6; ++k)
        if (CWnd* w = GetDlgItem(IdCara(k)))
            w->EnableWindow(habilitar);
}

// Ticking the box makes the dice balanced at once, even if the dialog is
// then cancelled; clearing it marks the dice as loaded.
void CPOpciones::OnDadosEquilibrados()
{
    UpdateData(TRUE);
    if (m_Equilibrados.GetCheck() == 0) {
        HabilitaCaras(true);
        g_bDadosCargados = 1;
    } else {
        HabilitaCaras(false);
        PonDadosEquilibrados();
        // The members are refreshed too, or the UpdateData below would write the old values back
        // to the edits.
        m_dProb1 = g_dProbCara[0];
        m_dProb2 = g_dProbCara[1];
        m_dProb3 = g_dProbCara[2];
        m_dProb4 = g_dProbCara[3];
        m_dProb5 = g_dProbCara[4];
        m_dProb6 = g_dProbCara[5];
    }
    UpdateData(FALSE);
}

void CPOpciones::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Balanced dice skip the checks: the shared probabilities are already in place, and 1.0 / 6
    // added six times in double precision falls just short of 1, which the test of the sum would
    // refuse.
    if (m_Equilibrados.GetCheck() != 0) {
        CDialog::OnOK();
        return;
    }
    const double p[6] = {m_dProb1, m_dProb2, m_dProb3, m_dProb4, m_dProb5, m_dProb6};
    // Stops at the first face outside 0..1, both ends being accepted; face 3 at 1.2 gives ERROR
    // 23.
    for (int k = 1; k <= 6; ++k) {
        if (p[k - 1] < 0 || p[k - 1] > 1) {
            MessageBox(crt::format("ERROR %i: El valor de la probabilidad que has asignado a la cara %i no es correcto",
                           20 + k, k),
                crt::format("ERROR %i", 20 + k), MB_ICONERROR);
            return;
        }
    }
    // Added from the left: the sum must come out exactly 1.
    double s = 0;
    for (double pk : p)
        s += pk;
    // Four faces at 0.25 and two at 0 pass; five at 0.25 and one at 0 stop here with a total of
    // 1.25.
    if (s != 1.0) {
        MessageBox("ERROR 1003. La suma de las probabilidades que has distribuido para las 6 caras totaliza "
                + crt::format("%g", s) + " . Recuerda que debe valer 1.",
            "ERROR 1003", MB_ICONERROR);
        return;
    }
    // Reached after both checks, so a refusal leaves the shared probabilities unchanged.
    for (int k = 0; k < 6; ++k)
        g_dProbCara[k] = p[k];
    CDialog::OnOK();
}
