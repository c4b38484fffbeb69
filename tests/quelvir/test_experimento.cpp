// The equilibrium experiment without windows: the draws, the two models,
// the monitor pictures and their pauses, the binning, the chart writes, the
// state of the commands, the options checks and the rows of the file.
#include "modules/quelvir/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

class Quelvir : public ::testing::Test {
protected:
    void SetUp() override { IniciaEstadoQuelvir(); }
};

// A seed whose draws 0..posicion-1 are not 0 and whose draw posicion is
// valor.
unsigned semillaCon(int posicion, int valor)
{
    for (unsigned s = 0;; ++s) {
        crt::srand(s);
        bool bien = true;
        for (int i = 0; i < posicion && bien; ++i)
            bien = crt::rand() != 0;
        if (bien && crt::rand() == valor)
            return s;
    }
}

struct Foto {
    int evento; // events done when the picture was shown
    int bitmap;
    bool pausa;
    bool operator==(const Foto&) const = default;
};

// A trajectory whose arrays start at -1, so that the monitor callback can
// tell after which event it is called.
struct Trayecto {
    explicit Trayecto(int n) : moleculas(n, -1), tiempos(n, -1.0) {}
    int eventos() const
    {
        const auto primeroLibre = std::find(tiempos.begin(), tiempos.end(), -1.0);
        return static_cast<int>(primeroLibre - tiempos.begin()) - 1;
    }
    MostrarMonitorFn grabador()
    {
        return [this](int bitmap, bool pausa) { fotos.push_back({eventos(), bitmap, pausa}); };
    }
    std::vector<int> moleculas;
    std::vector<double> tiempos;
    std::vector<Foto> fotos;
};

std::vector<int> eventosConPausa(const std::vector<Foto>& fotos)
{
    std::vector<int> r;
    for (const Foto& f : fotos)
        if (f.pausa)
            r.push_back(f.evento);
    return r;
}

} // namespace

// --- Draws and propensities --------------------------------------------------

TEST_F(Quelvir, ADrawOfZeroIsDrawnAgain)
{
    // From state 1 the draws are 41, 18467, ...
    crt::srand(1);
    EXPECT_EQ(Uniforme(), 41 / 32768.0);
    EXPECT_EQ(Uniforme(), 18467 / 32768.0);

    const unsigned s = semillaCon(0, 0);
    crt::srand(s);
    crt::rand();
    const int segundo = crt::rand();
    crt::rand();
    const int cuarto = crt::rand();
    crt::srand(s);
    EXPECT_EQ(Uniforme(), segundo / 32768.0);
    // A run of one entry draws its two numbers, so three values go.
    crt::srand(s);
    Trayecto t(1);
    SimularMonoestable(t.moleculas.data(), t.tiempos.data(), 1, nullptr);
    EXPECT_EQ(crt::rand(), cuarto);
}

TEST_F(Quelvir, PropensitiesKeepTheirExactConstants)
{
    EXPECT_EQ(ProduccionMonoestable(0), std::nextafter(0.2, 0.0));
    // With that constant the share at 24 molecules lies just above 0.375;
    // at 40 and at 88 it is exactly 0.5 and 0.6875.
    EXPECT_GT(ProbabilidadConsumo(Modelo::Monoestable, 24), 0.375);
    EXPECT_EQ(ProbabilidadConsumo(Modelo::Monoestable, 40), 0.5);
    EXPECT_EQ(ProbabilidadConsumo(Modelo::Monoestable, 88), 0.6875);
    EXPECT_EQ(ProbabilidadConsumo(Modelo::Monoestable, 0), 0.0);
    EXPECT_EQ(ProbabilidadConsumo(Modelo::Biestable, 0), 0.0);
    // The bistable rates balance near 85, 249 and 570: below 85 and between
    // 249 and 570 production wins, elsewhere consumption.
    EXPECT_EQ(ProduccionBiestable(1), 200.0);
    EXPECT_EQ(ConsumoBiestable(1), 3.5);
    // The consumption multiplies by the double nearest to 1/60000: at 86
    // molecules a division by 60000 would give one unit in the last place
    // less, and so would the share.
    EXPECT_EQ(ConsumoBiestable(86), 0x1.373be76c8b43ap+8);
    EXPECT_EQ(ProbabilidadConsumo(Modelo::Biestable, 86), 0x1.00a7320dadd14p-1);
    for (int x : {85, 249, 570})
        EXPECT_NEAR(ProbabilidadConsumo(Modelo::Biestable, x), 0.5, 0.002) << x;
    for (int x : {50, 300, 500})
        EXPECT_LT(ProbabilidadConsumo(Modelo::Biestable, x), 0.5) << x;
    for (int x : {100, 200, 700})
        EXPECT_GT(ProbabilidadConsumo(Modelo::Biestable, x), 0.5) << x;
}

