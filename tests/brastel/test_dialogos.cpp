// The dialogs of the diffusion program — the four option dialogs and the
// table of data with its file — driven through the modal seam with clicks
// and typing, in a temporary current folder.
#include "modules/brastel/experimento.h"
#include "modules/brastel/opcionesautomaticodlg.h"
#include "modules/brastel/opcionesmanualdlg.h"
#include "modules/brastel/plantillas.h"
#include "modules/brastel/ptabladatos.h"
#include "modules/brastel/unamuestradlg.h"
#include "modules/brastel/variasmuestrasdlg.h"
#include "tests/support/testkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace testkit;
using namespace brastel;
namespace fs = std::filesystem;

namespace {

// A message box reduced to text and caption so that whole lists compare with ==. The box type is
// left out here, and the tests that care about it read it from cajas.shown() instead.
struct Caja {
    std::string texto;
    std::string titulo;
    bool operator==(const Caja&) const = default;
};

// GoogleTest prints values through operator<<, so a failed comparison of box lists shows the
// caption and text of each box instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Caja& c) { return o << "[" << c.titulo << "|" << c.texto << "]"; }

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public FolderTest {
protected:
    // The simulation mode and the run records are globals, so they are reset on both sides of a
    // test and a record accepted in one test can't make the next one start in the wrong mode.
    void SetUp() override { IniciaEstadoDifusion(); }
    void TearDown() override { IniciaEstadoDifusion(); }
    // Runs the dialog modally with accion acting on it while it is open, and gives back the value
    // it ended with. Whatever a test wants to know of the open dialog must be copied out inside
    // accion.
    static int corre(CDialog& dlg, std::function<void(CDialog&)> accion) { return runModal(dlg, std::move(accion)); }
    std::vector<Caja> cajasMostradas() const
    {
        std::vector<Caja> c;
        for (const auto& b : cajas.shown())
            c.push_back({b.text, b.caption});
        return c;
    }

    // A reference to boxes and not a copy, so cajas.clear() empties the very record that
    // cajasMostradas() reads.
    BoxScript& cajas = boxes;
};

// The id of the control of d that has the focus.
int conFoco(CDialog& d)
{
    // Qt's focusWidget() answers for the dialog's own window even when that window is not the
    // active one. With no focused child, or one without a ctrlId property, the result is 0.
    QWidget* w = d.widget()->focusWidget();
    return w ? w->property("ctrlId").toInt() : 0;
}

// These texts are compared character by character, blanks included: this caption has no trailing
// blank while the next one has. Tidying a constant makes its rows fail.
const Caja kBolasNegativas{"Error 1002: No se permite un número negativo de bolas", "Mensaje de Error"};
const Caja kConjuntoVacio{"Error 1002: No se permite conjunto vacío ", "Mensaje de Error "};
const Caja kExtraccionesNulas{" Error 1003: No puede haber un número nulo de extracciones ", "Mensaje de Error "};
const Caja kExtraccionesNegativas{" Error 1002: No se permite un número negativo de extracciones", "Mensaje de Error "};
const Caja kSinEquilibrio{"Error 1004: Nunca se alcanzará el equilibrio ", " Mensaje de error"};
// The text says Warning, yet in the one-sample dialog this box refuses the input as the errors do:
// the dialog stays open and no record is made.
const Caja kMaximoBolas{"Warning: Número máximo de bolas 50", "Aviso"};
const Caja kMaximoExtracciones{"Warning: Número máximo de extracciones 2000", "Aviso"};
// The caption is empty because sinTituloDelMarco blanks it on the recorded side. The same text
// also tells the one-sample test which box type to expect.
const Caja kNoEntero{"Introduzca un número entero.", ""};

// The framework's box has the program's name as caption: only its text is
// compared.
std::vector<Caja> sinTituloDelMarco(std::vector<Caja> cajas)
{
    // rfind with position 0 is a starts-with test. It catches both the plain integer box and the
    // range boxes, such as "Introduzca un número entero entre 2 y 100.", and leaves the captions
    // of the program's own boxes to be compared.
    for (Caja& c : cajas)
        if (c.texto.rfind("Introduzca", 0) == 0)
            c.titulo = "";
    return cajas;
}

} // namespace

// --- Option dialogs ----------------------------------------------------------

