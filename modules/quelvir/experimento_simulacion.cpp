// The runs of the two models, the choice of monitor pictures, the time
// binning and the chart writes of the plot.
#include "modules/quelvir/experimento.h"

#include "platform/crt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The double nearest to 1/60000; the bistable consumption multiplies by it.
constexpr double kInverso60000 = 1.0 / 60000.0;
// One unit in the last place below 0.2: with it the share of consumption at
// 24 molecules is just above 0.375 instead of exactly 0.375.
constexpr double kProduccionMono = 0.19999999999999998;

inline double produccionBi(double x) { return 200.0 + 0.015 * (x * (x - 1.0)); }
inline double consumoBi(double x) { return x * (3.5 + ((x - 1.0) * (x - 2.0)) * kInverso60000); }
inline double consumoMono(double x) { return 0.005 * x; }

// The common run: 2n uniforms drawn up front, then the events 1..n-1. Event
// j takes u[j] for its waiting time and u[n+j] for its kind; u[0] and u[n]
// are drawn and left unused. trasEvento(j, x) runs after each event with
// the new count. Returns the final count.
template <class Propensiones, class TrasEvento>
int Recorre(int* moleculas, double* tiempos, int n, int x0, Propensiones propensiones, TrasEvento trasEvento)
{
    std::vector<double> u(2 * static_cast<std::size_t>(n));
    for (double& v : u)
        v = Uniforme();
    moleculas[0] = x0;
    tiempos[0] = 0.0;
    int x = x0;
    double t = 0.0;
    for (int j = 1; j < n; ++j) {
        const auto [produccion, consumo] = propensiones(static_cast<double>(x));
        const double a0 = produccion + consumo;
        const double p = consumo / a0;
        const double inversa = 1.0 / a0;
        t = t + std::log(1.0 / u[j]) * inversa;
        if (p > u[n + j])
            --x;
        else
            ++x;
        moleculas[j] = x;
        tiempos[j] = t;
        trasEvento(j, x);
    }
    return x;
}

// Every bin that no event left above 0 takes the value of the bin before it.
void RellenaHaciaDelante(int* casillas, int n)
{
    for (int i = 1; i < n; ++i)
        if (casillas[i] == 0)
            casillas[i] = casillas[i - 1];
}

void PreparaCasillas(int* casillas, int n, int x0)
{
    casillas[0] = x0;
    std::fill(casillas + 1, casillas + n, 0);
}

} // namespace

double ProduccionBiestable(int x) { return produccionBi(x); }
double ConsumoBiestable(int x) { return consumoBi(x); }
double ProduccionMonoestable(int) { return kProduccionMono; }
double ConsumoMonoestable(int x) { return consumoMono(x); }

double ProbabilidadConsumo(Modelo m, int x)
{
    const double produccion = m == Modelo::Biestable ? ProduccionBiestable(x) : ProduccionMonoestable(x);
    const double consumo = m == Modelo::Biestable ? ConsumoBiestable(x) : ConsumoMonoestable(x);
    return consumo / (produccion + consumo);
}

double Uniforme()
{
    int r = crt::rand();
    while (r == 0)
        r = crt::rand();
    return r / 32768.0;
}

int MonitorBiestable(int x, int x0)
{
    if (x0 == 0)
        return x > 0 ? BMP_BI_MUY_ALTO : BMP_BI_MUY_BAJO;
    const double d = static_cast<double>(x - x0) / static_cast<double>(x0);
    if (d > 0.1)
        return BMP_BI_MUY_ALTO;
    // The three lower bands compare d rounded to single precision with the
    // double thresholds: 0.05 itself lies in the band above it.
    const double s = static_cast<float>(d);
    if (s > 0.05)
        return BMP_BI_ALTO;
    if (s > -0.05)
        return BMP_BI_EQUILIBRIO;
    if (s > -0.1)
        return BMP_BI_BAJO;
    return BMP_BI_MUY_BAJO;
}

