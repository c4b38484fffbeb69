/*
 * Adapts the shared table dialog to the urn samples: the base class gets the layout and
 * description on construction and asks the overrides for the row count, the cells and the file's
 * text.
 */
#include "modules/urnas/ptabladatos.h"

#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"

namespace {
// The name is exchanged first, then the first row and the grid.
DescripcionTabla descripcionUrnas()
{
    DescripcionTabla d = DescripcionPrimeraFamilia("_urnas.zev", MAX_JUGADAS);
    d.intercambio = {CampoTabla::Nombre, CampoTabla::Desde, CampoTabla::Tabla};
    return d;
}
} // namespace

CPTablaDatos::CPTablaDatos(CDialog* parent)
    : CTablaDatosBase(urnas::PlantillaTablaDatos(), descripcionUrnas(), parent)
{
}

// Read afresh on each call, so it follows the current record.
int CPTablaDatos::Total() const { return g_nMuestras; }

std::vector<std::string> CPTablaDatos::Columnas(int j) const { return {ColumnaValor(j)}; }

std::string CPTablaDatos::LineaFichero(int k) const { return FilaFichero(k); }

std::string CPTablaDatos::BloqueFinal() const { return BloqueFinalFichero(); }
