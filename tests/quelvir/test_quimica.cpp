// The main dialog of the equilibrium program driven by presses at client
// coordinates in the offscreen platform, with the runs' pauses instant.
#include "modules/quelvir/experimento.h"
#include "modules/quelvir/plantillas.h"
#include "modules/quelvir/quimicadlg.h"
#include "platform/app.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace testkit;
using namespace quelvir;

namespace {

// A point on each plate.
const QPoint kFinalizar{80, 340}, kMonoestable{80, 390}, kBiestable{80, 445}, kTeoria{80, 495}, kDatos{220, 340},
    kOpMono{220, 390}, kOpBi{220, 445}, kEjercicios{220, 495};

// Reads the two bitmaps that the dialog shows and turns a press into its list of chart writes.
// Each watch in corridas sums a model's trajectory when asked, so commandAt tells that a press ran
// a model by a sum that differs before and after. The waits object is a member so that it covers
// the whole test body.
class Principal : public MainDialogTest<CQuimicaDlg, IniciaEstadoQuelvir> {
protected:
    int fondo() const { return dlg->m_Fondo.GetBitmap(); }
    int monitor() const { return dlg->m_Monitor.GetBitmap(); }
    // The chart writes of a press, with the points left out: "PointValue"
    // and "CurrentPoint" writes are counted in puntos.
    std::vector<std::string> escriturasDe(QPoint p, int* puntos = nullptr)
    {
        // Recording lasts for this call only. ChartLog clears the recorder when it goes instead of
        // putting an earlier one back, so a test must not hold a ChartLog of its own across this
        // call.
        ChartLog chart;
        pressAt(*dlg, p);
        std::vector<std::string> sin;
        int n = 0;
        for (const std::string& w : chart.writes) {
            if (w.rfind("PointValue=", 0) == 0 || w.rfind("CurrentPoint=", 0) == 0)
                ++n;
            else
                sin.push_back(w);
        }
        // A point costs two writes, its CurrentPoint and its PointValue: 80 writes are 40 points.
        if (puntos)
            *puntos = n / 2;
        return sin;
    }
    InstantWaits instant;
    // Presses that ran a model: its trajectory changed.
    const std::vector<Watch> corridas{
        {"monoestable", [] { return std::accumulate(g_pMoleculasMono.begin(), g_pMoleculasMono.end(), 0L); }},
        {"biestable", [] { return std::accumulate(g_pMoleculasBi.begin(), g_pMoleculasBi.end(), 0L); }},
    };
};

using Lista = std::vector<std::string>;

// The writes of a run up to its plot, and of the plot's head.
const Lista kInicioYBorrado{"ClearRequest=1", "DrawRequest=2", "ChartKind=3", "ClearRequest=1"};

// The bins the chart must show for the trajectory of a model.
std::vector<float> casillasDe(Modelo m)
{
    // Works on the trajectory that the last run left in the globals, so call it after the run; it
    // needs at least one entry, since the last time is read at index n - 1.
    const std::vector<int>& moleculas = m == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono;
    const std::vector<double>& tiempos = m == Modelo::Biestable ? g_pTiemposBi : g_pTiemposMono;
    const int n = static_cast<int>(moleculas.size());
    std::vector<int> casillas(static_cast<std::size_t>(CuentaCasillas(m, tiempos[n - 1])));
    const int nc = static_cast<int>(casillas.size());
    if (m == Modelo::Biestable)
        AgruparBiestable(casillas.data(), moleculas.data(), tiempos.data(), nc, n);
    else
        AgruparMonoestable(casillas.data(), moleculas.data(), tiempos.data(), nc, n);
    return {casillas.begin(), casillas.end()};
}

} // namespace

TEST_F(Principal, StartsOnTheBistableBackgroundWithTheMonitorOffAndAnEmptyChart)
{
    EXPECT_EQ(fondo(), IDB_FONDO_BI);
    EXPECT_EQ(monitor(), IDB_MONITOR_APAGADO);
    EXPECT_EQ(dlg->widget()->size(), QSize(783, 544));
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "Quimica");
    EXPECT_FALSE(dlg->widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    settle();
    EXPECT_EQ(dlg->m_Grafico.drawnKind(), 3);
    EXPECT_EQ(dlg->m_Grafico.drawnTitle(), "Evolución de la reacción (Nº  de moléculas de X)");
}

