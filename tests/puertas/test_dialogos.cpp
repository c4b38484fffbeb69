// The two dialogs of the three-doors program, the number of plays with the
// strategy and the probability of an exercise, driven through the modal
// seam; and the commands of the main dialog that use them.
#include "modules/puertas/ejerciciosdlg.h"
#include "modules/puertas/experimento.h"
#include "modules/puertas/jugadasdlg.h"
#include "modules/puertas/plantillas.h"
#include "modules/puertas/puertasdlg.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

using namespace testkit;
using namespace puertas;

namespace {

// Every test starts from the start values, and the boxes shown during it are kept in cajas.
// Dialogs run through corre, so that what is done to them happens inside DoModal.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override { IniciaEstadoPuertas(); }
    // Runs dlg modally; accion acts on it while it is on screen.
    static int corre(CDialog& dlg, std::function<void(CDialog&)> accion)
    {
        // DoModal does not return until the dialog ends, so the script has to be in place before
        // the call. It is local to the call, so no action is left over for the next dialog. When
        // an entry is refused the dialog is still open as the action ends, and the tests then
        // expect IDCANCEL back from here.
        ModalScript guion;
        guion.then(std::move(accion));
        return dlg.DoModal();
    }
    // The id must be that of a radio button: the cast gives a null pointer for any other kind of
    // control, and the result is used without a check.
    static bool marcado(CDialog& d, int id) { return qobject_cast<QRadioButton*>(d.controlWidget(id))->isChecked(); }

    // Lives as long as the test and gathers the boxes of every dialog run in it, so a test that
    // loops over cases has to clear it before each one.
    BoxScript cajas;
};

// A refused entry: the box it brings (text, caption, icon).
struct Rechazo {
    // Null stands for an accepted entry. The other two fields are not read then, and the tests
    // derive the expected return code and stored values from this field too.
    const char* texto;
    const char* titulo; // nullptr: the framework's box, with the program's name
    UINT tipo;
};
// The cases of the tests below hold references to these constants, so they are objects of
// namespace scope and not temporaries.
const Rechazo kNinguno{nullptr, nullptr, 0};
const Rechazo kError346{kTextoError346, kTituloError346, MB_ICONERROR};
const Rechazo kError3456{kTextoError3456, kTituloError3456, MB_ICONERROR};
// These two come from reading the text as a number, before the range is looked at, so they differ
// from the two above in caption and icon.
const Rechazo kNoEsEntero{"Introduzca un número entero.", nullptr, MB_OK | MB_ICONEXCLAMATION};
const Rechazo kNoEsNumero{"Introduzca un número.", nullptr, MB_OK | MB_ICONEXCLAMATION};

void esperaCaja(const BoxScript& cajas, const Rechazo& r)
{
    if (!r.texto) {
        EXPECT_TRUE(cajas.shown().empty());
        return;
    }
    // Asserted, since the lines below index the first box. A failure here ends only this helper;
    // the calling test goes on with its next case.
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, r.texto);
    EXPECT_EQ(cajas.shown()[0].caption, r.titulo ? r.titulo : plat::ProgramName());
    EXPECT_EQ(cajas.shown()[0].type, r.tipo);
}

} // namespace

// --- Number of plays and strategy ------------------------------------------

