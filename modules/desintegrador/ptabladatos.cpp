/*
 * Fits the shared table dialog to the decay program: Descripcion supplies the control ids, file
 * suffix and row limit at construction, and the overrides forward to the experiment's functions.
 * The class keeps no data of its own, so the rows follow the current experiment.
 */
#include "modules/desintegrador/ptabladatos.h"

#include "modules/desintegrador/experimento.h"
#include "modules/desintegrador/plantillas.h"

using namespace desintegrador;

namespace {
DescripcionTabla Descripcion()
{
    DescripcionTabla d = DescripcionSegundaFamilia(kSufijoFichero, MaximoTabla());
    d.intercambio = {CampoTabla::Tabla, CampoTabla::Nombre, CampoTabla::Desde};
    // These ids are unique only within this dialog: IDC_FICHERO and IDC_LAMBDA_AUTOMATICA are both
    // 1020, so use them only with the table's template.
    d.idTabla = IDC_REJILLA;
    d.idPrimeras = IDC_VER_PRIMERAS;
    d.idUltimas = IDC_VER_ULTIMAS;
    d.idAnteriores = IDC_VER_ANTERIORES;
    d.idSiguientes = IDC_VER_SIGUIENTES;
    d.idDesde = IDC_PRIMERA_FILA;
    d.idNombre = IDC_FICHERO;
    d.idGuardar = IDC_GUARDAR_FICHERO;
    d.idVolver = IDC_VOLVER;
    return d;
}
} // namespace

CPTabladatos::CPTabladatos(CDialog* parent) : CTablaDatosBase(PlantillaTablaDatos(), Descripcion(), parent) {}

int CPTabladatos::Total() const { return TotalTabla(); }

std::vector<std::string> CPTabladatos::Columnas(int j) const { return {CeldaTabla(j)}; }

std::string CPTabladatos::LineaFichero(int k) const { return FilaFichero(k); }

int CPTabladatos::FilasFichero() const { return LineasFichero(); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(); }

void CPTabladatos::AntesDeRellenar() { m_Tabla.SetColumnCount(2); }

bool CPTabladatos::HayDatos() const { return ExperimentoActual() != Experimento::Ninguno; }
