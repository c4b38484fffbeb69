/*
 * Seeds the fields from a default OpcionesUnaMuestra, exchanges them with the controls and, on
 * accept, passes AceptaUnaMuestra's result to Concluye.
 */
#include "modules/brastel/unamuestradlg.h"

#include "modules/brastel/plantillas.h"

using namespace brastel;

namespace {
const OpcionesUnaMuestra kIniciales;
}

CUnaMuestraDlg::CUnaMuestraDlg(CDialog* parent)
    : CDialogoOpciones(PlantillaUnaMuestra(), parent),
      m_nBalls(kIniciales.nBolas),
      m_nExtractions(kIniciales.nExtracciones),
      m_nChart(static_cast<int>(kIniciales.nGrafico))
{
    ON_BN_CLICKED(IDC_ACEPTAR, &CUnaMuestraDlg::OnAceptar);
}

void CUnaMuestraDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BOLAS, m_nBalls);
    DDX_Text(pDX, IDC_EXTRACCIONES, m_nExtractions);
    // The index counts from 0 and is later cast to ChartVariant, so the button order must follow
    // that enum.
    DDX_Radio(pDX, IDC_PRIMERA_OPCION, m_nChart);
}

void CUnaMuestraDlg::OnAceptar()
{
    if (!UpdateData(TRUE))
        return;
    Concluye(AceptaUnaMuestra({m_nBalls, m_nExtractions, static_cast<ChartVariant>(m_nChart)}));
}
