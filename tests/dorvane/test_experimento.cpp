// The coin game without windows: the toss, the bookkeeping of a play, JUGAR
// in both modes, the automatic run, the limits, the statistics and the rows
// of the data file.
#include "modules/dorvane/experimento.h"
#include "platform/crt.h"
#include "tests/dorvane/guion_moneda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using guion::A;
using guion::Z;

// Runs the coin game through its functions and global variables and compares the globals, the
// returned results and the formatted texts with fixed values. Before each test the fixture
// restores the start values and seeds the generator with 1, so the draws repeat; a test that needs
// certain faces scripts the tosses. Options pass through the pending variables and their
// acceptance, which starts a new experiment, so a test sets the play mode after that. Where only
// the arithmetic matters, plays are written straight into the store. PrintTo shares the global
// namespace with the plays, where googletest finds it by argument-dependent lookup.
void PrintTo(const JugadaMonedas& j, std::ostream* os)
{
    *os << "{" << j.nGanador << ", " << j.nEspera1 << ", " << j.nEspera2 << "}";
}

namespace {

class Experimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game keeps its state in globals that outlive a test object, so each test has to put
        // them back before it starts.
        IniciaEstadoMonedas();
        crt::srand(1);
    }
    // Takes out a source set through guion::Fija, so that a script does not outlive its test.
    void TearDown() override { FijaFuenteMoneda(nullptr); }

    // A new experiment with these combinations, as an accepted option chain.
    static void Combinaciones(int monedas, std::initializer_list<int> c1, std::initializer_list<int> c2)
    {
        // Only the pending set is written here; AceptaOpcionesPendientes makes it current.
        // Acceptance also clears the plays and puts the mode back to 0, so modes and plays must be
        // set after this call. Each combination has three faces even with two tosses, where the
        // third has no effect.
        g_nMonedasPendiente = monedas;
        std::copy(c1.begin(), c1.end(), g_nCombinacion1Pendiente);
        std::copy(c2.begin(), c2.end(), g_nCombinacion2Pendiente);
        AceptaOpcionesPendientes();
    }
    // Overwrites the store from its first row and sets the count to match. Nothing else is
    // recalculated, so a test must call CalculaEstadisticas or CuentaEsperas afterwards.
    static void Registra(std::initializer_list<JugadaMonedas> jugadas)
    {
        g_nJugadas = 0;
        for (const JugadaMonedas& j : jugadas)
            g_Jugadas[g_nJugadas++] = j;
    }
};

// The plays from generator state 1 with the start combinations.
const std::vector<JugadaMonedas> kJugadasEstado1 = {{2, 7, 5}, {1, 5, 16}, {2, 7, 5}};

std::vector<JugadaMonedas> Registros()
{
    // Only counted rows are copied. The row at index g_nJugadas may already hold part of a play in
    // progress.
    return std::vector<JugadaMonedas>(g_Jugadas, g_Jugadas + g_nJugadas);
}

// Both arrays are needed: the start indices 6 and 3 fit CRUZ as 1 and CARA as 0, so a history of
// CARA tosses alone would pass the check on the faces. The pictures tell it from an empty one.
bool HistorialVacio()
{
    return std::all_of(std::begin(g_nTirada), std::end(g_nTirada), [](int v) { return v == 0; })
        && std::all_of(std::begin(g_nImagenTirada), std::end(g_nImagenTirada), [](int v) { return v == 0; });
}

} // namespace

TEST_F(Experimento, StartValues)
{
    EXPECT_EQ(g_nMonedas, 1);
    EXPECT_EQ(g_nOrden, 0);
    EXPECT_EQ(g_nEstrategia, 1);
    EXPECT_EQ(std::vector<int>(g_nCombinacion1, g_nCombinacion1 + 3), (std::vector<int>{Z, Z, A}));
    EXPECT_EQ(std::vector<int>(g_nCombinacion2, g_nCombinacion2 + 3), (std::vector<int>{A, Z, Z}));
    EXPECT_EQ(std::vector<int>(g_nCombinacion1Pendiente, g_nCombinacion1Pendiente + 3), (std::vector<int>{Z, Z, A}));
    EXPECT_EQ(std::vector<int>(g_nCombinacion2Pendiente, g_nCombinacion2Pendiente + 3), (std::vector<int>{A, Z, Z}));
    EXPECT_EQ(g_nMonedasPendiente, 1);
    EXPECT_EQ(g_nOrdenPendiente, 0);
    EXPECT_EQ(g_nEstrategiaPendiente, 1);
    EXPECT_EQ(g_nModoJugar, 0);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_nPagina, 1);
    EXPECT_EQ(g_bGraficoListo, 1);
    // The index reads the faces as binary digits, first toss highest, with CRUZ as 1 and CARA as
    // 0: CRUZ CRUZ CARA is 4 + 2 + 0 = 6 and CARA CRUZ CRUZ is 0 + 2 + 1 = 3.
    EXPECT_EQ(g_nIndice1, 6);
    EXPECT_EQ(g_nIndice2, 3);

    TextosResultados t;
    IniciaTextosResultados(t);
    ActualizaTeoria(t);
    EXPECT_EQ(t.strVictorias1 + "|" + t.strVictorias2 + "|" + t.strFrecuencia1 + "|" + t.strFrecuencia2 + "|"
            + t.strEspera1 + "|" + t.strEspera2,
        "0|0|0.0|0.0|0|0");
    EXPECT_EQ(t.strJugador1, "ALUMNO ");
    EXPECT_EQ(t.strJugador2, "ORDENADOR ");
    // This is player 2's chance of winning. CRUZ CRUZ CARA comes before CARA CRUZ CRUZ only when
    // the first two tosses are both CRUZ, which has probability 1/4, and that leaves 3/4 for
    // player 2.
    EXPECT_EQ(t.strProbTeorica, "0.750 ");
    EXPECT_EQ(t.strEsperaTeorica1, "8 ");
    EXPECT_EQ(t.strEsperaTeorica2, "8 ");
}

