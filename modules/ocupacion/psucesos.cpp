#include "modules/ocupacion/psucesos.h"

#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"
#include "platform/crt.h"

using namespace ocupacion;

CPSucesos::CPSucesos(CDialog* parent)
    : CDialog(PlantillaSucesos(), parent), m_nK(g_nSucesoK), m_nN(g_nSucesoN)
{
    ON_BN_CLICKED(IdSuceso(1), &CPSucesos::OnSuceso1);
    ON_BN_CLICKED(IdSuceso(2), &CPSucesos::OnSuceso2);
    ON_BN_CLICKED(IdSuceso(3), &CPSucesos::OnSuceso3);
    ON_BN_CLICKED(IdSuceso(4), &CPSucesos::OnSuceso4);
    ON_NOTIFY(UDN_DELTAPOS, IDC_GIRO_HUECO, &CPSucesos::OnDeltaposHueco);
}

void CPSucesos::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_GIRO_HUECO, m_spinHueco);
    DDX_Text(pDX, IDC_K, m_nK);
    DDX_Text(pDX, IDC_N, m_nN);
    DDX_Text(pDX, IDC_HUECO, m_nHueco);
    DDX_Text(pDX, IDC_PARTICULAS_HUECO, m_nParticulasHueco);
    DDX_Control(pDX, IDC_REPARTO, m_gridReparto);
    DDX_Radio(pDX, IdSuceso(1), m_nSuceso);
    DDX_Text(pDX, IDC_DESCRIPCION, m_strDescripcion);
}

void CPSucesos::EscribeReparto(const int* reparto)
{
    for (int i = 1; i <= g_nHuecos; ++i) {
        m_gridReparto.SetCurrentRow(i);
        m_gridReparto.SetCurrentColumn(0);
        m_gridReparto.SetCellText(crt::format("%i", i));
        m_gridReparto.SetCurrentColumn(1);
        m_gridReparto.SetCellText(crt::format("%i", reparto[i - 1]));
    }
}

BOOL CPSucesos::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_gridReparto.SetRowCount(g_nHuecos + 1);
    EscribeReparto(g_aSuceso4);
    m_spinHueco.SetRange(1, g_nHuecos);
    m_spinHueco.SetPos(1);
    IniciaEdicionSuceso4();
    m_nParticulasHueco = g_aSuceso4Edicion[0];
    UpdateData(FALSE);
    return TRUE;
}

void CPSucesos::OnSuceso()
{
    const int antes = m_nSuceso;
    UpdateData(TRUE);
    if (m_nSuceso != antes && 0 <= m_nSuceso && m_nSuceso < 4) {
        m_strDescripcion = kDescripcionSuceso[m_nSuceso];
        UpdateData(FALSE);
    }
}

// Comes before the spin moves. The count typed for the cell shown is kept
// when it is admitted; the field then shows the count of the cell the spin
// moves to. A field that cannot be read keeps everything as it was and the
// spin where it is.
void CPSucesos::OnDeltaposHueco(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* paso = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (!UpdateData(TRUE)) {
        *pResult = 1;
        return;
    }
    const PasoHueco r = DaPasoHueco(m_nHueco, m_nParticulasHueco, paso->iDelta);
    if (r.error)
        MessageBox(*r.error);
    m_nParticulasHueco = r.nParticulasHueco;
    EscribeReparto(g_aSuceso4Edicion);
    // A held arrow keeps stepping one cell at a time.
    const UDACCEL uno = {1, 1};
    m_spinHueco.SetAccel(1, &uno);
    UpdateData(FALSE);
    *pResult = 0;
}

// The count typed for the cell still shown counts as a step would store it.
// A refused k or N goes back to the value it had.
void CPSucesos::OnOK()
{
    const int kAntes = m_nK;
    const int nAntes = m_nN;
    if (!UpdateData(TRUE))
        return;
    const ErrorOcupacion e = AceptaSucesos(m_nK, m_nN, m_nHueco, m_nParticulasHueco);
    if (!e) {
        EndDialog(IDOK);
        return;
    }
    MessageBox(*e);
    // A refused event number or count goes back to what it was.
    if (e->text == kTextoError1101)
        m_nK = kAntes;
    else if (e->text == kTextoError1102)
        m_nN = nAntes;
    EscribeReparto(g_aSuceso4Edicion);
    UpdateData(FALSE);
}