TEST_F(Dialogos, OneSampleChecksInOrderAndAcceptsOnlyWithAceptar)
{
    // Rows with several faults pin the order of the checks, since one box alone may appear: 0
    // balls with 0 extractions reports just the empty set. The equilibrium rows need more
    // extractions than half the balls rounded down, so 10 and 11 balls both refuse 5 and take 6.
    struct Caso {
        const char* bolas;
        const char* extracciones;
        std::vector<Caja> cajas; // empty when accepted
    } casos[] = {
        {"10", "6", {}},
        {"10", "5", {kSinEquilibrio}},
        {"11", "5", {kSinEquilibrio}},
        {"11", "6", {}},
        {"-4", "20", {kBolasNegativas}},
        {"0", "0", {kConjuntoVacio}},
        {"5", "0", {kExtraccionesNulas}},
        {"5", "-3", {kExtraccionesNegativas}},
        {"60", "100", {kMaximoBolas}},
        {"50", "2001", {kMaximoExtracciones}},
        {"50", "2000", {}},
        {"diez", "20", {kNoEntero}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bolas) + " " + c.extracciones);
        // An accepted row leaves its record and mode behind. Without this reset a refused row
        // after it would not find SimulationMode::None.
        IniciaEstadoDifusion();
        cajas.clear();
        CUnaMuestraDlg dlg;
        bool abierto = false;
        corre(dlg, [&](CDialog& d) {
            typeInto(d, IDC_BOLAS, c.bolas);
            typeInto(d, IDC_EXTRACCIONES, c.extracciones);
            // The second option is not the default one, so finding ChartVariant::NullValue in the
            // record shows that the radio choice was read and not just left at its start value.
            click(d, IDC_SEGUNDA_OPCION);
            click(d, IDC_ACEPTAR);
            // Read before the modal loop ends, because this tells whether Aceptar itself closed
            // the dialog. After corre returns the question no longer has an answer.
            abierto = d.isOpen();
        });
        const bool aceptado = c.cajas.empty();
        EXPECT_EQ(sinTituloDelMarco(cajasMostradas()), c.cajas);
        // The integer box comes from the framework with an exclamation icon, while the dialog's
        // own checks use the error icon. The type is chosen by text because Caja doesn't hold it.
        for (const auto& b : cajas.shown())
            EXPECT_EQ(b.type, b.text == kNoEntero.texto ? MB_OK | MB_ICONEXCLAMATION : MB_ICONERROR);
        EXPECT_EQ(abierto, !aceptado);
        // This must be an ASSERT: the lines below dereference g_pOneSampleRun, which would be null
        // if the row was not accepted.
        ASSERT_EQ(g_SimulationMode, aceptado ? SimulationMode::OneSample : SimulationMode::None);
        if (aceptado) {
            EXPECT_EQ(g_pOneSampleRun->BallCount, std::stoi(c.bolas));
            EXPECT_EQ(g_pOneSampleRun->Extractions, std::stoi(c.extracciones));
            EXPECT_EQ(g_pOneSampleRun->Variant, ChartVariant::NullValue);
        }
    }
}

