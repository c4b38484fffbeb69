// The decay experiment without windows: the numeric routines, both runs of
// each side, the count window, the option commands and panels, and the
// table and file of the current experiment.
#include "modules/desintegrador/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Fixture for the experiment without windows. The functions under test work on global state and on
// one random generator, so both are reset before a test. Tests that compare samples seed the
// generator again, draw the expected values with GenerarExponenciales, and repeat the seed before
// the click under test.
class Motor : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoDesintegrador();
        crt::srand(1);
    }
};

// The bins as a scan of the sorted values counts them: the first unread
// value goes to bin i while it is below the edge float((i+1) * v).
std::vector<int> CuentasPorBarrido(std::vector<float> s, float v)
{
    // The vector is taken by value, so sorting it does not disturb the caller's sample.
    std::sort(s.begin(), s.end());
    std::vector<int> k(NUM_CLASES, 0);
    // Carries over from bin to bin, so a value is counted once, in the first bin whose upper edge
    // lies above it. With width 1 the value 1.0 is not below edge 1 and falls in bin 1. Values at
    // or past the last edge stay unread and uncounted.
    size_t j = 0;
    for (int i = 0; i < NUM_CLASES; ++i) {
        // The edge is computed in float. In double it could fall on the other side of a value
        // lying right beside it, and the count would no longer match the histogram.
        const float e = static_cast<float>(i + 1) * v;
        while (j < s.size() && s[j] < e) {
            ++k[i];
            ++j;
        }
    }
    return k;
}

// The 0.0f start makes accumulate add in float, so sums of many terms carry rounding and are
// compared with a tolerance. Sums with a single non-zero term can be compared exactly.
float Suma(const float* v, int n) { return std::accumulate(v, v + n, 0.0f); }

// The whole data file of the current experiment, as the table writes it.
std::string Fichero()
{
    // Lines count from 1. With no current experiment there are no lines and the final block is
    // empty, so the result is an empty string.
    std::string s;
    for (int d = 1; d <= LineasFichero(); ++d)
        s += FilaFichero(d);
    return s + BloqueFinalFichero();
}

// OP. MANUAL, then the chooser and panel 131 accepted.
void PoissonManual(float lambda, int tiempo)
{
    // The order matters: the option command disarms the default run and clears the earlier counts,
    // and the panel then makes Poisson the current mode. Without the command the next click could
    // be the default exponential run.
    PreparaOpcionesManual();
    EligeVariableManual(1);
    AceptaPanelPoissonManual(lambda, tiempo);
}

// OP. AUTOMATICO, then the chooser and panel 135 accepted.
void PoissonAutomatico(float lambda, int tiempo, int simulaciones)
{
    PreparaOpcionesAutomatico();
    EligeVariableAutomatica(1);
    // A null result means accepted. A failed ASSERT returns from this helper, not from the test
    // that called it.
    ASSERT_EQ(AceptaPanelPoissonAutomatico(lambda, tiempo, simulaciones), nullptr);
}

} // namespace

// --- Numeric routines --------------------------------------------------------

TEST_F(Motor, LifetimesComeFromNonZeroDrawsScaledByLambda)
{
    // From state 1 the draws are 41 and 18467.
    float v[2];
    // A draw r becomes -log(1 - r / 32768) / lambda. For 41 and lambda 10 that is about 0.00125 /
    // 10 = 0.000125, and for 18467 about 0.829 / 10 = 0.0829. The hexadecimal constants fix these
    // results to the last bit.
    GenerarExponenciales(v, 10.0f, 2);
    EXPECT_EQ(v[0], 0x1.069076p-13f);
    EXPECT_EQ(v[1], 0x1.539bd8p-4f);

    // Seed 20057 draws 0 and then 7834: the zero is drawn again.
    crt::srand(20057);
    GenerarExponenciales(v, 1.0f, 1);
    EXPECT_EQ(v[0], static_cast<float>(-std::log(1.0 - 7834 / 32768.0)));

    std::vector<float> muchas(20000);
    GenerarExponenciales(muchas.data(), 2.0f, 20000);
    // The bounds follow from the range of the draws, 1 to 32767. A zero would give a lifetime of
    // 0, which is why it is drawn again, and the largest draw gives log(32768) / 2, about 5.2.
    for (float x : muchas) {
        ASSERT_GT(x, 0.0f);
        ASSERT_LE(x, static_cast<float>(std::log(32768.0) / 2.0));
    }
}

TEST_F(Motor, SumsIncludeTheirOwnValueAndAddInDouble)
{
    const float v[] = {16777216.0f, 1.0f, 1.0f, 0.5f};
    float s[4];
    // The running sum in double is 16777216, 16777217, 16777218 and 16777218.5, and it is rounded
    // to float when stored. Floats of this size are 2 apart, so the second sum shows as 16777216
    // while the third still has both ones.
    SumasAcumuladas(v, s, 4);
    // 2^24 + 1 is no float, 2^24 + 2 is: added in float the ones would be lost.
    EXPECT_EQ(s[0], 16777216.0f);
    EXPECT_EQ(s[1], 16777216.0f);
    EXPECT_EQ(s[2], 16777218.0f);
    EXPECT_EQ(s[3], 16777218.0f);

    const float w[] = {0.25f, 0.5f, 1.0f};
    SumasAcumuladas(w, s, 3);
    EXPECT_EQ(std::vector<float>(s, s + 3), (std::vector<float>{0.25f, 0.75f, 1.75f}));
}

