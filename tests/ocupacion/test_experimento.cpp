// The occupancy experiment without windows: the cell draw, the placements
// under the three statistics, the events and their probabilities, the
// limits, the checks of the dialogs and the data file's texts.
#include "modules/ocupacion/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The generator as a plain sequence, to tell which draws a play used.
struct Secuencia {
    // Unsigned 32-bit state, so the product wraps modulo 2^32 as the sequence needs; a signed type
    // would overflow.
    std::uint32_t x;
    int siguiente()
    {
        x = x * 214013u + 2531011u;
        // Bits 16 to 30 give a value from 0 to 32767. From seed 1 the state becomes 2745024, and
        // 2745024 >> 16 is 41, the first draw.
        return static_cast<int>((x >> 16) & 0x7FFF);
    }
};

// The generator stands right after the draws the reference has taken.
void ExpectMismaPosicion(Secuencia ref)
{
    // Three values in a row are compared because a single 15-bit value could agree by chance. The
    // reference comes in by value, so the caller's copy does not advance, while the real generator
    // does.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(crt::rand(), ref.siguiente()) << "the play used another number of draws";
}

// Copies the first ancho entries of a fixed-width row, so that it compares with a vector of M or n
// elements. The width must not exceed MAX_HUECOS.
std::vector<int> Fila(const int (&fila)[MAX_HUECOS], int ancho) { return {fila, fila + ancho}; }

// The code of a refusal, read from its caption ("ERROR 1002"); 0 for none.
int Codigo(const ErrorOcupacion& e)
{
    if (!e)
        return 0;
    // rfind with position 0 can only match at the start, so this is a prefix test. As an EXPECT it
    // lets the function go on and return a code.
    EXPECT_EQ(e->caption.rfind("ERROR ", 0), 0u) << e->caption;
    EXPECT_EQ(e->type, MB_ICONERROR);
    // The prefix "ERROR " has six characters, so the number starts at offset 6. atoi gives 0 when
    // no digits stand there, the same value as for no refusal.
    return std::atoi(e->caption.c_str() + 6);
}

// The experiment lives in globals, so the fixture resets it and seeds the generator with 1 before
// each test. Without that a test would depend on the plays of the one before.
class Ocupacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoOcupacion();
        crt::srand(1);
    }
    // The options dialog accepted with these values, then a new experiment.
    static void Configura(int M, int n, int distinguibles, int exclusion)
    {
        // The options are stored before the new experiment because the start distribution of event
        // 4 depends on them: one particle in each of the first n cells. An ASSERT here leaves only
        // this helper, and the calling test goes on.
        ASSERT_FALSE(AceptaOpciones(M, n, distinguibles, exclusion));
        NuevoExperimento();
    }
    // The events dialog accepted with k, N and the distribution of event 4.
    static void FijaSucesos(int k, int N, const std::array<int, MAX_HUECOS>& suceso4)
    {
        IniciaEdicionSuceso4();
        // The whole working row is overwritten. Cells that a test leaves out of its list are zero
        // through aggregate initialisation.
        std::copy(suceso4.begin(), suceso4.end(), g_aSuceso4Edicion);
        // Cell 1 is passed as the cell on show with the count it already has. AceptaSucesos puts
        // the count on show into the distribution before it adds up, so another value here would
        // change the sum.
        const ErrorOcupacion e = AceptaSucesos(k, N, 1, suceso4[0]);
        ASSERT_FALSE(e) << e->text;
    }
    static std::array<std::string, 4> Teoria()
    {
        const ValoresTeoricos t = CalculaValoresTeoricos();
        return {t.strValor[0], t.strValor[1], t.strValor[2], t.strValor[3]};
    }
};

} // namespace

// --- The cell draw -----------------------------------------------------------

TEST_F(Ocupacion, CellDrawStaysInRangeAtBothEndsAndSplitsTheDrawsEvenly)
{
    for (int R = 1; R <= MAX_HUECOS; ++R) {
        // Cells are numbered from 1, so they index the counters directly; slots 0 and R + 1 stay
        // at zero and are cut off in the comparison for R = 3.
        std::vector<int> veces(R + 2, 0);
        for (int r = 0; r <= crt::kRandMax; ++r) {
            const int c = HuecoDeValor(r, R);
            ASSERT_GE(c, 1) << "R " << R << " r " << r;
            ASSERT_LE(c, R) << "R " << R << " r " << r;
            ++veces[c];
        }
        EXPECT_EQ(HuecoDeValor(0, R), 1);
        EXPECT_EQ(HuecoDeValor(32767, R), R); // exact R / 32767 would give R + 1
        // In whole numbers this says that a cell's share differs from 32768 / R by at most one
        // draw. For R = 3, 10922 * 3 = 32766 lies 2 away from 32768, within the 3 allowed.
        for (int c = 1; c <= R; ++c)
            EXPECT_LE(std::abs(veces[c] * R - 32768), R) << "R " << R << " cell " << c;
        // Fixes where the uneven draws go: 0 to 10922 give cell 1, 10923 to 21844 cell 2, and
        // 21845 to 32767 cell 3, which includes the top value.
        if (R == 3) {
            EXPECT_EQ(std::vector<int>(veces.begin() + 1, veces.end() - 1), (std::vector<int>{10923, 10922, 10923}));
        }
    }
}

