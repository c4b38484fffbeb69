/*
 * Supplies the common data table with the coin game's plays, passing the count, row cells, file
 * lines and closing block from the experiment to the base class.
 */
#include "modules/dorvane/ptabladatos.h"

#include "modules/dorvane/plantillas.h"

namespace {
DescripcionTabla Descripcion()
{
    DescripcionTabla d = DescripcionPrimeraFamilia(kSufijoFichero, MAX_JUGADAS);
    d.intercambio = {CampoTabla::Tabla, CampoTabla::Desde, CampoTabla::Nombre};
    return d;
}
} // namespace

// The result texts are copied, so later changes in the main dialog do not reach them.
CPTabladatos::CPTabladatos(const TextosResultados& textos, CDialog* parent)
    : CTablaDatosBase(dorvane::PlantillaTablaDatos(), Descripcion(), parent), m_Textos(textos)
{
}

int CPTabladatos::Total() const { return g_nJugadas; }

std::vector<std::string> CPTabladatos::Columnas(int j) const
{
    const auto celdas = CeldasJugada(j);
    return {celdas.begin(), celdas.end()};
}

std::string CPTabladatos::LineaFichero(int k) const { return FilaFichero(k); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(m_Textos); }
