// The dialogs of the urn program — the options of the experiment and the
// table of samples with its data file — driven through the modal seam with
// clicks and typing, in a temporary current folder.
#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"
#include "modules/urnas/popciones.h"
#include "modules/urnas/ptabladatos.h"
#include "modules/urnas/urnasdlg.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testkit;
using namespace urnas;

namespace {

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public FolderTest {
protected:
    // The options and samples are globals shared by the tests, so they go back to their start
    // values first; otherwise what one test stored would show in the next.
    void SetUp() override
    {
        IniciaEstadoUrnas();
        FolderTest::SetUp();
    }
};

// The options as they stand, to tell that nothing was stored.
std::vector<int> opciones()
{
    // The expected vectors follow this order: acceptable parts, defective parts, K, samples per
    // Jugar, n, variable. The start state reads {50, 50, 1, 1, 100, VAR_BINOMIAL}.
    return {g_nAceptables, g_nDefectuosas, g_nK, g_nMuestrasPorJugada, g_nTamanoMuestra, g_nVariable};
}

// Indexed by the number of the variable, so the order must match the VAR_ constants: kVariables[3]
// is the hypergeometric button, and accepting with it must store variable 3.
const int kVariables[] = {IDC_BINOMIAL, IDC_GEOMETRICA, IDC_BINOMIAL_NEGATIVA, IDC_HIPERGEOMETRICA};

// --- Options ---------------------------------------------------------------

TEST_F(Dialogos, OptionsOpenWithTheCurrentValuesAndTheFieldsOfTheVariable)
{
    g_nVariable = VAR_HIPERGEOMETRICA;
    g_nK = 4;
    CPOpciones dlg;
    std::vector<std::string> campos;
    // Each flag starts as the opposite of what is expected, so the checks after the dialog fail if
    // the script did not run.
    bool n = false, k = true, cierre = true;
    std::string descripcion;
    runModal(dlg, [&](CDialog& d) {
        for (int id : {IDC_ACEPTABLES, IDC_DEFECTUOSAS, IDC_K, IDC_MUESTRAS, IDC_TAMANO_MUESTRA})
            campos.push_back(textOf(d, id));
        n = enabled(d, IDC_TAMANO_MUESTRA);
        k = enabled(d, IDC_K);
        descripcion = textOf(d, IDC_DESCRIPCION);
        cierre = d.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        EXPECT_TRUE(static_cast<CPOpciones&>(d).m_nVariable == VAR_HIPERGEOMETRICA);
    });
    EXPECT_EQ(campos, (std::vector<std::string>{"50", "50", "4", "1", "100"}));
    EXPECT_TRUE(n);
    EXPECT_FALSE(k);
    EXPECT_EQ(descripcion, "Número de piezas defectuosas que aparecen al observar un total de n sin reemplazamiento.");
    EXPECT_FALSE(cierre);
}

TEST_F(Dialogos, EachVariableShowsItsDescriptionAndEnablesItsFields)
{
    // The dialog opens on the binomial, so that case comes last: by then the hypergeometric is
    // selected and the click is a real change of description.
    struct Caso {
        int boton;
        const char* descripcion;
        bool n, k;
    } casos[] = {
        {IDC_GEOMETRICA, "Número de piezas observadas hasta la aparición de la primera defectuosa incluída.", false,
            false},
        {IDC_BINOMIAL_NEGATIVA, "Número de piezas aceptables observadas antes de la k-ésima defectuosa.", false,
            true},
        {IDC_HIPERGEOMETRICA, "Número de piezas defectuosas que aparecen al observar un total de n sin "
                              "reemplazamiento.",
            true, false},
        {IDC_BINOMIAL, "Número de piezas defectuosas que aparecen al observar un total de n.", true, false},
    };
    CPOpciones dlg;
    runModal(dlg, [&](CDialog& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.boton);
            click(d, c.boton);
            EXPECT_EQ(textOf(d, IDC_DESCRIPCION), c.descripcion);
            EXPECT_EQ(enabled(d, IDC_TAMANO_MUESTRA), c.n);
            EXPECT_EQ(enabled(d, IDC_K), c.k);
        }
    });
    EXPECT_EQ(opciones(), (std::vector<int>{50, 50, 1, 1, 100, VAR_BINOMIAL}));
}

