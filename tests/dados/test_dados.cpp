// The main dialog of the dice program driven by presses at client
// coordinates in the offscreen platform.
#include "modules/dados/experimento.h"
#include "modules/dados/pdados.h"
#include "modules/dados/plantillas.h"
#include "platform/app.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

using namespace testkit;
using namespace dados;

namespace {

// The fixture works one CPDados together with module state kept in globals such as g_nJugadas and
// g_nDados. Tests press at client coordinates, call the handlers directly or write the globals,
// then compare the dialog's pictures, the chart and the globals. Writing a global runs no dialog
// code, so a test that does so must also bring up to date what the dialog shows.
class Principal : public MainDialogTest<CPDados, IniciaEstadoDados> {
protected:
    // Gives the resource id of the picture, not its pixels, so the expected values below are ids
    // too. Positions run from 1 to 12, upper row first.
    int bitmapAt(int pos) { return dlg->BitmapEnPosicion(pos); }
    void moveSlider(int n)
    {
        auto* s = qobject_cast<QSlider*>(dlg->controlWidget(IDC_DESLIZADOR));
        // QSlider announces a value only when it changes, so a move to the position it already has
        // would start nothing; the tests go from 12 to 3 or 4.
        s->setValue(n); // as the student's drag would
    }
    // A press that made a play.
    const std::vector<Watch> manual{{"manual", [] { return long(g_nJugadas); }}};
};

// The faces on the top row are the violet ones, below the red ones.
int caraVioleta(int cara) { return IDB_CARA_VIOLETA_1 + cara - 1; }
// Counts on the red ids being consecutive: face 3 is IDB_CARA_ROJA_1 + 2.
int caraRoja(int cara) { return IDB_CARA_ROJA_1 + cara - 1; }
// The sample shows 1 to 6 in each row: position 4 is violet 4, position 9 is red 9 - 6 = 3.
int caraDeMuestra(int p) { return p <= 6 ? caraVioleta(p) : caraRoja(p - 6); }
// Expected at positions beyond the dice in play: with 5 dice, position 6 has the upper picture and
// 7 to 12 the lower one.
int tapete(int p) { return p <= 6 ? IDB_TAPETE_ARRIBA : IDB_TAPETE_ABAJO; }
// The face a bitmap of either row shows.
int caraDe(int bitmap) { return bitmap >= IDB_CARA_ROJA_1 ? bitmap - IDB_CARA_ROJA_1 + 1 : bitmap - IDB_CARA_VIOLETA_1 + 1; }

} // namespace

TEST_F(Principal, StartsWithTheSampleFacesTwelveDiceAndAnEmptyChart)
{
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), caraDeMuestra(p));
    EXPECT_EQ(g_nDados, 12);
    EXPECT_EQ(dlg->m_Deslizador.GetPos(), 12);
    EXPECT_EQ(dlg->m_nVariable, 0);
    // The chart has a point for each number up to the greatest possible sum, 12 * 6 = 72.
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 72);
    // Presses in these tests use fixed client coordinates such as {180, 450}, so they depend on
    // the layout keeping this size.
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
}