TEST_F(Motor, BinWidthIsTakenInSinglePrecisionFromADoubleProduct)
{
    // 0.05f times this value rounds to another float than 0.05 times it.
    EXPECT_EQ(AnchoClase(0x1.49f34ap+0f), static_cast<float>(0.05 * static_cast<double>(0x1.49f34ap+0f)));
    // Checks the chosen value itself: the two ways of multiplying must differ here, or the
    // comparison above would pass for either of them.
    EXPECT_NE(AnchoClase(0x1.49f34ap+0f), 0.05f * 0x1.49f34ap+0f);
}

TEST_F(Motor, AValueOnAnEdgeBelongsToTheNextBinAndTheLastEdgeCountsNothing)
{
    // Width 1: the edges are 1, 2, ... 20. Unsorted on purpose.
    const float v[] = {20.0f, 1.0f, 0.5f, 19.99f, 1.5f, 25.0f};
    float d[NUM_CLASES], t[NUM_CLASES];
    // The density receives the largest value, 20, besides the width, while the rate below needs
    // the width alone. Both get all six values, including those that belong to no bin.
    HistogramaDensidad(d, v, 1.0f, NUM_CLASES, 20.0f, 6);
    HistogramaTasa(t, v, 1.0f, NUM_CLASES, 6);
    for (int i = 0; i < NUM_CLASES; ++i) {
        // 0.5 falls in bin 0, 1.0 and 1.5 in bin 1, and 19.99 in bin 19. The values 20.0 and 25.0
        // are not below the last edge and are left out.
        const int k = i == 0 ? 1 : i == 1 ? 2 : i == 19 ? 1 : 0;
        // The density is (20 / largest) * (k / n), here 1 * k / 6. It divides by all six values
        // although four are binned. The rate is the count divided by the width, so with width 1 it
        // is the count itself.
        EXPECT_FLOAT_EQ(d[i], static_cast<float>(k / 6.0)) << i;
        EXPECT_EQ(t[i], static_cast<float>(k)) << i;
    }
}

TEST_F(Motor, BinsMatchAScanOfTheSortedValues)
{
    std::vector<float> v(3000);
    GenerarExponenciales(v.data(), 3.0f, 3000);
    const float mayor = *std::max_element(v.begin(), v.end());
    const float w = AnchoClase(mayor);
    // Values lying on the edges and just beside them, where a bin found by
    // division alone would go wrong.
    for (int i = 1; i <= NUM_CLASES; ++i) {
        // Adds the edge itself and the nearest float on either side, 60 values in all. A value
        // just below the edge belongs to bin i - 1, while the edge and the value above it belong
        // to bin i, or to none when i is 20.
        const float e = static_cast<float>(i) * w;
        v.insert(v.end(), {e, std::nextafter(e, 0.0f), std::nextafter(e, 100.0f)});
    }
    // Taken after the edge values are added, since the density divides by the full number of
    // values. The largest value and the width stay those of the drawn sample.
    const int n = static_cast<int>(v.size());
    float d[NUM_CLASES];
    HistogramaDensidad(d, v.data(), w, NUM_CLASES, mayor, n);
    const std::vector<int> k = CuentasPorBarrido(v, w);
    for (int i = 0; i < NUM_CLASES; ++i)
        EXPECT_EQ(d[i], static_cast<float>((20.0 / mayor) * (static_cast<double>(k[i]) / n))) << i;
}

TEST_F(Motor, SmoothedCurveStartsFromTheFirstTwoBins)
{
    struct Caso {
        // First two densities and the first smoothed value they should give. In the first case 0.4
        // * sqrt(0.4 / 0.1) = 0.4 * 2 = 0.8. The other cases put a zero in the quotient, where the
        // formula alone would give an infinity or a NaN.
        float d0, d1, primero;
    } casos[] = {
        {0.4f, 0.1f, 0.8f},  // D0 * sqrt(D0 / D1)
        {0.3f, 0.0f, 0.3f},  // second bin empty: the first bin itself
        {0.0f, 0.2f, 0.0f},  // first bin empty
        {0.0f, 0.0f, 0.0f},
    };
    for (const Caso& c : casos) {
        // The bins after the third are zero-filled, so s[3] is (0.6 + 0) / 2 = 0.3 and s[19] is 0.
        // From the second bin on, a smoothed value is the mean of its own bin and the one before.
        float d[NUM_CLASES] = {c.d0, c.d1, 0.6f};
        float s[NUM_CLASES];
        SuavizarDensidad(d, s, 2.0f);
        EXPECT_NEAR(s[0], c.primero, 1e-6f) << c.d0 << " " << c.d1;
        EXPECT_FALSE(std::isnan(s[0]));
        EXPECT_FLOAT_EQ(s[1], (c.d0 + c.d1) / 2);
        EXPECT_FLOAT_EQ(s[2], (c.d1 + 0.6f) / 2);
        EXPECT_EQ(s[3], 0.3f);
        EXPECT_EQ(s[19], 0.0f);
    }
}

TEST_F(Motor, TheoryIsTheExponentialDensityAtTheBinEdges)
{
    float t[NUM_CLASES];
    // Lambda 4 and width 0.25 make the exponent -4 * 0.25 * j = -j. Bin j is evaluated at its left
    // edge j * width, so the first value is lambda itself.
    DensidadTeorica(t, 4.0f, 0.25f);
    for (int j = 0; j < NUM_CLASES; ++j)
        EXPECT_FLOAT_EQ(t[j], static_cast<float>(4.0 * std::exp(-1.0 * j))) << j;
}

// --- Exponential runs --------------------------------------------------------