TEST_F(Dialogos, ManualChecksInOrder)
{
    // The texts are written out here because they differ from the shared constants in wording and
    // blanks. The rows sit on both sides of each limit, 0 and 1, 50 and 51, and an empty field
    // counts as not being an integer.
    struct Caso {
        const char* bolas;
        std::vector<Caja> cajas;
    } casos[] = {
        {"0", {{" Error 1002: No se permite el conjunto vacío ", " Mensaje de Error "}}},
        {"-1", {{" Error 1002: No se permite un número negativo de bolas", "Mensaje de Error"}}},
        {"51", {{" Warning: Número máximo de bolas rojas es 50", "Aviso"}}},
        {"", {kNoEntero}},
        {"50", {}},
        {"1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bolas);
        IniciaEstadoDifusion();
        cajas.clear();
        COpcionesManualDlg dlg;
        bool abierto = false;
        corre(dlg, [&](CDialog& d) {
            typeInto(d, IDC_BOLAS_MANUAL, c.bolas);
            click(d, IDC_ACEPTAR);
            abierto = d.isOpen();
        });
        EXPECT_EQ(sinTituloDelMarco(cajasMostradas()), c.cajas);
        // In this dialog any box means a refusal, so the list of boxes alone decides whether it
        // stays open and whether a record exists.
        EXPECT_EQ(abierto, !c.cajas.empty());
        ASSERT_EQ(g_SimulationMode, c.cajas.empty() ? SimulationMode::Manual : SimulationMode::None);
        if (c.cajas.empty()) {
            EXPECT_EQ(g_pManualRun->BallCount, std::stoi(c.bolas));
        }
    }
}

TEST_F(Dialogos, SeveralSamplesWarnsOfAnOddNumberGoesOnAndLimitsItsFieldsToTheirRanges)
{
    // The odd-number box is a warning that lets the input through. A box therefore doesn't imply a
    // refusal in this dialog, which is why each row carries its own aceptado flag.
    const Caja impar{" Warning 1005: Nunca se alcanzará el equilibrio ", "Mensaje"};
    const Caja sinEquilibrio{"Error 1004: Nunca se alcanzará el equilibrio", " Mensaje de error "};
    // With 15 balls, 7 extractions are not above 15 / 2 = 7, so the warning is followed by the
    // error; 8 pass with the warning alone. With 16 balls, 8 extractions and 1 sample just the
    // range box appears, which shows that the field ranges are checked before the equilibrium.
    struct Caso {
        std::array<const char*, 3> campos; // balls, extractions, samples
        std::vector<Caja> cajas;
        bool aceptado;
    } casos[] = {
        {{"15", "8", "2"}, {impar}, true},
        {{"15", "7", "2"}, {impar, sinEquilibrio}, false},
        {{"16", "9", "100"}, {}, true},
        {{"16", "8", "1"}, {{"Introduzca un número entero entre 2 y 100.", ""}}, false},
        {{"51", "50", "2"}, {{"Introduzca un número entero entre 1 y 50.", ""}}, false},
        {{"16", "2001", "2"}, {{"Introduzca un número entero entre 1 y 2000.", ""}}, false},
        {{"1", "1", "2"}, {impar}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campos[0]) + " " + c.campos[1] + " " + c.campos[2]);
        IniciaEstadoDifusion();
        cajas.clear();
        CVariasMuestrasDlg dlg;
        bool abierto = false;
        corre(dlg, [&](CDialog& d) {
            typeInto(d, IDC_BOLAS, c.campos[0]);
            typeInto(d, IDC_EXTRACCIONES_VARIAS, c.campos[1]);
            typeInto(d, IDC_MUESTRAS, c.campos[2]);
            click(d, IDC_ACEPTAR);
            abierto = d.isOpen();
        });
        EXPECT_EQ(sinTituloDelMarco(cajasMostradas()), c.cajas);
        EXPECT_EQ(abierto, !c.aceptado);
        // Stops the test before g_pSeveralSamplesRun is read when the mode is not the expected
        // one.
        ASSERT_EQ(g_SimulationMode, c.aceptado ? SimulationMode::SeveralSamples : SimulationMode::None);
        if (c.aceptado) {
            EXPECT_EQ(g_pSeveralSamplesRun->Samples, std::stoi(c.campos[2]));
            EXPECT_EQ(g_pSeveralSamplesRun->Variant, ChartVariant::Equilibrium);
        }
    }
}

