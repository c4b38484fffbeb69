// The three-doors game without windows: draws at their thresholds, the
// host's rules, the click cycle, automatic runs, the exercise and the
// statistics of the views.
#include "modules/puertas/experimento.h"
#include "platform/crt.h"
#include "tests/puertas/cuentas_ejemplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

// The state x after a seed s is s; the first draw takes x1 = s * 214013 +
// 2531011 and returns bits 16..30 of x1. So a seed is found from the x1
// wanted by undoing that step.
std::uint32_t Inverso(std::uint32_t a)
{
    std::uint32_t x = a; // Newton's iteration for the inverse mod 2^32 of an odd a
    // An odd a is its own inverse in the lowest 3 bits, and each step doubles the correct bits: 6,
    // 12, 24, 48. Four steps already cover 32 bits and the fifth is spare. An even a has no
    // inverse, so the function must not be given one.
    for (int i = 0; i < 5; ++i)
        x *= 2u - a * x;
    return x;
}

// Unsigned arithmetic wraps mod 2^32, which is the generator's own modulus, so an x1 below 2531011
// needs no special case. The inverse exists because 214013 is odd.
unsigned SemillaDeEstado(std::uint32_t x1) { return (x1 - 2531011u) * Inverso(214013u); }

// A seed whose first draw is r.
unsigned Semilla(int r) { return SemillaDeEstado(static_cast<std::uint32_t>(r) << 16); }

// A seed whose first draw is r1 and whose second draw satisfies segundo.
unsigned Semilla(int r1, const std::function<bool(int)>& segundo)
{
    // The first draw shows 15 of the 32 bits of x1. The 17 it does not show, bits 0 to 15 and bit
    // 31, are free, and the loop goes through their values until the second draw suits the caller.
    for (std::uint32_t bajo = 0; bajo < (1u << 17); ++bajo) {
        // r1 sits in bits 16 to 30, so it must be from 0 to 32767. The low 16 bits of bajo go in
        // below it and its bit 16 moves up to bit 31: bajo 65536 sets bit 31 alone.
        const std::uint32_t x1 = (static_cast<std::uint32_t>(r1) << 16) | (bajo & 0xFFFFu) | ((bajo >> 16) << 31);
        const unsigned s = SemillaDeEstado(x1);
        // The search leaves the shared generator somewhere past the seed it found, so the caller
        // has to call srand with the result before playing.
        crt::srand(s);
        crt::rand();
        if (segundo(crt::rand()))
            return s;
    }
    // Marks the test as failed without stopping it; the test goes on with seed 0, and later
    // failures in it may come from that.
    ADD_FAILURE() << "no seed for " << r1;
    return 0;
}

// The value the generator gives next after the seed s and k draws.
int Valor(unsigned s, int k)
{
    // Restarts the shared generator and leaves it k + 1 draws after s.
    crt::srand(s);
    for (int i = 0; i < k; ++i)
        crt::rand();
    return crt::rand();
}

// The generator's next value is the one that follows k draws from seed s:
// exactly k draws were taken. The replay reseeds, so the value is read first.
void ExpectDraws(unsigned s, int k)
{
    const int siguiente = crt::rand();
    // After this check the generator no longer stands where the code under test left it, so a test
    // that goes on drawing has to seed again.
    EXPECT_EQ(siguiente, Valor(s, k)) << k << " draws expected";
}

// esperando is the number of plays between their first and final click, 0 or 1. Their first door
// and prize are already counted but the play is not, so only the two sums over doors include it.
// The sums of wins, losses and strategies must match in either state.
void ExpectInvariantes(int esperando)
{
    const ContadoresPuertas& c = g_Contadores;
    EXPECT_EQ(c.m_nJugadas, c.m_nGanadas + c.m_nPerdidas);
    EXPECT_EQ(c.m_nJugadas, c.m_nJugadasCambiando + c.m_nJugadasSinCambiar);
    EXPECT_EQ(c.m_nJugadasCambiando, c.m_nGanadasCambiando + c.m_nPerdidasCambiando);
    EXPECT_EQ(c.m_nJugadasSinCambiar, c.m_nGanadasSinCambiar + c.m_nPerdidasSinCambiar);
    EXPECT_EQ(c.m_nPrimeraEleccion[0] + c.m_nPrimeraEleccion[1] + c.m_nPrimeraEleccion[2], c.m_nJugadas + esperando);
    EXPECT_EQ(c.m_nPremioEnPuerta[0] + c.m_nPremioEnPuerta[1] + c.m_nPremioEnPuerta[2], c.m_nJugadas + esperando);
}

