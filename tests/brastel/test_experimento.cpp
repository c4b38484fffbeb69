// The diffusion experiment without windows: the draw and the move of a
// ball, the picture ladder, the option checks and the three kinds of run,
// checked against a separate model of the containers worked from the same
// generator.
#include "modules/brastel/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

namespace {

// A seed whose first draw is v.
unsigned seedDrawing(int v)
{
    for (unsigned s = 0;; ++s) {
        crt::srand(s);
        if (crt::rand() == v)
            return s;
    }
}

// The containers as one flag per ball, apart from the engine's slot table.
struct Contenedores {
    int N;
    std::vector<bool> enA;
    int inA;
    explicit Contenedores(int n) : N(n), enA(static_cast<std::size_t>(n) + 1, true), inA(n) {}
    void extrae(ExtractionKind kind)
    {
        const int k = BolaExtraida(crt::rand(), N, kind);
        enA[k] = !enA[k];
        inA += enA[k] ? 1 : -1;
    }
};

// One one-sample run: the counts in A and, per extraction, whether the first
// equilibrium or an empty A happened there.
struct CorridaEsperada {
    std::vector<int> trayectoria, equilibrio, vacio;
};

CorridaEsperada unaMuestraEsperada(int N, int E)
{
    CorridaEsperada r{{N}, std::vector<int>(E + 1), std::vector<int>(E + 1)};
    Contenedores c(N);
    bool visto = false;
    for (int l = 0; l < E; ++l) {
        c.extrae(ExtractionKind::Automatic);
        const int a = c.inA, b = N - a;
        if (!visto && a == b) {
            r.equilibrio[l] = 1;
            visto = true;
        }
        if (b == N)
            r.vacio[l] = 1;
        r.trayectoria.push_back(a);
    }
    return r;
}

// The counts of one several-samples run: where the charted event ended a
// sample, and where the other one happened.
struct MuestrasEsperadas {
    std::vector<int> grafico, otro;
};

MuestrasEsperadas variasEsperadas(int N, int E, int S, ChartVariant v)
{
    MuestrasEsperadas r{std::vector<int>(E), std::vector<int>(E)};
    for (int i = 0; i < S; ++i) {
        Contenedores c(N);
        bool visto = false;
        for (int j = 0; j < E; ++j) {
            c.extrae(ExtractionKind::Automatic);
            const int a = c.inA, b = N - a;
            if (v == ChartVariant::Equilibrium) {
                if (a == b) {
                    r.grafico[j] += 1;
                    break;
                }
                if (b == N)
                    r.otro[j] += 1;
            } else {
                if (b == N) {
                    r.grafico[j] += 1;
                    break;
                }
                if (!visto && a == b) {
                    r.otro[j] += 1;
                    visto = true;
                }
            }
        }
    }
    return r;
}

// What a run reported.
struct Registro {
    std::vector<std::pair<int, bool>> dibujos;
    int repintados = 0;
    AvisosCorrida avisos()
    {
        return {[this](int e, bool p) { dibujos.emplace_back(e, p); }, [this] { ++repintados; }};
    }
};

// The next draw after skipping n of them from state 1.
int drawAfter(int n)
{
    crt::srand(1);
    for (int i = 0; i < n; ++i)
        crt::rand();
    return crt::rand();
}

class Difusion : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoDifusion();
        crt::srand(1); // the state of a program that never seeds
    }
    void TearDown() override { IniciaEstadoDifusion(); }
};

} // namespace

// --- Extraction ------------------------------------------------------------

TEST_F(Difusion, BothScalingsReachBallOneAndBallNAndNothingElse)
{
    for (ExtractionKind kind : {ExtractionKind::Automatic, ExtractionKind::Manual})
        for (int N = 1; N <= kMaxBolas; ++N) {
            ASSERT_EQ(BolaExtraida(0, N, kind), 1) << N;
            ASSERT_EQ(BolaExtraida(crt::kRandMax, N, kind), N) << N;
            int anterior = 1;
            for (int r = 0; r <= crt::kRandMax; ++r) {
                const int k = BolaExtraida(r, N, kind);
                ASSERT_TRUE(k == anterior || k == anterior + 1) << N << " " << r;
                anterior = k;
            }
            ASSERT_EQ(anterior, N);
        }
    // Where r·N falls between m·32767 and m·32768 the two scalings part.
    EXPECT_EQ(BolaExtraida(32112, 50, ExtractionKind::Automatic), 50);
    EXPECT_EQ(BolaExtraida(32112, 50, ExtractionKind::Manual), 49);
}