TEST_F(Dialogos, EachOptionDialogOpensWithItsDefaultsAndTheFocusOnItsFirstFieldTabInExchangeOrder)
{
    struct Caso {
        // A factory and not a dialog, because each row is opened twice and every opening needs a
        // newly built object.
        std::function<std::unique_ptr<CDialog>()> crea;
        std::vector<std::pair<int, std::string>> campos; // the edits and what they show
        // The list ends with the control it began with, since the loop below records the return of
        // the focus before it stops.
        std::vector<int> tabulador;                      // the focus, Tab after Tab
    } casos[] = {
        {[] { return std::make_unique<CUnaMuestraDlg>(); }, {{IDC_BOLAS, "10"}, {IDC_EXTRACCIONES, "20"}},
            {IDC_BOLAS, IDC_EXTRACCIONES, IDC_PRIMERA_OPCION, IDC_ACEPTAR, IDC_BOLAS}},
        {[] { return std::make_unique<COpcionesManualDlg>(); }, {{IDC_BOLAS_MANUAL, "16"}},
            {IDC_BOLAS_MANUAL, IDC_ACEPTAR, IDC_BOLAS_MANUAL}},
        {[] { return std::make_unique<CVariasMuestrasDlg>(); },
            {{IDC_BOLAS, "16"}, {IDC_EXTRACCIONES_VARIAS, "50"}, {IDC_MUESTRAS, "2"}},
            {IDC_BOLAS, IDC_EXTRACCIONES_VARIAS, IDC_MUESTRAS, IDC_PRIMERA_OPCION, IDC_ACEPTAR, IDC_BOLAS}},
        {[] { return std::make_unique<COpcionesAutomaticoDlg>(); }, {}, {IDC_PRIMERA_OPCION, IDOK, IDC_PRIMERA_OPCION}},
    };
    for (const Caso& c : casos) {
        // Twice: what was typed and accepted the first time is not shown the
        // second.
        for (int vez = 0; vez < 2; ++vez) {
            // The module state is deliberately not reset between the two passes: the second opens
            // while the record accepted in the first still exists and must show the defaults all
            // the same.
            auto dlg = c.crea();
            SCOPED_TRACE(dlg->dialogTemplate().caption + " " + std::to_string(vez));
            std::vector<int> focos;
            // Starts as false so that the check after corre fails if the action never ran.
            bool primeraMarcada = false;
            corre(*dlg, [&](CDialog& d) {
                for (const auto& [id, texto] : c.campos)
                    EXPECT_EQ(textOf(d, id), texto);
                // The manual dialog has no radio buttons, so a null widget counts as passed.
                auto* primera = qobject_cast<QAbstractButton*>(d.controlWidget(IDC_PRIMERA_OPCION));
                primeraMarcada = primera == nullptr || primera->isChecked();
                // Tab until the focus comes back to the first field; the
                // radio group counts once, whichever of its buttons Tab visits.
                focos.push_back(conFoco(d));
                // At the start front and back are the same entry, hence the test for size 1. The
                // manual dialog gives field, Aceptar, field and stops after two Tabs. The limit of
                // 10 ends the loop if the focus never comes back.
                for (int k = 0; k < 10 && (focos.size() == 1 || focos.back() != focos.front()); ++k) {
                    key(d, Qt::Key_Tab);
                    if (conFoco(d) != IDC_SEGUNDA_OPCION)
                        focos.push_back(conFoco(d));
                }
                // 7 is accepted in every field at once: 7 balls with 7 extractions can reach the
                // limit, and 7 samples lie between 2 and 100. It also differs from every default,
                // so a value carried over would show in the second pass.
                for (const auto& [id, texto] : c.campos)
                    typeInto(d, id, "7");
                if (d.controlWidget(IDC_SEGUNDA_OPCION))
                    click(d, IDC_SEGUNDA_OPCION);
                // The dialog of the automatic choice has no IDC_ACEPTAR button and is accepted
                // through IDOK.
                click(d, d.controlWidget(IDC_ACEPTAR) ? IDC_ACEPTAR : IDOK);
            });
            EXPECT_EQ(focos, c.tabulador);
            EXPECT_TRUE(primeraMarcada);
        }
    }
}