TEST_F(Motor, FirstManualClickIsTheDefaultRunAndStaysArmed)
{
    // The seed is set twice, once for the reference draws and once for the click, so both use the
    // same sequence.
    crt::srand(1234);
    std::vector<float> esperadas(100);
    GenerarExponenciales(esperadas.data(), 10.0f, 100);

    crt::srand(1234);
    // Asks what the click would do without doing it. A draw made here would shift the sequence,
    // and the comparison with esperadas below would fail.
    ASSERT_EQ(EfectoClicManual(), EfectoClic::PorDefecto);
    const ResultadoClic r = ClicManual();
    EXPECT_EQ(r.efecto, EfectoClic::PorDefecto);
    EXPECT_EQ(r.nContador, 100);
    EXPECT_TRUE(std::equal(esperadas.begin(), esperadas.end(), g_fMuestraDefecto));
    EXPECT_EQ(g_nModoManual, 1);
    EXPECT_EQ(g_nModoAutomatico, 0);
    EXPECT_EQ(g_nMuestrasManual, 1);
    EXPECT_TRUE(g_bHayDatos);
    EXPECT_EQ(ExperimentoActual(), Experimento::ExponencialManualDefecto);

    // Densities times the width add up to the share of lifetimes binned,
    // which is all but (usually) the longest one; the rates times their
    // width count the decay instants binned, all but (usually) the last.
    const float mayor = *std::max_element(esperadas.begin(), esperadas.end());
    const float w = AnchoClase(mayor);
    // A bin contributes (20 / largest) * (k / 100) * (largest / 20) = k / 100, so the area is 0.99
    // or 1. Which of them depends on how the width is rounded: the longest lifetime counts when
    // the last edge ends up just above it.
    const float area = Suma(r.exponencial.fDensidad, NUM_CLASES) * w;
    EXPECT_TRUE(std::fabs(area - 0.99f) < 1e-4f || std::fabs(area - 1.0f) < 1e-4f) << area;
    float instantes[100];
    // The rates bin the instants of decay, which are the running sums of the lifetimes, so their
    // width comes from the last sum and not from the longest lifetime.
    SumasAcumuladas(esperadas.data(), instantes, 100);
    const float decaimientos = Suma(r.exponencial.fTasa, NUM_CLASES) * AnchoClase(instantes[99]);
    EXPECT_TRUE(std::fabs(decaimientos - 99) < 1e-3f || std::fabs(decaimientos - 100) < 1e-3f) << decaimientos;
    EXPECT_FLOAT_EQ(r.exponencial.fTeorica[0], 10.0f);
    EXPECT_FLOAT_EQ(r.exponencial.fSuavizada[5], (r.exponencial.fDensidad[4] + r.exponencial.fDensidad[5]) / 2);

    // A second click is again the default run: drawing it does not disarm it, and the click is
    // counted.
    EXPECT_EQ(ClicManual().efecto, EfectoClic::PorDefecto);
    EXPECT_EQ(g_nMuestrasManual, 2);
}

TEST_F(Motor, OneLifetimeFallsInNoBinWhenTheLastEdgeEqualsIt)
{
    ASSERT_EQ(AceptaPanelExponencialManual(1.0f, 1), nullptr);
    // The panel is accepted here without an option command, so the default run is still armed and
    // has to be switched off by hand for the click to use the single nucleus.
    g_bDefectoManual = false;
    for (unsigned semilla = 1; semilla <= 30; ++semilla) {
        crt::srand(semilla);
        const ResultadoClic r = ClicManual();
        ASSERT_EQ(r.efecto, EfectoClic::Exponencial);
        const float vida = (*g_pMuestraManual)[0];
        // The width is vida / 20 rounded to float, so twenty times it can come out equal to vida
        // or slightly to either side. The lifetime is counted if it is strictly below that
        // product.
        const bool fuera = !(vida < 20.0f * AnchoClase(vida));
        for (int i = 0; i < NUM_CLASES; ++i) {
            // With one value the width is a twentieth of it, so the lifetime can fall in the last
            // bin or in none. The first two bins are empty in either case, which is also why the
            // smoothed curve is checked for NaN.
            const bool lleno = !fuera && i == NUM_CLASES - 1;
            EXPECT_EQ(r.exponencial.fDensidad[i] > 0, lleno) << semilla << " " << i;
            EXPECT_EQ(r.exponencial.fTasa[i] > 0, lleno) << semilla << " " << i;
            EXPECT_FALSE(std::isnan(r.exponencial.fSuavizada[i]));
        }
    }
}

TEST_F(Motor, AutomaticRunsReportTheirStepsAndFillTheirStore)
{
    std::vector<FaseCorrida> fases;
    // Records the phases in the order they are reported. The run must announce the drawn lifetimes
    // before the density computed from them.
    const auto oye = [&fases](FaseCorrida f) { fases.push_back(f); };
    ResultadoClic r = ClicAutomatico(oye);
    EXPECT_EQ(r.efecto, EfectoClic::PorDefecto);
    EXPECT_EQ(fases, (std::vector<FaseCorrida>{FaseCorrida::VidasSorteadas, FaseCorrida::DensidadCalculada}));
    ASSERT_TRUE(g_pMuestraAutomatica);
    EXPECT_EQ(g_pMuestraAutomatica->size(), 100u);
    EXPECT_EQ(g_nModoManual, 0);
    EXPECT_EQ(ExperimentoActual(), Experimento::ExponencialAutomatico);

    PreparaOpcionesAutomatico();
    EligeVariableAutomatica(0);
    ASSERT_EQ(AceptaPanelExponencialAutomatico(2.5f, 300, 20), nullptr);
    crt::srand(99);
    std::vector<float> esperadas(6000);
    // The 300 * 20 lifetimes are drawn as one sequence of 6000, so a single call reproduces the
    // store.
    GenerarExponenciales(esperadas.data(), 2.5f, 6000);
    crt::srand(99);
    r = ClicAutomatico();
    EXPECT_EQ(r.efecto, EfectoClic::Exponencial);
    EXPECT_EQ(r.nContador, 6000);
    EXPECT_EQ(*g_pMuestraAutomatica, esperadas);
    // A click of the automatic side arms the manual default run.
    EXPECT_TRUE(g_bDefectoManual);
    EXPECT_EQ(EfectoClicManual(), EfectoClic::PorDefecto);
}

