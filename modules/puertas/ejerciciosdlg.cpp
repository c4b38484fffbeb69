/*
 * Edits a copy of the exercise probability: the inherited OnAceptar reads the field, asks Valido
 * and then calls Guarda, so a refused value leaves g_dProbEjercicio unchanged.
 */
#include "modules/puertas/ejerciciosdlg.h"

#include "modules/puertas/experimento.h"

using namespace puertas;

CEjerciciosDlg::CEjerciciosDlg(CDialog* parent)
    : CDialogoOpcion(PlantillaEjercicios(), IDC_CANCELAR_EJERCICIOS, {kTextoError3456, kTituloError3456}, parent),
      m_dProb(g_dProbEjercicio)
{
}

void CEjerciciosDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_PROB, m_dProb); }

bool CEjerciciosDlg::Valido() const { return ProbValida(m_dProb); }

void CEjerciciosDlg::Guarda() { g_dProbEjercicio = m_dProb; }
