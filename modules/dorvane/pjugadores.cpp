#include "modules/dorvane/pjugadores.h"

#include "modules/dorvane/experimento.h"
#include "modules/dorvane/plantillas.h"

using namespace dorvane;

CPJugadores::CPJugadores(CDialog* parent)
    : CDialog(PlantillaJugadores(), parent), m_nOrden(g_nOrden), m_nEstrategia(g_nEstrategia)
{
    ON_BN_CLICKED(IDC_PRIMERO, &CPJugadores::OnPrimero);
    ON_BN_CLICKED(IDC_SEGUNDO, &CPJugadores::OnSegundo);
    ON_BN_CLICKED(IDC_AMBOS, &CPJugadores::OnAmbos);
}

void CPJugadores::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_PRIMERO, m_nOrden);
    DDX_Radio(pDX, IDC_ALEATORIA, m_nEstrategia);
}

// The computer answers only a student who chooses first.
BOOL CPJugadores::OnInitDialog()
{
    CDialog::OnInitDialog();
    HabilitaEstrategia(g_nOrden == 0);
    UpdateData(FALSE);
    return TRUE;
}

void CPJugadores::HabilitaEstrategia(bool habilitar)
{
    for (int id : {IDC_ALEATORIA, IDC_FAVORABLE})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(habilitar);
}

void CPJugadores::OnPrimero() { CambiaOrden(); }

void CPJugadores::OnSegundo() { CambiaOrden(); }

void CPJugadores::OnAmbos() { CambiaOrden(); }

// A click on the radio already chosen changes nothing.
void CPJugadores::CambiaOrden()
{
    const int antes = m_nOrden;
    UpdateData(TRUE);
    if (m_nOrden != antes)
        HabilitaEstrategia(m_nOrden == 0);
}

// The strategy is kept also when its radios are disabled; it counts only
// when the student chooses first.
void CPJugadores::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    g_nEstrategiaPendiente = m_nEstrategia;
    g_nOrdenPendiente = m_nOrden;
    EndDialog(IDOK);
}
