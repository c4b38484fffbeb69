#include "modules/ocupacion/experimento.h"

#include "platform/crt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

int g_nParticulas = 5;
int g_nHuecos = 5;
int g_nJugadasAuto = 1;
int g_nSucesoN = 1;
int g_bDistinguibles = 0;
int g_bExclusion = 0;
int g_nJugadas = 0;
int g_nSucesoK = 0;
int g_aHuecoParticula[MAX_JUGADAS][MAX_HUECOS];
int g_aOcupacion[MAX_JUGADAS][MAX_HUECOS];
int g_aDestino[MAX_HUECOS];
int g_aSuceso4[MAX_HUECOS] = {1, 1, 1, 1, 1};
int g_aSuceso4Edicion[MAX_HUECOS];

void IniciaEstadoOcupacion()
{
    g_nParticulas = 5;
    g_nHuecos = 5;
    g_nJugadasAuto = 1;
    g_bDistinguibles = 0;
    g_bExclusion = 0;
    std::fill(std::begin(g_aSuceso4Edicion), std::end(g_aSuceso4Edicion), 0);
    NuevoExperimento();
}

void NuevoExperimento()
{
    g_nJugadas = 0;
    g_nSucesoK = 0;
    g_nSucesoN = 1;
    IniciaDatos();
}

namespace {
// Rows 0..s_nFilasUsadas - 1 of the tables may hold a play (only
// ColocaParticulas writes them); the rows after them are still zero, as the
// program started them. Clearing only the rows used keeps the start of the
// program and a new experiment from touching the 8 MB of both tables.
int s_nFilasUsadas = 0;
} // namespace

void IniciaDatos()
{
    // Every column is cleared, not only the first n or M: a play then finds
    // its rows at zero whatever n and M were before.
    std::fill(std::begin(g_aDestino), std::end(g_aDestino), 0);
    std::fill(std::begin(g_aSuceso4), std::end(g_aSuceso4), 0);
    for (int c = 0; c < g_nParticulas && c < MAX_HUECOS; ++c)
        g_aSuceso4[c] = 1;
    const std::size_t filas = static_cast<std::size_t>(s_nFilasUsadas);
    std::memset(g_aOcupacion, 0, filas * sizeof g_aOcupacion[0]);
    std::memset(g_aHuecoParticula, 0, filas * sizeof g_aHuecoParticula[0]);
    s_nFilasUsadas = 0;
}

// --- Draws -------------------------------------------------------------------

namespace {

// R / 32767 rounded to single precision, for R = 0..20, used in double.
struct TablaFactores {
    double f[MAX_HUECOS + 1];
    constexpr TablaFactores() : f()
    {
        for (int r = 0; r <= MAX_HUECOS; ++r)
            f[r] = static_cast<double>(static_cast<float>(r / 32767.0));
    }
};
constexpr TablaFactores kFactores;

inline int Hueco(int r, double f) { return static_cast<int>(r * f) + 1; }

} // namespace

int HuecoDeValor(int r, int R) { return Hueco(r, kFactores.f[R]); }

int SorteaHueco(int R) { return Hueco(crt::rand(), kFactores.f[R]); }

namespace {

void ColocaConExclusion(int* particulas, int* ocupacion)
{
    const int n = g_nParticulas;
    int libres[MAX_HUECOS];
    for (int c = 0; c < MAX_HUECOS; ++c)
        libres[c] = c + 1;
    int r = g_nHuecos;
    for (int i = 0; i < n; ++i) {
        const int j = SorteaHueco(r);
        const int hueco = libres[j - 1];
        particulas[i] = hueco;
        ocupacion[hueco - 1] += 1;
        g_aDestino[i] = hueco;
        // The cells behind the one taken move one place forward.
        std::memmove(libres + j - 1, libres + j, sizeof(int) * (MAX_HUECOS - j));
        r -= 1;
    }
}

void ColocaDistinguibles(int* particulas, int* ocupacion)
{
    const double f = kFactores.f[g_nHuecos];
    for (int i = 0; i < g_nParticulas; ++i) {
        const int hueco = Hueco(crt::rand(), f);
        particulas[i] = hueco;
        ocupacion[hueco - 1] += 1;
        g_aDestino[i] = hueco;
    }
}

void ColocaIndistinguibles(int* particulas, int* ocupacion)
{
    const int n = g_nParticulas;
    const double f = kFactores.f[g_nHuecos];
    // Comparing the drawn cells with their sorted sequence, as the counts
    // give it, is the same as asking that they come non-decreasing; every
    // attempt draws all n cells, a refused one as well.
    for (;;) {
        int anterior = 1;
        bool creciente = true;
        for (int i = 0; i < n; ++i) {
            const int hueco = Hueco(crt::rand(), f);
            particulas[i] = hueco;
            creciente &= hueco >= anterior;
            anterior = hueco;
        }
        if (creciente)
            break;
    }
    for (int i = 0; i < n; ++i)
        ocupacion[particulas[i] - 1] += 1;
}

} // namespace

bool ColocaParticulas()
{
    if (g_nJugadas < 0 || g_nJugadas >= MAX_JUGADAS)
        return false;
    s_nFilasUsadas = std::max(s_nFilasUsadas, g_nJugadas + 1);
    int* particulas = g_aHuecoParticula[g_nJugadas];
    int* ocupacion = g_aOcupacion[g_nJugadas];
    std::fill(ocupacion, ocupacion + MAX_HUECOS, 0);
    if (g_bExclusion)
        ColocaConExclusion(particulas, ocupacion);
    else if (g_bDistinguibles)
        ColocaDistinguibles(particulas, ocupacion);
    else
        ColocaIndistinguibles(particulas, ocupacion);
    return true;
}