// --- Placements --------------------------------------------------------------

TEST_F(Ocupacion, TwoParticlesInFourCellsFromStateOne)
{
    // Draws 41, 18467, 6334, 26500, ...: ranges 4 and 4, or 4 and 3 from the
    // cells still free, happen to give the same cells here.
    const std::vector<std::vector<int>> esperadas{{1, 3}, {1, 4}, {3, 2}, {2, 4}, {4, 3}};
    for (int exclusion : {0, 1}) {
        Configura(4, 2, 1, exclusion);
        // Both passes must start at draw 41. That draw gives cell 1; 18467 then gives cell 3 out
        // of four, and also the second of the free cells 2, 3, 4, which is cell 3 again.
        crt::srand(1);
        for (int p = 0; p < 5; ++p) {
            ASSERT_TRUE(JuegaJugada());
            EXPECT_EQ(Fila(g_aHuecoParticula[p], 2), esperadas[p]) << "exclusion " << exclusion << " play " << p + 1;
            EXPECT_EQ(Fila(g_aDestino, 2), esperadas[p]);
            std::vector<int> ocupacion(4, 0);
            for (int c : esperadas[p])
                ++ocupacion[c - 1];
            EXPECT_EQ(Fila(g_aOcupacion[p], 4), ocupacion);
        }
        EXPECT_EQ(g_nJugadas, 5);
        // Five plays of two particles take ten draws with or without exclusion: a taken cell is
        // left out of the range beforehand, so no draw is thrown away.
        Secuencia ref{1};
        for (int i = 0; i < 10; ++i)
            ref.siguiente();
        ExpectMismaPosicion(ref);
    }
}

TEST_F(Ocupacion, EveryCaseFollowsItsRuleDrawForDraw)
{
    // Each case against a plain reading of its rule, play by play over the
    // same draws, ending at the same place of the generator.
    struct Caso {
        // The first three cases use exclusion, the next two independent particles, the last three
        // indistinguishable particles without exclusion. M = n = 20 runs the arrays at full width.
        int M, n, distinguibles, exclusion;
    } casos[] = {{5, 3, 0, 1}, {20, 20, 1, 1}, {6, 4, 0, 1}, {7, 4, 1, 0}, {20, 20, 1, 0},
        {2, 2, 0, 0}, {5, 5, 0, 0}, {6, 3, 0, 0}};
    for (const Caso& k : casos) {
        Configura(k.M, k.n, k.distinguibles, k.exclusion);
        crt::srand(12345);
        Secuencia ref{12345};
        for (int p = 0; p < 300; ++p) {
            std::vector<int> celdas(k.n);
            // Exclusion is looked at first: with it the cells are drawn in the same way whether or
            // not the particles are distinguishable.
            if (k.exclusion) {
                std::vector<int> libres(k.M);
                std::iota(libres.begin(), libres.end(), 1);
                for (int& c : celdas) {
                    // The draw picks a place in the list of free cells, not a cell number. With M
                    // = 5, place 2 is cell 2; once that is gone, place 2 is cell 3.
                    const int j = HuecoDeValor(ref.siguiente(), static_cast<int>(libres.size()));
                    c = libres[j - 1];
                    // The remaining cells must stay in ascending order. Filling the gap with the
                    // last cell would be as random, but would turn later draws into other cells.
                    libres.erase(libres.begin() + (j - 1));
                }
            } else if (k.distinguibles) {
                for (int& c : celdas)
                    c = HuecoDeValor(ref.siguiente(), k.M);
            } else {
                // A set out of order is thrown away whole and drawn again. Each occupancy has
                // exactly one non-descending order, so all become equally likely: for M = n = 2,
                // (1,1), (1,2) and (2,2) stay and (2,1) is redrawn. The order is tested only after
                // n draws; stopping at the first descent would use fewer draws and shift the later
                // plays.
                do {
                    for (int& c : celdas)
                        c = HuecoDeValor(ref.siguiente(), k.M);
                } while (!std::is_sorted(celdas.begin(), celdas.end()));
            }
            std::vector<int> ocupacion(k.M, 0);
            for (int c : celdas)
                ++ocupacion[c - 1];

            ASSERT_TRUE(JuegaJugada());
            ASSERT_EQ(Fila(g_aHuecoParticula[p], k.n), celdas) << k.M << " " << k.n << " play " << p + 1;
            ASSERT_EQ(Fila(g_aOcupacion[p], k.M), ocupacion) << k.M << " " << k.n << " play " << p + 1;
            // g_aDestino is compared only where no set is redrawn, with one draw for each
            // particle.
            if (k.exclusion || k.distinguibles) {
                ASSERT_EQ(Fila(g_aDestino, k.n), celdas);
            }
            if (k.exclusion) {
                ASSERT_TRUE(std::all_of(ocupacion.begin(), ocupacion.end(), [](int o) { return o <= 1; }));
            }
        }
        // Checked once after 300 plays, since a surplus or missing draw in an earlier play would
        // still show in the position here.
        ExpectMismaPosicion(ref);
    }
}