class Puertas : public ::testing::Test {
protected:
    // The game state is global, so without this a test would start from the counters,
    // probabilities and click cycle left by the one before.
    void SetUp() override { IniciaEstadoPuertas(); }
};

} // namespace

TEST(Semillas, TheHelperGivesTheWantedFirstDraw)
{
    // Both ends of the range are included: 32767 fills all 15 bits of a draw and 0 fills none.
    for (int r : {0, 1, 10922, 32767}) {
        crt::srand(Semilla(r));
        EXPECT_EQ(crt::rand(), r);
    }
}

// --- Draws ------------------------------------------------------------------

TEST_F(Puertas, UniformScaleIsOneOver32767InSinglePrecision)
{
    // The scale is the float nearest to 1/32767, a little below the exact value. That is why the
    // largest draw gives about 0.9999999991 and stays under 1.
    EXPECT_EQ(Uniforme(1), 3.0518509447574615e-05);
    EXPECT_EQ(Uniforme(32767), 32767 * 3.0518509447574615e-05);
    EXPECT_LT(Uniforme(32767), 1.0);
}

TEST_F(Puertas, PlayersDoorAtItsThresholds)
{
    struct Caso {
        int r, puerta;
    } casos[] = {{0, 3}, {1, 1}, {10922, 1}, {10923, 2}, {21844, 2}, {21845, 3}, {32767, 3}};
    for (const Caso& c : casos) {
        crt::srand(Semilla(c.r));
        EXPECT_EQ(SorteaPuertaJugador(), c.puerta) << "r " << c.r;
    }
}

TEST_F(Puertas, PlayersDoorOverEveryDrawFavoursDoorThree)
{
    int veces[4] = {};
    for (int r = 0; r <= crt::kRandMax; ++r) {
        crt::srand(Semilla(r));
        veces[SorteaPuertaJugador()] += 1;
    }
    // Draws 1 to 10922 and 10923 to 21844 give two bands of equal size. Door III has the 10923
    // draws from 21845 up plus the draw of 0, which makes 10924 and a total of 32768.
    EXPECT_EQ(veces[1], 10922);
    EXPECT_EQ(veces[2], 10922);
    EXPECT_EQ(veces[3], 10924);
}

TEST_F(Puertas, PrizeDoorAtItsThresholdsWithTheStartProbabilities)
{
    struct Caso {
        int r, puerta;
    } casos[] = {{0, 3}, {1, 1}, {10921, 1}, {10922, 2}, {21842, 2}, {21843, 3}, {32767, 3}};
    for (const Caso& c : casos) {
        crt::srand(Semilla(c.r));
        EXPECT_EQ(SorteaPremio(g_dProbPuerta[0], g_dProbPuerta[1]), c.puerta) << "r " << c.r;
    }
}

TEST_F(Puertas, CertainAndImpossibleDoorsStillYieldToADrawOfZero)
{
    // P = 1 on door I: always door I but for r = 0. P = 0 on door III
    // (0.5 for I and II): never door III but for r = 0. P = 0 on door I:
    // never door I.
    struct Caso {
        int puerta;
        double p;
        int esperadas[4]; // prizes per door over every draw
    } casos[] = {
        {1, 1.0, {0, 32767, 0, 1}},
        {3, 0.0, {0, 16383, 16384, 1}},
        {1, 0.0, {0, 0, 16383, 16385}},
    };
    for (const Caso& c : casos) {
        AplicaProbEjercicio(c.puerta, c.p);
        int veces[4] = {};
        for (int r = 0; r <= crt::kRandMax; ++r) {
            crt::srand(Semilla(r));
            veces[SorteaPremio(g_dProbPuerta[0], g_dProbPuerta[1])] += 1;
        }
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(veces[k], c.esperadas[k]) << "door " << c.puerta << " P " << c.p << ", prizes at " << k;
    }
}

// --- Host and switch ----------------------------------------------------------