bool JuegaJugada()
{
    if (!ColocaParticulas())
        return false;
    g_nJugadas += 1;
    return true;
}

int JugadasRestantes() { return MAX_JUGADAS - g_nJugadas; }

bool JugadasAutoAdmitidas(int nPlays) { return 1 <= nPlays && nPlays <= JugadasRestantes(); }

bool JuegaJugadasAutomaticas()
{
    if (!JugadasAutoAdmitidas(g_nJugadasAuto))
        return false;
    for (int k = 0; k < g_nJugadasAuto; ++k)
        JuegaJugada();
    return true;
}

// --- Results -------------------------------------------------------------------

Frecuencias CalculaFrecuencias()
{
    Frecuencias r;
    const int n = g_nParticulas;
    const int M = g_nHuecos;
    const int k = g_nSucesoK;
    const int N = g_nSucesoN;
    for (int p = 0; p < g_nJugadas; ++p) {
        const int* o = g_aOcupacion[p];
        bool uno = true;
        for (int c = 0; c < n; ++c)
            uno &= o[c] == 1;
        bool tres = true;
        for (int c = 0; c < N; ++c)
            tres &= o[c] >= 1;
        bool cuatro = true;
        for (int c = 0; c < M; ++c)
            cuatro &= o[c] == g_aSuceso4[c];
        r.nAbsoluta[0] += uno;
        r.nAbsoluta[1] += o[0] == k;
        r.nAbsoluta[2] += tres;
        r.nAbsoluta[3] += cuatro;
    }
    for (int e = 0; e < 4; ++e) {
        if (g_nJugadas > 0)
            r.dRelativa[e] = static_cast<double>(r.nAbsoluta[e]) / g_nJugadas;
        r.strAbsoluta[e] = crt::format("%i", r.nAbsoluta[e]);
        r.strRelativa[e] = crt::format("%.2f", r.dRelativa[e]);
    }
    return r;
}

double Factorial(int a)
{
    if (a < 0)
        return std::numeric_limits<double>::infinity();
    double p = 1;
    for (int i = 2; i <= a; ++i)
        p = p * i;
    return p;
}

double Combinaciones(int a, int b) { return Factorial(a) / (Factorial(b) * Factorial(a - b)); }

double Variaciones(int a, int b) { return Factorial(a) / Factorial(a - b); }

int Signo(int i) { return i % 2 == 0 ? 1 : -1; }

namespace {

double Potencia(double x, int y) { return std::pow(x, static_cast<double>(y)); }

void TeoriaExclusion(double v[4])
{
    const int n = g_nParticulas, M = g_nHuecos, k = g_nSucesoK, N = g_nSucesoN;
    v[0] = 1 / Combinaciones(M, n);
    // A cell holds at most one particle, so any other k never happens.
    v[1] = k == 0 ? static_cast<double>(M - n) / M : (k == 1 ? static_cast<double>(n) / M : 0.0);
    if (n == M) {
        v[2] = 1;
    } else {
        // A term with fewer free cells than particles counts nothing: the
        // sum stops at i = M - n.
        const int hasta = std::min(N, M - n);
        double suma = 0;
        for (int i = 0; i <= hasta; ++i)
            suma += Variaciones(M - i, n) / Variaciones(M, n) * Combinaciones(N, i) * Signo(i);
        v[2] = suma;
    }
    v[3] = 1 / Combinaciones(M, n);
}

void TeoriaDistinguibles(double v[4])
{
    const int n = g_nParticulas, M = g_nHuecos, k = g_nSucesoK, N = g_nSucesoN;
    v[0] = Factorial(n) / Potencia(M, n);
    v[1] = Combinaciones(n, k) * Potencia(M - 1, n - k) / Potencia(M, n);
    double suma = 0;
    for (int i = 0; i <= N; ++i)
        suma += Potencia(1 - static_cast<double>(i) / M, n) * Combinaciones(N, i) * Signo(i);
    v[2] = suma;
    double producto = 1;
    for (int c = 0; c < M; ++c)
        producto = producto * Factorial(g_aSuceso4[c]);
    v[3] = Factorial(n) / producto / Potencia(M, n);
}

void TeoriaIndistinguibles(double v[4])
{
    const int n = g_nParticulas, M = g_nHuecos, k = g_nSucesoK, N = g_nSucesoN;
    const double vectores = Combinaciones(M + n - 1, n);
    v[0] = 1 / vectores;
    v[1] = Combinaciones(M + n - k - 2, n - k) / vectores;
    v[2] = Combinaciones(M + n - N - 1, n - N) / vectores;
    v[3] = 1 / vectores;
}

} // namespace

ValoresTeoricos CalculaValoresTeoricos()
{
    ValoresTeoricos t;
    if (g_bExclusion)
        TeoriaExclusion(t.dValor);
    else if (g_bDistinguibles)
        TeoriaDistinguibles(t.dValor);
    else
        TeoriaIndistinguibles(t.dValor);
    for (int e = 0; e < 4; ++e)
        t.strValor[e] = crt::format("%.4E", t.dValor[e]);
    return t;
}
