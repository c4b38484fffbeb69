// The main dialog of the decay program driven by presses at client
// coordinates in the offscreen platform: the plates, both default runs,
// both variables on both plates, the bench animation, the charts and the
// detector's display.
#include "modules/desintegrador/desintegradordlg.h"
#include "platform/app.h"
#include "platform/crt.h"
#include "platform/pictures.h"
#include "tests/desintegrador/cadenas.h"

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace testkit;
using namespace desintegrador;

namespace {

constexpr int I = IDC_GRAFICO_IZQUIERDO;
constexpr int D = IDC_GRAFICO_DERECHO;
using Escrituras = std::vector<std::pair<int, std::string>>;

// Every chart write with the chart it went to.
Escrituras Pares(const ChartLog& log)
{
    // The log keeps texts and chart ids in two parallel lists, matched by index; a test that
    // empties one must empty the other.
    Escrituras e;
    for (std::size_t i = 0; i < log.writes.size(); ++i)
        e.push_back({log.controls[i], log.writes[i]});
    return e;
}

// Nine significant digits tell any two floats apart, so comparing these texts compares the values
// exactly.
std::string Valor(float v) { return "PointValue=" + crt::format("%.9g", double(v)); }

void Puntos(Escrituras& e, int id, const float* v, int n)
{
    // Chart points count from 1 and the array from 0. The point is selected before its value is
    // written, since the value goes to the current point.
    for (int p = 1; p <= n; ++p) {
        e.push_back({id, "CurrentPoint=" + std::to_string(p)});
        e.push_back({id, Valor(v[p - 1])});
    }
}

Escrituras Reinicio()
{
    // The left chart is only cleared and redrawn here; the right one also gets its 20 points and
    // steps back. Both redraws come last.
    return {{I, "ClearRequest=1"}, {D, "ClearRequest=1"}, {D, "PointCount=20"}, {D, "LabelStep=1"},
        {D, "TickStep=1"}, {I, "DrawRequest=2"}, {D, "DrawRequest=2"}};
}

// The charts of an exponential run, from the left chart's set on.
Escrituras RellenoExponencial(const SeriesExponencial& s)
{
    // The left chart holds two curves of 20 points, the smoothed one as set 1 and the theoretical
    // one as set 2. The legend test relies on that order. The right chart has the rate as its
    // single set.
    Escrituras e{{I, "SetCount=2"}, {I, "CurrentSet=1"}, {I, "PointCount=20"}, {I, "ChartKind=6"}};
    Puntos(e, I, s.fSuavizada, 20);
    e.insert(e.end(), {{I, "CurrentSet=2"}, {I, "PointCount=20"}});
    Puntos(e, I, s.fTeorica, 20);
    e.insert(e.end(), {{D, "SetCount=1"}, {D, "CurrentSet=1"}, {D, "PointAxisCaption=tiempo"}, {D, "PointCount=20"},
                          {D, "ChartKind=4"}});
    Puntos(e, D, s.fTasa, 20);
    // Neither chart is asked to draw until both are filled.
    e.insert(e.end(), {{I, "DrawRequest=2"}, {D, "DrawRequest=2"}});
    return e;
}

std::vector<std::string> Pasos(std::initializer_list<const char*> pasos) { return {pasos.begin(), pasos.end()}; }

// Fixture around a fresh main dialog, with readers for the four pictures the animation changes and
// for the detector's display. The instant waits last as long as the fixture; the waits are still
// logged with their nominal lengths.
class Principal : public MainDialogTest<CDesintegradorDlg, IniciaEstadoDesintegrador> {
protected:
    int cupula() { return dlg->m_Cupula.GetBitmap(); }
    int tubo() { return dlg->m_Tubo.GetBitmap(); }
    int detector() { return dlg->m_Detector.GetBitmap(); }
    int lambda() { return dlg->m_Lambda.GetBitmap(); }
    // The pictures every bench animation must end on. The letter is left out because it depends on
    // the variable: a Poisson run leaves it empty.
    void enReposo()
    {
        EXPECT_EQ(cupula(), IDB_CUPULA_CERRADA);
        EXPECT_EQ(tubo(), IDB_TUBO_REPOSO);
        EXPECT_EQ(detector(), IDB_DETECTOR_REPOSO);
    }
    std::string display() { return textOf(*dlg, IDC_CONTADOR); }
    InstantWaits instantaneas;
};

// What a press ran, told by the state it changed.
const std::vector<Watch> kOrdenes{
    {"manual", [] { return long(g_nMuestrasManual); }},
    {"automatico", [] { return long(g_nModoManual); }},
};

// Sequence A of the manual exponential runs; B of a manual Poisson sample.
const std::vector<std::string> kSecuenciaA = Pasos({"picture 1031 146", "repaint 102", "wait 1000", "repaint 102",
    "picture 1035 138", "repaint 102", "wait 2000", "picture 1035 137", "repaint 102", "picture 1030 140",
    "repaint 102", "wait 1000", "picture 1030 142", "repaint 102", "wait 1000", "picture 1030 143", "repaint 102",
    "wait 0", "picture 1030 144", "repaint 102", "wait 1000", "picture 1035 137", "repaint 102", "picture 1031 145",
    "repaint 102", "picture 1030 139", "repaint 102"});
// The same bench pictures as A, but several waits are 0, there is no second repaint before the
// first 1035 picture, and the last picture has no repaint after it.
const std::vector<std::string> kSecuenciaB = Pasos({"picture 1031 146", "repaint 102", "wait 0", "picture 1035 138",
    "repaint 102", "wait 1000", "picture 1035 137", "repaint 102", "picture 1030 140", "repaint 102", "wait 0",
    "picture 1030 142", "repaint 102", "wait 0", "picture 1030 143", "repaint 102", "wait 0", "picture 1030 144",
    "repaint 102", "wait 1000", "picture 1035 137", "repaint 102", "picture 1031 145", "repaint 102",
    "picture 1030 139"});

std::vector<std::string> Concatena(std::vector<std::string> a, const std::vector<std::string>& b)
{
    // The first list is taken by value, so the shared sequences are never altered by the tests
    // that extend them.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(Principal, StartsAtRestWithTheLetterTheAboutEntryAndAnEmptyDisplay)
{
    EXPECT_EQ(dlg->widget()->size(), QSize(783, 544));
    enReposo();
    EXPECT_EQ(lambda(), IDB_LAMBDA);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "desintegrador");
    EXPECT_FALSE(dlg->widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Kind 3 is what both charts show before a run; a run turns the left one into kind 6 and the
    // right one into kind 4.
    EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnKind(), 3);
    EXPECT_EQ(dlg->m_GraficoDerecho.drawnKind(), 3);
}

TEST_F(Principal, PlatesRunOnTheirBordersAndXOf109Or110RunsDatosThenOpAutomatico)
{
    // With no data yet, DATOS answers with a box captioned with the program's name, which is how
    // the table recognises that plate.
    const std::string noHay = "box " + plat::ProgramName() + ";";
    // The points bracket the plates: x of 26 misses and 27 hits, and rows 206 and 235 hit while
    // 205 and 236 miss. At x of 109 and 110 two plates overlap, and both commands run in order.
    struct Caso {
        int x, y;
        std::string corre;
    } casos[] = {
        {26, 220, ""},
        {27, 206, noHay},
        {108, 235, noHay},
        {109, 206, noHay + "dialog Panel de opciones automático;"},
        {110, 235, noHay + "dialog Panel de opciones automático;"},
        {111, 220, "dialog Panel de opciones automático;"},
        {204, 220, "dialog Panel de opciones automático;"},
        {205, 220, ""},
        {214, 206, "automatico;"},
        {297, 235, "automatico;"},
        {298, 220, ""},
        {307, 220, "dialog Opciones Manual;"},
        {389, 220, "dialog Opciones Manual;"},
        {401, 220, "manual;"},
        {484, 235, "manual;"},
        {485, 220, ""},
        {495, 220, "help 40;"},
        {578, 220, "help 40;"},
        {588, 220, "help 30;"},
        {670, 220, "help 30;"},
        {683, 206, "box Salir de la aplicación;"},
        {765, 235, "box Salir de la aplicación;"},
        {766, 220, ""},
        {450, 205, ""},
        {450, 236, ""},
    };
    for (const Caso& c : casos) {
        // Each press needs the initial state: a MANUAL run leaves data behind, after which DATOS
        // would no longer show the box this table expects.
        IniciaEstadoDesintegrador();
        EXPECT_EQ(commandAt(*dlg, {c.x, c.y}, kOrdenes), c.corre) << "at " << c.x << "," << c.y;
    }
}

TEST_F(Principal, AnyStateOfTheKeysAndButtonsRunsThePlate)
{
    EXPECT_EQ(commandAt(*dlg, {440, 220}, kOrdenes, Qt::ShiftModifier), "manual;");
    EXPECT_EQ(commandAt(*dlg, {440, 220}, kOrdenes, Qt::ControlModifier, Qt::RightButton), "manual;");
}

TEST_F(Principal, TheFirstManualClickIsTheDefaultRunWithSequenceAAndItsCharts)
{
    // The same run drawn by the experiment alone gives the expected series.
    crt::srand(7);
    // The engine alone makes the run first. Resetting the state and seeding with 7 again lets the
    // dialog repeat the same draws, so the test checks what the dialog shows rather than the
    // numbers themselves.
    const ResultadoClic esperado = ClicManual();
    IniciaEstadoDesintegrador();
    crt::srand(7);

    // Both logs must exist before the click, since the writes and steps happen inside it.
    ChartLog charts;
    AnimationLog pasos;
    dlg->OnManual();

    // A manual click sets kind 3 before the reset; an automatic one does it after. The two orders
    // are checked separately.
    Escrituras e{{I, "ChartKind=3"}};
    const Escrituras reinicio = Reinicio();
    e.insert(e.end(), reinicio.begin(), reinicio.end());
    const Escrituras relleno = RellenoExponencial(esperado.exponencial);
    e.insert(e.end(), relleno.begin(), relleno.end());
    EXPECT_EQ(Pares(charts), e);
    // The letter is set and repainted before the bench sequence starts. The automatic default run
    // has no such step.
    EXPECT_EQ(pasos.steps, Concatena(Pasos({"picture 1010 154", "repaint 102"}), kSecuenciaA));
    EXPECT_EQ(display(), "100");
    enReposo();
    EXPECT_TRUE(g_bHayDatos);
    EXPECT_EQ(dlg->m_GraficoDerecho.drawnKind(), 4);
    EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnKind(), 6);
    EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnSetCount(), 2);
    EXPECT_EQ(dlg->m_GraficoDerecho.drawnValues(1),
        std::vector<float>(esperado.exponencial.fTasa, esperado.exponencial.fTasa + 20));

    // Every MANUAL click repeats the default run until OP. MANUAL.
    dlg->OnManual();
    // The click counter advances, but the display shows the particles of the latest run, not a
    // running total.
    EXPECT_EQ(g_nMuestrasManual, 2);
    EXPECT_EQ(display(), "100");
}

