/*
 * Reads the radio choice into m_nKind, stores it in g_AutomaticChoice and closes with OK.
 */
#include "modules/brastel/opcionesautomaticodlg.h"

#include "modules/brastel/plantillas.h"

using namespace brastel;

COpcionesAutomaticoDlg::COpcionesAutomaticoDlg(CDialog* parent)
    : CDialogoOpciones(PlantillaOpcionesAutomatico(), parent), m_nKind(kEleccionUnaMuestra)
{
}

void COpcionesAutomaticoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_PRIMERA_OPCION, m_nKind); }

void COpcionesAutomaticoDlg::OnOK()
{
    // A failed exchange keeps the dialog open and the former choice.
    if (!UpdateData(TRUE))
        return;
    g_AutomaticChoice = m_nKind;
    EndDialog(IDOK);
}
