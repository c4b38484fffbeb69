// The main dialog of the occupancy program driven by presses at client
// coordinates in the offscreen platform: the plates, the board, the scene
// at rest and as it is painted during a play, the chart, the limits and the
// commands that open the other dialogs.
#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"
#include "modules/ocupacion/ptrindel.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QEvent>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

using namespace testkit;
using namespace ocupacion;

namespace {

// The experiment lives in the g_ globals and the window keeps its own play count beside them. A
// test that changes one side by hand has to change the other too, or the boxes and the results
// stop agreeing.
class Principal : public MainDialogTest<CPTrindel, IniciaEstadoOcupacion> {
protected:
    // Reads the global play count, so a press that makes a play is reported as "juega;". Plates
    // that open a box, a dialog or help are told apart by those instead.
    const std::vector<Watch> juega{{"juega", [] { return long(g_nJugadas); }}};
    // The options accepted with these values, as the options dialog and
    // the main dialog do it.
    void Configura(int M, int n, int distinguibles, int exclusion)
    {
        // AceptaOpciones gives a false value when it accepts. The ASSERT leaves only this helper,
        // so after refused values the calling test goes on with the old experiment and its own
        // checks have to fail.
        ASSERT_FALSE(AceptaOpciones(M, n, distinguibles, exclusion));
        NuevoExperimento();
        // The window's count is separate from g_nJugadas and is zeroed by hand. IniciaEscena comes
        // last because the scene is laid out from the n and M just accepted.
        dlg->m_nJugadas = 0;
        dlg->IniciaEscena();
    }
    std::string texto(int id) { return textOf(*dlg, id); }
};

// What the pictures show, as bitmap numbers.
struct Escena {
    int muelle = 0;
    // Index 0 is slot or position 1. huecosConBola reads posiciones up to index 19 without a size
    // check, so a scene has to be filled by EscenaDe or Reposo before it is asked.
    std::vector<int> cola, posiciones, caminoA, caminoB;