TEST_F(Dialogos, TheNumberOfPlaysIsAWholeNumberFromOneTo10000)
{
    // Both ends of the range are accepted and their neighbours 0 and 10001 get the program's own
    // error. An empty text and 99999999999, which is beyond the 2147483647 of a 32-bit int, fail
    // earlier, as text that is not a whole number.
    struct Caso {
        const char* escrito;
        const Rechazo& rechazo;
    } casos[] = {
        {"10000", kNinguno},
        {"1", kNinguno},
        {"10001", kError346},
        {"0", kError346},
        {"", kNoEsEntero},
        {"99999999999", kNoEsEntero},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        // An accepted case stores its number and the switch strategy, so without this reset the
        // next case would open with strategy 1 and the check of the keep button would fail.
        IniciaEstadoPuertas();
        // 7 is neither the start value 1 nor a number typed in any case. Reading it in the dialog
        // shows that the stored value was loaded, and finding it afterwards shows that a refusal
        // stored nothing.
        g_nJugadasAuto = 7;
        cajas.clear();
        CJugadasDlg dlg;
        std::string mostrado;
        bool guardaba = false, abierto = false;
        const int r = corre(dlg, [&](CDialog& d) {
            // The text and the buttons are read before anything is typed, as they must show what
            // the dialog loaded.
            mostrado = textOf(d, IDC_NUMJUGADAS);
            guardaba = marcado(d, IDC_NO_CAMBIAR) && !marcado(d, IDC_SI_CAMBIAR);
            typeInto(d, IDC_NUMJUGADAS, c.escrito);
            // The strategy is changed in the refused cases too: if the dialog stored it before
            // checking the number, g_nEstrategia would end as 1 and not 0.
            click(d, IDC_SI_CAMBIAR);
            click(d, IDC_ACEPTAR);
            // Read inside the action, because after DoModal has returned the dialog is closed in
            // every case and the difference is lost.
            abierto = d.isOpen();
        });
        const bool aceptado = c.rechazo.texto == nullptr;
        EXPECT_EQ(mostrado, "7");
        EXPECT_TRUE(guardaba);
        EXPECT_EQ(abierto, !aceptado);
        EXPECT_EQ(r, aceptado ? IDOK : IDCANCEL);
        // std::stoi runs only for accepted texts. It would throw on the empty text and on
        // 99999999999, so the conditional is needed and not just shorter.
        EXPECT_EQ(g_nJugadasAuto, aceptado ? std::stoi(c.escrito) : 7);
        EXPECT_EQ(g_nEstrategia, aceptado ? 1 : 0);
        esperaCaja(cajas, c.rechazo);
    }
}

TEST_F(Dialogos, EnterAcceptsTheStoredValuesAndTheDialogShowsTheStoredStrategy)
{
    // Both values differ from the start values 1 and 0, so the checks cannot pass on a dialog that
    // ignores what is stored.
    g_nJugadasAuto = 250;
    g_nEstrategia = 1;
    CJugadasDlg dlg;
    bool cambiaba = false;
    const int r = corre(dlg, [&](CDialog& d) {
        cambiaba = marcado(d, IDC_SI_CAMBIAR);
        key(d, Qt::Key_Return);
    });
    EXPECT_TRUE(cambiaba);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(g_nJugadasAuto, 250);
    EXPECT_EQ(g_nEstrategia, 1);
}

TEST_F(Dialogos, CancellingEitherDialogStoresNothingOfWhatWasTyped)
{
    // CANCELAR, Escape and the close box, in both dialogs.
    const std::function<void(CDialog&, int)> cierres[] = {
        [](CDialog& d, int cancelar) { click(d, cancelar); },
        [](CDialog& d, int) { key(d, Qt::Key_Escape); },
        [](CDialog& d, int) { d.widget()->close(); },
    };
    // Each way of closing gets new dialog objects. The id passed along is used by the first way
    // only, since Escape and the close box need no button.
    for (const auto& cierra : cierres) {
        CJugadasDlg jugadas;
        EXPECT_EQ(corre(jugadas,
                      [&](CDialog& d) {
                          // 500 and, further down, 0.9 are valid entries, so it is the way of
                          // closing, and not a refusal, that must keep them from being stored.
                          typeInto(d, IDC_NUMJUGADAS, "500");
                          click(d, IDC_SI_CAMBIAR);
                          cierra(d, IDC_CANCELAR_JUGADAS);
                      }),
            IDCANCEL);
        CEjerciciosDlg ejercicios;
        EXPECT_EQ(corre(ejercicios,
                      [&](CDialog& d) {
                          typeInto(d, IDC_PROB, "0.9");
                          cierra(d, IDC_CANCELAR_EJERCICIOS);
                      }),
            IDCANCEL);
    }
    // One check after the loop is enough: nothing resets the globals between the six runs, so a
    // value stored by any of them would still be there. No box may have appeared either, as
    // cancelling must not check the entry.
    EXPECT_EQ(g_nJugadasAuto, 1);
    EXPECT_EQ(g_nEstrategia, 0);
    EXPECT_EQ(g_dProbEjercicio, 0.3333);
    EXPECT_TRUE(cajas.shown().empty());
}