TEST_F(Ocupacion, IndistinguishableParticlesMakeEveryOccupancyEquallyLikely)
{
    // M = n = 2: (2, 0), (1, 1) and (0, 2) a third each, where independent
    // particles would give (1, 1) half of the time.
    Configura(2, 2, 0, 0);
    g_nJugadasAuto = 30000;
    ASSERT_TRUE(JuegaJugadasAutomaticas());
    int veces[3] = {0, 0, 0};
    // With two particles in two cells, the count of cell 1 names the whole vector: 2 is (2, 0), 1
    // is (1, 1) and 0 is (0, 2).
    for (int p = 0; p < g_nJugadas; ++p)
        ++veces[g_aOcupacion[p][0]];
    // The standard deviation of a frequency near 1/3 over 30000 plays is about 0.0027, so the
    // margin is more than four of them. It is far too narrow for the 1/2 of independent particles.
    for (int v : veces)
        EXPECT_NEAR(v / 30000.0, 1.0 / 3, 0.012);
}

TEST_F(Ocupacion, RelativeFrequenciesApproachTheTheory)
{
    // Two cases for each of the three statistics. The counts of event 4 must add up to n, or the
    // dialog refuses them and the case would run with the start events.
    struct Caso {
        int M, n, distinguibles, exclusion, k, N;
        std::array<int, MAX_HUECOS> suceso4;
    } casos[] = {
        {5, 5, 0, 0, 2, 2, {2, 0, 1, 1, 1}},
        {6, 3, 0, 0, 1, 2, {0, 1, 0, 2, 0, 0}},
        {4, 3, 1, 0, 1, 2, {2, 1, 0, 0}},
        {6, 4, 1, 0, 0, 3, {1, 1, 2, 0, 0, 0}},
        {6, 3, 1, 1, 1, 2, {1, 0, 1, 0, 1, 0}},
        {5, 4, 0, 1, 0, 2, {1, 1, 1, 1, 0}},
    };
    for (const Caso& c : casos) {
        Configura(c.M, c.n, c.distinguibles, c.exclusion);
        FijaSucesos(c.k, c.N, c.suceso4);
        // Over 20000 plays the standard deviation is at most 0.0036, against a margin of 0.015.
        // The seed is set once in SetUp, so adding or changing a case changes the draws of those
        // after it.
        g_nJugadasAuto = 20000;
        ASSERT_TRUE(JuegaJugadasAutomaticas());
        const Frecuencias f = CalculaFrecuencias();
        const ValoresTeoricos t = CalculaValoresTeoricos();
        for (int e = 0; e < 4; ++e)
            EXPECT_NEAR(f.dRelativa[e], t.dValor[e], 0.015) << "M " << c.M << " n " << c.n << " event " << e + 1;
    }
}

// --- Events and theory ---------------------------------------------------------

TEST_F(Ocupacion, FrequenciesCountTheFourEventsOverThePlays)
{
    Configura(4, 3, 1, 0);
    // With no plays yet the relative frequency must come out as 0.00 and not as 0 / 0.
    Frecuencias f = CalculaFrecuencias();
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(f.strAbsoluta[e], "0");
        EXPECT_EQ(f.strRelativa[e], "0.00");
    }
    // Occupancies of three plays; event 4 asks for (1, 1, 1, 0), k = 1, N = 2.
    const int filas[3][4] = {{1, 1, 1, 0}, {0, 2, 1, 0}, {1, 1, 0, 1}};
    // Rows are written straight into the globals, without playing. The new experiment has cleared
    // them, so the cells beyond the fourth are zero.
    for (int p = 0; p < 3; ++p)
        std::copy(filas[p], filas[p] + 4, g_aOcupacion[p]);
    g_nJugadas = 3;
    g_nSucesoK = 1;
    g_nSucesoN = 2;
    f = CalculaFrecuencias();
    // Only row 1 has one particle in each of the first n cells, and only it equals the
    // distribution of event 4. Rows 1 and 3 have k = 1 in cell 1, and the same two have cells 1
    // and 2 both occupied.
    EXPECT_EQ((std::vector<int>(f.nAbsoluta, f.nAbsoluta + 4)), (std::vector<int>{1, 2, 2, 1}));
    EXPECT_EQ(f.strAbsoluta[1], "2");
    EXPECT_EQ(f.strRelativa[0], "0.33");
    EXPECT_EQ(f.strRelativa[1], "0.67");
    EXPECT_DOUBLE_EQ(f.dRelativa[2], 2.0 / 3);
}

