// The dialogs of the equilibrium program — the options of each model and the
// table of a trajectory with its data file — driven through the modal seam
// with clicks and typing, in a temporary current folder.
#include "modules/quelvir/experimento.h"
#include "modules/quelvir/plantillas.h"
#include "modules/quelvir/popcionesbiestable.h"
#include "modules/quelvir/popcionesmonoestable.h"
#include "modules/quelvir/ptabladatos.h"
#include "platform/app.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace testkit;
namespace fs = std::filesystem;
namespace q = quelvir;

namespace {

// Every test runs in a folder of its own with the module state at its start.
class Dialogos : public ::testing::Test {
protected:
    // The module state is global and would carry over from the test before. Tests that loop over
    // cases set it up again themselves, since this runs only once per test.
    void SetUp() override { IniciaEstadoQuelvir(); }

    TemporaryCurrentFolder carpeta;
    // Collects the boxes of the whole test, so loops that check them case by case have to clear it
    // at the start of each round.
    BoxScript cajas;
};

std::unique_ptr<CPOpcionesModelo> dialogoDe(Modelo m)
{
    if (m == Modelo::Biestable)
        return std::make_unique<CPOpcionesBiestable>();
    return std::make_unique<CPOpcionesMonoestable>();
}

// The box of the framework for a field out of its range.
plat::hooks::BoxInfo rango(int maximo)
{
    // Zero lies inside this range. A count of 0 simulations therefore passes the framework's check
    // and is refused only by the dialog's own one, with a different box.
    return {"Introduzca un número entero entre 0 y " + std::to_string(maximo) + ".", plat::ProgramName(),
        MB_OK | MB_ICONEXCLAMATION};
}

plat::hooks::BoxInfo noEntero() { return {"Introduzca un número entero.", plat::ProgramName(), MB_OK | MB_ICONEXCLAMATION}; }

// The dialog's own box for a check.
plat::hooks::BoxInfo mensaje(Modelo m, ComprobacionOpciones c)
{
    // The expected box comes from the same function the program uses, so these tests settle which
    // box appears and when, but not its wording.
    const plat::Box msg = MensajeOpciones(m, c);
    return {msg.text, msg.caption, msg.type};
}

// Joining everything into one string lets a single comparison cover the number, the order and the
// contents of the boxes, and a mismatch prints as readable text.
std::string describe(const std::vector<plat::hooks::BoxInfo>& cajas)
{
    std::string s;
    for (const auto& b : cajas)
        s += "[" + b.text + " | " + b.caption + " | " + std::to_string(b.type) + "]";
    return s;
}

} // namespace

// --- Options ---------------------------------------------------------------