// The legend under the left chart agrees with it: each swatch is drawn in
// the colour of its curve, the experimental one blue and the theoretical
// one green.
TEST_F(Principal, EachSwatchOfTheLegendIsTheColourOfItsCurve)
{
    AnimationLog pasos;
    dlg->OnManual();
    // Looks the bitmap up by id in the dialog template and reads the colour from the picture
    // itself. An id that is not there gives black, which fails the colour checks below.
    auto muestra = [](int bitmap) {
        for (const BitmapDef& b : PlantillaPrincipal().bitmaps)
            if (b.id == bitmap) {
                // The middle of the swatch's bar.
                const QColor c = plat::LoadPicture(QString::fromUtf8(b.picture)).toImage().pixelColor(20, 10);
                return RGB(c.red(), c.green(), c.blue());
            }
        return RGB(0, 0, 0);
    };
    const COLORREF experimental = muestra(IDB_MUESTRA_EXPERIMENTAL), teorico = muestra(IDB_MUESTRA_TEORICO);
    EXPECT_EQ(experimental, RGB(0x2f, 0x6d, 0xb5));
    EXPECT_EQ(teorico, RGB(0x3a, 0x9a, 0x4a));
    // The chart reports one colour per point, so all 20 points of the curve must match the swatch.
    EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnColours(1), std::vector<COLORREF>(20, experimental));
    EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnColours(2), std::vector<COLORREF>(20, teorico));
}

