// The dialogs of the decay program — the two option chains with their
// panels, and the data table with its file — driven through the modal seam
// with clicks and typing, in a temporary current folder.
#include "modules/desintegrador/desintegradordlg.h"
#include "modules/desintegrador/opcionesautomatico.h"
#include "modules/desintegrador/opcionesmanual.h"
#include "modules/desintegrador/ptabladatos.h"
#include "platform/app.h"
#include "platform/crt.h"
#include "tests/desintegrador/cadenas.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace testkit;
using namespace desintegrador;
namespace fs = std::filesystem;

namespace {

// Fixture for the dialog tests. The dialogs share their choices and samples through global
// variables, and a save uses a name relative to the current folder, so a test starts from reset
// globals inside a fresh folder of its own. Tests queue steps in a ModalScript, open a dialog with
// DoModal, and then check the globals, the boxes gathered in cajas and the files left in the
// folder.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoDesintegrador();
        // The old folder is noted before the change of folder, since TearDown has to go back to
        // it.
        previa_ = fs::current_path();
        // mkdtemp replaces the six X in place, so the template must be a writable array and not a
        // pointer to a literal. Afterwards the same array holds the path of the new folder.
        char plantilla[] = "/tmp/dialogos_desintegrador_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        fs::current_path(carpeta_);
    }
    void TearDown() override
    {
        // The test leaves the folder before deleting it. remove_all deletes a symbolic link itself
        // and not its target, so the link to /dev/full that one test creates goes without touching
        // the device.
        fs::current_path(previa_);
        fs::remove_all(carpeta_);
    }
    // Names of the entries in the current folder, without their path. The iterator gives them in
    // no fixed order; the callers expect at most one entry, so the list is not sorted.
    static std::vector<std::string> ficheros()
    {
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(fs::current_path()))
            nombres.push_back(e.path().filename().string());
        return nombres;
    }
    static std::string leeFichero(const std::string& nombre)
    {
        // Binary mode keeps the bytes as they stand, so the expected texts must spell out \r\n. A
        // file that cannot be opened reads as an empty string, which then fails the comparison
        // with the expected content.
        std::ifstream f(nombre, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The table as DATOS opens it; accion acts on it while it is on screen.
    static void abreTabla(std::function<void(CPTabladatos&)> accion)
    {
        // The step is queued before DoModal, which does not return until the table has ended.
        // Capturing accion by reference works because the step runs inside that call. The cast
        // relies on the table being the first dialog opened while this script is alive.
        ModalScript guion;
        guion.then([&accion](CDialog& d) { accion(static_cast<CPTabladatos&>(d)); });
        CPTabladatos tabla;
        tabla.DoModal();
    }

    // Collects the message boxes for the whole test. A test that loops over several cases has to
    // clear it between them, or the count of boxes would include the earlier cases.
    BoxScript cajas;
    fs::path previa_, carpeta_;
};

// --- The chains ----------------------------------------------------------------

TEST_F(Dialogos, TheChooserStaysOnScreenUnderItsPanelAndEndsAfterIt)
{
    // The steps are used in the order the dialogs open: the first drives the chooser, and its
    // ACEPTAR opens the panel that the second one drives. The second step therefore runs while the
    // first click on IDC_ACEPTAR is still in progress.
    ModalScript guion;
    bool elegidoVisible = false;
    // Starts at -1, a value the chooser does not record, so the later check for 1 also proves that
    // the panel step ran.
    int variableDurante = -1;
    guion.then([](CDialog& d) {
        click(d, IDC_VARIABLE_POISSON_AUTOMATICA);
        click(d, IDC_ACEPTAR);
    });
    guion.then([&](CDialog& panel) {
        CDialog* elegido = plat::MainDialog(); // the first dialog open: the chooser
        elegidoVisible = elegido && elegido != &panel && elegido->isOpen() && elegido->widget()->isVisible();
        // Read while the panel is still open: the chosen variable must already be recorded at this
        // point, before the panel is accepted.
        variableDurante = g_nVariableAutomatica;
        typeInto(panel, IDC_LAMBDA_POISSON_AUTO, "2.5");
        typeInto(panel, IDC_TIEMPO_POISSON_AUTO, "40");
        typeInto(panel, IDC_SIMULACIONES_POISSON, "30");
        click(panel, IDC_ACEPTAR);
    });
    COpcionesAutomatico elegido;
    EXPECT_EQ(elegido.DoModal(), IDOK);
    EXPECT_TRUE(elegidoVisible);
    EXPECT_EQ(variableDurante, 1);
    // The dialogs are nested, so the inner one ends first: entry 0 is the panel and entry 1 the
    // chooser that waited under it.
    ASSERT_EQ(guion.ended().size(), 2u);
    EXPECT_EQ(guion.ended()[0].caption, "Panel de variable Poisson");
    EXPECT_EQ(guion.ended()[0].result, IDOK);
    EXPECT_EQ(guion.ended()[1].caption, "Panel de opciones automático");
    // Mode 2 is the accepted Poisson variable. Accepting a panel on the automatic side also sets
    // the manual mode to 0, so one side at a time holds the experiment.
    EXPECT_EQ(g_nModoAutomatico, 2);
    EXPECT_EQ(g_nModoManual, 0);
    EXPECT_EQ(g_fLambdaPoissonAuto, 2.5f);
    EXPECT_EQ(g_nTiempoPoissonAuto, 40);
    EXPECT_EQ(g_nSimulacionesPoisson, 30);
    EXPECT_TRUE(cajas.shown().empty());
}

TEST_F(Dialogos, PanelsOpenWithTheirOwnStartValues)
{
    // Values different from the panel's own. If the panel read the current globals, it would show
    // 3 and 7 instead of the 10 and 100 expected below.
    g_fLambdaManual = 3.0f;
    g_nParticulasManual = 7;
    // One panel and what it shows on opening: abre builds the chooser and runs it, variable is the
    // radio button that leads to the panel, and campos pairs the field identifiers with their
    // expected texts.
    struct Caso {
        std::function<int()> abre;
        int variable;
        std::vector<std::pair<int, std::string>> campos;
    } casos[] = {
        {[] { return COpcionesManual().DoModal(); }, IDC_VARIABLE_EXPONENCIAL_MANUAL,
            {{IDC_LAMBDA_MANUAL, "10"}, {IDC_PARTICULAS_MANUAL, "100"}}},
        {[] { return COpcionesManual().DoModal(); }, IDC_VARIABLE_POISSON_MANUAL,
            {{IDC_LAMBDA_POISSON, "0"}, {IDC_TIEMPO_POISSON, "100"}}},
        {[] { return COpcionesAutomatico().DoModal(); }, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_LAMBDA_AUTOMATICA, "10"}, {IDC_PARTICULAS_AUTOMATICAS, "100"}, {IDC_SIMULACIONES_EXPONENCIAL, "1"}}},
        {[] { return COpcionesAutomatico().DoModal(); }, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "0"}, {IDC_TIEMPO_POISSON_AUTO, "0"}, {IDC_SIMULACIONES_POISSON, "0"}}},
    };
    // The state is deliberately not reset between cases: the checks after the loop need the
    // globals set above to have come through all four panels.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variable);
        ModalScript guion;
        std::vector<std::pair<int, std::string>> vistos;
        guion.then([&c](CDialog& d) {
            click(d, c.variable);
            click(d, IDC_ACEPTAR);
        });
        // Reads the fields in the order of c.campos, so the two vectors can be compared whole, and
        // then leaves with Escape so that nothing shown in the panel is stored.
        guion.then([&](CDialog& d) {
            for (const auto& [id, texto] : c.campos)
                vistos.push_back({id, textOf(d, id)});
            key(d, Qt::Key_Escape);
        });
        c.abre();
        EXPECT_EQ(vistos, c.campos);
    }
    // Closing the panel kept the variable chosen and changed no mode.
    EXPECT_EQ(g_nVariableManual, 1);
    // 1 is the start value of the mode. Accepting the Poisson panel would have made it 2, and
    // accepting an automatic panel would have made it 0.
    EXPECT_EQ(g_nModoManual, 1);
    EXPECT_EQ(g_fLambdaManual, 3.0f);
}