// --- Poisson samples and the count window ------------------------------------

TEST_F(Motor, EverySampleUsesAllItsDrawsAndCountsTheDecaysBeforeT)
{
    PoissonManual(2.0f, 5);
    crt::srand(4321);
    std::vector<float> esperadas(MAX_SORTEOS);
    GenerarExponenciales(esperadas.data(), 2.0f, MAX_SORTEOS);
    // The draw that follows the MAX_SORTEOS lifetimes. The click must leave the generator at this
    // same point, which shows that it makes all its draws even when the observation ends after a
    // few of them.
    const int siguiente = crt::rand();

    crt::srand(4321);
    g_nMuestrasManual = 1;
    const ResultadoClic r = ClicManual();
    ASSERT_EQ(r.efecto, EfectoClic::Poisson);
    EXPECT_EQ(crt::rand(), siguiente);

    // The latest sample keeps n times: n - 1 decays inside the observation and the one that passes
    // its end. The count of the sample is therefore n - 1.
    const int n = g_nTiemposUltimaMuestra;
    EXPECT_EQ(r.nContador, n - 1);
    double antes = 0;
    // The sum is split at the last time: the first n - 1 waits must stay below 5, and adding the
    // next must reach it.
    for (int i = 0; i < n - 1; ++i)
        antes += esperadas[i];
    EXPECT_LT(antes, 5.0);
    EXPECT_GE(antes + esperadas[n - 1], 5.0);
    EXPECT_TRUE(std::equal(esperadas.begin(), esperadas.begin() + n, g_fTiemposPoisson));
    // The cells are indexed by the count itself, so a sample of n - 1 decays adds one to cell n -
    // 1.
    EXPECT_EQ(g_nCuentasPoisson[n - 1], 1);
    EXPECT_EQ(g_nMaximoPoisson, n - 1);
}

TEST_F(Motor, ObservingForNoTimeSeesNoDecay)
{
    // With an observation time of 0 the first wait already passes the end, because lifetimes are
    // greater than zero. The count is 0 for whatever seed.
    PoissonManual(3.0f, 0);
    ResultadoClic r;
    for (int k = 0; k < 3; ++k)
        r = ClicManual();
    EXPECT_EQ(r.nContador, 0);
    EXPECT_EQ(g_nCuentasPoisson[0], 3);
    const VentanaCuentas& v = r.poisson.ventana;
    EXPECT_EQ(v.nPrimera, 0);
    EXPECT_EQ(v.nBarras, 1);
    EXPECT_EQ(v.nPaso, 1);
    // All three samples fell in cell 0, so the frequency is 3 / 3 = 1. Bars are numbered from 1,
    // and bar 1 stands for the count nPrimera.
    EXPECT_EQ(r.poisson.Barra(1), 1.0f);
    EXPECT_EQ(r.poisson.Etiqueta(1), "0");
    EXPECT_EQ(TotalTabla(), 1);
    // The table still has one row, the wait that passed the end. The first line of the file stands
    // for the count zero, and the second line break checked here already belongs to the final
    // block.
    EXPECT_EQ(Fichero().substr(0, 12), "1\t1.000000\n\n");
}

TEST_F(Motor, WindowStartsAtZeroAtTheLeastAndEndsAtTheLargestCount)
{
    // Inputs are lambda, time and the largest count seen, followed by the expected K, first count,
    // number of bars and label step. The first count is K raised to 0 when negative and lowered to
    // the largest count when above it. For 3100 and K 2835 there are 3100 - 2835 + 1 = 266 bars,
    // and for 2800 a single bar remains.
    struct Caso {
        float lambda;
        int tiempo, mayor;
        int k, primera, barras, paso;
    } casos[] = {
        {1.0f, 0, 0, 0, 0, 1, 1},
        {1.0f, 1, 5, -2, 0, 6, 1},
        {2.0f, 2, 9, -2, 0, 10, 2},
        {1.0f, 9, 30, 0, 0, 31, 4},
        {10.0f, 300, 3100, 2835, 2835, 266, 27},
        {10.0f, 300, 2800, 2835, 2800, 1, 1}, // every count below K
    };
    for (const Caso& c : casos) {
        const VentanaCuentas v = CalculaVentana(c.lambda, c.tiempo, c.mayor);
        EXPECT_EQ(v.nK, c.k) << c.lambda << " " << c.tiempo;
        EXPECT_EQ(v.nPrimera, c.primera) << c.lambda << " " << c.tiempo;
        EXPECT_EQ(v.nBarras, c.barras) << c.lambda << " " << c.tiempo;
        EXPECT_EQ(v.nPaso, c.paso) << c.lambda << " " << c.tiempo;
        // In every case the last bar must stand for the largest count, so the window cannot cut
        // off the top of the distribution.
        EXPECT_EQ(v.Cuenta(v.nBarras), c.mayor);
    }
}