TEST_F(Quelvir, TheKindOfEventFollowsTheShareAndATieMakesAMolecule)
{
    // A run of two entries: event 1 takes draw 1 for its time and draw 3 for
    // its kind.
    struct Caso {
        int x0, r, despues;
    } casos[] = {
        {24, 12288, 23}, // share 0.37500000000000006 above u = 0.375
        {24, 12289, 25},
        {40, 16383, 39},
        {40, 16384, 41}, // share 0.5 = u: a molecule is made
        {88, 22528, 89}, // share 0.6875 = u
        {88, 22527, 87},
        {0, 1, 1},       // no consumption at X = 0
    };
    for (const Caso& c : casos) {
        g_nMoleculasMono = c.x0;
        crt::srand(semillaCon(3, c.r));
        Trayecto t(2);
        SimularMonoestable(t.moleculas.data(), t.tiempos.data(), 2, nullptr);
        EXPECT_EQ(t.moleculas[0], c.x0);
        EXPECT_EQ(t.moleculas[1], c.despues) << "X0 " << c.x0 << " r " << c.r;
    }
}

// --- The monostable run --------------------------------------------------------

TEST_F(Quelvir, TheFirstMonostableRunAfterStartIsAlwaysTheSame)
{
    for (int vez = 0; vez < 2; ++vez) {
        IniciaEstadoQuelvir();
        ASSERT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::PorDefecto);
        std::vector<Foto> fotos;
        const std::vector<int> casillas = EjecutaModelo(Modelo::Monoestable,
            [&](int b, bool p) { fotos.push_back({0, b, p}); });
        const std::vector<int>& m = g_pMoleculasMono;
        const std::vector<double>& t = g_pTiemposMono;
        ASSERT_EQ(m.size(), 2000u);
        ASSERT_EQ(t.size(), 2000u);
        EXPECT_EQ(m[0], 20);
        EXPECT_EQ(t[0], 0.0);
        EXPECT_EQ(std::vector<int>(m.begin() + 1, m.begin() + 11),
            (std::vector<int>{21, 20, 21, 22, 21, 20, 21, 22, 23, 24}));
        // Event 1 waits ln(1 / u[1]) / a0 with u[1] the second draw.
        EXPECT_EQ(t[1], 0x1.e95bcb3a8a77cp+0);
        EXPECT_EQ(m[1999], 31);
        EXPECT_EQ(t[1999], 0x1.38b4b3a060013p+12); // 5003.29...
        EXPECT_EQ(std::accumulate(m.begin(), m.end(), 0), 82412);
        EXPECT_EQ(*std::min_element(m.begin(), m.end()), 20);
        EXPECT_EQ(*std::max_element(m.begin(), m.end()), 56);
        // 138 before the draws, 139 after events 11 and 12 (X = 23, 24), 134.
        EXPECT_EQ(fotos, (std::vector<Foto>{{0, 138, true}, {0, 139, true}, {0, 139, true}, {0, 134, false}}));
        EXPECT_EQ(m[11] / 2, 11);
        EXPECT_EQ(m[12] / 2, 12);
        ASSERT_EQ(casillas.size(), 5003u);
        EXPECT_EQ(std::vector<int>(casillas.begin(), casillas.begin() + 12),
            (std::vector<int>{20, 21, 21, 21, 21, 21, 21, 20, 21, 22, 22, 22}));
        EXPECT_EQ(std::accumulate(casillas.begin(), casillas.end(), 0), 203909);
    }
}

TEST_F(Quelvir, MonostablePausesWheneverTheEventEqualsHalfTheCount)
{
    // From 0 molecules with N = 1 there is no event: start and end only.
    g_nMoleculasMono = 0;
    crt::srand(5);
    Trayecto uno(1);
    SimularMonoestable(uno.moleculas.data(), uno.tiempos.data(), 1, uno.grabador());
    EXPECT_EQ(uno.fotos, (std::vector<Foto>{{-1, 138, true}, {0, 134, false}}));

    // Near X0 / 2 = j the picture comes back several times.
    g_nMoleculasMono = 200;
    crt::srand(5);
    Trayecto t(400);
    SimularMonoestable(t.moleculas.data(), t.tiempos.data(), 400, t.grabador());
    std::vector<int> esperados;
    for (int j = 1; j < 400; ++j)
        if (j == t.moleculas[j] / 2)
            esperados.push_back(j);
    ASSERT_FALSE(esperados.empty());
    esperados.insert(esperados.begin(), -1);
    EXPECT_EQ(eventosConPausa(t.fotos), esperados);
    EXPECT_EQ(t.fotos.front().bitmap, 138);
    EXPECT_EQ(t.fotos.back(), (Foto{399, 134, false}));
    for (std::size_t i = 1; i + 1 < t.fotos.size(); ++i)
        EXPECT_EQ(t.fotos[i].bitmap, 139);
}