TEST_F(Puertas, ClickedHostTakesTheOtherDoorOrSplitsByRemainderOf50)
{
    // With the prize elsewhere the host has one door left, 6 minus the other two, and r plays no
    // part. With the prize behind the chosen door, a remainder below 25 opens the lower-numbered
    // of the other two and one from 25 on the higher: 74 mod 50 = 24 gives door I, 32725 mod 50 =
    // 25 gives door II.
    struct Caso {
        int elegida, premio, r, presentador;
    } casos[] = {
        {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 1, 0, 3}, {2, 3, 0, 1}, {3, 1, 0, 2}, {3, 2, 0, 1},
        {1, 1, 24, 2}, {1, 1, 25, 3}, {1, 1, 49, 3}, {1, 1, 50, 2},
        {2, 2, 0, 1}, {2, 2, 32749, 3}, // 32749 mod 50 = 49
        {3, 3, 74, 1}, {3, 3, 32767, 1}, {3, 3, 32725, 2}, // 17 and 25
    };
    for (const Caso& c : casos) {
        // Kept in a variable because the count of draws is checked by replaying from the same
        // seed.
        const unsigned s = Semilla(c.r);
        crt::srand(s);
        EXPECT_EQ(PuertaPresentador(c.elegida, c.premio), c.presentador)
            << c.elegida << " " << c.premio << " r " << c.r;
        // Only a player's door hiding the prize takes a draw.
        ExpectDraws(s, c.elegida == c.premio ? 1 : 0);
    }
}

TEST_F(Puertas, AutomaticHostTakesAFixedDoorWithoutADraw)
{
    const int esperado[4][4] = {{}, {0, 2, 3, 2}, {0, 3, 3, 1}, {0, 2, 1, 1}};
    for (int elegida = 1; elegida <= 3; ++elegida)
        for (int premio = 1; premio <= 3; ++premio) {
            // Seeded for every pair, since ExpectDraws has moved the generator and compares with a
            // replay from 5.
            crt::srand(5);
            EXPECT_EQ(PuertaPresentadorAuto(elegida, premio), esperado[elegida][premio]);
            ExpectDraws(5, 0);
        }
}

TEST_F(Puertas, SwitchingWinsExactlyWhenTheFirstDoorMissesThePrize)
{
    for (int elegida = 1; elegida <= 3; ++elegida)
        for (int premio = 1; premio <= 3; ++premio) {
            // The final door and the two flags start empty and are filled in by the play
            // functions. The copy for the keep strategy must be taken before JugadaCambiando
            // changes the record, so that both start from the same three doors.
            JugadaPuertas cambio{elegida, premio, PuertaPresentadorAuto(elegida, premio), 0, false, false};
            JugadaPuertas sin = cambio;
            JugadaCambiando(cambio);
            JugadaSinCambiar(sin);
            EXPECT_NE(cambio.nPuertaFinal, elegida);
            EXPECT_NE(cambio.nPuertaFinal, cambio.nPuertaPresentador);
            EXPECT_NE(cambio.nPuertaPresentador, premio);
            EXPECT_EQ(cambio.bGanada, elegida != premio);
            EXPECT_EQ(sin.nPuertaFinal, elegida);
            EXPECT_EQ(sin.bGanada, elegida == premio);
        }
    const ContadoresPuertas& c = g_Contadores;
    // Of the 9 pairs of door and prize, 6 differ and win by switching and 3 agree and win by
    // keeping. Every pair wins exactly once, hence the 9 wins in 18 plays.
    EXPECT_EQ(c.m_nJugadasCambiando, 9);
    EXPECT_EQ(c.m_nGanadasCambiando, 6);
    EXPECT_EQ(c.m_nJugadasSinCambiar, 9);
    EXPECT_EQ(c.m_nGanadasSinCambiar, 3);
    EXPECT_EQ(c.m_nPerdidasSinCambiar, 6);
    EXPECT_EQ(c.m_nGanadas, 9);
}

// --- Automatic plays -------------------------------------------------------------

TEST_F(Puertas, AnAutomaticPlayTakesTwoDrawsAndCountsItsOwnDoors)
{
    // r 5000 gives door I to the player; the prize comes from the second
    // draw, here in door I's band too, so the host's fixed door II is used.
    const unsigned s = Semilla(5000, [](int r) { return r >= 1 && r <= 10921; });
    // The search for the seed has used the generator, so it is seeded again here. The first draw
    // goes to the player's door and the second to the prize, the order in which the seed was
    // built.
    crt::srand(s);
    const JugadaPuertas j = JuegaJugadaAuto(1);
    ExpectDraws(s, 2);
    EXPECT_EQ(j.nPuertaElegida, 1);
    EXPECT_EQ(j.nPuertaPremio, 1);
    EXPECT_EQ(j.nPuertaPresentador, 2);
    EXPECT_EQ(j.nPuertaFinal, 3);
    EXPECT_TRUE(j.bCambio);
    EXPECT_FALSE(j.bGanada);
    const ContadoresPuertas& c = g_Contadores;
    EXPECT_EQ(c.m_nPrimeraEleccion[0], 1);
    EXPECT_EQ(c.m_nPremioEnPuerta[0], 1);
    EXPECT_EQ(c.m_nPerdidasCambiando, 1);
    EXPECT_EQ(c.m_nPerdidas, 1);
    ExpectInvariantes(0);
}

