// The dice experiment without windows: the throw of one die, the play, the
// tallies, the limit and the rows of the data file.
#include "modules/dados/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// A seed whose first draw is 0.
unsigned seedDrawingZero()
{
    // The search has no upper bound and relies on some seed giving 0 first. On return that draw is
    // already spent, so the caller must seed again with the result.
    for (unsigned s = 0;; ++s) {
        crt::srand(s);
        if (crt::rand() == 0)
            return s;
    }
}

// The experiment lives in globals, so each test starts by resetting them; otherwise the plays and
// tallies of one test would leak into the next.
class Experimento : public ::testing::Test {
protected:
    void SetUp() override { IniciaEstadoDados(); }
};

} // namespace

TEST_F(Experimento, BalancedThrowsFollowTheGeneratorArithmetic)
{
    // From state 1 the draws are 41, 18467, 6334, 26500, 19169: u is
    // 0.00125, 0.5636, 0.1933, 0.8087 and 0.5850 against steps of 1/6.
    crt::srand(1);
    // The faces end at 0.1667, 0.3333, 0.5, 0.6667 and 0.8333. So 0.00125 gives 1, 0.5636 gives 4,
    // 0.1933 gives 2, 0.8087 gives 5 and 0.5850 gives 4.
    std::vector<int> caras;
    for (int i = 0; i < 5; ++i)
        caras.push_back(TiraDado(g_dProbCara));
    EXPECT_EQ(caras, (std::vector<int>{1, 4, 2, 5, 4}));
}

TEST_F(Experimento, ADrawOfZeroGivesSixEvenWhenSixIsImpossible)
{
    // Face 1 takes every u above 0 up to 1. A draw of 0 fails that strict lower bound and drops
    // through to 6, despite its probability of 0.
    const double cargado[6] = {1, 0, 0, 0, 0, 0};
    crt::srand(seedDrawingZero());
    EXPECT_EQ(TiraDado(cargado), 6);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(TiraDado(cargado), 1); // no other zero this early
}

TEST_F(Experimento, ThresholdsAreTheLeftToRightSums)
{
    // With faces 1..5 at 0.1 the cumulative steps are 0.1, 0.2,
    // 0.30000000000000004, 0.4, 0.5; u of a draw of 9830 is 0.29999...
    // and falls in face 3, u of 9831 (0.30003) in face 4.
    const double p[6] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.5};
    // The draws sit on both sides of a step: 3276 / 32767 is 0.09998 and stays in face 1, while
    // 3277 gives 0.10001 and moves to face 2.
    struct Caso {
        int draw, cara;
    } casos[] = {{3276, 1}, {3277, 2}, {9830, 3}, {9831, 4}, {16383, 5}, {16384, 6}, {32767, 6}};
    for (const Caso& c : casos) {
        // Find a seed whose first draw is the one wanted.
        unsigned s = 0;
        for (;; ++s) {
            crt::srand(s);
            if (crt::rand() == c.draw)
                break;
        }
        // The search has used up the wanted draw; seeding again makes it the one TiraDado gets.
        crt::srand(s);
        EXPECT_EQ(TiraDado(p), c.cara) << "draw " << c.draw;
    }
}

TEST_F(Experimento, APlayRecordsAndTalliesSumSmallestAndLargest)
{
    g_nDados = 5;
    crt::srand(77);
    std::vector<std::pair<int, int>> mostradas;
    ASSERT_TRUE(JuegaJugada([&](int cara, int pos) { mostradas.emplace_back(cara, pos); }));
    ASSERT_EQ(mostradas.size(), 5u);
    // The extremes start at the opposite ends of the face range, so that any first die sets them
    // correctly.
    int suma = 0, menor = 6, mayor = 1;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mostradas[i].second, i + 1);
        suma += mostradas[i].first;
        menor = std::min(menor, mostradas[i].first);
        mayor = std::max(mayor, mostradas[i].first);
    }
    EXPECT_EQ(g_nJugadas, 1);
    EXPECT_EQ(g_Jugadas[0].nSuma, suma);
    EXPECT_EQ(g_Jugadas[0].nMinimo, menor);
    EXPECT_EQ(g_Jugadas[0].nMaximo, mayor);
    // The tallies are indexed by the value itself, not by an offset from the smallest possible
    // one.
    EXPECT_EQ(g_nFrecSuma[suma], 1);
    EXPECT_EQ(g_nFrecMinimo[menor], 1);
    EXPECT_EQ(g_nFrecMaximo[mayor], 1);
}

