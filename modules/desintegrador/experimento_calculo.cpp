// The numeric routines of the decay experiment, the exponential run, the
// Poisson sample and the count window.
#include "modules/desintegrador/experimento.h"

#include "platform/crt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

int SorteoNoNulo()
{
    int r;
    do {
        r = crt::rand();
    } while (r == 0);
    return r;
}

float VidaExponencial(int r, float lambda)
{
    return static_cast<float>(-std::log(1.0 - r / 32768.0) / static_cast<double>(lambda));
}

namespace {
// The lifetime of every draw for the rate it was worked out for, each found
// by VidaExponencial itself: a sample's many waiting times are then a draw
// and a look-up each, with exactly the values of the rule.
const float* VidasPorSorteo(float lambda)
{
    static float calculada = std::numeric_limits<float>::quiet_NaN();
    static std::array<float, crt::kRandMax + 1> vidas{};
    if (!(calculada == lambda)) {
        for (int r = 1; r <= crt::kRandMax; ++r)
            vidas[std::size_t(r)] = VidaExponencial(r, lambda);
        calculada = lambda;
    }
    return vidas.data();
}
} // namespace

// k[i] = how many values fall in bin i of width v (see HistogramaDensidad).
// Each value goes straight to its bin: the first bin whose edge is above
// it. The edges never decrease, so this is the bin that a scan of the
// sorted values would give it, without sorting. The quotient by the width
// only guesses the bin; the edges themselves decide.
void CuentaClases(int* k, const float* s, int n, float v, int bins)
{
    // borde[i + 1] is the edge of bin i; borde[0] lies below every value,
    // so that the step down needs no test of the bin's number.
    std::array<float, NUM_CLASES + 1> borde{};
    borde[0] = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < bins; ++i)
        borde[i + 1] = static_cast<float>((i + 1) * static_cast<double>(v));
    // Four tallies taken in turn, so that a run of values in one bin does
    // not wait on one counter; cell bins holds the values in no bin.
    int cuentas[4][NUM_CLASES + 1] = {};
    const double inverso = 1.0 / static_cast<double>(v);
    const double ultimo = bins;
    for (int j = 0; j < n; ++j) {
        const float x = s[j];
        int g = static_cast<int>(std::min(std::max(0.0, x * inverso), ultimo));
        while (x < borde[g])
            --g;
        while (g < bins && !(x < borde[g + 1]))
            ++g;
        ++cuentas[j & 3][g];
    }
    for (int i = 0; i < bins; ++i)
        k[i] = cuentas[0][i] + cuentas[1][i] + cuentas[2][i] + cuentas[3][i];
}

// Work arrays of the exponential run, grown once to the largest run.
std::vector<float> g_vidas;
std::vector<float> g_instantes;

struct TablasPoisson {
    float lambda;
    int tiempo;
    float* tiempos;
    int* ultimos;
    int* cuentas;
    int* mayor;
};

TablasPoisson Tablas(Lado lado)
{
    if (lado == Lado::Manual)
        return {g_fLambdaPoisson, g_nTiempoPoisson, g_fTiemposPoisson, &g_nTiemposUltimaMuestra,
            g_nCuentasPoisson, &g_nMaximoPoisson};
    return {g_fLambdaPoissonAuto, g_nTiempoPoissonAuto, g_fTiemposPoissonAuto, &g_nTiemposUltimaMuestraAuto,
        g_nCuentasPoissonAuto, &g_nMaximoPoissonAuto};
}

} // namespace

void GenerarExponenciales(float* values, float lambda, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = VidaExponencial(SorteoNoNulo(), lambda);
}

void OrdenarBurbuja(float* values, int last)
{
    if (last > 0)
        std::sort(values, values + last + 1);
}

void SumasAcumuladas(const float* values, float* sums, int n)
{
    double suma = 0.0;
    for (int i = 0; i < n; ++i) {
        suma += values[i];
        sums[i] = static_cast<float>(suma);
    }
}

float AnchoClase(float max) { return static_cast<float>(0.05 * static_cast<double>(max)); }

void HistogramaDensidad(float* density, const float* values, float w, int bins, float max, int n)
{
    int k[NUM_CLASES];
    CuentaClases(k, values, n, w, bins);
    const double escala = 20.0 / static_cast<double>(max);
    for (int i = 0; i < bins; ++i)
        density[i] = static_cast<float>(escala * (static_cast<double>(k[i]) / n));
}

