/*
 * Fits the shared table dialog to the diffusion run. The control ids and settings go to the base
 * class once, at construction, and the overrides then supply row counts, cells and file text by
 * calling free functions, so no run data is kept here. g_SimulationMode is read afresh on each
 * call and decides whether there is data and whether paging applies.
 */
#include "modules/brastel/ptabladatos.h"

#include "modules/brastel/experimento.h"
#include "modules/brastel/plantillas.h"

using namespace brastel;

namespace {
DescripcionTabla descripcionDifusion()
{
    // The common rule without its maximum case.
    DescripcionTabla d = DescripcionSegundaFamilia(kSufijoFichero, 0);
    d.idTabla = IDC_TABLA_DATOS;
    d.idPrimeras = IDC_PRIMERAS_DATOS;
    d.idUltimas = IDC_ULTIMAS_DATOS;
    d.idAnteriores = IDC_ANTERIORES_DATOS;
    d.idSiguientes = IDC_SIGUIENTES_DATOS;
    d.idDesde = IDC_DESDE_DATOS;
    d.idNombre = IDC_NOMBRE_DATOS;
    d.idGuardar = IDC_GUARDAR_DATOS;
    d.idVolver = IDC_VOLVER_DATOS;
    d.intercambio = {CampoTabla::Tabla, CampoTabla::Nombre, CampoTabla::Desde};
    // A refused first row leaves the typed text in the field.
    d.reescribeTrasRechazo = false;
    return d;
}

bool enManual() { return g_SimulationMode == SimulationMode::Manual; }
} // namespace

CPTabladatos::CPTabladatos(CDialog* parent) : CTablaDatosBase(PlantillaTablaDatos(), descripcionDifusion(), parent) {}

int CPTabladatos::Total() const { return FilasTabla(); }

std::vector<std::string> CPTabladatos::Columnas(int j) const { return CeldasFila(j); }

// The :: is needed: without it the name finds this method, which would call itself without end.
std::string CPTabladatos::LineaFichero(int k) const { return ::LineaFichero(k); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(); }

bool CPTabladatos::HayDatos() const { return g_SimulationMode != SimulationMode::None; }

int CPTabladatos::PrimeraFilaAlAbrir() const { return ::PrimeraFilaAlAbrir(); }

std::optional<int> CPTabladatos::PrimeraFilaUltimas() const { return ::PrimeraFilaUltimas(); }

int CPTabladatos::MayorPrimeraFila() const { return ::MayorPrimeraFila(); }

// With m_nDesde at 21, a manual series still gives 1, the other modes 21.
int CPTabladatos::PrimeraFilaMostrada() const { return enManual() ? 1 : m_nDesde; }

int CPTabladatos::FilasFichero() const { return ::FilasFichero(); }

void CPTabladatos::ActualizaBotones()
{
    // Tested first because enManual() is also false in mode None, which would then reach the base
    // rule.
    if (!HayDatos())
        return;
    if (!enManual()) {
        CTablaDatosBase::ActualizaBotones();
        return;
    }
    // The save and return buttons are not in this list and keep their state.
    for (int id : {IDC_PRIMERAS_DATOS, IDC_ULTIMAS_DATOS, IDC_ANTERIORES_DATOS, IDC_SIGUIENTES_DATOS, IDC_DESDE_DATOS})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(false);
}