TEST_F(Ocupacion, TheoryOfTheStartValuesAndOfTheExamples)
{
    // With M = n = 5 and indistinguishable particles there are C(9, 5) = 126 vectors. One of them
    // gives 1/126 = 7.9365E-003, cell 1 is empty in C(8, 5) = 56, or 0.4444, and occupied in the
    // other 70. The exponent is written with three digits.
    EXPECT_EQ(Teoria(), (std::array<std::string, 4>{"7.9365E-003", "4.4444E-001", "5.5556E-001", "7.9365E-003"}));

    struct Caso {
        int M, n, distinguibles, exclusion, k, N;
        std::array<int, MAX_HUECOS> suceso4;
        std::array<double, 4> teoria;
    } casos[] = {
        // Exclusion with M = n: events 1, 3 and 4 are certain for every N.
        {4, 4, 1, 1, 1, 3, {1, 1, 1, 1}, {1, 1, 1, 1}},
        // Exclusion with N above M - n; k = 0 and k = 1 as (M - n) / M, n / M.
        {5, 3, 0, 1, 0, 3, {1, 1, 1}, {0.1, 0.4, 0.1, 0.1}},
        {5, 4, 1, 1, 1, 2, {1, 1, 1, 1}, {0.2, 0.8, 0.6, 0.2}},
        {5, 2, 1, 1, 0, 1, {1, 1}, {0.1, 0.6, 0.4, 0.1}},
        // Indistinguishable, M = n = 2: one vector in three.
        {2, 2, 0, 0, 0, 1, {1, 1}, {1.0 / 3, 1.0 / 3, 2.0 / 3, 1.0 / 3}},
        // Distinguishable: n! / M^n, (M - 1)^n / M^n, inclusion-exclusion.
        {2, 2, 1, 0, 0, 1, {1, 1}, {0.5, 0.25, 0.75, 0.5}},
        {3, 3, 1, 0, 2, 1, {2, 1, 0}, {6.0 / 27, 6.0 / 27, 1 - 8.0 / 27, 3.0 / 27}},
        {3, 3, 1, 0, 3, 3, {0, 0, 3}, {6.0 / 27, 1.0 / 27, 6.0 / 27, 1.0 / 27}},
        // Indistinguishable, k = n and N = n.
        {6, 3, 0, 0, 3, 3, {0, 0, 0, 3}, {1.0 / 56, 1.0 / 56, 1.0 / 56, 1.0 / 56}},
    };
    // Two cases by hand: three independent particles with k = 2 give C(3, 2) * 2 = 6 of 27
    // placements, and (2, 1, 0) gives 3! / (2! 1!) = 3 of 27. With exclusion, M = 5 and n = 3,
    // there are C(5, 3) = 10 sets of cells.
    for (const Caso& c : casos) {
        Configura(c.M, c.n, c.distinguibles, c.exclusion);
        FijaSucesos(c.k, c.N, c.suceso4);
        const ValoresTeoricos t = CalculaValoresTeoricos();
        for (int e = 0; e < 4; ++e) {
            EXPECT_NEAR(t.dValor[e], c.teoria[e], 1e-12) << "M " << c.M << " n " << c.n << " event " << e + 1;
            // The text must be the formatted form of the same value, so the two fields cannot
            // drift apart.
            EXPECT_EQ(t.strValor[e], crt::format("%.4E", t.dValor[e]));
        }
    }
}

TEST_F(Ocupacion, FactorialsOfNegativeArgumentsEndAndCountNothing)
{
    EXPECT_EQ(Factorial(0), 1.0);
    EXPECT_EQ(Factorial(1), 1.0);
    EXPECT_EQ(Factorial(20), 2432902008176640000.0);
    // Infinity makes a term with a negative factorial in its denominator vanish: 3! / (5! (-2)!)
    // becomes 0. The large negative argument shows that the function does not count down in search
    // of 0.
    EXPECT_TRUE(std::isinf(Factorial(-1)));
    EXPECT_TRUE(std::isinf(Factorial(-1000000)));
    EXPECT_EQ(Combinaciones(3, 5), 0.0);
    EXPECT_EQ(Combinaciones(3, -1), 0.0);
    EXPECT_EQ(Variaciones(2, 3), 0.0);
    EXPECT_EQ(Combinaciones(9, 5), 126.0);
    EXPECT_EQ(Variaciones(5, 3), 60.0);
    EXPECT_EQ((std::vector<int>{Signo(0), Signo(1), Signo(2), Signo(7)}), (std::vector<int>{1, -1, 1, -1}));
}

// --- Limits, runs and new experiments ---------------------------------------------

TEST_F(Ocupacion, FiftyThousandPlaysAndNotOneMore)
{
    Configura(6, 6, 0, 0);
    // The count is set directly, without the dialog; it equals what is left in an empty
    // experiment, so the run is admitted and fills the arrays to the last row.
    g_nJugadasAuto = MAX_JUGADAS;
    ASSERT_TRUE(JuegaJugadasAutomaticas());
    ASSERT_EQ(g_nJugadas, MAX_JUGADAS);
    for (int p = 0; p < MAX_JUGADAS; ++p) {
        const int* o = g_aOcupacion[p];
        ASSERT_EQ(std::accumulate(o, o + 6, 0), 6) << p;
        ASSERT_TRUE(std::is_sorted(g_aHuecoParticula[p], g_aHuecoParticula[p] + 6)) << p;
    }
    // Notes the first value after seed 99 and seeds again. If a refused play drew anything, the
    // next value would no longer be this one.
    crt::srand(99);
    const int siguiente = crt::rand();
    crt::srand(99);
    EXPECT_FALSE(JuegaJugada());
    EXPECT_FALSE(ColocaParticulas());
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_EQ(crt::rand(), siguiente); // nothing drawn
    // The count still asks for 50000 plays and none are left.
    EXPECT_FALSE(JuegaJugadasAutomaticas());
}