TEST_F(Experimento, TossIsCruzBelowTwentyFiveOfFifty)
{
    // From state 1 the draws are 41, 18467, 6334, 26500, 19169, 15724, 11478,
    // 29358, 26962, 24464: modulo 50, 41 17 34 0 19 24 28 8 12 14.
    std::vector<int> caras;
    for (int i = 0; i < 10; ++i)
        caras.push_back(TiraMoneda());
    EXPECT_EQ(caras, (std::vector<int>{A, Z, A, Z, Z, Z, A, Z, Z, Z}));

    // These draws sit on both sides of each boundary. 50 wraps to 0 and gives CRUZ, 32749 leaves
    // 49 and gives CARA, and 32767, the generator's largest value, leaves 17 and gives CRUZ.
    struct Caso {
        int valor, cara;
    } casos[] = {{0, Z}, {24, Z}, {25, A}, {49, A}, {50, Z}, {32749, A}, {32767, Z}};
    for (const Caso& c : casos) {
        crt::srand(guion::SemillaConPrimerValor(c.valor));
        EXPECT_EQ(TiraMoneda(), c.cara) << c.valor;
    }
}

TEST_F(Experimento, AppearanceLooksOnlyAtTheLastTosses)
{
    struct Caso {
        int monedas;
        std::vector<int> tiradas;
        int c[3];
        int aparece;
    } casos[] = {
        {0, {A}, {A, A, A}, 0},        // one toss never completes two
        {0, {A, A}, {A, A, Z}, 1},     // the third face is ignored
        {0, {Z, A, A}, {A, A, A}, 1},
        {0, {A, A, Z}, {A, A, A}, 0},  // only the last two count
        {1, {Z, Z}, {Z, Z, A}, 0},     // two tosses never complete three
        {1, {Z, Z, A}, {Z, Z, A}, 1},
        {1, {A, Z, Z, A}, {Z, Z, A}, 1},
        {1, {Z, Z, A, Z}, {Z, Z, A}, 0},
        {1, {Z, Z, Z}, {Z, Z, A}, 0},
    };
    for (const Caso& c : casos) {
        // 0 stands for combinations of two tosses and 1 for three. Faces from earlier cases stay
        // in g_nTirada beyond the new ones, so g_nTiradas must be set to mark where the history
        // ends.
        g_nMonedas = c.monedas;
        std::copy(c.tiradas.begin(), c.tiradas.end(), g_nTirada);
        g_nTiradas = static_cast<int>(c.tiradas.size());
        EXPECT_EQ(ApareceCombinacion(c.c[0], c.c[1], c.c[2]), c.aparece)
            << "monedas " << c.monedas << ", " << c.tiradas.size() << " tiradas";
    }
}

