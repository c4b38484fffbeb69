/*
 * Shows the plays in one of two views and supplies the lines of the data file for the same view.
 * m_nVista holds the choice: the headings, the row texts and the file lines are all asked for with
 * VistaParticulas(m_nVista), so table and file agree. The overrides feed CTablaDatosBase, and
 * OnVista rebuilds the table when the radio changes.
 */
#include "modules/ocupacion/ptabladatos.h"

#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"

using namespace ocupacion;

namespace {
DescripcionTabla descripcionTrindel()
{
    DescripcionTabla d = DescripcionPrimeraFamilia(kSufijoFichero, MAX_JUGADAS);
    d.idVolver = IDC_VOLVER;
    return d;
}
} // namespace

CPTabladatos::CPTabladatos(CDialog* parent)
    : CTablaDatosBase(PlantillaTablaDatos(), descripcionTrindel(), parent), m_nVista(g_bDistinguibles)
{
    ON_BN_CLICKED(IDC_VER_HUECOS, &CPTabladatos::OnVerHuecos);
    ON_BN_CLICKED(IDC_VER_PARTICULAS, &CPTabladatos::OnVerParticulas);
}

void CPTabladatos::DoDataExchange(CDataExchange* pDX)
{
    CTablaDatosBase::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_VER_HUECOS, m_nVista);
}

// The columns and their titles for the view shown.
void CPTabladatos::PreparaTabla()
{
    const bool particulas = VistaParticulas(m_nVista);
    m_Tabla.SetColumnCount(ColumnasTabla(particulas));
    m_Tabla.SetHeaderFormat(CabeceraTabla(particulas));
}

void CPTabladatos::ActualizaBotones()
{
    CTablaDatosBase::ActualizaBotones();
    if (g_bDistinguibles)
        return;
    // Reached with indistinguishable particles, for which no particle has a cell of its own to
    // list. The view then stays at 0, as the constructor took it from g_bDistinguibles.
    for (int id : {IDC_VER_HUECOS, IDC_VER_PARTICULAS, IDC_MARCO_DISTINGUIBLES})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(false);
}

// Another view: new columns for the same page. The page is the one shown,
// even when the first-play field still holds a number it refused.
void CPTabladatos::OnVista()
{
    const int antes = m_nVista;
    const int desde = m_nDesde;
    UpdateData(TRUE);
    m_nDesde = desde;
    if (m_nVista == antes)
        return;
    // The columns go first: Columnas already answers for the new view when the rows are filled.
    PreparaTabla();
    RellenaTabla();
    UpdateData(FALSE);
}

int CPTabladatos::Total() const { return g_nJugadas; }

std::vector<std::string> CPTabladatos::Columnas(int j) const { return ColumnasJugada(j, VistaParticulas(m_nVista)); }

std::string CPTabladatos::LineaFichero(int k) const { return FilaFichero(k, VistaParticulas(m_nVista)); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(VistaParticulas(m_nVista)); }
