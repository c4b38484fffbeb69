// The main dialog of the coin game driven by presses at client coordinates
// in the offscreen platform, with the tosses scripted where a test needs
// given faces.
#include "modules/dorvane/experimento.h"
#include "modules/dorvane/pdorvane.h"
#include "modules/dorvane/plantillas.h"
#include "tests/dorvane/guion_moneda.h"
#include "tests/support/testkit.h"

#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testkit;
using namespace dorvane;
using guion::A;
using guion::Z;

namespace {

// Drives the dialog through its button handlers or through simulated clicks, then reads back what
// it shows as plain vectors, so one comparison covers a whole screen state. The handlers and the
// checks share the global game state (g_nTiradas, g_nJugadas, g_Jugadas, g_nPagina), which several
// tests also set directly to skip the tosses. Scripts and logs such as ModalScript, BoxScript,
// BeepLog and ChartLog are put in place before the action they answer or record, since the dialogs
// open, and an automatic run takes place, inside the handler call.
class Principal : public MainDialogTest<CPDorvane, IniciaEstadoMonedas> {
protected:
    // Bitmaps of the slots in slot order; slot numbers start at 1, so element 0 is slot 1.
    std::vector<int> ranuras()
    {
        std::vector<int> b;
        for (int s = 1; s <= kRanuras; ++s)
            b.push_back(dlg->BitmapMostrado(s));
        return b;
    }
    // The three small coins of player 1's combination, then the three of player 2's.
    std::vector<int> combinaciones()
    {
        std::vector<int> b;
        for (int j = 1; j <= 2; ++j)
            for (int t = 1; t <= 3; ++t)
                b.push_back(dlg->BitmapCombinacionMostrado(j, t));
        return b;
    }
    QSlider* deslizador() { return qobject_cast<QSlider*>(dlg->controlWidget(IDC_DESLIZADOR)); }
    // Range, position and visibility of the slider.
    std::vector<int> estadoDeslizador()
    {
        QSlider* s = deslizador();
        return {s->minimum(), s->maximum(), s->value(), s->isHidden() ? 0 : 1};
    }
    // In one-toss mode each call makes one toss; with g_nModoJugar at 1 each call makes a whole
    // play.
    void juega(int veces)
    {
        for (int k = 0; k < veces; ++k)
            dlg->OnJugar();
    }
    // Switches the automatic run's mode and count through its dialog.
    void cuentaAutomatica(const char* jugadas, bool secuenciaCompleta)
    {
        // The steps are queued first because OnAutomatico runs the dialog and returns only after
        // it closes. The lambda can therefore capture the arguments by reference. Passing false
        // leaves the mode as it stands; it does not switch back from whole plays.
        ModalScript dialogos;
        dialogos.then([&](CDialog& d) {
            if (secuenciaCompleta)
                click(d, IDC_SECUENCIA_COMPLETA);
            typeInto(d, IDC_NUMJUGADAS, jugadas);
            click(d, IDOK);
        });
        dlg->OnAutomatico();
    }
    // Tosses and plays folded into one number, so a toss and a completed play both show as a
    // change. A play stays below 1000 tosses, so the two parts do not mix: one play and one toss
    // give 1001.
    const std::vector<Watch> jugar{{"jugar", [] { return long(g_nTiradas + 1000 * g_nJugadas); }}};
};

// Short names that let an expected row read like the tosses. No digit means that no completed
// combination covers the coin; 1 or 2 names the player whose combination does.
constexpr int V = IDB_RANURA_VACIA;
constexpr int a = IDB_CARA, z = IDB_CRUZ;                          // plain gold
constexpr int a1 = IDB_CARA_JUGADOR1, z1 = IDB_CRUZ_JUGADOR1;      // copper
constexpr int a2 = IDB_CARA_JUGADOR2, z2 = IDB_CRUZ_JUGADOR2;      // silver

} // namespace