TEST_F(Experimento, WholePlaysFromStateOne)
{
    // Mode 1 plays a whole play in each call; the start value 0 makes one toss per call.
    g_nModoJugar = 1;
    std::vector<int> tiradas;
    for (int i = 0; i < 3; ++i) {
        const ResultadoJugar r = JuegaJugar();
        ASSERT_EQ(r.estado, EstadoJugar::Terminada);
        EXPECT_EQ(r.nJugadasHechas, 1);
        tiradas.push_back(r.nTiradas);
    }
    EXPECT_EQ(Registros(), kJugadasEstado1);
    EXPECT_EQ(tiradas, (std::vector<int>{7, 16, 7}));
    EXPECT_FALSE(JugadaEnCurso());
    // The end of a play clears the appearance flags and the marks but leaves tosses and pictures
    // in place, so the finished play can still be shown.
    EXPECT_EQ(g_bAparece1, 0);
    EXPECT_EQ(g_bAparece2, 0);
    EXPECT_EQ(g_nMarcas, 0);

    // The last play, Z A A Z Z Z A, stays in the history: CARA CRUZ CRUZ
    // (tosses 3..5) for player 2, then CRUZ CRUZ CARA (5..7) for player 1,
    // whose colour toss 5 takes because it came later.
    EXPECT_EQ(std::vector<int>(g_nTirada, g_nTirada + 8), (std::vector<int>{Z, A, A, Z, Z, Z, A, 0}));
    EXPECT_EQ(std::vector<int>(g_nImagenTirada, g_nImagenTirada + 8),
        (std::vector<int>{171, 168, 169, 172, 170, 170, 130, 0}));
}