TEST_F(Principal, TheAutomaticDefaultRunShowsSequenceCAndFillsTheChartsAfterTheRest)
{
    crt::srand(11);
    // As in the manual test, the engine gives the expected series and the same seed is set again
    // before the dialog runs.
    const ResultadoClic esperado = ClicAutomatico();
    IniciaEstadoDesintegrador();
    crt::srand(11);

    ChartLog charts;
    AnimationLog pasos;
    dlg->OnAutomatico();

    EXPECT_EQ(pasos.steps,
        Pasos({"picture 1031 146", "wait 1000", "picture 1035 138", "repaint 102", "wait 2000", "picture 1035 137",
            "repaint 102", "picture 1030 140", "repaint 102", "wait 1000", "picture 1030 142", "repaint 102",
            "wait 1000", "picture 1030 143", "repaint 102", "wait 0", "picture 1030 144", "repaint 102", "wait 1000",
            "picture 1035 137", "repaint 102", "picture 1031 145", "repaint 102", "picture 1030 139"}));
    // Here kind 3 comes after the reset, and the fill then follows exactly as in a manual run.
    Escrituras e = Reinicio();
    e.push_back({I, "ChartKind=3"});
    const Escrituras relleno = RellenoExponencial(esperado.exponencial);
    e.insert(e.end(), relleno.begin(), relleno.end());
    EXPECT_EQ(Pares(charts), e);
    EXPECT_EQ(display(), "100");
    EXPECT_EQ(lambda(), IDB_LAMBDA);
    // The plate table watches this same flag to tell that AUTOMATICO has run.
    EXPECT_EQ(g_nModoManual, 0);
    ASSERT_TRUE(g_pMuestraAutomatica.has_value());
    EXPECT_EQ(g_pMuestraAutomatica->size(), 100u);
}