// A refused row expects a single message, that of the first broken rule. In the row with K 11,
// samples 0 and n 0, three values are out of range and only 3404 appears; with 201 and 201 it is
// 3401.
TEST_F(Dialogos, OptionsAreCheckedInOrderAndStoredOnlyWhenAllPass)
{
    const char* const k3405_100 = "El tamaño de la muestra debe estar comprendido 1 y 100";
    const char* const k3406 = "El número máximo de jugadas a realizar es 50000. Este mensaje te previene de que lo "
                              "alcanzarás realizando el número de jugadas actual";
    struct Caso {
        // Aceptables, defectuosas, K, samples per Jugar, n; the variable.
        std::array<const char*, 5> campos;
        // Index into kVariables. The limit on n depends on it: 120 in a batch of 100 is refused
        // for 0 and 3 but accepted for 1, while n = 0 is refused for 1 too.
        int variable;
        // Counts against the limit of 50000: with 49990 recorded, 10 more samples per Jugar still
        // fit and 11 do not.
        int registradas; // samples recorded before
        const char* titulo; // "" when accepted
        // A text with an empty title stands for a field that holds no number; such a row is
        // refused, and only the text of its box is compared.
        const char* texto;
    } casos[] = {
        {{"50", "50", "1", "1", "100"}, 0, 0, "", ""},
        {{"201", "201", "1", "1", "100"}, 0, 0, "ERROR 3401",
            "El número de piezas aceptables debe estar comprendido entre 0 y 200"},
        {{"-1", "50", "1", "1", "100"}, 0, 0, "ERROR 3401",
            "El número de piezas aceptables debe estar comprendido entre 0 y 200"},
        {{"50", "201", "1", "1", "100"}, 0, 0, "ERROR 3402",
            "El número de piezas defectuosas debe estar comprendido entre 0 y 200"},
        {{"150", "60", "1", "1", "100"}, 0, 0, "ERROR 3403",
            "La suma de las piezas aceptables y defectuosas debe estar comprendido entre 1 y 200"},
        {{"0", "0", "1", "1", "1"}, 0, 0, "ERROR 3403",
            "La suma de las piezas aceptables y defectuosas debe estar comprendido entre 1 y 200"},
        // K is checked also while its field is disabled.
        {{"50", "50", "0", "1", "100"}, 1, 0, "ERROR 3404",
            "El número de piezas defectuosas debe estar comprendido entre 1 y 10"},
        {{"50", "50", "11", "0", "0"}, 2, 0, "ERROR 3404",
            "El número de piezas defectuosas debe estar comprendido entre 1 y 10"},
        {{"50", "50", "1", "1", "120"}, 0, 0, "ERROR 3405", k3405_100},
        {{"50", "50", "1", "1", "120"}, 3, 0, "ERROR 3405", k3405_100},
        {{"50", "50", "1", "1", "120"}, 1, 0, "", ""},
        {{"50", "50", "1", "1", "0"}, 1, 0, "ERROR 3405", k3405_100},
        {{"50", "50", "1", "0", "100"}, 0, 0, "ERROR 3406", k3406},
        {{"50", "50", "1", "10", "100"}, 0, 49990, "", ""},
        {{"50", "50", "1", "11", "100"}, 0, 49990, "ERROR 3406", k3406},
        {{"200", "0", "10", "50000", "200"}, 3, 0, "", ""},
        {{"50", "", "1", "1", "100"}, 0, 0, "", "Introduzca un número entero."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campos[0]) + " " + c.campos[1] + " " + c.campos[2] + " " + c.campos[3] + " "
            + c.campos[4] + " variable " + std::to_string(c.variable));
        // An accepted row leaves its options in the module state, so each pass starts anew. The
        // recorded count has to be set after this call, which puts it back to 0.
        IniciaEstadoUrnas();
        g_nMuestras = c.registradas;
        boxes.clear();
        CPOpciones dlg;
        bool abierto = false;
        const int r = runModal(dlg, [&](CDialog& d) {
            click(d, kVariables[c.variable]);
            const int ids[] = {IDC_ACEPTABLES, IDC_DEFECTUOSAS, IDC_K, IDC_MUESTRAS, IDC_TAMANO_MUESTRA};
            // setText also fills a disabled field: with the geometric the K field is off, and the
            // row with K 0 still expects its text to reach the check.
            for (int i = 0; i < 5; ++i)
                setText(d, ids[i], c.campos[i]);
            click(d, IDOK);
            // Read inside the script, since runModal ends a dialog that is still open. A refusal
            // must leave it open for correction, and the result is then IDCANCEL.
            abierto = d.isOpen();
        });
        const bool aceptado = !*c.titulo && !*c.texto;
        EXPECT_EQ(abierto, !aceptado);
        EXPECT_EQ(r, aceptado ? IDOK : IDCANCEL);
        if (aceptado) {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_EQ(opciones(), (std::vector<int>{std::atoi(c.campos[0]), std::atoi(c.campos[1]),
                                      std::atoi(c.campos[2]), std::atoi(c.campos[3]), std::atoi(c.campos[4]),
                                      c.variable}));
        } else {
            EXPECT_EQ(opciones(), (std::vector<int>{50, 50, 1, 1, 100, VAR_BINOMIAL}));
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.texto);
            if (*c.titulo) {
                EXPECT_EQ(boxes.shown()[0].caption, c.titulo);
                EXPECT_EQ(boxes.shown()[0].type, MB_ICONERROR);
            }
        }
    }
}