TEST_F(Dialogos, EnterInAFieldOrEscapeClosesTheOptionDialogsWithoutARecord)
{
    struct Caso {
        // Each key gets a dialog of its own, because either one closes it.
        std::function<std::unique_ptr<CDialog>()> crea;
        int campo;
    } casos[] = {
        {[] { return std::make_unique<CUnaMuestraDlg>(); }, IDC_EXTRACCIONES},
        {[] { return std::make_unique<COpcionesManualDlg>(); }, IDC_BOLAS_MANUAL},
        {[] { return std::make_unique<CVariasMuestrasDlg>(); }, IDC_MUESTRAS},
    };
    for (const Caso& c : casos) {
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
            auto dlg = c.crea();
            SCOPED_TRACE(dlg->dialogTemplate().caption + (tecla == Qt::Key_Return ? " Enter" : " Escape"));
            bool abierto = true;
            corre(*dlg, [&](CDialog& d) {
                // 40 is valid in each of the three fields beside the other defaults, so the
                // missing record is due to the key and not to a refused value.
                typeInto(d, c.campo, "40");
                key(d, tecla);
                abierto = d.isOpen();
            });
            EXPECT_FALSE(abierto);
            // The loop never resets the state, so a single record made by any earlier row would
            // show up here.
            EXPECT_EQ(g_SimulationMode, SimulationMode::None);
            EXPECT_TRUE(cajas.shown().empty());
        }
    }
    // The framework's OK still reads the fields, with their ranges.
    CVariasMuestrasDlg dlg;
    // Starts as false, so only a dialog really seen open after Enter passes the check below.
    bool abierto = false;
    corre(dlg, [&](CDialog& d) {
        // One sample is below the range of 2 to 100. Enter then shows the range box and keeps the
        // dialog open, unlike in the loop above where the values were valid.
        typeInto(d, IDC_MUESTRAS, "1");
        key(d, Qt::Key_Return);
        abierto = d.isOpen();
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(sinTituloDelMarco(cajasMostradas()), (std::vector<Caja>{{"Introduzca un número entero entre 2 y 100.", ""}}));
    EXPECT_EQ(g_SimulationMode, SimulationMode::None);
}

TEST_F(Dialogos, TheAutomaticChoiceIsStoredByItsOkAlone)
{
    {
        // The second option is marked before Escape, so the choice would change here if the click
        // alone stored it. It must still be the start value, one sample.
        COpcionesAutomaticoDlg dlg;
        EXPECT_EQ(corre(dlg, [](CDialog& d) {
            click(d, IDC_SEGUNDA_OPCION);
            key(d, Qt::Key_Escape);
        }), IDCANCEL);
        EXPECT_EQ(g_AutomaticChoice, kEleccionUnaMuestra);
    }
    COpcionesAutomaticoDlg dlg;
    // The same click followed by Enter, which acts as OK in this dialog and stores the choice.
    EXPECT_EQ(corre(dlg, [](CDialog& d) {
        click(d, IDC_SEGUNDA_OPCION);
        key(d, Qt::Key_Return);
    }), IDOK);
    EXPECT_EQ(g_AutomaticChoice, kEleccionVariasMuestras);
}

// --- The table of data -------------------------------------------------------

namespace {

// A copy of everything visible on one page of the table. Tests take several in a row and compare
// them once the dialog has closed.
struct Pagina {
    std::vector<std::vector<std::string>> filas; // columns 0..3 of each row shown
    // PRIMERAS, ULTIMAS, ANTERIORES, SIGUIENTES and the first-row edit.
    std::array<bool, 5> habilitados{};
    // Kept as text because the field can hold a number that was refused, such as 251, and not the
    // row the page really starts on.
    std::string desde;
};

// The cast is unchecked, so d must be a CPTabladatos. Data rows are read from 1, and an empty
// table gives no rows.
Pagina PaginaDe(CDialog& d)
{
    auto& tabla = static_cast<CPTabladatos&>(d).m_Tabla;
    Pagina p;
    for (int i = 1; i <= tabla.shownRows(); ++i)
        p.filas.push_back({tabla.cellText(i, 0), tabla.cellText(i, 1), tabla.cellText(i, 2), tabla.cellText(i, 3)});
    p.habilitados = {enabled(d, IDC_PRIMERAS_DATOS), enabled(d, IDC_ULTIMAS_DATOS), enabled(d, IDC_ANTERIORES_DATOS),
        enabled(d, IDC_SIGUIENTES_DATOS), enabled(d, IDC_DESDE_DATOS)};
    p.desde = textOf(d, IDC_DESDE_DATOS);
    return p;
}

using Filas = std::vector<std::vector<std::string>>;

// A manual series of 2 balls after 3 extractions: 2, 1, 0 and 1 ball in A,
// the equilibrium at the first, A empty after the second.
void seriesManual()
{
    // This must come first, as it makes the record filled below and sets Trajectory[0] to the 2
    // starting balls. Trajectory[j] is the count after j extractions, while a mark at index j
    // belongs to extraction j + 1.
    AceptaManual({2});
    ManualRun& r = *g_pManualRun;
    r.Trajectory[1] = 1;
    r.Trajectory[2] = 0;
    r.Trajectory[3] = 1;
    r.EquilibriumMarks[0] = 1;
    r.NullMarks[1] = 1;
    // The table on screen shows as many rows as Steps says. The values above would stay hidden
    // with Steps at 0.
    r.Steps = 3;
}

// The file has one byte per accented letter, hence the hexadecimal escapes. The literal is split
// after \xED because the c of "culas" is itself a hexadecimal digit and would be taken into the
// escape.
const std::string kCierreManual = "\r\n\r\nOpci\xF3n Manual\r\nEl n\xFAmero de part\xED" "culas iniciales es de 2\r\n "
                                  "\r\n\r\n\r\nPrograma\tBrastel\r\n\r\n\r\nVexmoro";

std::string lineasDeCeros(int desde, int hasta)
{
    // Both ends are included: 5 to 51 gives 47 lines, which complete the four that the manual
    // series fills.
    std::string s;
    for (int i = desde; i <= hasta; ++i)
        s += std::to_string(i) + "\t0\t0\t0\r\n";
    return s;
}

} // namespace

TEST_F(Dialogos, EveryModeShowsItsRowsAndSavesItsFileByteForByte)
{
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        Filas filas;
        std::array<bool, 5> habilitados;
        std::string fichero;
    } casos[] = {
        {"manual", seriesManual,
            {{"1", "2", "0", "0"}, {"2", "1", "1", "1"}, {"3", "0", "0", "0"}}, {false, false, false, false, false},
            "1\t2\t1\t0\r\n2\t1\t0\t1\r\n3\t0\t0\t0\r\n4\t1\t0\t0\r\n" + lineasDeCeros(5, 51) + kCierreManual},
        {"manual sin extracciones", [] { AceptaManual({2}); }, {}, {false, false, false, false, false},
            "1\t2\t0\t0\r\n" + lineasDeCeros(2, 51) + kCierreManual},
        {"una muestra, equilibrio",
            [] {
                // Six extractions give seven trajectory entries, counting the start. The table and
                // the file stop at six rows, so the final 6 appears in neither.
                AceptaUnaMuestra({10, 6, ChartVariant::Equilibrium});
                OneSampleRun& r = *g_pOneSampleRun;
                r.Trajectory = {10, 9, 8, 9, 8, 7, 6};
                r.ChartTally = {0, 2, 0, 1, 0, 0, 0};
                r.OtherTally = {0, 0, 1, 0, 0, 0, 0};
                // The screen divides the charted tally by the runs, 2 / 2 = 1.000000 and 1 / 2 =
                // 0.500000, while the file keeps the plain counts 2 and 1.
                r.Runs = 2;
            },
            {{"1", "10", "0.000000", "0"}, {"2", "9", "0.000000", "0"}, {"3", "8", "1.000000", "1"},
                {"4", "9", "0.000000", "0"}, {"5", "8", "0.500000", "0"}, {"6", "7", "0.000000", "0"}},
            {false, false, false, false, false},
            "1\t0\t10\t0\r\n2\t2\t9\t0\r\n3\t0\t8\t1\r\n4\t1\t9\t0\r\n5\t0\t8\t0\r\n6\t0\t7\t0\r\n"
            "\r\n\r\nOpci\xF3n Autom\xE1tico\r\nEl n\xFAmero de part\xED" "culas iniciales es de 10\r\n "
            "\r\nEl n\xFAmero de extracciones es de 6\r\n\r\n\r\nPrograma\tBrastel\r\n\r\n\r\nVexmoro"},
        {"una muestra, valor nulo",
            [] {
                // With the null value charted the two tallies change places on screen: the charted
                // 3 goes to the last column and the other tally's 4 to the equilibrium one, both
                // undivided.
                AceptaUnaMuestra({2, 2, ChartVariant::NullValue});
                OneSampleRun& r = *g_pOneSampleRun;
                r.Trajectory = {2, 1, 0};
                r.ChartTally = {0, 3, 0};
                r.OtherTally = {4, 0, 0};
                r.Runs = 4;
            },
            {{"1", "2", "0.000000", "0"}, {"2", "1", "4", "3"}}, {false, false, false, false, false},
            "1\t0\t4\t2\r\n2\t3\t0\t1\r\n"
            "\r\n\r\nOpci\xF3n Autom\xE1tico\r\nEl n\xFAmero de part\xED" "culas iniciales es de 2\r\n "
            "\r\nEl n\xFAmero de extracciones es de 2\r\n\r\n\r\nPrograma\tBrastel\r\n\r\n\r\nVexmoro"},
        {"varias muestras, valor nulo",
            [] {
                AceptaVariasMuestras({2, 2, 4, ChartVariant::NullValue});
                // Halves and quarters are exact in a float, so their six printed decimals can be
                // compared as text.
                g_pSeveralSamplesRun->Result = {0.5f, 0.25f};
                g_pSeveralSamplesRun->Other = {0.75f, 0.0f};
            },
            {{"1", "0", "0.000000", "0.500000"}, {"2", "0", "0.750000", "0.250000"}},
            {false, false, false, false, false},
            "1\t0.750000\t0.500000\r\n2\t0.000000\t0.250000\r\n"
            "\r\n\r\nOpci\xF3n Muestreo\r\nEl n\xFAmero de part\xED" "culas iniciales es de 2\r\n "
            "\r\nEl n\xFAmero de extracciones es de 2\r\nEl n\xFAmero de muestras tomadas es de 4 "
            "\r\n\r\n\r\nPrograma\tBrastel\r\n\r\n\r\nVexmoro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IniciaEstadoDifusion();
        // The record has to be in place before the table opens, since its rows, buttons and
        // first-row field are all checked as they stand on opening.
        c.prepara();
        cajas.clear();
        CPTabladatos dlg;
        Pagina vista;
        corre(dlg, [&](CDialog& d) {
            // Taken before saving, so the page is compared as it opened.
            vista = PaginaDe(d);
            typeInto(d, IDC_NOMBRE_DATOS, "muestra");
            click(d, IDC_GUARDAR_DATOS);
        });
        EXPECT_EQ(vista.filas, c.filas);
        EXPECT_EQ(vista.habilitados, c.habilitados);
        EXPECT_EQ(vista.desde, "1");
        EXPECT_EQ(readFile("muestra_Brastel.wvk"), c.fichero);
        // Guards the indexing below: with no box recorded, shown()[0] would read past the end.
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, " Los datos se han guardado correctamente en el fichero muestra_Brastel.wvk");
        EXPECT_EQ(cajas.shown()[0].caption, "");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
        // Every row saves under the same name. Without the removal a failed save could pass by
        // reading the previous row's file.
        fs::remove("muestra_Brastel.wvk");
    }
}