TEST_F(Experimento, OneTossModeSpreadsAPlayOverClicks)
{
    int empiezos = 0;
    std::vector<int> tiradas, completas;
    ObservadorJugada obs;
    obs.alEmpezar = [&] {
        ++empiezos;
        EXPECT_EQ(g_nTiradas, 0);
    };
    // The observer runs after the toss has been counted, so g_nTiradas already includes it.
    // bCompleta is set on the toss that completes a player's combination, which happens twice in a
    // finished play.
    obs.trasTirada = [&](const ResultadoTirada& r) {
        EXPECT_EQ(r.nTirada, g_nTiradas);
        tiradas.push_back(r.nTirada);
        if (r.bCompleta)
            completas.push_back(r.nTirada);
    };
    for (int k = 1; k <= 6; ++k) {
        const ResultadoJugar r = JuegaJugar(obs);
        ASSERT_EQ(r.estado, EstadoJugar::Sigue);
        EXPECT_EQ(r.nTiradas, k);
        EXPECT_EQ(g_nJugadas, 0);
    }
    EXPECT_EQ(g_nJugadas, 0);
    // Player 2's combination appeared at toss 5, so its wait is already in row 0 although
    // g_nJugadas is still 0. A row counts as a play only once both combinations have appeared.
    EXPECT_EQ(g_Jugadas[0].nEspera2, 5); // the record fills as the play goes
    const ResultadoJugar r = JuegaJugar(obs);
    EXPECT_EQ(r.estado, EstadoJugar::Terminada);
    EXPECT_EQ(r.nTiradas, 7);
    EXPECT_EQ(empiezos, 1);
    EXPECT_EQ(tiradas, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(completas, (std::vector<int>{5, 7}));
    EXPECT_EQ(Registros(), std::vector<JugadaMonedas>{kJugadasEstado1[0]});

    // The next click starts the next play.
    JuegaJugar(obs);
    EXPECT_EQ(empiezos, 2);
    EXPECT_EQ(g_nTiradas, 1);
    // Toss 2 of the finished play had a picture here. It reads 0 after the first toss of the new
    // play because starting a play clears the history.
    EXPECT_EQ(g_nImagenTirada[1], 0);
}

TEST_F(Experimento, TwoTossPlayGoesOnUntilTheLoserAppears)
{
    // CARA CARA against CRUZ CARA: CARA CARA wins at toss 2, and the play
    // goes on until a CRUZ is followed by a CARA.
    Combinaciones(0, {A, A, Z}, {Z, A, Z});
    // The play ends at toss 6, so the seventh scripted face is never drawn and the last picture
    // compared below stays 0.
    guion::Fija({A, A, A, Z, Z, A, Z});
    g_nModoJugar = 1;
    const ResultadoJugar r = JuegaJugar();
    EXPECT_EQ(r.estado, EstadoJugar::Terminada);
    EXPECT_EQ(r.nTiradas, 6);
    EXPECT_EQ(Registros(), (std::vector<JugadaMonedas>{{1, 2, 6}}));
    // Tosses 1 and 2 carry player 1's picture for CARA and tosses 5 and 6 those of player 2 for
    // CRUZ and CARA. Tosses 3 and 4 belong to neither combination and keep the plain pictures.
    EXPECT_EQ(std::vector<int>(g_nImagenTirada, g_nImagenTirada + 7),
        (std::vector<int>{130, 130, 168, 171, 172, 169, 0}));
}

TEST_F(Experimento, PagesGrowAtThirteenNineteenTwentyFiveOnlyInShownPlays)
{
    guion::Fija({}); // CARA forever: neither start combination ever appears
    std::vector<int> subidas;
    for (int k = 1; k <= 30; ++k) {
        const ResultadoTirada r = TiraYAnota(true);
        if (r.bSubePagina)
            subidas.push_back(k);
    }
    // A page shows twelve tosses and the next one starts six tosses later, so page p begins at
    // toss 6 * (p - 1) + 1. Page 4 holds tosses 19 to 30, and toss 31 would be the next to turn
    // the page.
    EXPECT_EQ(subidas, (std::vector<int>{13, 19, 25}));
    EXPECT_EQ(g_nPagina, 4);

    NuevoExperimento();
    // The same shown flag goes to EmpiezaJugada and to each TiraYAnota of the play. With false,
    // page and pictures stay untouched however long the play gets.
    EmpiezaJugada(false);
    for (int k = 1; k <= 30; ++k)
        ASSERT_FALSE(TiraYAnota(false).bSubePagina);
    EXPECT_EQ(g_nPagina, 1);
    EXPECT_EQ(g_nImagenTirada[0], 0); // an unshown play draws no pictures
}

TEST_F(Experimento, SlotsAndPagesOfTheTossDisplay)
{
    // The first twelve tosses take the slot of their own number. Later tosses cycle through slots
    // 7 to 12, because slots 1 to 6 repeat the last six tosses of the page before: toss 19 gives 7
    // + (19 - 13) % 6 = 7, and toss 300 gives 7 + 287 % 6 = 12.
    const std::pair<int, int> ranuras[] = {{1, 1}, {12, 12}, {13, 7}, {17, 11}, {18, 12}, {19, 7}, {24, 12},
        {25, 7}, {300, 12}};
    for (auto [n, s] : ranuras)
        EXPECT_EQ(RanuraTirada(n), s) << n;

    // Toss 13 on page 2: tosses 7..12 in slots 1..6, 13 in slot 7, then empty.
    for (int t = 1; t <= 20; ++t)
        g_nImagenTirada[t - 1] = 100 + t;
    std::vector<int> pagina2;
    for (int s = 1; s <= 12; ++s)
        pagina2.push_back(BitmapEnRanura(2, s, 13));
    EXPECT_EQ(pagina2, (std::vector<int>{172, 172, 172, 172, 172, 172, 172, 165, 165, 165, 165, 165}));
    // The array counts from 0 and tosses from 1, so index 12 is toss 13 and index 19 is toss 20.
    g_nImagenTirada[12] = kImagenCara;
    g_nImagenTirada[19] = kImagenCaraJugador1;
    EXPECT_EQ(BitmapEnRanura(2, 7, 13), kImagenCara);
    // A play of 20 tosses on page 3: tosses 13..20 in slots 1..8.
    EXPECT_EQ(BitmapEnRanura(3, 1, 20), kImagenCara);
    EXPECT_EQ(BitmapEnRanura(3, 8, 20), kImagenCaraJugador1);
    EXPECT_EQ(BitmapEnRanura(3, 9, 20), kBitmapRanuraVacia);
    EXPECT_EQ(BitmapEnRanura(50, 12, 300), kBitmapRanuraVacia); // toss 306 does not exist

    // Six pictures map to themselves and other values, such as 0 and 5, fall back to 172. That is
    // why the filler values 101 to 120 above read as 172.
    const std::pair<int, int> bitmaps[] = {{130, 130}, {170, 170}, {168, 168}, {171, 171}, {169, 169},
        {172, 172}, {0, 172}, {5, 172}};
    for (auto [imagen, bitmap] : bitmaps)
        EXPECT_EQ(BitmapTirada(imagen), bitmap) << imagen;

    // The combination pictures: the start combinations, then two tosses.
    std::vector<int> combinaciones;
    for (int j = 1; j <= 2; ++j)
        for (int t = 1; t <= 3; ++t)
            combinaciones.push_back(BitmapCombinacion(j, t));
    EXPECT_EQ(combinaciones, (std::vector<int>{137, 137, 167, 138, 139, 139}));
    g_nMonedas = 0;
    EXPECT_EQ(BitmapCombinacion(1, 3), kBitmapCombinacionVacia);
    EXPECT_EQ(BitmapCombinacion(2, 3), kBitmapCombinacionVacia);
}

TEST_F(Experimento, AutomaticRunRecordsEveryPlayAndShowsTheLast)
{
    int empiezos = 0, tiradas = 0;
    ObservadorJugada obs;
    obs.alEmpezar = [&] {
        ++empiezos;
        EXPECT_EQ(g_nJugadas, 2); // the last play is starting
    };
    obs.trasTirada = [&](const ResultadoTirada&) { ++tiradas; };
    const ResultadoJugar r = JuegaAutomatico(3, obs);
    EXPECT_EQ(r.estado, EstadoJugar::Terminada);
    EXPECT_EQ(r.nJugadasHechas, 3);
    // nTiradas is the length of the last play alone, not the sum over the run. The observer also
    // sees just that play, hence one start and seven tosses.
    EXPECT_EQ(r.nTiradas, 7);
    EXPECT_EQ(Registros(), kJugadasEstado1); // the same draws as three JUGAR
    EXPECT_EQ(empiezos, 1);
    EXPECT_EQ(tiradas, 7);
    EXPECT_EQ(std::vector<int>(g_nImagenTirada, g_nImagenTirada + 8),
        (std::vector<int>{171, 168, 169, 172, 170, 170, 130, 0}));
    EXPECT_FALSE(JugadaEnCurso());
}

TEST_F(Experimento, AutomaticRunIsRefusedDuringAPlayAndBeyondTheCapacity)
{
    JuegaJugar(); // one toss: a play in progress
    EXPECT_EQ(JuegaAutomatico(2).estado, EstadoJugar::Rechazada);
    // A refused run must not disturb the play in progress: no toss is added and no play is
    // recorded.
    EXPECT_EQ(g_nTiradas, 1);
    EXPECT_EQ(g_nJugadas, 0);

    NuevoExperimento();
    // Five rows are left, so a run of 6 is refused as a whole instead of being cut to fit, while a
    // run of 5 fills the store exactly. A run of 0 is refused too.
    g_nJugadas = MAX_JUGADAS - 5;
    EXPECT_EQ(JuegaAutomatico(6).estado, EstadoJugar::Rechazada);
    EXPECT_EQ(JuegaAutomatico(0).estado, EstadoJugar::Rechazada);
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS - 5);
    EXPECT_EQ(JuegaAutomatico(5).estado, EstadoJugar::Terminada);
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
}