TEST_F(Motor, LongObservationFillsTheCountChartFrom2835)
{
    PoissonManual(10.0f, 300);
    crt::srand(777);
    const ResultadoClic r = ClicManual();
    // The expected count is 10 * 300 = 3000. The lower bound must hold for the window to start at
    // 2835 and for its first bar to be empty.
    EXPECT_GT(r.nContador, 2835);
    EXPECT_LT(r.nContador, 3200);
    const VentanaCuentas& v = r.poisson.ventana;
    EXPECT_EQ(v.nPrimera, 2835);
    // With one sample the largest count is that sample's own, so the window ends there and its
    // last bar has frequency 1.
    EXPECT_EQ(v.nBarras, r.nContador - 2835 + 1);
    EXPECT_EQ(r.poisson.Etiqueta(1), "2835");
    EXPECT_EQ(r.poisson.Barra(v.nBarras), 1.0f);
    EXPECT_EQ(r.poisson.Barra(1), 0.0f);
}

TEST_F(Motor, ASampleThatNeverReachesTCountsInTheLastCell)
{
    // 3500 waiting times of mean 0.1 come nowhere near 1000.
    PoissonManual(10.0f, 1000);
    const ResultadoClic r = ClicManual();
    // The 3500 waits add up to about 350, far below 1000. The count is then held at 3499, the last
    // index of the cells, instead of running past the array.
    EXPECT_EQ(r.nContador, MAX_SORTEOS - 1);
    EXPECT_EQ(g_nCuentasPoisson[MAX_SORTEOS - 1], 1);
    EXPECT_EQ(g_nMaximoPoisson, MAX_SORTEOS - 1);
    EXPECT_EQ(r.poisson.Barra(r.poisson.ventana.nBarras), 1.0f);
    // Counts 0 to 3499 take 3500 lines, so the last line has the number 3500 and stands for the
    // count 3499.
    EXPECT_EQ(LineasFichero(), MAX_SORTEOS);
    EXPECT_EQ(FilaFichero(MAX_SORTEOS), "3500\t1.000000\n");
}

TEST_F(Motor, ManualFrequenciesStayFractionsAcrossAnOptionCommand)
{
    PoissonManual(1.0f, 4);
    for (int k = 0; k < 40; ++k) {
        const ResultadoClic r = ClicManual();
        ASSERT_NEAR(Suma(g_fFrecuenciasPoisson, MAX_SORTEOS), 1.0f, 1e-5f);
        // After click k + 1 the frequency is the cell's count divided by k + 1, so the fractions
        // are recomputed at each click and keep adding up to one.
        ASSERT_FLOAT_EQ(g_fFrecuenciasPoisson[r.nContador],
            static_cast<float>(g_nCuentasPoisson[r.nContador] / (k + 1.0)));
    }
    // OP. MANUAL closed before any panel: the Poisson experiment goes on,
    // counted afresh.
    PreparaOpcionesManual();
    EXPECT_EQ(ExperimentoActual(), Experimento::Ninguno);
    // The option command cleared the counts but kept the Poisson mode, lambda and time. This click
    // is therefore sample 1 of a new series and its frequency is exactly 1.
    const ResultadoClic r = ClicManual();
    ASSERT_EQ(r.efecto, EfectoClic::Poisson);
    EXPECT_EQ(g_nMuestrasManual, 1);
    EXPECT_EQ(g_nMaximoPoisson, r.nContador);
    EXPECT_EQ(g_fFrecuenciasPoisson[r.nContador], 1.0f);
    EXPECT_EQ(Suma(g_fFrecuenciasPoisson, MAX_SORTEOS), 1.0f);
}

TEST_F(Motor, EachAutomaticClickTalliesItsOwnSamples)
{
    PoissonAutomatico(1.0f, 10, 50);
    for (int clic = 0; clic < 2; ++clic) {
        std::vector<int> cuentas;
        // The empty first argument leaves out the phase listener. The second one is called per
        // sample with its index and its count, and the check inside requires indices 0, 1, 2 and
        // so on without gaps.
        const ResultadoClic r = ClicAutomatico({}, [&cuentas](int i, int c) {
            EXPECT_EQ(i, static_cast<int>(cuentas.size()));
            cuentas.push_back(c);
        });
        ASSERT_EQ(r.efecto, EfectoClic::Poisson);
        ASSERT_EQ(cuentas.size(), 50u);
        EXPECT_EQ(r.nContador, cuentas.back());
        EXPECT_EQ(g_nTiemposUltimaMuestraAuto, cuentas.back() + 1);
        // The cells add up to 50 after the second click too. If the counts of the first click were
        // kept, the sum would be 100.
        EXPECT_EQ(std::accumulate(g_nCuentasPoissonAuto, g_nCuentasPoissonAuto + MAX_SORTEOS, 0), 50);
        EXPECT_EQ(g_nMaximoPoissonAuto, *std::max_element(cuentas.begin(), cuentas.end()));
        EXPECT_NEAR(Suma(g_fFrecuenciasPoissonAuto, MAX_SORTEOS), 1.0f, 1e-5f);
        const VentanaCuentas& v = r.poisson.ventana;
        EXPECT_EQ(v.nPrimera, 0); // mu = 10: K = 0
        EXPECT_EQ(v.Cuenta(v.nBarras), g_nMaximoPoissonAuto);
        EXPECT_TRUE(std::equal(g_fDensidadMedia, g_fDensidadMedia + NUM_CLASES, r.poisson.fDensidad));
        // The average of 50 densities that each integrate to about one.
        EXPECT_GT(Suma(r.poisson.fDensidad, NUM_CLASES), 0.0f);
    }
}

