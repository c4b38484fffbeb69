// The dice experiment without windows, and its main dialog driven by
// presses at client coordinates in the offscreen platform.
#include "modules/dados/experimento.h"
#include "modules/dados/pdados.h"
#include "platform/crt.h"
#include "resources/dados/plantillas.h"
#include "tests/support/testkit.h"

#include <QCloseEvent>
#include <QApplication>
#include <QSlider>

#include <gtest/gtest.h>

#include <numeric>

using namespace testkit;

namespace {

// A seed whose first draw is 0.
unsigned seedDrawingZero()
{
    for (unsigned s = 0;; ++s) {
        crt::srand(s);
        if (crt::rand() == 0)
            return s;
    }
}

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
    std::vector<int> caras;
    for (int i = 0; i < 5; ++i)
        caras.push_back(TiraDado(g_dProbCara));
    EXPECT_EQ(caras, (std::vector<int>{1, 4, 2, 5, 4}));
}

TEST_F(Experimento, ADrawOfZeroGivesSixEvenWhenSixIsImpossible)
{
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
    g_nDados = 3; // what a move of the slider does
    g_nJugadas = 0;
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 10);
    JuegaJugada(nullptr);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 1);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0), 1);
    EXPECT_EQ(g_Jugadas[1].nSuma, 0);
    EXPECT_LE(g_Jugadas[0].nSuma, 18);
}

TEST_F(Experimento, NothingIsCountedBeyondTheLimit)
{
    g_nDados = 2;
    for (int k = 0; k < MAX_JUGADAS; ++k)
        ASSERT_TRUE(JuegaJugada(nullptr));
    const int sumas = std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0);
    EXPECT_FALSE(JuegaJugada(nullptr));
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_EQ(sumas, MAX_JUGADAS);
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecSuma), std::end(g_nFrecSuma), 0), MAX_JUGADAS);
}

TEST_F(Experimento, FileRowsAndClosingBlock)
{
    g_nDados = 12;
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

// --- The main dialog -------------------------------------------------------

namespace {

class Principal : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoDados();
        dlg = std::make_unique<CPDados>();
        dlg->Create();
    }
    void TearDown() override
    {
        plat::hooks::setHelpRecorder([](const std::string&, UINT, unsigned long) { return true; });
        dlg.reset();
        plat::hooks::setHelpRecorder({});
    }
    int bitmapAt(int pos) { return dlg->BitmapEnPosicion(pos); }
    void moveSlider(int n)
    {
        auto* s = qobject_cast<QSlider*>(dlg->controlWidget(1010));
        s->setValue(n); // as the student's drag would
    }

    std::unique_ptr<CPDados> dlg;
};

// What a press at p did, told by what it left behind: every box is
// answered Cancel and every dialog is closed as Cancel.
std::string commandAt(CPDados& dlg, QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier,
    Qt::MouseButton second = Qt::NoButton)
{
    std::string ran;
    HelpLog help;
    plat::hooks::setMessageBoxResponder([&](const plat::hooks::BoxInfo& b) {
        ran += "box " + b.caption + ";";
        return (b.type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDOK;
    });
    plat::hooks::setModalDriver([&](CDialog& d) { ran += "dialog " + d.dialogTemplate().caption + ";"; });
    const int jugadas = g_nJugadas;
    pressAt(dlg, p, keys, second);
    plat::hooks::setMessageBoxResponder({});
    plat::hooks::setModalDriver({});
    if (g_nJugadas != jugadas)
        ran = "manual;" + ran;
    for (auto& r : help.requests)
        ran += "help " + std::to_string(r.data) + ";";
    return ran;
}

} // namespace

TEST_F(Principal, StartsWithTheSampleFacesTwelveDiceAndAnEmptyChart)
{
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(bitmapAt(p), 129 + p);
    for (int p = 7; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), 129 + p);
    EXPECT_EQ(g_nDados, 12);
    EXPECT_EQ(dlg->m_Deslizador.GetPos(), 12);
    EXPECT_EQ(dlg->m_nVariable, 0);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 72);
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
}

