// The main dialog of the three-doors program driven by presses at client
// coordinates in the offscreen platform: the plates and doors, the click
// cycle with its pictures and beeps, the five views, the table fields, the
// reset, the exit, the help and the about box.
#include "modules/puertas/experimento.h"
#include "modules/puertas/plantillas.h"
#include "modules/puertas/puertasdlg.h"
#include "platform/crt.h"
#include "tests/puertas/cuentas_ejemplo.h"
#include "tests/support/testkit.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace testkit;
using namespace puertas;

namespace {

using Pitidos = std::vector<std::pair<unsigned, unsigned>>;

// Middle of the click area of door d.
QPoint centroPuerta(int d)
{
    // Client coordinates of the main dialog. Doors count from 1 here, so door 2 is element 1,
    // (389, 125). The index is not checked: d must be 1, 2 or 3.
    const QPoint centros[3] = {{167, 125}, {389, 125}, {612, 125}};
    return centros[d - 1];
}

// The five helpers rest on the three pictures of a kind having consecutive numbers in door order:
// door 3 closed is IDB_CERRADA_1 + 2. They count doors from 1, as BitmapDePuerta does.
int cerrada(int d) { return IDB_CERRADA_1 + d - 1; }
int elegida(int d) { return IDB_ELEGIDA_1 + d - 1; }
int presentador(int d) { return IDB_PRESENTADOR_1 + d - 1; }
int premio(int d) { return IDB_PREMIO_1 + d - 1; }
int sinPremio(int d) { return IDB_SINPREMIO_1 + d - 1; }

// The six fields in the order of the table: GANAR, PERDER, SUMA, each
// relative then absolute.
const int kCampos[6] = {IDC_GANAR_REL, IDC_GANAR_ABS, IDC_PERDER_REL, IDC_PERDER_ABS, IDC_SUMA_REL, IDC_SUMA_ABS};

// Drives one open dialog as a user would and reads back what it shows. The presses go through the
// window, while the checks look at the controls, the chart and the module's global counters.
class Principal : public MainDialogTest<CPuertasDlg, IniciaEstadoPuertas> {
protected:
    void SetUp() override
    {
        // The base set-up goes first and the seed last, so nothing drawn during set-up can shift
        // the sequence that the presses of the test then use.
        MainDialogTest::SetUp();
        crt::srand(1); // the same draws in every run
    }
    // The press goes in at a point of the dialog, so finding the door under it is tested together
    // with the click cycle. What it does depends on the presses before: choose, decide, close, and
    // round again.
    void pulsa(int d) { pressAt(*dlg, centroPuerta(d)); }
    std::array<int, 3> imagenes() { return {dlg->BitmapDePuerta(1), dlg->BitmapDePuerta(2), dlg->BitmapDePuerta(3)}; }
    // Reads the texts of the fields, not the counters behind them, so a result counted but not yet
    // written to the controls does not show up here.
    std::array<std::string, 6> tabla()
    {
        std::array<std::string, 6> t;
        for (int k = 0; k < 6; ++k)
            t[k] = textOf(*dlg, kCampos[k]);
        return t;
    }
    void vista(int v) { click(*dlg, IdVista(v)); }
    // A door press opens no box, help or dialog that could be recorded. Watching the click counter
    // makes it visible to commandAt, which then answers "clic;".
    const std::vector<Watch> clics{{"clic", [] { return long(g_nClics[0]); }}};
};

// The prize behind door p in every play (the draws of srand(1) are never 0).
void premioEn(int p)
{
    // All the weight goes to one door: premioEn(2) leaves 0, 1, 0. Call it after
    // IniciaEstadoPuertas, because setting the state up again replaces these probabilities.
    for (int k = 0; k < 3; ++k)
        g_dProbPuerta[k] = k == p - 1 ? 1.0 : 0.0;
}

// Dividing the ints directly would turn 4/7 into 0. The result is rounded to float at the end so
// that it can be compared exactly with the floats the chart holds.
float cociente(int a, int b) { return static_cast<float>(static_cast<double>(a) / b); }

} // namespace

