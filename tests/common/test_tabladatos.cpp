// The sample table where modules differ from the dice program's: the family
// whose VOLVER accepts, the exchange order, a table with no data, and the
// hooks of the first row, ULTIMAS and the grid's titles. A small table of
// test numbers stands in for a module's, in a temporary current folder.
#include "modules/common/tabladatos.h"
#include "tests/support/testkit.h"

#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace testkit;
namespace fs = std::filesystem;

namespace {

// An id of its own, neither IDOK nor IDCANCEL, so the result a test gets comes from the family's
// rule and not from the button's number.
constexpr int kVolver = 1100;

const DialogTemplate& PlantillaPrueba()
{
    using CK = ControlKind;
    // No frame control is listed, so a description used with this template needs idMarco at -1.
    // The grid starts at 2 by 2 and grows when filled: a test reads 100 shown rows.
    static const DialogTemplate t{900, "Tabla de prueba", 256, 199, 0,
        {
            {kVolver, CK::DefPushButton, "&VOLVER", 41, 172, 174, 20, 0, {}},
            {IDC_TABLA, CK::Custom, "", 7, 11, 164, 112, 0, "rows=2\ncols=2"},
            {IDC_PRIMERAS, CK::PushButton, "&PRIMERAS", 186, 20, 56, 14, 0, {}},
            {IDC_ULTIMAS, CK::PushButton, "&ULTIMAS", 186, 38, 56, 14, 0, {}},
            {IDC_ANTERIORES, CK::PushButton, "&ANTERIORES", 186, 56, 56, 14, 0, {}},
            {IDC_SIGUIENTES, CK::PushButton, "&SIGUIENTES", 187, 74, 55, 14, 0, {}},
            {IDC_DESDE, CK::Edit, "", 192, 95, 46, 15, ES_NUMBER, {}},
            {IDC_NOMBRE, CK::Edit, "", 78, 140, 113, 16, 0, {}},
            {IDC_GUARDAR, CK::PushButton, "&GUARDAR", 195, 140, 49, 16, 0, {}},
        }};
    return t;
}

// A table of `total` rows whose value is twice the row number, in the
// family whose VOLVER accepts, with test texts.
class Tabla : public CTablaDatosBase {
public:
    // The base is built before total_ is set, so Total() has a meaning only after construction
    // ends. The description is taken by value, so a test can pass a changed copy.
    explicit Tabla(int total = 300, DescripcionTabla d = descripcion())
        : CTablaDatosBase(PlantillaPrueba(), std::move(d)), total_(total)
    {
    }
    // Static so that it can serve as the constructor's default argument and as a starting point
    // for tests that change one field. It hides the base's member of the same name.
    static DescripcionTabla descripcion()
    {
        DescripcionTabla d = DescripcionSegundaFamilia("_prueba.wvk", 300);
        d.idVolver = kVolver;
        // The bar separates the columns; the caret and the blanks around a title are dropped, so
        // headerTitles() gives "T" for the second.
        d.cabecera = "^ N |^ T ";
        d.error33 = {"sin nombre", "ERROR 33"};
        d.error34 = {"no guardado", "ERROR 34 "};
        d.error1201 = {"fuera", "ERROR 1201"};
        d.prefijoExito = " Guardado en ";
        return d;
    }
    bool hayDatos = true;
    int primeraAlAbrir = -1;       // -1: the common rule
    bool ultimasSoloCampos = false;
    std::vector<std::string> llamadas;

protected:
    int Total() const override { return total_; }
    // Gives the cells after the row number: row 101 shows "101" in column 0 and "202" in column 1.
    std::vector<std::string> Columnas(int j) const override { return {std::to_string(2 * j)}; }
    // The line ends in a bare newline; the saved file holds a carriage return before it, as the
    // first test checks.
    std::string LineaFichero(int k) const override { return std::to_string(k) + "\n"; }
    std::string BloqueFinal() const override { return "fin\n"; }
    bool HayDatos() const override { return hayDatos; }
    int PrimeraFilaAlAbrir() const override
    {
        // Zero counts as a chosen row, so the test for "not set" is below zero and not "zero or
        // less".
        return primeraAlAbrir >= 0 ? primeraAlAbrir : CTablaDatosBase::PrimeraFilaAlAbrir();
    }
    std::optional<int> PrimeraFilaUltimas() const override
    {
        // An empty optional tells the base to write the fields and leave the page as it is.
        return ultimasSoloCampos ? std::nullopt : CTablaDatosBase::PrimeraFilaUltimas();
    }
    void PreparaTabla() override
    {
        // Logged before the base does its work, so the list keeps the order of the calls.
        llamadas.push_back("prepara");
        CTablaDatosBase::PreparaTabla();
    }
    void AntesDeRellenar() override { llamadas.push_back("rellena"); }

private:
    int total_;
};

// Each test gets a new fixture, hence an empty current folder and an empty list of boxes. Relative
// names such as "x_prueba.wvk" land in that folder.
class TablaComun : public ::testing::Test {
protected:
    TemporaryCurrentFolder carpeta;
    BoxScript cajas;
};

} // namespace