TEST_F(Dialogos, EnterEscapeAndTheCloseBoxEndAChooserOrAPanelWithNoEffect)
{
    // The three ways to end a dialog without its buttons: 0 is Enter, 1 is Escape and 2 is closing
    // the window. Enter belongs with the other two here because it must not act as ACEPTAR.
    for (int como = 0; como < 3; ++como) {
        const auto cierra = [como](CDialog& d) {
            if (como == 0)
                key(d, Qt::Key_Return);
            else if (como == 1)
                key(d, Qt::Key_Escape);
            else
                d.widget()->close();
        };
        SCOPED_TRACE(como);
        // Each way starts from reset globals, so a value stored by an earlier pass cannot hide or
        // cause a failure in this one.
        IniciaEstadoDesintegrador();
        {
            // The chooser: no variable recorded, no panel.
            ModalScript guion;
            guion.then([&](CDialog& d) {
                click(d, IDC_VARIABLE_POISSON_MANUAL);
                cierra(d);
            });
            COpcionesManual().DoModal();
            // The Poisson button was clicked, which ACEPTAR would have recorded as 1. Staying at 0
            // shows that the click on the button alone records nothing.
            EXPECT_EQ(g_nVariableManual, 0);
        }
        {
            // The panel, with valid values typed: nothing becomes current.
            ModalScript guion;
            guion.then([](CDialog& d) { click(d, IDC_ACEPTAR); });
            // The typed values would pass the panel's checks, so a refusal cannot explain why
            // nothing is stored. Accepted with the initial single simulation they would give a
            // total of 50 * 1 = 50 and set the manual mode to 0; the checks below expect 100 and
            // 1.
            guion.then([&](CDialog& d) {
                typeInto(d, IDC_LAMBDA_AUTOMATICA, "2");
                typeInto(d, IDC_PARTICULAS_AUTOMATICAS, "50");
                cierra(d);
            });
            COpcionesAutomatico().DoModal();
            EXPECT_EQ(g_nModoAutomatico, 1);
            EXPECT_EQ(g_nModoManual, 1);
            EXPECT_FALSE(g_pMuestraAutomatica.has_value());
            EXPECT_EQ(g_nTotalAutomatico, 100);
        }
        EXPECT_TRUE(cajas.shown().empty());
    }
}