TEST_F(Puertas, KeepAndSwitchRunsFromState1ShareTheirDrawsAndSplitTheWins)
{
    // Both runs start from the same seed, and the strategy takes no draws, so play for play they
    // meet the same doors. The figures below hold only while the player's door is drawn before the
    // prize and the limits stay as they are.
    crt::srand(1);
    JuegaAutomatico(10000, 0);
    // A copy, because the counters are cleared before the second run.
    const ContadoresPuertas sin = g_Contadores;
    ExpectInvariantes(0);
    BorraContadores();
    crt::srand(1);
    JuegaAutomatico(10000, 1);
    const ContadoresPuertas cambio = g_Contadores;
    ExpectInvariantes(0);

    EXPECT_EQ(sin.m_nJugadas, 10000);
    EXPECT_EQ(sin.m_nJugadasSinCambiar, 10000);
    EXPECT_EQ(sin.m_nJugadasCambiando, 0);
    EXPECT_EQ(cambio.m_nJugadasCambiando, 10000);
    EXPECT_EQ(cambio.m_nJugadasSinCambiar, 0);
    EXPECT_EQ(cambio.m_nGanadasSinCambiar + cambio.m_nPerdidasSinCambiar, 0);
    // On the same doors, a play lost by keeping is won by switching, so the wins of the two runs
    // add up to 10000 exactly and not just nearly: 3299 + 6701.
    EXPECT_EQ(sin.m_nGanadasSinCambiar + cambio.m_nGanadasCambiando, 10000);
    // The figures of these two runs, and the same doors drawn in both.
    EXPECT_EQ(sin.m_nGanadas, 3299);
    EXPECT_EQ(cambio.m_nGanadas, 6701);
    const int primeras[3] = {3313, 3280, 3407}, premios[3] = {3257, 3440, 3303};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sin.m_nPrimeraEleccion[k], primeras[k]);
        EXPECT_EQ(cambio.m_nPrimeraEleccion[k], primeras[k]);
        EXPECT_EQ(sin.m_nPremioEnPuerta[k], premios[k]);
        EXPECT_EQ(cambio.m_nPremioEnPuerta[k], premios[k]);
    }
    ExpectDraws(1, 20000); // two draws a play
}

TEST_F(Puertas, ASecondRunAddsToTheFirst)
{
    // No figure below depends on this seed; it only makes the test repeatable. The counts follow
    // from the numbers of plays, as a run adds to the counters without clearing them.
    crt::srand(9);
    JuegaAutomatico(300, 1);
    JuegaAutomatico(200, 0);
    EXPECT_EQ(g_Contadores.m_nJugadas, 500);
    EXPECT_EQ(g_Contadores.m_nJugadasCambiando, 300);
    EXPECT_EQ(g_Contadores.m_nJugadasSinCambiar, 200);
    ExpectInvariantes(0);
}

// --- The play by clicks ----------------------------------------------------------------

namespace {

// The prize of the next first click: door I for r 5000, II for 15000,
// III for 30000 with the start probabilities.
int PremioR(int puerta) { return puerta == 1 ? 5000 : (puerta == 2 ? 15000 : 30000); }

} // namespace

