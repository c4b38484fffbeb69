// The dialogs of the coin game — the option chain of three dialogs, the
// play mode and count, and the table of plays with its data file — driven
// through the modal seam with clicks and typing, in a temporary current
// folder.
#include "modules/dorvane/experimento.h"
#include "modules/dorvane/pautomatico.h"
#include "modules/dorvane/pcombinacion.h"
#include "modules/dorvane/pdorvane.h"
#include "modules/dorvane/pjugadores.h"
#include "modules/dorvane/plantillas.h"
#include "modules/dorvane/pmonedas.h"
#include "modules/dorvane/ptabladatos.h"
#include "tests/dorvane/guion_moneda.h"
#include "tests/support/testkit.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testkit;
using namespace dorvane;
using guion::A;
using guion::Z;

namespace {

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public ::testing::Test {
protected:
    // The game keeps its state in globals such as g_nJugadas and g_nMonedas, so a test must start
    // from a reset or it would inherit the plays and pending options of the one before.
    void SetUp() override { IniciaEstadoMonedas(); }
    void TearDown() override
    {
        // Only a test that called Principal() has a window to destroy. The HelpLog has to exist
        // before DestroyWindow and lasts to the end of the block, and the window goes while the
        // folder and the box script, members destroyed later, still exist.
        if (principal) {
            HelpLog callada;
            principal->DestroyWindow();
            principal.reset();
        }
    }
    // The main dialog, for the tests that run a command.
    CPDorvane& Principal()
    {
        // Call it once per test and keep the reference: a second call would replace the pointer
        // and delete the first dialog without its DestroyWindow.
        principal = std::make_unique<CPDorvane>();
        principal->Create();
        return *principal;
    }
    // Runs dlg modally with one action and returns its end code. A dialog the action leaves open
    // comes back as IDCANCEL, which several tests below rely on.
    static int corre(CDialog& dlg, std::function<void(CDialog&)> accion) { return runModal(dlg, std::move(accion)); }
    static bool marcada(CDialog& d, int id)
    {
        // A control that is missing or is not a radio button gives a null cast and so counts as
        // not checked.
        auto* r = qobject_cast<QRadioButton*>(d.controlWidget(id));
        return r && r->isChecked();
    }
    // The faces the radios of player j show (0 CARA, 1 CRUZ, -1 none).
    static std::array<int, 3> radios(CDialog& d, int j)
    {
        std::array<int, 3> caras{};
        // IdCara(j, t) is the CARA radio of toss t and the next id is its CRUZ radio. Tosses count
        // from 1 and the array from 0.
        for (int t = 1; t <= 3; ++t)
            caras[t - 1] = marcada(d, IdCara(j, t)) ? CARA : marcada(d, IdCara(j, t) + 1) ? CRUZ : -1;
        return caras;
    }
    static void elige(CDialog& d, int j, std::array<int, 3> caras, int tiradas = 3)
    {
        // Adding the face to IdCara picks the radio because CARA is 0 and CRUZ is 1; a -1 taken
        // from radios() would hit the wrong control. With tiradas at 2 the third entry is ignored
        // and the third toss is not clicked.
        for (int t = 1; t <= tiradas; ++t)
            click(d, IdCara(j, t) + caras[t - 1]);
    }

    // Members are built before SetUp and destroyed in reverse order, so the temporary folder is
    // current before the state is reset and is the last thing to go.
    TemporaryCurrentFolder carpeta;
    BoxScript cajas;
    std::unique_ptr<CPDorvane> principal;
};

std::vector<std::string> titulos(const std::vector<ModalScript::Ended>& fin)
{
    std::vector<std::string> t;
    // One text per dialog, in the order they ended, so a comparison checks the order and the
    // results together. Any result other than IDOK reads as Cancel.
    for (const auto& e : fin)
        t.push_back(e.caption + (e.result == IDOK ? " OK" : " Cancel"));
    return t;
}

// --- The option chain --------------------------------------------------------

// The student first against the most favourable answer, accepted in the
// middle of a one-toss play: the play is dropped and everything starts over.
TEST_F(Dialogos, TheComputerAnswersTheStudentAndTheChainStartsANewExperiment)
{
    CPDorvane& p = Principal();
    // Two tosses do not finish a play, so the experiment has a toss count and filled slots that
    // the accepted chain must clear.
    guion::Fija({A, A});
    p.OnJugar();
    p.OnJugar();
    ASSERT_EQ(g_nTiradas, 2);
    // Created after the two tosses, so that the beep counted at the end can only come from the
    // chain.
    BeepLog pitidos;
    ModalScript chain;
    // The answer and the first three flags start at values the checks below reject, so a third
    // dialog that never ran cannot pass unnoticed.
    std::array<int, 3> respuesta{};
    bool aceptarAntes = true, aceptarDespues = false, jugador1Despues = true, cerradoPorIntro = false;
    chain.then([](CDialog& d) { click(d, IDOK); })
        .then([](CDialog& d) {
            click(d, IDC_FAVORABLE);
            click(d, IDOK);
        })
        .then([&](CDialog& d) {
            // Player 1 takes three CARA, the combination with the most one-sided best answer: CRUZ
            // CARA CARA.
            elige(d, 1, {CARA, CARA, CARA});
            aceptarAntes = enabled(d, IDOK);
            key(d, Qt::Key_Return); // the disabled ACEPTAR is not reached
            cerradoPorIntro = !d.isOpen();
            // The computer answers only on this click. Until then ACEPTAR is disabled, which is
            // why the Enter before it must do nothing.
            click(d, IDC_ACTUALIZAR);
            respuesta = radios(d, 2);
            aceptarDespues = enabled(d, IDOK);
            // Once the answer is shown, player 1's faces and the update button are locked, so the
            // student cannot change the choice after seeing the reply. The OR makes the flag true
            // if either is still enabled.
            jugador1Despues = enabled(d, IdCara(1, 1)) || enabled(d, IDC_ACTUALIZAR);
            click(d, IDOK);
        });
    p.OnOpciones();
    EXPECT_FALSE(aceptarAntes);
    EXPECT_FALSE(cerradoPorIntro);
    EXPECT_EQ(respuesta, (std::array<int, 3>{CRUZ, CARA, CARA}));
    EXPECT_TRUE(aceptarDespues);
    EXPECT_FALSE(jugador1Despues);
    EXPECT_TRUE(cajas.shown().empty());
    EXPECT_EQ(titulos(chain.ended()),
        (std::vector<std::string>{"Pantalla de Configuración del Número de Monedas OK",
            "Pantalla de Configuración de Jugadores OK", "Pantalla de Selección de Combinaciones OK"}));

    // Player 1 wins only when the first three tosses are CARA, 1 in 8. Otherwise a CRUZ comes
    // before the first run of three CARA, and CRUZ CARA CARA is completed first: 1 - 1/8 = 0.875.
    // The trailing space is part of the text shown.
    EXPECT_EQ(textOf(p, IDC_PROB_TEORICA), "0.875 ");
    // The mean wait adds 2^k for each length k at which the combination's start equals its end.
    // CARA CARA CARA matches at 1, 2 and 3, giving 2 + 4 + 8 = 14; CRUZ CARA CARA matches only at
    // 3, giving 8.
    EXPECT_EQ(textOf(p, IDC_ESPERA_TEORICA1), "14 ");
    EXPECT_EQ(textOf(p, IDC_ESPERA_TEORICA2), "8 ");
    EXPECT_EQ(textOf(p, IDC_JUGADA), "0");
    EXPECT_EQ(textOf(p, IDC_TIRADA), "0");
    EXPECT_EQ(g_nTiradas, 0);
    for (int s = 1; s <= kRanuras; ++s)
        EXPECT_EQ(p.BitmapMostrado(s), IDB_RANURA_VACIA);
    std::vector<int> combinaciones;
    // Player 1's three tosses come first, then player 2's. Each player has bitmaps of its own, so
    // the expected list also catches the two players being swapped.
    for (int j = 1; j <= 2; ++j)
        for (int t = 1; t <= 3; ++t)
            combinaciones.push_back(p.BitmapCombinacionMostrado(j, t));
    EXPECT_EQ(combinaciones, (std::vector<int>{IDB_CARA_PEQUENA1, IDB_CARA_PEQUENA1, IDB_CARA_PEQUENA1,
                                 IDB_CRUZ_PEQUENA2, IDB_CARA_PEQUENA2, IDB_CARA_PEQUENA2}));
    EXPECT_EQ(pitidos.beeps.size(), 1u);
}

// A chain given up at any dialog changes nothing of the experiment.
TEST_F(Dialogos, AChainGivenUpLeavesTheExperimentAsItWas)
{
    CPDorvane& p = Principal();
    // These four tosses complete exactly one play, which leaves a result that a chain wrongly
    // applied would wipe out.
    guion::Fija({A, Z, Z, A});
    for (int k = 0; k < 4; ++k)
        p.OnJugar();
    ASSERT_EQ(g_nJugadas, 1);
    // The index of the dialog where the chain is given up; the ones before it are accepted with
    // changed options, so there are pending values that must not reach the current ones.
    for (int abandonado = 0; abandonado < 3; ++abandonado) {
        SCOPED_TRACE(abandonado);
        ModalScript chain;
        chain.then([&](CDialog& d) {
            click(d, IDC_DOS_MONEDAS);
            click(d, abandonado == 0 ? IDCANCEL : IDOK);
        });
        if (abandonado >= 1)
            chain.then([&](CDialog& d) {
                click(d, IDC_SEGUNDO);
                // In the players dialog Enter accepts and Escape cancels. With abandonado at 2 the
                // Enter is what leads on to the third dialog.
                key(d, abandonado == 1 ? Qt::Key_Escape : Qt::Key_Return);
            });
        if (abandonado == 2)
            chain.then([](CDialog& d) { d.widget()->close(); });
        BeepLog pitidos;
        p.OnOpciones();
        // A cancelled dialog must open no further one: giving up at index 0, 1 or 2 ends 1, 2 or 3
        // dialogs. Cancel, Escape and closing the window all have to end as IDCANCEL.
        EXPECT_EQ(chain.ended().size(), size_t(abandonado + 1));
        EXPECT_EQ(chain.ended().back().result, IDCANCEL);
        // Still three tosses, although the first dialog had two chosen: the option is stored as 1
        // for three and 0 for two.
        EXPECT_EQ(g_nMonedas, 1);
        EXPECT_EQ(g_nOrden, 0);
        EXPECT_EQ(g_nJugadas, 1);
        EXPECT_EQ(textOf(p, IDC_JUGADA), "1");
        EXPECT_TRUE(pitidos.beeps.empty());
    }
}

// The student first: the dialog opens with the focus on player 1's first
// toss, at its checked face, and an Enter at once, with ACEPTAR disabled,
// neither answers for the computer nor closes the dialog.
TEST_F(Dialogos, EnterAsTheStudentFirstOpensTheCombinationsChangesNothing)
{
    g_nOrdenPendiente = 0;
    for (int cara : {CARA, CRUZ}) {
        SCOPED_TRACE(cara);
        // The first face of the current combination decides which radio is checked on opening, and
        // so which one should hold the focus. Both faces are tried.
        g_nCombinacion1[0] = cara;
        // -1 is neither face, so an answer stored by the Enter would show up in the last check.
        g_nCombinacion2Pendiente[0] = -1;
        CPCombinacion dlg;
        bool enfocado = false, abierto = false, aceptar = true;
        const int r = corre(dlg, [&](CDialog& d) {
            QWidget* foco = d.widget()->focusWidget();
            enfocado = foco && foco == d.controlWidget(IdCara(1, 1) + cara);
            const std::array<int, 3> jugador2 = radios(d, 2);
            // The key goes to the focused radio, as real typing would, and to the dialog itself
            // only when nothing has the focus.
            QTest::keyClick(foco ? foco : d.widget(), Qt::Key_Return);
            abierto = d.isOpen();
            aceptar = enabled(d, IDOK);
            EXPECT_EQ(radios(d, 2), jugador2);
            EXPECT_TRUE(enabled(d, IDC_ACTUALIZAR));
        });
        EXPECT_TRUE(enfocado);
        EXPECT_TRUE(abierto);
        EXPECT_FALSE(aceptar);
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_EQ(g_nCombinacion2Pendiente[0], -1);
    }
}

// The student second: the computer has chosen when the dialog opens, and
// the student may not take the same combination.
TEST_F(Dialogos, TheComputerChoosingFirstIsLockedAndEqualCombinationsAreRefused)
{
    // Order 1 makes the computer player 1 and the student player 2.
    g_nOrdenPendiente = 1;
    CPCombinacion dlg;
    std::array<int, 3> mostrada{};
    bool jugador1 = true, actualizar = true, aceptar = false, abiertoTrasError = false;
    const int r = corre(dlg, [&](CDialog& d) {
        // The test does not fix the computer's choice. It reads the faces shown and builds both
        // the equal and the different combination from them.
        mostrada = radios(d, 1);
        jugador1 = enabled(d, IdCara(1, 1)) || enabled(d, IDC_MARCO_JUGADOR1);
        actualizar = enabled(d, IDC_ACTUALIZAR);
        aceptar = enabled(d, IDOK);
        elige(d, 2, mostrada);
        click(d, IDOK);
        abiertoTrasError = d.isOpen();
        // Flips the first face alone: a CARA (0) gives offset 1, the CRUZ radio, and a CRUZ (1)
        // gives offset 0, the CARA radio. One differing toss is enough to be accepted.
        click(d, IdCara(2, 1) + 1 - mostrada[0]);
        click(d, IDOK);
    });
    // Copied into an std::array so that it can be compared whole with the faces read from the
    // radios.
    const std::array<int, 3> pendiente{g_nCombinacion1Pendiente[0], g_nCombinacion1Pendiente[1],
        g_nCombinacion1Pendiente[2]};
    EXPECT_EQ(mostrada, pendiente);
    EXPECT_FALSE(jugador1);
    EXPECT_FALSE(actualizar);
    EXPECT_TRUE(aceptar);
    EXPECT_TRUE(abiertoTrasError);
    EXPECT_EQ(r, IDOK);
    // Exactly one box: the equal combination raised it and the corrected one did not.
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 132");
    EXPECT_EQ(cajas.shown()[0].text, "ERROR 132: ¡Machote, ambos jugadores no pueden elegir la misma combinación!");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_EQ(g_nCombinacion2Pendiente[0], 1 - mostrada[0]);
}

// Two tosses chosen by the student for both: the third toss is hidden and
// does not count.
TEST_F(Dialogos, WithTwoTossesTheHiddenThirdDoesNotMakeTwoCombinationsDiffer)
{
    // Pending values, as the two earlier dialogs of the chain would leave them: 0 for two tosses
    // and 2 for the student choosing for both.
    g_nMonedasPendiente = 0;
    g_nOrdenPendiente = 2;
    CPCombinacion dlg;
    bool tercera = true, actualizar = true, abierto = false;
    corre(dlg, [&](CDialog& d) {
        // isVisibleTo asks whether the control would show inside the dialog, whatever the state of
        // the dialog's own window. The third toss is looked for in player 1's radio and in player
        // 2's frame.
        tercera = d.controlWidget(IdCara(1, 3))->isVisibleTo(d.widget())
            || d.controlWidget(IDC_MARCO2_T3)->isVisibleTo(d.widget());
        actualizar = enabled(d, IDC_ACTUALIZAR);
        // The hidden third tosses still differ: CARA and CRUZ.
        elige(d, 1, {CARA, CRUZ, CARA}, 2);
        // The 2 stops elige after the second toss, so both players show CARA CRUZ and ACEPTAR must
        // refuse them.
        elige(d, 2, {CARA, CRUZ, CRUZ}, 2);
        click(d, IDOK);
        abierto = d.isOpen();
        // Turns player 2's pair into CRUZ CRUZ, which differs from CARA CRUZ in a visible toss and
        // is accepted.
        click(d, IdCara(2, 1) + CRUZ);
        click(d, IDOK);
    });
    EXPECT_FALSE(tercera);
    EXPECT_FALSE(actualizar);
    EXPECT_TRUE(abierto);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 132");
    EXPECT_EQ(g_nCombinacion1Pendiente[0], CARA);
    EXPECT_EQ(g_nCombinacion1Pendiente[1], CRUZ);
    EXPECT_EQ(g_nCombinacion2Pendiente[0], CRUZ);
    EXPECT_EQ(g_nCombinacion2Pendiente[1], CRUZ);
}

// The strategy radios must follow the order both when the dialog opens, the rows with no click,
// and when an order radio is clicked, including their coming back once the student is first again.
TEST_F(Dialogos, TheStrategyCanBeChosenOnlyWhenTheStudentChoosesFirst)
{
    struct Caso {
        int orden;          // current order when the dialog opens
        int clic;           // radio clicked, 0 none
        bool habilitada;    // strategy radios after it
    } casos[] = {
        {0, 0, true},
        {1, 0, false},
        {2, 0, false},
        {0, IDC_SEGUNDO, false},
        {0, IDC_AMBOS, false},
        {0, IDC_PRIMERO, true}, // the radio already chosen changes nothing
        {2, IDC_PRIMERO, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.orden) + " " + std::to_string(c.clic));
        IniciaEstadoMonedas();
        // The current order is set, not the pending one, because the dialog opens from the current
        // options.
        g_nOrden = c.orden;
        CPJugadores dlg;
        bool aleatoria = false, favorable = false;
        corre(dlg, [&](CDialog& d) {
            if (c.clic)
                click(d, c.clic);
            aleatoria = enabled(d, IDC_ALEATORIA);
            favorable = enabled(d, IDC_FAVORABLE);
            click(d, IDOK);
        });
        EXPECT_EQ(aleatoria, c.habilitada);
        EXPECT_EQ(favorable, c.habilitada);
    }
}