TEST_F(Difusion, ExtractionsAtTheGeneratorsEndsMoveBallOneAndBallN)
{
    const unsigned seedCero = seedDrawing(0);
    const unsigned seedMax = seedDrawing(crt::kRandMax);
    for (ExtractionKind kind : {ExtractionKind::Automatic, ExtractionKind::Manual})
        for (int N : {1, 2, 49, 50}) {
            std::vector<std::int32_t> bolas(N);
            ResetBalls(bolas.data(), N);
            crt::srand(seedCero);
            ExtractBall(bolas.data(), N, kind);
            EXPECT_EQ(bolas[0], 0) << N;
            ResetBalls(bolas.data(), N);
            crt::srand(seedMax);
            ExtractBall(bolas.data(), N, kind);
            EXPECT_EQ(bolas[N - 1], 0) << N;
            EXPECT_EQ(CountBalls(bolas.data(), N).inA, N - 1);
        }
}

TEST_F(Difusion, ABallComingBackTakesTheFirstFreeSlot)
{
    // From state 1 the draws are 41, 18467, 6334, 26500, 19169: with ten
    // balls, balls 1, 6, 2 and 9 leave A and ball 6 comes back into the
    // slot that ball 1 freed.
    std::vector<std::int32_t> bolas(10);
    ResetBalls(bolas.data(), 10);
    std::vector<int> enA;
    for (int i = 0; i < 5; ++i) {
        ExtractBall(bolas.data(), 10, ExtractionKind::Automatic);
        enA.push_back(CountBalls(bolas.data(), 10).inA);
    }
    EXPECT_EQ(bolas, (std::vector<std::int32_t>{6, 0, 3, 4, 5, 0, 7, 8, 0, 10}));
    EXPECT_EQ(enA, (std::vector<int>{9, 8, 7, 6, 7}));
    const Recuento c = CountBalls(bolas.data(), 10);
    EXPECT_EQ(c.inA, 7);
    EXPECT_EQ(c.inB, 3);
}

// --- Container pictures ----------------------------------------------------

