// The dialogs of the occupancy program — the options, the events with their
// cell spin, the count of an automatic run and the table of plays with its
// data file — driven through the modal seam with clicks and typing, in a
// temporary current folder.
#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/pautomatico.h"
#include "modules/ocupacion/plantillas.h"
#include "modules/ocupacion/popciones.h"
#include "modules/ocupacion/psucesos.h"
#include "modules/ocupacion/ptabladatos.h"
#include "platform/app.h"
#include "tests/support/testkit.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

using namespace testkit;
using namespace ocupacion;

namespace {

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public FolderTest {
protected:
    // The module keeps its state in globals, which would carry over from test to test. The checks
    // below count on this starting state: 5 cells, 5 indistinguishable particles, k 0, N 1 and one
    // particle in each cell.
    void SetUp() override { IniciaEstadoOcupacion(); }
    // Sets M cells and n particles and starts an experiment with them. AceptaOpciones returns
    // something other than zero when it refuses. An ASSERT that fails here leaves this helper and
    // not the test that called it.
    static void Configura(int M, int n, int distinguibles, int exclusion)
    {
        ASSERT_FALSE(AceptaOpciones(M, n, distinguibles, exclusion));
        // After the two calls the event dialog opens with one particle per cell until they run
        // out: 5 cells and 3 particles show as 1, 1, 1, 0, 0.
        NuevoExperimento();
    }
    // The captions of the boxes in the order shown, so that one comparison checks both how many
    // came and which.
    std::vector<std::string> titulos() const
    {
        std::vector<std::string> t;
        for (const auto& b : cajas.shown())
            t.push_back(b.caption);
        return t;
    }

    // A second name for the inherited box script. Being a reference, it shares the scripted
    // answers and the recorded boxes.
    BoxScript& cajas = boxes;
};

// --- Options ---------------------------------------------------------------

TEST_F(Dialogos, OptionsAreCheckedInOrderAndARefusalKeepsWhatWasTyped)
{
    // The accepted rows sit on the limits: 2 to 20 cells, or at most 6 when the particles are
    // indistinguishable, and from 2 particles up to one per cell. The row with 1 cell and 9
    // particles breaks two rules and must report 1301, which shows that the cells are checked
    // before the particles.
    struct Caso {
        const char* huecos;
        const char* particulas;
        int distinguibles, exclusion;
        const char* titulo; // "" when accepted
        const char* texto;
    } casos[] = {
        {"20", "20", 1, 0, "", ""},
        {"6", "6", 0, 1, "", ""},
        {"2", "2", 0, 0, "", ""},
        {"7", "3", 0, 1, "ERROR 1302", kTextoError1302},
        {"7", "3", 0, 0, "ERROR 1302", kTextoError1302},
        {"1", "9", 1, 0, "ERROR 1301", kTextoError1301},
        {"21", "2", 1, 0, "ERROR 1301", kTextoError1301},
        {"5", "6", 1, 0, "ERROR 1303", kTextoError1303},
        {"5", "1", 1, 0, "ERROR 1303", kTextoError1303},
        {"", "3", 1, 0, "", "Introduzca un número entero."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.huecos) + " cells, " + c.particulas + " particles");
        // Back to 5 cells and 5 particles for each case, the values that a refusal must leave in
        // place.
        IniciaEstadoOcupacion();
        cajas.clear();
        CPOpciones dlg;
        bool abierto = false;
        std::string escrito;
        // The function runs while the dialog is open. What it sees goes into variables of the test
        // and is checked after the dialog has ended.
        runModal(dlg, [&](CDialog& d) {
            typeInto(d, IDC_NHUECOS, c.huecos);
            typeInto(d, IDC_NPARTICULAS, c.particulas);
            click(d, c.distinguibles ? IDC_SI_DISTINGUIBLES : IDC_NO_DISTINGUIBLES);
            click(d, c.exclusion ? IDC_SI_EXCLUSION : IDC_NO_EXCLUSION);
            click(d, IDOK);
            // Read right after the click on OK: an accepted dialog has closed, a refused one is
            // still open.
            abierto = d.isOpen();
            escrito = textOf(d, IDC_NPARTICULAS);
        });
        // Decided by the text and not by the title, because the last row is refused with an empty
        // title.
        const bool aceptado = !*c.texto;
        EXPECT_EQ(abierto, !aceptado);
        if (aceptado) {
            EXPECT_TRUE(cajas.shown().empty());
            EXPECT_EQ(g_nHuecos, std::stoi(c.huecos));
            EXPECT_EQ(g_nParticulas, std::stoi(c.particulas));
            EXPECT_EQ(g_bDistinguibles, c.distinguibles);
            EXPECT_EQ(g_bExclusion, c.exclusion);
            continue;
        }
        EXPECT_EQ(escrito, c.particulas);
        EXPECT_EQ(g_nHuecos, 5);
        EXPECT_EQ(g_nParticulas, 5);
        EXPECT_EQ(g_bDistinguibles, 0);
        ASSERT_EQ(cajas.shown().size(), 1u);
        // An empty title in the table stands for the program's name, the caption of the message
        // about a field that holds no number.
        EXPECT_EQ(cajas.shown()[0].caption, *c.titulo ? c.titulo : plat::ProgramName());
        EXPECT_EQ(cajas.shown()[0].text, c.texto);
    }
}