// Every refusal of the four panels: the box, and the panel still open with
// nothing stored.
TEST_F(Dialogos, PanelRefusals)
{
    // Caption of the warnings that the framework shows under the program's name. The boxes with a
    // caption of their own carry it in the table below.
    const std::string marco = plat::ProgramName();
    constexpr UINT kMarco = MB_OK | MB_ICONEXCLAMATION;
    const char* kError1003 = "Error 1003: No puede haber un número nulo de partículas o simulaciones";
    // One attempt at a panel. The number that opens nombre is the panel: 130 and 131 are the
    // manual exponential and Poisson ones, 134 and 135 the automatic ones. campos is typed in the
    // order listed, and fields left out keep their start values. An empty texto marks a case that
    // must be accepted. Cases with two bad fields fix which check comes first: in panel 135 an
    // unreadable number of samples is reported although the time of 999 is also out of range.
    struct Caso {
        const char* nombre;
        bool manual;
        int variable;
        cadenas::Campos campos;
        const char* texto;  // "" when accepted
        std::string titulo;
        UINT tipo;
    } casos[] = {
        {"130 lambda 10 accepted", true, IDC_VARIABLE_EXPONENCIAL_MANUAL,
            {{IDC_LAMBDA_MANUAL, "10"}, {IDC_PARTICULAS_MANUAL, "1200"}}, "", "", 0},
        {"130 lambda above 10", true, IDC_VARIABLE_EXPONENCIAL_MANUAL, {{IDC_LAMBDA_MANUAL, "10.5"}},
            "No se permite una lambda mayor que 10", marco, kMarco},
        {"130 lambda below 0.01", true, IDC_VARIABLE_EXPONENCIAL_MANUAL, {{IDC_LAMBDA_MANUAL, "0"}},
            "No se permite una lambda menor que 0.01", marco, kMarco},
        {"130 too many nuclei", true, IDC_VARIABLE_EXPONENCIAL_MANUAL, {{IDC_PARTICULAS_MANUAL, "1201"}},
            "Introduzca un número entero entre 1 y 1200.", marco, kMarco},
        {"130 lambda no number", true, IDC_VARIABLE_EXPONENCIAL_MANUAL, {{IDC_LAMBDA_MANUAL, "diez"}},
            "Introduzca un número.", marco, kMarco},
        {"131 opened and accepted at once", true, IDC_VARIABLE_POISSON_MANUAL, {},
            "Introduzca un número entre 0.01 y 10.", marco, kMarco},
        {"131 lambda out of range and a time not read", true, IDC_VARIABLE_POISSON_MANUAL,
            {{IDC_LAMBDA_POISSON, "11"}, {IDC_TIEMPO_POISSON, "x"}}, "Introduzca un número entre 0.01 y 10.", marco,
            kMarco},
        {"131 time above 300", true, IDC_VARIABLE_POISSON_MANUAL,
            {{IDC_LAMBDA_POISSON, "1"}, {IDC_TIEMPO_POISSON, "301"}}, "Introduzca un número entero entre 0 y 300.",
            marco, kMarco},
        {"134 product of 10000 accepted", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_PARTICULAS_AUTOMATICAS, "100"}, {IDC_SIMULACIONES_EXPONENCIAL, "100"}}, "", "", 0},
        {"134 product above 10000", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_PARTICULAS_AUTOMATICAS, "101"}, {IDC_SIMULACIONES_EXPONENCIAL, "100"}},
            "El número máximo de muestras es de 10000, se recuerda que el número total de muestras es el producto "
            "delnúmero de simulaciones por el número de partículas iniciales en cada muestra",
            "Información", MB_ICONINFORMATION},
        {"134 a product that would overflow", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_PARTICULAS_AUTOMATICAS, "65536"}, {IDC_SIMULACIONES_EXPONENCIAL, "65536"}},
            "El número máximo de muestras es de 10000, se recuerda que el número total de muestras es el producto "
            "delnúmero de simulaciones por el número de partículas iniciales en cada muestra",
            "Información", MB_ICONINFORMATION},
        {"134 two negative factors", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_PARTICULAS_AUTOMATICAS, "-10"}, {IDC_SIMULACIONES_EXPONENCIAL, "-10"}},
            "No se permiten números negativos", "Mensaje de Error", MB_ICONERROR},
        {"134 a zero factor", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA, {{IDC_SIMULACIONES_EXPONENCIAL, "0"}},
            kError1003, "Mensaje de Error", MB_ICONERROR},
        {"134 lambda first", false, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
            {{IDC_LAMBDA_AUTOMATICA, "12"}, {IDC_SIMULACIONES_EXPONENCIAL, "0"}},
            "No se permite una lambda mayor que 10", marco, kMarco},
        {"135 lambda 0.99 and time 300 accepted", false, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "0.99"}, {IDC_TIEMPO_POISSON_AUTO, "300"}, {IDC_SIMULACIONES_POISSON, "10000"}},
            "", "", 0},
        {"135 lambda 1 limits the time to 100", false, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "1"}, {IDC_TIEMPO_POISSON_AUTO, "101"}, {IDC_SIMULACIONES_POISSON, "5"}},
            "Para una lambda mayor que uno el tiempo de observación está limitado a 100", "Información",
            MB_ICONINFORMATION},
        {"135 negative samples", false, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "1"}, {IDC_SIMULACIONES_POISSON, "-1"}},
            "Error 1002: No se permiten números negativos", "Mensaje de Error", MB_ICONERROR},
        {"135 no samples", false, IDC_VARIABLE_POISSON_AUTOMATICA, {{IDC_LAMBDA_POISSON_AUTO, "1"}},
            "Error 1003: No puede haber un número nulo de simulaciones", "Mensaje de Error", MB_ICONERROR},
        {"135 too many samples", false, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "1"}, {IDC_SIMULACIONES_POISSON, "10001"}},
            "El número máximo de simulaciones es de 10000", "Información", MB_ICONINFORMATION},
        {"135 samples read before the time", false, IDC_VARIABLE_POISSON_AUTOMATICA,
            {{IDC_LAMBDA_POISSON_AUTO, "1"}, {IDC_SIMULACIONES_POISSON, "muchas"}, {IDC_TIEMPO_POISSON_AUTO, "999"}},
            "Introduzca un número entero.", marco, kMarco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IniciaEstadoDesintegrador();
        // The box script lives as long as the fixture, so the boxes of the previous case are
        // dropped to let this one expect exactly one or none.
        cajas.clear();
        ModalScript guion;
        bool abierto = false;
        guion.then([&c](CDialog& d) {
            click(d, c.variable);
            click(d, IDC_ACEPTAR);
        });
        // The panel is asked whether it is open right after ACEPTAR, within the same step. A
        // refusal has then shown its box and returned to the open panel, while an accepted panel
        // has already ended.
        guion.then([&](CDialog& d) {
            for (const auto& [id, texto] : c.campos)
                typeInto(d, id, texto);
            click(d, IDC_ACEPTAR);
            abierto = d.isOpen();
        });
        if (c.manual)
            COpcionesManual().DoModal();
        else
            COpcionesAutomatico().DoModal();
        const bool aceptado = !*c.texto;
        EXPECT_EQ(abierto, !aceptado);
        const int modo = c.manual ? g_nModoManual : g_nModoAutomatico;
        // Accepted Poisson panels give mode 2 and accepted exponential ones give 1. A refusal also
        // leaves 1, the start value, so for the exponential panels it is abierto and the boxes
        // that tell the two outcomes apart.
        const int esperado = aceptado ? (c.variable == IDC_VARIABLE_POISSON_MANUAL
                                                || c.variable == IDC_VARIABLE_POISSON_AUTOMATICA
                                            ? 2
                                            : 1)
                                      : 1;
        EXPECT_EQ(modo, esperado);
        if (!aceptado) {
            // Nothing stored: the start values are still there.
            EXPECT_FALSE(g_pMuestraManual.has_value());
            EXPECT_FALSE(g_pMuestraAutomatica.has_value());
            EXPECT_EQ(g_fLambdaPoissonAuto, 0.0f);
            EXPECT_EQ(g_nSimulacionesPoisson, 0);
            // Exactly one box, even when several fields are wrong: the first failed check ends the
            // attempt.
            ASSERT_EQ(cajas.shown().size(), 1u);
            EXPECT_EQ(cajas.shown()[0].text, c.texto);
            EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
            EXPECT_EQ(cajas.shown()[0].type, c.tipo);
        } else {
            EXPECT_TRUE(cajas.shown().empty());
        }
    }
}