TEST_F(Principal, ManualPlayShowsTheFacesRedrawsTheChartAndBeeps)
{
    // The global, the pictures and the slider each hold the number of dice, so all three are set
    // to 5 before the press.
    g_nDados = 5;
    dlg->MuestraNumeroDados(5);
    dlg->m_Deslizador.SetPos(5);
    BeepLog beeps;
    ChartLog chart;
    pressAt(*dlg, {180, 450});
    ASSERT_EQ(g_nJugadas, 1);
    int suma = 0;
    for (int p = 1; p <= 5; ++p) {
        // Five dice fill only upper positions, so the violet base is enough here; any other
        // picture falls outside 1 to 6 and stops the test.
        const int cara = bitmapAt(p) - IDB_CARA_VIOLETA_1 + 1;
        ASSERT_GE(cara, 1);
        ASSERT_LE(cara, 6);
        suma += cara;
    }
    // Ties what is shown to what is stored: the faces on screen must add up to the recorded play.
    EXPECT_EQ(suma, g_Jugadas[0].nSuma);
    for (int p = 6; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), tapete(p)) << p;
    EXPECT_EQ(beeps.beeps, (std::vector<std::pair<unsigned, unsigned>>{{1000, 100}}));

    // The writes are compared in order, setup first. PointCount is 5 dice * 6 = 30.
    std::vector<std::string> esperado{"ChartTitle=Frecuencias Relativas", "SetCount=1", "CurrentSet=1",
        "PointCount=30", "LabelStep=5", "TickStep=5"};
    for (int i = 1; i <= 30; ++i) {
        esperado.push_back("CurrentPoint=" + std::to_string(i));
        // After a single play the relative frequency of its sum is 1/1 and of the rest 0. The
        // point number is the sum itself, so points 1 to 4, which five dice cannot reach, stay at
        // 0.
        esperado.push_back(i == suma ? "PointValue=1" : "PointValue=0");
    }
    esperado.push_back("DrawRequest=2");
    EXPECT_EQ(chart.writes, esperado);
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    // DATOS is expected to give the box without caption, its answer while there are no plays,
    // although MANUAL makes plays; that is why the state initialiser is handed over with the list.
    // MANUAL opens nothing, so its only trace is the play counter watched by manual.
    expectPlatesAtTheirEdges(*dlg,
        {
            {"FINALIZAR", "box Salir de la aplicación;"},
            {"AUTOMATICO", "dialog Configuracion de la Opción del Número de Jugadas;"},
            {"REINICIAR", "box Borrar los resultados;"},
            {"TEORIA", "help 30;"},
            {"MANUAL", "manual;"},
            {"OPCIONES", "dialog Pantalla de Opciones;"},
            {"EJERCICIOS", "help 40;"},
            {"DATOS", "box ;"},
        },
        IniciaEstadoDados, manual);
}

TEST_F(Principal, ShiftOrASecondButtonRunsNoPlate)
{
    EXPECT_EQ(commandAt(*dlg, {180, 450}, manual, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, {180, 450}, manual, Qt::ControlModifier), "");
    EXPECT_EQ(commandAt(*dlg, {180, 450}, manual, Qt::NoModifier, Qt::RightButton), "");
    // The plain press is the control: without it, a point that missed the plate would pass the
    // three checks above as well.
    EXPECT_EQ(commandAt(*dlg, {180, 450}, manual), "manual;");
}

TEST_F(Principal, SliderStartsANewExperimentClearedByTheNextPlay)
{
    for (int k = 0; k < 4; ++k)
        dlg->OnManual();
    // Taken after the plays, so that any later increase can only come from the slider move.
    const int barras = dlg->m_Grafico.rebuildCount();
    moveSlider(3);
    EXPECT_EQ(g_nDados, 3);
    EXPECT_EQ(g_nJugadas, 0);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(bitmapAt(p), caraDeMuestra(p));
    for (int p = 4; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), tapete(p));
    // Not cleared and not redrawn until the next play or repaint.
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 4);
    EXPECT_EQ(dlg->m_Grafico.rebuildCount(), barras);
    // Still the points of twelve dice, though g_nDados is already 3.
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 72);

    BeepLog beeps;
    dlg->OnManual();
    // Each play adds one to a single entry of g_nFrecMinimo, so the entries total the plays
    // counted. The four old ones are gone and only the new play remains.
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 1);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 18);
}

TEST_F(Principal, PicturesAndTheSliderRepaintingThemselvesLeaveTheChartAsItWas)
{
    dlg->OnManual();
    // Pending paints are let through first; otherwise they could be counted against the slider
    // move.
    settle();
    const auto barras = dlg->m_Grafico.drawnValues(1);
    const int dibujos = dlg->m_Grafico.rebuildCount();
    moveSlider(3);
    settle(); // the new pictures and the slider are painted
    // The count is compared besides the values, because a redraw with equal values would leave the
    // values alone unchanged.
    EXPECT_EQ(dlg->m_Grafico.rebuildCount(), dibujos);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 72);
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), barras);
}

