// The main dialog of the diffusion program driven by presses at client
// coordinates in the offscreen platform: the plates, the container picture
// and its pauses, the chart writes of the three kinds of run, the options
// commands, the exit and the about box.
#include "modules/brastel/difusiondlg.h"
#include "modules/brastel/experimento.h"
#include "modules/brastel/plantillas.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace testkit;
using namespace brastel;

namespace {

// Client coordinates well inside the two plates. Their exact borders are checked in a test of
// their own.
const QPoint kManual{50, 276};
const QPoint kAutomatico{260, 276};

// Counts the paint events a widget receives.
struct CuentaPinturas : QObject {
    // Counts from construction on, so pending paints must be handled before one is made. The
    // destructor takes the filter off through the stored pointer, so the widget has to outlive the
    // counter.
    explicit CuentaPinturas(QWidget* w) : widget(w) { w->installEventFilter(this); }
    ~CuentaPinturas() override { widget->removeEventFilter(this); }
    // Sees only events sent to the watched widget itself, so a repaint of the container picture is
    // not counted for the dialog. Returning false lets the paint go on as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
    QWidget* widget;
    int pinturas = 0;
};

// What a run tells the dialog, from the engine alone: each change of the
// picture state and whether it pauses.
struct Cambio {
    // The pause flag is kept with the state because a one-sample run pauses at its changes and a
    // several-samples run doesn't.
    int estado;
    bool pausa;
    bool operator==(const Cambio&) const = default;
};

// This is a real run: it uses up generator draws and fills the record. A test that wants the
// dialog to repeat it must reset the state, seed again and accept the same options.
std::vector<Cambio> cambiosDeLaCorrida()
{
    std::vector<Cambio> cambios;
    AvisosCorrida avisos;
    avisos.cambiaDibujo = [&](int e, bool p) { cambios.push_back({e, p}); };
    CorridaAutomatica(avisos);
    return cambios;
}

// The bitmaps a sequence of states shows, each only when it differs from
// the one before (states 6 and 7 share one).
std::vector<int> bitmapsQueCambian(const std::vector<Cambio>& cambios)
{
    // Begins from the start picture, so a first state that shows the same bitmap adds nothing.
    // States 6, 7, 6 in a row give a single entry.
    std::vector<int> b;
    int visto = IDB_INICIO;
    for (const Cambio& c : cambios)
        if (BitmapDeEstado(c.estado) != visto)
            b.push_back(visto = BitmapDeEstado(c.estado));
    return b;
}

// "CurrentPoint=1", "PointValue=v1", ... for values given as texts.
std::vector<std::string> puntos(const std::vector<std::string>& valores)
{
    // Chart points are numbered from 1 while the values are indexed from 0, and each value makes
    // two writes, the point first.
    std::vector<std::string> w;
    for (std::size_t j = 0; j < valores.size(); ++j) {
        w.push_back("CurrentPoint=" + std::to_string(j + 1));
        w.push_back("PointValue=" + valores[j]);
    }
    return w;
}

// Each value is narrowed to float before it is printed, as the chart holds floats, and nine
// significant digits are enough to tell any two floats apart. The first n values are read, so the
// container must hold at least that many.
template <class T>
std::vector<std::string> textos(const T& valores, std::size_t n)
{
    std::vector<std::string> t;
    for (std::size_t j = 0; j < n; ++j)
        t.push_back(crt::format("%.9g", static_cast<double>(static_cast<float>(valores[j]))));
    return t;
}

// Joins expected write lists in the order they are written. One side must already be a vector,
// which is why the brace lists below name their type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The base fixture owns the dialog and resets the module state. Presses go to client coordinates
// as from the mouse, and commandAt answers with the name of what each one caused.
class Principal : public MainDialogTest<CDifusionDlg, IniciaEstadoDifusion> {
protected:
    // Presses that made a manual step or an automatic run.
    const std::vector<Watch> corridas{
        {"manual", [] { return long(g_pManualRun ? g_pManualRun->Steps : 0); }},
        {"automatico", [] { return long(g_pOneSampleRun ? g_pOneSampleRun->Runs : 0); }},
    };
    int contenedores() { return dlg->m_Containers.GetBitmap(); }
};

} // namespace