// Runs the monostable model once through the dialog and once directly from a freshly reset state,
// and expects exactly the same entries. Anything that drew from the generator between the start
// and the press would shift the sequence and make the two differ.
TEST_F(Principal, TheFirstMonostableRunDrawsFromTheGeneratorsStartState)
{
    settle();
    pressAt(*dlg, kMonoestable);
    ASSERT_EQ(g_pMoleculasMono.size(), 2000u);
    const std::vector<int> mostrada = g_pMoleculasMono;
    const std::vector<double> tiempos = g_pTiemposMono;

    IniciaEstadoQuelvir();
    std::vector<int> moleculas(2000);
    std::vector<double> t(2000);
    SimularMonoestable(moleculas.data(), t.data(), 2000, nullptr);
    EXPECT_EQ(mostrada, moleculas);
    EXPECT_EQ(tiempos, t);
}

// Each plate is paired with the text that commandAt must return for it. The two options dialogs
// are told apart by the space at the end of one caption. Because the state is reset before each
// press, "Datos" must open a box and not its dialog, whatever plates ran earlier.
TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    const std::string programa = plat::ProgramName();
    expectPlatesAtTheirEdges(*dlg,
        {
            {"Finalizar", "box Salir de la aplicación;"},
            {"Monoestable", "monoestable;"},
            {"Biestable", "biestable;"},
            {"Teoria", "help 30;"},
            {"Datos", "box " + programa + ";"},
            {"Op. Monoestable", "dialog Opciones;"},
            {"Op. Biestable", "dialog Opciones ;"},
            {"Ejercicios", "help 40;"},
        },
        IniciaEstadoQuelvir, corridas);
}

// The last press, at the same point with no modifier, does run the model. It shows that the empty
// results before it come from the keys and the second button and not from a point that misses the
// plate.
TEST_F(Principal, ShiftCtrlOrASecondButtonRunsNoPlate)
{
    EXPECT_EQ(commandAt(*dlg, kMonoestable, corridas, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, kMonoestable, corridas, Qt::ControlModifier), "");
    EXPECT_EQ(commandAt(*dlg, kMonoestable, corridas, Qt::NoModifier, Qt::RightButton), "");
    EXPECT_EQ(commandAt(*dlg, kMonoestable, corridas), "monoestable;");
}

// Follows a default run of each model from its trajectory to the chart. The expected bins are
// recomputed from the trajectory, because their number depends on its last time; header entries
// that end in '=' get their number from those bins.
TEST_F(Principal, DefaultRunsShowTheirModelAndPlotTheBinsOfTheirTrajectory)
{
    struct Caso {
        QPoint placa;
        Modelo modelo;
        int fondo;
        std::size_t entradas;
        int x0;
        Lista cabecera; // the plot's writes before its points
    } casos[] = {
        {kMonoestable, Modelo::Monoestable, IDB_FONDO_MONO, 2000, 20,
            {"SetCount=1", "CurrentSet=1", "ChartKind=6", "PointCount=", "ChartKind=6", "LabelStep=", "TickStep="}},
        {kBiestable, Modelo::Biestable, IDB_FONDO_BI, 3000, 200,
            {"SetCount=1", "CurrentSet=1", "ChartKind=6", "PointCount=", "LabelStep=", "TickStep="}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entradas);
        // Each case starts over, so that the press on the other model and the press under test are
        // both default runs.
        IniciaEstadoQuelvir();
        // Start from the other background, so that the change shows.
        pressAt(*dlg, c.modelo == Modelo::Biestable ? kMonoestable : kBiestable);
        int puntos = 0;
        const Lista escritas = escriturasDe(c.placa, &puntos);
        EXPECT_EQ(fondo(), c.fondo);
        const auto& moleculas = c.modelo == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono;
        ASSERT_EQ(moleculas.size(), c.entradas);
        EXPECT_EQ(moleculas[0], c.x0);
        EXPECT_EQ(g_nModeloDatos, c.modelo);
        EXPECT_EQ(monitor(), c.modelo == Modelo::Biestable ? MonitorBiestable(moleculas.back(), c.x0) : IDB_MONO_FIN);

        const std::vector<float> casillas = casillasDe(c.modelo);
        // The step is a tenth of the bins in whole numbers: 47 bins give 4, and fewer than ten
        // give 0.
        const std::string n = std::to_string(casillas.size()), paso = std::to_string(casillas.size() / 10);
        Lista esperadas = kInicioYBorrado;
        for (std::string w : c.cabecera) {
            if (w.back() == '=')
                w += w == "PointCount=" ? n : paso;
            esperadas.push_back(w);
        }
        esperadas.push_back("DrawRequest=2");
        EXPECT_EQ(escritas, esperadas);
        EXPECT_EQ(puntos, static_cast<int>(casillas.size()));
        EXPECT_EQ(dlg->m_Grafico.drawnKind(), 6);
        EXPECT_EQ(dlg->m_Grafico.drawnValues(1), casillas);
        if (c.modelo == Modelo::Monoestable) {
            ASSERT_FALSE(casillas.empty());
            EXPECT_EQ(casillas[0], 20.0f); // the first time unit is skipped
        }
    }
}