TEST_F(Puertas, KeptPlayByClicks)
{
    // Draw 15000 is about 0.458 of the range, between 0.3333 and 0.6666, so the prize is behind
    // II, the door about to be clicked.
    crt::srand(Semilla(PremioR(2)));
    const ClicPuerta primero = PulsaPuerta(2);
    EXPECT_EQ(primero.nClic, 1);
    EXPECT_EQ(EstadoCiclo(), 1);
    EXPECT_EQ(g_nPuertaElegida, 2);
    EXPECT_EQ(g_nPuertaPremio, 2);
    const int presentador = g_nPuertaPresentador;
    EXPECT_TRUE(presentador == 1 || presentador == 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(primero.nImagen[k - 1], k == 2 ? kElegida : (k == presentador ? kPresentador : kCerrada));
    ASSERT_EQ(primero.nPitidos, 1);
    EXPECT_EQ(primero.pitidos[0].nFrecuencia, 1000u);
    EXPECT_EQ(primero.pitidos[0].nDuracion, 100u);
    // A first click counts the two doors but not the play, so the figures of the table have not
    // changed yet and need no update.
    EXPECT_FALSE(primero.bActualizaEstadisticas);
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[1], 1);
    EXPECT_EQ(g_Contadores.m_nPremioEnPuerta[1], 1);
    EXPECT_EQ(g_Contadores.m_nJugadas, 0);
    ExpectInvariantes(1);

    // The same door again means that it was kept. Only this click scores the play, which is why
    // the counters of wins and strategy are checked after it and the invariants no longer allow
    // for a waiting play.
    const ClicPuerta segundo = PulsaPuerta(2);
    EXPECT_EQ(segundo.nClic, 2);
    EXPECT_FALSE(segundo.bCambio);
    EXPECT_TRUE(segundo.bGanada);
    EXPECT_TRUE(segundo.bActualizaEstadisticas);
    EXPECT_EQ(segundo.nImagen[0], kSinPremio);
    EXPECT_EQ(segundo.nImagen[1], kPremio);
    EXPECT_EQ(segundo.nImagen[2], kSinPremio);
    ASSERT_EQ(segundo.nPitidos, 2);
    EXPECT_EQ(segundo.pitidos[0].nFrecuencia, 3000u);
    EXPECT_EQ(segundo.pitidos[1].nFrecuencia, 5000u);
    EXPECT_EQ(segundo.pitidos[1].nDuracion, 100u);
    EXPECT_EQ(g_Contadores.m_nGanadasSinCambiar, 1);
    EXPECT_EQ(g_Contadores.m_nJugadasCambiando, 0);
    ExpectInvariantes(0);
}

TEST_F(Puertas, SwitchedPlaysByClicksIncludingTheHostsDoor)
{
    // Prize behind III, first click on I: the host opens II. Switching to
    // III wins; switching to the host's open door II loses.
    struct Caso {
        int final;
        bool ganada;
    } casos[] = {{3, true}, {2, false}};
    for (const Caso& c : casos) {
        // Each case needs a new cycle: without the reset the first click of the second case would
        // be the third of the first one and would just close the doors.
        IniciaEstadoPuertas();
        crt::srand(Semilla(PremioR(3)));
        PulsaPuerta(1);
        ASSERT_EQ(g_nPuertaPresentador, 2);
        // The host's open door is accepted as a final choice. It counts as a switch and always
        // loses, since the host does not open the prize.
        const ClicPuerta segundo = PulsaPuerta(c.final);
        EXPECT_TRUE(segundo.bCambio);
        EXPECT_EQ(segundo.bGanada, c.ganada);
        // The final click overwrites the first choice, so the door chosen first can no longer be
        // read here after the second click.
        EXPECT_EQ(g_nPuertaElegida, c.final);
        EXPECT_EQ(segundo.nImagen[2], kPremio);
        EXPECT_EQ(segundo.nImagen[1], kSinPremio); // the host's door too
        if (!c.ganada) {
            ASSERT_EQ(segundo.nPitidos, 1);
            EXPECT_EQ(segundo.pitidos[0].nFrecuencia, 100u);
            EXPECT_EQ(segundo.pitidos[0].nDuracion, 100u);
        }
        EXPECT_EQ(g_Contadores.m_nJugadasCambiando, 1);
        EXPECT_EQ(g_Contadores.m_nGanadasCambiando, c.ganada ? 1 : 0);
        EXPECT_EQ(g_Contadores.m_nPerdidasCambiando, c.ganada ? 0 : 1);
        EXPECT_EQ(g_Contadores.m_nJugadasSinCambiar, 0);
        ExpectInvariantes(0);
    }
}

TEST_F(Puertas, ClickedHostDrawFollowsThePrizeDraw)
{
    // First click on I with the prize behind I: the second draw picks the
    // host, II below 25 mod 50, III otherwise.
    struct Caso {
        int resto, presentador;
    } casos[] = {{24, 2}, {25, 3}};
    for (const Caso& c : casos) {
        IniciaEstadoPuertas();
        const unsigned s = Semilla(PremioR(1), [&](int r) { return r % 50 == c.resto; });
        crt::srand(s);
        const ClicPuerta primero = PulsaPuerta(1);
        EXPECT_EQ(g_nPuertaPremio, 1);
        EXPECT_EQ(g_nPuertaPresentador, c.presentador);
        EXPECT_EQ(primero.nImagen[c.presentador - 1], kPresentador);
        // One click took both draws. A first click on a door without the prize would have taken
        // one, since the host then has no choice.
        ExpectDraws(s, 2);
    }
}