TEST_F(Principal, BothVariablesRunOnBothPlates)
{
    // Each case runs an option chain and then its plate. The automatic exponential display is the
    // product of its fields: 100 particles times 100 simulations gives 10000.
    struct Caso {
        const char* nombre;
        bool manual;
        std::function<void(ModalScript&)> cadena;
        const char* contador; // "" for a count
        int barras;           // of the right chart; 0 for a count window
        int letra;
    } casos[] = {
        {"manual exponential", true, [](ModalScript& g) { cadenas::ExponencialManual(g, "2", "300"); }, "300", 20,
            IDB_LAMBDA},
        {"manual Poisson", true, [](ModalScript& g) { cadenas::PoissonManual(g, "4", "25"); }, "", 0, 0},
        {"automatic exponential", false,
            [](ModalScript& g) { cadenas::ExponencialAutomatico(g, "0.5", "100", "100"); }, "10000", 20, IDB_LAMBDA},
        {"automatic Poisson", false, [](ModalScript& g) { cadenas::PoissonAutomatico(g, "10", "100", "50"); }, "", 0,
            0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IniciaEstadoDesintegrador();
        crt::srand(5);
        {
            // The answers are queued before the command because the dialogs open, and must be
            // closed, inside that call. The script ends with this block, before the run itself.
            ModalScript guion;
            c.cadena(guion);
            if (c.manual)
                dlg->OnOpcionesManual();
            else
                dlg->OnOpcionesAutomatico();
        }
        ChartLog charts;
        if (c.manual)
            dlg->OnManual();
        else
            dlg->OnAutomatico();
        enReposo();
        EXPECT_EQ(lambda(), c.letra);
        EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnKind(), 6);
        EXPECT_EQ(dlg->m_GraficoDerecho.drawnKind(), 4);
        // The exponential cases have a fixed count and 20 bars, and stop here. The Poisson cases
        // depend on the draws and are checked against the globals below.
        if (*c.contador) {
            EXPECT_EQ(display(), c.contador);
            EXPECT_EQ(dlg->m_GraficoDerecho.drawnPointCount(), c.barras);
            continue;
        }
        // A Poisson click: bars for the counts of the window, each labelled
        // with its count, the display showing the latest sample's count.
        const bool m = c.manual;
        // Each plate keeps its own Poisson settings and results, so all four values must come from
        // the same side.
        const float lambdaP = m ? g_fLambdaPoisson : g_fLambdaPoissonAuto;
        const int tiempo = m ? g_nTiempoPoisson : g_nTiempoPoissonAuto;
        const int mayor = m ? g_nMaximoPoisson : g_nMaximoPoissonAuto;
        const float* frecuencias = m ? g_fFrecuenciasPoisson : g_fFrecuenciasPoissonAuto;
        // The bars cover a window of counts around the mean. In the manual case the mean is 4 * 25
        // = 100, so the lower limit mentioned below is 100 - 3 * 10 = 70.
        const VentanaCuentas v = CalculaVentana(lambdaP, tiempo, mayor);
        // A sample has one waiting time more than it has counted particles: the last time reaches
        // the end of the observation and counts nothing.
        EXPECT_EQ(std::stoi(display()), (m ? g_nTiemposUltimaMuestra : g_nTiemposUltimaMuestraAuto) - 1);
        std::vector<float> barras;
        for (int p = 1; p <= v.nBarras; ++p)
            barras.push_back(frecuencias[v.Cuenta(p)]);
        EXPECT_EQ(dlg->m_GraficoDerecho.drawnValues(1), barras);
        const auto etiquetas = dlg->m_GraficoDerecho.drawnLabels();
        // Without this check an empty label list would let the loop below pass without testing
        // anything.
        ASSERT_FALSE(etiquetas.empty());
        for (const auto& [punto, texto] : etiquetas)
            EXPECT_EQ(texto, std::to_string(v.Cuenta(punto)));
        // Every sample is counted once; the window may leave out a count
        // below mu - 3 sqrt(mu).
        EXPECT_NEAR(std::accumulate(frecuencias, frecuencias + MAX_SORTEOS, 0.0f), 1.0f, 1e-5f);
        // The full frequency table adds up to 1, but the bars may add up to less, because a sample
        // outside the window has no bar.
        EXPECT_LE(std::accumulate(barras.begin(), barras.end(), 0.0f), 1.0f + 1e-5f);
        // The density of the waiting times has one point more than its values.
        EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnValues(1).size(), 21u);
        // The extra last point closes the curve at 0.
        EXPECT_EQ(dlg->m_GraficoIzquierdo.drawnValues(1).back(), 0.0f);
        EXPECT_EQ(std::count(charts.writes.begin(), charts.writes.end(), "PointAxisCaption=Nº partículas"), 1);
    }
}