TEST_F(Principal, StartsWithClosedDoorsViewZeroAnEmptyTableAndTheChartOfTheThreeParts)
{
    // The client area has exactly the size of the background picture, 789 by 544, so the fixed
    // coordinates used in these tests are also positions on that picture.
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "Módulo de las Puertas");
    EXPECT_EQ(imagenes(), (std::array<int, 3>{cerrada(1), cerrada(2), cerrada(3)}));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->controlWidget(IdVista(0)))->isChecked());
    EXPECT_EQ(tabla(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dlg->m_Grafico.drawnTitle(), "Frecuencias Relativas");
    EXPECT_EQ(dlg->m_Grafico.drawnKind(), 4);
    EXPECT_EQ(dlg->m_Grafico.drawnValueRange(), (std::pair<double, double>{0.0, 1.0}));
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 0, 0}));
    // The chart runs opposite to the table: point 1 is the total, 2 the lost and 3 the won plays,
    // while the fields start with the won ones. Expected chart values must be listed in the
    // chart's order.
    EXPECT_EQ(dlg->m_Grafico.drawnLabels(),
        (std::vector<std::pair<int, std::string>>{{1, "TOT"}, {2, "PERD"}, {3, "GAN"}}));

    // The chart is set up once, in this order, and its kind is left as stored.
    ChartLog chart;
    // The dialog of the fixture was created before the log began, so its set-up is not recorded. A
    // second dialog, created while the log listens, gives the full sequence from its first write.
    CPuertasDlg otro;
    otro.Create();
    // PointLabel and PointValue act on the point selected last, so each pair needs its
    // CurrentPoint before it, and the draw request closes the sequence. Here label and value go
    // together point by point, unlike the refresh after a change of view.
    const std::vector<std::string> esperado{"ChartTitle=Frecuencias Relativas", "ScaleMode=2", "ScaleMinimum=0",
        "ScaleMaximum=1", "SetCount=1", "PointCount=3", "CurrentSet=1", "CurrentPoint=1", "PointLabel=TOT",
        "PointValue=0", "CurrentPoint=2", "PointLabel=PERD", "PointValue=0", "CurrentPoint=3", "PointLabel=GAN",
        "PointValue=0", "DrawRequest=2"};
    EXPECT_EQ(chart.writes, esperado);
}

TEST_F(Principal, PlatesAndDoorsRunOnTheirBorderPixelsAndNotOneOutside)
{
    // Each plate is recognised by what its press brings up: a box by its caption, a dialog by its
    // title, the help by its data value. The doors are recognised by the watched click counter.
    expectPlatesAtTheirEdges(*dlg,
        {
            {"FINALIZAR", "box Salir de la aplicación;"},
            {"TEORIA", "help 0;"},
            {"OTRA JUGADA", "box Borrar los resultados;"},
            {"AUTOMATICO", "dialog Configuracion de la Opción del Número de Jugadas;"},
            {"EJERCICIOS", "dialog Pantalla de Ejercicios;"},
            {"PUERTA I", "clic;"},
            {"PUERTA II", "clic;"},
            {"PUERTA III", "clic;"},
        },
        BorraClics, clics);
    // Between doors I and II nothing lies.
    for (int x = 265; x <= 290; ++x)
        EXPECT_EQ(commandAt(*dlg, {x, 100}, clics), "") << x;
}

TEST_F(Principal, ShiftControlOrASecondButtonRunsNothing)
{
    for (QPoint p : {centroPuerta(2), QPoint(90, 317)}) {
        EXPECT_EQ(commandAt(*dlg, p, clics, Qt::ShiftModifier), "");
        EXPECT_EQ(commandAt(*dlg, p, clics, Qt::ControlModifier), "");
        EXPECT_EQ(commandAt(*dlg, p, clics, Qt::NoModifier, Qt::RightButton), "");
    }
    // The plain press at the end shows that this point does answer, so the empty results above
    // come from the modifier or the button and not from a point that misses the door.
    EXPECT_EQ(commandAt(*dlg, centroPuerta(2), clics), "clic;");
}