// With a single entry the trajectory is just the starting count, 20. There are no bins, so the
// point count and both steps are 0, yet the plot's writes still go out in full and the chart
// changes to kind 6.
TEST_F(Principal, ARunOfOneEntryHasNoEventAndPlotsNoPoint)
{
    ModalScript dialogos;
    dialogos.then([](CDialog& d) {
        typeInto(d, IDC_SIMULACIONES, "1");
        click(d, IDOK);
    });
    pressAt(*dlg, kOpMono);
    ASSERT_EQ(g_nSimulacionesMono, 1);
    int puntos = -1;
    EXPECT_EQ(escriturasDe(kMonoestable, &puntos),
        (Lista{"ClearRequest=1", "DrawRequest=2", "ChartKind=3", "ClearRequest=1", "SetCount=1", "CurrentSet=1",
            "ChartKind=6", "PointCount=0", "ChartKind=6", "LabelStep=0", "TickStep=0", "DrawRequest=2"}));
    EXPECT_EQ(puntos, 0);
    EXPECT_EQ(g_pMoleculasMono, std::vector<int>{20});
    EXPECT_EQ(monitor(), IDB_MONO_FIN);
    EXPECT_EQ(dlg->m_Grafico.drawnKind(), 6);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 0);
}

// A refused run still clears and redraws the chart and sets kind 3, but stops there: the second
// ClearRequest and the plot's writes are missing, and the trajectory stays as it was.
TEST_F(Principal, ARunWithoutPermissionLeavesTheChartEmpty)
{
    // "Op. Monoestable" takes the bistable permission; "Op. Biestable" then
    // sends "Biestable" to its normal path.
    ModalScript dialogos;
    dialogos.then([](CDialog& d) { click(d, IDOK); }).then([](CDialog& d) { click(d, IDOK); });
    pressAt(*dlg, kOpMono);
    pressAt(*dlg, kOpBi);
    const std::vector<int> antes = g_pMoleculasBi;
    EXPECT_EQ(escriturasDe(kBiestable), (Lista{"ClearRequest=1", "DrawRequest=2", "ChartKind=3"}));
    EXPECT_EQ(g_pMoleculasBi, antes);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 0);
    // A monostable run (its default path now) gives the permission back.
    pressAt(*dlg, kMonoestable);
    EXPECT_EQ(g_nModeloDatos, Modelo::Monoestable);
    EXPECT_EQ(commandAt(*dlg, kBiestable, corridas), "biestable;"); // 2000 accepted before
    EXPECT_EQ(g_pMoleculasBi.size(), 2000u);
    // A start of 258 with 2000 entries is what accepting the options left; a default run would
    // start at 200 with 3000 entries.
    EXPECT_EQ(g_pMoleculasBi[0], 258);
    EXPECT_EQ(fondo(), IDB_FONDO_MONO); // the normal path shows no background
}

// Closing the options without accepting leaves the arrays empty but still sends the next run down
// the normal path. That run must make them itself, with the default 3000 entries starting at 200.
TEST_F(Principal, AModelWithoutArraysOnItsNormalPathMakesThemAndRuns)
{
    // "Op. Biestable" closed by its close box at start: no arrays.
    ModalScript dialogos;
    dialogos.then([](CDialog& d) { d.widget()->close(); });
    pressAt(*dlg, kOpBi);
    ASSERT_TRUE(g_pMoleculasBi.empty());
    pressAt(*dlg, kBiestable);
    ASSERT_EQ(g_pMoleculasBi.size(), 3000u);
    EXPECT_EQ(g_pMoleculasBi[0], 200);
    EXPECT_EQ(dlg->m_Grafico.drawnKind(), 6);
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), casillasDe(Modelo::Biestable));
}

// A run comes first, so that there is a plot to empty. The steps stay on the bistable model,
// change to the monostable one, repeat it and change back; every dialog is closed without
// accepting.
TEST_F(Principal, OptionsEmptyTheChartSwitchTheBackgroundAndShowTheModelsMonitor)
{
    struct Paso {
        QPoint placa;
        int fondo;
        int monitor;
    } pasos[] = {
        {kOpBi, IDB_FONDO_BI, IDB_BI_EQUILIBRIO},
        {kOpMono, IDB_FONDO_MONO, IDB_MONO_INICIO},
        {kOpMono, IDB_FONDO_MONO, IDB_MONO_INICIO},
        {kOpBi, IDB_FONDO_BI, IDB_BI_EQUILIBRIO},
    };
    pressAt(*dlg, kBiestable);
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.fondo);
        // One script for each step: its destructor fails the test if the press opened no dialog.
        ModalScript dialogos;
        dialogos.then([](CDialog& d) { d.widget()->close(); });
        const Lista escritas = escriturasDe(p.placa);
        // Two writes at the head and one at the end are fixed; the size check keeps them from
        // being the same write, and what comes between is left open.
        ASSERT_GE(escritas.size(), 3u);
        EXPECT_EQ(Lista(escritas.begin(), escritas.begin() + 2), (Lista{"ClearRequest=1", "ChartKind=3"}));
        EXPECT_EQ(escritas.back(), "DrawRequest=2");
        EXPECT_EQ(fondo(), p.fondo);
        EXPECT_EQ(monitor(), p.monitor);
        EXPECT_EQ(dlg->m_Grafico.drawnKind(), 3);
        EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 0);
    }
}

