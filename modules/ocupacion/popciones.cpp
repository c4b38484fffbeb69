/*
 * Edits copies of the four experiment options: the constructor takes them from the globals,
 * DoDataExchange moves them to and from the controls, and OnOK closes the dialog once
 * AceptaOpciones reports no error.
 */
#include "modules/ocupacion/popciones.h"

#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"

using namespace ocupacion;

CPOpciones::CPOpciones(CDialog* parent)
    : CDialog(PlantillaOpciones(), parent),
      m_nHuecos(g_nHuecos),
      m_nParticulas(g_nParticulas),
      m_nDistinguibles(g_bDistinguibles),
      m_nExclusion(g_bExclusion)
{
}

void CPOpciones::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NHUECOS, m_nHuecos);
    DDX_Text(pDX, IDC_NPARTICULAS, m_nParticulas);
    // DDX_Radio exchanges a zero-based position in the group, so the radio named here stands for
    // 0.
    DDX_Radio(pDX, IDC_NO_DISTINGUIBLES, m_nDistinguibles);
    DDX_Radio(pDX, IDC_NO_EXCLUSION, m_nExclusion);
}

// A refusal leaves the typed values in the dialog.
void CPOpciones::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (const ErrorOcupacion e = AceptaOpciones(m_nHuecos, m_nParticulas, m_nDistinguibles, m_nExclusion)) {
        MessageBox(*e);
        return;
    }
    EndDialog(IDOK);
}
