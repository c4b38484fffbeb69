/*
 * Plays throws of g_nDados dice with the face probabilities in g_dProbCara, stores each play and
 * keeps running counts of its sum, lowest and highest face. The state is global, and g_nJugadas
 * says how much of it counts: only the first g_nJugadas entries of g_Jugadas belong to the current
 * experiment. The chart and file functions just read that state.
 */
#include "modules/dados/experimento.h"

#include "platform/crt.h"

#include <algorithm>
#include <array>

int g_nDados = DADOS_INICIO;
double g_dProbCara[6] = {PROB_EQUILIBRADA, PROB_EQUILIBRADA, PROB_EQUILIBRADA, PROB_EQUILIBRADA, PROB_EQUILIBRADA,
    PROB_EQUILIBRADA};
int g_bDadosCargados = 0;
int g_nJugadasAuto = JUGADAS_AUTO_INICIO;
int g_nJugadas = 0;
JugadaDados g_Jugadas[MAX_JUGADAS];
// The counts are indexed by the value itself, so index 0 stays unused and the sums reach 6 *
// MAX_DADOS.
int g_nFrecSuma[6 * MAX_DADOS + 1];
int g_nFrecMinimo[7];
int g_nFrecMaximo[7];

const char* const kTextoError3456 =
    "ERROR 3456: El número máximo de jugadas a realizar es 50000. Si lo has alcanzado vuelve a la pantalla de "
    "juego e inicia otro experimento cambiando al menos uno de los parámetros. Si no lo has alcanzado, este "
    "mensaje te previene de que llegarás a 50000 jugadas realizando el número de jugadas actual";

void IniciaEstadoDados()
{
    g_nDados = DADOS_INICIO;
    PonDadosEquilibrados();
    NuevoExperimento();
}

void PonDadosEquilibrados()
{
    std::fill(std::begin(g_dProbCara), std::end(g_dProbCara), PROB_EQUILIBRADA);
    g_bDadosCargados = 0;
}

void NuevoExperimento()
{
    g_nJugadas = 0;
    g_nJugadasAuto = JUGADAS_AUTO_INICIO;
    BorraResultados();
}

// Old results stay in memory: FrecuenciaRelativa answers 0 while g_nJugadas is 0, and JuegaJugada
// clears them before the next play. n must not exceed MAX_DADOS, or a sum could index past
// g_nFrecSuma.
void CambiaNumeroDados(int n)
{
    g_nDados = n;
    g_nJugadas = 0;
}

void BorraResultados()
{
    std::fill(std::begin(g_Jugadas), std::end(g_Jugadas), JugadaDados{0, 0, 0});
    std::fill(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0);
    std::fill(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0);
    std::fill(std::begin(g_nFrecMaximo), std::end(g_nFrecMaximo), 0);
}

int CaraDeSorteo(int r, const double prob[5])
{
    // r = 16000 gives u = 0.488; with the first two probabilities at 0.25 each, it lies in (0.25,
    // 0.5] and yields face 2. Among faces 1 to 5, one of probability 0 has an empty interval and
    // cannot come up.
    const double u = r * 1.0 / 32767.0;
    // The thresholds are added from the left each time, as the faces are
    // tried in order; a draw of 0 belongs to no face below 6.
    double c = prob[0];
    if (u > 0 && u <= c)
        return 1;
    for (int k = 2; k <= 5; ++k) {
        const double anterior = c;
        c = c + prob[k - 1];
        if (anterior < u && u <= c)
            return k;
    }
    // Face 6 takes whatever the first five leave, so its own probability is not read.
    return 6;
}

namespace {
// The face of every draw of the generator for the probabilities it was
// worked out for, each found by the rule itself: a die is then one draw
// and one look-up, and the faces are exactly the rule's.
struct TablaCaras {
    bool hecha = false;
    double prob[5] = {};
    std::array<unsigned char, crt::kRandMax + 1> cara{};
};

const TablaCaras& CarasPorSorteo(const double prob[5])
{
    static TablaCaras t;
    // A rebuild costs kRandMax + 1 calls to the rule and happens only when one of the five
    // probabilities changes. The table is shared, so a reference obtained earlier shows the new
    // faces afterwards.
    if (!t.hecha || !std::equal(prob, prob + 5, t.prob)) {
        std::copy(prob, prob + 5, t.prob);
        for (int r = 0; r <= crt::kRandMax; ++r)
            t.cara[std::size_t(r)] = static_cast<unsigned char>(CaraDeSorteo(r, prob));
        t.hecha = true;
    }
    return t;
}
} // namespace

int TiraDado(const double prob[5]) { return CarasPorSorteo(prob).cara[std::size_t(crt::rand())]; }

int JugadasRestantes() { return MAX_JUGADAS - g_nJugadas; }

bool JuegaJugada(const std::function<void(int, int)>& muestraCara)
{
    if (g_nJugadas == 0)
        BorraResultados();
    if (JugadasRestantes() <= 0)
        return false;
    // Raised before the dice fall: muestraCara already sees the new count, while the play's entry
    // and frequencies are stored after the loop.
    g_nJugadas += 1;
    int suma = 0;
    // Starting from the opposite ends lets the first die set both.
    int menor = 6;
    int mayor = 1;
    const TablaCaras& caras = CarasPorSorteo(g_dProbCara);
    for (int i = 1; i <= g_nDados; ++i) {
        const int f = caras.cara[std::size_t(crt::rand())];
        if (muestraCara)
            muestraCara(f, i);
        suma += f;
        menor = Minimo(menor, f);
        mayor = Maximo(mayor, f);
    }
    // Dice 2, 5 and 5 store {12, 5, 2} and raise g_nFrecSuma[12], g_nFrecMinimo[2] and
    // g_nFrecMaximo[5].
    g_Jugadas[g_nJugadas - 1] = {suma, mayor, menor};
    g_nFrecSuma[suma] += 1;
    g_nFrecMinimo[menor] += 1;
    g_nFrecMaximo[mayor] += 1;
    return true;
}

// Three dice give 18 points, one per value from 1; sums 1 and 2 cannot occur and stay at 0.
int PuntosGrafico(int variable) { return variable == 0 ? 6 * g_nDados : 6; }

float FrecuenciaRelativa(int variable, int valor)
{
    if (g_nJugadas == 0)
        return 0.0f;
    // 0 selects the sum, 1 the lowest face and any other value the highest. A count of 3 in 12
    // plays gives 0.25.
    const int* cuentas = variable == 0 ? g_nFrecSuma : (variable == 1 ? g_nFrecMinimo : g_nFrecMaximo);
    return static_cast<float>(cuentas[valor]) / static_cast<float>(g_nJugadas);
}

// jugada counts from 1, and the highest face is written before the lowest.
std::string FilaFichero(int jugada)
{
    const JugadaDados& j = g_Jugadas[jugada - 1];
    return crt::format("%i\t%i\t%i\t%i\n", jugada, j.nSuma, j.nMaximo, j.nMinimo);
}

std::string BloqueFinalFichero()
{
    std::string s = crt::format("\n\n\nLa muestra generada tiene un tamaño %i.\n", g_nJugadas);
    s += crt::format("\nCorresponde a la tirada simultánea de %i dados.\n", g_nDados);
    s += "\nProbabilidad asociada a cada una de las caras:\n\n";
    for (int k = 1; k <= 5; ++k)
        s += crt::format("Cara %i: %.4f\n", k, g_dProbCara[k - 1]);
    s += crt::format("Cara 6: %.4f\n\n\n", g_dProbCara[5]);
    s += "Programa DADOS.\nVexmoro.\n";
    return s;
}