    // The hole positions that show a ball, in order.
    std::vector<int> huecosConBola() const
    {
        std::vector<int> q;
        for (int i = 0; i < 20; ++i)
            if (posiciones[i] == IDB_HUECO_BOLA)
                q.push_back(i + 1);
        return q;
    }
    static int cuenta(const std::vector<int>& v, int bmp) { return int(std::count(v.begin(), v.end(), bmp)); }
    // Compares the spring and all four vectors, so a change of one bitmap anywhere makes a
    // different scene. cambios and the checks against Reposo both rest on this.
    bool operator==(const Escena&) const = default;
};

// Takes the bitmap number each control holds at this moment, not its pixels. Called from the paint
// filter, it therefore tells what that paint is about to show.
Escena EscenaDe(CPTrindel& d)
{
    Escena e;
    e.muelle = d.m_Muelle.GetBitmap();
    for (const CStatic& s : d.m_Cola)
        e.cola.push_back(s.GetBitmap());
    for (const CStatic& s : d.m_Posicion)
        e.posiciones.push_back(s.GetBitmap());
    for (const CStatic& s : d.m_CaminoA)
        e.caminoA.push_back(s.GetBitmap());
    for (const CStatic& s : d.m_CaminoB)
        e.caminoB.push_back(s.GetBitmap());
    return e;
}

// The rest scene for the current n and M.
Escena Reposo()
{
    // Built from g_nParticulas and g_nHuecos alone, without looking at the window, so it can serve
    // as the expected value. Call it after the options are in force.
    Escena e;
    e.muelle = IDB_MUELLE_SUELTO;
    for (int s = 1; s <= 20; ++s)
        e.cola.push_back(s <= g_nParticulas ? IDB_BOLA : IDB_VACIO);
    // The integer division leaves the odd bare position after the holes. For 5 holes, 15 / 2 is 7,
    // so the first is 8 and the last 12, with 7 bare positions before and 8 after. For 20 holes
    // the first is 1.
    const int primera = 1 + (20 - g_nHuecos) / 2;
    for (int q = 1; q <= 20; ++q) {
        const bool hueco = primera <= q && q < primera + g_nHuecos;
        // Being a hole wins over the special table piece of positions 5 and 6. With 9 holes the
        // first is 1 + 11 / 2 = 6, so position 6 shows a hole and only 5 keeps the left piece.
        e.posiciones.push_back(hueco ? IDB_HUECO : (q == 5 || q == 6) ? IDB_MESA_IZQUIERDA : IDB_MESA);
    }
    e.caminoA.assign(6, IDB_VACIO);
    e.caminoB.assign(6, IDB_VACIO);
    return e;
}

// Every scene the window paints, in order.
struct Pinturas : QObject {
    // The window must be on screen before it can paint.
    explicit Pinturas(CPTrindel& d) : dlg(d)
    {
        // Settling before the filter is installed also keeps the paints of the opening window out
        // of the record.
        settle();
        d.widget()->installEventFilter(this);
    }
    ~Pinturas() override
    {
        // The window may already be destroyed when the recorder goes out of scope. The dialog
        // object itself has to outlive the recorder, which holds only a reference to it.
        if (dlg.widget())
            dlg.widget()->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A filter runs before the widget handles its event, so the scene is stored just ahead of
        // the paint. Returning false lets the paint go on; true would swallow it and leave the
        // window undrawn.
        if (e->type() == QEvent::Paint)
            escenas.push_back(EscenaDe(dlg));
        return false;
    }
    // The scenes that differ from the one before.
    std::vector<Escena> cambios() const
    {
        std::vector<Escena> v;
        // Only neighbours are compared, so a scene that comes back later is kept. Paints A, A, B,
        // A give A, B, A, which is how the return to rest stays visible at the end of a play.
        for (const Escena& e : escenas)
            if (v.empty() || !(v.back() == e))
                v.push_back(e);
        return v;
    }
    CPTrindel& dlg;
    std::vector<Escena> escenas;
};

// The hole positions as they light up with a ball, one entry each time.
std::vector<int> Llegadas(const std::vector<Escena>& vistas)
{
    std::vector<int> llegadas;
    std::vector<int> antes;
    for (const Escena& e : vistas) {
        const std::vector<int> ahora = e.huecosConBola();
        // A hole counts when it is lit now and was not in the scene before. Position 9 seen as
        // lit, lit, bare, lit gives 9 twice, so two balls falling one after the other into the
        // same cell are two arrivals. Holes lit in the same scene come out in ascending order.
        for (int q : ahora)
            if (std::find(antes.begin(), antes.end(), q) == antes.end())
                llegadas.push_back(q);
        antes = ahora;
    }
    return llegadas;
}

// Compared with the whole log, so silence fails as well as a second beep.
const std::vector<std::pair<unsigned, unsigned>> kUnPitido = {{0, 0}};

} // namespace

// No option is set here: the texts, the five chart points and the scene all come from the start
// state. The tests below that skip Configura count on the same five holes and five balls.
TEST_F(Principal, StartsWithTheBoardOfTheStartValuesWhiteOnBlackAndTheSceneAtRest)
{
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "Modulo de la Ocupación");
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(texto(IdAbsoluta(e)), "0");
        EXPECT_EQ(texto(IdRelativa(e)), "0.00");
    }
    EXPECT_EQ(texto(IdTeorica(1)), "7.9365E-003");
    EXPECT_EQ(texto(IdTeorica(2)), "4.4444E-001");
    EXPECT_EQ(texto(IdTeorica(3)), "5.5556E-001");
    EXPECT_EQ(texto(IdTeorica(4)), "7.9365E-003");
    EXPECT_EQ(texto(IDC_JUGADAS), "0");
    const QPalette campo = dlg->controlWidget(IdTeorica(1))->palette();
    EXPECT_EQ(campo.color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(campo.color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(dlg->controlWidget(IDC_JUGADAS)->autoFillBackground());
    EXPECT_EQ(EscenaDe(*dlg), Reposo());
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 5);
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    InstantWaits ya;
    BeepLog pitidos;
    expectPlatesAtTheirEdges(*dlg,
        {
            {"Terminar", "box Salir de la aplicación;"},
            {"Manual", "juega;"},
            {"Sucesos", "dialog Entrada de Datos de los Sucesos;"},
            {"Automático", "dialog Configuracion de la Opción del Número de Jugadas;"},
            {"Opciones", "dialog Entrada de Datos;"},
            {"Ejercicios", "help 40;"},
            {"Datos", "box ;"},
            {"Teoría", "help 30;"},
        },
        [this] {
            // Runs the reset between presses, since Manual leaves a play behind. Datos is expected
            // to show the box with no caption, which appears only while there are no plays; with
            // one play it would open the table instead.
            IniciaEstadoOcupacion();
            dlg->m_nJugadas = 0;
        },
        juega);
}