// The strategy is clicked while it is still enabled, and choosing AMBOS then disables it. The
// disabled radio keeps its check, so 0 (random) is still stored beside order 2.
TEST_F(Dialogos, ThePlayersDialogStoresTheStrategyEvenWhenItIsDisabled)
{
    CPJugadores dlg;
    const int r = corre(dlg, [](CDialog& d) {
        click(d, IDC_ALEATORIA);
        click(d, IDC_AMBOS);
        click(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(g_nOrdenPendiente, 2);
    EXPECT_EQ(g_nEstrategiaPendiente, 0);
    EXPECT_EQ(g_nOrden, 0); // current only once the whole chain is accepted
}

TEST_F(Dialogos, ThePressOnARadiosTextChoosesIt)
{
    CPMonedas dlg;
    bool dos = false, tres = true;
    const int r = corre(dlg, [&](CDialog& d) {
        // A point in dialog units, turned into pixels, that falls on the text of the two-toss
        // radio. If the dialog's layout moves, this point has to move with it.
        pressAt(d, {DluToPixelsX(120), DluToPixelsY(30)});
        dos = marcada(d, IDC_DOS_MONEDAS);
        tres = marcada(d, IDC_TRES_MONEDAS);
        click(d, IDOK);
    });
    EXPECT_TRUE(dos);
    EXPECT_FALSE(tres);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(g_nMonedasPendiente, 0);
    EXPECT_EQ(g_nMonedas, 1);
}

// --- Play mode and count -------------------------------------------------------

TEST_F(Dialogos, TheCountMustFitInWhatIsLeftOfTheFiftyThousandPlays)
{
    // With 49990 plays made, 10 are left of the 50000: 10 fits, 11 does not and 0 is too few. An
    // empty field is refused with a message of its own, and a full experiment refuses even 1.
    struct Caso {
        int jugadas;
        const char* escrito;
        bool aceptado;
        const char* texto; // of the box shown, "" for none
    } casos[] = {
        {49990, "10", true, ""},
        {49990, "11", false, kTextoError3456},
        {49990, "0", false, kTextoError3456},
        {49990, "", false, "Introduzca un número entero."},
        {0, "50000", true, ""},
        {MAX_JUGADAS, "1", false, kTextoError3456},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.jugadas) + " " + c.escrito);
        IniciaEstadoMonedas();
        g_nJugadas = c.jugadas;
        // A value that no row types, so it proves both that the dialog opens with the stored count
        // and that a refused count leaves it alone.
        g_nJugadasAuto = 7;
        // The box script belongs to the fixture and outlives each row, so the boxes of the row
        // before must be dropped.
        cajas.clear();
        CPAutomatico dlg;
        bool abierto = false;
        std::string mostrado;
        const int r = corre(dlg, [&](CDialog& d) {
            mostrado = textOf(d, IDC_NUMJUGADAS);
            // The mode is changed before the count is judged, so a refused count also shows that
            // the mode was not stored: it must stay 0.
            click(d, IDC_SECUENCIA_COMPLETA);
            typeInto(d, IDC_NUMJUGADAS, c.escrito);
            click(d, IDOK);
            abierto = d.isOpen();
        });
        EXPECT_EQ(mostrado, "7");
        EXPECT_EQ(abierto, !c.aceptado);
        EXPECT_EQ(r, c.aceptado ? IDOK : IDCANCEL);
        EXPECT_EQ(g_nJugadasAuto, c.aceptado ? std::atoi(c.escrito) : 7);
        EXPECT_EQ(g_nModoJugar, c.aceptado ? 1 : 0);
        if (*c.texto) {
            ASSERT_EQ(cajas.shown().size(), 1u);
            EXPECT_EQ(cajas.shown()[0].text, c.texto);
            // This compares pointers, not characters; it holds because the rows store that same
            // constant. The number message is checked by its text alone.
            if (c.texto == kTextoError3456) {
                EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3456");
                EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
            }
        } else {
            EXPECT_TRUE(cajas.shown().empty());
        }
    }
}

TEST_F(Dialogos, TheCountDialogOpensWithTheLastCountAndMode)
{
    CPDorvane& p = Principal();
    ModalScript dialogos;
    std::string cuenta;
    bool secuencia = false;
    dialogos
        .then([](CDialog& d) {
            // The first opening accepts 5 plays and the whole-sequence mode. The second must show
            // both and, being cancelled, add no play.
            click(d, IDC_SECUENCIA_COMPLETA);
            typeInto(d, IDC_NUMJUGADAS, "5");
            click(d, IDOK);
        })
        .then([&](CDialog& d) {
            cuenta = textOf(d, IDC_NUMJUGADAS);
            secuencia = marcada(d, IDC_SECUENCIA_COMPLETA);
            click(d, IDCANCEL);
        });
    p.OnAutomatico();
    EXPECT_EQ(g_nJugadas, 5);
    p.OnAutomatico();
    EXPECT_EQ(cuenta, "5");
    EXPECT_TRUE(secuencia);
    EXPECT_EQ(g_nJugadas, 5);
}

// --- The table of plays and the data file ----------------------------------------

// total plays whose waits are 1000 + and 2000 + their number.
void Juegos(int total)
{
    IniciaEstadoMonedas();
    g_nJugadas = total;
    // Play j sits at index j - 1, with player 1 as winner. The two offsets tell the columns apart
    // and tie each wait to its play: play 7 has 1007 and 2007.
    for (int j = 1; j <= total; ++j)
        g_Jugadas[j - 1] = {1, 1000 + j, 2000 + j};
}

TEST_F(Dialogos, TheTableShowsBothWaitsOfEveryPlayPageByPage)
{
    struct Caso {
        // The table opens on the last page: of 250 plays it shows 100, from 250 - 100 + 1 = 151.
        // With 7 plays everything fits on one page and the paging controls stay disabled.
        int total;
        int boton; // clicked, 0 none
        int desde, filas;
        bool paginas; // the paging controls enabled at all
    } casos[] = {
        {250, 0, 151, 100, true},
        {250, IDC_PRIMERAS, 1, 100, true},
        {7, 0, 1, 7, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.boton));
        Juegos(c.total);
        // The result texts are left empty because only the table is examined here.
        CPTabladatos dlg(TextosResultados{});
        int desde = 0, filas = 0;
        bool paginas = false;
        std::vector<std::string> cabecera;
        corre(dlg, [&](CDialog& d) {
            if (c.boton)
                click(d, c.boton);
            // The cast holds because the dialog handed to the action is the dlg built above.
            auto& tabla = static_cast<CPTabladatos&>(d).m_Tabla;
            cabecera = tabla.headerTitles();
            filas = tabla.shownRows();
            // Data rows count from 1 and column 0 carries the play number, so the first row tells
            // where the page starts.
            desde = std::stoi(tabla.cellText(1, 0));
            for (int i = 1; i <= filas; ++i) {
                // On the page that starts at 151, row 1 is play 151 and row 100 is play 250.
                const int j = desde + i - 1;
                EXPECT_EQ(tabla.cellText(i, 0), std::to_string(j));
                EXPECT_EQ(tabla.cellText(i, 1), std::to_string(1000 + j));
                EXPECT_EQ(tabla.cellText(i, 2), std::to_string(2000 + j));
            }
            // True if any of the three is enabled, so the expected false of the short table proves
            // that all three are disabled.
            paginas = enabled(d, IDC_DESDE) || enabled(d, IDC_ULTIMAS) || enabled(d, IDC_PRIMERAS);
        });
        EXPECT_EQ(cabecera, (std::vector<std::string>{"JUGADA", "TIEMPO 1", "TIEMPO 2"}));
        EXPECT_EQ(desde, c.desde);
        EXPECT_EQ(filas, c.filas);
        EXPECT_EQ(paginas, c.paginas);
    }
}

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    // Juegos is handed over to fill the plays and the lambda to build the dialog. At MAX_JUGADAS
    // the play numbers reach 50000 and the waits 51000 and 52000, five digits in each column.
    expectColumnsShownWhole(3, MAX_JUGADAS, Juegos, [] { return std::make_unique<CPTabladatos>(TextosResultados{}); });
}