TEST_F(Difusion, PictureLadderReachesEachRowAtItsExactProduct)
{
    struct Caso {
        int N, a, estado;
    } casos[] = {
        // h = 5: every count from full to empty, each tenth exactly.
        {10, 10, 1}, {10, 9, 2}, {10, 8, 3}, {10, 7, 4}, {10, 6, 5}, {10, 5, 6},
        {10, 4, 7}, {10, 3, 8}, {10, 2, 9}, {10, 1, 10}, {10, 0, 11},
        // h = 10: one ball is below two tenths and changes nothing.
        {20, 1, kDibujoSinCambio}, {20, 2, 10}, {20, 19, 2}, {20, 17, 3},
        // Odd N: N - 1 is "all in A", N is one row lower.
        {3, 2, 1}, {3, 3, 2}, {3, 1, 6}, {3, 0, 11},
        {49, 48, 1}, {49, 49, 2}, {49, 44, 2}, {49, 43, 3}, {49, 24, 6},
        // h = 0: an empty A already matches 2h.
        {1, 0, 1}, {1, 1, 2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EstadoContenedor(c.a, c.N), c.estado) << "N " << c.N << " a " << c.a;
    EXPECT_EQ(BitmapDeEstado(6), BitmapDeEstado(7));
    EXPECT_EQ(BitmapDeEstado(0), 133);
    EXPECT_EQ(BitmapDeEstado(11), 135);
}

TEST_F(Difusion, OnlyAChangedPictureIsReported)
{
    Registro reg;
    const AvisosCorrida avisos = reg.avisos();
    SetContainerPicture(6, true, avisos);
    SetContainerPicture(6, true, avisos);
    SetContainerPicture(7, true, avisos); // the same bitmap, still a change
    UpdateContainerPicture(1, 20, false, avisos); // no row holds
    UpdateContainerPicture(0, 20, false, avisos);
    EXPECT_EQ(reg.dibujos, (std::vector<std::pair<int, bool>>{{6, true}, {7, true}, {11, false}}));
    EXPECT_EQ(g_PictureState, 11);
    DescartaResultados();
    EXPECT_EQ(g_PictureState, kDibujoInicial);
}

// --- Option dialogs ----------------------------------------------------------

TEST_F(Difusion, OneSampleChecksInOrder)
{
    struct Caso {
        int N, E;
        const plat::Box* fallo;
    } casos[] = {
        {-4, 20, &kUnaMuestraBolasNegativas},
        {0, 0, &kUnaMuestraConjuntoVacio},
        {10, 0, &kUnaMuestraExtraccionesNulas},
        {10, -3, &kUnaMuestraExtraccionesNegativas},
        {10, 5, &kUnaMuestraSinEquilibrio},
        {11, 5, &kUnaMuestraSinEquilibrio},
        {60, 20, &kUnaMuestraSinEquilibrio}, // the equilibrium check comes first
        {60, 100, &kUnaMuestraMaximoBolas},
        {50, 2001, &kUnaMuestraMaximoExtracciones},
        {10, 6, nullptr},
        {11, 6, nullptr},
        {1, 1, nullptr},
        {50, 2000, nullptr},
    };
    for (const Caso& c : casos) {
        IniciaEstadoDifusion();
        const ResultadoOpciones r = AceptaUnaMuestra({c.N, c.E, ChartVariant::NullValue});
        const std::string donde = std::to_string(c.N) + " " + std::to_string(c.E);
        if (c.fallo) {
            ASSERT_EQ(r.mensajes.size(), 1u) << donde;
            EXPECT_EQ(r.mensajes[0].text, c.fallo->text) << donde;
            EXPECT_FALSE(r.aceptado) << donde;
            EXPECT_EQ(g_SimulationMode, SimulationMode::None) << donde;
            EXPECT_FALSE(g_pOneSampleRun) << donde;
        } else {
            EXPECT_TRUE(r.mensajes.empty()) << donde;
            EXPECT_TRUE(r.aceptado) << donde;
            EXPECT_EQ(g_SimulationMode, SimulationMode::OneSample) << donde;
        }
    }
    EXPECT_EQ(kUnaMuestraConjuntoVacio.caption, "Mensaje de Error ");
    EXPECT_EQ(kUnaMuestraSinEquilibrio.text, "Error 1004: Nunca se alcanzará el equilibrio ");
    EXPECT_EQ(kUnaMuestraSinEquilibrio.caption, " Mensaje de error");
}

TEST_F(Difusion, AcceptedOneSampleStartsEmptyWithTheHalfLine)
{
    ASSERT_TRUE(AceptaUnaMuestra({11, 30, ChartVariant::NullValue}).aceptado);
    const OneSampleRun& r = *g_pOneSampleRun;
    EXPECT_EQ(r.BallCount, 11);
    EXPECT_EQ(r.Extractions, 30);
    EXPECT_EQ(r.Variant, ChartVariant::NullValue);
    EXPECT_EQ(r.Runs, 0);
    EXPECT_EQ(r.Balls, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(r.ChartTally, std::vector<std::int32_t>(31, 0));
    EXPECT_EQ(r.OtherTally, std::vector<std::int32_t>(31, 0));
    EXPECT_EQ(r.Trajectory, std::vector<std::int32_t>(31, 0));
    EXPECT_EQ(r.HalfLine, std::vector<std::int32_t>(31, 5));
}

TEST_F(Difusion, ManualChecksInOrderAndItsNewSeries)
{
    struct Caso {
        int N;
        const plat::Box* fallo;
    } casos[] = {{0, &kManualConjuntoVacio}, {-1, &kManualBolasNegativas}, {51, &kManualMaximoBolas}};
    for (const Caso& c : casos) {
        const ResultadoOpciones r = AceptaManual({c.N});
        ASSERT_EQ(r.mensajes.size(), 1u);
        EXPECT_EQ(r.mensajes[0].text, c.fallo->text);
        EXPECT_FALSE(r.aceptado);
        EXPECT_EQ(g_SimulationMode, SimulationMode::None);
    }
    EXPECT_EQ(kManualMaximoBolas.text, " Warning: Número máximo de bolas rojas es 50");

    ASSERT_TRUE(AceptaManual({50}).aceptado);
    const ManualRun& r = *g_pManualRun;
    EXPECT_EQ(g_SimulationMode, SimulationMode::Manual);
    EXPECT_EQ(r.Trajectory[0], 50);
    EXPECT_EQ(r.Trajectory[51], 0);
    EXPECT_EQ(r.HalfLine[50], 25);
    EXPECT_EQ(r.Steps, 0);
    EXPECT_FALSE(r.EquilibriumSeen);
}

TEST_F(Difusion, SeveralSamplesWarnsOfOddBallsAndGoesOn)
{
    // Fifteen balls: the warning, then acceptance when E >= 8, and with
    // E = 7 a second box and no record.
    ResultadoOpciones r = AceptaVariasMuestras({15, 7, 2, ChartVariant::Equilibrium});
    ASSERT_EQ(r.mensajes.size(), 2u);
    EXPECT_EQ(r.mensajes[0].text, kVariasMuestrasBolasImpares.text);
    EXPECT_EQ(r.mensajes[1].text, kVariasMuestrasSinEquilibrio.text);
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);

    r = AceptaVariasMuestras({15, 8, 2, ChartVariant::Equilibrium});
    ASSERT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0].text, kVariasMuestrasBolasImpares.text);
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(g_SimulationMode, SimulationMode::SeveralSamples);
    EXPECT_EQ(g_pSeveralSamplesRun->Result, std::vector<float>(8, 0.0f));

    // Values that the data exchange refuses with its own message.
    for (OpcionesVariasMuestras o : {OpcionesVariasMuestras{16, 50, 1}, OpcionesVariasMuestras{51, 50, 2},
             OpcionesVariasMuestras{16, 2001, 2}, OpcionesVariasMuestras{16, 50, 101},
             OpcionesVariasMuestras{0, 50, 2}}) {
        IniciaEstadoDifusion();
        r = AceptaVariasMuestras(o);
        EXPECT_TRUE(r.mensajes.empty());
        EXPECT_FALSE(r.aceptado);
        EXPECT_EQ(g_SimulationMode, SimulationMode::None);
    }
    EXPECT_TRUE(AceptaVariasMuestras({}).aceptado); // the defaults
}