TEST_F(Experimento, FiftyThousandPlaysFillTheExperimentAndThenJugarIsRefused)
{
    ASSERT_EQ(JuegaAutomatico(MAX_JUGADAS).estado, EstadoJugar::Terminada);
    ASSERT_EQ(g_nJugadas, MAX_JUGADAS);
    int victorias2 = 0;
    for (int j = 0; j < MAX_JUGADAS; ++j) {
        const JugadaMonedas& p = g_Jugadas[j];
        // A combination of three tosses cannot appear before toss 3. Two different combinations of
        // equal length cannot end on the same toss, so the waits differ and the smaller one
        // decides the winner.
        ASSERT_GE(std::min(p.nEspera1, p.nEspera2), 3) << j;
        ASSERT_NE(p.nEspera1, p.nEspera2) << j;
        ASSERT_EQ(p.nGanador, p.nEspera1 < p.nEspera2 ? 1 : 2) << j;
        victorias2 += p.nGanador == 2;
    }
    // Player 2 wins with probability 3/4 and both expect 8 tosses.
    TextosResultados t;
    CalculaEstadisticas(t);
    // Over 50000 plays the standard deviation of this frequency is about 0.0019, so the tolerance
    // of 0.01 is roughly five of them. The fixed seed makes the result the same on each run.
    EXPECT_NEAR(g_fVictorias2, 0.75, 0.01);
    EXPECT_EQ(t.strVictorias2, crt::format("%i", victorias2));
    EXPECT_NEAR(std::stod(t.strEspera1), 8.0, 0.2);
    EXPECT_NEAR(std::stod(t.strEspera2), 8.0, 0.2);

    // Both modes must refuse before anything starts: the observer is not called, no toss is made
    // and the count stays at the limit.
    for (int modo : {0, 1}) {
        g_nModoJugar = modo;
        bool llamado = false;
        ObservadorJugada obs;
        obs.alEmpezar = [&] { llamado = true; };
        EXPECT_EQ(JuegaJugar(obs).estado, EstadoJugar::Rechazada);
        EXPECT_FALSE(llamado);
        EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
        EXPECT_EQ(g_nTiradas, 0);
    }
    EXPECT_FALSE(AceptaCuentaAutomatico(0, 1));

    // Accepting unchanged options is enough to empty the experiment. The loop above left mode 1
    // behind, so Sigue after a single toss also shows that the mode is back at 0.
    AceptaOpcionesPendientes();
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(JuegaJugar().estado, EstadoJugar::Sigue);
}

TEST_F(Experimento, CountIsAcceptedOnlyWithinTheCapacityLeft)
{
    g_nJugadas = 49990;
    EXPECT_FALSE(AceptaCuentaAutomatico(1, 11));
    EXPECT_FALSE(AceptaCuentaAutomatico(1, 0));
    EXPECT_FALSE(AceptaCuentaAutomatico(1, -3));
    // The refused counts leave mode and count as they were; both change only when the count is
    // accepted. From 49990 plays, 10 more reach the limit of 50000 exactly and 11 would pass it.
    EXPECT_EQ(g_nModoJugar, 0);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_TRUE(AceptaCuentaAutomatico(1, 10));
    EXPECT_EQ(g_nModoJugar, 1);
    EXPECT_EQ(g_nJugadasAuto, 10);
}