TEST_F(Ocupacion, CountDialogAdmitsOneToWhatIsLeft)
{
    g_nJugadas = 49990;
    // Here false means no refusal, so 10 is accepted, exactly what is left of 50000. For
    // JuegaJugadasAutomaticas false means the opposite, that nothing was played.
    EXPECT_FALSE(AceptaJugadasAuto(10));
    EXPECT_EQ(g_nJugadasAuto, 10);
    for (int refused : {11, 0, -1}) {
        const ErrorOcupacion e = AceptaJugadasAuto(refused);
        EXPECT_EQ(Codigo(e), 3456);
        EXPECT_EQ(e->caption, "ERROR 3456");
        EXPECT_EQ(e->text, kTextoError3456);
        // A refused count leaves the last accepted one in place.
        EXPECT_EQ(g_nJugadasAuto, 10);
    }
    g_nJugadas = MAX_JUGADAS;
    EXPECT_TRUE(AceptaJugadasAuto(1));
    // A run whose count no longer fits plays nothing.
    g_nJugadas = 49995;
    // Five plays are left and the stored count is still 10. The run is all or nothing: it does not
    // play the five that would fit.
    EXPECT_FALSE(JuegaJugadasAutomaticas());
    EXPECT_EQ(g_nJugadas, 49995);
}

TEST_F(Ocupacion, NewExperimentClearsPlaysAndEventsButKeepsTheAutomaticCount)
{
    Configura(8, 4, 1, 0);
    // Puts all four particles in cell 1, with k = 2 and N = 3, so that each event value differs
    // from its start value.
    FijaSucesos(2, 3, {4});
    ASSERT_FALSE(AceptaJugadasAuto(250));
    ASSERT_TRUE(JuegaJugadasAutomaticas());
    ASSERT_EQ(g_nJugadas, 250);

    Configura(8, 4, 1, 0); // OK without a change starts over too
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(g_nSucesoK, 0);
    EXPECT_EQ(g_nSucesoN, 1);
    EXPECT_EQ(Fila(g_aSuceso4, 8), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Fila(g_aOcupacion[0], 8), std::vector<int>(8, 0));
    // Row 249 belongs to the last of the 250 plays, so this shows that the clearing reaches the
    // end of what was played.
    EXPECT_EQ(Fila(g_aHuecoParticula[249], 4), std::vector<int>(4, 0));
    EXPECT_EQ(g_nJugadasAuto, 250);
    EXPECT_EQ(CalculaFrecuencias().strRelativa[3], "0.00");
}

// --- Main dialog: chart, scene and animation ---------------------------------------

TEST_F(Ocupacion, CellsSitCentredOnTheCircle)
{
    // The circle has 20 positions and the cells take a block around 10 and 11. The listed cases
    // fit a first position of 10 - (M - 1) / 2 in whole numbers: 8 for both 5 and 6, and 1 for 20.
    struct Caso {
        int M;
        std::vector<int> posiciones;
    } casos[] = {{2, {10, 11}}, {5, {8, 9, 10, 11, 12}}, {6, {8, 9, 10, 11, 12, 13}}, {20, {}}};
    casos[3].posiciones.resize(20);
    std::iota(casos[3].posiciones.begin(), casos[3].posiciones.end(), 1);
    for (const Caso& c : casos) {
        ASSERT_FALSE(AceptaOpciones(c.M, 2, 1, 0));
        std::vector<int> posiciones;
        for (int h = 1; h <= c.M; ++h)
            posiciones.push_back(PosicionDeHueco(h));
        EXPECT_EQ(posiciones, c.posiciones);
        for (int q = 1; q <= 20; ++q) {
            const bool hueco = std::find(posiciones.begin(), posiciones.end(), q) != posiciones.end();
            // A hole takes precedence over the table. Positions 5 and 6 show the left part of the
            // table only while no cell lies there; with M = 20 they are holes.
            const FondoPosicion esperado = hueco ? FondoPosicion::Hueco
                : (q == 5 || q == 6)             ? FondoPosicion::MesaIzquierda
                                                 : FondoPosicion::Mesa;
            EXPECT_EQ(FondoDePosicion(q), esperado) << "M " << c.M << " q " << q;
        }
    }
}