TEST_F(Principal, OnlyThePressOfTheLeftButtonAloneRunsAPlate)
{
    InstantWaits ya;
    BeepLog pitidos;
    // All four presses use this one point. The last, a plain left press, proves that it lies on
    // the plate; without it the three empty results could simply be misses.
    const QPoint manual(500, 228);
    EXPECT_EQ(commandAt(*dlg, manual, juega, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, manual, juega, Qt::ControlModifier), "");
    EXPECT_EQ(commandAt(*dlg, manual, juega, Qt::NoModifier, Qt::RightButton), "");
    EXPECT_EQ(commandAt(*dlg, manual, juega), "juega;");
}

TEST_F(Principal, TheCellsSitCentredOnTheBottomOfTheCircle)
{
    struct Caso {
        int M, n, distinguibles;
        // Written out by hand so that the formula in Reposo is tested too and not only compared
        // with the program's. Five holes check the odd case, and twenty check that no table is
        // left.
        std::vector<int> huecos; // the positions that are holes
    } casos[] = {
        {2, 2, 1, {10, 11}},
        {5, 3, 0, {8, 9, 10, 11, 12}},
        {6, 6, 0, {8, 9, 10, 11, 12, 13}},
        {20, 20, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("M " + std::to_string(c.M));
        Configura(c.M, c.n, c.distinguibles, 0);
        const Escena e = EscenaDe(*dlg);
        std::vector<int> huecos;
        for (int q = 1; q <= 20; ++q)
            if (e.posiciones[q - 1] == IDB_HUECO)
                huecos.push_back(q);
        EXPECT_EQ(huecos, c.huecos);
        EXPECT_EQ(e, Reposo());
        // Index 9 is position 10. Tying it to its control number shows that the array follows the
        // order of the controls, which a scene of equal bitmaps could not tell.
        EXPECT_EQ(dlg->m_Posicion[9].widget()->property("ctrlId").toInt(), 1045);
    }
}

TEST_F(Principal, EveryBarePieceIsThePixelsOfTheBoardItCovers)
{
    const QImage fondo = RenderBitmap(IDB_FONDO).toImage();
    ASSERT_EQ(fondo.size(), QSize(789, 544));
    // The board has the size of the client area, so a control's geometry serves directly as the
    // rectangle to cut from it. Comparing images compares sizes as well, so a control that is too
    // large or shifted by a pixel fails.
    auto bajo = [&](const CWnd& w) { return fondo.copy(w.widget()->geometry()); };
    const QImage mesa = RenderBitmap(IDB_MESA).toImage();
    const QImage izquierda = RenderBitmap(IDB_MESA_IZQUIERDA).toImage();
    const QImage vacio = RenderBitmap(IDB_VACIO).toImage();
    ASSERT_EQ(mesa.size(), QSize(32, 32));
    ASSERT_EQ(vacio.size(), QSize(17, 18));
    // If both pieces were the same picture, the check of positions 5 and 6 below would prove
    // nothing.
    EXPECT_NE(mesa, izquierda);
    for (int q = 1; q <= 20; ++q)
        EXPECT_EQ(bajo(dlg->m_Posicion[q - 1]), q == 5 || q == 6 ? izquierda : mesa) << "hole position " << q;
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(bajo(dlg->m_Cola[s - 1]), vacio) << "queue slot " << s;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(bajo(dlg->m_CaminoA[i - 1]), vacio) << "path A " << i;
        EXPECT_EQ(bajo(dlg->m_CaminoB[i - 1]), vacio) << "path B " << i;
    }
    // The pictures swapped into one control need the same size as its bare piece, or a ball coming
    // or going would leave part of the board uncovered or hidden.
    for (int id : {IDB_HUECO, IDB_HUECO_BOLA})
        EXPECT_EQ(RenderBitmap(id).size(), QSize(32, 32));
    EXPECT_EQ(RenderBitmap(IDB_BOLA).size(), QSize(17, 18));
    for (int id : {IDB_MUELLE_SUELTO, IDB_MUELLE_MEDIO, IDB_MUELLE_COMPRIMIDO})
        EXPECT_EQ(RenderBitmap(id).size(), QSize(60, 118));
}