// A play by clicks: the first click lights the chosen door and opens the
// host's; the second is a keep on the same door, else a switch (also onto
// the host's open door), opens all three and scores the play.
TEST_F(Principal, KeptAndSwitchedPlaysByClicks)
{
    // The second press is given by its role and not by a door number, because the host may have
    // two doors to choose from. With the prize and the first choice both at door 2 he can open 1
    // or 3.
    enum Segunda { kMisma, kOtraCerrada, kLaDelPresentador };
    struct Caso {
        const char* nombre;
        int premio;
        int primera;
        Segunda segunda;
        bool cambio;
        bool ganada;
    } casos[] = {
        {"keep on the prize", 2, 2, kMisma, false, true},
        {"keep off the prize", 1, 2, kMisma, false, false},
        {"switch onto the prize", 2, 1, kOtraCerrada, true, true},
        {"switch onto the host's door", 2, 1, kLaDelPresentador, true, false},
        {"switch away from the prize", 3, 3, kOtraCerrada, true, false},
        {"the host's door when the first door hides the prize", 3, 3, kLaDelPresentador, true, false},
    };
    // Each case starts from nothing. The state is set up before the dialog is created, so the
    // dialog opens on empty counters, and the prize is placed after it, since the set-up would
    // overwrite the probabilities.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IniciaEstadoPuertas();
        dlg = std::make_unique<CPuertasDlg>();
        dlg->Create();
        crt::srand(1);
        premioEn(c.premio);
        BeepLog pitidos;

        pulsa(c.primera);
        // The host's door is read from the program after the first press and then checked: it may
        // be neither the chosen door nor the one with the prize. Only a first choice off the prize
        // leaves him a single door.
        const int h = g_nPuertaPresentador;
        ASSERT_EQ(g_nPuertaPremio, c.premio);
        ASSERT_NE(h, c.primera);
        ASSERT_NE(h, c.premio);
        // The door numbers add up to 6, so with first choice 1 and host's door 3 the remaining
        // door is 2. The assertions above must hold first: were both doors 1, this would give 4
        // and index past the array.
        const int tercera = 6 - c.primera - h;
        std::array<int, 3> esperadas{};
        esperadas[c.primera - 1] = elegida(c.primera);
        esperadas[h - 1] = presentador(h);
        esperadas[tercera - 1] = cerrada(tercera);
        EXPECT_EQ(imagenes(), esperadas);
        EXPECT_EQ(pitidos.beeps, (Pitidos{{1000, 100}}));
        // The first press already counts the chosen door and the door of the prize, though the
        // play is not scored yet. These are the counts behind views 3 and 4, which therefore run
        // ahead of the table while a play is waiting.
        EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[c.primera - 1], 1);
        EXPECT_EQ(g_Contadores.m_nPremioEnPuerta[c.premio - 1], 1);
        EXPECT_EQ(tabla(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"})); // nothing scored yet

        pitidos.beeps.clear();
        const int segunda = c.segunda == kMisma ? c.primera : c.segunda == kOtraCerrada ? tercera : h;
        pulsa(segunda);
        // After the second press no door keeps its earlier picture: the one with the prize shows
        // it and the other two show that they are empty, whichever doors were chosen or opened by
        // the host.
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(dlg->BitmapDePuerta(d), d == c.premio ? premio(d) : sinPremio(d)) << "door " << d;
        EXPECT_EQ(pitidos.beeps, c.ganada ? (Pitidos{{3000, 100}, {5000, 100}}) : (Pitidos{{100, 100}}));
        const char* g = c.ganada ? "1" : "0";
        const char* p = c.ganada ? "0" : "1";
        // With a single play the relative and the absolute figures are the same, so a win reads 1
        // 1 0 0 1 1 and a loss 0 0 1 1 1 1.
        const std::array<std::string, 6> una{g, g, p, p, "1", "1"};
        const std::array<std::string, 6> ninguna{"0", "0", "0", "0", "0", "0"};
        EXPECT_EQ(tabla(), una);
        // View 1 counts the switched plays and view 2 the kept ones, so the play must appear in
        // exactly one of them and leave the other all zeros.
        vista(1);
        EXPECT_EQ(tabla(), c.cambio ? una : ninguna);
        vista(2);
        EXPECT_EQ(tabla(), c.cambio ? ninguna : una);
    }
}