TEST_F(Principal, StartsWithTheStartPictureTheStoredChartsAndTheGeneratorUntouched)
{
    // The plates are found by client coordinates, so a different dialog size would undo the
    // positions used throughout these tests.
    EXPECT_EQ(dlg->widget()->size(), QSize(791, 544));
    EXPECT_EQ(contenedores(), IDB_INICIO);
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);
    for (CGraph* g : {&dlg->m_LeftChart, &dlg->m_RightChart}) {
        EXPECT_EQ(g->drawnKind(), 6);
        EXPECT_EQ(g->drawnPointCount(), 0);
        EXPECT_EQ(g->drawnTitle(), "");
    }

    // A new start: no seeding, and only the repaint's DrawRequest reaches
    // the charts.
    crt::srand(1);
    // The first draw after seed 1 is noted and the same seed set again. If building the dialog
    // drew a number or seeded the generator, the next draw would differ.
    const int primera = crt::rand();
    crt::srand(1);
    // In place before the new dialog is built, so that the writes made while it is being created
    // are caught too.
    ChartLog graficos;
    {
        HelpLog quiet;
        // The new dialog is built before the old one is destroyed by the assignment, so both
        // events fall inside the life of the help log.
        dlg = std::make_unique<CDifusionDlg>();
        dlg->Create();
        settle();
    }
    EXPECT_EQ(crt::rand(), primera);
    for (const std::string& w : graficos.writes)
        EXPECT_EQ(w, "DrawRequest=2");
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    WaitLog pausas;
    // What each plate must do when pressed on its border, in mode Manual. An empty text means that
    // the press causes nothing.
    std::map<std::string, std::string> esperado{
        {"Manual", "manual;"},
        {"Opciones manual", "dialog Opciones manual;"},
        {"Automático", ""},
        {"Opciones automático", "dialog Opciones automático;"},
        {"Datos", "dialog Datos;"},
        {"Salir", "box Salir de la aplicación;"},
        {"Teoría", "help 30;"},
        {"Ejercicios", "help 40;"},
    };
    // In mode Manual the Automático plate does nothing, and the other way
    // round: each mode shows one of them at its edges.
    expectPlatesAtTheirEdges(*dlg, esperado, [] {
        // Builds a new manual record, because pressing the plates uses up steps and the options
        // plates discard the record.
        IniciaEstadoDifusion();
        AceptaManual({10});
    }, corridas);
    // The same table serves for the other mode once the two running plates have exchanged their
    // results.
    esperado["Manual"] = "";
    esperado["Automático"] = "automatico;";
    expectPlatesAtTheirEdges(*dlg, esperado, [] {
        IniciaEstadoDifusion();
        // Two balls and two extractions are the smallest run needed here, which keeps the repeated
        // presses short.
        AceptaUnaMuestra({2, 2, ChartVariant::Equilibrium});
    }, corridas);
}

TEST_F(Principal, PlatesRunWhateverElseIsHeldAndRunAndManualDoNothingWithoutOptions)
{
    AceptaManual({10});
    // Neither a modifier key nor the choice of mouse button matters, only where the press falls.
    EXPECT_EQ(commandAt(*dlg, kManual, corridas, Qt::ShiftModifier), "manual;");
    EXPECT_EQ(commandAt(*dlg, kManual, corridas, Qt::ControlModifier, Qt::RightButton), "manual;");
    IniciaEstadoDifusion();
    // Taken after the reset, so the comparison at the end shows that the presses left the picture
    // alone.
    const int dibujo = contenedores();
    ChartLog graficos;
    EXPECT_EQ(commandAt(*dlg, kManual, corridas), "");
    EXPECT_EQ(commandAt(*dlg, kAutomatico, corridas), "");
    EXPECT_TRUE(graficos.writes.empty());
    EXPECT_EQ(contenedores(), dibujo);
}