TEST_F(Dialogos, EnterInAnyEditClosesTheOptionsWithoutStoring)
{
    for (int id : {IDC_ACEPTABLES, IDC_DEFECTUOSAS, IDC_TAMANO_MUESTRA, IDC_MUESTRAS, IDC_K}) {
        SCOPED_TRACE(id);
        IniciaEstadoUrnas();
        g_nVariable = id == IDC_K ? VAR_BINOMIAL_NEGATIVA : VAR_BINOMIAL; // the field is enabled
        CPOpciones dlg;
        bool abierto = true;
        const int r = runModal(dlg, [&](CDialog& d) {
            typeInto(d, id, "7");
            // Enter acts as Cancel and not as OK: the dialog closes, and the 7 just typed is lost.
            key(d, Qt::Key_Return);
            abierto = d.isOpen();
        });
        EXPECT_FALSE(abierto);
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_EQ(opciones(), (std::vector<int>{50, 50, 1, 1, 100, g_nVariable}));
    }
}

// The main dialog after the options: a changed experiment starts over at
// once, a new number of samples per Jugar keeps every sample.
TEST_F(Dialogos, OptionsAcceptedResetOnlyWhenTheExperimentChanged)
{
    InstantWaits instantaneas;
    HelpLog ayuda;
    CUrnasDlg principal;
    // The main dialog is created without a modal loop, so the test can call its handlers directly;
    // it is destroyed by hand at the end.
    principal.Create();
    crt::srand(1);
    principal.OnJugar();
    principal.OnJugar();
    ASSERT_EQ(g_nMuestras, 2);
    {
        BeepLog pitidos;
        ModalScript guion;
        // The script is queued before the call, because OnOpciones runs the options dialog to its
        // end before it returns.
        guion.then([](CDialog& d) {
            typeInto(d, IDC_MUESTRAS, "3");
            click(d, IDOK);
        });
        principal.OnOpciones();
        EXPECT_EQ(g_nMuestras, 2);
        EXPECT_EQ(g_nMuestrasPorJugada, 3);
        EXPECT_EQ(g_bCambio, 0);
        EXPECT_TRUE(pitidos.beeps.empty());
    }
    principal.OnJugar();
    EXPECT_EQ(g_nMuestras, 5);
    {
        BeepLog pitidos;
        ModalScript guion;
        guion.then([](CDialog& d) {
            click(d, IDC_GEOMETRICA);
            click(d, IDOK);
        });
        principal.OnOpciones();
        EXPECT_EQ(g_nMuestras, 0);
        EXPECT_EQ(g_nVariable, VAR_GEOMETRICA);
        EXPECT_EQ(g_nMuestrasPorJugada, 3);
        // Storing a new variable sets the flag to 1 and the reset clears it again, so this 0 goes
        // together with the sample count of 0 above.
        EXPECT_EQ(g_bCambio, 0);
        EXPECT_EQ(textOf(principal, IDC_MUESTRA), "0");
        // A geometric sample ends at its first defective part, so this field shows 1 even before a
        // sample exists.
        EXPECT_EQ(textOf(principal, IDC_DEFECTUOSAS_MUESTRA), "1");
        EXPECT_EQ(pitidos.beeps.size(), 1u);
    }
    EXPECT_TRUE(boxes.shown().empty()); // no question
    principal.DestroyWindow();
}

// --- The table of samples --------------------------------------------------

// total samples whose values are their numbers modulo 201.
void Muestras(int total)
{
    // Samples count from 1 and the array from 0. The modulo keeps values within 0 to 200, the
    // range a sample can give: sample 200 holds 200, sample 201 holds 0 and sample 250 holds 49.
    IniciaEstadoUrnas();
    g_nMuestras = total;
    for (int k = 1; k <= total; ++k)
        g_aDatos[k - 1] = k % 201;
}