void HistogramaTasa(float* rate, const float* sums, float w2, int bins, int n)
{
    int k[NUM_CLASES];
    CuentaClases(k, sums, n, w2, bins);
    for (int i = 0; i < bins; ++i)
        rate[i] = static_cast<float>(k[i] / static_cast<double>(w2));
}

void SuavizarDensidad(const float* density, float* smoothed, float max)
{
    const double d0 = density[0];
    const double d1 = density[1];
    if (d1 == 0.0) {
        smoothed[0] = density[0];
    } else {
        // The rate of the exponential law through the first two bins takes
        // the first bin's density from its middle back to 0.
        const double tasa = std::log(d0 / d1) / (0.05 * max);
        smoothed[0] = static_cast<float>(d0 * std::exp(tasa * 0.025 * max));
    }
    for (int k = 1; k < NUM_CLASES; ++k)
        smoothed[k] = static_cast<float>((static_cast<double>(density[k - 1]) + density[k]) / 2.0);
}

void DensidadTeorica(float* theory, float lambda, float w)
{
    const double l = lambda;
    for (int j = 0; j < NUM_CLASES; ++j)
        theory[j] = static_cast<float>(l * std::exp(-l * j * static_cast<double>(w)));
}

void PonerACero(float* cells, int n)
{
    if (n > 0)
        std::fill(cells, cells + n, 0.0f);
}

void CorridaExponencial(float lambda, int n, float* almacen, SeriesExponencial& series, const AvisoFase& fase)
{
    if (static_cast<int>(g_vidas.size()) < n) {
        g_vidas.resize(n);
        g_instantes.resize(n);
    }
    float* vidas = g_vidas.data();
    float* instantes = g_instantes.data();

    GenerarExponenciales(vidas, lambda, n);
    if (fase)
        fase(FaseCorrida::VidasSorteadas);
    std::copy(vidas, vidas + n, almacen);
    // Laid end to end, the lifetimes are waiting times and their sums the
    // instants of the decays.
    SumasAcumuladas(vidas, instantes, n);
    OrdenarBurbuja(vidas, n - 1);
    const float mayor = vidas[n - 1];
    const float w = AnchoClase(mayor);
    const float w2 = AnchoClase(instantes[n - 1]);
    DensidadTeorica(series.fTeorica, lambda, w);
    HistogramaDensidad(series.fDensidad, vidas, w, NUM_CLASES, mayor, n);
    if (fase)
        fase(FaseCorrida::DensidadCalculada);
    HistogramaTasa(series.fTasa, instantes, w2, NUM_CLASES, n);
    SuavizarDensidad(series.fDensidad, series.fSuavizada, mayor);
}

int MuestraPoisson(Lado lado, float* densidad, float* teorica)
{
    const TablasPoisson t = Tablas(lado);
    // Waiting times are taken until their sum reaches T; the draws that a
    // sample does not take are still drawn, so that every sample uses
    // MAX_SORTEOS draws of the generator, but they need no logarithm.
    double suma = 0.0;
    float mayor = -std::numeric_limits<float>::infinity();
    int n = 0;
    const float* vidas = VidasPorSorteo(t.lambda);
    while (n < MAX_SORTEOS) {
        const float v = vidas[SorteoNoNulo()];
        t.tiempos[n++] = v;
        suma += v;
        mayor = std::max(mayor, v);
        if (suma >= t.tiempo)
            break;
    }
    for (int k = n; k < MAX_SORTEOS; ++k)
        SorteoNoNulo();

    // The last waiting time ends after T: n - 1 decays were seen. A sample
    // that never reaches T counts as the table's last cell.
    const int cuenta = n - 1;
    *t.ultimos = n;
    t.cuentas[cuenta] += 1;
    *t.mayor = std::max(*t.mayor, cuenta);

    const float w = AnchoClase(mayor);
    DensidadTeorica(teorica, t.lambda, w);
    HistogramaDensidad(densidad, t.tiempos, w, NUM_CLASES, mayor, n);
    return cuenta;
}

VentanaCuentas CalculaVentana(float lambda, int tiempo, int mayor)
{
    const double mu = tiempo * static_cast<double>(lambda);
    VentanaCuentas v{};
    v.nK = static_cast<int>(mu - 3.0 * std::sqrt(mu));
    v.nPrimera = std::min(std::max(v.nK, 0), mayor);
    v.nBarras = mayor - v.nPrimera + 1;
    v.nPaso = (v.nBarras + 10) / 10;
    return v;
}

std::string SeriesPoisson::Etiqueta(int p) const { return crt::format("%i", ventana.Cuenta(p)); }