TEST_F(Principal, StartsWithEmptySlotsTheStartCombinationsTextsAndVictoriesChart)
{
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
    EXPECT_EQ(ranuras(), std::vector<int>(12, V));
    EXPECT_EQ(combinaciones(), (std::vector<int>{IDB_CRUZ_PEQUENA1, IDB_CRUZ_PEQUENA1, IDB_CARA_PEQUENA1,
                                   IDB_CARA_PEQUENA2, IDB_CRUZ_PEQUENA2, IDB_CRUZ_PEQUENA2}));
    // Minimum 1, maximum 2, position 2, hidden: two pages are set up before there is anything to
    // page through.
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 2, 0}));
    // The theoretical figures belong to the start combinations. CRUZ CRUZ CARA comes before CARA
    // CRUZ CRUZ only when the first two tosses are both CRUZ, which has probability 1/4, so player
    // 2 wins with 3/4 = 0.750. Each combination has a mean wait of 8 tosses.
    const std::vector<std::pair<int, const char*>> textos{{IDC_JUGADOR1, "ALUMNO "}, {IDC_JUGADOR2, "ORDENADOR "},
        {IDC_VICTORIAS1, "0"}, {IDC_VICTORIAS2, "0"}, {IDC_FRECUENCIA1, "0.0"}, {IDC_FRECUENCIA2, "0.0"},
        {IDC_ESPERA1, "0"}, {IDC_ESPERA2, "0"}, {IDC_ESPERA_TEORICA1, "8 "}, {IDC_ESPERA_TEORICA2, "8 "},
        {IDC_PROB_TEORICA, "0.750 "}};
    for (const auto& [id, texto] : textos)
        EXPECT_EQ(textOf(*dlg, id), texto) << id;
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "0");
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "0");
    EXPECT_EQ(dlg->m_Grafico.drawnTitle(), "Victorias de cada Jugador");
    // The third bar, the total, is 1 even before the first play.
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 0, 1}));
    EXPECT_TRUE(dlg->m_Grafico.drawnLabels().empty());
    // The bars take the legend's colours: Jugador 1, Jugador 2, Total.
    EXPECT_EQ(dlg->m_Grafico.drawnColours(1),
        (std::vector<COLORREF>{RGB(0x2f, 0x6d, 0xb5), RGB(0x3a, 0x9a, 0x4a), RGB(0xd0, 0x4a, 0x2c)}));
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    // Each row pairs a plate with the effect expected from a press on it. DATOS gives a box with
    // an empty caption because there are no plays to show yet.
    expectPlatesAtTheirEdges(*dlg,
        {
            {"JUGAR", "jugar;"},
            {"SALIR", "box Salir de la aplicación;"},
            {"OPCIONES", "dialog Pantalla de Configuración del Número de Monedas;"},
            {"AUTOMATICO", "dialog Pantalla de Configuración de las Opciones Principales;"},
            {"DATOS", "box ;"},
            {"EJERCICIOS", "help 40;"},
            {"TEORIA", "help 30;"},
        },
        IniciaEstadoMonedas, jugar);
}

TEST_F(Principal, ShiftOrASecondButtonRunsNoPlate)
{
    EXPECT_EQ(commandAt(*dlg, {60, 220}, jugar, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, {60, 220}, jugar, Qt::NoModifier, Qt::RightButton), "");
    // The same point with a plain press does run the plate, so the two empty results above come
    // from the modifier and the button, not from missing the plate.
    EXPECT_EQ(commandAt(*dlg, {60, 220}, jugar), "jugar;");
}