TEST_F(Principal, AManualPoissonSampleShowsSequenceBWithoutTheLetterAndLabelsEveryBar)
{
    {
        ModalScript guion;
        cadenas::PoissonManual(guion, "0.5", "4");
        dlg->OnOpcionesManual();
    }
    ChartLog charts;
    AnimationLog pasos;
    dlg->OnManual();
    // Picture 0 takes the letter away, where an exponential run sets it to 154.
    EXPECT_EQ(pasos.steps, Concatena(Pasos({"picture 1010 0", "repaint 102"}), kSecuenciaB));
    EXPECT_EQ(lambda(), 0);
    // The left chart cleared first; then the fill, its labels each after
    // the point they name.
    ASSERT_GE(Pares(charts).size(), 3u);
    EXPECT_EQ(Pares(charts)[0], (std::pair<int, std::string>{I, "ChartKind=3"}));
    EXPECT_EQ(Pares(charts)[1], (std::pair<int, std::string>{I, "ClearRequest=1"}));
    EXPECT_EQ(Pares(charts)[2], (std::pair<int, std::string>{I, "DrawRequest=2"}));
    const VentanaCuentas v = CalculaVentana(0.5f, 4, g_nMaximoPoisson);
    Escrituras etiquetas;
    // The labels are written in a pass of their own, after the bars: each point is selected again
    // and then labelled with the count it stands for, which differs from its position when the
    // window does not start at 1.
    for (int p = 1; p <= v.nBarras; ++p) {
        etiquetas.push_back({D, "CurrentPoint=" + std::to_string(p)});
        etiquetas.push_back({D, "PointLabel=" + std::to_string(v.Cuenta(p))});
    }
    etiquetas.insert(etiquetas.end(), {{D, "DrawRequest=2"}, {I, "DrawRequest=2"}});
    // The comparison below walks back from the end of both lists and has no end for the second
    // one, so that one must be at least as long.
    ASSERT_GE(Pares(charts).size(), etiquetas.size());
    // Comparing in reverse pins the labels and the two redraws as the very last writes, whatever
    // came before them. Pares returns a new list on each call; the temporary lives until the whole
    // expression has been evaluated.
    EXPECT_TRUE(std::equal(etiquetas.rbegin(), etiquetas.rend(), Pares(charts).rbegin()));
    EXPECT_NE(std::find(charts.writes.begin(), charts.writes.end(), "PointCount=21"), charts.writes.end());
}

