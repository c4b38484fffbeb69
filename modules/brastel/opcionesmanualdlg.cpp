/*
 * Reads the ball count from its field, has AceptaManual check it and leaves boxes and closing to
 * Concluye.
 */
#include "modules/brastel/opcionesmanualdlg.h"

#include "modules/brastel/plantillas.h"

using namespace brastel;

COpcionesManualDlg::COpcionesManualDlg(CDialog* parent)
    : CDialogoOpciones(PlantillaOpcionesManual(), parent), m_nBalls(OpcionesManual{}.nBolas)
{
    ON_BN_CLICKED(IDC_ACEPTAR, &COpcionesManualDlg::OnAceptar);
}

void COpcionesManualDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_BOLAS_MANUAL, m_nBalls); }

void COpcionesManualDlg::OnAceptar()
{
    // After a failed exchange no check runs and the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    Concluye(AceptaManual({m_nBalls}));
}
