/*
 * Seeds the fields from a default OpcionesVariasMuestras, exchanges and range-checks them and, on
 * accept, passes AceptaVariasMuestras's result to Concluye.
 */
#include "modules/brastel/variasmuestrasdlg.h"

#include "modules/brastel/plantillas.h"

using namespace brastel;

namespace {
const OpcionesVariasMuestras kIniciales;
}

CVariasMuestrasDlg::CVariasMuestrasDlg(CDialog* parent)
    : CDialogoOpciones(PlantillaVariasMuestras(), parent),
      m_nBalls(kIniciales.nBolas),
      m_nExtractions(kIniciales.nExtracciones),
      m_nSamples(kIniciales.nMuestras),
      m_nChart(static_cast<int>(kIniciales.nGrafico))
{
    ON_BN_CLICKED(IDC_ACEPTAR, &CVariasMuestrasDlg::OnAceptar);
}

void CVariasMuestrasDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BOLAS, m_nBalls);
    // Each check directly follows its own field's exchange, because a failed check returns the
    // focus to the control exchanged last.
    DDV_MinMaxInt(pDX, m_nBalls, 1, kMaxBolas);
    DDX_Text(pDX, IDC_EXTRACCIONES_VARIAS, m_nExtractions);
    DDV_MinMaxInt(pDX, m_nExtractions, 1, kMaxExtracciones);
    DDX_Text(pDX, IDC_MUESTRAS, m_nSamples);
    DDV_MinMaxInt(pDX, m_nSamples, kMinMuestras, kMaxMuestras);
    DDX_Radio(pDX, IDC_PRIMERA_OPCION, m_nChart);
}

void CVariasMuestrasDlg::OnAceptar()
{
    // A number outside its range, such as 0 balls, ends here with nothing accepted.
    if (!UpdateData(TRUE))
        return;
    Concluye(AceptaVariasMuestras({m_nBalls, m_nExtractions, m_nSamples, static_cast<ChartVariant>(m_nChart)}));
}
