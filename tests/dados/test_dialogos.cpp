// The dialogs of the dice program — the count of an automatic run, the face
// probabilities and the table of plays with its data file — driven through
// the modal seam with clicks and typing, in a temporary current folder.
#include "modules/dados/experimento.h"
#include "modules/dados/pautomatico.h"
#include "modules/dados/pdados.h"
#include "modules/dados/popciones.h"
#include "modules/dados/plantillas.h"
#include "modules/dados/ptabladatos.h"
#include "tests/support/testkit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace testkit;
using namespace dados;
namespace fs = std::filesystem;

namespace {

// Expected texts are spelled out here, so a change of wording in the dialogs fails a test. This
// one answers a first row outside 1 to the number of plays.
const char* const kTextoError1201 = "ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre 1 y "
                                    "el número total de jugadas realizadas hasta el momento.";
// The same text is expected for a folder that does not exist, a device, a pipe and a save that
// breaks off half-way.
const char* const kTextoError34 =
    "ERROR 34: Los datos no se han podido guardar correctamente. Lo más probable es que te hayas equivocado al "
    "escribir el nombre del fichero, o que no haya espacio suficiente en tu disco duro.";
// The file name follows directly. One test also uses the finished sentence as the name of a file.
const char* const kPrefijoExito = "Los datos se han guardado correctamente en el fichero ";

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public ::testing::Test {
protected:
    // The plays and settings live in globals, so without this a test would start with those of the
    // test before. Tests that loop over cases call it again for each case.
    void SetUp() override { IniciaEstadoDados(); }

    // The dialogs save under names relative to the current folder, so their files land here.
    TemporaryCurrentFolder carpeta;
    BoxScript cajas;
};

// --- Count of plays --------------------------------------------------------

TEST_F(Dialogos, TheCountMustFitInWhatIsLeftOfTheFiftyThousandPlays)
{
    struct Caso {
        const char* escrito;
        bool aceptado;
        const char* texto; // of the box shown, "" for none
        const char* titulo;
    } casos[] = {
        {"10", true, "", ""},
        {"11", false, kTextoError3456, "ERROR 3456"},
        {"0", false, kTextoError3456, "ERROR 3456"},
        {"", false, "Introduzca un número entero.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        IniciaEstadoDados();
        // With 49990 plays made, 10 still fit in 50000 and 11 would make 50001. The least count
        // accepted is 1, so 0 gets the same error.
        g_nJugadas = 49990;
        // 7 is neither the default 1 nor the accepted 10, so the field shown and a value kept
        // after a refusal can both be told apart.
        g_nJugadasAuto = 7;
        // The box script belongs to the fixture and outlives the case, so the boxes of the
        // previous case are dropped.
        cajas.clear();
        CPAutomatico dlg;
        bool abierto = false;
        std::string mostrado;
        const int r = runModal(dlg, [&](CDialog& d) {
            mostrado = textOf(d, IDC_NUMJUGADAS);
            typeInto(d, IDC_NUMJUGADAS, c.escrito);
            click(d, IDOK);
            // Read inside the script, because by the time runModal returns the dialog has ended in
            // either case.
            abierto = d.isOpen();
        });
        EXPECT_EQ(mostrado, "7");
        EXPECT_EQ(abierto, !c.aceptado);
        // A refused count leaves the dialog open, and a dialog still open when its script ends
        // gives IDCANCEL.
        EXPECT_EQ(r, c.aceptado ? IDOK : IDCANCEL);
        EXPECT_EQ(g_nJugadasAuto, c.aceptado ? 10 : 7);
        if (*c.texto) {
            ASSERT_EQ(cajas.shown().size(), 1u);
            EXPECT_EQ(cajas.shown()[0].text, c.texto);
            // The message for text that is no number has no numbered title, so its caption and
            // type are left unchecked.
            if (*c.titulo) {
                EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
                EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
            }
        } else {
            EXPECT_TRUE(cajas.shown().empty());
        }
    }
}

TEST_F(Dialogos, CancellingTheCountStoresNothing)
{
    CPAutomatico dlg;
    const int r = runModal(dlg, [](CDialog& d) {
        typeInto(d, IDC_NUMJUGADAS, "500");
        click(d, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    // The starting value: the typed 500 is stored only on OK.
    EXPECT_EQ(g_nJugadasAuto, 1);
}

// --- Face probabilities ----------------------------------------------------

TEST_F(Dialogos, BalancedDiceClearedAndAcceptedSumToMoreThanOne)
{
    CPOpciones dlg;
    bool abierto = false;
    // Index 0 is taken while the box is still ticked, index 1 after the click clears it.
    std::array<bool, 2> habilitadas{};
    std::string campo;
    runModal(dlg, [&](CDialog& d) {
        habilitadas[0] = enabled(d, IdCara(2));
        click(d, IDC_EQUILIBRADOS); // clears the box
        habilitadas[1] = enabled(d, IdCara(2));
        campo = textOf(d, IdCara(1));
        click(d, IDOK);
        abierto = d.isOpen();
    });
    EXPECT_FALSE(habilitadas[0]);
    EXPECT_TRUE(habilitadas[1]);
    // The field holds 1/6 rounded up at 15 decimals. Six of these make 1.000000000000002, not 1,
    // so accepting the untouched fields is refused.
    EXPECT_EQ(campo, "0.166666666666667");
    // Clearing the box sets the flag at once; the refused OK does not take it back.
    EXPECT_EQ(g_bDadosCargados, 1);
    EXPECT_TRUE(abierto);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 1003");
    // The total appears in short form, so 1.000000000000002 reads as 1.
    EXPECT_EQ(cajas.shown()[0].text, "ERROR 1003. La suma de las probabilidades que has distribuido para las 6 caras "
                                     "totaliza 1 . Recuerda que debe valer 1.");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
}

TEST_F(Dialogos, FacesAreCheckedInOrderAndTheSumMustBeExactlyOne)
{
    // The sum is a running sum of doubles compared exactly with 1. Four times 0.2 and two times
    // 0.1 end at 1, while 0.5 and five times 0.1 end at 0.9999999999999999, refused although the
    // text says 1. Faces come before the sum and the first bad one is reported alone: of -0.1 at
    // face 3 and 1.5 at face 5, only face 3 is named, as ERROR 23, 20 plus the face.
    struct Caso {
        std::array<const char*, 6> valores;
        const char* titulo; // "" when accepted
        const char* texto;
    } casos[] = {
        {{"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"}, "", ""},
        {{"0.25", "0.25", "0.125", "0.125", "0.125", "0.125"}, "", ""},
        {{"0", "0", "0", "1", "0", "0"}, "", ""},
        {{"0.5", "0.1", "0.1", "0.1", "0.1", "0.1"}, "ERROR 1003",
            "ERROR 1003. La suma de las probabilidades que has distribuido para las 6 caras totaliza 1 . Recuerda "
            "que debe valer 1."},
        {{"0.5", "0.5", "0.5", "0", "0", "0"}, "ERROR 1003",
            "ERROR 1003. La suma de las probabilidades que has distribuido para las 6 caras totaliza 1.5 . Recuerda "
            "que debe valer 1."},
        {{"0.2", "0.2", "-0.1", "0.2", "1.5", "0"}, "ERROR 23",
            "ERROR 23: El valor de la probabilidad que has asignado a la cara 3 no es correcto"},
        {{"0", "0", "0", "0", "0", "1.01"}, "ERROR 26",
            "ERROR 26: El valor de la probabilidad que has asignado a la cara 6 no es correcto"},
        {{"0.5", "0.5", "0", "0", "0", "media"}, "", "Introduzca un número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valores[0]) + " " + c.valores[2] + " " + c.valores[5]);
        IniciaEstadoDados();
        // Starts the dialog with the balanced box cleared; with it ticked the face fields are
        // disabled and could not be typed into.
        g_bDadosCargados = 1;
        cajas.clear();
        CPOpciones dlg;
        bool abierto = false;
        runModal(dlg, [&](CDialog& d) {
            for (int k = 0; k < 6; ++k)
                typeInto(d, IdCara(k + 1), c.valores[k]);
            click(d, IDOK);
            abierto = d.isOpen();
        });
        // Both must be empty: the case with "media" has no title to check but is refused all the
        // same.
        const bool aceptado = !*c.titulo && !*c.texto;
        EXPECT_EQ(abierto, !aceptado);
        // A refusal stores nothing, not even the valid faces typed before the bad one: all six
        // stay at 1/6.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(g_dProbCara[k], aceptado ? std::atof(c.valores[k]) : 1.0 / 6) << "face " << k + 1;
        if (aceptado) {
            EXPECT_TRUE(cajas.shown().empty());
        } else {
            ASSERT_EQ(cajas.shown().size(), 1u);
            EXPECT_EQ(cajas.shown()[0].text, c.texto);
            if (*c.titulo) {
                EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
            }
        }
    }
}

TEST_F(Dialogos, TickingTheBoxThenCancellingLeavesBalancedDiceAndThePlays)
{
    BeepLog pitidos;
    HelpLog ayuda;
    CPDados principal;
    principal.Create();
    g_bDadosCargados = 1;
    // A die that gives face 1 every time, far from the balanced values the tick must bring back.
    for (int k = 0; k < 6; ++k)
        g_dProbCara[k] = k == 0 ? 1.0 : 0.0;
    for (int k = 0; k < 5; ++k)
        principal.OnManual();
    ModalScript guion;
    std::string antes, despues;
    bool habilitada = true;
    // Queued first, because OnOpciones runs the dialog to its end before returning.
    guion.then([&](CDialog& d) {
        antes = textOf(d, IdCara(1));
        click(d, IDC_EQUILIBRADOS);
        despues = textOf(d, IdCara(6));
        habilitada = enabled(d, IdCara(6));
        click(d, IDCANCEL);
    });
    principal.OnOpciones();
    EXPECT_EQ(antes, "1");
    EXPECT_EQ(despues, "0.166666666666667");
    EXPECT_FALSE(habilitada);
    // The tick writes the balanced values straight to the module state, so IDCANCEL does not undo
    // it, unlike the count of plays, which is stored only on OK.
    for (double p : g_dProbCara)
        EXPECT_EQ(p, 1.0 / 6);
    EXPECT_EQ(g_bDadosCargados, 0);
    // Plays made with the loaded die are kept; changing the probabilities this way starts no new
    // experiment.
    EXPECT_EQ(g_nJugadas, 5);
    ASSERT_EQ(guion.ended().size(), 1u);
    EXPECT_EQ(guion.ended()[0].result, IDCANCEL);
    principal.DestroyWindow();
}

// --- The table of plays ----------------------------------------------------

// total plays whose sums are 1000 + their number, so that a cell tells which
// play it shows.
void Juegos(int total)
{
    // Must come first: it resets the state, and the count set next would be lost if the order were
    // swapped.
    IniciaEstadoDados();
    g_nJugadas = total;
    // Play j sits at index j - 1, so play 151 is g_Jugadas[150] with sum 1151. No dice give such
    // sums; they only serve to recognise the row.
    for (int j = 1; j <= total; ++j)
        g_Jugadas[j - 1] = {1000 + j, 6, 1};
}

constexpr int kPrimeras = IDC_PRIMERAS, kUltimas = IDC_ULTIMAS, kAnteriores = IDC_ANTERIORES,
              kSiguientes = IDC_SIGUIENTES, kDesde = IDC_DESDE, kMarco = IDC_VER_A_PARTIR, kNombre = IDC_NOMBRE,
              kGuardar = IDC_GUARDAR;

// What the table shows now. Every row must be the play its number says.
TablePage PaginaDe(CDialog& d)
{
    // The cast is unchecked, so d must be the table dialog.
    auto& tabla = static_cast<CPTabladatos&>(d);
    const TablePage p = tablePage(tabla);
    for (int i = 1; i <= p.rows; ++i) {
        // Rows count from 1: on a page starting at 151, row 1 is play 151 and row 100 is play 250.
        const int j = p.first + i - 1;
        EXPECT_EQ(tabla.m_Tabla.cellText(i, 1), std::to_string(1000 + j));
    }
    // The frame around the first-row field is enabled together with the field.
    EXPECT_EQ(enabled(d, kMarco), p.edit);
    return p;
}

TEST_F(Dialogos, PagingEdgeCases)
{
    // A step is a click on a paging button or a first row typed.
    struct Paso {
        // 0 means that no button is clicked and escrito is typed as the first row.
        int boton;
        const char* escrito;
    };
    struct Caso {
        int total;
        std::vector<Paso> pasos;
        // Holds the first play, the number of rows, whether the first, last, previous and next
        // buttons are enabled, and whether the first row can be edited. A table opens on its last
        // 100 plays: 250 plays start at 250 - 99 = 151. Previous needs 100 plays before the page,
        // so it is off at 51; next needs only one after it, so from 100 of 200 it leads to a page
        // holding play 200 alone. Up to 100 plays fit on one page and everything is off.
        TablePage pagina;
    } casos[] = {
        {1, {}, {1, 1, {false, false, false, false}, false}},
        {100, {}, {1, 100, {false, false, false, false}, false}},
        {101, {}, {2, 100, {true, false, false, false}, true}},
        {101, {{kPrimeras, ""}}, {1, 100, {false, true, false, true}, true}},
        {101, {{kPrimeras, ""}, {kSiguientes, ""}}, {101, 1, {true, false, true, false}, true}},
        {250, {}, {151, 100, {true, false, true, false}, true}},
        {250, {{kAnteriores, ""}}, {51, 100, {true, true, false, true}, true}},
        {250, {{kPrimeras, ""}, {kUltimas, ""}}, {151, 100, {true, false, true, false}, true}},
        {200, {{0, "100"}}, {100, 100, {true, true, false, true}, true}},
        {200, {{0, "100"}, {kSiguientes, ""}}, {200, 1, {true, false, true, false}, true}},
        {150, {{0, "60"}}, {60, 91, {true, false, false, false}, true}},
        {MAX_JUGADAS, {}, {49901, 100, {true, false, true, false}, true}},
        {MAX_JUGADAS, {{0, "50000"}}, {50000, 1, {true, false, true, false}, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("total " + std::to_string(c.total) + ", " + std::to_string(c.pasos.size()) + " steps");
        // The plays must be in place before the table opens, since its first page depends on their
        // number.
        Juegos(c.total);
        CPTabladatos dlg;
        TablePage vista{};
        std::string campo;
        runModal(dlg, [&](CDialog& d) {
            for (const Paso& p : c.pasos) {
                if (p.boton)
                    click(d, p.boton);
                else
                    setText(d, kDesde, p.escrito);
            }
            // The page is read while the dialog is still open.
            vista = PaginaDe(d);
            campo = textOf(d, kDesde);
        });
        EXPECT_EQ(vista, c.pagina);
        // The field follows the paging: after any step it shows the first play of the page.
        EXPECT_EQ(campo, std::to_string(c.pagina.first));
        EXPECT_TRUE(cajas.shown().empty());
    }
}

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    // 3 plays need no scroll bar; MAX_JUGADAS fills the 100 rows with the longest play numbers, up
    // to 50000.
    expectColumnsShownWhole(3, MAX_JUGADAS, Juegos, [] { return std::make_unique<CPTabladatos>(); });
}

TEST_F(Dialogos, ARefusedFirstRowKeepsThePageAndThePagingStartsFromTheLastAccepted)
{
    Juegos(250);
    CPTabladatos dlg;
    std::vector<TablePage> vistas;
    std::vector<std::string> campo;
    runModal(dlg, [&](CDialog& d) {
        // The last accepted first row, from which the later paging is reckoned: the page runs from
        // 120 to 219 of 250.
        setText(d, kDesde, "120");
        // One value below the range and one above it. Both stay in the field as typed while the
        // page keeps showing 120.
        for (const char* malo : {"0", "999"}) {
            setText(d, kDesde, malo);
            vistas.push_back(PaginaDe(d));
            campo.push_back(textOf(d, kDesde));
        }
        // A save reads the field again; the paging still goes from 120.
        typeInto(d, kNombre, "m");
        // The field still says 999 at this point, yet the save succeeds and leaves the base at
        // 120.
        click(d, kGuardar);
        // 120 - 100 = 20. From there previous is disabled, with only 19 plays before the page.
        click(d, kAnteriores);
        vistas.push_back(PaginaDe(d));
        // One past the 250 plays: refused, so the next button goes from 20 to 120 and not from
        // 251.
        setText(d, kDesde, "251");
        click(d, kSiguientes);
        vistas.push_back(PaginaDe(d));
    });
    const TablePage en120{120, 100, {true, true, true, true}, true};
    ASSERT_EQ(vistas.size(), 4u);
    EXPECT_EQ(vistas[0], en120);
    EXPECT_EQ(vistas[1], en120);
    EXPECT_EQ(campo, (std::vector<std::string>{"0", "999"}));
    EXPECT_EQ(vistas[2], (TablePage{20, 100, {true, true, false, true}, true}));
    EXPECT_EQ(vistas[3], (TablePage{120, 100, {true, true, true, true}, true}));
    std::vector<std::string> titulos;
    for (const auto& b : cajas.shown())
        titulos.push_back(b.caption);
    // The empty caption is the save's success box. The paging clicks add none, even with a refused
    // number in the field.
    EXPECT_EQ(titulos, (std::vector<std::string>{"ERROR 1201", "ERROR 1201", "", "ERROR 1201"}));
    EXPECT_EQ(cajas.shown()[0].text, kTextoError1201);
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
}

TEST_F(Dialogos, AnEmptiedFirstRowGetsTheLastAcceptedNumberBack)
{
    Juegos(250);
    CPTabladatos dlg;
    std::string campo;
    TablePage vista{};
    runModal(dlg, [&](CDialog& d) {
        setText(d, kDesde, "");
        campo = textOf(d, kDesde);
        vista = PaginaDe(d);
    });
    // 250 - 99, the page the table opened on. An empty field is refilled, whereas a number out of
    // range stays as typed.
    EXPECT_EQ(campo, "151");
    EXPECT_EQ(vista.first, 151);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número entero.");
}

TEST_F(Dialogos, EnterInAnEditClosesTheTable)
{
    Juegos(3);
    CPTabladatos dlg;
    bool abierto = true;
    const int r = runModal(dlg, [&](CDialog& d) {
        // Return has to arrive through an edit field, so one is given the focus first.
        d.controlWidget(kNombre)->setFocus();
        key(d, Qt::Key_Return);
        abierto = d.isOpen();
    });
    EXPECT_FALSE(abierto);
    // Enter ends the table with the same result as Cancel.
    EXPECT_EQ(r, IDCANCEL);
}

// --- The data file ---------------------------------------------------------

TEST_F(Dialogos, SavingWritesTheRowsAndTheClosingBlockReplacingAnOldFile)
{
    IniciaEstadoDados();
    g_nDados = 2;
    g_nJugadas = 3;
    // The order is sum, highest face, lowest face; with two dice the sum is the other two added, 5
    // + 2 = 7.
    g_Jugadas[0] = {7, 5, 2};
    g_Jugadas[1] = {12, 6, 6};
    g_Jugadas[2] = {2, 1, 1};
    {
        std::ofstream viejo("muestra_dados.zev", std::ios::binary);
        // Longer than the new contents, so an overwrite that did not drop the old tail would leave
        // x's at the end.
        viejo << std::string(5000, 'x');
    }
    CPTabladatos dlg;
    std::string campo;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, kNombre, "muestra");
        click(d, kGuardar);
        campo = textOf(d, kNombre);
    });
    // Probabilities are written with four decimals, 1/6 as 0.1667, and every line ends in CR LF.
    const std::string cara = "0.1667\r\n";
    // Each row is play number, sum, highest and lowest face, parted by tabs. The accented letters
    // are single bytes, \xF1 and \xE1, not UTF-8, so an editor that converts encodings must not
    // touch them.
    const std::string esperado = "1\t7\t5\t2\r\n2\t12\t6\t6\r\n3\t2\t1\t1\r\n"
                                 "\r\n\r\n\r\nLa muestra generada tiene un tama\xF1o 3.\r\n"
                                 "\r\nCorresponde a la tirada simult\xE1nea de 2 dados.\r\n"
                                 "\r\nProbabilidad asociada a cada una de las caras:\r\n\r\n"
                                 "Cara 1: " + cara + "Cara 2: " + cara + "Cara 3: " + cara + "Cara 4: " + cara +
        "Cara 5: " + cara + "Cara 6: 0.1667\r\n\r\n\r\n"
                            "Programa DADOS.\r\nVexmoro.\r\n";
    EXPECT_EQ(readFile("muestra_dados.zev"), esperado);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, std::string(kPrefijoExito) + "muestra_dados.zev");
    EXPECT_EQ(cajas.shown()[0].caption, "");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
    // Right after the save the field still holds the typed name, without the ending that was added
    // for the file.
    EXPECT_EQ(campo, "muestra");
}

TEST_F(Dialogos, AfterASaveThePageChangeShowsTheSentenceWhichTheNextSaveUsesAsName)
{
    // 150 plays open at 51, which leaves the first-page button enabled for the click below.
    Juegos(150);
    CPTabladatos dlg;
    std::string campo;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, kNombre, "a");
        click(d, kGuardar);
        // The page change refreshes the name field, which then shows the success sentence in place
        // of "a".
        click(d, kPrimeras);
        campo = textOf(d, kNombre);
        click(d, kGuardar);
    });
    const std::string frase = std::string(kPrefijoExito) + "a_dados.zev";
    EXPECT_EQ(campo, frase);
    EXPECT_TRUE(fs::exists("a_dados.zev"));
    // The second save takes the field as it stands, so the ending is added to the entire sentence.
    EXPECT_TRUE(fs::exists(frase + "_dados.zev"));
}