TEST_F(Principal, AManualStepSetsTheKindBeforeItsExtractionAndWritesBothChartsAsListed)
{
    AceptaManual({4});
    WaitLog pausas;
    ChartLog graficos;
    pressAt(*dlg, kManual);
    // The whole test depends on the press having made exactly one step, so it stops here
    // otherwise.
    ASSERT_EQ(g_pManualRun->Steps, 1);
    // The first extraction always takes a ball out of A: 3 of 4 left.
    const ManualRun& r = *g_pManualRun;
    EXPECT_EQ(r.Trajectory[1], 3);
    EXPECT_EQ(contenedores(), IDB_ROJAS_7);
    // Manual steps go at the pace of the user's presses and, unlike a one-sample run, never pause.
    EXPECT_TRUE(pausas.waits.empty());

    // The complete list in order, since the log records every write. All 51 points are sent even
    // after a single step.
    const std::vector<std::string> derecho = std::vector<std::string>{"SetCount=1", "CurrentSet=1",
                                                 "PointCount=51", "TickStep=4", "ChartTitle=Equilibrio",
                                                 "LabelStep=4", "ChartKind=4"}
        + puntos(textos(r.EquilibriumMarks, 51)) + std::vector<std::string>{"DrawRequest=2"};
    // The half line goes into set 2 before the trajectory goes into set 1. Point 1 of set 1 is
    // written twice with the same 4, first on its own and then as Trajectory[0].
    const std::vector<std::string> izquierdo = std::vector<std::string>{"ChartKind=9", "SetCount=2",
                                                   "CurrentSet=2", "PointCount=51"}
        + puntos(textos(r.HalfLine, 51)) + std::vector<std::string>{"CurrentSet=1", "PointCount=51"}
        + puntos({"4"}) + puntos(textos(r.Trajectory, 51)) + std::vector<std::string>{"DrawRequest=2"};
    EXPECT_EQ(graficos.writesTo(IDC_GRAFICO_DERECHO), derecho);
    EXPECT_EQ(graficos.writesTo(IDC_GRAFICO_IZQUIERDO), izquierdo);
    // The kind first, then the right chart, the left one, and the two
    // DrawRequests, left first.
    ASSERT_EQ(graficos.writes.size(), derecho.size() + izquierdo.size());
    // The two separate lists can't show how the writes to both charts interleave, so the control
    // of the first two and the last two writes is checked here.
    EXPECT_EQ(graficos.controls.front(), IDC_GRAFICO_IZQUIERDO);
    EXPECT_EQ(graficos.controls[1], IDC_GRAFICO_DERECHO);
    const std::size_t n = graficos.controls.size();
    EXPECT_EQ(graficos.controls[n - 2], IDC_GRAFICO_IZQUIERDO);
    EXPECT_EQ(graficos.controls[n - 1], IDC_GRAFICO_DERECHO);
    EXPECT_EQ(dlg->m_LeftChart.drawnKind(), 9);
    EXPECT_EQ(dlg->m_LeftChart.drawnSetCount(), 2);
    EXPECT_EQ(dlg->m_RightChart.drawnPointCount(), 51);
}

TEST_F(Principal, TwoBallsReachEquilibriumAtOnceAndTheFiftySecondStepOnlyShowsTheBox)
{
    // With two balls the first extraction leaves one on each side, so the equilibrium mark and
    // picture come at step 1 without depending on the generator.
    AceptaManual({2});
    dlg->OnManualStep();
    EXPECT_EQ(g_pManualRun->EquilibriumMarks[0], 1);
    EXPECT_EQ(contenedores(), IDB_EQUILIBRIO);
    EXPECT_EQ(dlg->m_RightChart.drawnValues(1).at(0), 1.0f);
    // Starts at 2 because one step is already made, and ends with the manual run exactly full.
    for (int k = 2; k <= kPasosManuales; ++k)
        dlg->OnManualStep();
    ASSERT_EQ(g_pManualRun->Steps, kPasosManuales);
    // A copy and not a reference, so it keeps the full trajectory to compare with after the
    // refused press.
    const ManualRun antes = *g_pManualRun;
    const int dibujo = contenedores();

    BoxScript cajas;
    ChartLog graficos;
    pressAt(*dlg, kManual);
    // The press beyond the limit shows its box and returns without an extraction, a chart write or
    // a new picture.
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, " Pulse de nuevo Opciones Manual ");
    EXPECT_EQ(cajas.shown()[0].caption, " Mensaje de error ");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_TRUE(graficos.writes.empty());
    EXPECT_EQ(g_pManualRun->Steps, kPasosManuales);
    EXPECT_EQ(g_pManualRun->Trajectory, antes.Trajectory);
    EXPECT_EQ(contenedores(), dibujo);
}