TEST_F(Dialogos, TheTableShowsTheLastPageOfSamplesUnderItsStoredHeader)
{
    // A page holds 100 rows. 80 samples fit on one, so nothing can be moved; with 250 the last
    // page starts at 250 - 100 + 1 = 151, and only the ways back and the first row edit are
    // enabled.
    struct Caso {
        int total;
        int desde;
        int filas;
        // PRIMERAS, ULTIMAS, ANTERIORES, SIGUIENTES, the edit and its frame.
        std::array<bool, 5> habilitados;
    } casos[] = {
        {80, 1, 80, {false, false, false, false, false}},
        {250, 151, 100, {true, false, true, false, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Muestras(c.total);
        CPTablaDatos dlg;
        std::vector<std::string> titulos;
        bool negrita = true;
        int filas = 0;
        std::array<bool, 5> habilitados{};
        runModal(dlg, [&](CDialog& d) {
            auto& tabla = static_cast<CPTablaDatos&>(d).m_Tabla;
            titulos = tabla.headerTitles();
            negrita = tabla.table()->font().bold();
            filas = tabla.shownRows();
            for (int i = 1; i <= filas; ++i) {
                // Rows count from 1 like the samples: on the page from 151, row 1 is sample 151,
                // row 51 is sample 201 with value 0, and row 100 is sample 250.
                const int k = c.desde + i - 1;
                EXPECT_EQ(tabla.cellText(i, 0), std::to_string(k));
                EXPECT_EQ(tabla.cellText(i, 1), std::to_string(k % 201));
            }
            habilitados = {enabled(d, IDC_PRIMERAS), enabled(d, IDC_ULTIMAS), enabled(d, IDC_ANTERIORES),
                enabled(d, IDC_SIGUIENTES), enabled(d, IDC_DESDE)};
            EXPECT_EQ(enabled(d, IDC_VER_A_PARTIR), habilitados[4]);
            EXPECT_EQ(textOf(d, IDC_DESDE), std::to_string(c.desde));
        });
        EXPECT_EQ(titulos, (std::vector<std::string>{"JUGADA", "VALOR DE LA VARIABLE"}));
        EXPECT_FALSE(negrita);
        EXPECT_EQ(filas, c.filas);
        EXPECT_EQ(habilitados, c.habilitados);
    }
}

// The name is exchanged before the first row: a first row emptied while a
// name is typed keeps the name.
// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    // Three samples give a table shorter than a page and MAX_JUGADAS a full page with the highest
    // sample numbers. Muestras is handed over as the function that fills the module state, and the
    // lambda as the one that makes a dialog.
    expectColumnsShownWhole(3, MAX_JUGADAS, Muestras, [] { return std::make_unique<CPTablaDatos>(); });
}

TEST_F(Dialogos, AnEmptiedFirstRowKeepsTheTypedName)
{
    Muestras(250);
    CPTablaDatos dlg;
    std::string nombre, desde;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, IDC_NOMBRE, "prueba");
        // Emptying the edit sets off the exchange without a click: the empty text raises the box,
        // and the row in use, 151, is put back.
        setText(d, IDC_DESDE, "");
        nombre = textOf(d, IDC_NOMBRE);
        desde = textOf(d, IDC_DESDE);
    });
    EXPECT_EQ(nombre, "prueba");
    EXPECT_EQ(desde, "151");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Introduzca un número entero.");
}

TEST_F(Dialogos, SavingWritesEverySampleAndTheClosingBlockAndSavingAgainReplacesIt)
{
    g_nMuestras = 3;
    g_aDatos[0] = 52;
    g_aDatos[1] = 47;
    g_aDatos[2] = 50;
    CPTablaDatos dlg;
    std::string campo;
    runModal(dlg, [&](CDialog& d) {
        typeInto(d, IDC_NOMBRE, "prueba");
        // Saved twice on purpose: the expected text holds the rows and the block once, so
        // appending on the second save would fail.
        click(d, IDC_GUARDAR);
        click(d, IDC_GUARDAR);
        campo = textOf(d, IDC_NOMBRE);
    });
    // In memory the lines end in a bare line feed; the file has CR LF and the single byte F1 for
    // the ñ. The o after \xF1 is no hexadecimal digit, so the escape ends there.
    const std::string esperado = "1\t52\r\n2\t47\r\n3\t50\r\n"
                                 "\r\n\r\n\r\nNumero de muestras generadas 3.\r\n"
                                 "\r\n\r\n\r\nNumero de piezas aceptables del lote 50.\r\n"
                                 "\r\n\r\n\r\nNumero de piezas defectuosas del lote 50.\r\n"
                                 "\r\n\r\n\r\nVariable Binomial.\r\n"
                                 "\r\nEl tama\xF1o de la muestra es 100.\r\n"
                                 "\r\n\r\n\r\n"
                                 "Programa URNAS.\r\nVexmoro.\r\n";
    EXPECT_EQ(readFile("prueba_urnas.zev"), esperado);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "Los datos se han guardado correctamente en el fichero prueba_urnas.zev");
    EXPECT_EQ(boxes.shown()[1].caption, "");
    EXPECT_EQ(boxes.shown()[1].type, MB_ICONINFORMATION);
    EXPECT_EQ(campo, "prueba");
    EXPECT_EQ(files(), (std::vector<std::string>{"prueba_urnas.zev"}));
}

} // namespace