TEST_F(Experimento, OptionsAcceptedMidPlayStartANewExperiment)
{
    JuegaJugar();
    JuegaJugar();
    // These values differ from the ones a new experiment sets, so the checks below can tell a
    // reset variable from one that was never touched.
    g_nModoJugar = 1;
    g_nJugadasAuto = 7;
    g_fVictorias1 = 0.5f;
    g_nPagina = 3;
    g_bGraficoListo = 0;
    Registra({{1, 4, 6}});
    g_nTiradas = 2;

    // The pending order and strategy must be in place before Combinaciones, which accepts all
    // pending options at once.
    g_nOrdenPendiente = 2;
    g_nEstrategiaPendiente = 0;
    Combinaciones(0, {A, Z, A}, {Z, Z, Z});
    EXPECT_EQ(g_nMonedas, 0);
    EXPECT_EQ(g_nOrden, 2);
    EXPECT_EQ(g_nEstrategia, 0);
    EXPECT_EQ(std::vector<int>(g_nCombinacion1, g_nCombinacion1 + 3), (std::vector<int>{A, Z, A}));
    EXPECT_EQ(std::vector<int>(g_nCombinacion2, g_nCombinacion2 + 3), (std::vector<int>{Z, Z, Z}));
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_FALSE(JugadaEnCurso());
    EXPECT_EQ(g_bAparece1 + g_bAparece2 + g_nMarcas, 0);
    EXPECT_EQ(g_nPagina, 1);
    EXPECT_EQ(g_fVictorias1, 0.0f);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_nModoJugar, 0);
    EXPECT_EQ(g_Jugadas[0], (JugadaMonedas{0, 0, 0}));
    EXPECT_TRUE(HistorialVacio());
    // Its start value is 1, so the 0 set above shows that acceptance leaves this flag alone.
    EXPECT_EQ(g_bGraficoListo, 0);
}

// --- A play that reaches 300 tosses ----------------------------------------

TEST_F(Experimento, WholePlayOfThreeHundredTossesIsDroppedAndTheProgramGoesOn)
{
    // CARA CARA CARA appears at toss 3 and fills the record; CRUZ CRUZ CRUZ
    // never does.
    Combinaciones(1, {A, A, A}, {Z, Z, Z});
    guion::Fija({});
    // Set after Combinaciones, because accepting options puts the mode back to 0.
    g_nModoJugar = 1;
    int tiradas = 0;
    ObservadorJugada obs;
    obs.trasTirada = [&](const ResultadoTirada&) { ++tiradas; };
    const ResultadoJugar r = JuegaJugar(obs);
    EXPECT_EQ(r.estado, EstadoJugar::Descartada);
    EXPECT_EQ(r.nJugadasHechas, 0);
    // All 300 tosses are made and reported before the play is given up.
    EXPECT_EQ(tiradas, MAX_TIRADAS);
    EXPECT_EQ(g_nJugadas, 0);
    // Player 1's wait of 3 had already been written to this row. Dropping the play must clear it,
    // or the values would be left in a row that the next play uses.
    EXPECT_EQ(g_Jugadas[0], (JugadaMonedas{0, 0, 0}));
    EXPECT_FALSE(JugadaEnCurso());
    EXPECT_EQ(g_bAparece1 + g_bAparece2, 0);
    EXPECT_EQ(g_nPagina, 1);
    EXPECT_TRUE(HistorialVacio());

    // With a real coin the next JUGAR plays a whole play again.
    FijaFuenteMoneda(nullptr);
    // One call finishes a whole play, so dropping a play did not change the mode.
    EXPECT_EQ(JuegaJugar().estado, EstadoJugar::Terminada);
    EXPECT_EQ(g_nJugadas, 1);
}

TEST_F(Experimento, OneTossModeDropsThePlayOnTheClickAfterTheThreeHundredth)
{
    guion::Fija({}); // the start combinations never appear
    // The 300th toss still returns Sigue. The limit takes effect on the next click, which drops
    // the play without tossing, and the click after that begins a new one.
    for (int k = 1; k <= MAX_TIRADAS; ++k)
        ASSERT_EQ(JuegaJugar().estado, EstadoJugar::Sigue) << k;
    EXPECT_EQ(g_nTiradas, MAX_TIRADAS);
    bool tirada = false;
    ObservadorJugada obs;
    obs.trasTirada = [&](const ResultadoTirada&) { tirada = true; };
    EXPECT_EQ(JuegaJugar(obs).estado, EstadoJugar::Descartada);
    EXPECT_FALSE(tirada);
    EXPECT_FALSE(JugadaEnCurso());
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(JuegaJugar().estado, EstadoJugar::Sigue); // a new play starts
    EXPECT_EQ(g_nTiradas, 1);
}