// Here the last run was monostable, unlike in the test above, and accepting the bistable options
// does not change the background. The start of 258 shows that the run after it used the accepted
// values.
TEST_F(Principal, AMonostableRunThenBistableOptionsKeepTheMonostableBackground)
{
    pressAt(*dlg, kMonoestable);
    ModalScript dialogos;
    dialogos.then([](CDialog& d) { click(d, IDOK); });
    pressAt(*dlg, kOpBi);
    EXPECT_EQ(fondo(), IDB_FONDO_MONO);
    pressAt(*dlg, kBiestable); // the normal path shows no background
    EXPECT_EQ(fondo(), IDB_FONDO_MONO);
    EXPECT_EQ(g_pMoleculasBi[0], 258);
}

TEST_F(Principal, DatosWithoutDataSaysSoInTheProgramsBox)
{
    ModalScript dialogos;
    dialogos.then([](CDialog& d) { click(d, IDOK); }); // "Op. Biestable" accepted
    pressAt(*dlg, kOpBi);
    BoxScript cajas;
    dlg->MostrarDatos();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "No hay datos");
    EXPECT_EQ(cajas.shown()[0].caption, plat::ProgramName());
    EXPECT_EQ(cajas.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);

    pressAt(*dlg, kBiestable);
    // Queued only now, so that a data dialog opened by the first call would have failed as
    // unexpected.
    dialogos.then([](CDialog& d) { click(d, IDC_VOLVER); });
    dlg->MostrarDatos();
    ASSERT_EQ(dialogos.ended().size(), 2u);
    EXPECT_EQ(dialogos.ended()[1].caption, "Datos");
    EXPECT_EQ(dialogos.ended()[1].result, IDOK);
    EXPECT_EQ(cajas.shown().size(), 1u);
}

TEST_F(Principal, EveryPaintWritesTheRedrawRow)
{
    // Paints still waiting from the start are finished before recording begins, or their writes
    // would be counted too.
    settle();
    ChartLog chart;
    dlg->widget()->repaint();
    settle();
    EXPECT_EQ(chart.writes, Lista{"DrawRequest=2"});
}

TEST_F(Principal, ExitQuestionCancelKeepsEverythingOkFreesTheTrajectoriesAndEnds)
{
    pressAt(*dlg, kMonoestable);
    pressAt(*dlg, kBiestable);
    HelpLog help;
    {
        // Scoped so that this script puts the earlier responder back before the second one is
        // installed.
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->Finalizar();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "¿Realmente quiere salir de la aplicación?");
        EXPECT_EQ(cajas.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg->isOpen());
        EXPECT_EQ(g_pMoleculasMono.size(), 2000u);
    }
    BoxScript cajas;
    cajas.answer(IDOK);
    dlg->Finalizar();
    EXPECT_FALSE(dlg->isOpen());
    EXPECT_TRUE(g_pMoleculasMono.empty());
    EXPECT_TRUE(g_pMoleculasBi.empty());
}

TEST_F(Principal, EnterEscapeAndTheCloseBoxEndWithoutAQuestionAndQuitHelp)
{
    expectEnterEscapeAndTheCloseBoxEndWithoutAQuestion();
}

TEST_F(Principal, TheAboutBoxIsQuimicasOwn)
{
    // Picks the last entry: with two entries it returns 1.
    MenuScript menus([](const std::vector<std::string>& entradas) { return static_cast<int>(entradas.size()) - 1; });
    ModalScript dialogos;
    std::string titulo, texto;
    dialogos.then([&](CDialog& d) {
        titulo = d.dialogTemplate().caption;
        for (const ControlDef& c : d.dialogTemplate().controls)
            if (c.kind == ControlKind::Text)
                texto = c.text;
        click(d, IDOK);
    });
    rightClickAt(*dlg, {400, 150});
    ASSERT_EQ(menus.offered.size(), 1u);
    EXPECT_EQ(menus.offered[0], (std::vector<std::string>{"", "Acerca de Quimica"}));
    EXPECT_EQ(titulo, "Acerca de Quimica");
    EXPECT_EQ(texto, "Quimica Versión 1.0");
    EXPECT_TRUE(g_pMoleculasMono.empty()); // a right-click runs no plate
}