TEST_F(Dialogos, AManualTableShowsAllItsRowsFromTheFirstWhateverFirstRowIsTyped)
{
    seriesManual();
    CPTabladatos dlg;
    Pagina vista;
    corre(dlg, [&](CDialog& d) {
        // The series has just 3 rows, yet 40 is accepted without a box and the page still begins
        // at row 1. Only 52 brings the error.
        setText(d, IDC_DESDE_DATOS, "40"); // up to 51 is accepted
        vista = PaginaDe(d);
        setText(d, IDC_DESDE_DATOS, "52");
    });
    EXPECT_EQ(vista.desde, "40");
    ASSERT_EQ(vista.filas.size(), 3u);
    EXPECT_EQ(vista.filas[0][0], "1");
    EXPECT_EQ(sinTituloDelMarco(cajasMostradas()),
        (std::vector<Caja>{{"ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y el número "
                            "de simulaciones hechas",
            "ERROR 1201"}}));
}

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    expectColumnsShownWhole(3, 250, [](int extracciones) {
        // As many balls as the extractions allow for an equilibrium.
        const int bolas = std::min(kMaxBolas, extracciones + 1);
        // The preparation is used for more than one table size, so each use starts from a clean
        // state and not from the previous record.
        IniciaEstadoDifusion();
        AceptaUnaMuestra({bolas, extracciones, ChartVariant::Equilibrium});
        ASSERT_NE(g_pOneSampleRun, nullptr);
        OneSampleRun& r = *g_pOneSampleRun;
        for (int j = 0; j <= extracciones; ++j) {
            r.ChartTally[std::size_t(j)] = j;
            r.OtherTally[std::size_t(j)] = 2 * j;
            // Runs from the full count down to 0 and starts again: with 4 balls, 4, 3, 2, 1, 0, 4.
            // Every possible count thus appears in its column.
            r.Trajectory[std::size_t(j)] = bolas - j % (bolas + 1);
        }
        r.Runs = 3;
    }, [] { return std::make_unique<CPTabladatos>(); });
}