// One toss a click: the rows move up at toss 13, the slider appears, a
// completed combination is recoloured on the page in view, and the end of
// the play brings the results.
TEST_F(Principal, OneTossModeMovesTheRowsUpAndRecoloursTheCombinations)
{
    // Player 1 CRUZ CRUZ CARA, player 2 CARA CRUZ CRUZ: neither can come
    // up before two CRUZ in a row.
    guion::Fija({A, A, A, A, A, A, Z, A, Z, A, Z, A, Z, Z, A});
    BeepLog pitidos;
    // Tosses 1 to 12 fill the slots exactly and complete neither combination, so all the coins
    // stay plain.
    juega(12);
    EXPECT_EQ(ranuras(), (std::vector<int>{a, a, a, a, a, a, z, a, z, a, z, a}));
    // Hidden, and brought to the newest page, 1, by every JUGAR.
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 1, 0}));
    juega(1);
    // Paging goes by rows of six: page 2 starts at toss 7, so toss 13 lands in slot 7 and the five
    // slots after it are empty.
    EXPECT_EQ(ranuras(), (std::vector<int>{z, a, z, a, z, a, z, V, V, V, V, V}));
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 2, 1}));
    // Toss 14 completes player 2's combination (tosses 12 to 14), toss 15
    // player 1's (13 to 15), which takes over tosses 13 and 14.
    juega(1);
    EXPECT_EQ(ranuras(), (std::vector<int>{z, a, z, a, z, a2, z2, z2, V, V, V, V}));
    // Player 2 has already won at toss 14, but the play is recorded only when the other
    // combination has come up too.
    EXPECT_EQ(g_nJugadas, 0);
    juega(1);
    EXPECT_EQ(ranuras(), (std::vector<int>{z, a, z, a, z, a2, z1, z1, a1, V, V, V}));
    EXPECT_EQ(g_nJugadas, 1);
    // Winner, then player 1's wait, then player 2's: player 2 won at toss 14 and player 1's
    // combination ended at toss 15.
    EXPECT_EQ(g_Jugadas[0], (JugadaMonedas{2, 15, 14}));
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "1");
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "15");
    EXPECT_EQ(textOf(*dlg, IDC_VICTORIAS2), "1");
    EXPECT_EQ(textOf(*dlg, IDC_FRECUENCIA1), "0.00");
    EXPECT_EQ(textOf(*dlg, IDC_ESPERA1), "15.00");
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 1, 1}));
    // One beep for each of the 15 tosses, the one that ends the play included.
    EXPECT_EQ(pitidos.beeps, (std::vector<std::pair<unsigned, unsigned>>(15, {0u, 0u})));
    EXPECT_EQ(g_bGraficoListo, 1);
}

TEST_F(Principal, PagingBackThenJugarShowsTheNewestPageFirst)
{
    guion::Fija({A, A, A, A, A, A, Z, A, Z, A, Z, A, Z, A});
    juega(13);
    // Page 1 holds tosses 1 to 12, so toss 13 is out of view until the next JUGAR brings page 2
    // back.
    deslizador()->setValue(1); // as the student's drag would
    EXPECT_EQ(ranuras(), (std::vector<int>{a, a, a, a, a, a, z, a, z, a, z, a}));
    juega(1);
    EXPECT_EQ(ranuras(), (std::vector<int>{z, a, z, a, z, a, z, a, V, V, V, V}));
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 2, 1}));
}

// A whole play a click: only the newest page is shown, once it is over.
TEST_F(Principal, WholePlayModeShowsTheLastPageOfThePlay)
{
    cuentaAutomatica("1", true);
    // In one-toss mode the calls below would make a single toss each and every later expectation
    // would fail for the wrong reason.
    ASSERT_EQ(g_nModoJugar, 1);
    // A play of 4 tosses, then one of 20: player 2 at 18, player 1 at 20.
    guion::Fija({A, Z, Z, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, A, Z, Z, Z, A});
    juega(1);
    // Player 2's combination covers tosses 1 to 3 and player 1's covers 2 to 4. The later one
    // takes the shared coins, so only toss 1 stays silver.
    EXPECT_EQ(ranuras(), (std::vector<int>{a2, z1, z1, a1, V, V, V, V, V, V, V, V}));
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 1, 0}));
    juega(1);
    EXPECT_EQ(g_Jugadas[1], (JugadaMonedas{2, 20, 18}));
    // Page 3 starts at toss 13, so its eight coins are tosses 13 to 20. Toss 18 belongs to both
    // combinations and shows player 1's colour.
    EXPECT_EQ(ranuras(), (std::vector<int>{a, a, a, a2, z2, z1, z1, a1, V, V, V, V}));
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 3, 3, 1}));
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "2");
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "20");
    // Mean of player 1's waits over the two plays: (4 + 20) / 2.
    EXPECT_EQ(textOf(*dlg, IDC_ESPERA1), "12.00");
    deslizador()->setValue(1);
    // Tosses 1 to 12 of the second play, before either combination began, so the coins are plain.
    EXPECT_EQ(ranuras(), std::vector<int>(12, a));
}