TEST_F(Principal, EachDistinguishableBallIsSeenInTheHoleOfItsCellAndTheQueueEmptiesOneSlotAtATime)
{
    // Under the exclusion principle too, where the n holes differ; and a full
    // queue of twenty.
    struct Caso {
        // With 8 cells and 4 balls the two rules can give different results; 20 and 20 fills every
        // queue slot and every position.
        int M, n, exclusion;
    } casos[] = {{8, 4, 0}, {8, 4, 1}, {20, 20, 0}};
    for (const auto [M, n, exclusion] : casos) {
        SCOPED_TRACE("M " + std::to_string(M) + ", n " + std::to_string(n) + ", exclusion " + std::to_string(exclusion));
        Configura(M, n, 1, exclusion);
        // Fixes the placements so that a failure can be repeated. The expected positions are read
        // back from the g_ arrays, so the checks do not depend on which numbers this seed gives.
        crt::srand(11);
        BeepLog pitidos;
        ChartLog grafico;
        Pinturas pinturas(*dlg);
        // At each pause the window handles what is pending, as it does on
        // screen: the chart must still show what it showed before the play.
        WaitLog pausas;
        const std::vector<float> antes = dlg->m_Grafico.drawnValues(1);
        std::vector<std::vector<float>> barras;
        pausas.during = [&] {
            settle();
            // Of the five pauses a ball makes, only the last has it in its hole. This takes one
            // reading of the chart for each ball, hence the n readings expected below.
            if (!EscenaDe(*dlg).huecosConBola().empty())
                barras.push_back(dlg->m_Grafico.drawnValues(1));
        };
        dlg->OnManual();
        settle();
        // Three seconds a ball: the spring's two, a second in its hole.
        std::vector<long> porBola = {1000, 1000, 0, 0, 1000};
        std::vector<long> pausasEsperadas;
        // The order of the pauses counts, not just their sum. Four balls give 20 entries that add
        // up to 12000, and twenty balls give 100.
        for (int i = 0; i < n; ++i)
            pausasEsperadas.insert(pausasEsperadas.end(), porBola.begin(), porBola.end());
        EXPECT_EQ(pausas.waits, pausasEsperadas);
        ASSERT_EQ(int(barras.size()), n);
        for (const auto& b : barras)
            EXPECT_EQ(b, antes);
        ASSERT_EQ(g_nJugadas, 1);
        const std::vector<Escena> vistas = pinturas.cambios();
        // One lit hole at a time also makes the order of Llegadas the order of the balls; with two
        // lit together it would be the order of the positions.
        for (const Escena& e : vistas)
            ASSERT_LE(e.huecosConBola().size(), 1u);
        std::vector<int> esperadas;
        std::set<int> distintas;
        for (int i = 0; i < n; ++i) {
            // g_aDestino is where the animation sends the ball and g_aHuecoParticula[0] is the
            // stored first play. They have to agree, or the screen would show a result other than
            // the one counted.
            EXPECT_EQ(g_aDestino[i], g_aHuecoParticula[0][i]);
            esperadas.push_back(PosicionDeHueco(g_aDestino[i]));
            distintas.insert(g_aDestino[i]);
        }
        EXPECT_EQ(Llegadas(vistas), esperadas);
        // Without exclusion two balls may share a cell, so the number of different cells is
        // checked only when the rule is on.
        if (exclusion) {
            EXPECT_EQ(int(distintas.size()), n);
        }
        // Balls in the queue, as painted: n, then one fewer per launch.
        std::vector<int> enCola;
        for (const Escena& e : vistas) {
            // This n is the number of balls in one painted queue and hides the n of the case until
            // the loop ends.
            const int n = Escena::cuenta(e.cola, IDB_BOLA);
            if (enCola.empty() || enCola.back() != n)
                enCola.push_back(n);
        }
        std::vector<int> vaciandose;
        for (int k = n; k >= 0; --k)
            vaciandose.push_back(k);
        // The queue fills again when the scene returns to rest. For n = 4 the whole list is 4, 3,
        // 2, 1, 0, 4.
        vaciandose.push_back(n);
        EXPECT_EQ(enCola, vaciandose);
        EXPECT_EQ(EscenaDe(*dlg), Reposo());
        EXPECT_EQ(pitidos.beeps, kUnPitido);
        // The chart of the play comes after the balls.
        std::vector<std::string> valores;
        for (const std::string& w : grafico.writes)
            if (w.rfind("PointValue=", 0) == 0)
                valores.push_back(w);
        ASSERT_GE(int(valores.size()), M);
        // Takes the last M values written, since the chart may have been drawn before. With 8
        // cells and 16 values, cell 1 is at index 16 - 8 + 1 - 1 = 8. The ASSERT above keeps the
        // unsigned subtraction from going below zero.
        for (int c = 1; c <= M; ++c)
            EXPECT_EQ(valores[valores.size() - M + c - 1], "PointValue=" + std::to_string(g_aOcupacion[0][c - 1]));
    }
}