TEST_F(Motor, FramesOfAnAutomaticClickAndItsEndAtRest)
{
    // s is the number of samples in a click, fotogramas the samples that draw a frame with the
    // frame's number, and reposo the expected end at rest. Twelve samples draw at 2, 4, 6, 8 and
    // 10; a thirteenth adds sample 12 as frame 6, the one case here that does not end at rest.
    struct Caso {
        int s;
        std::vector<std::pair<int, int>> fotogramas; // sample, frame
        bool reposo;
    } casos[] = {
        {1, {{0, 1}}, true},
        {5, {{0, 1}}, true},
        {6, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, true},
        {12, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}}, true},
        {13, {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}, {12, 6}}, false},
    };
    for (const Caso& c : casos) {
        std::vector<std::pair<int, int>> vistos;
        for (int i = 0; i < c.s; ++i)
            if (const int f = FotogramaPoisson(i, c.s))
                vistos.emplace_back(i, f);
        EXPECT_EQ(vistos, c.fotogramas) << c.s;
        EXPECT_EQ(ReposoFinalPoisson(c.s), c.reposo) << c.s;
    }
}

// --- Option commands ---------------------------------------------------------

TEST_F(Motor, AnOptionCommandDiscardsTheStoreAndEndsTheData)
{
    PreparaOpcionesManual();
    // The command disarms the default run of its own side and leaves that of the other side armed.
    EXPECT_FALSE(g_bDefectoManual);
    EXPECT_TRUE(g_bDefectoAutomatico);
    EligeVariableManual(0);
    ASSERT_EQ(AceptaPanelExponencialManual(5.0f, 50), nullptr);
    ASSERT_EQ(ClicManual().efecto, EfectoClic::Exponencial);
    EXPECT_EQ(TotalTabla(), 50);

    // OP. MANUAL, its chain closed: the click counts, nothing is drawn.
    PreparaOpcionesManual();
    EXPECT_FALSE(g_pMuestraManual);
    const ResultadoClic r = ClicManual();
    EXPECT_EQ(r.efecto, EfectoClic::NadaExponencial);
    // The click is counted although nothing was drawn, so this counter cannot be used to tell
    // whether there is data.
    EXPECT_EQ(g_nMuestrasManual, 1);
    EXPECT_EQ(ExperimentoActual(), Experimento::Ninguno);
    EXPECT_EQ(TotalTabla(), 0);
    EXPECT_EQ(Fichero(), "");

    // OP. AUTOMATICO closed early arms the manual default run: until it
    // draws, no default-run lifetimes go out under the panel's 50 and 5.
    ASSERT_EQ(AceptaPanelExponencialManual(5.0f, 50), nullptr);
    ClicManual();
    // The manual sample of 50 stops being current as soon as the automatic command is given,
    // before any panel or click on that side.
    PreparaOpcionesAutomatico();
    EXPECT_EQ(ExperimentoActual(), Experimento::Ninguno);
    EXPECT_EQ(LineasFichero(), 0);
    EXPECT_EQ(ClicAutomatico().efecto, EfectoClic::NadaExponencial); // no automatic experiment
    EXPECT_EQ(ExperimentoActual(), Experimento::Ninguno);
    // The manual default run was armed by the automatic command, so this click draws it. The final
    // block must then report 100 and 10, the values of that run, and not the 50 and 5 accepted in
    // the panel.
    ClicManual();
    EXPECT_EQ(ExperimentoActual(), Experimento::ExponencialManualDefecto);
    EXPECT_NE(BloqueFinalFichero().find("es de 100\n \nEl valor de la lambda muestral es : 10.000000"),
        std::string::npos);
}

TEST_F(Motor, TheOtherSidesDefaultRunTakesOverItsExperiment)
{
    PoissonManual(1.0f, 10);
    ASSERT_EQ(EfectoClicAutomatico(), EfectoClic::PorDefecto);
    ClicAutomatico();
    // The default run of the automatic side switches the manual mode off. The manual variable is
    // still Poisson, so the next manual click reports NadaPoisson and leaves the automatic
    // experiment current.
    EXPECT_EQ(g_nModoManual, 0);
    EXPECT_EQ(ClicManual().efecto, EfectoClic::NadaPoisson);
    EXPECT_EQ(ExperimentoActual(), Experimento::ExponencialAutomatico);

    // A Poisson variable chosen but its panel closed: nothing drawn.
    PreparaOpcionesAutomatico();
    EligeVariableAutomatica(1);
    EXPECT_EQ(ClicAutomatico().efecto, EfectoClic::NadaPoisson);
}

TEST_F(Motor, SalirDiscardsTheCurrentStore)
{
    PreparaOpcionesAutomatico();
    ASSERT_EQ(AceptaPanelExponencialAutomatico(1.0f, 10, 10), nullptr);
    // No click has been made yet: accepting the panel is enough to create the store, so leaving
    // must discard it even if it was not filled. The second half checks the same on the manual
    // side.
    DescartaAlmacenesAlSalir();
    EXPECT_FALSE(g_pMuestraAutomatica);
    ClicManual();
    ASSERT_EQ(AceptaPanelExponencialManual(1.0f, 10), nullptr);
    DescartaAlmacenesAlSalir();
    EXPECT_FALSE(g_pMuestraManual);
}

// --- Panels ------------------------------------------------------------------