// --- Probability of the exercise -------------------------------------------

TEST_F(Dialogos, TheProbabilityIsANumberFromZeroToOne)
{
    // 1.5 and -0.1 are read as numbers and fail the range. A decimal comma, nan, inf and an empty
    // text are refused as no number at all, so they bring the other box. For refused entries
    // guardado is the start value.
    struct Caso {
        const char* escrito;
        const Rechazo& rechazo;
        double guardado;
    } casos[] = {
        {"0", kNinguno, 0.0},
        {"1", kNinguno, 1.0},
        {"0.25", kNinguno, 0.25},
        {"1.5", kError3456, 0.3333},
        {"-0.1", kError3456, 0.3333},
        {"0,5", kNoEsNumero, 0.3333},
        {"nan", kNoEsNumero, 0.3333},
        {"inf", kNoEsNumero, 0.3333},
        {"", kNoEsNumero, 0.3333},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        IniciaEstadoPuertas();
        cajas.clear();
        CEjerciciosDlg dlg;
        std::string mostrado;
        bool abierto = false;
        const int r = corre(dlg, [&](CDialog& d) {
            mostrado = textOf(d, IDC_PROB);
            typeInto(d, IDC_PROB, c.escrito);
            click(d, IDC_ACEPTAR);
            abierto = d.isOpen();
        });
        const bool aceptado = c.rechazo.texto == nullptr;
        EXPECT_EQ(mostrado, "0.3333");
        EXPECT_EQ(abierto, !aceptado);
        EXPECT_EQ(r, aceptado ? IDOK : IDCANCEL);
        // Exact comparison works here: 0, 1 and 0.25 have exact binary forms, and 0.3333 is the
        // same literal on both sides.
        EXPECT_EQ(g_dProbEjercicio, c.guardado);
        esperaCaja(cajas, c.rechazo);
    }
}

// --- The commands of the main dialog ---------------------------------------

namespace {

// Tests on the main dialog itself. The helpers answer the modal dialog that a command opens, so
// each returns with the command finished and the table, the doors and the chart ready to be read.
class Ordenes : public MainDialogTest<CPuertasDlg, IniciaEstadoPuertas> {
protected:
    // AUTOMATICO with n plays and a strategy (0 keep, 1 switch).
    void automatico(int n, int estrategia)
    {
        // The script must exist before the command opens its dialog. Capturing the parameters by
        // reference is fine, as the action runs before OnAutomatico returns.
        ModalScript guion;
        guion.then([&](CDialog& d) {
            typeInto(d, IDC_NUMJUGADAS, std::to_string(n));
            // One of the two buttons is always clicked, because the dialog opens with the strategy
            // of the last accepted run: a keep run after a switch run would otherwise switch
            // again.
            click(d, estrategia ? IDC_SI_CAMBIAR : IDC_NO_CAMBIAR);
            click(d, IDC_ACEPTAR);
        });
        dlg->OnAutomatico();
    }
    void ejercicio(const std::string& p)
    {
        ModalScript guion;
        guion.then([&](CDialog& d) {
            typeInto(d, IDC_PROB, p);
            click(d, IDC_ACEPTAR);
        });
        dlg->OnEjercicios();
    }
    std::array<int, 3> imagenes() { return {dlg->BitmapDePuerta(1), dlg->BitmapDePuerta(2), dlg->BitmapDePuerta(3)}; }
};

int suma(const int (&c)[3]) { return c[0] + c[1] + c[2]; }

} // namespace