TEST_F(Principal, ManualPlayShowsTheFacesRedrawsTheChartAndBeeps)
{
    g_nDados = 5;
    dlg->MuestraNumeroDados(5);
    dlg->m_Deslizador.SetPos(5);
    BeepLog beeps;
    ChartLog chart;
    pressAt(*dlg, {180, 450});
    ASSERT_EQ(g_nJugadas, 1);
    int suma = 0;
    for (int p = 1; p <= 5; ++p) {
        const int cara = bitmapAt(p) - 129;
        ASSERT_GE(cara, 1);
        ASSERT_LE(cara, 6);
        suma += cara;
    }
    EXPECT_EQ(suma, g_Jugadas[0].nSuma);
    for (int p = 6; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), p <= 6 ? 167 : 168) << p;
    EXPECT_EQ(beeps.beeps, (std::vector<std::pair<unsigned, unsigned>>{{1000, 100}}));

    std::vector<std::string> esperado{"ChartTitle=Frecuencias Relativas", "SetCount=1", "CurrentSet=1",
        "PointCount=30", "LabelStep=5", "TickStep=5"};
    for (int i = 1; i <= 30; ++i) {
        esperado.push_back("CurrentPoint=" + std::to_string(i));
        esperado.push_back(i == suma ? "PointValue=1" : "PointValue=0");
    }
    esperado.push_back("DrawRequest=2");
    EXPECT_EQ(chart.writes, esperado);
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    struct Placa {
        int x1, x2, y1, y2;
        std::string hace;
    } placas[] = {
        {28, 115, 376, 417, "box Salir de la aplicación;"},
        {28, 115, 432, 472, "dialog Configuracion de la Opción del Número de Jugadas;"},
        {28, 115, 491, 528, "box Borrar los resultados;"},
        {140, 225, 376, 417, "help 30;"},
        {140, 225, 432, 472, "manual;"},
        {140, 225, 491, 528, "dialog Pantalla de Opciones;"},
        {245, 330, 490, 529, "help 40;"},
        {348, 433, 490, 529, "box ;"},
    };
    for (const Placa& pl : placas) {
        const int cx = (pl.x1 + pl.x2) / 2, cy = (pl.y1 + pl.y2) / 2;
        for (QPoint p : {QPoint(pl.x1, cy), QPoint(pl.x2, cy), QPoint(cx, pl.y1), QPoint(cx, pl.y2)}) {
            IniciaEstadoDados();
            EXPECT_EQ(commandAt(*dlg, p), pl.hace) << p.x() << "," << p.y();
        }
        for (QPoint p : {QPoint(pl.x1 - 1, cy), QPoint(pl.x2 + 1, cy), QPoint(cx, pl.y1 - 1), QPoint(cx, pl.y2 + 1)})
            EXPECT_EQ(commandAt(*dlg, p), "") << p.x() << "," << p.y();
    }
}

TEST_F(Principal, ShiftOrASecondButtonRunsNoPlate)
{
    EXPECT_EQ(commandAt(*dlg, {180, 450}, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, {180, 450}, Qt::ControlModifier), "");
    EXPECT_EQ(commandAt(*dlg, {180, 450}, Qt::NoModifier, Qt::RightButton), "");
    EXPECT_EQ(commandAt(*dlg, {180, 450}), "manual;");
}

TEST_F(Principal, SliderStartsANewExperimentClearedByTheNextPlay)
{
    for (int k = 0; k < 4; ++k)
        dlg->OnManual();
    const int barras = dlg->m_Grafico.rebuildCount();
    moveSlider(3);
    EXPECT_EQ(g_nDados, 3);
    EXPECT_EQ(g_nJugadas, 0);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(bitmapAt(p), 129 + p);
    for (int p = 4; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), p <= 6 ? 167 : 168);
    // Not cleared and not redrawn until the next play or repaint.
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 4);
    EXPECT_EQ(dlg->m_Grafico.rebuildCount(), barras);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 72);

    BeepLog beeps;
    dlg->OnManual();
    EXPECT_EQ(std::accumulate(std::begin(g_nFrecMinimo), std::end(g_nFrecMinimo), 0), 1);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 18);
}