TEST_F(Motor, ExponentialPanelsCheckLambdaThenTheProduct)
{
    // The cases fix the order of the checks: lambda, then the upper limit of the product, then
    // negative factors, then zero. -101 * -100 = 10100 is refused for its size, whereas -100 *
    // -100 = 10000 passes that check and is refused for its sign. -5 with 0 reports the negative
    // factor first.
    struct Caso {
        float lambda;
        int particulas, simulaciones;
        const plat::Box* aviso;
    } casos[] = {
        {10.0f, 100, 100, nullptr},
        {0.01f, 1, 1, nullptr},
        {10.5f, 100, 100, &kAvisoLambdaMayor},
        {10.5f, 101, 100, &kAvisoLambdaMayor},
        {0.0099f, 1, 1, &kAvisoLambdaMenor},
        {0.0f, 1, 1, &kAvisoLambdaMenor},
        {-2.0f, 1, 1, &kAvisoLambdaMenor},
        {1.0f, 101, 100, &kAvisoMaximoMuestras},
        {1.0f, 65536, 65536, &kAvisoMaximoMuestras},  // 0 in 32 bits
        {1.0f, -101, -100, &kAvisoMaximoMuestras},
        {1.0f, -100, -100, &kAvisoNegativos},
        {1.0f, 100000, -100000, &kAvisoNegativos},
        {1.0f, -5, 0, &kAvisoNegativos},
        {1.0f, 0, 5, &kAvisoNuloParticulas},
        {1.0f, 5, 0, &kAvisoNuloParticulas},
    };
    for (const Caso& c : casos) {
        IniciaEstadoDesintegrador();
        // The result is a pointer to one of the shared boxes, so the comparison is by address.
        // Null means accepted.
        EXPECT_EQ(AceptaPanelExponencialAutomatico(c.lambda, c.particulas, c.simulaciones), c.aviso)
            << c.lambda << " " << c.particulas << " " << c.simulaciones;
        EXPECT_EQ(g_nModoManual, c.aviso ? 1 : 0);
        // The product is evaluated just for the accepted cases, the ternary's other branch, so the
        // pairs that overflow an int are not multiplied here.
        EXPECT_EQ(g_nTotalAutomatico, c.aviso ? 100 : c.particulas * c.simulaciones);
        EXPECT_EQ(g_pMuestraAutomatica.has_value(), !c.aviso);
    }
    // The manual panel checks lambda alone (its field limits N to 1..1200).
    struct CasoManual {
        float lambda;
        const plat::Box* aviso;
    } manuales[] = {{10.0f, nullptr}, {0.01f, nullptr}, {10.5f, &kAvisoLambdaMayor}, {0.0099f, &kAvisoLambdaMenor}};
    // A refusal must leave the start values, 100 nuclei and automatic mode 1. An accepted panel
    // stores 1200 and switches the automatic side off.
    for (const CasoManual& c : manuales) {
        IniciaEstadoDesintegrador();
        EXPECT_EQ(AceptaPanelExponencialManual(c.lambda, 1200), c.aviso) << c.lambda;
        EXPECT_EQ(g_nParticulasManual, c.aviso ? 100 : 1200);
        EXPECT_EQ(g_nModoAutomatico, c.aviso ? 1 : 0);
    }
    EXPECT_EQ(g_pMuestraManual->size(), 0u + MAX_PARTICULAS_MANUAL);
}

TEST_F(Motor, PoissonPanelChecksTheSimulationsThenTheTime)
{
    // The number of simulations is checked first, so a time of 101 with lambda 1 shows its own
    // warning just when the simulations are valid. With lambda 0.99 a time of 300 is accepted; the
    // limit of 100 applies from lambda 1 on.
    struct Caso {
        float lambda;
        int tiempo, simulaciones;
        const plat::Box* aviso;
    } casos[] = {
        {0.99f, 300, 10, nullptr},
        {1.0f, 100, 10000, nullptr},
        {1.0f, 101, 10, &kAvisoTiempoLimitado},
        {1.0f, 101, -1, &kAvisoNegativosPoisson},
        {1.0f, 101, 0, &kAvisoNuloSimulaciones},
        {1.0f, 101, 10001, &kAvisoMaximoSimulaciones},
    };
    for (const Caso& c : casos) {
        IniciaEstadoDesintegrador();
        // A mark in one of the cells: an accepted panel clears the counts and a refused one leaves
        // the 7 in place.
        g_nCuentasPoissonAuto[3] = 7;
        EXPECT_EQ(AceptaPanelPoissonAutomatico(c.lambda, c.tiempo, c.simulaciones), c.aviso)
            << c.lambda << " " << c.tiempo << " " << c.simulaciones;
        EXPECT_EQ(g_nModoAutomatico, c.aviso ? 1 : 2);
        EXPECT_EQ(g_nSimulacionesPoisson, c.aviso ? 0 : c.simulaciones);
        EXPECT_EQ(g_nCuentasPoissonAuto[3], c.aviso ? 7 : 0);
    }
}

TEST_F(Motor, RefusalsKeepTheirTextsCaptionsAndBoxes)
{
    EXPECT_EQ(kAvisoMaximoMuestras.text,
        "El número máximo de muestras es de 10000, se recuerda que el número total de muestras es el producto "
        "delnúmero de simulaciones por el número de partículas iniciales en cada muestra");
    EXPECT_EQ(kAvisoMaximoMuestras.caption, "Información");
    EXPECT_EQ(kAvisoLambdaMenor.text, "No se permite una lambda menor que 0.01");
    for (const plat::Box* a : {&kAvisoLambdaMenor, &kAvisoLambdaMayor}) {
        // The flag marks the boxes shown the framework's way, with the exclamation icon. The boxes
        // checked further down have it unset and carry a caption of their own.
        EXPECT_TRUE(a->framework);
        EXPECT_EQ(a->type, MB_OK | MB_ICONEXCLAMATION);
    }
    EXPECT_EQ(kAvisoNuloParticulas.text,
        "Error 1003: No puede haber un número nulo de partículas o simulaciones");
    for (const plat::Box* a :
        {&kAvisoNegativos, &kAvisoNuloParticulas, &kAvisoNegativosPoisson, &kAvisoNuloSimulaciones}) {
        EXPECT_EQ(a->caption, "Mensaje de Error");
        EXPECT_EQ(a->type, MB_ICONERROR);
        EXPECT_FALSE(a->framework);
    }
    EXPECT_EQ(kAvisoMaximoSimulaciones.caption, "Información");
    EXPECT_EQ(kAvisoTiempoLimitado.type, MB_ICONINFORMATION);
}