TEST_F(Principal, AOneSampleRunPausesAtEveryNewStatePaintsOnlyNewPicturesAndAddsUpItsTallies)
{
    const OpcionesUnaMuestra opciones{10, 20, ChartVariant::Equilibrium};
    // The same run is made twice from seed 1, first by the engine alone to learn the expected
    // changes and then through the dialog. Both must accept the same options after seeding, or the
    // sequences would part.
    crt::srand(1);
    AceptaUnaMuestra(opciones);
    const std::vector<Cambio> cambios = cambiosDeLaCorrida();
    ASSERT_FALSE(cambios.empty());

    // Drops the first run's record. Otherwise the press would add to its tallies and Runs would
    // not start from 0.
    IniciaEstadoDifusion();
    crt::srand(1);
    AceptaUnaMuestra(opciones);
    // Handles the paints still pending, so the counters made below see only those of the run.
    settle();
    WaitLog pausas;
    std::vector<int> mostrados;
    // Reads the bitmap during each pause, which shows that the new picture is already set before
    // the wait begins.
    pausas.during = [&] { mostrados.push_back(contenedores()); };
    ChartLog graficos;
    CuentaPinturas contenedor(dlg->m_Containers.widget());
    CuentaPinturas dialogo(dlg->widget());
    pressAt(*dlg, kAutomatico);

    // One pause of 1000 ms for every change of state, 6 to 7 included, and
    // a paint only where the picture changed.
    EXPECT_EQ(pausas.waits, std::vector<long>(cambios.size(), 1000));
    std::vector<int> esperados;
    for (const Cambio& c : cambios) {
        EXPECT_TRUE(c.pausa);
        esperados.push_back(BitmapDeEstado(c.estado));
    }
    EXPECT_EQ(mostrados, esperados);
    // There can be fewer paints than pauses: a change from state 6 to 7 pauses but keeps the same
    // bitmap.
    EXPECT_EQ(contenedor.pinturas, int(bitmapsQueCambian(cambios).size()));
    EXPECT_EQ(dialogo.pinturas, 0);

    const OneSampleRun& r = *g_pOneSampleRun;
    std::vector<std::string> cuotas;
    // The 20 extractions and the start make 21 entries. Each tally is divided by the runs in
    // double and then narrowed to float, in the same order as the chart's value, so the texts
    // agree to the last digit.
    for (int j = 0; j <= 20; ++j)
        cuotas.push_back(crt::format("%.9g", double(float(double(r.ChartTally[std::size_t(j)]) / r.Runs))));
    const std::vector<std::string> derecho = std::vector<std::string>{"ChartTitle=Equilibrio", "SetCount=1",
                                                 "CurrentSet=1", "ChartKind=4", "PointCount=21", "LabelStep=2",
                                                 "TickStep=2"}
        + puntos(cuotas) + std::vector<std::string>{"DrawRequest=2"};
    // The same settings are written for each of the two sets of the left chart, after its set has
    // been selected.
    const std::vector<std::string> serie = {"PointCount=20", "LabelStep=2", "TickStep=2", "ChartKind=6"};
    const std::vector<std::string> izquierdo = std::vector<std::string>{"SetCount=2", "CurrentSet=1"} + serie
        + puntos(textos(r.Trajectory, 20)) + std::vector<std::string>{"CurrentSet=2"} + serie
        + puntos(textos(r.HalfLine, 20)) + std::vector<std::string>{"DrawRequest=2"};
    EXPECT_EQ(graficos.writesTo(IDC_GRAFICO_DERECHO), derecho);
    EXPECT_EQ(graficos.writesTo(IDC_GRAFICO_IZQUIERDO), izquierdo);
    ASSERT_GE(graficos.controls.size(), 2u);
    EXPECT_EQ(graficos.controls[graficos.controls.size() - 2], IDC_GRAFICO_IZQUIERDO);

    // A second click adds to the tallies, which the chart divides by 2.
    std::vector<std::int32_t> antes = r.ChartTally;
    pressAt(*dlg, kAutomatico);
    EXPECT_EQ(r.Runs, 2);
    const std::vector<float> barras = dlg->m_RightChart.drawnValues(1);
    ASSERT_EQ(barras.size(), 21u);
    // After two runs a tally of 1 gives a bar of 0.5, and no tally may have gone down.
    for (std::size_t j = 0; j < barras.size(); ++j) {
        EXPECT_GE(r.ChartTally[j], antes[j]);
        EXPECT_EQ(barras[j], float(double(r.ChartTally[j]) / 2));
    }
}