TEST_F(Principal, TheNextRepaintShowsTheEmptyChartAfterASliderMove)
{
    dlg->OnManual();
    moveSlider(4);
    dlg->widget()->repaint();
    settle();
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 24);
    const auto valores = dlg->m_Grafico.drawnValues(1);
    EXPECT_TRUE(std::all_of(valores.begin(), valores.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(Principal, TheVariableSwitchesTheChart)
{
    ChartLog chart;
    click(*dlg, 1034);
    EXPECT_EQ(dlg->m_nVariable, 1);
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 6);
    ASSERT_GE(chart.writes.size(), 6u);
    EXPECT_EQ(chart.writes[3], "PointCount=6");
    EXPECT_EQ(chart.writes[4], "LabelStep=1");
    chart.writes.clear();
    click(*dlg, 1034); // the same variable again draws nothing
    EXPECT_TRUE(chart.writes.empty());
}

TEST_F(Principal, AtTheLimitManualShowsError3456AndCountsNothing)
{
    g_nJugadas = MAX_JUGADAS;
    BoxScript boxes;
    BeepLog beeps;
    ChartLog chart;
    dlg->OnManual();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "ERROR 3456");
    EXPECT_EQ(boxes.shown()[0].text, kTextoError3456);
    EXPECT_EQ(boxes.shown()[0].type, MB_ICONERROR);
    EXPECT_EQ(g_nJugadas, MAX_JUGADAS);
    EXPECT_TRUE(beeps.beeps.empty());
    EXPECT_TRUE(chart.writes.empty());
}

TEST_F(Principal, ExitQuestionCancelKeepsTheProgramOkEndsIt)
{
    HelpLog help;
    {
        BoxScript boxes;
        boxes.answer(IDCANCEL);
        dlg->OnFinalizar();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "¿Realmente estás seguro de querer salir de la aplicación?");
        EXPECT_EQ(boxes.shown()[0].type, 0x121u);
        EXPECT_TRUE(dlg->isOpen());
    }
    BoxScript boxes;
    boxes.answer(IDOK);
    dlg->OnFinalizar();
    EXPECT_FALSE(dlg->isOpen());
}

TEST_F(Principal, EnterEscapeAndTheCloseBoxEndWithoutAQuestionAndQuitHelp)
{
    for (int how = 0; how < 3; ++how) {
        dlg = std::make_unique<CPDados>();
        dlg->Create();
        BoxScript boxes;
        HelpLog help;
        if (how == 0)
            key(*dlg, Qt::Key_Return);
        else if (how == 1)
            key(*dlg, Qt::Key_Escape);
        else
            dlg->widget()->close();
        EXPECT_FALSE(dlg->isOpen()) << how;
        EXPECT_TRUE(boxes.shown().empty()) << how;
        dlg->DestroyWindow();
        ASSERT_FALSE(help.requests.empty());
        EXPECT_EQ(help.requests.back().command, HELP_QUIT);
    }
}

TEST_F(Principal, ResetAsksAndOnOkStartsOverKeepingDiceAndVariable)
{
    g_nDados = 5;
    dlg->MuestraNumeroDados(5);
    g_dProbCara[0] = 0.5;
    g_dProbCara[5] = 0.0;
    g_bDadosCargados = 1;
    g_nJugadasAuto = 40;
    dlg->OnManual();
    {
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
    EXPECT_EQ(g_dProbCara[0], 1.0 / 6);
    EXPECT_EQ(g_nDados, 5);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(bitmapAt(p), p <= 5 ? 129 + p : (p <= 6 ? 167 : 168));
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
    EXPECT_EQ(boxes.shown()[0].caption, "");
    EXPECT_EQ(boxes.shown()[0].type, MB_ICONINFORMATION);
}

TEST_F(Principal, AnAutomaticRunShowsOnlyItsLastPlayAndBeepsOnce)
{
    ModalScript dialogs;
    BeepLog beeps;
    ChartLog chart;
    dialogs.then([](CDialog& d) {
        typeInto(d, 1032, "1000");
        click(d, IDOK);
    });
    dlg->OnAutomatico();
    ASSERT_EQ(g_nJugadas, 1000);
    int suma = 0;
    for (int p = 1; p <= 12; ++p)
        suma += (bitmapAt(p) - 129 - (p > 6 ? 6 : 0));
    EXPECT_EQ(suma, g_Jugadas[999].nSuma);
    EXPECT_EQ(beeps.beeps.size(), 1u);
    EXPECT_EQ(std::count(chart.writes.begin(), chart.writes.end(), "DrawRequest=2"), 1);
}

TEST_F(Principal, TheRightClickOfTheDiceProgramOffersNoMenuAndRunsNoPlate)
{
    int menus = 0;
    plat::hooks::setMenuResponder([&](const std::vector<std::string>&) {
        ++menus;
        return -1;
    });
    rightClickAt(*dlg, {180, 450});
    plat::hooks::setMenuResponder({});
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(g_nJugadas, 0);
}