// --- Table and file ----------------------------------------------------------

TEST_F(Motor, DefaultRunTableAndFile)
{
    ClicManual();
    EXPECT_EQ(TotalTabla(), 100);
    // For an exponential experiment the maximum is the capacity of the side, not the 100 lifetimes
    // drawn. For Poisson samples both numbers are the same.
    EXPECT_EQ(MaximoTabla(), MAX_PARTICULAS_MANUAL);
    EXPECT_EQ(CeldaTabla(7), crt::format("%f", g_fMuestraDefecto[6]));
    std::string filas;
    for (int r = 1; r <= 100; ++r)
        filas += crt::format("%i\t%f\n", r, g_fMuestraDefecto[r - 1]);
    // In memory the lines end in a plain \n and the accents are those of the source text. The
    // conversion to \r\n and single-byte letters belongs to the saving of the file.
    EXPECT_EQ(Fichero(), filas +
        "\n\nOpción exponencial manual"
        "\nEl número de partículas iniciales es de 100\n "
        "\nEl valor de la lambda muestral es : 10.000000"
        "\n\n\nPrograma\tDesintegrador"
        "\n\n\nVexmoro");
}

TEST_F(Motor, AutomaticExponentialFileNamesItsOption)
{
    PreparaOpcionesAutomatico();
    ASSERT_EQ(AceptaPanelExponencialAutomatico(2.5f, 3, 2), nullptr);
    ClicAutomatico();
    // 3 nuclei times 2 simulations give 6 lifetimes. The final block reports this product as the
    // number of initial nuclei.
    EXPECT_EQ(TotalTabla(), 6);
    EXPECT_EQ(MaximoTabla(), MAX_MUESTRAS_AUTOMATICAS);
    EXPECT_EQ(FilaFichero(6), crt::format("6\t%f\n", (*g_pMuestraAutomatica)[5]));
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\nOpción exponencial automatico"
        "\nEl número de partículas iniciales es de 6\n "
        "\nEl valor de la lambda muestral es : 2.500000"
        "\n\n\nPrograma\tDesintegrador\n\n\nVexmoro");
}

TEST_F(Motor, PoissonTableShowsTheLatestSampleAndTheFileEveryCount)
{
    PoissonManual(0.5f, 20);
    int mayorAntes = 0;
    bool masCorta = false;
    for (int k = 0; k < 30; ++k) {
        const int cuenta = ClicManual().nContador;
        // Compared before mayorAntes takes in the new count, so the flag is set when a sample is
        // shorter than the longest one so far.
        masCorta = masCorta || cuenta < mayorAntes;
        mayorAntes = std::max(mayorAntes, cuenta);
        // The number of rows follows the latest sample, so it must shrink after a shorter one.
        // Times left in the array by a longer earlier sample must not be listed.
        ASSERT_EQ(TotalTabla(), cuenta + 1);
        ASSERT_EQ(MaximoTabla(), cuenta + 1);
    }
    // Without a shorter sample the checks in the loop could not tell the latest sample from the
    // longest.
    ASSERT_TRUE(masCorta); // some later sample was shorter than an earlier one
    EXPECT_EQ(ValorTabla(TotalTabla()), g_fTiemposPoisson[TotalTabla() - 1]);

    const int b = g_nMaximoPoisson;
    EXPECT_EQ(LineasFichero(), b + 1);
    // The file has a line for each count from 0 to the largest over the 30 samples, including
    // counts that did not occur, which show 0.000000.
    for (int d = 1; d <= b + 1; ++d)
        EXPECT_EQ(FilaFichero(d), crt::format("%i\t%f\n", d, g_nCuentasPoisson[d - 1] / 30.0f));
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\nOpción poison manual"
        "\nEl valor del tiempo de observación es  20\n "
        "\nEl número de veces muestreado es de 30 "
        "\nEl valor de la lambda muestral es : 0.500000"
        "\n\n\nPrograma\tDesintegrador\n\n\nVexmoro");
}

TEST_F(Motor, AutomaticPoissonBlockHoldsTheClicksSamples)
{
    PoissonAutomatico(0.25f, 40, 12);
    ClicAutomatico();
    // A second click on purpose: the block must report 12 samples, those of the latest click, and
    // not 24.
    ClicAutomatico();
    EXPECT_EQ(ExperimentoActual(), Experimento::PoissonAutomatico);
    EXPECT_EQ(TotalTabla(), g_nTiemposUltimaMuestraAuto);
    float total = 0;
    for (int d = 1; d <= LineasFichero(); ++d)
        total += g_fFrecuenciasPoissonAuto[d - 1];
    EXPECT_FLOAT_EQ(total, 1.0f);
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\nOpción poison automatico"
        "\nEl valor del tiempo de observación es  40\n "
        "\nEl número de veces muestreado es de 12 "
        "\nEl valor de la lambda muestral es : 0.250000"
        "\n\n\nPrograma\tDesintegrador\n\n\nVexmoro");
}