TEST_F(Principal, TheChartsWriteInTheirOrder)
{
    // Two recorded plays without tossing: player 1 waited 45 and 5, player 2 waited 3 and 7.
    g_nJugadas = 2;
    g_Jugadas[0] = {2, 45, 3};
    g_Jugadas[1] = {1, 5, 7};
    ChartLog grafico;
    click(*dlg, IDC_GRAFICO_HISTOGRAMA);
    std::vector<std::string> esperado{"ChartTitle=Histograma del Tiempo de Espera", "ClearRequest=4", "ScaleMode=1",
        "SetCount=2"};
    // The exact sequence of writes is compared, so a reordered or repeated property write fails
    // the test. Each drawn wait occurs once in two plays, hence 1 / 2 = 0.5.
    for (int s = 1; s <= 2; ++s) {
        esperado.insert(esperado.end(), {"CurrentSet=" + std::to_string(s), "PointCount=30", "LabelStep=2"});
        for (int w = 1; w <= 30; ++w) {
            // The wait of 45 is not drawn but counts in the divisor.
            const bool una = (s == 1 && w == 5) || (s == 2 && (w == 3 || w == 7));
            esperado.push_back("CurrentPoint=" + std::to_string(w));
            esperado.push_back(una ? "PointValue=0.5" : "PointValue=0");
        }
    }
    esperado.push_back("DrawRequest=2");
    EXPECT_EQ(grafico.writes, esperado);
    EXPECT_EQ(dlg->m_Grafico.drawnSetCount(), 2);
    EXPECT_EQ(dlg->m_Grafico.drawnColours(2), std::vector<COLORREF>(30, RGB(0x3a, 0x9a, 0x4a)));

    // These differ from what the two plays would give (one win each, 0.5 and 0.5), so the 0.25
    // expected below shows that the chart takes its bars from these variables and does not count
    // the plays again.
    g_fVictorias1 = 0.5f;
    g_fVictorias2 = 0.25f;
    grafico.writes.clear();
    click(*dlg, IDC_GRAFICO_VICTORIAS);
    EXPECT_EQ(grafico.writes,
        (std::vector<std::string>{"ChartTitle=Victorias de cada Jugador", "ScaleMode=2", "ScaleMinimum=0",
            "ScaleMaximum=1", "SetCount=1", "PointCount=3", "CurrentSet=1", "CurrentPoint=1", "PointLabel=",
            "CurrentPoint=2", "PointLabel=", "CurrentPoint=3", "PointLabel=", "CurrentPoint=1", "PointValue=0.5",
            "CurrentPoint=2", "PointValue=0.25", "CurrentPoint=3", "PointValue=1", "DrawRequest=2"}));
    // After the histogram the victories are three bars again.
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0.5f, 0.25f, 1}));
    EXPECT_TRUE(dlg->m_Grafico.drawnLabels().empty());
    grafico.writes.clear();
    click(*dlg, IDC_GRAFICO_VICTORIAS); // the chart shown already: nothing
    EXPECT_TRUE(grafico.writes.empty());
}

TEST_F(Principal, TheHistogramBeforeAnyPlayHasTwoSetsOfTenZeros)
{
    // With no plays there is no count to divide by: the bars must be 0, and each set has ten
    // points instead of the thirty seen with a wait of 45.
    click(*dlg, IDC_GRAFICO_HISTOGRAMA);
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), std::vector<float>(10, 0));
    EXPECT_EQ(dlg->m_Grafico.drawnValues(2), std::vector<float>(10, 0));
}

TEST_F(Principal, AtFiftyThousandPlaysJugarIsRefusedAndPaintingLeavesTheChart)
{
    // Setting the counter alone reaches the limit without 50,000 plays being made.
    g_nJugadas = MAX_JUGADAS;
    BoxScript cajas;
    BeepLog pitidos;
    ChartLog grafico;
    dlg->OnJugar();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3456");
    EXPECT_EQ(cajas.shown()[0].text, kTextoError3456);
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_TRUE(pitidos.beeps.empty());
    dlg->widget()->repaint();
    settle();
    EXPECT_TRUE(grafico.writes.empty());

    // Below the limit a repaint does draw the chart, exactly once, which shows that the empty log
    // above is due to the limit. The log is cleared after OnJugar so that only the repaint is
    // counted.
    g_nJugadas = 3;
    dlg->OnJugar();
    grafico.writes.clear();
    dlg->widget()->repaint();
    settle();
    EXPECT_EQ(std::count(grafico.writes.begin(), grafico.writes.end(), "DrawRequest=2"), 1);
}