TEST_F(Ocupacion, TheLastPlayGivesTheChartAndTheAnimation)
{
    // State before any play: the chart has a point for each of the 5 start cells, the values are
    // zero and there is no ball to move.
    EXPECT_EQ(PuntosGrafico(), 5);
    EXPECT_EQ(ValorGrafico(1), 0.0f);
    EXPECT_EQ(AnimacionUltimaJugada().nBolas, 0);

    // Indistinguishable: the balls go together, the occupied holes light.
    Configura(6, 4, 0, 0);
    crt::srand(7);
    for (int p = 0; p < 3; ++p)
        ASSERT_TRUE(JuegaJugada());
    AnimacionJugada a = AnimacionUltimaJugada();
    EXPECT_EQ(a.bEnGrupo, 1);
    EXPECT_EQ(a.nBolas, 4);
    std::vector<int> ocupados;
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(ValorGrafico(c), static_cast<float>(g_aOcupacion[2][c - 1]));
        if (g_aOcupacion[2][c - 1] > 0)
            ocupados.push_back(c);
    }
    // Each occupied cell is listed once, in ascending order, so there can be fewer holes than
    // balls: (2, 0, 1, 1, 0, 0) has four balls and the holes 1, 3, 4.
    EXPECT_EQ(std::vector<int>(a.aHuecos, a.aHuecos + a.nHuecos), ocupados);

    // Distinguishable under exclusion: one ball after another, to n
    // different holes, the cells recorded for each particle.
    Configura(20, 20, 1, 1);
    ASSERT_TRUE(JuegaJugada());
    a = AnimacionUltimaJugada();
    EXPECT_EQ(a.bEnGrupo, 0);
    EXPECT_EQ(a.nBolas, 20);
    const std::vector<int> huecos(a.aHuecos, a.aHuecos + a.nHuecos);
    EXPECT_EQ(huecos, Fila(g_aHuecoParticula[0], 20));
    // Sorting a copy keeps the order of the particles in the original. With M = n under exclusion
    // each cell is used exactly once, so the sorted list must be 1 to 20.
    std::vector<int> ordenados = huecos;
    std::sort(ordenados.begin(), ordenados.end());
    std::vector<int> todos(20);
    std::iota(todos.begin(), todos.end(), 1);
    EXPECT_EQ(ordenados, todos);
}

// --- Options and events dialogs ------------------------------------------------

TEST_F(Ocupacion, OptionsAreCheckedInOrderAndStoredOnlyWhenAccepted)
{
    struct Caso {
        int M, n, distinguibles, exclusion, codigo;
    } casos[] = {
        {20, 20, 1, 0, 0}, {20, 2, 1, 1, 0}, {6, 6, 0, 0, 0}, {6, 2, 0, 1, 0},
        {7, 2, 0, 1, 1302}, {7, 2, 0, 0, 1302}, {21, 2, 1, 0, 1301}, {1, 1, 1, 0, 1301}, {1, 5, 0, 0, 1301},
        {8, 9, 1, 0, 1303}, {8, 1, 1, 0, 1303}, {7, 8, 0, 0, 1302},
    };
    // Some cases break two rules and fix which one is reported: (1, 5) gives 1301 before the limit
    // on n, and (7, 8) gives 1302 before 1303. The limit of 6 cells for indistinguishable
    // particles holds under exclusion too.
    for (const Caso& c : casos) {
        // Each case starts from 5, 5, 0, 0, so that a refusal can be seen to have stored none of
        // the four values.
        IniciaEstadoOcupacion();
        const ErrorOcupacion e = AceptaOpciones(c.M, c.n, c.distinguibles, c.exclusion);
        EXPECT_EQ(Codigo(e), c.codigo) << c.M << " " << c.n;
        if (c.codigo == 0) {
            EXPECT_EQ((std::array<int, 4>{g_nHuecos, g_nParticulas, g_bDistinguibles, g_bExclusion}),
                (std::array<int, 4>{c.M, c.n, c.distinguibles, c.exclusion}));
        } else {
            EXPECT_EQ(e->caption, "ERROR " + std::to_string(c.codigo));
            EXPECT_EQ((std::array<int, 4>{g_nHuecos, g_nParticulas, g_bDistinguibles, g_bExclusion}),
                (std::array<int, 4>{5, 5, 0, 0}));
        }
    }
}

// The comparison is byte for byte, with accents and closing blanks, so this source and the one
// with the texts must keep the same encoding.
TEST_F(Ocupacion, ErrorTextsWordForWord)
{
    EXPECT_EQ(std::string(kTextoError1301), "ERROR 1301: El número de huecos debe estar comprendido entre 2 y 20 ");
    EXPECT_EQ(std::string(kTextoError1302),
        "ERROR 1302: En el caso de partículas indistinguibles se ha limitado el número máximo de huecos a 6 ");
    EXPECT_EQ(std::string(kTextoError1303),
        "ERROR 1303: El número de partículas debe estar comprendido entre 2 y el número de huecos ");
    EXPECT_EQ(std::string(kTextoError1101),
        "ERROR 1101: El valor del dato a proporcionar en el suceso 2 debe estar comprendido entre 0 y el número total "
        "de partículas. Si el principio de exclusión está activado, en cada hueco sólo puede haber cómo máximo una "
        "partícula ");
    EXPECT_EQ(std::string(kTextoError1102),
        "ERROR 1102: El valor del dato a proporcionar en el suceso 3 debe estar comprendido entre 1 y el número total "
        "de particulas ");
    EXPECT_EQ(std::string(kTextoError1002),
        "ERROR 1002: El número de partículas por hueco debe ser un número comprendido entre 0 y el número total de "
        "partículas. Si la opción de principio de exclusión se halla activada en cada hueco sólo puede haber una ó "
        "ninguna partícula ");
    EXPECT_EQ(TextoError1003(6, 5),
        "ERROR 1003. Has distribuido, como dato para este problema, 6 particulas frente al número total que "
        "inicialmente fijaste como dato: 5");
}

