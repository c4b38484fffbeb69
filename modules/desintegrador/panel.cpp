/*
 * Runs the Aceptar sequence for choosers and parameter panels: read the controls, let the derived
 * class act, then close; a failed read leaves the dialog open.
 */
#include "modules/desintegrador/panel.h"

#include "modules/desintegrador/plantillas.h"

CEleccionVariable::CEleccionVariable(const DialogTemplate& plantilla, int idPrimeraVariable, CDialog* parent)
    : CDialog(plantilla, parent), idPrimeraVariable_(idPrimeraVariable)
{
    ON_BN_CLICKED(desintegrador::IDC_ACEPTAR, &CEleccionVariable::OnAceptar);
}

void CEleccionVariable::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, idPrimeraVariable_, m_nVariable); }

void CEleccionVariable::OnAceptar()
{
    if (!UpdateData(TRUE))
        return;
    // Recorded before the panel runs; cancelling the panel undoes nothing here and still closes
    // this dialog.
    Elige(m_nVariable);
    AbrePanel(m_nVariable);
    CDialog::OnOK();
}

CPanelDesintegrador::CPanelDesintegrador(const DialogTemplate& plantilla, CDialog* parent)
    : CDialog(plantilla, parent)
{
    ON_BN_CLICKED(desintegrador::IDC_ACEPTAR, &CPanelDesintegrador::OnAceptar);
}

void CPanelDesintegrador::OnAceptar()
{
    if (!UpdateData(TRUE))
        return;
    // A refusal leaves the panel open, so the values can be corrected.
    if (const plat::Box* aviso = Acepta()) {
        MessageBox(*aviso);
        return;
    }
    CDialog::OnOK();
}