// A play that reaches 300 tosses is dropped with ERROR 3457 and the program
// goes on.
TEST_F(Principal, APlayOfThreeHundredTossesIsDroppedAndTheGameGoesOn)
{
    // Whole-play mode lets a single press run up to the limit of 300.
    cuentaAutomatica("1", true);
    FijaFuenteMoneda([] { return CARA; }); // neither combination ever comes up
    BoxScript cajas;
    BeepLog pitidos;
    dlg->OnJugar();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3457");
    EXPECT_EQ(cajas.shown()[0].text, "ERROR 3457: La jugada ha llegado a 300 tiradas sin que aparezcan las dos "
                                     "combinaciones y no se ha registrado.");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_TRUE(pitidos.beeps.empty());
    EXPECT_TRUE(dlg->isOpen());
    // Nothing of the dropped play stays on screen: slots, slider and counters are as at the start.
    EXPECT_EQ(ranuras(), std::vector<int>(12, V));
    EXPECT_EQ(estadoDeslizador(), (std::vector<int>{1, 2, 2, 0}));
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "0");
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "0");
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(g_bGraficoListo, 1);

    // The next press begins a fresh play; tosses left over from the dropped one would change its
    // length.
    guion::Fija({A, Z, Z, A});
    dlg->OnJugar();
    EXPECT_EQ(g_nJugadas, 1);
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "1");
}

TEST_F(Principal, AnAutomaticRunStopsAtADroppedPlayAndShowsThePlaysItRecorded)
{
    guion::Fija({A, Z, Z, A}); // one play of 4 tosses, then CARA for ever
    BoxScript cajas;
    BeepLog pitidos;
    // With a count above 1 the run takes place inside this call, so the tosses, box and beep
    // scripts have to be in place already.
    cuentaAutomatica("5", false);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3457");
    EXPECT_EQ(g_nJugadas, 1);
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "1");
    // The second play was dropped, so its tosses are cleared, while the counts and averages still
    // describe the first play, with waits of 4 and 3.
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "0");
    EXPECT_EQ(textOf(*dlg, IDC_VICTORIAS2), "1");
    EXPECT_EQ(textOf(*dlg, IDC_ESPERA1), "4.00");
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 1, 1}));
    EXPECT_EQ(ranuras(), std::vector<int>(12, V));
    // A run that is cut short does not beep, unlike one that reaches its count.
    EXPECT_TRUE(pitidos.beeps.empty());
}

TEST_F(Principal, AnAutomaticRunShowsItsLastPlayAndBeepsOnce)
{
    BeepLog pitidos;
    ChartLog grafico;
    cuentaAutomatica("1000", false);
    ASSERT_EQ(g_nJugadas, 1000);
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "1000");
    const JugadaMonedas& ultima = g_Jugadas[999];
    // The tosses are not scripted here, so the expected screen is worked out from the last
    // recorded play. A play ends when the second combination appears, so its length is the larger
    // of the two waits.
    const int tiradas = std::max(ultima.nEspera1, ultima.nEspera2);
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), std::to_string(tiradas));
    for (int s = 1; s <= kRanuras; ++s)
        EXPECT_EQ(dlg->BitmapMostrado(s), BitmapEnRanura(g_nPagina, s, tiradas)) << s;
    // Up to 12 tosses fit on one page and the slider stays hidden.
    EXPECT_EQ(estadoDeslizador()[3], tiradas > 12 ? 1 : 0);
    EXPECT_EQ(pitidos.beeps.size(), 1u);
    // The chart is drawn once for the whole run, not once for each of the 1000 plays.
    EXPECT_EQ(std::count(grafico.writes.begin(), grafico.writes.end(), "DrawRequest=2"), 1);
    EXPECT_EQ(g_nJugadasAuto, 1000);
}

TEST_F(Principal, ACountOfOnePlayOnlySetsTheMode)
{
    BeepLog pitidos;
    cuentaAutomatica("1", true);
    EXPECT_EQ(g_nModoJugar, 1);
    // No play and no toss is made, which is why other tests can use a count of 1 to set up
    // whole-play mode.
    EXPECT_EQ(g_nJugadas, 0);
    EXPECT_EQ(g_nTiradas, 0);
    EXPECT_TRUE(pitidos.beeps.empty());
}