TEST_F(Dialogos, ALongOneSampleTableOpensOnItsLastPageAndARefusedRowLeavesTheTypedText)
{
    // Tallies that tell their extraction: the charted one is j, the other
    // one 2j, in one run.
    AceptaUnaMuestra({10, 250, ChartVariant::Equilibrium});
    OneSampleRun& r = *g_pOneSampleRun;
    for (int j = 0; j <= 250; ++j) {
        r.ChartTally[std::size_t(j)] = j;
        r.OtherTally[std::size_t(j)] = 2 * j;
        // The remainder by 11 keeps the count between 0 and 10, the range that 10 balls allow.
        r.Trajectory[std::size_t(j)] = j % 11;
    }
    // One run leaves the tallies unchanged by the division, so a cell tells directly which entry
    // it came from.
    r.Runs = 1;
    CPTabladatos dlg;
    std::vector<Pagina> vistas;
    corre(dlg, [&](CDialog& d) {
        vistas.push_back(PaginaDe(d));
        // Going to the first page and back to the last must give exactly the page the table opened
        // on.
        click(d, IDC_PRIMERAS_DATOS);
        click(d, IDC_ULTIMAS_DATOS);
        vistas.push_back(PaginaDe(d));
        // One more than the 250 rows: refused with a box, the page unmoved and the typed 251 left
        // in the field.
        setText(d, IDC_DESDE_DATOS, "251");
        vistas.push_back(PaginaDe(d));
        // Text that is no integer is handled differently: after its box the field shows the page's
        // first row, 151, again.
        setText(d, IDC_DESDE_DATOS, "tres");
        vistas.push_back(PaginaDe(d));
        click(d, IDC_ANTERIORES_DATOS);
        vistas.push_back(PaginaDe(d));
    });
    ASSERT_EQ(vistas.size(), 5u);
    // Rows 151..250; the first row of the page shows its own extraction's
    // entries in every column.
    EXPECT_EQ(vistas[0].desde, "151");
    ASSERT_EQ(vistas[0].filas.size(), 100u);
    // Row 151 stands for index 150 of the trajectory, 150 % 11 = 7, and of the other tally, 2 *
    // 150 = 300. The equilibrium column reads entry 149 of the charted tally.
    EXPECT_EQ(vistas[0].filas[0], (std::vector<std::string>{"151", "7", "149.000000", "300"}));
    EXPECT_EQ(vistas[0].filas[99][0], "250");
    EXPECT_EQ(vistas[0].habilitados, (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(vistas[1].desde, "151");
    EXPECT_EQ(vistas[1].filas, vistas[0].filas);
    EXPECT_EQ(vistas[2].desde, "251");
    EXPECT_EQ(vistas[2].filas, vistas[0].filas);
    EXPECT_EQ(vistas[3].desde, "151");
    // One page back is 100 rows, 151 - 100 = 51. With fewer than 100 rows before it, the button
    // for the previous page is then disabled.
    EXPECT_EQ(vistas[4].desde, "51");
    EXPECT_EQ(vistas[4].filas.front()[0], "51");
    EXPECT_EQ(vistas[4].habilitados, (std::array<bool, 5>{true, true, false, true, true}));
    EXPECT_EQ(sinTituloDelMarco(cajasMostradas()),
        (std::vector<Caja>{{"ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y el número "
                            "de simulaciones hechas",
                               "ERROR 1201"},
            kNoEntero}));
}

TEST_F(Dialogos, WithNoOptionsTheTableKeepsItsTitlesPagesOnlyTheNumberAndSavesNothing)
{
    CPTabladatos dlg;
    std::vector<Pagina> vistas;
    std::vector<std::string> titulos;
    corre(dlg, [&](CDialog& d) {
        vistas.push_back(PaginaDe(d));
        titulos = static_cast<CPTabladatos&>(d).m_Tabla.headerTitles();
        // With no record there are no rows, yet the next-page button still adds 100 to the
        // first-row number.
        click(d, IDC_SIGUIENTES_DATOS);
        vistas.push_back(PaginaDe(d));
        click(d, IDC_ULTIMAS_DATOS);
        vistas.push_back(PaginaDe(d));
        setText(d, IDC_DESDE_DATOS, "7");
        typeInto(d, IDC_NOMBRE_DATOS, "nada");
        click(d, IDC_GUARDAR_DATOS);
        vistas.push_back(PaginaDe(d));
    });
    EXPECT_EQ(titulos, (std::vector<std::string>{"Nº EXTRACCIÓN", "BOLAS ROJAS EN A", "EQUILIBRIO", "VALOR NULO"}));
    ASSERT_EQ(vistas.size(), 4u);
    const std::array<bool, 5> todos{true, true, true, true, true};
    // The field after opening, next page, last page and typing 7. The last-page button leaves the
    // 100 as it is.
    const std::vector<std::string> desde{"0", "100", "100", "7"};
    for (std::size_t i = 0; i < vistas.size(); ++i) {
        EXPECT_TRUE(vistas[i].filas.empty()) << i;
        EXPECT_EQ(vistas[i].habilitados, todos) << i;
        EXPECT_EQ(vistas[i].desde, desde[i]) << i;
    }
    EXPECT_TRUE(cajas.shown().empty());
    // The folder belongs to this test, so an empty one proves that the save made no file under any
    // name.
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

TEST_F(Dialogos, SaveFailuresAndVolver)
{
    // There is data to save, so both failures come from the name alone.
    seriesManual();
    struct Caso {
        const char* nombre;
        Caja caja;
    } casos[] = {
        {"", {"ERROR 33: Debes dar algún nombre al fichero", "ERROR 33"}},
        {"no_existe/muestra", {"ERROR 34: Los datos no se han podido guardar correctamente", "ERROR 34 "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas.clear();
        CPTabladatos dlg;
        bool abierto = false;
        std::string nombre;
        corre(dlg, [&](CDialog& d) {
            typeInto(d, IDC_NOMBRE_DATOS, c.nombre);
            click(d, IDC_GUARDAR_DATOS);
            abierto = d.isOpen();
        });
        EXPECT_TRUE(abierto);
        EXPECT_EQ(cajasMostradas(), std::vector<Caja>{c.caja});
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    }
    // Neither failed save may leave an empty or partial file behind.
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    CPTabladatos dlg;
    EXPECT_EQ(corre(dlg, [](CDialog& d) { click(d, IDC_VOLVER_DATOS); }), IDOK);
}