TEST_F(Quelvir, NoMoleculesMeansTheNextEventMakesOne)
{
    for (Modelo m : {Modelo::Monoestable, Modelo::Biestable}) {
        g_nMoleculasMono = 0;
        crt::srand(3);
        Trayecto t(4500);
        if (m == Modelo::Biestable) {
            SimularBiestableSinSembrar(t.moleculas.data(), t.tiempos.data(), 4500, 0, nullptr);
        } else {
            SimularMonoestable(t.moleculas.data(), t.tiempos.data(), 4500, nullptr);
        }
        EXPECT_EQ(t.moleculas[1], 1);
        for (int j = 1; j < 4500; ++j) {
            ASSERT_EQ(std::abs(t.moleculas[j] - t.moleculas[j - 1]), 1);
            ASSERT_GT(t.tiempos[j], t.tiempos[j - 1]);
            if (t.moleculas[j - 1] == 0) {
                ASSERT_EQ(t.moleculas[j], 1) << j;
            }
        }
    }
    // A run that falls back to 0 in its course goes up again at once.
    g_nMoleculasMono = 1;
    int vueltas = 0;
    for (unsigned s = 1; s < 2000 && vueltas < 3; ++s) {
        crt::srand(s);
        Trayecto t(50);
        SimularMonoestable(t.moleculas.data(), t.tiempos.data(), 50, nullptr);
        for (int j = 2; j < 50; ++j) {
            if (t.moleculas[j - 1] == 0) {
                ++vueltas;
                EXPECT_EQ(t.moleculas[j], 1) << "seed " << s;
            }
        }
    }
    EXPECT_GE(vueltas, 3);
}

// --- The bistable run ----------------------------------------------------------

TEST_F(Quelvir, BistableMonitorBands)
{
    struct Caso {
        int x, x0, bitmap;
    } casos[] = {
        {221, 200, 132}, {220, 200, 133}, // d = 0.1 is not above 0.1
        {211, 200, 133}, {210, 200, 133}, // 0.05 in single precision is above 0.05
        {209, 200, 137}, {200, 200, 137}, {191, 200, 137},
        {190, 200, 131},                  // -0.05 in single precision is below -0.05
        {181, 200, 131}, {180, 200, 130}, // and -0.1 below -0.1
        {0, 200, 130},
        {0, 0, 130}, {1, 0, 132}, {1000, 0, 132}, // X0 = 0: no finite d
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MonitorBiestable(c.x, c.x0), c.bitmap) << c.x << " from " << c.x0;
}

TEST_F(Quelvir, BistablePauseSchedules)
{
    struct Caso {
        int n;
        std::vector<int> pausas;
    } casos[] = {
        {1, {}},
        {2, {1}},
        {4, {1, 2, 3}}, // N / 5 = 0 would divide by zero: every event
        {5, {1, 2, 3, 4}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}},
        {3000, {600, 1200, 1800, 2400}},
        {3001, {600, 1200, 1800, 2400, 3000}},
    };
    for (const Caso& c : casos) {
        crt::srand(7);
        Trayecto t(c.n);
        SimularBiestableSinSembrar(t.moleculas.data(), t.tiempos.data(), c.n, 200, t.grabador());
        EXPECT_EQ(eventosConPausa(t.fotos), c.pausas) << "N " << c.n;
        ASSERT_EQ(t.fotos.size(), c.pausas.size() + 1);
        for (const Foto& f : t.fotos)
            EXPECT_EQ(f.bitmap, MonitorBiestable(t.moleculas[f.evento], 200)) << "N " << c.n;
        EXPECT_EQ(t.fotos.back(), (Foto{c.n - 1, t.fotos.back().bitmap, false}));
    }
    // One entry: no event, the picture of d = 0; from 0 molecules the lowest.
    Trayecto uno(1);
    SimularBiestableSinSembrar(uno.moleculas.data(), uno.tiempos.data(), 1, 200, uno.grabador());
    EXPECT_EQ(uno.fotos, (std::vector<Foto>{{0, 137, false}}));
    uno.fotos.clear();
    SimularBiestableSinSembrar(uno.moleculas.data(), uno.tiempos.data(), 1, 0, uno.grabador());
    EXPECT_EQ(uno.fotos, (std::vector<Foto>{{0, 130, false}}));
}