TEST_F(Principal, DuringAPlayAutomaticoAndDatosOnlyTellSo)
{
    guion::Fija({A, Z, Z, A, A});
    juega(5); // one play, and the first toss of the next
    BoxScript cajas;
    ModalScript ninguno; // a dialog opened would be a failure
    dlg->OnAutomatico();
    dlg->OnDatos();
    ASSERT_EQ(cajas.shown().size(), 2u);
    EXPECT_EQ(cajas.shown()[0].text, "Acaba la jugada actual antes de cambiar alguna de estas opciones.");
    EXPECT_EQ(cajas.shown()[1].text, "Acaba la jugada actual antes de consultar la muestra generada.");
    for (const auto& c : cajas.shown()) {
        EXPECT_EQ(c.caption, "");
        EXPECT_EQ(c.type, MB_ICONINFORMATION);
    }
    // The refused commands leave the play in progress untouched: one play recorded and one toss of
    // the next.
    EXPECT_EQ(g_nJugadas, 1);
    EXPECT_EQ(g_nTiradas, 1);
}

TEST_F(Principal, DatosWithoutPlaysTellsSo)
{
    BoxScript cajas;
    ModalScript ninguno;
    dlg->OnDatos();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "Todavía no has realizado ninguna jugada con la configuración actual del "
                                     "experimento: No se han generado muestras de datos.");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
}

TEST_F(Principal, WhatIsTypedIntoACounterIsUndone)
{
    guion::Fija({A, A, A});
    juega(3);
    BoxScript cajas;
    setText(*dlg, IDC_JUGADA, "7");
    // No play is complete after three CARA, yet the counter reads 1 because it includes the play
    // in progress.
    EXPECT_EQ(textOf(*dlg, IDC_JUGADA), "1");
    EXPECT_TRUE(cajas.shown().empty());
    // An integer is undone silently, but an empty field cannot be read as a number, so the message
    // appears before the old value returns.
    setText(*dlg, IDC_TIRADA, "");
    EXPECT_EQ(textOf(*dlg, IDC_TIRADA), "3");
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número entero.");
    EXPECT_EQ(dlg->m_nJugada, 1);
    EXPECT_EQ(dlg->m_nTirada, 3);
}

TEST_F(Principal, TextsAndPicturesOnLightGreyTheSliderOnItsOwnColour)
{
    auto fondo = [this](int id) { return dlg->controlWidget(id)->palette().color(QPalette::Window); };
    EXPECT_EQ(fondo(IDC_DESLIZADOR), QColor(244, 206, 152));
    EXPECT_EQ(fondo(IDC_PROB_TEORICA), QColor(248, 248, 248));
    EXPECT_EQ(fondo(IdRanura(1)), QColor(248, 248, 248));
    // The player's name paints its own background, while the play counter leaves that to its
    // surroundings.
    EXPECT_TRUE(dlg->controlWidget(IDC_JUGADOR1)->autoFillBackground());
    EXPECT_FALSE(dlg->controlWidget(IDC_JUGADA)->autoFillBackground());
}

TEST_F(Principal, SalirAsksAndOnlyOkEndsTheProgram)
{
    HelpLog ayuda;
    {
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnSalir();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(cajas.shown()[0].text, "¿Realmente estás seguro de querer salir de la aplicación?");
        EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg->isOpen());
    }
    BoxScript cajas;
    cajas.answer(IDOK);
    dlg->OnSalir();
    EXPECT_FALSE(dlg->isOpen());
}

TEST_F(Principal, EscapeEndsWithoutTheQuestionAndQuitsHelp)
{
    BoxScript cajas;
    HelpLog ayuda;
    key(*dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isOpen());
    // Escape has closed the dialog; destroying the window completes the shutdown before the help
    // log is read. The last request must be the one that quits help.
    dlg->DestroyWindow();
    EXPECT_TRUE(cajas.shown().empty());
    ASSERT_FALSE(ayuda.requests.empty());
    EXPECT_EQ(ayuda.requests.back().command, HELP_QUIT);
}