TEST_F(Principal, ASeveralSamplesRunWritesOnlyTheRightChartAndPaintsOnlyChangedPictures)
{
    // With an odd number of balls no sample ends, and the count in A goes
    // to and fro between states 6 and 7.
    const OpcionesVariasMuestras opciones{11, 50, 5, ChartVariant::Equilibrium};
    // As in the one-sample test, one seed gives the engine and the dialog the same sequence of
    // changes.
    crt::srand(1);
    AceptaVariasMuestras(opciones);
    const std::vector<Cambio> cambios = cambiosDeLaCorrida();

    IniciaEstadoDifusion();
    crt::srand(1);
    AceptaVariasMuestras(opciones);
    settle();
    WaitLog pausas;
    ChartLog graficos;
    CuentaPinturas contenedor(dlg->m_Containers.widget());
    CuentaPinturas dialogo(dlg->widget());
    CuentaPinturas izquierdo(dlg->m_LeftChart.widget());
    pressAt(*dlg, kAutomatico);

    // A several-samples run never waits, so its picture changes are seen in the paint count and
    // not through pauses.
    EXPECT_TRUE(pausas.waits.empty());
    ASSERT_FALSE(cambios.empty());
    const std::vector<int> nuevos = bitmapsQueCambian(cambios);
    EXPECT_LT(nuevos.size(), cambios.size()); // states 6 and 7 come and go
    EXPECT_EQ(contenedor.pinturas, int(nuevos.size()));
    EXPECT_EQ(dialogo.pinturas, 0);
    EXPECT_EQ(izquierdo.pinturas, 0);
    EXPECT_EQ(contenedores(), nuevos.back());

    const SeveralSamplesRun& r = *g_pSeveralSamplesRun;
    EXPECT_TRUE(graficos.writesTo(IDC_GRAFICO_IZQUIERDO).empty());
    // The point count is the 50 extractions plus 10, yet only the first 50 points are given a
    // value.
    const std::vector<std::string> derecho = std::vector<std::string>{"ChartTitle=Equilibrio", "SetCount=1",
                                                 "CurrentSet=1", "ChartKind=4", "PointCount=60", "LabelStep=5",
                                                 "TickStep=5"}
        + puntos(textos(r.Result, 50)) + std::vector<std::string>{"DrawRequest=2"};
    EXPECT_EQ(graficos.writesTo(IDC_GRAFICO_DERECHO), derecho);
    // The ten points with no value are drawn as 0.
    const std::vector<float> barras = dlg->m_RightChart.drawnValues(1);
    ASSERT_EQ(barras.size(), 60u);
    for (std::size_t j = 50; j < 60; ++j)
        EXPECT_EQ(barras[j], 0.0f);
}