// --- The table and the file ------------------------------------------------------

// A manual exponential experiment of the given lifetimes, as panel 130 and
// a MANUAL click leave it.
void ExponencialManual(std::vector<float> vidas, float lambda)
{
    // Replays the user's order: option command, variable, panel, click. The option command disarms
    // the default run, without which the click would draw the default sample instead of this one.
    IniciaEstadoDesintegrador();
    PreparaOpcionesManual();
    EligeVariableManual(0);
    // The panel creates a store of vidas.size() values, so the size is read here, before vidas is
    // moved away below. A null result means accepted. A failed ASSERT leaves this helper alone,
    // and the calling test goes on.
    ASSERT_EQ(AceptaPanelExponencialManual(lambda, int(vidas.size())), nullptr);
    // The click makes the experiment current and fills the store with random lifetimes, so the
    // given values must replace them afterwards and not before.
    ClicManual();
    *g_pMuestraManual = std::move(vidas);
}

TEST_F(Dialogos, AfterTheDefaultRunTheTableShowsItsHundredLifetimesAndSavesThem)
{
    {
        // The main window is created and destroyed inside this block. The sample lives in the
        // globals, so the table opened later still finds it.
        InstantWaits instantaneas;
        HelpLog ayuda;
        CDesintegradorDlg principal;
        principal.Create();
        principal.OnManual();
        principal.DestroyWindow();
    }
    std::vector<bool> botones;
    int filas = 0, columnas = 0;
    std::vector<std::string> titulos;
    std::string segunda, campo;
    // What the checks need is copied out while the table is on screen, because abreTabla destroys
    // it before returning.
    abreTabla([&](CPTabladatos& t) {
        filas = t.m_Tabla.shownRows();
        columnas = t.m_Tabla.shownColumns();
        titulos = t.m_Tabla.headerTitles();
        // Data rows count from 1 and columns from 0, so this is the time of the second lifetime,
        // index 1 of the sample.
        segunda = t.m_Tabla.cellText(2, 1);
        for (int id : {IDC_VER_PRIMERAS, IDC_VER_ULTIMAS, IDC_VER_ANTERIORES, IDC_VER_SIGUIENTES, IDC_PRIMERA_FILA})
            botones.push_back(enabled(t, id));
        typeInto(t, IDC_FICHERO, "prueba");
        click(t, IDC_GUARDAR_FICHERO);
        campo = textOf(t, IDC_FICHERO);
    });
    EXPECT_EQ(filas, 100);
    EXPECT_EQ(columnas, 2);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Nº DATO", "TIEMPO"}));
    EXPECT_EQ(segunda, crt::format("%f", g_fMuestraDefecto[1]));
    // The 100 lifetimes fit on one page, so the four paging buttons and the first-row field must
    // be disabled.
    EXPECT_EQ(botones, std::vector<bool>(5, false));
    std::string esperado;
    for (int k = 1; k <= 100; ++k)
        esperado += crt::format("%i\t%f\r\n", k, g_fMuestraDefecto[k - 1]);
    // The accented letters are single bytes in the saved file, F3, FA and ED. The literal is split
    // after \xED because a hexadecimal escape takes in as many hexadecimal digits as follow, and
    // the c of the next word is one.
    esperado += "\r\n\r\nOpci\xF3n exponencial manual\r\nEl n\xFAmero de part\xED" "culas iniciales es de 100\r\n "
                "\r\nEl valor de la lambda muestral es : 10.000000\r\n\r\n\r\nPrograma\tDesintegrador\r\n\r\n\r\n"
                "Vexmoro";
    EXPECT_EQ(leeFichero("prueba_desintegrador.wvk"), esperado);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].text, " Los datos se han guardado correctamente en el fichero prueba_desintegrador.wvk");
    EXPECT_EQ(cajas.shown()[0].caption, "");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
    // The suffix _desintegrador.wvk is added to the name of the file but not to the text in the
    // field.
    EXPECT_EQ(campo, "prueba");
}

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    expectColumnsShownWhole(3, 1200, [](int total) {
        IniciaEstadoDesintegrador();
        // Lifetimes up to some hundreds, as the smallest lambda draws them.
        std::vector<float> vidas(static_cast<size_t>(total));
        // The longest of 1200 lifetimes is about 0.6 * 1200 + 0.123456 = 720.12, so the cells
        // reach three digits before the decimal point and six after it, which makes the time
        // column wide.
        for (int k = 0; k < total; ++k)
            vidas[size_t(k)] = 0.6f * float(k + 1) + 0.123456f;
        ExponencialManual(vidas, MIN_LAMBDA);
    }, [] { return std::make_unique<CPTabladatos>(); });
}