// --- One-sample runs ---------------------------------------------------------

TEST_F(Difusion, TwoOneSampleClicksAddTheirTalliesAndKeepTheLastTrajectory)
{
    for (ChartVariant v : {ChartVariant::Equilibrium, ChartVariant::NullValue}) {
        IniciaEstadoDifusion();
        const int N = 4, E = 20; // small enough to empty A now and then
        crt::srand(1);
        const CorridaEsperada uno = unaMuestraEsperada(N, E);
        const CorridaEsperada dos = unaMuestraEsperada(N, E);
        crt::srand(1);
        ASSERT_TRUE(AceptaUnaMuestra({N, E, v}).aceptado);
        Registro reg;
        EXPECT_EQ(CorridaAutomatica(reg.avisos()), SimulationMode::OneSample);
        EXPECT_EQ(CorridaAutomatica(reg.avisos()), SimulationMode::OneSample);

        const OneSampleRun& r = *g_pOneSampleRun;
        const bool eq = v == ChartVariant::Equilibrium;
        std::vector<std::int32_t> equilibrio(E + 1), vacio(E + 1);
        for (int l = 0; l <= E; ++l) {
            equilibrio[l] = uno.equilibrio[l] + dos.equilibrio[l];
            vacio[l] = uno.vacio[l] + dos.vacio[l];
        }
        EXPECT_EQ(r.Runs, 2);
        EXPECT_EQ(r.ChartTally, eq ? equilibrio : vacio);
        EXPECT_EQ(r.OtherTally, eq ? vacio : equilibrio);
        EXPECT_EQ(r.Trajectory, std::vector<std::int32_t>(dos.trayectoria.begin(), dos.trayectoria.end()));
        EXPECT_EQ(r.Balls, (std::vector<std::int32_t>{1, 2, 3, 4}));
        for (int j = 0; j <= E; ++j)
            EXPECT_EQ(ValorGraficoDerecho(j), static_cast<float>(r.ChartTally[j] / 2.0)) << j;
        // The fixture is worth something only if both events were seen.
        EXPECT_GT(std::accumulate(vacio.begin(), vacio.end(), 0), 0);
        EXPECT_GT(std::accumulate(equilibrio.begin(), equilibrio.end(), 0), 0);

        // Every picture change pauses; none repeats the picture shown.
        ASSERT_FALSE(reg.dibujos.empty());
        int anterior = kDibujoInicial;
        for (const auto& [estado, pausa] : reg.dibujos) {
            EXPECT_TRUE(pausa);
            EXPECT_NE(estado, anterior);
            anterior = estado;
        }
        EXPECT_EQ(reg.repintados, 0);
    }
}