TEST_F(Dialogos, OptionsOpenWithTheirDefaultsAndTheFocusOnTheSimulations)
{
    // The two titles differ only in the space at the end of the second one, and the comparison is
    // exact, so that space matters.
    struct Caso {
        Modelo modelo;
        const char* titulo;
        const char* moleculas;
        const char* etiqueta;
    } casos[] = {
        {Modelo::Monoestable, "Opciones", "20", "Número de moléculas inicial"},
        {Modelo::Biestable, "Opciones ", "258", "Número de moléculas iniciales"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // What the module holds is not what the dialog shows.
        AceptaOpciones(c.modelo, 17, 5);
        auto dlg = dialogoDe(c.modelo);
        std::string simulaciones, moleculas, titulo;
        bool foco = false, porDefecto = false;
        std::vector<std::string> textos;
        // The handler runs while the dialog is open. Everything to be checked is copied out there,
        // because the controls are not to be relied on once runModal has returned.
        runModal(*dlg, [&](CDialog& d) {
            simulaciones = textOf(d, q::IDC_SIMULACIONES);
            moleculas = textOf(d, q::IDC_MOLECULAS);
            titulo = d.widget()->windowTitle().toStdString();
            // Asks for the focus inside this window and not for the application's focus, so the
            // answer does not depend on the window being the active one.
            foco = d.widget()->focusWidget() == d.controlWidget(q::IDC_SIMULACIONES);
            auto* aceptar = qobject_cast<QPushButton*>(d.controlWidget(IDOK));
            porDefecto = aceptar && aceptar->isDefault() && aceptar->text() == "&Aceptar";
            for (const ControlDef& def : d.dialogTemplate().controls)
                if (def.kind == ControlKind::Text)
                    textos.push_back(def.text);
            d.widget()->close();
        });
        EXPECT_EQ(simulaciones, "2000");
        EXPECT_EQ(moleculas, c.moleculas);
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_TRUE(foco);
        EXPECT_TRUE(porDefecto);
        EXPECT_EQ(textos, (std::vector<std::string>{"Número de simulaciones", c.etiqueta}));
        // Closed by its close box: nothing stored.
        EXPECT_EQ(SimulacionesDe(c.modelo), 17);
        EXPECT_TRUE(cajas.shown().empty());
    }
}

TEST_F(Dialogos, OptionsChecksShowTheirBoxesInTheirOrderAndStoreOnlyWhatPasses)
{
    using C = ComprobacionOpciones;
    // The expected boxes are a function of the model because the dialog's own messages are looked
    // up by model. The flag abierto tells whether the dialog is still open after OK, which is
    // separate from whether the values were stored.
    struct Caso {
        const char* simulaciones;
        const char* moleculas;
        bool abierto;
        std::function<std::vector<plat::hooks::BoxInfo>(Modelo)> cajas;
    } casos[] = {
        {"1", "0", false, [](Modelo) { return std::vector<plat::hooks::BoxInfo>{}; }},
        {"4500", "1000", false, [](Modelo) { return std::vector<plat::hooks::BoxInfo>{}; }},
        {"0", "20", false, [](Modelo m) { return std::vector{mensaje(m, C::SimulacionesNulas)}; }},
        {"4501", "20", true,
            [](Modelo m) { return std::vector{rango(4500), mensaje(m, C::DemasiadasSimulaciones), rango(4500)}; }},
        {"2000", "1001", true,
            [](Modelo m) { return std::vector{rango(1000), mensaje(m, C::DemasiadasMoleculas), rango(1000)}; }},
        {"0", "1001", true,
            [](Modelo m) { return std::vector{rango(1000), mensaje(m, C::SimulacionesNulas), rango(1000)}; }},
        {"-1", "20", true, [](Modelo) { return std::vector{rango(4500), rango(4500)}; }},
        {"2000", "-1", true, [](Modelo) { return std::vector{rango(1000), rango(1000)}; }},
        // The second field is not read once the first is out of range.
        {"4501", "muchas", true,
            [](Modelo m) { return std::vector{rango(4500), mensaje(m, C::DemasiadasSimulaciones), rango(4500)}; }},
        // A field that holds no whole number stops OK at once.
        {"dos mil", "20", true, [](Modelo) { return std::vector{noEntero()}; }},
        {"", "20", true, [](Modelo) { return std::vector{noEntero()}; }},
        {"300", "7.5", true, [](Modelo) { return std::vector{noEntero()}; }},
    };
    for (Modelo m : {Modelo::Monoestable, Modelo::Biestable}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(m == Modelo::Biestable ? "bistable " : "monostable ") + c.simulaciones + " / "
                + c.moleculas);
            IniciaEstadoQuelvir();
            // The model's present arrays, which only an accepted dialog replaces.
            AceptaOpciones(m, 3, 9);
            (m == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono) = {5, 6, 7};
            // Cleared after the options are accepted above, so a true value at the end can only
            // come from the OK pressed in this dialog.
            g_bHayDatos = false;
            cajas.clear();
            auto dlg = dialogoDe(m);
            bool abierto = false;
            const int r = runModal(*dlg, [&](CDialog& d) {
                typeInto(d, q::IDC_SIMULACIONES, c.simulaciones);
                typeInto(d, q::IDC_MOLECULAS, c.moleculas);
                click(d, IDOK);
                // Read straight after the press on OK, since by the time runModal returns the
                // dialog is closed in every case.
                abierto = d.isOpen();
            });
            EXPECT_EQ(abierto, c.abierto);
            EXPECT_EQ(describe(cajas.shown()), describe(c.cajas(m)));
            // A closed dialog is not yet an accepted one. With 0 simulations the box appears and
            // the dialog closes with IDOK, but nothing is stored, so acceptance also needs that no
            // box was shown.
            const bool aceptado = !c.abierto && c.cajas(m).empty();
            EXPECT_EQ(r, c.abierto ? IDCANCEL : IDOK);
            const auto& moleculas = m == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono;
            const auto& tiempos = m == Modelo::Biestable ? g_pTiemposBi : g_pTiemposMono;
            if (aceptado) {
                // The conversion is reached only for accepted cases, whose texts are whole
                // numbers; "dos mil" would make stoi throw.
                const int n = std::stoi(c.simulaciones);
                EXPECT_EQ(SimulacionesDe(m), n);
                EXPECT_EQ(MoleculasInicialesDe(m), std::stoi(c.moleculas));
                // Accepting replaces both arrays with n zeros, so the old 5, 6, 7 must be gone:
                // after "4500" there are 4500 entries with no molecules at time 0.
                EXPECT_EQ(moleculas, std::vector<int>(std::size_t(n), 0));
                EXPECT_EQ(tiempos, std::vector<double>(std::size_t(n), 0.0));
                EXPECT_TRUE(g_bHayDatos);
            } else {
                EXPECT_EQ(SimulacionesDe(m), 3);
                EXPECT_EQ(MoleculasInicialesDe(m), 9);
                EXPECT_EQ(moleculas, (std::vector<int>{5, 6, 7}));
                EXPECT_FALSE(g_bHayDatos);
            }
        }
    }
}