TEST_F(Principal, AutomaticPoissonFramesFollowTheSamplesAndTheBenchEndsAtRest)
{
    // The three sample counts cover the ways the animation can end. The list for 12 is the one for
    // 7 without picture 1030 144, and 3 samples show none of the frames in between.
    struct Caso {
        int s;
        std::vector<std::string> cuadros; // "picture" steps only
    } casos[] = {
        // M = 0: the first frame at the first sample, then the rest.
        {3, Pasos({"picture 1010 0", "picture 1031 146", "picture 1035 137", "picture 1031 145", "picture 1030 139"})},
        // Six frames, the last of which ends at rest by itself.
        {7, Pasos({"picture 1010 0", "picture 1031 146", "picture 1035 138", "picture 1035 137", "picture 1030 140",
                "picture 1030 142", "picture 1030 143", "picture 1030 144", "picture 1035 137", "picture 1031 145",
                "picture 1030 139"})},
        // A multiple of 6 never reaches the sixth frame: the rest follows.
        {12, Pasos({"picture 1010 0", "picture 1031 146", "picture 1035 138", "picture 1035 137",
                 "picture 1030 140", "picture 1030 142", "picture 1030 143", "picture 1035 137", "picture 1031 145",
                 "picture 1030 139"})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.s);
        IniciaEstadoDesintegrador();
        {
            ModalScript guion;
            cadenas::PoissonAutomatico(guion, "2", "3", std::to_string(c.s));
            dlg->OnOpcionesAutomatico();
        }
        AnimationLog pasos;
        dlg->OnAutomatico();
        std::vector<std::string> cuadros;
        // Repaints and waits are dropped, so that only the order of the pictures is compared.
        std::copy_if(pasos.steps.begin(), pasos.steps.end(), std::back_inserter(cuadros),
            [](const std::string& p) { return p.rfind("picture", 0) == 0; });
        EXPECT_EQ(cuadros, c.cuadros);
        enReposo();
        // However few frames are shown, the display must end on the count of the last sample.
        EXPECT_EQ(std::stoi(display()), g_nTiemposUltimaMuestraAuto - 1);
    }
}