TEST_F(Ordenes, ASwitchRunCountsNPlaysSilentlyAndASecondRunAddsToIt)
{
    // Both logs are opened before the run, so that they see everything it does.
    BeepLog pitidos;
    ChartLog chart;
    automatico(500, 1);
    // A reference, not a copy: after the second run the same name reads the new totals.
    const ContadoresPuertas& c = g_Contadores;
    EXPECT_EQ(c.m_nJugadas, 500);
    EXPECT_EQ(c.m_nJugadasCambiando, 500);
    EXPECT_EQ(c.m_nJugadasSinCambiar, 0);
    EXPECT_EQ(c.m_nGanadasSinCambiar + c.m_nPerdidasSinCambiar, 0);
    EXPECT_EQ(suma(c.m_nPrimeraEleccion), 500);
    EXPECT_EQ(suma(c.m_nPremioEnPuerta), 500);
    EXPECT_EQ(textOf(*dlg, IDC_SUMA_ABS), "500");
    EXPECT_EQ(textOf(*dlg, IDC_GANAR_ABS), std::to_string(c.m_nGanadas));
    // The share is narrowed to float before it is formatted, as the table does. The digits are
    // thus compared after the same rounding.
    EXPECT_EQ(textOf(*dlg, IDC_GANAR_REL), crt::format("%g", double(float(c.m_nGanadas / 500.0))));
    EXPECT_TRUE(pitidos.beeps.empty());
    EXPECT_EQ(imagenes(), (std::array<int, 3>{IDB_CERRADA_1, IDB_CERRADA_1 + 1, IDB_CERRADA_1 + 2}));
    // One draw request for 500 plays: the chart is drawn at the end of the run and not after each
    // play. The next check says that a run leaves the kind of chart alone.
    EXPECT_EQ(std::count(chart.writes.begin(), chart.writes.end(), "DrawRequest=2"), 1);
    EXPECT_TRUE(std::none_of(chart.writes.begin(), chart.writes.end(),
        [](const std::string& w) { return w.rfind("ChartKind", 0) == 0; }));

    // Copied out, since c follows the live counters. The keep run must add to the total, 500 + 300
    // = 800, and leave the switch figures as they are.
    const int ganadasCambiando = c.m_nGanadasCambiando;
    automatico(300, 0);
    EXPECT_EQ(c.m_nJugadas, 800);
    EXPECT_EQ(c.m_nJugadasCambiando, 500);
    EXPECT_EQ(c.m_nGanadasCambiando, ganadasCambiando);
    EXPECT_EQ(c.m_nJugadasSinCambiar, 300);
    EXPECT_EQ(suma(c.m_nPrimeraEleccion), 800);
    EXPECT_EQ(textOf(*dlg, IDC_SUMA_ABS), "800");
    EXPECT_EQ(g_nJugadasAuto, 300);
    EXPECT_EQ(g_nEstrategia, 0);
}

TEST_F(Ordenes, ARunDuringAWaitingPlayLeavesThatPlayAsItWas)
{
    pressAt(*dlg, {167, 125}); // first choice of door I
    const auto imagenes0 = imagenes();
    // Read from the globals because the draws are not seeded here: the prize and the host's door
    // can differ between runs of the test.
    const int premio = g_nPuertaPremio, presentador = g_nPuertaPresentador;
    automatico(1000, 1);
    EXPECT_EQ(imagenes(), imagenes0);
    EXPECT_EQ(g_nPuertaPremio, premio);
    EXPECT_EQ(g_nPuertaPresentador, presentador);
    EXPECT_EQ(g_nClics[0], 1);
    EXPECT_EQ(g_nClics[1], 1);
    EXPECT_EQ(g_Contadores.m_nJugadas, 1000);
    // 1001 first choices against 1000 plays: the waiting play has its doors counted at the first
    // click, and itself only at the final one.
    EXPECT_EQ(suma(g_Contadores.m_nPrimeraEleccion), 1001);

    // The final click is scored against the prize its pictures show.
    const int ganadas = g_Contadores.m_nGanadas;
    // Opened only now, so the beep of the first click is not in it and the two beeps of a win are
    // the whole log.
    BeepLog pitidos;
    const int destino = premio == 1 ? 1 : 6 - 1 - presentador;
    const QPoint centros[3] = {{167, 125}, {389, 125}, {612, 125}};
    pressAt(*dlg, centros[destino - 1]);
    EXPECT_EQ(g_Contadores.m_nJugadas, 1001);
    EXPECT_EQ(g_Contadores.m_nGanadas, ganadas + 1);
    EXPECT_EQ(dlg->BitmapDePuerta(premio), IDB_PREMIO_1 + premio - 1);
    EXPECT_EQ(pitidos.beeps.size(), 2u);
}

