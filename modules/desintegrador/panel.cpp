#include "modules/desintegrador/panel.h"

#include "modules/desintegrador/plantillas.h"
#include "platform/app.h"

void MuestraAviso(CDialog& dlg, const Aviso& aviso)
{
    switch (aviso.caja) {
    case Caja::Marco: AfxMessageBox(aviso.texto, MB_OK | MB_ICONEXCLAMATION); break;
    case Caja::Informacion: dlg.MessageBox(aviso.texto, aviso.titulo, MB_ICONINFORMATION); break;
    case Caja::Error: dlg.MessageBox(aviso.texto, aviso.titulo, MB_ICONERROR); break;
    }
}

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
    if (const Aviso* aviso = Acepta()) {
        MuestraAviso(*this, *aviso);
        return;
    }
    CDialog::OnOK();
}