TEST_F(Principal, IndistinguishableBallsGoTogetherAndLightTheHolesThatGetParticles)
{
    crt::srand(5);
    WaitLog pausas;
    BeepLog pitidos;
    Pinturas pinturas(*dlg);
    dlg->OnManual();
    settle();
    // The spring, a second in the tube, a second over the table, a second
    // to look at the holes.
    EXPECT_EQ(pausas.waits, (std::vector<long>{1000, 1000, 1000, 1000, 1000}));
    ASSERT_EQ(g_nJugadas, 1);
    std::vector<int> conParticulas;
    // A cell with several balls lights up once, so the test is for more than zero. Going through
    // the cells upwards gives the order in which Llegadas lists holes lit together.
    for (int c = 1; c <= 5; ++c)
        if (g_aOcupacion[0][c - 1] > 0)
            conParticulas.push_back(PosicionDeHueco(c));
    const std::vector<Escena> vistas = pinturas.cambios();
    EXPECT_EQ(Llegadas(vistas), conParticulas);
    // All five in the tube, then all five over the table, then the holes.
    auto primera = [&](auto cumple) {
        // Gives the index of the first matching scene, or vistas.size() when none matches. The
        // ASSERT on enHuecos therefore has to come before vistas is indexed with it; with the two
        // checks before it, it shows that all three scenes exist.
        return std::find_if(vistas.begin(), vistas.end(), cumple) - vistas.begin();
    };
    const auto enTubo = primera([](const Escena& e) { return Escena::cuenta(e.caminoA, IDB_BOLA) == 5; });
    const auto arriba = primera([](const Escena& e) {
        // Asking for an empty tube as well rules out a scene in which the balls are drawn in both
        // places.
        return Escena::cuenta(e.caminoB, IDB_BOLA) == 5 && Escena::cuenta(e.caminoA, IDB_BOLA) == 0;
    });
    const auto enHuecos = primera([](const Escena& e) { return !e.huecosConBola().empty(); });
    EXPECT_LT(enTubo, arriba);
    EXPECT_LT(arriba, enHuecos);
    ASSERT_LT(enHuecos, std::ptrdiff_t(vistas.size()));
    // The balls stay over the table while the holes are lit, and the queue stays empty until the
    // rest scene.
    EXPECT_EQ(Escena::cuenta(vistas[enHuecos].caminoB, IDB_BOLA), 5);
    EXPECT_EQ(Escena::cuenta(vistas[enHuecos].cola, IDB_BOLA), 0);
    EXPECT_EQ(vistas.back().huecosConBola(), std::vector<int>{});
    EXPECT_EQ(EscenaDe(*dlg), Reposo());
    EXPECT_EQ(texto(IDC_JUGADAS), "1");
    EXPECT_EQ(pitidos.beeps, kUnPitido);
}

TEST_F(Principal, TheChartWritesItsCountBeforeItsSetAndShowsTheLastPlay)
{
    InstantWaits ya;
    BeepLog pitidos;
    dlg->OnManual();
    // Started after the play, so the log holds the writes of the one DibujaGrafico call below and
    // not those of OnManual.
    ChartLog grafico;
    dlg->DibujaGrafico();
    std::vector<std::string> esperado = {"ChartTitle=NÚMERO DE PARTICULAS QUE OCUPAN CADA HUECO", "SetCount=1",
        "ScaleMode=1", "PointCount=5", "CurrentSet=1"};
    for (int i = 1; i <= 5; ++i) {
        // Each value goes to the point chosen just before it, so the pairs may not be split or
        // reordered. The draw request follows the last value.
        esperado.push_back("CurrentPoint=" + std::to_string(i));
        esperado.push_back("PointValue=" + std::to_string(g_aOcupacion[0][i - 1]));
    }
    esperado.push_back("DrawRequest=2");
    EXPECT_EQ(grafico.writes, esperado);
}