TEST_F(Experimento, AutomaticRunStopsAtADroppedPlayKeepingThePlaysBefore)
{
    Combinaciones(1, {A, A, A}, {Z, Z, Z});
    // Two plays that end, then CARA forever.
    guion::Fija({Z, Z, Z, A, A, A, A, A, A, Z, Z, Z});
    int empiezos = 0;
    ObservadorJugada obs;
    obs.alEmpezar = [&] { ++empiezos; };
    const ResultadoJugar r = JuegaAutomatico(5, obs);
    EXPECT_EQ(r.estado, EstadoJugar::Descartada);
    EXPECT_EQ(r.nJugadasHechas, 2);
    EXPECT_EQ(empiezos, 0); // stopped before the last, shown, play
    // The script gives CRUZ three times and then CARA three times, so player 2 wins with waits 6
    // and 3; the second play is the reverse. The third finds only CARA and is dropped at the
    // limit.
    EXPECT_EQ(Registros(), (std::vector<JugadaMonedas>{{2, 6, 3}, {1, 3, 6}}));
    EXPECT_EQ(g_Jugadas[2], (JugadaMonedas{0, 0, 0}));
    EXPECT_FALSE(JugadaEnCurso());
    TextosResultados t;
    CalculaEstadisticas(t);
    EXPECT_EQ(t.strFrecuencia1, "0.50");
    // The dropped play takes no part in the averages: player 2's waits are 3 and 6, and 9 / 2 =
    // 4.50.
    EXPECT_EQ(t.strEspera2, "4.50");

    // A run whose first play is dropped records nothing, and the
    // statistics are those of an experiment without plays.
    NuevoExperimento();
    guion::Fija({});
    EXPECT_EQ(JuegaAutomatico(3).nJugadasHechas, 0);
    EXPECT_EQ(g_nJugadas, 0);
    CalculaEstadisticas(t);
    EXPECT_EQ(t.strFrecuencia1 + "|" + t.strEspera1 + "|" + t.strVictorias2, "0.0|0|0");
    EXPECT_EQ(g_fVictorias1, 0.0f);
}

// --- Statistics, chart values and the data file -------------------------------

