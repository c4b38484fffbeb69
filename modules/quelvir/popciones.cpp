#include "modules/quelvir/popciones.h"

#include "modules/quelvir/plantillas.h"

using namespace quelvir;

CPOpcionesModelo::CPOpcionesModelo(const DialogTemplate& plantilla, Modelo modelo, CDialog* parent)
    : CDialog(plantilla, parent),
      m_nSimulaciones(OpcionesPorDefecto(modelo).nSimulaciones),
      m_nMoleculas(OpcionesPorDefecto(modelo).nMoleculas),
      modelo_(modelo)
{
}

void CPOpcionesModelo::Campo(CDataExchange* pDX, int id, int& valor, int maximo)
{
    noEsEntero_ = true;
    DDX_Text(pDX, id, valor);
    noEsEntero_ = false;
    DDV_MinMaxInt(pDX, valor, 0, maximo);
}

// The second field is not read once the first has failed.
void CPOpcionesModelo::DoDataExchange(CDataExchange* pDX)
{
    Campo(pDX, IDC_SIMULACIONES, m_nSimulaciones, MAX_SIMULACIONES);
    Campo(pDX, IDC_MOLECULAS, m_nMoleculas, MAX_MOLECULAS);
}

// A field that holds no whole number has been reported and stops here, with
// nothing stored. A value out of its range is in its member already: the
// checks then give their notice, nothing is stored, and the framework's OK
// reports the range again and keeps the dialog open. Zero simulations are
// refused and the dialog closes; passing values are stored and close it.
void CPOpcionesModelo::OnOK()
{
    if (!UpdateData(TRUE) && noEsEntero_)
        return;
    const ComprobacionOpciones c = CompruebaOpciones(m_nSimulaciones, m_nMoleculas);
    const plat::Box mensaje = MensajeOpciones(modelo_, c);
    if (!mensaje.text.empty())
        MessageBox(mensaje);
    if (c == ComprobacionOpciones::Aceptadas)
        AceptaOpciones(modelo_, m_nSimulaciones, m_nMoleculas);
    CDialog::OnOK();
}