TEST_F(Ocupacion, TheCellSpinWrapsAndStoresOnlyAdmittedCounts)
{
    Configura(5, 3, 1, 0); // event 4 starts as 1, 1, 1, 0, 0
    IniciaEdicionSuceso4();
    // A step takes the cell on show, the count typed for it and the direction. It first stores the
    // count in the working copy, then moves, and returns the new cell with its own count.
    PasoHueco s = DaPasoHueco(1, 1, -1); // down from cell 1 shows cell M
    EXPECT_FALSE(s.error);
    EXPECT_EQ(s.nHueco, 5);
    EXPECT_EQ(s.nParticulasHueco, 0);
    s = DaPasoHueco(5, 2, +1); // up from cell M shows cell 1, 2 stored in cell 5
    EXPECT_EQ(s.nHueco, 1);
    EXPECT_EQ(s.nParticulasHueco, 1);
    EXPECT_EQ(Fila(g_aSuceso4Edicion, 5), (std::vector<int>{1, 1, 1, 0, 2}));
    // With n = 3 the counts run from 0 to 3, so both values lie just outside. Cell 2 keeps its 1,
    // yet the step still returns cell 3 along with the error.
    for (int refused : {-1, 4}) {
        s = DaPasoHueco(2, refused, +1); // refused, the step goes on
        EXPECT_EQ(Codigo(s.error), 1002);
        EXPECT_EQ(s.error->text, kTextoError1002);
        EXPECT_EQ(s.nHueco, 3);
        EXPECT_EQ(s.nParticulasHueco, 1);
    }
    s = DaPasoHueco(3, 3, 0); // a zero delta neither stores nor moves
    EXPECT_EQ(s.nHueco, 3);
    // The typed 3 comes back unchanged, while the working copy still holds 1 for that cell.
    EXPECT_EQ(s.nParticulasHueco, 3);
    EXPECT_EQ(Fila(g_aSuceso4Edicion, 5), (std::vector<int>{1, 1, 1, 0, 2}));
    EXPECT_EQ(Fila(g_aSuceso4, 5), (std::vector<int>{1, 1, 1, 0, 0})); // only OK stores

    // Under exclusion a count of 2 is refused and the cell keeps its count.
    Configura(5, 3, 1, 1);
    IniciaEdicionSuceso4();
    // Without exclusion 2 would be admitted, as n is 3; under exclusion the upper limit is 1.
    s = DaPasoHueco(1, 2, +1);
    EXPECT_EQ(Codigo(s.error), 1002);
    EXPECT_EQ(g_aSuceso4Edicion[0], 1);
}