TEST_F(Difusion, OneSamplePicturesFollowTheCountEveryFifthOfTheRun)
{
    // E = 20: the ladder at extractions 1, 5, 9, 13 and 17, the two events
    // wherever they happen. Pictures are checked against the same counts.
    const int N = 4, E = 20;
    const CorridaEsperada esperada = unaMuestraEsperada(N, E);
    std::vector<std::pair<int, bool>> dibujos;
    int mostrado = kDibujoInicial;
    auto muestra = [&](int e) {
        if (e != kDibujoSinCambio && e != mostrado)
            dibujos.emplace_back(mostrado = e, true);
    };
    for (int l = 0; l < E; ++l) {
        if (l % 4 == 0)
            muestra(EstadoContenedor(esperada.trayectoria[l + 1], N));
        if (esperada.equilibrio[l])
            muestra(6);
        if (esperada.vacio[l])
            muestra(11);
    }
    crt::srand(1);
    ASSERT_TRUE(AceptaUnaMuestra({N, E, ChartVariant::Equilibrium}).aceptado);
    Registro reg;
    CorridaAutomatica(reg.avisos());
    EXPECT_EQ(reg.dibujos, dibujos);
}

TEST_F(Difusion, TwoBallsReachEquilibriumAtTheFirstExtractionOfEveryRun)
{
    ASSERT_TRUE(AceptaUnaMuestra({2, 3, ChartVariant::Equilibrium}).aceptado);
    for (int i = 0; i < 5; ++i)
        CorridaAutomatica({});
    const OneSampleRun& r = *g_pOneSampleRun;
    // Equilibrium comes back at the third extraction of some runs, but only
    // the first of a run counts.
    EXPECT_EQ(r.ChartTally, (std::vector<std::int32_t>{5, 0, 0, 0}));
    EXPECT_EQ(r.Trajectory[1], 1);
    EXPECT_EQ(ValorGraficoDerecho(0), 1.0f);
}

