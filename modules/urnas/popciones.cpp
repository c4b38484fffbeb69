/*
 * Edits a copy of the experiment's options: the constructor loads the members from the globals,
 * the radios switch the description and the usable fields, and OnOK checks the values before
 * storing them. The globals therefore stay as they were when the dialog is cancelled or a check
 * fails.
 */
#include "modules/urnas/popciones.h"

#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"

using namespace urnas;

CPOpciones::CPOpciones(CDialog* parent)
    : CDialog(PlantillaOpciones(), parent),
      m_nAceptables(g_nAceptables),
      m_nDefectuosas(g_nDefectuosas),
      m_nK(g_nK),
      m_nMuestras(g_nMuestrasPorJugada),
      m_nTamanoMuestra(g_nTamanoMuestra),
      m_nVariable(g_nVariable)
{
    for (int id : {IDC_BINOMIAL, IDC_GEOMETRICA, IDC_BINOMIAL_NEGATIVA, IDC_HIPERGEOMETRICA})
        ON_BN_CLICKED(id, &CPOpciones::OnVariable);
}

void CPOpciones::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ACEPTABLES, m_nAceptables);
    DDX_Text(pDX, IDC_DEFECTUOSAS, m_nDefectuosas);
    DDX_Text(pDX, IDC_K, m_nK);
    DDX_Text(pDX, IDC_MUESTRAS, m_nMuestras);
    DDX_Text(pDX, IDC_TAMANO_MUESTRA, m_nTamanoMuestra);
    // Holds the index of the chosen radio, counted from IDC_BINOMIAL as 0.
    DDX_Radio(pDX, IDC_BINOMIAL, m_nVariable);
    DDX_Text(pDX, IDC_DESCRIPCION, m_strDescripcion);
}

BOOL CPOpciones::OnInitDialog()
{
    CDialog::OnInitDialog();
    PonDescripcion(m_nVariable);
    HabilitaCampos(m_nVariable);
    // The description was only set just above, so it takes this transfer to reach its label.
    UpdateData(FALSE);
    return TRUE;
}

void CPOpciones::PonDescripcion(int variable)
{
    if (const char* texto = DescripcionVariable(variable))
        m_strDescripcion = texto;
}

void CPOpciones::HabilitaCampos(int variable)
{
    const auto campos = CamposDeVariable(variable);
    // An unknown variable leaves both fields as they are.
    if (!campos)
        return;
    if (CWnd* n = GetDlgItem(IDC_TAMANO_MUESTRA))
        n->EnableWindow(campos->bTamano);
    if (CWnd* k = GetDlgItem(IDC_K))
        k->EnableWindow(campos->bK);
}

// A field that cannot be read leaves the variable as it was read last.
void CPOpciones::OnVariable()
{
    const int antes = m_nVariable;
    UpdateData(TRUE);
    // Clicking the radio already chosen changes nothing, so the fields are not rewritten.
    if (m_nVariable != antes) {
        PonDescripcion(m_nVariable);
        HabilitaCampos(m_nVariable);
        UpdateData(FALSE);
    }
}

void CPOpciones::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const OpcionesUrnas opciones{m_nAceptables, m_nDefectuosas, m_nK, m_nMuestras, m_nTamanoMuestra, m_nVariable};
    // An error holds the text to show; the dialog stays open with the values typed.
    if (const auto error = CompruebaOpciones(opciones)) {
        MessageBox(*error);
        return;
    }
    GuardaOpciones(opciones);
    EndDialog(IDOK);
}