TEST_F(Ocupacion, AcceptingTheEventsChecksKThenNThenTheCountOnShowThenTheSum)
{
    struct Caso {
        int exclusion, k, N, codigo;
    } casos[] = {
        {1, 2, 1, 1101}, {1, -1, 1, 1101}, {0, 6, 1, 1101}, {0, 5, 0, 1102}, {0, 5, 6, 1102}, {1, 1, 5, 0},
        {0, 5, 5, 0},
    };
    for (const Caso& c : casos) {
        Configura(5, 5, 1, c.exclusion);
        IniciaEdicionSuceso4();
        // Cell 1 is shown with the 1 it already holds, so the sum stays at 5 and only k and N
        // decide the outcome.
        const ErrorOcupacion e = AceptaSucesos(c.k, c.N, 1, 1);
        EXPECT_EQ(Codigo(e), c.codigo) << c.exclusion << " " << c.k << " " << c.N;
        EXPECT_EQ(g_nSucesoK, c.codigo ? 0 : c.k);
        EXPECT_EQ(g_nSucesoN, c.codigo ? 1 : c.N);
    }

    // n = M = 5 from 1, 1, 1, 1, 1: a 2 typed for cell 1 and a step up.
    Configura(5, 5, 0, 0);
    IniciaEdicionSuceso4();
    // Stores the 2 and moves to cell 2, leaving 2, 1, 1, 1, 1 in the working copy. That is 6
    // particles against n = 5, which the acceptance below refuses with 1003.
    DaPasoHueco(1, 2, +1);
    ErrorOcupacion e = AceptaSucesos(0, 1, 2, 1);
    EXPECT_EQ(Codigo(e), 1003);
    EXPECT_EQ(e->caption, "ERROR 1003");
    EXPECT_EQ(e->text, TextoError1003(6, 5));
    // The refusal leaves the accepted distribution alone, but the working copy keeps its 2 in cell
    // 1, and the next acceptance builds on it.
    EXPECT_EQ(Fila(g_aSuceso4, 5), (std::vector<int>{1, 1, 1, 1, 1}));

    // The count on show joins the sum: 0 typed for cell 2 (still on show)
    // makes the distribution 2, 0, 1, 1, 1.
    const int jugadas = g_nJugadas;
    e = AceptaSucesos(2, 3, 2, 0);
    EXPECT_FALSE(e) << e->text;
    EXPECT_EQ(Fila(g_aSuceso4, 5), (std::vector<int>{2, 0, 1, 1, 1}));
    EXPECT_EQ(g_nSucesoK, 2);
    EXPECT_EQ(g_nSucesoN, 3);
    // Accepting events does not start a new experiment, unlike accepting the options in the
    // dialog; the plays stay.
    EXPECT_EQ(g_nJugadas, jugadas);

    // A count on show that a step would refuse is refused: nothing stored.
    Configura(5, 3, 1, 1);
    IniciaEdicionSuceso4();
    // The 2 for cell 4 breaks the exclusion limit. It would also bring the sum to 5 against n = 3,
    // so the code 1002 shows that the count is checked before the sum.
    e = AceptaSucesos(1, 2, 4, 2);
    EXPECT_EQ(Codigo(e), 1002);
    EXPECT_EQ(Fila(g_aSuceso4Edicion, 5), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(g_nSucesoK, 0);
    EXPECT_EQ(g_nSucesoN, 1);
}

// --- Table and data file ---------------------------------------------------------

TEST_F(Ocupacion, TableColumnsFollowTheViewAndTheirCount)
{
    Configura(8, 5, 1, 0);
    EXPECT_TRUE(VistaParticulas(1));
    EXPECT_FALSE(VistaParticulas(0));
    // One column for the play number plus n particles here, or plus M cells in the other view.
    EXPECT_EQ(ColumnasTabla(true), 6);
    EXPECT_EQ(CabeceraTabla(true), "^JUGADA |^PARTICULA 1|^PARTICULA 2|^PARTICULA 3|^PARTICULA 4|^PARTICULA 5");
    EXPECT_EQ(ColumnasTabla(false), 9);
    EXPECT_EQ(CabeceraTabla(false),
        "^JUGADA |^HUECO 1|^HUECO 2|^HUECO 3|^HUECO 4|^HUECO 5|^HUECO 6|^HUECO 7|^HUECO 8");
    Configura(20, 20, 1, 0);
    // The play column takes 8 characters, the nine one-digit particles 13 each and the eleven
    // two-digit ones 14 each: 8 + 117 + 154 = 279.
    EXPECT_EQ(CabeceraTabla(true).size(), 279u);
    Configura(6, 3, 0, 0);
    EXPECT_FALSE(VistaParticulas(1)); // indistinguishable: always the cells view
}

TEST_F(Ocupacion, FileRowsEndInATabAndTheClosingBlockDescribesTheView)
{
    Configura(4, 2, 1, 0);
    crt::srand(1);
    for (int p = 0; p < 3; ++p)
        ASSERT_TRUE(JuegaJugada());
    // Plays (1, 3), (1, 4), (3, 2).
    EXPECT_EQ(FilaFichero(1, true), "1\t1\t3\t\n");
    EXPECT_EQ(FilaFichero(3, true), "3\t3\t2\t\n");
    // The same play in the other view: particles in cells 1 and 4 become the counts 1, 0, 0, 1.
    EXPECT_EQ(FilaFichero(2, false), "2\t1\t0\t0\t1\t\n");
    // These columns come without the play number, which only the file row adds.
    EXPECT_EQ(ColumnasJugada(3, false), (std::vector<std::string>{"0", "1", "1", "0"}));
    EXPECT_EQ(ColumnasJugada(2, true), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(BloqueFinalFichero(true),
        "\n\n\nLa muestra generada tiene un tamaño 3.\n"
        "El sistema tiene 4 huecos y 2 particulas.\n"
        "La tabla representa en qué agujero está cada partícula.\n"
        "Las partículas son distinguibles.\n"
        "No existe principio de exclusión.\n"
        "\n\n\n"
        "Programa TRINDEL.\nVexmoro.\n");

    // The second setup reverses the view, the kind of particles and the exclusion, so the other
    // wording of each of those three sentences is checked. The sample size is 1 because the new
    // experiment dropped the three plays.
    Configura(3, 2, 0, 1);
    ASSERT_TRUE(JuegaJugada());
    EXPECT_EQ(BloqueFinalFichero(false),
        "\n\n\nLa muestra generada tiene un tamaño 1.\n"
        "El sistema tiene 3 huecos y 2 particulas.\n"
        "La tabla representa el número de partículas en cada hueco.\n"
        "Las partículas son indistinguibles.\n"
        "Existe principio de exclusión.\n"
        "\n\n\n"
        "Programa TRINDEL.\nVexmoro.\n");
}