// Three plays of a two-toss game chosen by the student for both players,
// played one whole play a click, then saved from DATOS.
TEST_F(Dialogos, SavingWritesEveryPlayAndTheClosingBlockAsShown)
{
    CPDorvane& p = Principal();
    {
        // Four dialogs in a row: the three of the option chain and then the count dialog. The
        // block ends this script before the one for the table is set up.
        ModalScript chain;
        chain.then([](CDialog& d) {
                 click(d, IDC_DOS_MONEDAS);
                 click(d, IDOK);
             })
            .then([](CDialog& d) {
                click(d, IDC_AMBOS);
                click(d, IDOK);
            })
            .then([](CDialog& d) {
                elige(d, 1, {CARA, CARA, CARA}, 2);
                elige(d, 2, {CRUZ, CARA, CARA}, 2);
                click(d, IDOK);
            })
            .then([](CDialog& d) {
                // This step is here for the mode, which makes each later OnJugar run a whole play.
                // The three plays counted below all come from those clicks.
                click(d, IDC_SECUENCIA_COMPLETA);
                click(d, IDOK);
            });
        p.OnOpciones();
        p.OnAutomatico();
    }
    // Plays (winner, waits): (1, 2, 4), (2, 3, 2), (2, 4, 3).
    guion::Fija({A, A, Z, A, Z, A, A, A, Z, A, A});
    for (int k = 0; k < 3; ++k)
        p.OnJugar();
    ASSERT_EQ(g_nJugadas, 3);
    ModalScript tabla;
    tabla.then([](CDialog& d) {
        typeInto(d, IDC_NOMBRE, "muestra");
        click(d, IDC_GUARDAR);
    });
    p.OnDatos();
    // Each row holds the play number and the two waits, not the winner. Player 1 wins 1 of 3
    // (0.33) and player 2 wins 2 (0.67); the mean waits are (2 + 3 + 4) / 3 and (4 + 2 + 3) / 3,
    // both 3.00. In theory they are 2 + 4 = 6 and 4, and player 2 wins unless the first two tosses
    // are CARA: 0.750. Accented letters are single bytes; a hex escape swallows hex digits that
    // follow it, so mind the next letter when editing.
    const std::string esperado = "1\t2\t4\r\n2\t3\t2\r\n3\t4\t3\r\n"
                                 "\r\n\r\n\r\nLa muestra generada tiene un tama\xF1o 3.\r\n"
                                 "\r\nEl Jugador 1 es el ALUMNO .\r\n"
                                 "Su combinaci\xF3n es:\r\nCARA\r\nCARA\r\n"
                                 "Frecuencia Absoluta de Victorias: 1\r\n"
                                 "Frecuencia Relativa de Victorias: 0.33\r\n"
                                 "Valor Te\xF3rico del Tiempo de Espera: 6 \r\n"
                                 "Tiempo de Espera Medio: 3.00\r\n"
                                 "\r\nEl Jugador 2 es el ALUMNO .\r\n"
                                 "Su combinaci\xF3n es:\r\nCRUZ\r\nCARA\r\n"
                                 "Frecuencia Absoluta de Victorias: 2\r\n"
                                 "Frecuencia Relativa de Victorias: 0.67\r\n"
                                 "Valor Te\xF3rico del Tiempo de Espera: 4 \r\n"
                                 "Tiempo de Espera Medio: 3.00\r\n"
                                 "\r\nProbabilidad Te\xF3rica de Victoria del 2\xBA Jugador frente al 1\xBA: 0.750 \r\n"
                                 "\r\n\r\n\r\n"
                                 "Programa MONEDAS.\r\nVexmoro.\r\n";
    // The name typed was only "muestra"; the dialog adds the rest and writes to the current
    // folder, here the temporary one.
    EXPECT_EQ(readFile("muestra_monedas.zev"), esperado);
    // The box script has run since the start of the test, so a single box also shows that the
    // option chain and the count dialog raised no error.
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "Los datos se han guardado correctamente en el fichero muestra_monedas.zev");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
}

} // namespace