TEST_F(TablaComun, AVolverThatAcceptsWritesBackARefusedRowAndClosesAsOk)
{
    Tabla dlg;
    std::string campo, titulos;
    int filas = 0;
    bool abierto = true;
    const int r = runModal(dlg, [&](CDialog& d) {
        auto& t = static_cast<Tabla&>(d);
        titulos = t.m_Tabla.headerTitles().at(1);
        // "000" reads as 0, below the first row, so ERROR 1201 is shown and the field is written
        // back as "0".
        setText(d, IDC_DESDE, "000");
        campo = textOf(d, IDC_DESDE);
        filas = t.m_Tabla.shownRows();
        // The refused 0 did not replace the current row: 201, the start of the last hundred of
        // 300, less 100 gives 101.
        click(d, IDC_ANTERIORES); // from 201, the last accepted
        EXPECT_EQ(t.m_Tabla.cellText(1, 0), "101");
        EXPECT_EQ(t.m_Tabla.cellText(1, 1), "202");
        typeInto(d, IDC_NOMBRE, "x");
        click(d, IDC_GUARDAR);
        click(d, kVolver);
        abierto = d.isOpen();
    });
    EXPECT_EQ(titulos, "T");
    EXPECT_EQ(campo, "0");
    EXPECT_EQ(filas, 100);
    EXPECT_FALSE(abierto);
    EXPECT_EQ(r, IDOK);
    // One box for the refused row, then one for the save; leaving by VOLVER adds none.
    ASSERT_EQ(cajas.shown().size(), 2u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 1201");
    EXPECT_EQ(cajas.shown()[1].text, " Guardado en x_prueba.wvk");
    // All 300 rows are expected, not just the 100 on screen, followed by the closing block.
    std::string esperado;
    for (int k = 1; k <= 300; ++k)
        esperado += std::to_string(k) + "\r\n";
    EXPECT_EQ(readFile("x_prueba.wvk"), esperado + "fin\r\n");
}

TEST(DescripcionSegundaFamilia, HoldsTheTextsOfTheDecayDiffusionAndEquilibriumTables)
{
    const DescripcionTabla d = DescripcionSegundaFamilia("_quelvir.wvk", 4500);
    EXPECT_EQ(d.familia, FamiliaTabla::VolverAcepta);
    EXPECT_EQ(d.sufijo, "_quelvir.wvk");
    EXPECT_EQ(d.maximo, 4500);
    EXPECT_EQ(d.idMarco, -1);
    EXPECT_TRUE(d.reescribeTrasRechazo);
    EXPECT_EQ(d.error33.text, "ERROR 33: Debes dar algún nombre al fichero");
    EXPECT_EQ(d.error33.caption, "ERROR 33");
    EXPECT_EQ(d.error34.text, "ERROR 34: Los datos no se han podido guardar correctamente");
    // The blank at the end belongs to the caption and is compared too, like the one that opens
    // prefijoExito.
    EXPECT_EQ(d.error34.caption, "ERROR 34 ");
    EXPECT_EQ(d.error1201.text, "ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y el "
                                 "número de simulaciones hechas");
    EXPECT_EQ(d.error1201.caption, "ERROR 1201");
    // The typed name and the suffix are put after this text, so the last blank keeps them apart
    // from it.
    EXPECT_EQ(d.prefijoExito, " Los datos se han guardado correctamente en el fichero ");
}

TEST_F(TablaComun, TheFieldsAreExchangedInTheModulesOrder)
{
    // A first row that cannot be read stops the exchange: the name is read
    // only when it comes before it.
    for (bool nombreAntes : {false, true}) {
        SCOPED_TRACE(nombreAntes);
        DescripcionTabla d = Tabla::descripcion();
        // Puts the name ahead of the row; the description's own order reads the row first, which
        // is why the other round leaves the name empty.
        if (nombreAntes)
            d.intercambio = {CampoTabla::Tabla, CampoTabla::Nombre, CampoTabla::Desde};
        Tabla dlg(300, d);
        // Both rounds share the fixture's boxes, so the count of one below needs a fresh list.
        cajas.clear();
        runModal(dlg, [&](CDialog& t) {
            {
                // Emptying the field would otherwise be read as soon as it changes and show a box
                // of its own. Blocked, the bad value is first met on GUARDAR, which gives the
                // single box expected. The blocker ends before the name is set.
                const QSignalBlocker sinAviso(t.controlWidget(IDC_DESDE));
                setText(t, IDC_DESDE, "");
            }
            setText(t, IDC_NOMBRE, "n");
            click(t, IDC_GUARDAR);
        });
        EXPECT_EQ(dlg.m_strNombre, nombreAntes ? "n" : "");
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "Introduzca un número entero.");
        EXPECT_FALSE(fs::exists("n_prueba.wvk"));
    }
}