TEST_F(Experimento, StatisticsDivideInDoubleAndKeepFloats)
{
    TextosResultados t;
    Registra({{1, 4, 6}, {2, 8, 3}, {1, 5, 9}});
    CalculaEstadisticas(t);
    EXPECT_EQ(t.strVictorias1 + "|" + t.strVictorias2, "2|1");
    EXPECT_EQ(t.strFrecuencia1 + "|" + t.strFrecuencia2, "0.67|0.33");
    // Player 1 waited 4 + 8 + 5 = 17 tosses over three plays, which gives 5.67, and player 2
    // waited 6 + 3 + 9 = 18, which gives 6.00. The average covers all plays, not only the ones
    // that player won.
    EXPECT_EQ(t.strEspera1 + "|" + t.strEspera2, "5.67|6.00");
    // Exact comparison works only because the expected value takes the same path, a division in
    // double followed by a conversion to float.
    EXPECT_EQ(g_fVictorias1, static_cast<float>(2.0 / 3.0));
    EXPECT_EQ(g_fVictorias2, static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(ValorVictorias(1), g_fVictorias1);
    EXPECT_EQ(ValorVictorias(2), g_fVictorias2);
    EXPECT_EQ(ValorVictorias(3), 1.0f);

    // 9 of 200: 0.045 kept as a float is 0.0450000018 and shows 0.05 (as a
    // double it would show 0.04).
    g_nJugadas = 0;
    for (int j = 0; j < 200; ++j)
        g_Jugadas[g_nJugadas++] = j < 9 ? JugadaMonedas{1, 3, 4} : JugadaMonedas{2, 4, 3};
    CalculaEstadisticas(t);
    EXPECT_EQ(t.strFrecuencia1, "0.05");
    // 191 of 200 is 0.955, which as a float is about 0.95499998 and so rounds down.
    EXPECT_EQ(t.strFrecuencia2, "0.95");
}

TEST_F(Experimento, HistogramTalliesWaitsUpToThirty)
{
    HistogramaEsperas vacio = CuentaEsperas();
    EXPECT_EQ(vacio.nPuntos, 10);
    // Without plays each point must read 0. A division of 0 by 0 would give a NaN, which does not
    // compare equal to 0 and would fail here.
    for (int w = 1; w <= 10; ++w)
        EXPECT_EQ(ValorHistograma(vacio, 1, w) + ValorHistograma(vacio, 2, w), 0.0f);

    struct Caso {
        int mayor, puntos;
    } casos[] = {{5, 10}, {17, 17}, {30, 30}, {31, 30}, {300, 30}};
    // The number of points follows the longest wait of either player but stays between 10 and 30:
    // 5 gives 10, 17 gives 17 and 31 gives 30.
    for (const Caso& c : casos) {
        Registra({{1, 3, 4}, {2, c.mayor, 3}});
        EXPECT_EQ(CuentaEsperas().nPuntos, c.puntos) << c.mayor;
    }

    // A wait of 45 is not drawn but counts in the divisor.
    Registra({{2, 45, 3}, {1, 12, 30}, {1, 12, 300}, {2, 6, 3}});
    const HistogramaEsperas h = CuentaEsperas();
    // Two of the four plays have a wait of 12 for player 1, hence 2 / 4. Quarters are exact in a
    // float, so these values can be compared without a tolerance.
    EXPECT_EQ(ValorHistograma(h, 1, 12), 0.5f);
    EXPECT_EQ(ValorHistograma(h, 1, 6), 0.25f);
    EXPECT_EQ(ValorHistograma(h, 2, 3), 0.5f);
    EXPECT_EQ(ValorHistograma(h, 2, 30), 0.25f);
    // Each player's drawn points add up to the plays whose wait is drawn.
    float total1 = 0, total2 = 0;
    for (int w = 1; w <= h.nPuntos; ++w) {
        total1 += ValorHistograma(h, 1, w);
        total2 += ValorHistograma(h, 2, w);
    }
    // Player 1's wait of 45 and player 2's wait of 300 lie beyond the last point. Each player
    // therefore has three of four plays drawn, and the points add up to 0.75 instead of 1.
    EXPECT_EQ(total1, 0.75f);
    EXPECT_EQ(total2, 0.75f);
}

TEST_F(Experimento, TableCellsFileRowsAndClosingBlock)
{
    TextosResultados t;
    Registra({{1, 4, 6}, {2, 8, 3}, {1, 5, 9}});
    CalculaEstadisticas(t);
    ActualizaTeoria(t);
    EXPECT_EQ(CeldasJugada(2), (std::array<std::string, 2>{"8", "3"}));
    // Plays are numbered from 1 here although the store counts from 0. A row holds the play's
    // number and both waits, separated by tabs; the winner is not written.
    EXPECT_EQ(FilaFichero(1) + FilaFichero(2) + FilaFichero(3), "1\t4\t6\n2\t8\t3\n3\t5\t9\n");
    // The spaces before some full stops and line ends belong to the theory texts, such as "ALUMNO
    // " and "8 ", which go into the block untrimmed.
    EXPECT_EQ(BloqueFinalFichero(t),
        "\n\n\nLa muestra generada tiene un tamaño 3.\n"
        "\nEl Jugador 1 es el ALUMNO .\n"
        "Su combinación es:\n"
        "CRUZ\nCRUZ\nCARA\n"
        "Frecuencia Absoluta de Victorias: 2\n"
        "Frecuencia Relativa de Victorias: 0.67\n"
        "Valor Teórico del Tiempo de Espera: 8 \n"
        "Tiempo de Espera Medio: 5.67\n"
        "\nEl Jugador 2 es el ORDENADOR .\n"
        "Su combinación es:\n"
        "CARA\nCRUZ\nCRUZ\n"
        "Frecuencia Absoluta de Victorias: 1\n"
        "Frecuencia Relativa de Victorias: 0.33\n"
        "Valor Teórico del Tiempo de Espera: 8 \n"
        "Tiempo de Espera Medio: 6.00\n"
        "\nProbabilidad Teórica de Victoria del 2º Jugador frente al 1º: 0.750 \n"
        "\n\n\n"
        "Programa MONEDAS.\nVexmoro.\n");

    // Two tosses: two faces a player, whatever the hidden third.
    g_nOrdenPendiente = 1;
    Combinaciones(0, {Z, A, A}, {A, A, Z});
    Registra({{2, 3, 2}});
    CalculaEstadisticas(t);
    ActualizaTeoria(t);
    const std::string bloque = BloqueFinalFichero(t);
    EXPECT_NE(bloque.find("es el ORDENADOR .\nSu combinación es:\nCRUZ\nCARA\nFrecuencia Absoluta"),
        std::string::npos)
        << bloque;
    EXPECT_NE(bloque.find("es el ALUMNO .\nSu combinación es:\nCARA\nCARA\nFrecuencia Absoluta"), std::string::npos)
        << bloque;
    // CARA CARA beats CRUZ CARA only when tosses 1 and 2 are both CARA. After any CRUZ, the next
    // CARA already completes player 1's combination, so player 2 wins with 1/2 * 1/2 = 0.250.
    EXPECT_NE(bloque.find("frente al 1º: 0.250 \n"), std::string::npos) << bloque;
}