TEST_F(Quelvir, BistableFixtureFromSeven)
{
    crt::srand(7);
    Trayecto t(3000);
    SimularBiestableSinSembrar(t.moleculas.data(), t.tiempos.data(), 3000, 200, t.grabador());
    EXPECT_EQ(t.moleculas[0], 200);
    EXPECT_EQ(t.tiempos[0], 0.0);
    EXPECT_EQ(t.moleculas[2999], 105);
    EXPECT_EQ(t.tiempos[2999], 0x1.e5891e6f6f872p+1); // 3.79...
    EXPECT_EQ(std::accumulate(t.moleculas.begin(), t.moleculas.end(), 0), 342832);
    EXPECT_EQ(CuentaCasillas(Modelo::Biestable, t.tiempos[2999]), 3793);
}

TEST_F(Quelvir, BistableRunsSeedFromTheClockAndSettleEitherWay)
{
    // The seed is the time in seconds when the run starts.
    const auto antes = crt::time();
    Trayecto t(300);
    SimularBiestable(t.moleculas.data(), t.tiempos.data(), 300, 258, nullptr);
    const auto despues = crt::time();
    bool igual = false;
    for (auto s = antes; s <= despues && !igual; ++s) {
        crt::srand(static_cast<unsigned>(s));
        Trayecto r(300);
        SimularBiestableSinSembrar(r.moleculas.data(), r.tiempos.data(), 300, 258, nullptr);
        igual = r.moleculas == t.moleculas && r.tiempos == t.tiempos;
    }
    EXPECT_TRUE(igual);

    // From 258, just above the repelling 249, runs leave for both sides.
    int abajo = 0, arriba = 0;
    for (unsigned s = 1; s <= 20; ++s) {
        crt::srand(s);
        Trayecto r(4500);
        SimularBiestableSinSembrar(r.moleculas.data(), r.tiempos.data(), 4500, 258, nullptr);
        abajo += r.moleculas.back() < 150;
        arriba += r.moleculas.back() > 350;
    }
    EXPECT_GT(abajo, 0);
    EXPECT_GT(arriba, 0);
}

// --- Binning -------------------------------------------------------------------