TEST_F(Difusion, OneBallRunsShorterThanFiveExtractionsStillShowEachOne)
{
    // E < 5 leaves no fifth of the run: the picture follows every
    // extraction. One ball leaves A and comes back at every extraction; an
    // empty A is "all in A" on the ladder (h = 0) and then the null value.
    ASSERT_TRUE(AceptaUnaMuestra({1, 3, ChartVariant::NullValue}).aceptado);
    Registro reg;
    CorridaAutomatica(reg.avisos());
    const OneSampleRun& r = *g_pOneSampleRun;
    EXPECT_EQ(r.Trajectory, (std::vector<std::int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(r.ChartTally, (std::vector<std::int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(r.OtherTally, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(reg.dibujos,
        (std::vector<std::pair<int, bool>>{{1, true}, {11, true}, {2, true}, {1, true}, {11, true}}));
    EXPECT_EQ(PasoDibujo(4), 1);
    EXPECT_EQ(PasoDibujo(10), 2);
}

// --- Several-samples runs ------------------------------------------------------

TEST_F(Difusion, SeveralSamplesSharesMatchTheModelAndAreFreshAtEveryClick)
{
    // With an even N, A cannot empty before it passes equilibrium, so the
    // null value is counted beside equilibrium only with an odd N.
    const int E = 40, S = 20;
    struct Caso {
        int N;
        ChartVariant v;
        bool terminan, otros;
    } casos[] = {
        {6, ChartVariant::Equilibrium, true, false},
        {6, ChartVariant::NullValue, true, true},
        {5, ChartVariant::Equilibrium, false, true},
    };
    for (const Caso& c : casos) {
        IniciaEstadoDifusion();
        crt::srand(1);
        variasEsperadas(c.N, E, S, c.v);
        const MuestrasEsperadas dos = variasEsperadas(c.N, E, S, c.v);
        crt::srand(1);
        ASSERT_TRUE(AceptaVariasMuestras({c.N, E, S, c.v}).aceptado);
        Registro reg;
        EXPECT_EQ(CorridaAutomatica(reg.avisos()), SimulationMode::SeveralSamples);
        EXPECT_EQ(CorridaAutomatica(reg.avisos()), SimulationMode::SeveralSamples);
        const SeveralSamplesRun& r = *g_pSeveralSamplesRun;
        int terminadas = 0, otros = 0;
        for (int j = 0; j < E; ++j) {
            EXPECT_EQ(r.Result[j], static_cast<float>(dos.grafico[j]) / static_cast<float>(S)) << c.N << " " << j;
            EXPECT_EQ(r.Other[j], static_cast<float>(dos.otro[j]) / static_cast<float>(S)) << c.N << " " << j;
            terminadas += dos.grafico[j];
            otros += dos.otro[j];
        }
        EXPECT_EQ(terminadas > 0, c.terminan) << c.N;
        EXPECT_EQ(otros > 0, c.otros) << c.N;
        for (int i = 0; i < c.N; ++i)
            EXPECT_EQ(r.Balls[i], i + 1); // every sample starts from a full A
        for (const auto& d : reg.dibujos)
            EXPECT_FALSE(d.second);
    }
}

TEST_F(Difusion, TwoBallsEndEverySampleAtTheFirstExtraction)
{
    // Equilibrium at extraction 1 always: one draw per sample, and a
    // second click gives the shares again instead of adding them.
    const int siguiente = drawAfter(8);
    crt::srand(1);
    ASSERT_TRUE(AceptaVariasMuestras({2, 5, 4, ChartVariant::Equilibrium}).aceptado);
    Registro reg;
    CorridaAutomatica(reg.avisos());
    CorridaAutomatica(reg.avisos());
    EXPECT_EQ(g_pSeveralSamplesRun->Result, (std::vector<float>{1, 0, 0, 0, 0}));
    EXPECT_EQ(g_pSeveralSamplesRun->Other, std::vector<float>(5, 0.0f));
    EXPECT_EQ(reg.repintados, 0);
    EXPECT_EQ(crt::rand(), siguiente);

    // Charting the null value, the equilibrium share of extraction 1 is 1
    // at every click.
    IniciaEstadoDifusion();
    ASSERT_TRUE(AceptaVariasMuestras({2, 20, 10, ChartVariant::NullValue}).aceptado);
    CorridaAutomatica({});
    CorridaAutomatica({});
    EXPECT_EQ(g_pSeveralSamplesRun->Other[0], 1.0f);
}

TEST_F(Difusion, OddBallsNeverEndASampleAtEquilibrium)
{
    const int N = 15, E = 50, S = 3;
    const int siguiente = drawAfter(S * E);
    crt::srand(1);
    ASSERT_TRUE(AceptaVariasMuestras({N, E, S, ChartVariant::Equilibrium}).aceptado);
    Registro reg;
    CorridaAutomatica(reg.avisos());
    EXPECT_EQ(g_pSeveralSamplesRun->Result, std::vector<float>(E, 0.0f));
    EXPECT_EQ(reg.repintados, S * E); // after every extraction
    EXPECT_EQ(crt::rand(), siguiente);
}

TEST_F(Difusion, NullValueSamplesShorterThanFiveExtractionsComplete)
{
    // One ball: every sample ends at extraction 1 with A empty; with two
    // samples every sample shows its pictures.
    ASSERT_TRUE(AceptaVariasMuestras({1, 1, 2, ChartVariant::NullValue}).aceptado);
    Registro reg;
    CorridaAutomatica(reg.avisos());
    EXPECT_EQ(g_pSeveralSamplesRun->Result, std::vector<float>{1.0f});
    EXPECT_EQ(reg.dibujos, (std::vector<std::pair<int, bool>>{{1, false}, {11, false}, {1, false}, {11, false}}));
}

// --- Manual steps ------------------------------------------------------------

TEST_F(Difusion, ManualSeriesMarksTheFirstEquilibriumAndEveryEmptyA)
{
    const int N = 2;
    crt::srand(1);
    Contenedores c(N);
    std::vector<int> trayectoria{N};
    for (int i = 0; i < kPasosManuales; ++i) {
        c.extrae(ExtractionKind::Manual);
        trayectoria.push_back(c.inA);
    }
    crt::srand(1);
    ASSERT_TRUE(AceptaManual({N}).aceptado);
    Registro reg;
    for (int i = 0; i < kPasosManuales; ++i) {
        ASSERT_EQ(CompruebaPasoManual(), ResultadoPasoManual::Hecho);
        ASSERT_EQ(PasoManual(reg.avisos()), ResultadoPasoManual::Hecho);
    }
    const ManualRun& r = *g_pManualRun;
    EXPECT_EQ(r.Steps, kPasosManuales);
    EXPECT_TRUE(r.EquilibriumSeen);
    int vacios = 0;
    for (int j = 0; j < kPasosManuales; ++j) {
        EXPECT_EQ(r.Trajectory[j + 1], trayectoria[j + 1]);
        EXPECT_EQ(r.EquilibriumMarks[j], j == 0 ? 1 : 0) << j; // the first extraction, once
        EXPECT_EQ(r.NullMarks[j], trayectoria[j + 1] == 0 ? 1 : 0) << j;
        vacios += r.NullMarks[j];
    }
    EXPECT_GT(vacios, 0);
    for (const auto& d : reg.dibujos)
        EXPECT_FALSE(d.second);
}

TEST_F(Difusion, The52ndManualClickChangesNothing)
{
    ASSERT_TRUE(AceptaManual({16}).aceptado);
    for (int i = 0; i < kPasosManuales; ++i)
        PasoManual({});
    const ManualRun antes = *g_pManualRun;
    const std::int16_t dibujo = g_PictureState;
    const int siguiente = drawAfter(kPasosManuales);
    crt::srand(1);
    for (int i = 0; i < kPasosManuales; ++i)
        crt::rand();

    Registro reg;
    EXPECT_EQ(CompruebaPasoManual(), ResultadoPasoManual::Limite);
    EXPECT_EQ(PasoManual(reg.avisos()), ResultadoPasoManual::Limite);
    const ManualRun& r = *g_pManualRun;
    EXPECT_EQ(r.Steps, kPasosManuales);
    EXPECT_EQ(r.Trajectory, antes.Trajectory);
    EXPECT_EQ(r.EquilibriumMarks, antes.EquilibriumMarks);
    EXPECT_EQ(r.NullMarks, antes.NullMarks);
    EXPECT_EQ(r.Balls, antes.Balls);
    EXPECT_EQ(g_PictureState, dibujo);
    EXPECT_TRUE(reg.dibujos.empty());
    EXPECT_EQ(crt::rand(), siguiente); // no draw
    EXPECT_EQ(kLimiteManual.text, " Pulse de nuevo Opciones Manual ");
    EXPECT_EQ(kLimiteManual.caption, " Mensaje de error ");
}

TEST_F(Difusion, PlatesOutsideTheirModeDoNothing)
{
    const int siguiente = drawAfter(0);
    crt::srand(1);
    EXPECT_EQ(CorridaAutomatica({}), SimulationMode::None);
    EXPECT_EQ(PasoManual({}), ResultadoPasoManual::FueraDeModo);
    ASSERT_TRUE(AceptaManual({16}).aceptado);
    EXPECT_EQ(CorridaAutomatica({}), SimulationMode::None);
    DescartaResultados();
    ASSERT_TRUE(AceptaUnaMuestra({}).aceptado);
    EXPECT_EQ(PasoManual({}), ResultadoPasoManual::FueraDeModo);
    EXPECT_EQ(crt::rand(), siguiente);
}

TEST_F(Difusion, TheSameClicksAfterAStartGiveTheSameFile)
{
    auto sesion = [] {
        IniciaEstadoDifusion();
        crt::srand(1); // a new program start
        AceptaUnaMuestra({10, 30, ChartVariant::Equilibrium});
        CorridaAutomatica({});
        CorridaAutomatica({});
        const std::string unaMuestra = ContenidoFichero();
        DescartaResultados();
        AceptaManual({7});
        for (int i = 0; i < 9; ++i)
            PasoManual({});
        return unaMuestra + ContenidoFichero();
    };
    const std::string primera = sesion();
    EXPECT_EQ(sesion(), primera);
    EXPECT_NE(primera.find("\n\nOpción Automático"), std::string::npos);
}
