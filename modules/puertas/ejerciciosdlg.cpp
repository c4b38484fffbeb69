#include "modules/puertas/ejerciciosdlg.h"

#include "modules/puertas/experimento.h"

using namespace puertas;

CEjerciciosDlg::CEjerciciosDlg(CDialog* parent)
    : CDialogoOpcion(PlantillaEjercicios(), IDC_CANCELAR_EJERCICIOS, parent), m_dProb(g_dProbEjercicio)
{
}

void CEjerciciosDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_PROB, m_dProb); }

void CEjerciciosDlg::OnAceptar()
{
    if (!UpdateData(TRUE))
        return;
    if (!ProbValida(m_dProb)) {
        MessageBox(kTextoError3456, kTituloError3456, MB_ICONERROR);
        return;
    }
    g_dProbEjercicio = m_dProb;
    EndDialog(IDOK);
}