TEST_F(Puertas, TheThirdClickClosesTheDoorsAndTheFourthStartsAPlay)
{
    crt::srand(Semilla(PremioR(1)));
    PulsaPuerta(3);
    PulsaPuerta(1);
    const ContadoresPuertas antes = g_Contadores;
    // Clicked on a door on purpose: the third click is not a choice, so it must not count door II
    // as a first choice nor add a play, whichever door it lands on.
    const ClicPuerta tercero = PulsaPuerta(2);
    EXPECT_EQ(tercero.nClic, 3);
    EXPECT_EQ(tercero.nPitidos, 0);
    EXPECT_FALSE(tercero.bActualizaEstadisticas);
    for (int imagen : tercero.nImagen)
        EXPECT_EQ(imagen, kCerrada);
    for (int n : g_nClics)
        EXPECT_EQ(n, 0);
    EXPECT_EQ(EstadoCiclo(), 0);
    EXPECT_EQ(g_Contadores.m_nJugadas, antes.m_nJugadas);
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[1], antes.m_nPrimeraEleccion[1]);

    const ClicPuerta cuarto = PulsaPuerta(2);
    EXPECT_EQ(cuarto.nClic, 1);
    EXPECT_EQ(g_nPuertaElegida, 2);
    // 1 and not 2: the earlier first choice was door III and the closing click on II was not
    // counted.
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[1], 1);
    ExpectInvariantes(1);
}

TEST_F(Puertas, ARunDuringAWaitingPlayLeavesThatPlayAlone)
{
    crt::srand(Semilla(PremioR(2)));
    PulsaPuerta(1);
    const int premio = g_nPuertaPremio, presentador = g_nPuertaPresentador;
    // The rest of the test relies on these doors, with the prize at II, the host at III and the
    // final click on II as a winning switch, so it stops here if the draw did not give them.
    ASSERT_EQ(premio, 2);
    ASSERT_EQ(presentador, 3);

    // Both strategies are run, as either could overwrite the waiting play: an automatic play must
    // keep its doors in its own record and not in the globals of the clicks.
    JuegaAutomatico(1000, 0);
    JuegaAutomatico(1000, 1);
    EXPECT_EQ(g_nPuertaElegida, 1);
    EXPECT_EQ(g_nPuertaPremio, premio);
    EXPECT_EQ(g_nPuertaPresentador, presentador);
    EXPECT_EQ(g_nClics[0], 1);
    EXPECT_EQ(g_nClics[1], 1);
    EXPECT_EQ(EstadoCiclo(), 1);
    ExpectInvariantes(1);

    const ClicPuerta segundo = PulsaPuerta(2);
    EXPECT_TRUE(segundo.bGanada);
    EXPECT_TRUE(segundo.bCambio);
    EXPECT_EQ(segundo.nImagen[1], kPremio);
    // The 2000 automatic plays plus the waiting one, which is counted only now.
    EXPECT_EQ(g_Contadores.m_nJugadas, 2001);
    ExpectInvariantes(0);
}

// --- Exercise and start values ----------------------------------------------------------

TEST_F(Puertas, ExerciseDoorByRemainderOf75)
{
    // Three equal bands of 25 remainders: 0 to 24, 25 to 49 and 50 to 74. At 75 they start again
    // with door I. At the far end 32767 mod 75 = 67 gives door III and 32724 mod 75 = 24 gives
    // door I.
    struct Caso {
        int r, puerta;
    } casos[] = {{0, 1}, {24, 1}, {25, 2}, {49, 2}, {50, 3}, {74, 3}, {75, 1}, {32767, 3}, {32724, 1}};
    for (const Caso& c : casos) {
        crt::srand(Semilla(c.r));
        EXPECT_EQ(SorteaPuertaEjercicio(), c.puerta) << "r " << c.r;
    }
}