TEST_F(Ordenes, CancellingARunOrAnExerciseChangesNothing)
{
    // Gives the test something to lose: 20 plays counted, 20 as the stored number, and then a play
    // left waiting by the press on door II.
    automatico(20, 1);
    pressAt(*dlg, {389, 125});
    const ContadoresPuertas antes = g_Contadores;
    const auto imagenes0 = imagenes();
    {
        // The block ends this script before the next one is set up, so each command meets its own
        // action.
        ModalScript guion;
        guion.then([](CDialog& d) {
            typeInto(d, IDC_NUMJUGADAS, "900");
            click(d, IDC_CANCELAR_JUGADAS);
        });
        dlg->OnAutomatico();
    }
    {
        ModalScript guion;
        guion.then([](CDialog& d) {
            typeInto(d, IDC_PROB, "1");
            click(d, IDC_CANCELAR_EJERCICIOS);
        });
        dlg->OnEjercicios();
    }
    EXPECT_EQ(g_Contadores.m_nJugadas, antes.m_nJugadas);
    EXPECT_EQ(suma(g_Contadores.m_nPrimeraEleccion), suma(antes.m_nPrimeraEleccion));
    EXPECT_EQ(g_nClics[0], 1);
    EXPECT_EQ(imagenes(), imagenes0);
    for (double p : g_dProbPuerta)
        EXPECT_EQ(p, 0.3333);
    EXPECT_EQ(g_nJugadasAuto, 20);
}

TEST_F(Ordenes, AnExerciseStartsOverWithOneDoorAtPAndViewFourFindsIt)
{
    // Plays, a waiting click, a stored number and a chosen view other than the first are set up
    // here. The exercise must clear the first two and keep the last two.
    automatico(40, 1);
    pressAt(*dlg, {612, 125}); // a play waiting for its final click
    click(*dlg, IdVista(4));
    ejercicio("1");
    // With P = 1 the other two doors get (1 - 1) / 2, exactly 0, so comparing doubles for equality
    // finds the door.
    int elegida = 0;
    for (int k = 0; k < 3; ++k) {
        if (g_dProbPuerta[k] == 1.0)
            elegida = k + 1;
        else
            EXPECT_EQ(g_dProbPuerta[k], 0.0);
    }
    // Asserted because elegida - 1 is an index at the end of the test.
    ASSERT_NE(elegida, 0);
    EXPECT_EQ(g_dProbEjercicio, 1.0);
    EXPECT_EQ(imagenes(), (std::array<int, 3>{IDB_CERRADA_1, IDB_CERRADA_1 + 1, IDB_CERRADA_1 + 2}));
    EXPECT_EQ(g_nClics[0], 0);
    EXPECT_EQ(g_Contadores.m_nJugadas, 0);
    EXPECT_EQ(suma(g_Contadores.m_nPremioEnPuerta), 0);
    EXPECT_EQ(dlg->m_nVista, 4);
    EXPECT_EQ(g_nJugadasAuto, 40);
    EXPECT_EQ(g_nEstrategia, 1);
    EXPECT_EQ(textOf(*dlg, IDC_SUMA_ABS), "0");
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0, 0, 0}));

    // The next click on a door is a first choice.
    pressAt(*dlg, {389, 125});
    EXPECT_EQ(dlg->BitmapDePuerta(2), IDB_ELEGIDA_1 + 1);
    // The second click finishes the play and the third closes the doors, so no play is waiting
    // when the run starts.
    pressAt(*dlg, {389, 125});
    pressAt(*dlg, {389, 125});

    // The prize is behind the picked door but for draws of 0.
    automatico(10000, 0);
    const std::vector<float> cuotas = dlg->m_Grafico.drawnValues(1);
    ASSERT_EQ(cuotas.size(), 3u);
    EXPECT_GT(cuotas[elegida - 1], 0.999f);
}