TEST_F(Dialogos, SaveFailures)
{
    // Writes to /dev/full fail as on a full disk; the case makes no sense on a system without it.
    ASSERT_TRUE(fs::exists("/dev/full"));
    // The link bears the name the dialog builds from "lleno", so the save meets the device under
    // its own file name.
    fs::create_symlink("/dev/full", "lleno_dados.zev");
    // Opening a pipe for writing normally waits until someone reads it; a save that did so would
    // hang this test.
    ASSERT_EQ(mkfifo("fifo_dados.zev", 0600), 0);
    struct Caso {
        const char* nombre;
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"", "ERROR 33", "ERROR 33: Debes dar algún nombre al fichero en el que vas a guardar los datos"},
        {"no_existe/muestra", "ERROR 34", kTextoError34},
        // A device, or a named pipe that nothing reads: refused at once,
        // never written, never waited for.
        {"lleno", "ERROR 34", kTextoError34},
        {"fifo", "ERROR 34", kTextoError34},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Juegos(120);
        cajas.clear();
        CPTabladatos dlg;
        bool abierto = false;
        runModal(dlg, [&](CDialog& d) {
            typeInto(d, kNombre, c.nombre);
            click(d, kGuardar);
            abierto = d.isOpen();
        });
        // After a failure the table stays open, so that another name can be tried.
        EXPECT_TRUE(abierto);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
        EXPECT_EQ(cajas.shown()[0].text, c.texto);
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    }
    auto quedan = carpeta.files();
    // A folder is listed in no fixed order. Only the two entries made above may remain: no failed
    // save leaves a file behind.
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"fifo_dados.zev", "lleno_dados.zev"}));
}

// A save that fails part-way, as on a disk that fills up, leaves the earlier
// file of that name as it was and no other file.
TEST_F(Dialogos, AFailedSaveLeavesTheEarlierFileAsItWas)
{
    // The stream is a temporary, closed at the end of this statement, so the earlier file is
    // complete before the save begins.
    std::ofstream("muestra_dados.zev", std::ios::binary) << "datos de ayer\r\n";
    Juegos(120);
    CPTabladatos dlg;
    {
        // The shortest row takes 12 bytes, so 120 rows need over 1440 and the limit of 500 cuts
        // the save off among them. The scope lifts the limit again before the results are read.
        FileSizeLimit lleno(500);
        runModal(dlg, [](CDialog& d) {
            typeInto(d, kNombre, "muestra");
            click(d, kGuardar);
        });
    }
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 34");
    EXPECT_EQ(cajas.shown()[0].text, kTextoError34);
    EXPECT_EQ(readFile("muestra_dados.zev"), "datos de ayer\r\n");
    // Also rules out a partly written file left under another name.
    EXPECT_EQ(carpeta.files(), std::vector<std::string>{"muestra_dados.zev"});
}

} // namespace