TEST_F(Quelvir, BinCounts)
{
    struct Caso {
        Modelo m;
        double t;
        int n;
    } casos[] = {
        {Modelo::Biestable, 0.0, 0}, {Modelo::Biestable, 0.0009, 0}, {Modelo::Biestable, 0.001, 1},
        {Modelo::Biestable, 0.0058, 5}, {Modelo::Biestable, 5.9999, 5999}, {Modelo::Biestable, 6.0, 6000},
        {Modelo::Biestable, 250.0, 6000}, {Modelo::Monoestable, 0.99, 0}, {Modelo::Monoestable, 1.0, 1},
        {Modelo::Monoestable, 5999.9, 5999}, {Modelo::Monoestable, 6000.0, 6000},
        {Modelo::Monoestable, 1e9, 6000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CuentaCasillas(c.m, c.t), c.n) << c.t;
}

namespace {
// The bins of a trajectory, as many as its last time gives, each starting
// at -5 so that a bin left unwritten shows.
std::vector<int> agrupa(Modelo m, const std::vector<double>& t, const std::vector<int>& moleculas)
{
    const int n = CuentaCasillas(m, t.back());
    std::vector<int> c(n, -5);
    const auto agrupar = m == Modelo::Biestable ? AgruparBiestable : AgruparMonoestable;
    agrupar(c.data(), moleculas.data(), t.data(), n, static_cast<int>(t.size()));
    return c;
}
} // namespace

TEST_F(Quelvir, BistableBinsKeepTheLastEventAndFillForward)
{
    g_nMoleculasBi = 200;
    // Two events in bin 0, one that leaves 0 molecules in bin 1, nothing in
    // bin 2, two in bin 3, the last one in bin n = 5.
    EXPECT_EQ(agrupa(Modelo::Biestable, {0.0, 0.0004, 0.0007, 0.0016, 0.0031, 0.0032, 0.0058},
                  {200, 201, 202, 0, 7, 8, 9}),
        (std::vector<int>{202, 202, 202, 8, 8}));
    // No event before 0.001: bin 0 shows X0.
    EXPECT_EQ(agrupa(Modelo::Biestable, {0.0, 0.0015, 0.0021}, {200, 199, 198}), (std::vector<int>{200, 199}));
}

TEST_F(Quelvir, MonostableBinsSkipTheFirstTimeUnit)
{
    g_nMoleculasMono = 20;
    EXPECT_EQ(agrupa(Modelo::Monoestable, {0.0, 0.3, 0.99, 1.0, 2.5, 2.7, 5.1}, {20, 21, 22, 23, 24, 25, 26}),
        (std::vector<int>{20, 23, 25, 25, 25}));
}

TEST_F(Quelvir, LongRunsAreCutAtSixThousandBins)
{
    g_nMoleculasMono = 5;
    const std::vector<int> mono
        = agrupa(Modelo::Monoestable, {0.0, 10.0, 5999.5, 6000.0, 6000.5, 7000.0}, {5, 6, 7, 8, 9, 10});
    ASSERT_EQ(mono.size(), 6000u);
    EXPECT_EQ(mono[9], 5);
    EXPECT_EQ(mono[10], 6);
    EXPECT_EQ(mono[5998], 6);
    EXPECT_EQ(mono[5999], 7);

    g_nMoleculasBi = 50;
    const std::vector<int> bi = agrupa(Modelo::Biestable, {0.0, 0.001, 5.9995, 6.0, 7.0}, {50, 51, 52, 53, 54});
    ASSERT_EQ(bi.size(), 6000u);
    EXPECT_EQ(bi[0], 50);
    EXPECT_EQ(bi[1], 51);
    EXPECT_EQ(bi[5998], 51);
    EXPECT_EQ(bi[5999], 52);
}

TEST_F(Quelvir, NoBinsMeansNothingIsWritten)
{
    const double t[] = {0.0};
    const int m[] = {200};
    int centinela = -5;
    AgruparBiestable(&centinela, m, t, 0, 1);
    AgruparMonoestable(&centinela, m, t, 0, 1);
    EXPECT_EQ(centinela, -5);

    // A bistable run of one entry: no bins, an empty plot.
    AceptaOpciones(Modelo::Biestable, 1, 200);
    TerminaOpciones(Modelo::Biestable);
    ASSERT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::Normal);
    const std::vector<int> casillas = EjecutaModelo(Modelo::Biestable, nullptr);
    EXPECT_TRUE(casillas.empty());
    using P = PropiedadGrafico;
    EXPECT_EQ(FilaGraficoEvolucion(casillas, Modelo::Biestable),
        (FilaGrafico{{P::SetCount, 1}, {P::CurrentSet, 1}, {P::ChartKind, 6}, {P::PointCount, 0},
            {P::LabelStep, 0}, {P::TickStep, 0}, {P::DrawRequest, 2}}));
}

// --- Chart writes --------------------------------------------------------------

namespace {
struct GraficoGrabado {
    std::string s;
    void put(const char* n, const std::string& v) { s += std::string(n) + "=" + v + " "; }
    void SetClearRequest(long v) { put("ClearRequest", std::to_string(v)); }
    void SetDrawRequest(long v) { put("DrawRequest", std::to_string(v)); }
    void SetChartKind(long v) { put("ChartKind", std::to_string(v)); }
    void SetSetCount(short v) { put("SetCount", std::to_string(v)); }
    void SetCurrentSet(short v) { put("CurrentSet", std::to_string(v)); }
    void SetPointCount(short v) { put("PointCount", std::to_string(v)); }
    void SetLabelStep(short v) { put("LabelStep", std::to_string(v)); }
    void SetTickStep(short v) { put("TickStep", std::to_string(v)); }
    void SetCurrentPoint(short v) { put("CurrentPoint", std::to_string(v)); }
    void SetPointValue(float v) { put("PointValue", crt::format("%g", v)); }
};
std::string escrito(const FilaGrafico& f)
{
    GraficoGrabado g;
    EscribeFila(g, f);
    return g.s;
}
} // namespace