TEST_F(Principal, TheThirdClickClosesTheDoorsSilentlyAndTheFourthStartsAPlay)
{
    // Door 1 is chosen, kept and wins, which leaves the three doors open. The logs are created
    // only afterwards, so they hold nothing but what the third press causes.
    premioEn(1);
    pulsa(1);
    pulsa(1);
    BeepLog pitidos;
    ChartLog chart;
    pulsa(3);
    EXPECT_EQ(imagenes(), (std::array<int, 3>{cerrada(1), cerrada(2), cerrada(3)}));
    EXPECT_TRUE(pitidos.beeps.empty());
    EXPECT_TRUE(chart.writes.empty());
    EXPECT_EQ(g_Contadores.m_nJugadas, 1);
    // Index 2 is door 3, the one just pressed. The closing press must not count as a choice, and
    // the same press repeated below then raises this count to 1.
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[2], 0);
    EXPECT_EQ(tabla(), (std::array<std::string, 6>{"1", "1", "0", "0", "1", "1"}));

    pulsa(3);
    EXPECT_EQ(dlg->BitmapDePuerta(3), elegida(3));
    EXPECT_EQ(pitidos.beeps, (Pitidos{{1000, 100}}));
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[2], 1);
}

TEST_F(Principal, EachViewShowsItsTableAndItsChart)
{
    // The sample has six scored plays, four switched and two kept.
    CuentasDeEjemplo(); // with a play waiting for its final click
    struct Caso {
        int vista;
        std::array<std::string, 6> tabla;
        std::vector<std::string> etiquetas;
        std::vector<float> valores;
    };
    const std::array<std::string, 6> todas{"0.5", "3", "0.5", "3", "1", "6"};
    // Views 3 and 4 divide by seven while the table adds up to six: the waiting play has counted
    // its first choice and its prize but has no score. View 0 comes last because the dialog opens
    // on it, and pressing the selected view writes nothing to the chart.
    const Caso casos[] = {
        {1, {"0.75", "3", "0.25", "1", "1", "4"}, {"TOT", "PERD", "GAN"}, {1, 0.25f, 0.75f}},
        {2, {"0", "0", "1", "2", "1", "2"}, {"TOT", "PERD", "GAN"}, {1, 1, 0}},
        {3, todas, {"P1", "P2", "P3"}, {cociente(4, 7), cociente(2, 7), cociente(1, 7)}},
        {4, todas, {"P1", "P2", "P3"}, {cociente(1, 7), cociente(1, 7), cociente(5, 7)}},
        {0, todas, {"TOT", "PERD", "GAN"}, {1, 0.5f, 0.5f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        ChartLog chart;
        vista(c.vista);
        EXPECT_EQ(dlg->m_nVista, c.vista);
        EXPECT_EQ(tabla(), c.tabla);
        EXPECT_EQ(dlg->m_Grafico.drawnValues(1), c.valores);
        std::vector<std::string> labels;
        for (const auto& [punto, texto] : dlg->m_Grafico.drawnLabels())
            labels.push_back(texto);
        EXPECT_EQ(labels, c.etiquetas);
        // Labels first, then values, each after its point; the kind is never
        // written.
        std::vector<std::string> esperado;
        for (int k = 1; k <= 3; ++k) {
            esperado.push_back("CurrentPoint=" + std::to_string(k));
            esperado.push_back("PointLabel=" + c.etiquetas[k - 1]);
        }
        for (int k = 1; k <= 3; ++k) {
            esperado.push_back("CurrentPoint=" + std::to_string(k));
            // Nine significant digits are enough to tell any two floats apart, so the text pins
            // the exact value: 4/7 is written as 0.571428597.
            esperado.push_back(crt::format("PointValue=%.9g", double(c.valores[k - 1])));
        }
        esperado.push_back("DrawRequest=2");
        EXPECT_EQ(chart.writes, esperado);
    }
    ChartLog chart;
    vista(0); // the view already selected
    EXPECT_TRUE(chart.writes.empty());
}

TEST_F(Principal, AViewWithoutPlaysShowsZerosEverywhere)
{
    CuentasDeEjemplo();
    // With the switched plays emptied, the relative figures of view 1 would be 0 divided by 0. The
    // table and the chart must show plain zeros for that case and not an undefined number.
    g_Contadores.m_nJugadasCambiando = g_Contadores.m_nGanadasCambiando = g_Contadores.m_nPerdidasCambiando = 0;
    vista(1);
    EXPECT_EQ(tabla(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 0, 0}));
}

// The refresh that every paint brings runs once the paint is over: in view 3
// a waiting first choice shows in the shares only then.
TEST_F(Principal, ARepaintBringsTableAndChartUpToDateAfterThePaint)
{
    // Three presses make one whole round with door 2 as the first choice and leave the doors
    // closed, so the next press is a new first choice and not a decision.
    premioEn(1);
    pulsa(2);
    pulsa(2);
    pulsa(2);
    vista(3);
    ASSERT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 1, 0}));
    pulsa(1);
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 1, 0}));
    ChartLog chart;
    // In Qt repaint() paints before it returns, so the log must still be empty right after it.
    // settle() then lets the queued refresh run, and the shares go from 0, 1, 0 to one half each
    // for doors 1 and 2.
    dlg->widget()->repaint();
    EXPECT_TRUE(chart.writes.empty());
    settle();
    ASSERT_FALSE(chart.writes.empty());
    EXPECT_EQ(chart.writes.back(), "DrawRequest=2");
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0.5f, 0.5f, 0}));
}