// --- The table ---------------------------------------------------------------

namespace {

// A trajectory of the model with n entries: molecules 1000 + the entry
// number, times the entry number in thousandths.
void Trayectoria(Modelo m, int n, int x0)
{
    // Must come first: it gives the arrays their n entries, and the loop below writes by index
    // without checking.
    AceptaOpciones(m, n, x0);
    auto& moleculas = m == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono;
    auto& tiempos = m == Modelo::Biestable ? g_pTiemposBi : g_pTiemposMono;
    for (int i = 0; i < n; ++i) {
        moleculas[std::size_t(i)] = 1000 + i + 1;
        tiempos[std::size_t(i)] = (i + 1) / 1000.0;
    }
    // Tells the table which model's arrays to show. Entry 1 now holds 1001 molecules at time
    // 0.001, so any cell reveals the entry it came from.
    g_nModeloDatos = m;
}

// What the table shows now. Every row must be the entry its number says.
TablePage PaginaDe(CDialog& d)
{
    // The cast is unchecked: pass only a dialog that really is a CPTabladatos.
    auto& tabla = static_cast<CPTabladatos&>(d);
    const TablePage p = tablePage(tabla);
    for (int i = 1; i <= p.rows; ++i) {
        // Rows count from 1, so row i shows entry first + i - 1. On the page that starts at 2901,
        // row 1 must read 3901 molecules and, with six decimals, time 2.901000.
        const int j = p.first + i - 1;
        EXPECT_EQ(tabla.m_Tabla.cellText(i, 1), std::to_string(1000 + j));
        EXPECT_EQ(tabla.m_Tabla.cellText(i, 2), crt::format("%lf", j / 1000.0));
    }
    return p;
}

} // namespace

// Every title and every cell shows whole, on a page of 100 rows beside the
// vertical scroll bar and on a few rows without it, with nothing to scroll
// sideways.
TEST_F(Dialogos, EveryColumnShowsWholeWithAndWithoutTheScrollBar)
{
    expectColumnsShownWhole(3, MAX_SIMULACIONES, [](int entradas) {
        IniciaEstadoQuelvir();
        Trayectoria(Modelo::Biestable, entradas, 258);
    }, [] { return std::make_unique<CPTabladatos>(); });
}

