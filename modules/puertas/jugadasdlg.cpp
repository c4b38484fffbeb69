/*
 * Works on copies of g_nJugadasAuto and g_nEstrategia, so that what is typed reaches the globals
 * only through Guarda.
 */
#include "modules/puertas/jugadasdlg.h"

#include "modules/puertas/experimento.h"

using namespace puertas;

CJugadasDlg::CJugadasDlg(CDialog* parent)
    : CDialogoOpcion(PlantillaJugadas(), IDC_CANCELAR_JUGADAS, {kTextoError346, kTituloError346}, parent),
      m_nNumJugadas(g_nJugadasAuto),
      m_nEstrategia(g_nEstrategia)
{
}

void CJugadasDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NUMJUGADAS, m_nNumJugadas);
    // The first button of the group reads as 0, keep, and the next as 1, switch.
    DDX_Radio(pDX, IDC_NO_CAMBIAR, m_nEstrategia);
}

bool CJugadasDlg::Valido() const { return NumJugadasValido(m_nNumJugadas); }

void CJugadasDlg::Guarda()
{
    g_nJugadasAuto = m_nNumJugadas;
    g_nEstrategia = m_nEstrategia;
}