TEST_F(Principal, TheNextRepaintShowsTheEmptyChartAfterASliderMove)
{
    dlg->OnManual();
    moveSlider(4);
    // Repainting the dialog is what brings the chart in line with the new number of dice: 4 * 6 =
    // 24 points, the earlier play no longer among them.
    dlg->widget()->repaint();
    settle();
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 24);
    const auto valores = dlg->m_Grafico.drawnValues(1);
    EXPECT_TRUE(std::all_of(valores.begin(), valores.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(Principal, TheVariableSwitchesTheChart)
{
    ChartLog chart;
    click(*dlg, IDC_MINIMO);
    EXPECT_EQ(dlg->m_nVariable, 1);
    // A minimum is a single face, so there are 6 points whatever the number of dice.
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 6);
    // Guards the indexed reads below, which follow the order of writes listed in the manual play
    // test: index 3 is PointCount, index 4 LabelStep.
    ASSERT_GE(chart.writes.size(), 6u);
    EXPECT_EQ(chart.writes[3], "PointCount=6");
    EXPECT_EQ(chart.writes[4], "LabelStep=1");
    chart.writes.clear();
    click(*dlg, IDC_MINIMO); // the same variable again draws nothing
    EXPECT_TRUE(chart.writes.empty());
}

TEST_F(Principal, AtTheLimitManualShowsError3456AndCountsNothing)
{
    // Puts the counter at the limit without making the plays; one more would be number MAX_JUGADAS
    // + 1.
    g_nJugadas = MAX_JUGADAS;
    BoxScript boxes;
    BeepLog beeps;
    ChartLog chart;
    dlg->OnManual();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "ERROR 3456");
    EXPECT_EQ(boxes.shown()[0].text, kTextoError3456);
    EXPECT_EQ(boxes.shown()[0].type, MB_ICONERROR);
    // The refusal comes before any effect: no count, no beep, no chart write.
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_TRUE(beeps.beeps.empty());
    EXPECT_TRUE(chart.writes.empty());
}

TEST_F(Principal, ExitQuestionCancelKeepsTheProgramOkEndsIt)
{
    expectExitQuestion(
        *dlg, [this] { dlg->OnFinalizar(); }, "¿Realmente estás seguro de querer salir de la aplicación?");
}

TEST_F(Principal, EnterEscapeAndTheCloseBoxEndWithoutAQuestionAndQuitHelp)
{
    expectEnterEscapeAndTheCloseBoxEndWithoutAQuestion();
}

TEST_F(Principal, ResetAsksAndOnOkStartsOverKeepingDiceAndVariable)
{
    g_nDados = 5;
    dlg->MuestraNumeroDados(5);
    // Probabilities, flag and automatic count are all moved off their starting values, so that the
    // reset has something to undo.
    g_dProbCara[0] = 0.5;
    g_dProbCara[5] = 0.0;
    g_bDadosCargados = 1;
    g_nJugadasAuto = 40;
    dlg->OnManual();
    {
        // The inner scope ends this script before the second one starts, so the box count further
        // down covers only the accepted question.
        BoxScript boxes;
        boxes.answer(IDCANCEL);
        dlg->OnReiniciar();
        EXPECT_EQ(g_nJugadas, 1);
    }
    BoxScript boxes;
    BeepLog beeps;
    boxes.answer(IDOK);
    dlg->OnReiniciar();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Borrar los resultados");
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_bDadosCargados, 0);
    // The comparison is exact: a rounded 0.1667 would fail.
    EXPECT_EQ(g_dProbCara[0], 1.0 / 6);
    EXPECT_EQ(g_nDados, 5);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), p <= 5 ? caraDeMuestra(p) : tapete(p));
    EXPECT_TRUE(beeps.beeps.empty());
}

TEST_F(Principal, DatosWithoutPlaysTellsSo)
{
    BoxScript boxes;
    dlg->OnDatos();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
        "Todavía no has realizado ninguna jugada con la configuración actual del experimento: No se han generado "
        "muestras de datos.");
    // This empty caption is what the plate test reads as "box ;".
    EXPECT_EQ(boxes.shown()[0].caption, "");
    EXPECT_EQ(boxes.shown()[0].type, MB_ICONINFORMATION);
}

