/*
 * Feeds the recorded dice plays to the common table dialog through its overrides: the total, the
 * columns of a row and the text of the data file.
 */
#include "modules/dados/ptabladatos.h"

#include "modules/dados/experimento.h"
#include "platform/crt.h"
#include "modules/dados/plantillas.h"

CPTabladatos::CPTabladatos(CDialog* parent)
    : CTablaDatosBase(dados::PlantillaTablaDatos(), DescripcionPrimeraFamilia("_dados.zev", MAX_JUGADAS), parent)
{
}

int CPTabladatos::Total() const { return g_nJugadas; }

std::vector<std::string> CPTabladatos::Columnas(int j) const
{
    // Plays are numbered from 1, so play 1 is g_Jugadas[0]; j must lie in 1..Total().
    const JugadaDados& jugada = g_Jugadas[j - 1];
    return {crt::format("%i", jugada.nSuma), crt::format("%i", jugada.nMaximo), crt::format("%i", jugada.nMinimo)};
}

std::string CPTabladatos::LineaFichero(int k) const { return FilaFichero(k); }

std::string CPTabladatos::BloqueFinal() const { return BloqueFinalFichero(); }