TEST_F(Quelvir, ChartRows)
{
    EXPECT_EQ(escrito(FilaGraficoVacio()), "ChartKind=3 ");
    EXPECT_EQ(escrito(FilaGraficoInicio()), "ClearRequest=1 DrawRequest=2 ChartKind=3 ");
    EXPECT_EQ(escrito(FilaGraficoBorrado()), "ClearRequest=1 ");
    EXPECT_EQ(escrito(FilaGraficoOpciones()), "ClearRequest=1 ChartKind=3 ");
    EXPECT_EQ(escrito(FilaGraficoRedibujo()), "DrawRequest=2 ");

    std::vector<int> casillas(12, 7);
    casillas[0] = 20;
    casillas[11] = 1000;
    std::string puntos;
    for (int i = 1; i <= 12; ++i)
        puntos += "CurrentPoint=" + std::to_string(i) + " PointValue=" + (i == 1 ? "20" : i == 12 ? "1000" : "7") + " ";
    // The monostable plot writes its kind twice.
    EXPECT_EQ(escrito(FilaGraficoEvolucion(casillas, Modelo::Monoestable)),
        "SetCount=1 CurrentSet=1 ChartKind=6 PointCount=12 ChartKind=6 LabelStep=1 TickStep=1 " + puntos
            + "DrawRequest=2 ");
    EXPECT_EQ(escrito(FilaGraficoEvolucion(casillas, Modelo::Biestable)),
        "SetCount=1 CurrentSet=1 ChartKind=6 PointCount=12 LabelStep=1 TickStep=1 " + puntos + "DrawRequest=2 ");

    // Fewer than 10 points: label and tick steps 0; 6000 points: 600.
    const FilaGrafico nueve = FilaGraficoEvolucion(std::vector<int>(9, 1), Modelo::Biestable);
    EXPECT_EQ(nueve[4], (EscrituraGrafico{PropiedadGrafico::LabelStep, 0}));
    const FilaGrafico lleno = FilaGraficoEvolucion(std::vector<int>(6000, 1), Modelo::Biestable);
    EXPECT_EQ(lleno[3], (EscrituraGrafico{PropiedadGrafico::PointCount, 6000}));
    EXPECT_EQ(lleno[4], (EscrituraGrafico{PropiedadGrafico::LabelStep, 600}));
    EXPECT_EQ(lleno.size(), 2 * 6000u + 7);
}

// --- Commands --------------------------------------------------------------------

TEST_F(Quelvir, AtStartBothPlatesTakeTheirDefaultPaths)
{
    EXPECT_FALSE(PuedeMostrarDatos());
    EXPECT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::PorDefecto);
    EXPECT_EQ(g_pMoleculasBi.size(), 3000u);
    EXPECT_EQ(g_pTiemposBi.size(), 3000u);
    EjecutaModelo(Modelo::Biestable, nullptr);
    EXPECT_EQ(g_pMoleculasBi[0], 200);
    EXPECT_EQ(g_nModeloDatos, Modelo::Biestable);
    EXPECT_TRUE(PuedeMostrarDatos());
    EXPECT_EQ(TotalTabla(), 3000);

    EXPECT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::PorDefecto);
    EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono.size(), 2000u);
    EXPECT_EQ(g_nModeloDatos, Modelo::Monoestable);
    // Both stay on the default path.
    EXPECT_TRUE(g_bMonoPorDefecto);
    EXPECT_TRUE(g_bBiPorDefecto);
    EXPECT_EQ(FondoDe(Modelo::Monoestable), 145);
    EXPECT_EQ(FondoDe(Modelo::Biestable), 146);
}

TEST_F(Quelvir, OptionsOfOneModelStopTheOtherUntilItRuns)
{
    // "Op. Monoestable" accepted, then "Op. Biestable" ended without storing.
    EXPECT_FALSE(ComienzaOpciones(Modelo::Monoestable));
    AceptaOpciones(Modelo::Monoestable, 100, 5);
    TerminaOpciones(Modelo::Monoestable);
    EXPECT_EQ(MonitorTrasOpciones(Modelo::Monoestable), 138);
    EXPECT_TRUE(ComienzaOpciones(Modelo::Biestable)); // background 146 again
    TerminaOpciones(Modelo::Biestable);
    EXPECT_EQ(MonitorTrasOpciones(Modelo::Biestable), 137);

    // "Biestable" runs nothing: "Op. Monoestable" took its permission.
    EXPECT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::Detenido);
    EXPECT_FALSE(TieneTrayectoria(Modelo::Biestable));
    // "Monoestable" was sent to its default path: fresh arrays of the N
    // accepted before.
    EXPECT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::PorDefecto);
    EXPECT_EQ(g_pMoleculasMono.size(), 100u);
    EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono[0], 5);

    // Now "Biestable" runs on its normal path; its dialog stored nothing,
    // so the run first makes arrays of its N.
    EXPECT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::Normal);
    EXPECT_EQ(g_pMoleculasBi.size(), 3000u);
    EjecutaModelo(Modelo::Biestable, nullptr);
    EXPECT_EQ(g_nModeloDatos, Modelo::Biestable);
    EXPECT_TRUE(g_bPermiteMonoestable);
    EXPECT_TRUE(g_bMonoPorDefecto);
}