TEST_F(Principal, AnAutomaticRunShowsOnlyItsLastPlayAndBeepsOnce)
{
    ModalScript dialogs;
    BeepLog beeps;
    ChartLog chart;
    // The script is queued before OnAutomatico, which does not return until the dialog has ended.
    dialogs.then([](CDialog& d) {
        typeInto(d, IDC_NUMJUGADAS, "1000");
        click(d, IDOK);
    });
    dlg->OnAutomatico();
    ASSERT_EQ(g_nJugadas, 1000);
    // Twelve dice use both rows, so caraDe is needed to read violet and red pictures alike.
    int suma = 0;
    for (int p = 1; p <= 12; ++p)
        suma += caraDe(bitmapAt(p));
    // Plays are stored from index 0, so the last of 1000 is at 999.
    EXPECT_EQ(suma, g_Jugadas[999].nSuma);
    EXPECT_EQ(beeps.beeps.size(), 1u);
    EXPECT_EQ(std::count(chart.writes.begin(), chart.writes.end(), "DrawRequest=2"), 1);
}

TEST_F(Principal, TheRightClickOfTheDiceProgramOffersNoMenuAndRunsNoPlate)
{
    // The point pressed is on the MANUAL plate, so a plate that ran would show in g_nJugadas.
    MenuScript menus([](const std::vector<std::string>&) { return -1; });
    rightClickAt(*dlg, {180, 450});
    EXPECT_TRUE(menus.offered.empty());
    EXPECT_EQ(g_nJugadas, 0);
}

// A program whose chart or sound library is missing, or is no library, says
// so once for each, at the first chart and at the first beep, and goes on:
// the plays are made and shown, without a chart and without sound.
TEST(BibliotecaAusente, EachMissingLibraryIsToldOnceAndTheProgramGoesOn)
{
    struct Caso {
        const char* nombre;
        bool fichero; // a file that is no library stands in its place
        const char* motivo;
    };
    for (const Caso& caso : {Caso{"missing", false, "no se encuentra"},
             Caso{"not a library", true, "no es una biblioteca que este programa pueda usar"}}) {
        SCOPED_TRACE(caso.nombre);
        TemporaryCurrentFolder carpeta;
        const std::string aqui = std::filesystem::current_path().string();
        if (caso.fichero) {
            std::ofstream("libpelvanto_grafico.so") << "no soy una biblioteca\n";
            std::ofstream("libpelvanto_tono.so") << "no soy una biblioteca\n";
        }
        // Puts the earlier program folder back even when an ASSERT leaves the test early. Declared
        // after carpeta, it is destroyed first, so the program folder is restored before the
        // temporary one ends.
        struct Vuelta {
            std::string antes;
            ~Vuelta() { plat::hooks::setProgramFolder(antes); }
        } vuelta{plat::hooks::setProgramFolder(aqui)};

        IniciaEstadoDados();
        BoxScript boxes;
        // One answer for each library; a third box would be caught by the last size check.
        boxes.answer(IDOK).answer(IDOK);
        CPDados dlg;
        dlg.Create();
        settle();
        ASSERT_EQ(boxes.shown().size(), 1u) << "at the first chart";
        EXPECT_EQ(boxes.shown()[0].text,
            "No se ha podido abrir la biblioteca de los gráficos: el fichero " + aqui + "/libpelvanto_grafico.so "
                + caso.motivo + ".\n\nEl programa seguirá funcionando, pero no podrá dibujar ningún gráfico.");
        EXPECT_EQ(boxes.shown()[0].caption, plat::ProgramName());
        EXPECT_EQ(boxes.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(dlg.m_Grafico.view(), nullptr);

        // The sound box comes from a real attempt to beep, hence RealBeeps where other tests
        // record with BeepLog.
        RealBeeps sound;
        pressAt(dlg, {180, 450});
        ASSERT_EQ(boxes.shown().size(), 2u) << "at the first beep";
        EXPECT_EQ(boxes.shown()[1].text,
            "No se ha podido abrir la biblioteca del sonido: el fichero " + aqui + "/libpelvanto_tono.so "
                + caso.motivo + ".\n\nEl programa seguirá funcionando, pero sus pitidos no sonarán.");
        pressAt(dlg, {180, 450});
        settle();
        EXPECT_EQ(g_nJugadas, 2);
        // The point count follows the dice, 12 * 6, even with no chart view.
        EXPECT_EQ(dlg.m_Grafico.drawnPointCount(), 72);
        EXPECT_EQ(boxes.shown().size(), 2u) << "each library is told once";
        HelpLog quiet;
        dlg.DestroyWindow();
    }
}