TEST_F(Puertas, ExerciseGivesPToOneDoorAndHalvesTheRest)
{
    g_dProbEjercicio = 0.7;
    g_nJugadasAuto = 500;
    g_nEstrategia = 1;
    crt::srand(Semilla(60));
    // Leaves a waiting play and, with the run after it, counters above zero, so that the exercise
    // has something to clear.
    PulsaPuerta(1);
    JuegaAutomatico(20, 1);
    // Saved because the exercise resets the click cycle but leaves the doors of the last play in
    // the globals. They are out of use until the next first click writes them again.
    const int elegida = g_nPuertaElegida, premio = g_nPuertaPremio;

    crt::srand(Semilla(30)); // door II
    EXPECT_EQ(EmpiezaEjercicio(), 2);
    EXPECT_EQ(g_dProbPuerta[1], 0.7);
    // Written as the same expression and not as 0.15: in doubles (1.0 - 0.7) * 0.5 is
    // 0.15000000000000002, so the exact comparison would fail with the literal.
    EXPECT_EQ(g_dProbPuerta[0], (1.0 - 0.7) * 0.5);
    EXPECT_EQ(g_dProbPuerta[2], (1.0 - 0.7) * 0.5);
    EXPECT_EQ(g_Contadores.m_nJugadas, 0);
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[0], 0);
    EXPECT_EQ(g_Contadores.m_nPremioEnPuerta[0] + g_Contadores.m_nPremioEnPuerta[1] + g_Contadores.m_nPremioEnPuerta[2], 0);
    EXPECT_EQ(EstadoCiclo(), 0);
    EXPECT_EQ(g_nClics[1], 0);
    EXPECT_EQ(g_nJugadasAuto, 500);
    EXPECT_EQ(g_nEstrategia, 1);
    EXPECT_EQ(g_dProbEjercicio, 0.7);
    EXPECT_EQ(g_nPuertaElegida, elegida);
    EXPECT_EQ(g_nPuertaPremio, premio);
    // The next click is a first choice.
    EXPECT_EQ(PulsaPuerta(3).nClic, 1);
}

TEST_F(Puertas, ResetBringsTheStartValuesBackButNotThePlaysDoors)
{
    crt::srand(Semilla(PremioR(3)));
    PulsaPuerta(1);
    g_dProbEjercicio = 0.5; // at most 0.75 for doors I and II: r 30000 still gives III
    EmpiezaEjercicio();
    g_nJugadasAuto = 10000;
    g_nEstrategia = 1;
    JuegaAutomatico(50, 1);
    crt::srand(Semilla(PremioR(3)));
    PulsaPuerta(1);

    RestauraValoresIniciales();
    for (double p : g_dProbPuerta)
        EXPECT_EQ(p, 0.3333);
    EXPECT_EQ(g_dProbEjercicio, 0.3333);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_nEstrategia, 0);
    for (int n : g_nClics)
        EXPECT_EQ(n, 0);
    EXPECT_EQ(g_Contadores.m_nJugadas, 0);
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[0], 0);
    EXPECT_EQ(g_Contadores.m_nPerdidasSinCambiar + g_Contadores.m_nGanadasCambiando, 0);
    EXPECT_EQ(g_nPuertaElegida, 1);
    EXPECT_EQ(g_nPuertaPremio, 3);
    EXPECT_EQ(g_nPuertaPresentador, 2);

    // The full start does clear the doors, which is where it differs from the reset above. Door
    // numbers are not negative, so a sum of 0 means that all three are 0.
    IniciaEstadoPuertas();
    EXPECT_EQ(g_nPuertaElegida + g_nPuertaPremio + g_nPuertaPresentador, 0);
}

// --- Statistics of the views -------------------------------------------------------------

TEST_F(Puertas, EachViewsTableAndChart)
{
    CuentasDeEjemplo();
    struct Caso {
        // Views 0, 1 and 2 show all plays, the switched and the kept ones. Views 3 and 4 show the
        // first choices and the prizes in the chart, with the table of view 0. Their shares are
        // taken over the 7 counted doors, the waiting play included, and not over the 6 plays, so
        // they add up to 1.
        int vista;
        float tabla[6]; // ganar rel, abs, perder rel, abs, suma rel, abs
        // The chart puts the losses before the wins, while the table has the wins first, so the
        // same two shares appear in opposite order in the two columns of a case.
        const char* etiquetas[3];
        float valores[3];
    } casos[] = {
        {0, {0.5f, 3, 0.5f, 3, 1, 6}, {"TOT", "PERD", "GAN"}, {1, 0.5f, 0.5f}},
        {1, {0.75f, 3, 0.25f, 1, 1, 4}, {"TOT", "PERD", "GAN"}, {1, 0.25f, 0.75f}},
        {2, {0, 0, 1, 2, 1, 2}, {"TOT", "PERD", "GAN"}, {1, 1, 0}},
        {3, {0.5f, 3, 0.5f, 3, 1, 6}, {"P1", "P2", "P3"}, {4 / 7.0f, 2 / 7.0f, 1 / 7.0f}},
        {4, {0.5f, 3, 0.5f, 3, 1, 6}, {"P1", "P2", "P3"}, {1 / 7.0f, 1 / 7.0f, 5 / 7.0f}},
    };
    for (const Caso& c : casos) {
        const EstadisticasPuertas e = CalculaEstadisticas(c.vista);
        // Must list the fields in the order of Caso::tabla, as the loop below compares them by
        // position.
        const float tabla[6] = {e.m_fGanarRel, e.m_fGanarAbs, e.m_fPerderRel, e.m_fPerderAbs, e.m_fSumaRel, e.m_fSumaAbs};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(tabla[i], c.tabla[i]) << "view " << c.vista << " field " << i;
        for (int k = 0; k < 3; ++k) {
            EXPECT_STREQ(e.etiqueta[k], c.etiquetas[k]) << "view " << c.vista;
            EXPECT_EQ(e.valor[k], c.valores[k]) << "view " << c.vista << " point " << k + 1;
        }
    }
}