TEST_F(TablaComun, WithoutDataTheTableShowsItsTitlesAndSavesNothing)
{
    Tabla dlg;
    dlg.hayDatos = false;
    // With no rows the page starts at 0, so SIGUIENTES moves the field to 100 while the grid stays
    // empty.
    dlg.primeraAlAbrir = 0;
    int filas = -1;
    std::vector<std::string> campos;
    runModal(dlg, [&](CDialog& d) {
        auto& t = static_cast<Tabla&>(d);
        filas = t.m_Tabla.shownRows();
        campos.push_back(textOf(d, IDC_DESDE));
        click(d, IDC_SIGUIENTES); // only the number moves
        campos.push_back(textOf(d, IDC_DESDE));
        // 999 is beyond the 300 rows, yet no box appears: without data the range is not checked.
        setText(d, IDC_DESDE, "999"); // only read
        typeInto(d, IDC_NOMBRE, "x");
        click(d, IDC_GUARDAR);
        campos.push_back(textOf(d, IDC_NOMBRE));
        EXPECT_EQ(t.m_Tabla.shownRows(), 0);
    });
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(campos, (std::vector<std::string>{"0", "100", "x"}));
    EXPECT_TRUE(cajas.shown().empty());
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

TEST_F(TablaComun, HooksGiveTheFirstRowUltimasAndTheTitlesOnce)
{
    Tabla dlg(250);
    dlg.primeraAlAbrir = 1;
    // After SIGUIENTES the page starts at 101, and ULTIMAS must leave it there.
    dlg.ultimasSoloCampos = true;
    std::string alAbrir, trasUltimas;
    runModal(dlg, [&](CDialog& d) {
        alAbrir = static_cast<Tabla&>(d).m_Tabla.cellText(1, 0);
        click(d, IDC_SIGUIENTES);
        click(d, IDC_ULTIMAS); // writes the fields only: the page stays
        trasUltimas = static_cast<Tabla&>(d).m_Tabla.cellText(1, 0);
    });
    EXPECT_EQ(alAbrir, "1");
    EXPECT_EQ(trasUltimas, "101");
    // The titles are prepared once, on opening. The two fills are the opening and SIGUIENTES;
    // ULTIMAS adds none.
    EXPECT_EQ(dlg.llamadas, (std::vector<std::string>{"prepara", "rellena", "rellena"}));
}

TEST_F(TablaComun, ARefusedRowStaysAsTypedWhereTheModuleSaysSo)
{
    DescripcionTabla d = Tabla::descripcion();
    d.reescribeTrasRechazo = false;
    Tabla dlg(300, d);
    std::string campo;
    runModal(dlg, [&](CDialog& t) {
        // 301 is one past the last row, the nearest refused value. The box still appears; only the
        // writing back is switched off.
        setText(t, IDC_DESDE, "301");
        campo = textOf(t, IDC_DESDE);
    });
    EXPECT_EQ(campo, "301");
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 1201");
}

TEST_F(TablaComun, AnOwnVolverOfTheFirstFamilyClosesAsCancel)
{
    DescripcionTabla d = DescripcionPrimeraFamilia("_prueba.zev", 50000);
    // The first family's description names a frame and its own VOLVER; both are changed to fit
    // this template.
    d.idMarco = -1;
    d.idVolver = kVolver;
    Tabla dlg(3, d);
    EXPECT_EQ(runModal(dlg, [](CDialog& t) { click(t, kVolver); }), IDCANCEL);
}

// A file that opens but cannot take the rows (a full disk) is a failed
// save: ERROR 34, never the success box, and nothing under the new name.
TEST_F(TablaComun, AWriteThatFailsAfterTheOpenIsNoSave)
{
    Tabla dlg(300);
    {
        // The 300 rows and the closing block need 1397 bytes, so a limit of 100 is met partway
        // through the save and not at the open. The limit lives only in this block, so the checks
        // run without it.
        FileSizeLimit lleno(100);
        runModal(dlg, [](CDialog& d) {
            typeInto(d, IDC_NOMBRE, "x");
            click(d, IDC_GUARDAR);
        });
    }
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 34 ");
    // The icon flag alone means a box with a single OK button, since MB_OK is zero.
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_TRUE(fs::is_empty(fs::current_path())); // no cut file under the new name
}

// The first family's template holds every control its description names,
// shows the grid's stored titles, and its VOLVER, the default button, closes
// the table as Cancel on Enter.
TEST_F(TablaComun, TheFirstFamilysTemplateServesItsDescription)
{
    // Static because a local struct's members may not use the function's automatic variables, and
    // the constructor below names it.
    static const DialogTemplate plantilla = PlantillaPrimeraFamilia("rows=2\ncols=2\nheader=^ JUGADA |^ VALOR ");
    struct Primera : CTablaDatosBase {
        Primera() : CTablaDatosBase(plantilla, DescripcionPrimeraFamilia("_prueba.zev", 50000)) {}
        int Total() const override { return 150; }
        std::vector<std::string> Columnas(int j) const override { return {std::to_string(j)}; }
        std::string LineaFichero(int k) const override { return std::to_string(k) + "\n"; }
        std::string BloqueFinal() const override { return ""; }
    } dlg;
    std::vector<std::string> titulos;
    bool todos = true;
    const int r = runModal(dlg, [&](CDialog& t) {
        const DescripcionTabla& d = static_cast<Primera&>(t).descripcion();
        // Looks up the ids through the description, so an id that differs between the two shows up
        // here. VOLVER is not in the list: the Enter below covers it.
        for (int id : {d.idTabla, d.idPrimeras, d.idUltimas, d.idAnteriores, d.idSiguientes, d.idDesde, d.idNombre,
                 d.idGuardar, d.idMarco})
            todos = todos && t.controlWidget(id) != nullptr;
        // Read while the dialog is open, before Enter closes it. These titles come from the header
        // text in the grid's own template entry.
        titulos = static_cast<Primera&>(t).m_Tabla.headerTitles();
        key(t, Qt::Key_Return);
    });
    EXPECT_TRUE(todos);
    EXPECT_EQ(titulos, (std::vector<std::string>{"JUGADA", "VALOR"}));
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(dlg.dialogTemplate().caption, "Pantalla con las Muestras Obtenidas");
}