TEST_F(Experimento, OneDieMakesSumSmallestAndLargestTheSameFace)
{
    g_nDados = 1;
    for (int k = 0; k < 300; ++k)
        ASSERT_TRUE(JuegaJugada(nullptr));
    for (int k = 0; k < 300; ++k) {
        EXPECT_EQ(g_Jugadas[k].nSuma, g_Jugadas[k].nMinimo);
        EXPECT_EQ(g_Jugadas[k].nSuma, g_Jugadas[k].nMaximo);
    }
    // One die can only sum 1 to 6, hence six points. Their relative frequencies add up to 1 except
    // for float rounding.
    EXPECT_EQ(PuntosGrafico(0), 6);
    float total = 0;
    for (int i = 1; i <= 6; ++i)
        total += FrecuenciaRelativa(0, i);
    EXPECT_NEAR(total, 1.0f, 1e-6);
}

TEST_F(Experimento, NewExperimentClearsTheTalliesAtItsFirstPlay)
{
    g_nDados = 12;
    for (int k = 0; k < 10; ++k)
        JuegaJugada(nullptr);
    CambiaNumeroDados(3); // what a move of the slider does
    // Changing the number of dice leaves the ten old plays in the tallies; the next play is what
    // clears them, and then counts itself as the only one.
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 10);
    JuegaJugada(nullptr);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 1);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0), 1);
    // The old rows are zeroed too, not just the play counter. Row 0 already belongs to the new
    // experiment, whose three dice reach 18 at most.
    EXPECT_EQ(g_Jugadas[1].nSuma, 0);
    EXPECT_LE(g_Jugadas[0].nSuma, 18);
}

TEST_F(Experimento, NothingIsCountedBeyondTheLimit)
{
    g_nDados = 2;
    for (int k = 0; k < MAX_JUGADAS; ++k)
        ASSERT_TRUE(JuegaJugada(nullptr));
    // Taken before the refused play, so that the last check shows it left the tallies untouched.
    const int sumas = std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0);
    EXPECT_FALSE(JuegaJugada(nullptr));
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_EQ(sumas, MAX_JUGADAS);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0), MAX_JUGADAS);
}

TEST_F(Experimento, FileRowsAndClosingBlock)
{
    g_nDados = 12;
    // The state is written by hand to give a known row. FilaFichero counts plays from 1, while
    // g_Jugadas starts at 0.
    g_nJugadas = 1;
    g_Jugadas[0] = {40, 6, 1};
    EXPECT_EQ(FilaFichero(1), "1\t40\t6\t1\n");
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\n\nLa muestra generada tiene un tamaño 1.\n"
        "\nCorresponde a la tirada simultánea de 12 dados.\n"
        "\nProbabilidad asociada a cada una de las caras:\n\n"
        "Cara 1: 0.1667\nCara 2: 0.1667\nCara 3: 0.1667\nCara 4: 0.1667\nCara 5: 0.1667\n"
        "Cara 6: 0.1667\n\n\n"
        "Programa DADOS.\nVexmoro.\n");
}

// The rule of one die as it reads, face by face, for a draw r.
int caraSegunLaRegla(int r, const double p[5])
{
    const double u = r * 1.0 / 32767.0;
    double c = p[0];
    if (u > 0 && u <= c)
        return 1;
    // Each face is open below and closed above. The steps are added one by one because rounding
    // matters: 0.1 + 0.1 + 0.1 is slightly more than 0.3.
    for (int k = 2; k <= 5; ++k) {
        const double antes = c;
        c = c + p[k - 1];
        if (antes < u && u <= c)
            return k;
    }
    // Six takes u of 0 and whatever lies above the five sums, so it needs no probability of its
    // own.
    return 6;
}

TEST_F(Experimento, EveryDrawGivesTheFaceOfTheRuleBalancedAndLoaded)
{
    const double juegos[][5] = {
        {1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6, 1.0 / 6},
        {0.1, 0.1, 0.1, 0.1, 0.1},
        {0.5, 0.1, 0.1, 0.1, 0.1},
        {1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0.25, 0.25, 0.125, 0.125, 0.125},
    };
    for (const auto& p : juegos) {
        SCOPED_TRACE(p[0]);
        for (int r = 0; r <= crt::kRandMax; ++r)
            ASSERT_EQ(CaraDeSorteo(r, p), caraSegunLaRegla(r, p)) << "draw " << r;
        // Four million throws follow the generator draw by draw.
        constexpr int kTiradas = 4'000'000;
        // Both sides use the same generator, so the throws are stored first and the sequence is
        // then replayed from the same seed. One draw too many or too few in TiraDado would shift
        // all later faces.
        std::vector<unsigned char> tiradas(kTiradas);
        crt::srand(12345);
        for (auto& t : tiradas)
            t = static_cast<unsigned char>(TiraDado(p));
        crt::srand(12345);
        for (int i = 0; i < kTiradas; ++i)
            ASSERT_EQ(tiradas[std::size_t(i)], caraSegunLaRegla(crt::rand(), p)) << "throw " << i;
    }
}
