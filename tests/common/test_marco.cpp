// The module frame with the variants the dice program does not take: plates
// searched as a chain, the any-state hit test, the about entry of the
// window's menu and the second destroy variant.
#include "modules/common/marco.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace testkit;

namespace {

// The static is built on the first call and outlives every module made from it, so a reference to
// it can be handed out. Its control list is empty: whatever the tests press is a plate or bare
// window.
const DialogTemplate& plantilla()
{
    static const DialogTemplate t{102, "Marco de prueba", 526, 335, DS_SYSMENU, {}};
    return t;
}

VariantesMarco variantesPrueba()
{
    VariantesMarco v;
    v.destruccion = Destruccion::SinMensajeDeSalida;
    v.pulsacion = Pulsacion::CualquierEstado;
    v.busqueda = Busqueda::Cadena;
    v.acercaDe = "Acerca de Prueba";
    return v;
}

class Modulo : public CDialogoModulo {
public:
    Modulo() : CDialogoModulo(plantilla(), variantesPrueba())
    {
        // The numbers are left, right, top, bottom: A covers x 10 to 100 and y 10 to 50. B
        // overlaps it for x 50 to 100 and y 30 to 50, the area the chain test needs.
        Placa("A", 10, 100, 10, 50, &Modulo::OnA);
        Placa("B", 50, 150, 30, 80, &Modulo::OnB);
    }
    std::string hecho;
    bool ConfirmaBorradoPublico() { return ConfirmaBorrado(); }
    void OnA() { hecho += "A"; }
    void OnB() { hecho += "B"; }

protected:
    void BorraBitmaps() override { hecho += "bitmaps;"; }
};

} // namespace

TEST(Marco, EveryPlateOfTheChainThatHoldsThePointRunsInOrderWhateverIsHeld)
{
    Modulo m;
    m.Create();
    // 60,40 lies in the overlap, so both handlers run, A first because it was added first.
    pressAt(m, {60, 40});
    EXPECT_EQ(m.hecho, "AB");
    // x 120 is past A's right edge at 100 but inside B, so one more B is added, with Shift and the
    // right button held.
    pressAt(m, {120, 70}, Qt::ShiftModifier, Qt::RightButton);
    EXPECT_EQ(m.hecho, "ABB");
    pressAt(m, {5, 5});
    EXPECT_EQ(m.hecho, "ABB");
}

TEST(Marco, TheAboutEntryIsOfferedOnARightClickAndOnTheMenuKey)
{
    Modulo m;
    m.Create();
    // Answers with the index of the last entry: two entries give 1, the about entry.
    MenuScript menus([](const std::vector<std::string>& entradas) { return static_cast<int>(entradas.size()) - 1; });
    ModalScript dialogs;
    std::string texto;
    // Queued before the click, because the about box opens and ends inside rightClickAt.
    dialogs.then([&](CDialog& d) {
        for (const ControlDef& c : d.dialogTemplate().controls)
            if (c.kind == ControlKind::Text)
                texto = c.text;
        click(d, IDOK);
    });
    rightClickAt(m, {300, 300});
    ASSERT_EQ(menus.offered.size(), 1u);
    EXPECT_EQ(menus.offered[0], (std::vector<std::string>{"", "Acerca de Prueba"}));
    EXPECT_EQ(m.hecho, ""); // a right-click runs no plate
    ASSERT_EQ(dialogs.ended().size(), 1u);
    EXPECT_EQ(dialogs.ended()[0].result, IDOK);
    EXPECT_EQ(texto, plat::ProgramName() + " Versión 1.0");

    dialogs.then([](CDialog& d) { key(d, Qt::Key_Escape); });
    // A keyboard event carries no mouse press, so this reaches the menu by its other route.
    // sendEvent delivers at once and leaves the event's ownership here, so it can live on the
    // stack.
    QContextMenuEvent tecla(QContextMenuEvent::Keyboard, QPoint(0, 0), m.widget()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(m.widget(), &tecla);
    ASSERT_EQ(menus.offered.size(), 2u);
    EXPECT_EQ(menus.offered[1].size(), 2u);
}

TEST(Marco, TheSecondDestroyVariantQuitsHelpThenDeletesTheBitmaps)
{
    HelpLog help;
    Modulo m;
    m.Create();
    m.DestroyWindow();
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].command, HELP_QUIT);
    EXPECT_EQ(m.hecho, "bitmaps;");
}

TEST(Marco, TheConfirmationsAskWithCancelAsTheDefault)
{
    Modulo m;
    m.Create();
    BoxScript boxes;
    // Answers are used in order: Cancel makes the first call false, OK makes the second true.
    boxes.answer(IDCANCEL).answer(IDOK);
    EXPECT_FALSE(m.ConfirmaBorradoPublico());
    EXPECT_TRUE(m.ConfirmaBorradoPublico());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].caption, "Borrar los resultados");
    EXPECT_EQ(boxes.shown()[0].text,
        "Esta opción borrará toda la información acumulada hasta ahora. ¿Estás seguro de querer seguir?");
    // In an OK and Cancel box the second button is Cancel, so a hasty Enter erases nothing.
    EXPECT_EQ(boxes.shown()[0].type, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
}

TEST(Marco, TheAboutBoxGivesTheModulesOwnNameWhereItHasOne)
{
    struct Acerca : CDialogoModulo {
        Acerca() : CDialogoModulo(plantilla(), variantes()) {}
        // Static because it runs to build the base's argument, before the object exists.
        static VariantesMarco variantes()
        {
            VariantesMarco v = variantesPrueba();
            v.acercaDe = "Acerca de desintegrador";
            v.nombreAcerca = "desintegrador";
            return v;
        }
    } m;
    m.Create();
    MenuScript menus([](const std::vector<std::string>&) { return 1; });
    ModalScript dialogs;
    std::string titulo, texto;
    dialogs.then([&](CDialog& d) {
        titulo = d.dialogTemplate().caption;
        for (const ControlDef& c : d.dialogTemplate().controls)
            if (c.kind == ControlKind::Text)
                texto = c.text;
    });
    rightClickAt(m, {300, 300});
    EXPECT_EQ(titulo, "Acerca de desintegrador");
    // nombreAcerca takes the place that the program's name has in the other about test; the
    // version text stays the same.
    EXPECT_EQ(texto, "desintegrador Versión 1.0");
}