TEST_F(Principal, AnOptionsCommandDiscardsTheResultsClearsTheChartsAndShowsTheStartPicture)
{
    AceptaManual({2});
    dlg->OnManualStep();
    ASSERT_EQ(contenedores(), IDB_EQUILIBRIO);
    // Made after the manual step, so it holds only the writes of the options command.
    ChartLog graficos;
    {
        ModalScript dialogos;
        // Escape leaves the dialog without new options, yet the old results must be gone all the
        // same: they are discarded whatever the answer.
        dialogos.then([](CDialog& d) { key(d, Qt::Key_Escape); });
        dlg->OnManualOptions();
        ASSERT_EQ(dialogos.ended().size(), 1u);
        EXPECT_EQ(dialogos.ended()[0].caption, "Opciones manual");
    }
    // Both charts are cleared before either is drawn again, the left one first each time.
    EXPECT_EQ(graficos.writes,
        (std::vector<std::string>{"ClearRequest=9", "ClearRequest=9", "DrawRequest=2", "DrawRequest=2"}));
    EXPECT_EQ(graficos.controls, (std::vector<int>{IDC_GRAFICO_IZQUIERDO, IDC_GRAFICO_DERECHO,
                                     IDC_GRAFICO_IZQUIERDO, IDC_GRAFICO_DERECHO}));
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);
    EXPECT_EQ(g_pManualRun, nullptr);
    EXPECT_EQ(g_PictureState, 0);
    EXPECT_EQ(contenedores(), IDB_INICIO);
    EXPECT_EQ(dlg->m_LeftChart.drawnPointCount(), 0);
    EXPECT_EQ(dlg->m_RightChart.drawnPointCount(), 0);
    EXPECT_EQ(commandAt(*dlg, kManual, corridas), "");
}

TEST_F(Principal, TheAutomaticOptionsOpenTheDialogOfTheChoiceOnlyOnItsOk)
{
    {
        // Confined to its own block so that this script is gone before the loop sets up the next
        // one.
        ModalScript dialogos;
        dialogos.then([](CDialog& d) { key(d, Qt::Key_Escape); });
        dlg->OnAutomaticOptions();
        ASSERT_EQ(dialogos.ended().size(), 1u);
        EXPECT_EQ(dialogos.ended()[0].result, IDCANCEL);
    }
    for (const auto& [opcion, segundo] : {std::pair{IDC_PRIMERA_OPCION, "Una muestra"},
             std::pair{IDC_SEGUNDA_OPCION, "Varias muestras"}}) {
        ModalScript dialogos;
        // Two answers in order: the first dialog picks the kind of run, and its OK opens the
        // second, accepted here with its defaults.
        dialogos
            .then([opcion = opcion](CDialog& d) {
                click(d, opcion);
                click(d, IDOK);
            })
            .then([](CDialog& d) { click(d, IDC_ACEPTAR); });
        dlg->OnAutomaticOptions();
        ASSERT_EQ(dialogos.ended().size(), 2u);
        EXPECT_EQ(dialogos.ended()[1].caption, segundo);
        EXPECT_EQ(dialogos.ended()[1].result, IDOK);
        EXPECT_EQ(g_SimulationMode,
            opcion == IDC_PRIMERA_OPCION ? SimulationMode::OneSample : SimulationMode::SeveralSamples);
    }
}

TEST_F(Principal, EnterInTheOneSampleDialogClosesItWithoutARecordAndAutomaticoThenDoesNothing)
{
    ModalScript dialogos;
    // The choice is left at its default, one sample, so the OK leads to that dialog.
    dialogos.then([](CDialog& d) { click(d, IDOK); })
        .then([](CDialog& d) {
            typeInto(d, IDC_EXTRACCIONES, "30");
            // Enter acts as the framework's OK and not as Aceptar: the dialog closes, but the
            // valid 30 that was typed makes no record.
            key(d, Qt::Key_Return);
        });
    dlg->OnAutomaticOptions();
    ASSERT_EQ(dialogos.ended().size(), 2u);
    EXPECT_FALSE(dialogos.ended()[1].result == -1); // closed
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);
    EXPECT_EQ(g_pOneSampleRun, nullptr);
    EXPECT_EQ(commandAt(*dlg, kAutomatico, corridas), "");
}