TEST_F(Puertas, ViewsWithoutPlaysShowZeros)
{
    // All plays kept: the switch view is empty. After a reset with a play
    // waiting, views 3 and 4 stay at 0 though its doors are counted.
    crt::srand(3);
    JuegaAutomatico(40, 0);
    EstadisticasPuertas e = CalculaEstadisticas(1);
    // Also catches a division by zero plays: a NaN in any of the terms would carry into the sum,
    // and NaN is not equal to 0.
    EXPECT_EQ(e.m_fSumaAbs + e.m_fSumaRel + e.m_fGanarRel + e.m_fPerderRel, 0.0f);
    EXPECT_EQ(e.valor[0] + e.valor[1] + e.valor[2], 0.0f);

    BorraContadores();
    // One first choice and one prize are counted but no play. Dividing by the counted doors alone
    // would show a share of 1 in views 3 and 4; they must check the number of plays first. The sum
    // of shares is 0 too, not 1.
    PulsaPuerta(2);
    for (int vista = 0; vista < NUM_VISTAS; ++vista) {
        e = CalculaEstadisticas(vista);
        for (float v : {e.m_fGanarRel, e.m_fGanarAbs, e.m_fPerderRel, e.m_fPerderAbs, e.m_fSumaRel, e.m_fSumaAbs})
            EXPECT_EQ(v, 0.0f) << "view " << vista;
        for (float v : e.valor)
            EXPECT_EQ(v, 0.0f) << "view " << vista;
    }
}

TEST_F(Puertas, SharesAreSinglePrecisionAndTablesTextIsGeneralFormat)
{
    // Only the counters that view 0 reads are set, so the invariants between the counters do not
    // hold in this test.
    g_Contadores.m_nJugadas = 3;
    g_Contadores.m_nGanadas = 2;
    g_Contadores.m_nPerdidas = 1;
    const EstadisticasPuertas e = CalculaEstadisticas(0);
    EXPECT_EQ(e.m_fGanarRel, static_cast<float>(2.0 / 3.0));
    EXPECT_EQ(TextoResultado(e.m_fGanarRel), "0.666667");
    EXPECT_EQ(TextoResultado(e.m_fSumaAbs), "3");
    EXPECT_EQ(TextoResultado(0.0f), "0");
    // The text has six significant digits, so a million, with seven, goes to exponent form. The
    // exponent has three digits here, where the printf of standard C would give 1e+06.
    EXPECT_EQ(TextoResultado(1000000.0f), "1e+006");
}

// --- Dialog checks ----------------------------------------------------------------------

TEST(Comprobaciones, NumberOfPlaysAndProbabilityRanges)
{
    // Both ends belong to the range, and the values refused below are the nearest whole numbers
    // outside it and a negative one.
    for (int n : {1, 10000})
        EXPECT_TRUE(NumJugadasValido(n)) << n;
    for (int n : {0, -1, 10001})
        EXPECT_FALSE(NumJugadasValido(n)) << n;
    for (double p : {0.0, 1.0, 0.3333})
        EXPECT_TRUE(ProbValida(p)) << p;
    // NaN compares false with everything, so a check that only refused p < 0 or p > 1 would let it
    // through. The test needs ProbValida to accept by being inside the range.
    for (double p : {-0.1, 1.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(ProbValida(p)) << p;
}