TEST_F(Dialogos, AManualExperimentOf1200NucleiPagesUpToItsLastRow)
{
    // Lifetime k + 1 is a thousandth of its row number, so a cell shows which row it came from:
    // row 1200 reads 1.200000.
    std::vector<float> vidas(1200);
    for (int k = 0; k < 1200; ++k)
        vidas[size_t(k)] = 0.001f * float(k + 1);
    ExponencialManual(vidas, 4.0f);
    std::vector<std::string> primeras;
    std::vector<int> filas;
    bool ultimas = true, siguientes = true;
    abreTabla([&](CPTabladatos& t) {
        // The table opens on its last page. With 1200 rows in pages of 100 that page starts at
        // 1200 - 100 + 1 = 1101.
        primeras.push_back(t.m_Tabla.cellText(1, 0));
        filas.push_back(t.m_Tabla.shownRows());
        // Going to the first page and back to the last must lead to 1101 again, the second value
        // in primeras.
        click(t, IDC_VER_PRIMERAS);
        click(t, IDC_VER_ULTIMAS);
        primeras.push_back(t.m_Tabla.cellText(1, 0));
        // A first row near the end gives a short page: from 1200 a single row is left, and with
        // nothing after it the buttons for the last and the next rows are disabled.
        setText(t, IDC_PRIMERA_FILA, "1200");
        primeras.push_back(t.m_Tabla.cellText(1, 0));
        filas.push_back(t.m_Tabla.shownRows());
        ultimas = enabled(t, IDC_VER_ULTIMAS);
        siguientes = enabled(t, IDC_VER_SIGUIENTES);
        EXPECT_EQ(t.m_Tabla.cellText(1, 1), "1.200000");
        // One past the last row. This comes last so that the rows and buttons recorded above
        // belong to the accepted value 1200, and the one box checked afterwards can be traced to
        // this entry.
        setText(t, IDC_PRIMERA_FILA, "1201");
    });
    EXPECT_EQ(primeras, (std::vector<std::string>{"1101", "1101", "1200"}));
    EXPECT_EQ(filas, (std::vector<int>{100, 1}));
    EXPECT_FALSE(ultimas);
    EXPECT_FALSE(siguientes);
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 1201");
    EXPECT_EQ(cajas.shown()[0].text, "ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y "
                                     "el número de simulaciones hechas");
}