int PeriodoPausasBiestable(int n) { return std::max(1, n / 5); }

void SimularBiestable(int* moleculas, double* tiempos, int n, int x0, const MostrarMonitorFn& monitor)
{
    crt::srand(static_cast<unsigned>(crt::time()));
    SimularBiestableSinSembrar(moleculas, tiempos, n, x0, monitor);
}

void SimularBiestableSinSembrar(int* moleculas, double* tiempos, int n, int x0, const MostrarMonitorFn& monitor)
{
    const int q = PeriodoPausasBiestable(n);
    const auto propensiones = [](double x) { return std::pair{produccionBi(x), consumoBi(x)}; };
    const int x = Recorre(moleculas, tiempos, n, x0, propensiones, [&](int j, int xj) {
        if (monitor && j % q == 0)
            monitor(MonitorBiestable(xj, x0), true);
    });
    if (monitor)
        monitor(MonitorBiestable(x, x0), false);
}

void SimularMonoestable(int* moleculas, double* tiempos, int n, const MostrarMonitorFn& monitor)
{
    if (monitor)
        monitor(BMP_MONO_INICIO, true);
    const auto propensiones = [](double x) { return std::pair{kProduccionMono, consumoMono(x)}; };
    Recorre(moleculas, tiempos, n, g_nMoleculasMono, propensiones, [&](int j, int xj) {
        if (monitor && j == xj / 2)
            monitor(BMP_MONO_MEDIO, true);
    });
    if (monitor)
        monitor(BMP_MONO_FIN, false);
}

int CuentaCasillas(Modelo m, double tFinal)
{
    const double escala = m == Modelo::Biestable ? tFinal * 1000.0 : tFinal;
    if (escala >= MAX_CASILLAS)
        return MAX_CASILLAS;
    return static_cast<int>(escala);
}

void AgruparBiestable(int* casillas, const int* moleculas, const double* tiempos, int n, int nEntradas)
{
    if (n <= 0)
        return;
    PreparaCasillas(casillas, n, g_nMoleculasBi);
    for (int j = 1; j < nEntradas; ++j) {
        // Without the cap the last event falls in bin n, one past the end;
        // with it every event from time 6.0 on does.
        const double k = 1000.0 * tiempos[j];
        if (k < n)
            casillas[static_cast<int>(k)] = moleculas[j];
    }
    RellenaHaciaDelante(casillas, n);
}

void AgruparMonoestable(int* casillas, const int* moleculas, const double* tiempos, int n, int nEntradas)
{
    if (n <= 0)
        return;
    PreparaCasillas(casillas, n, g_nMoleculasMono);
    for (int j = 1; j < nEntradas; ++j) {
        const double t = tiempos[j];
        if (t < 1.0)
            continue; // bin 0 keeps X0
        if (t > 6000.0)
            break;
        const int k = static_cast<int>(t);
        if (k < n)
            casillas[k] = moleculas[j];
    }
    RellenaHaciaDelante(casillas, n);
}

FilaGrafico FilaGraficoEvolucion(const std::vector<int>& casillas, Modelo m)
{
    using P = PropiedadGrafico;
    const long n = static_cast<long>(casillas.size());
    FilaGrafico fila;
    fila.reserve(2 * casillas.size() + 9);
    fila.push_back({P::SetCount, 1});
    fila.push_back({P::CurrentSet, 1});
    fila.push_back({P::ChartKind, 6});
    fila.push_back({P::PointCount, n});
    if (m == Modelo::Monoestable)
        fila.push_back({P::ChartKind, 6});
    fila.push_back({P::LabelStep, n / 10});
    fila.push_back({P::TickStep, n / 10});
    for (long i = 0; i < n; ++i) {
        fila.push_back({P::CurrentPoint, i + 1});
        fila.push_back({P::PointValue, 0, static_cast<float>(casillas[i])});
    }
    fila.push_back({P::DrawRequest, 2});
    return fila;
}