TEST_F(Principal, AnOptionCommandClearsTheChartsAndArmsTheOtherSidesDefaultRun)
{
    // A run first, so that the option command has charts, data and a click count to clear.
    dlg->OnManual();
    ChartLog charts;
    {
        ModalScript guion;
        // Escape closes the chooser without picking a variable, which leaves the chain unfinished.
        guion.then([](CDialog& d) { key(d, Qt::Key_Escape); });
        dlg->OnOpcionesManual();
    }
    // (A repaint while the chooser is open may add its own draw requests.)
    const Escrituras manual{{I, "ClearRequest=1"}, {D, "ClearRequest=1"}, {I, "ChartKind=3"}, {I, "ClearRequest=4"},
        {I, "PointCount=20"}, {I, "DrawRequest=2"}, {D, "ClearRequest=4"}, {D, "PointCount=20"}, {D, "DrawRequest=2"}};
    ASSERT_GE(Pares(charts).size(), manual.size());
    // Only the start of the log is compared, because these writes come before the chooser opens
    // and repaints may follow them.
    EXPECT_TRUE(std::equal(manual.begin(), manual.end(), Pares(charts).begin()));
    // Opening one side's options drops that side's default run and arms the other's. The second
    // half of the test shows the same the other way round.
    EXPECT_FALSE(g_bDefectoManual);
    EXPECT_TRUE(g_bDefectoAutomatico);

    // The manual store went with the chain closed early: MANUAL counts the
    // click and draws nothing.
    charts.writes.clear();
    // Both lists are emptied together, since Pares matches them by index.
    charts.controls.clear();
    AnimationLog pasos;
    dlg->OnManual();
    // The click at the start of the test had already counted one, so a value of 1 here means that
    // the option command set the counter back to 0.
    EXPECT_EQ(g_nMuestrasManual, 1);
    EXPECT_EQ(Pares(charts), (Escrituras{{I, "ChartKind=3"}}));
    EXPECT_TRUE(pasos.steps.empty());

    charts.writes.clear();
    charts.controls.clear();
    {
        ModalScript guion;
        guion.then([](CDialog& d) { key(d, Qt::Key_Escape); });
        dlg->OnOpcionesAutomatico();
    }
    // The automatic command writes less than the manual one: it sends no second kind of clear and
    // sets no point count.
    const Escrituras automatico{
        {I, "ClearRequest=1"}, {D, "ClearRequest=1"}, {I, "ChartKind=3"}, {I, "DrawRequest=2"}, {D, "DrawRequest=2"}};
    ASSERT_GE(Pares(charts).size(), automatico.size());
    EXPECT_TRUE(std::equal(automatico.begin(), automatico.end(), Pares(charts).begin()));
    EXPECT_TRUE(g_bDefectoManual);
    EXPECT_FALSE(g_bDefectoAutomatico);
}

TEST_F(Principal, AfterAPoissonPanelTheAutomaticDefaultRunLeavesManualDrawingNothing)
{
    {
        // Leaves Poisson as the manual variable, with its sample store ready, but without any
        // MANUAL click.
        ModalScript guion;
        cadenas::PoissonManual(guion, "1", "10");
        dlg->OnOpcionesManual();
    }
    dlg->OnAutomatico();
    EXPECT_EQ(display(), "100");
    ChartLog charts;
    AnimationLog pasos;
    dlg->OnManual();
    // These are the three writes a manual Poisson sample starts with; the click stops there, with
    // no bars and no bench steps.
    EXPECT_EQ(Pares(charts), (Escrituras{{I, "ChartKind=3"}, {I, "ClearRequest=1"}, {I, "DrawRequest=2"}}));
    EXPECT_TRUE(pasos.steps.empty());
    // The display keeps the 100 of the automatic run, although the manual click is still counted.
    EXPECT_EQ(display(), "100");
    EXPECT_EQ(g_nMuestrasManual, 1);
}

