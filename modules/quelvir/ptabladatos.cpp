/*
 * Connects the common data-table dialog to the experiment: the constructor hands over the template
 * and a description of the control numbers, and the overrides forward the row count, the columns,
 * the file lines and the closing block to the experiment's functions.
 */
#include "modules/quelvir/ptabladatos.h"

#include "modules/quelvir/experimento.h"
#include "modules/quelvir/plantillas.h"

namespace {
DescripcionTabla descripcionQuelvir()
{
    DescripcionTabla d = DescripcionSegundaFamilia(kSufijoFichero, MAXIMO_TABLA);
    d.intercambio = {CampoTabla::Tabla, CampoTabla::Nombre, CampoTabla::Desde};
    d.idTabla = quelvir::IDC_TABLA;
    d.idPrimeras = quelvir::IDC_PRIMERAS;
    d.idUltimas = quelvir::IDC_ULTIMAS;
    d.idAnteriores = quelvir::IDC_ANTERIORES;
    d.idSiguientes = quelvir::IDC_SIGUIENTES;
    d.idDesde = quelvir::IDC_DESDE;
    d.idNombre = quelvir::IDC_NOMBRE;
    d.idGuardar = quelvir::IDC_GUARDAR;
    d.idVolver = quelvir::IDC_VOLVER;
    return d;
}
} // namespace

// The description comes from a free function because the base needs it before this object is
// constructed.
CPTabladatos::CPTabladatos(CDialog* parent)
    : CTablaDatosBase(quelvir::PlantillaTablaDatos(), descripcionQuelvir(), parent)
{
}

int CPTabladatos::Total() const { return TotalTabla(); }

std::vector<std::string> CPTabladatos::Columnas(int j) const { return ColumnasTabla(j); }

std::string CPTabladatos::LineaFichero(int k) const { return FilaFichero(k); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(); }
