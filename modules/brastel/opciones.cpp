#include "modules/brastel/opciones.h"

CDialogoOpciones::CDialogoOpciones(const DialogTemplate& plantilla, int primerCampo, CDialog* parent)
    : CDialog(plantilla, parent), primerCampo_(primerCampo)
{
}

BOOL CDialogoOpciones::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* campo = GetDlgItem(primerCampo_))
        campo->SetFocus();
    return FALSE;
}

void CDialogoOpciones::Concluye(const ResultadoOpciones& resultado)
{
    for (const plat::Box& m : resultado.mensajes)
        MessageBox(m);
    if (resultado.aceptado)
        EndDialog(IDOK);
}