TEST_F(Principal, ExitAsksAndOnOkReleasesTheRecordAndEnds)
{
    // Gives the exit something to release. The cancelled question must leave it in place and the
    // accepted one must free it.
    AceptaManual({5});
    {
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnExit();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "¿Realmente desea salir de la aplicación?");
        EXPECT_EQ(cajas.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg->isOpen());
        EXPECT_NE(g_pManualRun, nullptr);
    }
    // The first box script has ended with its block, so only this one answers the second question.
    BoxScript cajas;
    cajas.answer(IDOK);
    dlg->OnExit();
    EXPECT_FALSE(dlg->isOpen());
    EXPECT_EQ(g_pManualRun, nullptr);
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);
}

TEST_F(Principal, EnterEscapeAndTheCloseBoxEndWithoutAQuestionAndQuitHelp)
{
    expectEnterEscapeAndTheCloseBoxEndWithoutAQuestion();
}

// The program's icon, a 64-pixel picture, shows whole in the about box at
// the desktop's icon size.
TEST_F(Principal, TheAboutBoxNamesTheProgramDifusionAndShowsItsIconWhole)
{
    // Chooses the second entry only if the menu has exactly two and that one is the about command.
    // Any other menu gets -1, and the check on the dialogs shown then fails.
    MenuScript menus([](const std::vector<std::string>& textos) {
        return textos.size() == 2 && textos[1] == "Acerca de Difusion" ? 1 : -1;
    });
    ModalScript dialogos;
    std::vector<std::string> textosAcerca;
    QRect caja, icono;
    QSize dibujo;
    dialogos.then([&](CDialog& d) {
        // The texts come from the dialog template, so the icon's resource name "#128" stands among
        // them as the first control.
        for (const ControlDef& c : d.dialogTemplate().controls)
            textosAcerca.push_back(c.text);
        caja = d.widget()->rect();
        // The icon is the label that holds a picture. Its place and size are copied now, as the
        // dialog is gone after the OK.
        for (QLabel* l : d.widget()->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) {
                icono = l->geometry();
                dibujo = l->pixmap().size();
            }
        click(d, IDOK);
    });
    rightClickAt(*dlg, {400, 240});
    ASSERT_EQ(menus.offered.size(), 1u);
    ASSERT_EQ(dialogos.ended().size(), 1u);
    EXPECT_EQ(dialogos.ended()[0].caption, "Acerca de Difusion");
    EXPECT_EQ(textosAcerca, (std::vector<std::string>{"#128", "Difusion Versión 1.0", "Aceptar"}));
    EXPECT_EQ(icono, QRect(17, 28, 32, 32));
    // The picture is as large as its 32 by 32 label, so the 64-pixel original has been scaled down
    // and not cropped.
    EXPECT_EQ(dibujo, QSize(32, 32));
    EXPECT_TRUE(caja.contains(icono));
}

TEST_F(Principal, TwoStartsWithTheSameClicksGiveTheSameTalliesAndFiles)
{
    // A start of the program: the generator as the run time leaves it, the
    // options of one sample accepted with their defaults, three runs.
    auto arranque = [this] {
        IniciaEstadoDifusion();
        // In C a program that never seeds behaves as if it had called srand(1), so this stands for
        // a new process.
        crt::srand(1);
        {
            HelpLog quiet;
            dlg = std::make_unique<CDifusionDlg>();
            dlg->Create();
        }
        WaitLog pausas;
        ModalScript dialogos;
        dialogos.then([](CDialog& d) { click(d, IDOK); }).then([](CDialog& d) { click(d, IDC_ACEPTAR); });
        dlg->OnAutomaticOptions();
        for (int k = 0; k < 3; ++k)
            pressAt(*dlg, kAutomatico);
        // Both values are taken as copies here because the next start discards the record they
        // come from.
        return std::pair{g_pOneSampleRun->ChartTally, ContenidoFichero()};
    };
    const auto primero = arranque();
    const auto segundo = arranque();
    EXPECT_EQ(primero.first, segundo.first);
    EXPECT_EQ(primero.second, segundo.second);
    // 3 and not 6, which shows that the second start began a new record instead of adding to the
    // first.
    EXPECT_EQ(g_pOneSampleRun->Runs, 3);
}