// The fields only show results: what is typed is put back at once unless
// it reads as the same value, and a digits-only field refuses the rest.
TEST_F(Principal, TypingIntoATableFieldPutsTheShownValueBack)
{
    // The counters set below give 2 wins in 3 plays, all kept. Adding "1" to 0.666667 changes the
    // value, so it is put back. In view 1, which has no plays, "0" becomes "00", still reads as
    // zero and stays.
    struct Caso {
        int vista;
        int campo;
        const char* teclas; // '\b' is a backspace
        const char* queda;
        bool caja;
    } casos[] = {
        {0, IDC_GANAR_REL, "1", "0.666667", false},
        {0, IDC_GANAR_ABS, "7", "2", false},
        {0, IDC_SUMA_ABS, "\b", "3", true},
        {1, IDC_PERDER_ABS, "0", "00", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        BorraContadores();
        g_Contadores.m_nJugadas = g_Contadores.m_nJugadasSinCambiar = 3;
        g_Contadores.m_nGanadas = g_Contadores.m_nGanadasSinCambiar = 2;
        g_Contadores.m_nPerdidas = g_Contadores.m_nPerdidasSinCambiar = 1;
        dlg->m_nVista = c.vista;
        // The figures are worked out from the counters first and only then copied to the controls.
        // The other way round the fields would keep the results of the previous case.
        dlg->ActualizaEstadisticas();
        dlg->UpdateData(FALSE);
        const auto antes = tabla();
        BoxScript cajas;
        auto* e = qobject_cast<QLineEdit*>(dlg->controlWidget(c.campo));
        e->setFocus();
        // Puts the cursor after the last character with nothing selected, so the keys add to the
        // shown value or delete from it. With a selection the first key would replace the whole
        // text.
        e->end(false);
        for (const char* t = c.teclas; *t; ++t) {
            if (*t == '\b')
                QTest::keyClick(e, Qt::Key_Backspace);
            else
                QTest::keyClicks(e, QString(QChar(*t)));
        }
        EXPECT_EQ(textOf(*dlg, c.campo), c.queda);
        ASSERT_EQ(cajas.shown().size(), c.caja ? 1u : 0u);
        if (c.caja) {
            EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número.");
            EXPECT_EQ(cajas.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
        }
        // The next writing of the controls shows the results again.
        dlg->UpdateData(FALSE);
        EXPECT_EQ(tabla(), antes);
    }
}

TEST_F(Principal, OtraJugadaAsksAndOnOkBringsEveryStartValueBackButTheView)
{
    // One switched and won play, the closing press and a new first choice: one scored play and a
    // click count of 1 with door 1 lit. The values set next all differ from their start values, so
    // the reset has to change each one.
    premioEn(2);
    pulsa(1);
    pulsa(2);
    pulsa(3);
    pulsa(1); // a play waiting for its final click
    g_nJugadasAuto = 50;
    g_nEstrategia = 1;
    g_dProbEjercicio = 0.5;
    vista(4);
    {
        // The inner block ends this script before the next one begins, so the answer and the
        // recorded boxes of the cancelled question do not mix with those of the accepted one.
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnOtraJugada();
        EXPECT_EQ(g_Contadores.m_nJugadas, 1);
        EXPECT_EQ(g_nClics[0], 1);
        EXPECT_EQ(dlg->BitmapDePuerta(1), elegida(1));
        EXPECT_EQ(g_nJugadasAuto, 50);
    }
    BoxScript cajas;
    cajas.answer(IDOK);
    dlg->OnOtraJugada();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "Borrar los resultados");
    EXPECT_EQ(cajas.shown()[0].text,
        "Esta opción borrará toda la información acumulada hasta ahora. ¿Estás seguro de querer seguir?");
    EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
    EXPECT_EQ(imagenes(), (std::array<int, 3>{cerrada(1), cerrada(2), cerrada(3)}));
    EXPECT_EQ(g_Contadores.m_nJugadas, 0);
    EXPECT_EQ(g_Contadores.m_nPrimeraEleccion[0], 0);
    EXPECT_EQ(g_nClics[0], 0);
    for (double p : g_dProbPuerta)
        EXPECT_EQ(p, 0.3333);
    EXPECT_EQ(g_dProbEjercicio, 0.3333);
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_nEstrategia, 0);
    EXPECT_EQ(dlg->m_nVista, 4);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dlg->controlWidget(IdVista(4)))->isChecked());
    EXPECT_EQ(tabla(), (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 0, 0}));
    BeepLog pitidos;
    // The click count is back at 0, so this press must light door 2 as a first choice. Had the
    // waiting play survived the reset, it would open all three doors instead.
    pulsa(2); // a first choice again
    EXPECT_EQ(dlg->BitmapDePuerta(2), elegida(2));
}