TEST_F(Dialogos, OptionsOpenWithTheModuleStateAndCancelStoresNothing)
{
    // The cells, the particles and the kind of particle all differ from the starting state, so a
    // dialog that opened with fixed values would be noticed.
    Configura(9, 4, 1, 1);
    CPOpciones dlg;
    std::array<std::string, 2> campos;
    std::array<bool, 2> marcados{};
    const int r = runModal(dlg, [&](CDialog& d) {
        campos = {textOf(d, IDC_NHUECOS), textOf(d, IDC_NPARTICULAS)};
        marcados = {qobject_cast<QAbstractButton*>(d.controlWidget(IDC_SI_DISTINGUIBLES))->isChecked(),
            qobject_cast<QAbstractButton*>(d.controlWidget(IDC_SI_EXCLUSION))->isChecked()};
        // Something has to be changed before Cancel, or the last check could not tell a discarded
        // value from a stored one.
        typeInto(d, IDC_NHUECOS, "3");
        click(d, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(campos, (std::array<std::string, 2>{"9", "4"}));
    EXPECT_EQ(marcados, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(g_nHuecos, 9);
}

// --- Events ----------------------------------------------------------------

// What the events dialog shows: the cell, its count and the grid.
struct Reparto {
    std::string hueco, cuenta;
    std::vector<std::string> filas; // "cell:count"
    bool operator==(const Reparto&) const = default;
};

// Found by googletest, which prints the two distributions in this form when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Reparto& r)
{
    o << "cell " << r.hueco << ", count " << r.cuenta << ", grid";
    for (const auto& f : r.filas)
        o << " " << f;
    return o;
}

// The cast is unchecked, so d must be a CPSucesos.
Reparto RepartoDe(CDialog& d)
{
    auto& grid = static_cast<CPSucesos&>(d).m_gridReparto;
    Reparto r{textOf(d, IDC_HUECO), textOf(d, IDC_PARTICULAS_HUECO), {}};
    // Row 0 holds the titles, so the cells begin at row 1 and cell i stands in row i.
    for (int i = 1; i <= grid.shownRows(); ++i)
        r.filas.push_back(grid.cellText(i, 0) + ":" + grid.cellText(i, 1));
    return r;
}

TEST_F(Dialogos, TheCellSpinWrapsBothWaysAndStoresTheCountItLeaves)
{
    // With M = 4, a step down from cell 1 must land on 4 and a step up from 4 on 1.
    Configura(4, 4, 1, 0);
    CPSucesos dlg;
    std::vector<Reparto> vistos;
    std::vector<std::string> cabecera;
    runModal(dlg, [&](CDialog& d) {
        cabecera = static_cast<CPSucesos&>(d).m_gridReparto.headerTitles();
        vistos.push_back(RepartoDe(d));
        // Stored when the spin leaves cell 1, which gives 2, 1, 1, 1. That adds up to 5 for 4
        // particles, and no box comes: a step does not check the sum.
        typeInto(d, IDC_PARTICULAS_HUECO, "2");
        clickArrow(d, IDC_GIRO_HUECO, -1); // from cell 1 down to cell M
        vistos.push_back(RepartoDe(d));
        typeInto(d, IDC_PARTICULAS_HUECO, "0");
        clickArrow(d, IDC_GIRO_HUECO, 1); // from M up to 1
        vistos.push_back(RepartoDe(d));
        // The Up key in the cell field must do the same as the upper arrow, here from cell 1 to
        // cell 2.
        QTest::keyClick(d.controlWidget(IDC_HUECO), Qt::Key_Up);
        vistos.push_back(RepartoDe(d));
    });
    EXPECT_EQ(cabecera, (std::vector<std::string>{"Hueco", "Nº Partículas"}));
    ASSERT_EQ(vistos.size(), 4u);
    EXPECT_EQ(vistos[0], (Reparto{"1", "1", {"1:1", "2:1", "3:1", "4:1"}}));
    EXPECT_EQ(vistos[1], (Reparto{"4", "1", {"1:2", "2:1", "3:1", "4:1"}}));
    EXPECT_EQ(vistos[2], (Reparto{"1", "2", {"1:2", "2:1", "3:1", "4:0"}}));
    EXPECT_EQ(vistos[3], (Reparto{"2", "1", {"1:2", "2:1", "3:1", "4:0"}}));
    EXPECT_TRUE(cajas.shown().empty());
    // Nothing is stored until OK.
    EXPECT_EQ(g_aSuceso4[0], 1);
    EXPECT_EQ(g_aSuceso4[3], 1);
}

TEST_F(Dialogos, ARefusedCountIsNotStoredAndTheSpinGoesOnOneCellAtATime)
{
    // Under the exclusion principle a cell holds at most one particle, so the 2 typed below is
    // refused.
    Configura(5, 3, 1, 1);
    CPSucesos dlg;
    Reparto visto;
    UDACCEL aceleracion[2] = {};
    UINT entradas = 0;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, IDC_PARTICULAS_HUECO, "2");
        clickArrow(d, IDC_GIRO_HUECO, 1);
        visto = RepartoDe(d);
        // GetAccel returns the number of entries. A single entry with an increment of 1 means that
        // an arrow held down still goes cell by cell.
        entradas = static_cast<CPSucesos&>(d).m_spinHueco.GetAccel(2, aceleracion);
    });
    EXPECT_EQ(titulos(), (std::vector<std::string>{"ERROR 1002"}));
    EXPECT_EQ(cajas.shown()[0].text, kTextoError1002);
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    // Cell 1 keeps its old count of 1, yet the spin has moved on to cell 2: a count out of range
    // does not hold the step back.
    EXPECT_EQ(visto, (Reparto{"2", "1", {"1:1", "2:1", "3:1", "4:0", "5:0"}}));
    EXPECT_EQ(entradas, 1u);
    EXPECT_EQ(aceleracion[0], (UDACCEL{1, 1}));
}

TEST_F(Dialogos, AStepWhoseFieldsCannotBeReadStoresNothingAndTheSpinStays)
{
    // The count emptied, and a k field emptied before the count is read.
    for (int campo : {IDC_PARTICULAS_HUECO, IDC_K}) {
        SCOPED_TRACE(campo);
        IniciaEstadoOcupacion();
        cajas.clear();
        CPSucesos dlg;
        Reparto antes, despues;
        runModal(dlg, [&](CDialog& d) {
            typeInto(d, IDC_PARTICULAS_HUECO, "3");
            clickArrow(d, IDC_GIRO_HUECO, 1); // cell 1 now holds 3
            antes = RepartoDe(d);
            // A valid count. In the round that empties k it stays in its field, so an unchanged
            // grid shows that a failure in another field keeps it from being stored.
            typeInto(d, IDC_PARTICULAS_HUECO, "0");
            typeInto(d, campo, "");
            clickArrow(d, IDC_GIRO_HUECO, -1);
            despues = RepartoDe(d);
        });
        EXPECT_EQ(titulos(), (std::vector<std::string>{plat::ProgramName()}));
        EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número entero.");
        EXPECT_EQ(antes.filas, (std::vector<std::string>{"1:3", "2:1", "3:1", "4:1", "5:1"}));
        // The step down to cell 1 did not happen. A field that cannot be read stops the spin,
        // unlike a count that is merely out of range.
        EXPECT_EQ(despues.hueco, "2");
        EXPECT_EQ(despues.filas, antes.filas);
    }
}

TEST_F(Dialogos, EventsOkChecksKThenNThenTheCountOnShowThenTheSum)
{
    // With 5 particles k may reach 5, or 1 under exclusion, and N goes from 1 to 5. A refused k
    // returns to 0 and a refused N to 1, while a k that passed stays as typed: the rows with k 1
    // and a bad N still show 1.
    struct Caso {
        int exclusion;
        const char* k;
        const char* N;
        std::vector<const char*> cuentas; // typed for cells 1, 2, ..., stepping up between them
        const char* titulo;               // "" when accepted
        std::string texto;
        const char* kVisto; // the k and N fields after the refusal
        const char* nVisto;
    } casos[] = {
        // The count on show joins the distribution: 2, 0, 1, 1, 1 adds up to 5.
        {0, "0", "1", {"2", "0"}, "", "", "", ""},
        // Without stepping away from cell 2 the old count would be summed.
        {0, "0", "1", {"2"}, "ERROR 1003", TextoError1003(6, 5), "0", "1"},
        {0, "0", "1", {"2", "9"}, "ERROR 1002", kTextoError1002, "0", "1"},
        {0, "5", "5", {"5", "0", "0", "0", "0"}, "", "", "", ""},
        {1, "2", "1", {}, "ERROR 1101", kTextoError1101, "0", "1"},
        {0, "6", "1", {}, "ERROR 1101", kTextoError1101, "0", "1"},
        {0, "1", "0", {}, "ERROR 1102", kTextoError1102, "1", "1"},
        {0, "1", "6", {}, "ERROR 1102", kTextoError1102, "1", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("k ") + c.k + ", N " + c.N + ", " + std::to_string(c.cuentas.size()) + " counts");
        IniciaEstadoOcupacion();
        // The starting state allows several particles in a cell, so the row with exclusion has to
        // set it up.
        if (c.exclusion)
            Configura(5, 5, 0, 1);
        cajas.clear();
        CPSucesos dlg;
        bool abierto = false;
        std::string kVisto, nVisto;
        runModal(dlg, [&](CDialog& d) {
            typeInto(d, IDC_K, c.k);
            typeInto(d, IDC_N, c.N);
            for (std::size_t i = 0; i < c.cuentas.size(); ++i) {
                // Steps between the counts but not after the last one, which is left on show for
                // OK to take in. For 2 and 0 the step stores the 2 in cell 1, and OK itself has to
                // store the 0 in cell 2.
                if (i)
                    clickArrow(d, IDC_GIRO_HUECO, 1);
                typeInto(d, IDC_PARTICULAS_HUECO, c.cuentas[i]);
            }
            click(d, IDOK);
            abierto = d.isOpen();
            kVisto = textOf(d, IDC_K);
            nVisto = textOf(d, IDC_N);
        });
        const bool aceptado = !*c.titulo;
        EXPECT_EQ(abierto, !aceptado);
        if (aceptado) {
            EXPECT_TRUE(cajas.shown().empty());
            EXPECT_EQ(g_nSucesoK, std::stoi(c.k));
            EXPECT_EQ(g_nSucesoN, std::stoi(c.N));
            for (std::size_t i = 0; i < c.cuentas.size(); ++i)
                EXPECT_EQ(g_aSuceso4[i], std::stoi(c.cuentas[i])) << "cell " << i + 1;
            continue;
        }
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
        EXPECT_EQ(cajas.shown()[0].text, c.texto);
        EXPECT_EQ(kVisto, c.kVisto);
        EXPECT_EQ(nVisto, c.nVisto);
        // A refusal leaves the module state untouched, even where k had passed its check or a step
        // had changed the dialog's own grid.
        EXPECT_EQ(g_nSucesoK, 0);
        EXPECT_EQ(g_nSucesoN, 1);
        EXPECT_EQ(std::vector<int>(g_aSuceso4, g_aSuceso4 + 5), (std::vector<int>{1, 1, 1, 1, 1}));
    }
}

TEST_F(Dialogos, TheRadiosOnlyChooseTheDescriptionAndCancelStoresNothing)
{
    CPSucesos dlg;
    std::vector<std::string> descripciones;
    const int r = runModal(dlg, [&](CDialog& d) {
        // Read before a radio is clicked, when the description must still be empty.
        descripciones.push_back(textOf(d, IDC_DESCRIPCION));
        // Out of order on purpose, so that a description which just moved on by one with each
        // click would not pass. Event e has its text at index e - 1.
        for (int e : {3, 1, 4, 2}) {
            click(d, IdSuceso(e));
            descripciones.push_back(textOf(d, IDC_DESCRIPCION));
        }
        typeInto(d, IDC_K, "3");
        typeInto(d, IDC_PARTICULAS_HUECO, "4");
        // This step puts the 4 into the dialog's grid; the module's array must still hold 1 after
        // Cancel.
        clickArrow(d, IDC_GIRO_HUECO, 1);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(descripciones, (std::vector<std::string>{"", kDescripcionSuceso[2], kDescripcionSuceso[0],
                                 kDescripcionSuceso[3], kDescripcionSuceso[1]}));
    EXPECT_EQ(g_nSucesoK, 0);
    EXPECT_EQ(g_aSuceso4[0], 1);
}

// --- Count of plays --------------------------------------------------------

TEST_F(Dialogos, TheCountMustFitInWhatIsLeftOfTheFiftyThousandPlays)
{
    // With 49990 plays made, 10 more reach 50000 exactly and 11 go one over. Zero is refused even
    // when there is room, and with the table full not even one play fits.
    struct Caso {
        int hechas;
        const char* escrito;
        bool aceptado;
    } casos[] = {
        {49990, "10", true}, {49990, "11", false}, {0, "0", false}, {0, "50000", true}, {MAX_JUGADAS, "1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.hechas) + " made, " + c.escrito);
        IniciaEstadoOcupacion();
        // Setting the counter is enough: no plays need to exist for the check of what is left.
        g_nJugadas = c.hechas;
        // The count of the run before, which the dialog proposes and a refusal must keep. No case
        // types 250, so a stored value cannot be mistaken for it.
        g_nJugadasAuto = 250;
        cajas.clear();
        CPAutomatico dlg;
        std::string propuesto;
        bool abierto = false;
        runModal(dlg, [&](CDialog& d) {
            propuesto = textOf(d, IDC_NUMJUGADAS);
            typeInto(d, IDC_NUMJUGADAS, c.escrito);
            click(d, IDOK);
            abierto = d.isOpen();
        });
        EXPECT_EQ(propuesto, "250");
        EXPECT_EQ(abierto, !c.aceptado);
        EXPECT_EQ(g_nJugadasAuto, c.aceptado ? std::stoi(c.escrito) : 250);
        if (c.aceptado) {
            EXPECT_TRUE(cajas.shown().empty());
        } else {
            ASSERT_EQ(cajas.shown().size(), 1u);
            EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3456");
            EXPECT_EQ(cajas.shown()[0].text, kTextoError3456);
            EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
        }
    }
}

// --- The table of plays ----------------------------------------------------

// total plays whose cells and particles tell which play they are: play p has
// 100 + p particles in cell 1 and its particle i in cell 10 * p + i.
void Juegos(int total, int M, int n, int distinguibles)
{
    IniciaEstadoOcupacion();
    ASSERT_FALSE(AceptaOpciones(M, n, distinguibles, 0));
    // Comes before the count and the tables are filled, because a new experiment starts without
    // plays.
    NuevoExperimento();
    g_nJugadas = total;
    // Plays, cells and particles count from 1 and the arrays from 0. With 4 cells and 2 particles,
    // play 2 holds 102, 2, 3, 4 in its cells and has its particles in 21 and 22. The numbers do
    // not form a possible play; they are there to be recognized.
    for (int p = 1; p <= total; ++p) {
        for (int c = 1; c <= M; ++c)
            g_aOcupacion[p - 1][c - 1] = c == 1 ? 100 + p : c;
        for (int i = 1; i <= n; ++i)
            g_aHuecoParticula[p - 1][i - 1] = 10 * p + i;
    }
}

struct Vista {
    std::vector<std::string> titulos;
    std::string primera; // the cells of the first row shown
    // radios is true when both view buttons are enabled, marco when the frame around them is.
    bool radios, marco;
    bool operator==(const Vista&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Vista& v)
{
    o << v.titulos.size() << " titles:";
    for (const auto& t : v.titulos)
        o << " [" << t << "]";
    return o << ", first row " << v.primera << ", radios " << v.radios << ", frame " << v.marco;
}

// Takes the titles, the first row of plays and the state of the view controls. The cast is
// unchecked, so d must be a CPTabladatos.
Vista VistaDe(CDialog& d)
{
    auto& t = static_cast<CPTabladatos&>(d).m_Tabla;
    Vista v{t.headerTitles(), "", enabled(d, IDC_VER_HUECOS) && enabled(d, IDC_VER_PARTICULAS),
        enabled(d, IDC_MARCO_DISTINGUIBLES)};
    // Joins the cells of row 1, the first under the titles, with single spaces, as in "51 511 512
    // 513 514 515".
    for (int c = 0; c < t.shownColumns(); ++c)
        v.primera += (c ? " " : "") + t.cellText(1, c);
    return v;
}

// The titles expected of a view: for HUECO and 2 they are JUGADA, HUECO 1 and HUECO 2.
std::vector<std::string> Titulos(const char* palabra, int cuantos)
{
    std::vector<std::string> t = {"JUGADA"};
    for (int j = 1; j <= cuantos; ++j)
        t.push_back(std::string(palabra) + " " + std::to_string(j));
    return t;
}

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways, in both views: as many cells or particles as the grid's width
// holds, titles and all (wider tables scroll sideways under their fixed
// first column).
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    struct Caso {
        int M, n, distinguibles;
    } casos[] = {{4, 2, 1}, {4, 4, 0}};
    for (const Caso& c : casos) {
        for (int total : {3, 250}) {
            SCOPED_TRACE(std::to_string(c.M) + " cells, " + std::to_string(c.n) + " particles, " + std::to_string(total));
            Juegos(total, c.M, c.n, c.distinguibles);
            CPTabladatos dlg;
            // Each view shown: its scroll bar, and what is not shown whole.
            std::vector<std::pair<bool, std::vector<std::string>>> vistas;
            runModal(dlg, [&](CDialog& d) {
                auto& t = static_cast<CPTabladatos&>(d).m_Tabla;
                vistas.emplace_back(t.table()->verticalScrollBar()->isVisible(), textsNotShownWhole(t));
                // Distinguishable particles open in the particles view, so the cells view has to
                // be chosen to be measured; the others have the cells view alone.
                if (c.distinguibles) {
                    click(d, IDC_VER_HUECOS);
                    vistas.emplace_back(t.table()->verticalScrollBar()->isVisible(), textsNotShownWhole(t));
                }
            });
            ASSERT_EQ(vistas.size(), c.distinguibles ? 2u : 1u);
            for (const auto& [barra, cortados] : vistas) {
                // Three rows fit without a scroll bar; the page of 100 taken from 250 plays does
                // not.
                EXPECT_EQ(barra, total > 3);
                EXPECT_EQ(cortados, std::vector<std::string>{});
            }
        }
    }
}

TEST_F(Dialogos, TheTableFollowsTheViewRadioForDistinguishableParticles)
{
    // The table opens on the last page of 100 plays, which for 150 begins at 150 - 100 + 1 = 51.
    // Row one is then play 51: particles in 511 to 515, or 151 in cell 1.
    Juegos(150, 8, 5, 1);
    CPTabladatos dlg;
    std::vector<Vista> vistas;
    std::string desde;
    runModal(dlg, [&](CDialog& d) {
        vistas.push_back(VistaDe(d));
        click(d, IDC_VER_HUECOS);
        vistas.push_back(VistaDe(d));
        desde = textOf(d, IDC_DESDE);
        click(d, IDC_VER_HUECOS); // the same view again changes nothing
        click(d, IDC_VER_PARTICULAS);
        vistas.push_back(VistaDe(d));
    });
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0], (Vista{Titulos("PARTICULA", 5), "51 511 512 513 514 515", true, true}));
    EXPECT_EQ(vistas[1], (Vista{Titulos("HUECO", 8), "51 151 2 3 4 5 6 7 8", true, true}));
    EXPECT_EQ(vistas[2], vistas[0]);
    EXPECT_EQ(desde, "51");
}

TEST_F(Dialogos, AViewChangeKeepsThePageShownWhenTheFirstPlayFieldHoldsARefusedNumber)
{
    Juegos(250, 4, 3, 1);
    CPTabladatos dlg;
    Vista vista;
    runModal(dlg, [&](CDialog& d) {
        // Play 0 does not exist, so the view change below reports ERROR 1201. The view still
        // changes and the page stays where it was, at 250 - 100 + 1 = 151.
        setText(d, IDC_DESDE, "0");
        click(d, IDC_VER_HUECOS);
        vista = VistaDe(d);
    });
    EXPECT_EQ(titulos(), (std::vector<std::string>{"ERROR 1201"}));
    EXPECT_EQ(vista, (Vista{Titulos("HUECO", 4), "151 251 2 3 4", true, true}));
}

TEST_F(Dialogos, IndistinguishableParticlesShowOnlyTheCellsView)
{
    // Three plays fill less than a page, so the first row is play 1.
    Juegos(3, 6, 4, 0);
    CPTabladatos dlg;
    Vista vista;
    runModal(dlg, [&](CDialog& d) { vista = VistaDe(d); });
    EXPECT_EQ(vista, (Vista{Titulos("HUECO", 6), "1 101 2 3 4 5 6", false, false}));
}

TEST_F(Dialogos, VolverIsTheDefaultButtonAndClosesTheTableAsCancel)
{
    Juegos(3, 4, 2, 1);
    for (bool tecla : {false, true}) {
        CPTabladatos dlg;
        const int r = runModal(dlg, [&](CDialog& d) {
            if (tecla) {
                // The focus is put in a text field, so Return can close the dialog only by way of
                // the default button.
                d.controlWidget(IDC_NOMBRE)->setFocus();
                key(d, Qt::Key_Return);
            } else {
                click(d, IDC_VOLVER);
            }
        });
        EXPECT_EQ(r, IDCANCEL) << tecla;
    }
}

TEST_F(Dialogos, TheFileHoldsThePlaysOfTheViewShownEachValueFollowedByATab)
{
    // The expected bytes are single-byte accented letters, not UTF-8. The literals are split after
    // \xED because a hex escape takes in the hex digits that follow, and the c of the next
    // syllable is one.
    struct Caso {
        int distinguibles;
        bool celdas; // the cells view chosen before saving
        std::string filas;
        std::string vista, particulas;
    } casos[] = {
        {1, false, "1\t11\t12\t\r\n2\t21\t22\t\r\n3\t31\t32\t\r\n",
            "La tabla representa en qu\xE9 agujero est\xE1 cada part\xED" "cula.", "distinguibles"},
        {1, true, "1\t101\t2\t3\t4\t\r\n2\t102\t2\t3\t4\t\r\n3\t103\t2\t3\t4\t\r\n",
            "La tabla representa el n\xFAmero de part\xED" "culas en cada hueco.", "distinguibles"},
        {0, false, "1\t101\t2\t3\t4\t\r\n2\t102\t2\t3\t4\t\r\n3\t103\t2\t3\t4\t\r\n",
            "La tabla representa el n\xFAmero de part\xED" "culas en cada hueco.", "indistinguibles"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vista);
        Juegos(3, 4, 2, c.distinguibles);
        cajas.clear();
        CPTabladatos dlg;
        runModal(dlg, [&](CDialog& d) {
            // Saving follows the view on show: without this click distinguishable particles are
            // written by particle.
            if (c.celdas)
                click(d, IDC_VER_HUECOS);
            typeInto(d, IDC_NOMBRE, "muestra");
            click(d, IDC_GUARDAR);
        });
        const std::string esperado = c.filas
            + "\r\n\r\n\r\nLa muestra generada tiene un tama\xF1o 3.\r\n"
              "El sistema tiene 4 huecos y 2 particulas.\r\n"
            + c.vista + "\r\nLas part\xED" "culas son " + c.particulas
            + ".\r\nNo existe principio de exclusi\xF3n.\r\n\r\n\r\n\r\nPrograma TRINDEL.\r\nVexmoro.\r\n";
        // The name typed is only the first part; the program adds "_trindel.zev" and writes into
        // the current folder, which is the test's own.
        EXPECT_EQ(readFile("muestra_trindel.zev"), esperado);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "Los datos se han guardado correctamente en el fichero muestra_trindel.zev");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
    }
}

TEST_F(Dialogos, ATableOfManyPlaysSavesThemAllFromTheFirst)
{
    // With 150 plays the table opens at play 51, so a file made from the rows on show would begin
    // there and not at play 1.
    Juegos(150, 5, 3, 1);
    CPTabladatos dlg;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, IDC_NOMBRE, "m");
        click(d, IDC_GUARDAR);
    });
    std::istringstream f(readFile("m_trindel.zev"));
    std::string linea;
    std::vector<std::string> lineas;
    // getline takes off the line feed and leaves the carriage return, which is why the expected
    // lines end in \r.
    while (std::getline(f, linea))
        lineas.push_back(linea);
    ASSERT_GE(lineas.size(), 150u);
    EXPECT_EQ(lineas.front(), "1\t11\t12\t13\t\r");
    // Play 150 is at index 149, and its particles are in 10 * 150 + 1 to 1503.
    EXPECT_EQ(lineas[149], "150\t1501\t1502\t1503\t\r");
    EXPECT_EQ(lineas[150], "\r");
}

} // namespace