TEST_F(Dialogos, TheTablePagesThroughTheTrajectoryOfItsModel)
{
    // A step with a button presses it; a step with button 0 types its text into the first-row
    // field instead.
    struct Paso {
        int boton;
        const char* escrito;
    };
    // The table opens on its last hundred: with 3000 entries that is 3000 - 100 + 1 = 2901, and
    // one page back is 2801. Typing 4500 leaves a page of one row, as nothing follows that entry.
    // The four flags are all false when everything fits and all true on a middle page.
    struct Caso {
        int total;
        std::vector<Paso> pasos;
        TablePage pagina;
    } casos[] = {
        {100, {}, {1, 100, {false, false, false, false}, false}},
        {3000, {}, {2901, 100, {true, false, true, false}, true}},
        {3000, {{q::IDC_PRIMERAS, ""}}, {1, 100, {false, true, false, true}, true}},
        {3000, {{q::IDC_PRIMERAS, ""}, {q::IDC_ULTIMAS, ""}}, {2901, 100, {true, false, true, false}, true}},
        {3000, {{q::IDC_ANTERIORES, ""}}, {2801, 100, {true, true, true, true}, true}},
        {4500, {{0, "4500"}}, {4500, 1, {true, false, true, false}, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("total " + std::to_string(c.total) + ", " + std::to_string(c.pasos.size()) + " steps");
        IniciaEstadoQuelvir();
        Trayectoria(Modelo::Biestable, c.total, 200);
        CPTabladatos dlg;
        TablePage vista{};
        std::vector<std::string> cabecera;
        std::string titulo;
        runModal(dlg, [&](CDialog& d) {
            for (const Paso& p : c.pasos) {
                if (p.boton)
                    click(d, p.boton);
                else
                    setText(d, q::IDC_DESDE, p.escrito);
            }
            // Besides returning the page, this checks every visible row against its entry number,
            // so a right page with wrong contents fails too.
            vista = PaginaDe(d);
            cabecera = static_cast<CPTabladatos&>(d).m_Tabla.headerTitles();
            titulo = d.widget()->windowTitle().toStdString();
        });
        EXPECT_EQ(vista, c.pagina);
        EXPECT_EQ(titulo, "Datos");
        EXPECT_EQ(cabecera, (std::vector<std::string>{"Nº JUGADA", "Nº DE MOLECULAS DE X", "TIEMPO"}));
        EXPECT_TRUE(cajas.shown().empty());
    }
}

TEST_F(Dialogos, AFirstRowOutsideTheTrajectoryIsRefusedAndStaysTyped)
{
    Trayectoria(Modelo::Monoestable, 300, 20);
    CPTabladatos dlg;
    std::vector<TablePage> vistas;
    std::vector<std::string> campo;
    const int r = runModal(dlg, [&](CDialog& d) {
        // The two values just outside the 300 entries, one on each side. Both must leave the page
        // at 201 and their own text in the field, so that it can be corrected.
        for (const char* malo : {"0", "301"}) {
            setText(d, q::IDC_DESDE, malo);
            vistas.push_back(PaginaDe(d));
            campo.push_back(textOf(d, q::IDC_DESDE));
        }
        // The field still holds the refused 301 at this point. The step back has to start from the
        // shown page, 201, and reach 101.
        click(d, q::IDC_ANTERIORES); // from the page on screen
        vistas.push_back(PaginaDe(d));
        click(d, q::IDC_VOLVER);
    });
    EXPECT_EQ(r, IDOK);
    const TablePage alAbrir{201, 100, {true, false, true, false}, true};
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0], alAbrir);
    EXPECT_EQ(vistas[1], alAbrir);
    EXPECT_EQ(vistas[2].first, 101);
    EXPECT_EQ(campo, (std::vector<std::string>{"0", "301"}));
    ASSERT_EQ(cajas.shown().size(), 2u);
    for (const auto& b : cajas.shown()) {
        EXPECT_EQ(b.text, "ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y el "
                          "número de simulaciones hechas");
        EXPECT_EQ(b.caption, "ERROR 1201");
        EXPECT_EQ(b.type, MB_ICONERROR);
    }
}