TEST_F(Principal, TheFiftyThousandthPlayIsMadeAndTheNextOneRefused)
{
    InstantWaits ya;
    // Setting both counts one below the limit saves making the plays. The next play goes into the
    // last row, MAX_JUGADAS - 1.
    g_nJugadas = dlg->m_nJugadas = MAX_JUGADAS - 1;
    {
        BeepLog pitidos;
        dlg->OnManual();
        EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
        EXPECT_EQ(texto(IDC_JUGADAS), "50000");
    }
    BoxScript cajas;
    BeepLog pitidos;
    ChartLog grafico;
    // A copy of the last row, taken before the refused play, shows that the refusal neither
    // overwrites it nor draws the chart.
    const std::vector<int> ultima(g_aOcupacion[MAX_JUGADAS - 1], g_aOcupacion[MAX_JUGADAS - 1] + MAX_HUECOS);
    dlg->OnManual();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3456");
    EXPECT_EQ(cajas.shown()[0].text, kTextoError3456);
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_EQ(std::vector<int>(g_aOcupacion[MAX_JUGADAS - 1], g_aOcupacion[MAX_JUGADAS - 1] + MAX_HUECOS), ultima);
    EXPECT_TRUE(grafico.writes.empty());
}

TEST_F(Principal, AnAutomaticRunAnimatesOnlyItsLastPlayAndCancelOnlyBeeps)
{
    InstantWaits ya;
    {
        ModalScript dialogos;
        BeepLog pitidos;
        // The block ends the script and the beep log of the cancelled run, so the accepted run
        // below starts with empty ones.
        dialogos.then([](CDialog& d) { click(d, IDCANCEL); });
        dlg->OnAutomatico();
        EXPECT_EQ(g_nJugadas, 0);
        EXPECT_EQ(pitidos.beeps, kUnPitido);
    }
    Configura(6, 3, 1, 0);
    ModalScript dialogos;
    BeepLog pitidos;
    dialogos.then([](CDialog& d) {
        typeInto(d, IDC_NUMJUGADAS, "250");
        click(d, IDOK);
    });
    Pinturas pinturas(*dlg);
    dlg->OnAutomatico();
    ASSERT_EQ(g_nJugadas, 250);
    EXPECT_EQ(g_nJugadasAuto, 250);
    std::vector<int> ultima;
    for (int i = 0; i < 3; ++i)
        ultima.push_back(PosicionDeHueco(g_aHuecoParticula[249][i]));
    // Play 250 is row 249. The list has to hold these three arrivals and no more: any earlier play
    // shown on the way would add its own.
    EXPECT_EQ(Llegadas(pinturas.cambios()), ultima);
    EXPECT_EQ(texto(IDC_JUGADAS), "250");
    EXPECT_EQ(texto(IdAbsoluta(1)), CalculaFrecuencias().strAbsoluta[0]);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    EXPECT_EQ(EscenaDe(*dlg), Reposo());
}