TEST_F(Principal, DatosBeforeAnyClickSaysThereAreNoData)
{
    BoxScript cajas;
    dlg->OnDatos();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "No hay datos");
    EXPECT_EQ(cajas.shown()[0].caption, plat::ProgramName());
    EXPECT_EQ(cajas.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(Principal, SalirAsksAndOnOkDiscardsTheCurrentStoreAndEnds)
{
    {
        ModalScript guion;
        cadenas::ExponencialManual(guion, "3", "40");
        dlg->OnOpcionesManual();
    }
    // The store exists as soon as the panel is accepted, with no run needed. Checking it here
    // gives the later loss on OK its meaning.
    ASSERT_TRUE(g_pMuestraManual.has_value());
    HelpLog ayuda;
    {
        BoxScript cajas;
        // Cancel must leave both the dialog and the store as they were. The block ends this
        // script, so that the second question gets an answer of its own.
        cajas.answer(IDCANCEL);
        dlg->OnSalir();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "¿Realmente desea salir de la aplicación?");
        EXPECT_EQ(cajas.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg->isOpen());
        EXPECT_TRUE(g_pMuestraManual.has_value());
    }
    BoxScript cajas;
    cajas.answer(IDOK);
    dlg->OnSalir();
    EXPECT_FALSE(dlg->isOpen());
    // The store is discarded on OK, not when the dialog object is destroyed, which happens only
    // after the test body.
    EXPECT_FALSE(g_pMuestraManual.has_value());
}

TEST_F(Principal, EnterEscapeAndTheCloseBoxEndWithoutAQuestionAndQuitHelp)
{
    expectEnterEscapeAndTheCloseBoxEndWithoutAQuestion();
}

TEST_F(Principal, TheDisplayPutsBackWhatIsTypedAndRefusesWhatIsNoNumber)
{
    dlg->OnManual();
    auto* visor = qobject_cast<QLineEdit*>(dlg->controlWidget(IDC_CONTADOR));
    // Setting the text raises the same change notice as typing. A valid number is read and then
    // overwritten with the real count, so 57 turns back into 100.
    visor->setText("57");
    EXPECT_EQ(display(), "100");
    EXPECT_EQ(dlg->m_nContador, 100);
    // The script must be in place before the bad text, because the message box opens inside
    // setText.
    BoxScript cajas;
    visor->setText("x");
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número entero.");
    // Refused text stays in the field, unlike a valid number; the next run writes the count over
    // it.
    EXPECT_EQ(display(), "x");
    dlg->OnManual();
    EXPECT_EQ(display(), "100");
}

TEST_F(Principal, TheAboutEntryOpensTheModulesAboutBox)
{
    // Chooses the entry by its position among the offered texts, or -1 when it is missing, in
    // which case the box checks below fail.
    MenuScript menus([](const std::vector<std::string>& textos) {
        const auto it = std::find(textos.begin(), textos.end(), "Acerca de desintegrador");
        return it == textos.end() ? -1 : int(it - textos.begin());
    });
    ModalScript guion;
    std::string texto;
    guion.then([&texto](CDialog& d) {
        for (const ControlDef& c : d.dialogTemplate().controls)
            if (c.kind == ControlKind::Text)
                texto = c.text;
        // The box is modal, so without this press the right click below would not return.
        click(d, IDOK);
    });
    // The point lies above the plates, which cover rows 206 to 235. On a plate a right press would
    // run its command instead, and the last check confirms that no sample was made.
    rightClickAt(*dlg, {300, 100});
    ASSERT_EQ(menus.offered.size(), 1u);
    ASSERT_EQ(guion.ended().size(), 1u);
    EXPECT_EQ(guion.ended()[0].caption, "Acerca de desintegrador");
    EXPECT_EQ(texto, "desintegrador Versión 1.0");
    EXPECT_EQ(g_nMuestrasManual, 0);
}