TEST_F(Dialogos, SavingWritesEveryEntryAndTheBlockOfTheTablesModel)
{
    struct Caso {
        Modelo modelo;
        // The file is compared byte by byte, with tabs, CR LF line ends and one byte per accented
        // letter. The literal is split after \xED because the c that follows is also a hexadecimal
        // digit and would be read as part of the escape.
        std::string fichero;
    } casos[] = {
        {Modelo::Biestable, "1\t200\t0.000000\r\n2\t201\t0.001600\r\n3\t200\t0.003100\r\n"
                            "\r\n\r\nOpci\xF3n Shlogl\r\nEl n\xFAmero de part\xED" "culas iniciales es de 200\r\n "
                            "\r\n\r\n\r\nPrograma\tQuelvir\r\n\r\n\r\nVexmoro"},
        {Modelo::Monoestable, "1\t200\t0.000000\r\n2\t201\t0.001600\r\n3\t200\t0.003100\r\n"
                              "\r\n\r\nOpci\xF3n Payroll\r\nEl n\xFAmero de part\xED" "culas iniciales es de 20\r\n "
                              "\r\n\r\n\r\nPrograma\tQuelvir\r\n\r\n\r\nVexmoro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo == Modelo::Biestable ? "bistable" : "monostable");
        IniciaEstadoQuelvir();
        cajas.clear();
        AceptaOpciones(c.modelo, 3, c.modelo == Modelo::Biestable ? 200 : 20);
        auto& moleculas = c.modelo == Modelo::Biestable ? g_pMoleculasBi : g_pMoleculasMono;
        auto& tiempos = c.modelo == Modelo::Biestable ? g_pTiemposBi : g_pTiemposMono;
        // Both models get the same entries, starting at 200, while the monostable options say 20.
        // The block must then read 20, which shows that it takes the number from the options and
        // not from the first entry.
        moleculas = {200, 201, 200};
        tiempos = {0.0, 0.0016, 0.0031};
        g_nModeloDatos = c.modelo;
        // The other model's options accepted later change nothing.
        AceptaOpciones(OtroModelo(c.modelo), 50, 999);
        {
            // An older and much longer file of the same name: saving must replace it whole, or
            // some of its 5000 letters would remain after the new text. The block closes the
            // stream, so its contents are on disk before the dialog writes.
            std::ofstream viejo("prueba_quelvir.wvk", std::ios::binary);
            viejo << std::string(5000, 'x');
        }
        CPTabladatos dlg;
        std::string campo;
        runModal(dlg, [&](CDialog& d) {
            // Only the bare name is typed. The program adds _quelvir.wvk to it for the file and
            // the message, and leaves the field as it was.
            typeInto(d, q::IDC_NOMBRE, "prueba");
            click(d, q::IDC_GUARDAR);
            campo = textOf(d, q::IDC_NOMBRE);
        });
        EXPECT_EQ(readFile("prueba_quelvir.wvk"), c.fichero);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, " Los datos se han guardado correctamente en el fichero prueba_quelvir.wvk");
        EXPECT_EQ(cajas.shown()[0].caption, "");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
        EXPECT_EQ(campo, "prueba");
    }
}

TEST_F(Dialogos, AcceptedMonostableOptionsShowEntriesOfNoMoleculesAtTimeZero)
{
    // No run takes place, so the table shows the zeros that accepting puts in the arrays. The test
    // does not set g_nModeloDatos either, so it also rests on the table showing the monostable
    // model in the start state.
    AceptaOpciones(Modelo::Monoestable, 2, 20);
    CPTabladatos dlg;
    std::vector<std::string> celdas;
    runModal(dlg, [&](CDialog& d) {
        auto& tabla = static_cast<CPTabladatos&>(d).m_Tabla;
        // Rows count from 1 but columns from 0, and column 0 is the entry number. The cells are
        // gathered row by row, three to an entry.
        for (int i = 1; i <= tabla.shownRows(); ++i)
            for (int k = 0; k < 3; ++k)
                celdas.push_back(tabla.cellText(i, k));
    });
    EXPECT_EQ(celdas, (std::vector<std::string>{"1", "0", "0.000000", "2", "0", "0.000000"}));
}

TEST_F(Dialogos, SaveFailures)
{
    ASSERT_TRUE(fs::exists("/dev/full"));
    // On Linux /dev/full can be opened but every write to it fails for lack of space. The link
    // carries the program's suffix, so typing "lleno" reaches it. With a buffered stream the error
    // may appear only at the flush or the close, so a successful open proves nothing.
    fs::create_symlink("/dev/full", "lleno_quelvir.wvk");
    struct Caso {
        const char* nombre;
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"", "ERROR 33", "ERROR 33: Debes dar algún nombre al fichero"},
        {"no_existe/prueba", "ERROR 34 ", "ERROR 34: Los datos no se han podido guardar correctamente"},
        {"lleno", "ERROR 34 ", "ERROR 34: Los datos no se han podido guardar correctamente"},
    };
    // Three different failures: no name at all, a folder that does not exist, so the file cannot
    // be opened, and a file that opens but cannot be written. The last two share one message.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        IniciaEstadoQuelvir();
        Trayectoria(Modelo::Biestable, 120, 200);
        cajas.clear();
        CPTabladatos dlg;
        bool abierto = false;
        runModal(dlg, [&](CDialog& d) {
            typeInto(d, q::IDC_NOMBRE, c.nombre);
            click(d, q::IDC_GUARDAR);
            abierto = d.isOpen();
        });
        // A failed save must not close the dialog, so another name can be tried without losing the
        // table.
        EXPECT_TRUE(abierto);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, c.titulo);
        EXPECT_EQ(cajas.shown()[0].text, c.texto);
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    }
    // The link made above is the only entry left in the folder. In particular the empty name must
    // not have produced a file called just _quelvir.wvk.
    EXPECT_EQ(carpeta.files(), (std::vector<std::string>{"lleno_quelvir.wvk"}));
}