TEST_F(Principal, AcceptedOptionsStartANewExperimentWithoutAskingAndKeepTheAutomaticCount)
{
    InstantWaits ya;
    BeepLog pitidos;
    for (int k = 0; k < 3; ++k)
        dlg->OnManual();
    // Values unlike the start ones make both outcomes visible: accepting has to bring g_nSucesoK
    // back to 0 and leave this count at 40.
    g_nJugadasAuto = 40;
    g_nSucesoK = 2;
    {
        ModalScript dialogos;
        dialogos.then([](CDialog& d) { click(d, IDCANCEL); });
        dlg->OnOpciones();
        EXPECT_EQ(g_nJugadas, 3);
    }
    BoxScript cajas;
    ModalScript dialogos;
    dialogos.then([](CDialog& d) {
        typeInto(d, IDC_NHUECOS, "8");
        typeInto(d, IDC_NPARTICULAS, "3");
        click(d, IDC_SI_DISTINGUIBLES);
        click(d, IDOK);
    });
    // Drops the beeps of the three plays and of the cancelled dialog, so the single beep expected
    // belongs to the acceptance.
    pitidos.beeps.clear();
    dlg->OnOpciones();
    EXPECT_TRUE(cajas.shown().empty());
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(texto(IDC_JUGADAS), "0");
    EXPECT_EQ(g_nSucesoK, 0);
    EXPECT_EQ(g_nJugadasAuto, 40);
    EXPECT_EQ(texto(IdAbsoluta(2)), "0");
    EXPECT_EQ(texto(IdTeorica(1)), CalculaValoresTeoricos().strValor[0]);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 8);
    EXPECT_EQ(EscenaDe(*dlg), Reposo());
    EXPECT_EQ(pitidos.beeps, kUnPitido);
}

TEST_F(Principal, AcceptedEventsKeepThePlaysAndCountThemAgain)
{
    InstantWaits ya;
    BeepLog pitidos;
    for (int k = 0; k < 20; ++k)
        dlg->OnManual();
    ModalScript dialogos;
    dialogos.then([](CDialog& d) {
        typeInto(d, IDC_K, "2");
        click(d, IDOK);
    });
    pitidos.beeps.clear();
    dlg->OnSucesos();
    EXPECT_EQ(g_nJugadas, 20);
    EXPECT_EQ(g_nSucesoK, 2);
    // Worked out after the dialog closes, so it uses the new K over the same 20 plays. Index 1 is
    // the second event, the one K belongs to.
    const Frecuencias f = CalculaFrecuencias();
    EXPECT_EQ(texto(IdAbsoluta(2)), f.strAbsoluta[1]);
    EXPECT_EQ(texto(IdRelativa(2)), f.strRelativa[1]);
    EXPECT_EQ(texto(IdTeorica(2)), CalculaValoresTeoricos().strValor[1]);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
}

TEST_F(Principal, TypingIntoThePlaysBoxChangesNothing)
{
    InstantWaits ya;
    BeepLog pitidos;
    dlg->OnManual();
    BoxScript cajas;
    typeInto(*dlg, IDC_JUGADAS, "7");
    EXPECT_EQ(texto(IDC_JUGADAS), "1");
    EXPECT_EQ(dlg->m_nJugadas, 1);
    // An emptied box is also a change that has to be undone, and it must not be read as zero
    // plays.
    setText(*dlg, IDC_JUGADAS, "");
    EXPECT_EQ(texto(IDC_JUGADAS), "1");
    EXPECT_EQ(g_nJugadas, 1);
}

TEST_F(Principal, DatosOpensTheTableOnlyWhenThereArePlays)
{
    {
        BoxScript cajas;
        dlg->OnDatos();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, kTextoSinJugadas);
        EXPECT_EQ(cajas.shown()[0].caption, "");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
    }
    InstantWaits ya;
    BeepLog pitidos;
    dlg->OnManual();
    ModalScript dialogos;
    // A step that does nothing still takes its place in the script, so the table dialog is opened,
    // ended and listed.
    dialogos.then([](CDialog&) {});
    dlg->OnDatos();
    ASSERT_EQ(dialogos.ended().size(), 1u);
    EXPECT_EQ(dialogos.ended()[0].caption, "Pantalla con las Muestras Obtenidas");
}

TEST_F(Principal, TheExitQuestionAndTheKeysThatEndWithoutIt)
{
    HelpLog ayuda;
    {
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnTerminar();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, kTextoSalir);
        EXPECT_EQ(cajas.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg->isOpen());
    }
    {
        BoxScript cajas;
        cajas.answer(IDOK);
        dlg->OnTerminar();
        EXPECT_FALSE(dlg->isOpen());
    }
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
        // The dialog before was closed, by the answer OK or by the key of the previous round, so
        // each key needs a new one.
        dlg = std::make_unique<CPTrindel>();
        dlg->Create();
        BoxScript cajas;
        key(*dlg, k);
        EXPECT_FALSE(dlg->isOpen());
        EXPECT_TRUE(cajas.shown().empty());
        dlg->DestroyWindow();
        EXPECT_EQ(ayuda.requests.back().command, HELP_QUIT);
    }
}