TEST_F(Quelvir, OptionsTheOtherWayRoundWaitForABistableRun)
{
    ComienzaOpciones(Modelo::Biestable);
    TerminaOpciones(Modelo::Biestable);
    EXPECT_TRUE(ComienzaOpciones(Modelo::Monoestable));
    AceptaOpciones(Modelo::Monoestable, 50, 10);
    TerminaOpciones(Modelo::Monoestable);
    EXPECT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::Detenido);
    EXPECT_TRUE(g_bBiPorDefecto);
    const std::vector<int> antes = g_pMoleculasMono;
    EXPECT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::PorDefecto);
    EjecutaModelo(Modelo::Biestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono, antes); // the accepted arrays are kept
    EXPECT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::Normal);
    EXPECT_EQ(g_pMoleculasMono.size(), 50u);
    EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono[0], 10);
    EXPECT_EQ(g_nModeloDatos, Modelo::Monoestable);
    EXPECT_TRUE(g_bPermiteBiestable);
}

TEST_F(Quelvir, TheBackgroundChangesOnlyAfterTheOtherOptionsCommand)
{
    ComienzaEjecucion(Modelo::Monoestable); // background 145
    EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_FALSE(ComienzaOpciones(Modelo::Biestable)); // stays 145
    EXPECT_FALSE(ComienzaOpciones(Modelo::Biestable));
    EXPECT_TRUE(ComienzaOpciones(Modelo::Monoestable));
    EXPECT_FALSE(ComienzaOpciones(Modelo::Monoestable));
    EXPECT_EQ(g_nUsosOpMono, 2);
    EXPECT_EQ(g_nUsosOpBi, 0);
    EXPECT_TRUE(ComienzaOpciones(Modelo::Biestable));
    EXPECT_EQ(g_nUsosOpMono, 0);
    EXPECT_EQ(g_nUsosOpBi, 1);
}

TEST_F(Quelvir, DefaultRunsTakeTheCurrentN)
{
    ComienzaOpciones(Modelo::Monoestable);
    AceptaOpciones(Modelo::Monoestable, 4500, 20);
    TerminaOpciones(Modelo::Monoestable);
    // A bistable default run leaves "Monoestable" on its normal path, which
    // runs on the accepted arrays.
    ASSERT_EQ(ComienzaEjecucion(Modelo::Biestable), Camino::PorDefecto);
    EjecutaModelo(Modelo::Biestable, nullptr);
    const int* aceptadas = g_pMoleculasMono.data();
    ASSERT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::Normal);
    EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono.data(), aceptadas);
    // After "Op. Biestable" it takes its default path: fresh arrays, of the
    // N accepted before.
    ComienzaOpciones(Modelo::Biestable);
    TerminaOpciones(Modelo::Biestable);
    ASSERT_EQ(ComienzaEjecucion(Modelo::Monoestable), Camino::PorDefecto);
    EXPECT_EQ(g_pMoleculasMono, std::vector<int>(4500, 0));
    const std::vector<int> casillas = EjecutaModelo(Modelo::Monoestable, nullptr);
    EXPECT_EQ(g_pMoleculasMono.size(), 4500u);
    EXPECT_EQ(casillas.size(), 6000u); // 4500 events last well beyond 6000
}

TEST_F(Quelvir, TheTableNeedsTheArraysOfItsModel)
{
    // Bistable options accepted at start: the table's model is still the
    // monostable one, which has no arrays.
    AceptaOpciones(Modelo::Biestable, 10, 258);
    EXPECT_TRUE(g_bHayDatos);
    EXPECT_FALSE(PuedeMostrarDatos());
    EXPECT_EQ(g_pMoleculasBi, std::vector<int>(10, 0));
    EXPECT_EQ(g_pTiemposBi, std::vector<double>(10, 0.0));

    AceptaOpciones(Modelo::Monoestable, 3, 7);
    ASSERT_TRUE(PuedeMostrarDatos());
    EXPECT_EQ(TotalTabla(), 3);
    EXPECT_EQ(ColumnasTabla(3), (std::vector<std::string>{"0", "0.000000"}));
    EXPECT_EQ(FilaFichero(3), "3\t0\t0.000000\n");

    LiberaTrayectorias();
    EXPECT_FALSE(PuedeMostrarDatos());
}