TEST_F(Dialogos, APoissonTableListsTheLatestSampleAndItsFileTheFrequencyOfEveryCount)
{
    PreparaOpcionesManual();
    EligeVariableManual(1);
    AceptaPanelPoissonManual(0.5f, 6);
    // A fixed seed makes the four samples repeatable. It is set after the panel, immediately
    // before the clicks that draw.
    crt::srand(3);
    for (int k = 0; k < 4; ++k)
        ClicManual();
    // Makes sure that some sample saw a decay. Otherwise the file would have just the line for the
    // count zero, and the loop over the frequencies would prove little.
    ASSERT_GT(g_nMaximoPoisson, 0);
    // Number of waiting times in the latest sample, including the one that passes the end of the
    // observation. The table lists these times, while the file lists frequencies gathered over the
    // four samples.
    const int ultimos = g_nTiemposUltimaMuestra;
    int filas = 0;
    std::string celda;
    abreTabla([&](CPTabladatos& t) {
        filas = t.m_Tabla.shownRows();
        celda = t.m_Tabla.cellText(ultimos, 1);
        typeInto(t, IDC_FICHERO, "p");
        click(t, IDC_GUARDAR_FICHERO);
    });
    EXPECT_EQ(filas, ultimos);
    EXPECT_EQ(celda, crt::format("%f", g_fTiemposPoisson[ultimos - 1]));
    std::string esperado;
    float suma = 0;
    // Line d holds the frequency of d - 1 decays, because counts start at zero and lines at one.
    // The lines therefore run to g_nMaximoPoisson + 1, and their frequencies add up to one.
    for (int d = 1; d <= g_nMaximoPoisson + 1; ++d) {
        esperado += crt::format("%i\t%f\r\n", d, g_fFrecuenciasPoisson[d - 1]);
        suma += g_fFrecuenciasPoisson[d - 1];
    }
    EXPECT_FLOAT_EQ(suma, 1.0f);
    esperado += crt::format("\r\n\r\nOpci\xF3n poison manual\r\nEl valor del tiempo de observaci\xF3n es  6\r\n "
                            "\r\nEl n\xFAmero de veces muestreado es de %i \r\nEl valor de la lambda muestral es : "
                            "0.500000\r\n\r\n\r\nPrograma\tDesintegrador\r\n\r\n\r\nVexmoro",
        g_nMuestrasManual);
    EXPECT_EQ(leeFichero("p_desintegrador.wvk"), esperado);
}