TEST_F(Principal, FinalizarAsksAndEndsOnlyOnOk)
{
    expectExitQuestion(
        *dlg, [this] { dlg->OnFinalizar(); }, "¿Realmente estás seguro de querer salir de la aplicación?");
}

TEST_F(Principal, TeoriaOpensTheHelpAtItsContents)
{
    HelpLog ayuda;
    dlg->OnTeoria();
    ASSERT_EQ(ayuda.requests.size(), 1u);
    EXPECT_EQ(ayuda.requests[0].command, HELP_INDEX);
    EXPECT_EQ(ayuda.requests[0].data, 0u);
}

TEST_F(Principal, TheAboutBoxNamesPuertasWhateverTheProgramsFileIsCalled)
{
    // Chooses the last entry whatever the length of the menu: with the two entries expected here
    // that is index 1, the about box. The menu and dialog scripts must both stand ready before the
    // right click, which runs them.
    MenuScript menus([](const std::vector<std::string>& entradas) { return static_cast<int>(entradas.size()) - 1; });
    ModalScript dialogos;
    std::string titulo, texto, icono;
    dialogos.then([&](CDialog& d) {
        titulo = d.dialogTemplate().caption;
        for (const ControlDef& c : d.dialogTemplate().controls) {
            if (c.kind == ControlKind::Text)
                texto = c.text;
            if (c.kind == ControlKind::Icon)
                icono = c.text;
        }
        click(d, IDOK);
    });
    rightClickAt(*dlg, {400, 280});
    ASSERT_EQ(menus.offered.size(), 1u);
    EXPECT_EQ(menus.offered[0], (std::vector<std::string>{"", "Acerca de Puertas"}));
    EXPECT_EQ(titulo, "Acerca de Puertas");
    EXPECT_EQ(texto, "Puertas Versión 1.0");
    EXPECT_EQ(icono, "#128");
    EXPECT_EQ(g_nClics[0], 0);
}