// --- Options dialogs ---------------------------------------------------------------

TEST_F(Quelvir, OptionsChecksInTheirOrder)
{
    using C = ComprobacionOpciones;
    struct Caso {
        int n, x;
        C c;
    } casos[] = {
        {0, 20, C::SimulacionesNulas}, {0, 1001, C::SimulacionesNulas}, {4501, 20, C::DemasiadasSimulaciones},
        {4501, 1001, C::DemasiadasSimulaciones}, {2000, 1001, C::DemasiadasMoleculas},
        {-1, 1001, C::DemasiadasMoleculas}, {-1, 20, C::Negativas}, {20, -1, C::Negativas},
        {1, 0, C::Aceptadas}, {4500, 1000, C::Aceptadas},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CompruebaOpciones(c.n, c.x), c.c) << c.n << " " << c.x;

    EXPECT_EQ(OpcionesPorDefecto(Modelo::Monoestable).nSimulaciones, 2000);
    EXPECT_EQ(OpcionesPorDefecto(Modelo::Monoestable).nMoleculas, 20);
    EXPECT_EQ(OpcionesPorDefecto(Modelo::Biestable).nSimulaciones, 2000);
    EXPECT_EQ(OpcionesPorDefecto(Modelo::Biestable).nMoleculas, 258);
}

TEST_F(Quelvir, OptionsMessagesOfEachDialog)
{
    using C = ComprobacionOpciones;
    struct Caso {
        Modelo m;
        C c;
        const char* texto;
        const char* titulo;
        bool error;
    } casos[] = {
        {Modelo::Monoestable, C::SimulacionesNulas, " Error 1003 : No Puede haber un número nulo de simulaciones ",
            " Mensaje de Error ", true},
        {Modelo::Biestable, C::SimulacionesNulas, " Error 1003: No puede haber un número nulo de simulaciones ",
            "Mensaje de Error", true},
        {Modelo::Monoestable, C::DemasiadasSimulaciones, " El máximo número de simulaciones es 4500 ", " Información",
            false},
        {Modelo::Biestable, C::DemasiadasSimulaciones, " El máximo número de simulaciones es 4500 ", "Información",
            false},
        {Modelo::Monoestable, C::DemasiadasMoleculas, " El máximo número de moléculas es de 1000 ", " Información",
            false},
        {Modelo::Biestable, C::DemasiadasMoleculas, " El máximo número de moléculas es de 1000 ", " Información ",
            false},
        {Modelo::Biestable, C::Negativas, "", "", false},
        {Modelo::Monoestable, C::Aceptadas, "", "", false},
    };
    for (const Caso& c : casos) {
        const plat::Box m = MensajeOpciones(c.m, c.c);
        EXPECT_EQ(m.text, c.texto);
        EXPECT_EQ(m.caption, c.titulo);
        if (!m.text.empty()) {
            EXPECT_EQ(m.type, c.error ? MB_ICONERROR : MB_ICONINFORMATION);
        }
    }
}

// --- Data file -------------------------------------------------------------------

TEST_F(Quelvir, FileRowsAndClosingBlockFollowTheTablesModel)
{
    AceptaOpciones(Modelo::Biestable, 2, 258);
    g_pMoleculasBi = {258, 259};
    g_pTiemposBi = {0.0, 0.0016};
    g_nModeloDatos = Modelo::Biestable;
    EXPECT_EQ(FilaFichero(1), "1\t258\t0.000000\n");
    EXPECT_EQ(FilaFichero(2), "2\t259\t0.001600\n");
    EXPECT_EQ(ColumnasTabla(2), (std::vector<std::string>{"259", "0.001600"}));
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\nOpción Shlogl\nEl número de partículas iniciales es de 258\n \n\n\nPrograma\tQuelvir\n\n\nVexmoro");

    // After a monostable run the file is the monostable one, even when the
    // bistable options were accepted later.
    ComienzaEjecucion(Modelo::Monoestable);
    EjecutaModelo(Modelo::Monoestable, nullptr);
    AceptaOpciones(Modelo::Biestable, 7, 300);
    EXPECT_EQ(TotalTabla(), 2000);
    EXPECT_EQ(FilaFichero(2000), "2000\t31\t5003.293854\n");
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\nOpción Payroll\nEl número de partículas iniciales es de 20\n \n\n\nPrograma\tQuelvir\n\n\nVexmoro");
    EXPECT_STREQ(kSufijoFichero, "_quelvir.wvk");
}
