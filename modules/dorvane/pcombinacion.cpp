/*
 * Edits the combinations of the two players in a dialog and stores an accepted pair as pending,
 * leaving the current combinations as they are. The members start from the current pair, while the
 * pending order decides who fills them. With order 0, OnActualizar stores player 1's faces,
 * fetches the computer's answer and opens OK; with order 1, player 1 is drawn as the dialog opens;
 * with order 2, both are set by hand. OnOK relies on this sequence, because AceptaCombinaciones
 * stores player 1 from the dialog only for order 2 and otherwise compares with the pending one.
 */
#include "modules/dorvane/pcombinacion.h"

#include "modules/dorvane/experimento.h"
#include "modules/dorvane/plantillas.h"

using namespace dorvane;

namespace {
// The boxes and radios of each player's combination.
constexpr std::initializer_list<int> kJugador1 = {IDC_MARCO_JUGADOR1, IDC_MARCO1_T1, IDC_MARCO1_T2, IDC_MARCO1_T3,
    IDC_CARA1_T1, IDC_CRUZ1_T1, IDC_CARA1_T2, IDC_CRUZ1_T2, IDC_CARA1_T3, IDC_CRUZ1_T3};
constexpr std::initializer_list<int> kJugador2 = {IDC_MARCO_JUGADOR2, IDC_MARCO2_T1, IDC_MARCO2_T2, IDC_MARCO2_T3,
    IDC_CARA2_T1, IDC_CRUZ2_T1, IDC_CARA2_T2, IDC_CRUZ2_T2, IDC_CARA2_T3, IDC_CRUZ2_T3};
} // namespace

CPCombinacion::CPCombinacion(CDialog* parent)
    : CDialog(PlantillaCombinacion(), parent),
      m_nJ1T2(g_nCombinacion1[1]),
      m_nJ1T3(g_nCombinacion1[2]),
      m_nJ1T1(g_nCombinacion1[0]),
      m_nJ2T2(g_nCombinacion2[1]),
      m_nJ2T3(g_nCombinacion2[2]),
      m_nJ2T1(g_nCombinacion2[0])
{
    ON_BN_CLICKED(IDC_ACTUALIZAR, &CPCombinacion::OnActualizar);
}

void CPCombinacion::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_CARA1_T2, m_nJ1T2);
    DDX_Radio(pDX, IDC_CARA1_T3, m_nJ1T3);
    DDX_Radio(pDX, IDC_CARA1_T1, m_nJ1T1);
    DDX_Radio(pDX, IDC_CARA2_T2, m_nJ2T2);
    DDX_Radio(pDX, IDC_CARA2_T3, m_nJ2T3);
    DDX_Radio(pDX, IDC_CARA2_T1, m_nJ2T1);
}

// The chain's pending tosses and order shape the dialog; a computer that
// chooses first has chosen when the dialog opens.
BOOL CPCombinacion::OnInitDialog()
{
    CDialog::OnInitDialog();
    AjustaControles();
    if (g_nOrdenPendiente == 1)
        EligePrimerJugador();
    // Sends the faces drawn by EligePrimerJugador to the radios, which would otherwise keep
    // showing the current combination.
    UpdateData(FALSE);
    return TRUE;
}

void CPCombinacion::Habilita(std::initializer_list<int> ids, bool habilitar)
{
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(habilitar);
}

void CPCombinacion::AjustaControles()
{
    if (g_nMonedasPendiente == 0) {
        for (int id : {IDC_CARA1_T3, IDC_CRUZ1_T3, IDC_MARCO1_T3, IDC_MARCO2_T3, IDC_CARA2_T3, IDC_CRUZ2_T3})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
    }
    // The student first: player 2 is the computer's answer, given by
    // ACTUALIZAR, which alone makes the combinations acceptable.
    if (g_nOrdenPendiente == 0) {
        Habilita(kJugador2, false);
        Habilita({IDOK}, false);
    }
    if (g_nOrdenPendiente == 2)
        Habilita({IDC_ACTUALIZAR}, false);
}

void CPCombinacion::BloqueaJugador1()
{
    Habilita(kJugador1, false);
    // ACTUALIZAR is locked with the radios, so the computer answers once and player 1 cannot
    // change after that.
    Habilita({IDC_ACTUALIZAR}, false);
}

void CPCombinacion::EligePrimerJugador()
{
    EligePrimeraAleatoria();
    m_nJ1T1 = g_nCombinacion1Pendiente[0];
    m_nJ1T2 = g_nCombinacion1Pendiente[1];
    m_nJ1T3 = g_nCombinacion1Pendiente[2];
    BloqueaJugador1();
}

// The computer answers the student's combination; the student may then only
// accept the answer or cancel the chain.
void CPCombinacion::OnActualizar()
{
    if (!UpdateData(TRUE))
        return;
    // ContestaOrdenador reads player 1 from the pending combination, so the faces must be there
    // before the call.
    g_nCombinacion1Pendiente[0] = m_nJ1T1;
    g_nCombinacion1Pendiente[1] = m_nJ1T2;
    g_nCombinacion1Pendiente[2] = m_nJ1T3;
    ContestaOrdenador();
    MuestraEleccion();
    UpdateData(FALSE);
}

void CPCombinacion::MuestraEleccion()
{
    m_nJ2T1 = g_nCombinacion2Pendiente[0];
    m_nJ2T2 = g_nCombinacion2Pendiente[1];
    m_nJ2T3 = g_nCombinacion2Pendiente[2];
    BloqueaJugador1();
    Habilita({IDOK}, true);
}

void CPCombinacion::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int jugador1[3] = {m_nJ1T1, m_nJ1T2, m_nJ1T3};
    const int jugador2[3] = {m_nJ2T1, m_nJ2T2, m_nJ2T3};
    // Equal combinations are refused and the dialog stays open. With two tosses the third face is
    // not compared, so 0 1 0 and 0 1 1 count as equal.
    if (!AceptaCombinaciones(jugador1, jugador2)) {
        MessageBox(kTextoError132, kTituloError132, MB_ICONERROR);
        return;
    }
    EndDialog(IDOK);
}