TEST_F(Dialogos, AnAutomaticExperimentOf10000LifetimesWritesThemAllAndItsBlock)
{
    PreparaOpcionesAutomatico();
    EligeVariableAutomatica(0);
    // 100 * 100 gives exactly the largest total the panel accepts.
    ASSERT_EQ(AceptaPanelExponencialAutomatico(2.0f, 100, 100), nullptr);
    ClicAutomatico();
    int filas = 0;
    abreTabla([&](CPTabladatos& t) {
        filas = t.m_Tabla.shownRows();
        // The last page of 10000 rows starts at 10000 - 100 + 1 = 9901.
        EXPECT_EQ(t.m_Tabla.cellText(1, 0), "9901");
        typeInto(t, IDC_FICHERO, "auto");
        click(t, IDC_GUARDAR_FICHERO);
    });
    EXPECT_EQ(filas, 100);
    const std::string texto = leeFichero("auto_desintegrador.wvk");
    const std::string bloque = "\r\n\r\nOpci\xF3n exponencial automatico\r\nEl n\xFAmero de part\xED" "culas iniciales "
                               "es de 10000\r\n \r\nEl valor de la lambda muestral es : 2.000000\r\n\r\n\r\nPrograma\t"
                               "Desintegrador\r\n\r\n\r\nVexmoro";
    // Checked with ASSERT because the subtraction below is unsigned: with a shorter text it would
    // wrap round and substr would throw.
    ASSERT_GT(texto.size(), bloque.size());
    EXPECT_EQ(texto.substr(texto.size() - bloque.size()), bloque);
    const std::string filasFichero = texto.substr(0, texto.size() - bloque.size());
    EXPECT_EQ(std::count(filasFichero.begin(), filasFichero.end(), '\n'), 10000);
    // Finds where the last row starts. The text ends in a line break at size - 1, so the search
    // from size - 2 skips it and finds the break that closes row 9999; the next character must
    // begin the row numbered 10000.
    EXPECT_EQ(filasFichero.rfind("10000\t", std::string::npos), filasFichero.rfind('\n', filasFichero.size() - 2) + 1);
}

TEST_F(Dialogos, AfterAnOptionCommandTheTableShowsTheTitlesAloneAndGuardarDoesNothing)
{
    ExponencialManual({0.5f, 0.25f}, 2.0f);
    PreparaOpcionesAutomatico(); // OP. AUTOMATICO, its chain closed
    // The data flag is still set although no experiment is current. The empty table below
    // therefore comes from the experiment having ended, not from this flag.
    ASSERT_TRUE(g_bHayDatos);
    // Starts at -1 so that the 0 expected below proves the table was opened and read.
    int filas = -1, columnas = 0;
    abreTabla([&](CPTabladatos& t) {
        filas = t.m_Tabla.shownRows();
        columnas = t.m_Tabla.shownColumns();
        typeInto(t, IDC_FICHERO, "nada");
        click(t, IDC_GUARDAR_FICHERO);
    });
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(columnas, 2);
    EXPECT_TRUE(cajas.shown().empty());
    EXPECT_TRUE(ficheros().empty());
}

TEST_F(Dialogos, SaveFailuresAndVolver)
{
    ASSERT_TRUE(fs::exists("/dev/full"));
    // Writes to /dev/full fail for lack of space. The link bears the exact name that the save
    // forms from lleno, which turns that case into a full disk.
    fs::create_symlink("/dev/full", "lleno_desintegrador.wvk");
    // Three ways to fail: no name, a folder that does not exist, and a device without space. The
    // space that ends the caption of error 34 is part of the expected text.
    struct Caso {
        const char* nombre;
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"", "ERROR 33", "ERROR 33: Debes dar algún nombre al fichero"},
        {"no_existe/m", "ERROR 34 ", "ERROR 34: Los datos no se han podido guardar correctamente"},
        {"lleno", "ERROR 34 ", "ERROR 34: Los datos no se han podido guardar correctamente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ExponencialManual({1.5f, 2.5f, 0.5f}, 1.0f);
        cajas.clear();
        bool abierto = false;
        int resultado = 0;
        {
            ModalScript guion;
            guion.then([&](CDialog& d) {
                typeInto(d, IDC_FICHERO, c.nombre);
                click(d, IDC_GUARDAR_FICHERO);
                // Asked after the box has been shown: a failed save must leave the table open, and
                // it is VOLVER that ends it, with IDOK.
                abierto = d.isOpen();
                click(d, IDC_VOLVER);
            });
            CPTabladatos tabla;
            resultado = tabla.DoModal();
        }
        EXPECT_TRUE(abierto);
        EXPECT_EQ(resultado, IDOK);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
        EXPECT_EQ(cajas.shown()[0].text, c.texto);
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    }
    // The link made at the start is the one entry left, so none of the three failures leaves a
    // partial file behind.
    EXPECT_EQ(ficheros(), (std::vector<std::string>{"lleno_desintegrador.wvk"}));
}

// A save whose last step fails, once every byte is on the disk, leaves the
// earlier file of that name as it was and no other file.
TEST_F(Dialogos, AFailedSaveLeavesTheEarlierFileAsItWas)
{
    // The stream is a temporary that is closed at the end of this statement, so the earlier
    // content is complete on disk before the save begins.
    std::ofstream("m_desintegrador.wvk", std::ios::binary) << "datos de ayer";
    ExponencialManual({1.5f, 2.5f, 0.5f}, 1.0f);
    crt::testing::failAt({crt::testing::FileStep::Rename});
    abreTabla([](CPTabladatos& t) {
        typeInto(t, IDC_FICHERO, "m");
        click(t, IDC_GUARDAR_FICHERO);
    });
    // The forced failure is cleared before the first ASSERT. An ASSERT that fails leaves the test
    // at once, and the setting would then reach the tests that follow.
    crt::testing::failAt({});
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 34 ");
    EXPECT_EQ(cajas.shown()[0].text, "ERROR 34: Los datos no se han podido guardar correctamente");
    EXPECT_EQ(leeFichero("m_desintegrador.wvk"), "datos de ayer");
    EXPECT_EQ(ficheros(), std::vector<std::string>{"m_desintegrador.wvk"});
}

} // namespace
