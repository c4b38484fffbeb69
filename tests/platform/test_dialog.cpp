// The dialog layer in the offscreen platform: templates in dialog units,
// data exchange and its refusals, the message map, the keys of a dialog,
// the modal seam and the message boxes.
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace testkit;

namespace {

// The template most tests here share, built on the first call and kept for the rest of the
// process. OK (id 1) is a plain push button and id 3 is the default one, so a test can tell Enter
// pressing the default button from Enter pressing OK.
const DialogTemplate& plantilla()
{
    // After its id, kind and text, each control gives x, y, width and height in dialog units, then
    // its style bits. WS_GROUP on 20 and 30 starts a new group of radios, so 20 and 21 form one
    // choice and 30 and 31 another.
    static const DialogTemplate t{500, "Prueba", 200, 120, DS_SYSMENU,
        {
            {1, ControlKind::PushButton, "&Aceptar", 10, 95, 50, 14, 0, {}},
            {2, ControlKind::PushButton, "&Cancelar", 70, 95, 50, 14, 0, {}},
            {3, ControlKind::DefPushButton, "&Otro", 130, 95, 50, 14, 0, {}},
            {10, ControlKind::Edit, "", 10, 10, 40, 14, ES_NUMBER | ES_CENTER, {}},
            {11, ControlKind::Edit, "", 60, 10, 60, 14, 0, {}},
            {12, ControlKind::Edit, "", 130, 10, 60, 14, 0, {}},
            {13, ControlKind::Edit, "", 10, 30, 60, 14, 0, {}},
            {20, ControlKind::Radio, "Uno", 10, 50, 40, 10, WS_GROUP, {}},
            {21, ControlKind::Radio, "Dos", 10, 62, 40, 10, 0, {}},
            {30, ControlKind::Radio, "Tres", 80, 50, 40, 10, WS_GROUP, {}},
            {31, ControlKind::Radio, "Cuatro", 80, 62, 40, 10, 0, {}},
            {40, ControlKind::CheckBox, "Marca", 130, 50, 60, 10, 0, {}},
            {50, ControlKind::Trackbar, "", 10, 75, 100, 15, TBS_AUTOTICKS | TBS_TOP, {}},
            {60, ControlKind::Text, "", 130, 75, 60, 10, 0, {}},
        }};
    return t;
}

// A dialog with one member for each kind of field the exchange handles, and counters that stand
// for the notifications it received. Tests compare the counters to tell a user's action from a
// change made by the program.
class Prueba : public CDialog {
public:
    Prueba() : CDialog(plantilla())
    {
        ON_BN_CLICKED(3, &Prueba::OnOtro);
        ON_EN_CHANGE(11, &Prueba::OnCambio);
    }
    // The starting values double as the expected texts of the first exchange: 1/6 needs rounding,
    // 0.1f has no exact binary form, radio index 1 means the second button of its group, and -1
    // means that none is checked.
    int entero = 7;
    double real = 1.0 / 6;
    float corto = 0.1f;
    std::string texto = "hola";
    std::string rotulo = "rótulo";
    int radioA = 1;
    int radioB = -1;
    int marca = 1;
    int cambios = 0;
    int otros = 0;
    int desplazamientos = 0;
    CSliderCtrl deslizador;

    void OnOtro() { ++otros; }
    void OnCambio() { ++cambios; }

protected:
    // One function serves both directions: UpdateData(FALSE) copies members to controls and
    // UpdateData(TRUE) copies controls to members. The fields are handled in the order of the
    // calls, and a field that is refused ends the exchange there, so a member further down keeps
    // its old value.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Ties the slider member to control 50. Tests use the member right after Create(), so this
        // exchange has to have run by then.
        DDX_Control(pDX, 50, deslizador);
        DDX_Text(pDX, 10, entero);
        DDX_Text(pDX, 11, real);
        DDX_Text(pDX, 12, corto);
        DDX_Text(pDX, 13, texto);
        DDX_Radio(pDX, 20, radioA);
        DDX_Radio(pDX, 30, radioB);
        DDX_Check(pDX, 40, marca);
        DDX_Text(pDX, 60, rotulo);
    }
    void OnHScroll(CSliderCtrl*) override { ++desplazamientos; }
};

} // namespace

// Six quarters of a unit across, thirteen eighths down, rounded to the
// nearest pixel with a half up.
TEST(Plantilla, DialogUnitsBecomePixelsRoundedToTheNearest)
{
    // One unit is 1.5 pixels across, so every odd count ends in a half and must go up: 217 gives
    // 325.5 and then 326, 527 gives 790.5 and then 791. Even counts are exact, as 526 gives 789.
    const std::pair<int, int> horizontales[] = {
        {0, 0}, {1, 2}, {2, 3}, {3, 5}, {5, 8}, {217, 326}, {522, 783}, {526, 789}, {527, 791}};
    for (const auto& [unidades, pixeles] : horizontales)
        EXPECT_EQ(DluToPixelsX(unidades), pixeles) << unidades;
    // 1.625, 3.25, 4.875, 6.5, 19.5, 22.75, 32.5, 89.375 and 544.375 pixels.
    const std::pair<int, int> verticales[] = {
        {0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {12, 20}, {14, 23}, {20, 33}, {55, 89}, {335, 544}};
    for (const auto& [unidades, pixeles] : verticales)
        EXPECT_EQ(DluToPixelsY(unidades), pixeles) << unidades;
}

// Each of a control's x, y, width and height is converted on its own.
TEST(Plantilla, EveryControlIsPlacedAtItsRoundedPixels)
{
    // The sizes are picked so that converting edges instead of lengths would give another answer.
    // Button 1 spans 5 to 38 units: x is 7.5, so 8, and the width 49.5, so 50, which puts its
    // right edge at 58, while 38 units converted at once are 57.
    static const DialogTemplate t{504, "Rectángulos", 527, 55, DS_SYSMENU,
        {
            {1, ControlKind::PushButton, "&Aceptar", 5, 20, 33, 14, 0, {}},
            {2, ControlKind::Edit, "", 3, 3, 7, 7, 0, {}},
            {3, ControlKind::Text, "Rótulo", 2, 8, 4, 8, 0, {}},
        }};
    CDialog d(t);
    d.Create();
    // QWidget::size() leaves out the window frame, so this is the area the controls are laid out
    // in: 527 units across give 791 and 55 down give 89.
    EXPECT_EQ(d.widget()->size(), QSize(791, 89));
    EXPECT_EQ(d.controlWidget(1)->geometry(), QRect(8, 33, 50, 23));
    EXPECT_EQ(d.controlWidget(2)->geometry(), QRect(5, 5, 11, 11));
    EXPECT_EQ(d.controlWidget(3)->geometry(), QRect(3, 13, 6, 13));
    d.DestroyWindow();
}

// The whole text must be one decimal integer that fits 32 bits; blanks around it and a leading
// sign are allowed. Both limits are tried together with the first value beyond each. The lowest is
// written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
TEST(Lectura, WholeNumbers)
{
    struct Caso {
        const char* texto;
        bool vale;
        int valor;
    } casos[] = {{"12", true, 12}, {" 7 ", true, 7}, {"-3", true, -3}, {"+4", true, 4},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0},
        {"-2147483649", false, 0}, {"", false, 0}, {"  ", false, 0}, {"0x1A", false, 0}, {"1.5", false, 0},
        {"1e3", false, 0}, {"12a", false, 0}, {"-", false, 0}};
    for (const Caso& c : casos) {
        int v = 0;
        EXPECT_EQ(ParseWholeNumber(c.texto, v), c.vale) << c.texto;
        // The value is compared just for accepted texts, so the table sets no rule for what a
        // refused text leaves in v.
        if (c.vale) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
}

// Digits may be missing on one side of the point but not on both, and the words for infinity and
// NaN are refused, as are a decimal comma and hexadecimal. The two ends of the range differ: 1e999
// is too large and refused, while 1e-400 is too small and read as 0.
TEST(Lectura, RealNumbers)
{
    struct Caso {
        const char* texto;
        bool vale;
        double valor;
    } casos[] = {{"0.5", true, 0.5}, {" -1e-3 ", true, -1e-3}, {".5", true, 0.5}, {"5.", true, 5.0},
        {"1E+2", true, 100.0}, {"0.166666666666667", true, 0.166666666666667}, {"nan", false, 0},
        {"inf", false, 0}, {"-Infinity", false, 0}, {"0,5", false, 0}, {"0x1p3", false, 0}, {"", false, 0},
        {"1e", false, 0}, {"e5", false, 0}, {".", false, 0}, {"1e999", false, 0}, {"1 2", false, 0},
        // Too small for a double: read as 0, as the run time reads it.
        {"1e-400", true, 0.0}, {"-2.5e-999", true, 0.0}, {"4.9e-324", true, 4.9e-324}};
    for (const Caso& c : casos) {
        double v = 0;
        EXPECT_EQ(ParseRealNumber(c.texto, v), c.vale) << c.texto;
        if (c.vale) {
            // An exact comparison, with no tolerance: the parser must give the very double the
            // compiler gives for the same literal, down to 4.9e-324, the smallest above zero. A
            // negative zero equals 0.0 here, so the sign of -2.5e-999 is not checked.
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST(Intercambio, WritesTheFieldsInTheirFormatsWithoutChangeNotifications)
{
    Prueba d;
    d.Create();
    EXPECT_EQ(textOf(d, 10), "7");
    // A double is shown with 15 significant digits, which rounds the last 6 of 1/6 to a 7.
    EXPECT_EQ(textOf(d, 11), "0.166666666666667");
    // The float takes fewer digits than the double: 0.1f is slightly above 0.1, and with 15 digits
    // it would show as 0.100000001490116.
    EXPECT_EQ(textOf(d, 12), "0.1");
    EXPECT_EQ(textOf(d, 13), "hola");
    EXPECT_EQ(textOf(d, 60), "rótulo"); // a label takes its text too
    // Index 1 counts from the button that starts the group, 20, so 21 is the checked one. The -1
    // of the other group leaves both 30 and 31 unchecked.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(d.controlWidget(21))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(d.controlWidget(30))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(d.controlWidget(31))->isChecked());
    EXPECT_EQ(d.cambios, 0);
    // 1e6 has seven digits before the point, within the 15 of the format, so it is written out in
    // full. 1e16 has seventeen, so it changes to scientific form, with an exponent of three
    // digits.
    d.real = 1e6;
    d.UpdateData(FALSE);
    EXPECT_EQ(textOf(d, 11), "1000000");
    d.real = 1e16;
    d.UpdateData(FALSE);
    EXPECT_EQ(textOf(d, 11), "1e+016");
    EXPECT_EQ(d.cambios, 0);
    typeInto(d, 11, "2");
    EXPECT_GT(d.cambios, 0); // the student's typing is delivered
}

// Every field is changed from its starting value before the read, so a member that the exchange
// skipped would still hold its old value and fail the test.
TEST(Intercambio, ReadsTheFieldsAndTheGroups)
{
    Prueba d;
    d.Create();
    setText(d, 10, "42");
    setText(d, 11, "-0.25");
    setText(d, 12, "3.5");
    setText(d, 13, "  con blancos ");
    click(d, 20);
    click(d, 31);
    // The box starts checked because marca is 1, so one click clears it and the read gives 0.
    click(d, 40);
    d.GetDlgItem(60)->SetWindowText("otro");
    ASSERT_TRUE(d.UpdateData(TRUE));
    EXPECT_EQ(d.entero, 42);
    // -0.25 and 3.5 have exact binary forms, so these two can be compared for equality without
    // allowing for rounding.
    EXPECT_EQ(d.real, -0.25);
    EXPECT_EQ(d.corto, 3.5f);
    // Text comes back with its blanks, unlike the numeric fields, whose parsers accept and drop
    // them.
    EXPECT_EQ(d.texto, "  con blancos ");
    EXPECT_EQ(d.radioA, 0);
    EXPECT_EQ(d.radioB, 1);
    EXPECT_EQ(d.marca, 0);
    EXPECT_EQ(d.rotulo, "otro");
}

// Each refused text must raise exactly one box, leave the focus on the field at fault and store
// nothing in its member. 1e39 is a good double but lies beyond the largest float, about 3.4e38, so
// field 12 refuses it where field 11 would take it.
TEST(Intercambio, AFieldThatCannotBeReadIsRefusedWithTheFrameworksBox)
{
    struct Caso {
        int id;
        const char* texto;
        const char* aviso;
    } casos[] = {{10, "99999999999", "Introduzca un número entero."}, {10, "", "Introduzca un número entero."},
        {11, "nan", "Introduzca un número."}, {11, "0,5", "Introduzca un número."},
        {12, "1e39", "Introduzca un número."}, {11, "", "Introduzca un número."}};
    for (const Caso& c : casos) {
        Prueba d;
        d.Create();
        // QWidget::hasFocus() holds just in the active window, so the dialog is made active before
        // the focus is checked below.
        QApplication::setActiveWindow(d.widget());
        BoxScript boxes;
        setText(d, c.id, c.texto);
        EXPECT_FALSE(d.UpdateData(TRUE)) << c.texto;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.texto;
        EXPECT_EQ(boxes.shown()[0].text, c.aviso);
        EXPECT_EQ(boxes.shown()[0].caption, plat::ProgramName());
        EXPECT_EQ(boxes.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(d.controlWidget(c.id)->hasFocus()) << c.texto;
        // When field 10 is refused its member keeps the 7 it had. In the other cases field 10
        // still shows 7 and reads back the same.
        EXPECT_EQ(d.entero, 7);
        // OK reads the fields: the dialog stays open.
        BoxScript again;
        d.SendCommand(IDOK);
        EXPECT_TRUE(d.isOpen());
    }
}

TEST(Teclas, EnterPressesTheDefaultButtonEscapeAndTheCloseBoxCancel)
{
    {
        Prueba d;
        d.Create();
        // With the focus in an edit no button has it, so Enter has to find the default button, 3.
        // Its handler counts the click and leaves the dialog open, ready for the Escape that
        // follows.
        d.controlWidget(13)->setFocus();
        key(d, Qt::Key_Return);
        EXPECT_EQ(d.otros, 1);
        EXPECT_TRUE(d.isOpen());
        key(d, Qt::Key_Escape);
        EXPECT_FALSE(d.isOpen());
        EXPECT_EQ(d.result(), IDCANCEL);
    }
    {
        Prueba d;
        d.Create();
        // The close box ends the dialog with the same result as Escape, so callers need to handle
        // one kind of cancellation.
        d.widget()->close();
        EXPECT_FALSE(d.isOpen());
        EXPECT_EQ(d.result(), IDCANCEL);
    }
    {
        Prueba d;
        d.Create();
        click(d, IDOK);
        EXPECT_FALSE(d.isOpen());
        EXPECT_EQ(d.result(), IDOK);
    }
}

namespace {
// A disabled default button, a text and a group box, which take no focus,
// then a group of two radios, an edit and a push button; the initialisation
// may change them and place the focus itself.
class Enfoque : public CDialog {
public:
    // Id 2 is the value of IDCANCEL, but with a handler of its own here a click on it is counted
    // and the dialog stays open, as the test of Enter relies on.
    Enfoque() : CDialog(plantilla()) { ON_BN_CLICKED(2, &Enfoque::OnOtro); }
    // Within the class this name hides the free plantilla() above, so the constructor gets this
    // template.
    static const DialogTemplate& plantilla()
    {
        static const DialogTemplate t{505, "Enfoque", 150, 100, DS_SYSMENU,
            {
                {1, ControlKind::DefPushButton, "&Aceptar", 10, 75, 50, 14, WS_DISABLED, {}},
                {-1, ControlKind::Text, "Rótulo", 10, 5, 60, 10, 0, {}},
                {-1, ControlKind::GroupBox, "Grupo", 5, 15, 70, 40, 0, {}},
                {20, ControlKind::Radio, "Uno", 10, 25, 40, 10, WS_GROUP, {}},
                {21, ControlKind::Radio, "Dos", 10, 37, 40, 10, 0, {}},
                {30, ControlKind::Edit, "", 80, 25, 40, 14, 0, {}},
                {2, ControlKind::PushButton, "&Otro", 80, 75, 50, 14, 0, {}},
            }};
        return t;
    }
    int radio = 1;
    std::string texto = "12";
    // Set before Create(), it lets each test case alter the controls during initialisation. Left
    // unset, the dialog initialises as usual.
    std::function<BOOL(Enfoque&)> inicio;
    int otros = 0;
    void OnOtro() { ++otros; }

protected:
    // The base initialisation runs first and the hook after it. The value returned decides the
    // focus: TRUE lets the dialog place it, FALSE keeps the place the hook chose.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        return inicio ? inicio(*this) : TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Radio(pDX, 20, radio);
        DDX_Text(pDX, 30, texto);
    }
};

// Takes controls out of the search for the first focus in either of two ways: hidden when ocultar
// is true, disabled but still visible when it is false.
void apaga(CDialog& d, std::initializer_list<int> ids, bool ocultar)
{
    for (int id : ids) {
        if (ocultar)
            d.GetDlgItem(id)->ShowWindow(SW_HIDE);
        else
            d.GetDlgItem(id)->EnableWindow(false);
    }
}
} // namespace

// The first control in template order that takes the tab key, shown and
// enabled, has the focus when the dialog opens; a group of radios at its
// checked button. An initialisation that returns FALSE keeps its own.
TEST(Enfoque, ADialogOpensOnItsFirstControlThatTakesTheTabKey)
{
    // Each case ends at the first control left that can take the focus. Button 1 is disabled and
    // the text and the group box take none, so the search reaches the radios, then edit 30 once
    // they are hidden, then button 2 once the edit is disabled too.
    struct Caso {
        const char* nombre;
        int radio;
        std::function<BOOL(Enfoque&)> inicio;
        int enfocado;
    } casos[] = {
        {"the checked radio", 1, {}, 21},
        {"no radio checked", -1, {}, 20},
        {"radios hidden", 1, [](Enfoque& d) { apaga(d, {20, 21}, true); return TRUE; }, 30},
        {"radios and edit disabled", 1, [](Enfoque& d) { apaga(d, {20, 21, 30}, false); return TRUE; }, 2},
        {"placed by the dialog", 1, [](Enfoque& d) { d.GetDlgItem(2)->SetFocus(); return FALSE; }, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Enfoque d;
        d.radio = c.radio;
        d.inicio = c.inicio;
        d.Create();
        settle();
        ASSERT_NE(d.widget()->focusWidget(), nullptr);
        // focusWidget() on the window gives the child that has or would get the focus, so the
        // check holds even if the window is not the active one.
        EXPECT_EQ(d.widget()->focusWidget(), d.controlWidget(c.enfocado));
        // An edit that receives the opening focus has all its text selected, so that typing
        // replaces it.
        if (c.enfocado == 30) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.controlWidget(30))->selectedText(), "12");
        }
        d.DestroyWindow();
    }
}

// Enter on the radio that has the focus, with the default button disabled,
// does nothing; on a push button that has it, clicks that button.
TEST(Enfoque, EnterWithTheDefaultButtonDisabledDoesNothing)
{
    Enfoque d;
    d.Create();
    settle();
    // Confirms the starting point: radio is 1 and so 21 holds the focus. The Enter sent next must
    // not pass on to button 2, the one enabled push button.
    ASSERT_EQ(d.widget()->focusWidget(), d.controlWidget(21));
    QTest::keyClick(d.controlWidget(21), Qt::Key_Return);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(d.otros, 0);
    d.controlWidget(2)->setFocus();
    QTest::keyClick(d.controlWidget(2), Qt::Key_Return);
    EXPECT_EQ(d.otros, 1);
    EXPECT_TRUE(d.isOpen());
    d.DestroyWindow();
}

TEST(Deslizador, OnlyTheStudentsMovesNotify)
{
    Prueba d;
    d.Create();
    // Setting the range and the position from code moves the slider without calling OnHScroll, so
    // a program can set its sliders up without reacting to itself.
    d.deslizador.SetRange(1, 12, true);
    d.deslizador.SetPos(5);
    EXPECT_EQ(d.desplazamientos, 0);
    EXPECT_EQ(d.deslizador.GetPos(), 5);
    // triggerAction() makes the move as a user's key would and emits actionTriggered, which
    // setting a value does not. One single step takes 5 to 6 and gives one notification.
    qobject_cast<QSlider*>(d.controlWidget(50))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(d.desplazamientos, 1);
    EXPECT_EQ(d.deslizador.GetPos(), 6);
}

// A vertical trackbar keeps its minimum at the top: the Up key, Page Up and
// the wheel turned up move it towards the minimum, Down and the wheel turned
// down towards the maximum, and each move reaches OnVScroll.
TEST(Deslizador, AVerticalTrackbarHasItsMinimumAtTheTop)
{
    // Static because the local class below uses it in its constructor, and a local class cannot
    // use an automatic variable of the function around it.
    static const DialogTemplate t{501, "Vertical", 60, 130, DS_SYSMENU,
        {{60, ControlKind::Trackbar, "", 10, 5, 25, 112, TBS_VERT | TBS_AUTOTICKS, {}}}};
    struct Vertical : CDialog {
        Vertical() : CDialog(t) {}
        CSliderCtrl deslizador;
        std::vector<int> posiciones;
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 60, deslizador); }
        // Reads the position inside the notification, which shows that the slider already holds
        // the new value when the handler runs.
        void OnVScroll(CSliderCtrl* s) override { posiciones.push_back(s->GetPos()); }
    } d;
    d.Create();
    d.deslizador.SetRange(1, 5, true);
    // A page of one makes Page Up move a single place, so each of the five inputs below changes
    // the position by one.
    d.deslizador.SetPageSize(1);
    d.deslizador.SetPos(3);
    auto* s = qobject_cast<QSlider*>(d.controlWidget(60));
    ASSERT_NE(s, nullptr);
    auto tecla = [s](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(s, &e);
    };
    // Qt measures the wheel in eighths of a degree, so 120 is one notch of an ordinary mouse; a
    // positive angle is the wheel turned up. The event goes straight to the slider, so neither
    // focus nor a real pointer is needed.
    auto rueda = [s](int angulo) {
        const QPointF centro(s->width() / 2.0, s->height() / 2.0);
        QWheelEvent e(centro, s->mapToGlobal(centro), QPoint(), QPoint(0, angulo), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &e);
    };
    // Starting from 3: Up gives 2, Page Up 1, the wheel down 2, Down 3 and the wheel up 2. No step
    // runs into the limits 1 and 5, where a move would change nothing.
    tecla(Qt::Key_Up);
    tecla(Qt::Key_PageUp);
    rueda(-120);
    tecla(Qt::Key_Down);
    rueda(120);
    EXPECT_EQ(d.posiciones, (std::vector<int>{2, 1, 2, 3, 2}));
}

TEST(Modal, ASeamDrivesTheDialogThatACommandOpens)
{
    ModalScript dialogs;
    // Steps are queued before any dialog opens, because DoModal() does not return until its dialog
    // has ended. The first DoModal() takes the first step, the second takes the next.
    dialogs
        .then([](CDialog& d) {
            typeInto(d, 10, "123");
            typeInto(d, 13, "nuevo");
            click(d, IDOK);
        })
        .then([](CDialog& d) { key(d, Qt::Key_Escape); });
    Prueba primero;
    EXPECT_EQ(primero.DoModal(), IDOK);
    EXPECT_EQ(primero.entero, 123);
    EXPECT_EQ(primero.texto, "nuevo");
    Prueba segundo;
    EXPECT_EQ(segundo.DoModal(), IDCANCEL);
    // Cancelling copies nothing back, so the member still has its starting value.
    EXPECT_EQ(segundo.entero, 7);
    ASSERT_EQ(dialogs.ended().size(), 2u);
    EXPECT_EQ(dialogs.ended()[0].caption, "Prueba");
    EXPECT_EQ(dialogs.ended()[0].result, IDOK);
    EXPECT_EQ(dialogs.ended()[1].result, IDCANCEL);
}

TEST(Cajas, TheScriptAnswersAndRecordsEveryBox)
{
    Prueba d;
    d.Create();
    BoxScript boxes;
    // Two answers for three boxes: they are used in order, and the third box, with none left,
    // returns IDOK.
    boxes.answer(IDCANCEL).answer(IDYES);
    EXPECT_EQ(d.MessageBox("¿Seguro?", "Salir", MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(d.MessageBox("¿Sí?", "", MB_YESNO | MB_ICONINFORMATION), IDYES);
    EXPECT_EQ(d.MessageBox("Hecho", "", MB_ICONINFORMATION), IDOK);
    ASSERT_EQ(boxes.shown().size(), 3u);
    // The flags reach the script unchanged: 0x1 for OK and Cancel, 0x20 for the question icon and
    // 0x100 for the second button as default.
    EXPECT_EQ(boxes.shown()[0].type, 0x121u);
    EXPECT_EQ(boxes.shown()[1].caption, "");
    EXPECT_EQ(boxes.shown()[2].text, "Hecho");
}

TEST(Ayuda, TheHelpFileIsTheProgramsPathWithHlpAdded)
{
    EXPECT_EQ(plat::HelpFilePath(), (QCoreApplication::applicationFilePath() + ".HLP").toStdString());
    HelpLog help;
    Prueba d;
    d.Create();
    // Called with a number alone, WinHelp asks for a topic by context, so the request recorded is
    // HELP_CONTEXT with 30 as its data.
    d.WinHelp(30);
    d.WinHelp(0, HELP_QUIT);
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[0].command, HELP_CONTEXT);
    EXPECT_EQ(help.requests[0].data, 30u);
    EXPECT_EQ(help.requests[0].file, plat::HelpFilePath());
    EXPECT_EQ(help.requests[1].command, HELP_QUIT);
}

TEST(Ayuda, AViewerThatCannotStartIsReported)
{
    // With false the log makes each request fail, as when no viewer can be started, and the dialog
    // then has to tell the user in a box.
    HelpLog viewerFails(false);
    Prueba d;
    d.Create();
    BoxScript boxes;
    d.WinHelp(40);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Imposible ejecutar la ayuda.");
    EXPECT_EQ(boxes.shown()[0].caption, plat::ProgramName());
}

TEST(Ayuda, TheViewerShowsATopicTakesMoreCommandsAndQuits)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("Prueba.HLP").toStdString();
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The help file is HTML, and each topic is an anchor named by its context number: context 30
    // leads to the anchor named 30.
    std::fputs("<html><body><h1>Contenido</h1><a name=\"30\"></a><h2>Teoría</h2>"
               "<a name=\"40\"></a><h2>Ejercicios</h2></body></html>\n", f);
    std::fclose(f);
    ASSERT_TRUE(plat::Help(file, HELP_CONTEXT, 30));
    EXPECT_TRUE(plat::HelpViewerRunning());
    EXPECT_TRUE(plat::Help(file, HELP_CONTEXT, 40)); // the same viewer jumps
    EXPECT_TRUE(plat::Help(file, HELP_INDEX, 0));
    EXPECT_TRUE(plat::HelpViewerRunning());
    // Quitting is complete when the call returns, as the next line checks at once. It also comes
    // before the temporary folder, and the file in it, is removed at the end of the test.
    EXPECT_TRUE(plat::Help(file, HELP_QUIT, 0));
    EXPECT_FALSE(plat::HelpViewerRunning());
}

TEST(Espera, WaitsTheGivenTimeUnlessTestsMakeItInstant)
{
    QElapsedTimer t;
    t.start();
    Espera(60);
    EXPECT_GE(t.elapsed(), 59); // the clock counts whole milliseconds

    // It sleeps rather than spins: a wait costs the processor next to
    // nothing.
    timespec antes {}, despues {};
    // This clock counts the processor time of the whole process, not the time that passes. A loop
    // that polled until the end would use about 300 ms of it, far above the limit of 100.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &antes);
    Espera(300);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &despues);
    // The nanosecond part may be negative and the sum still holds: from 1.9 s to 2.1 s it is 1000
    // - 800 = 200 ms.
    const double cpu = (despues.tv_sec - antes.tv_sec) * 1e3 + (despues.tv_nsec - antes.tv_nsec) / 1e6;
    EXPECT_LT(cpu, 100.0) << "processor time of a 300 ms wait";
    InstantWaits instant;
    t.restart();
    Espera(5000);
    EXPECT_LT(t.elapsed(), 50);
}

TEST(Espera, AWaitLogRecordsEachWaitWithoutWaitingAndGoesWithItsGuard)
{
    QElapsedTimer t;
    t.start();
    {
        WaitLog log;
        Espera(1000);
        Espera(250);
        EXPECT_EQ(log.waits, (std::vector<long>{1000, 250}));
    }
    EXPECT_LT(t.elapsed(), 50);
    // The log went out of scope with its block, so this wait must take real time again.
    Espera(30);
    EXPECT_GE(t.elapsed(), 29);
}

TEST(Sonido, ABeepWithoutAnAudioOutputIsSilentAndReturns)
{
    QElapsedTimer t;
    {
        RealBeeps sound;
        t.start();
        EXPECT_TRUE(Beep(1000, 100));
        EXPECT_TRUE(MessageBeep(MB_SIMPLEBEEP));
    }
    // Measured after the guard's block has ended, so time spent in putting the sound back counts
    // too. The limit is generous: it is there to catch a call that hangs.
    EXPECT_LT(t.elapsed(), 3000);
}

// A dialog run by DoModal blocks the program's other windows from the moment
// it shows: a click or a key given to the main window while it is open does
// nothing, whatever the main window is.
TEST(Modal, ADialogBlocksTheOtherWindowsWhileItIsOpen)
{
    Prueba principal;
    principal.Create();
    QWindow* ventana = principal.widget()->windowHandle();
    ASSERT_NE(ventana, nullptr);
    auto* otro = principal.controlWidget(3);
    // The click is sent to the window and not to the button, so the button's centre is turned into
    // window coordinates.
    const QPoint enOtro = otro->mapTo(principal.widget(), otro->rect().center());

    Prueba segundo;
    ModalScript guion;
    QWidget* modal = nullptr;
    guion.then([&](CDialog& d) {
        modal = QApplication::activeModalWidget();
        EXPECT_EQ(modal, d.widget());
        // Through the window system, as the student's click and key come.
        QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier, enOtro);
        // Escape would close this dialog if the key reached it, so its staying open shows that the
        // key was blocked.
        QTest::keyClick(ventana, Qt::Key_Escape);
        EXPECT_TRUE(principal.isOpen());
        EXPECT_EQ(principal.otros, 0);
    });
    segundo.DoModal();
    // Proves that the scripted step ran. Without this check, a step that was skipped would take
    // its expectations with it and the test would still pass.
    EXPECT_NE(modal, nullptr);
    // Once the dialog is gone the main window takes clicks again.
    QTest::mouseClick(ventana, Qt::LeftButton, Qt::NoModifier, enOtro);
    EXPECT_EQ(principal.otros, 1);
}

namespace {
// A dialog with two ranged fields, as the option panels validate them.
const DialogTemplate& plantillaRangos()
{
    static const DialogTemplate t{501, "Rangos", 120, 60, DS_SYSMENU,
        {
            {1, ControlKind::DefPushButton, "&Aceptar", 10, 40, 50, 14, 0, {}},
            {10, ControlKind::Edit, "", 10, 10, 40, 14, 0, {}},
            {11, ControlKind::Edit, "", 60, 10, 40, 14, 0, {}},
            {12, ControlKind::Edit, "", 10, 25, 40, 14, 0, {}},
        }};
    return t;
}

class Rangos : public CDialog {
public:
    Rangos() : CDialog(plantillaRangos()) {}
    int simulaciones = 2000;
    float lambda = 1.0f;
    int moleculas = 20;

protected:
    // Each range check follows the read of its own field. By then the member already holds the new
    // value, so a value out of range stays in it, while the fields after it are not read.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 10, simulaciones);
        DDV_MinMaxInt(pDX, simulaciones, 0, 4500);
        DDX_Text(pDX, 11, lambda);
        DDV_MinMaxFloat(pDX, lambda, 0.01f, 10.0f);
        DDX_Text(pDX, 12, moleculas);
        DDV_MinMaxInt(pDX, moleculas, 0, 1000);
    }
};
} // namespace

TEST(Validacion, AValueOutOfItsRangeStopsTheExchangeKeepingWhatWasRead)
{
    // With 4501 the first check fails, so simulaciones keeps 4501 and moleculas its 20. With 0 and
    // 0.001 the first field passes and the second stops the exchange, again before moleculas. The
    // limits themselves, 4500, 10, 0 and 0.01, are accepted and the 7 is read.
    struct Caso {
        const char* simulaciones;
        const char* lambda;
        const char* caja; // "" when accepted
        int leidas;
        int moleculas; // 20 unless it was read
    } casos[] = {
        {"4500", "10", "", 4500, 7},
        {"4501", "10", "Introduzca un número entero entre 0 y 4500.", 4501, 20},
        {"-1", "10", "Introduzca un número entero entre 0 y 4500.", -1, 20},
        {"0", "0.001", "Introduzca un número entre 0.01 y 10.", 0, 20},
        {"0", "0.01", "", 0, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.simulaciones) + " " + c.lambda);
        Rangos d;
        d.Create();
        setText(d, 10, c.simulaciones);
        setText(d, 11, c.lambda);
        setText(d, 12, "7");
        BoxScript boxes;
        EXPECT_EQ(d.UpdateData(TRUE), !*c.caja);
        EXPECT_EQ(d.simulaciones, c.leidas);
        EXPECT_EQ(d.moleculas, c.moleculas);
        if (*c.caja) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.caja);
            EXPECT_EQ(boxes.shown()[0].caption, plat::ProgramName());
            EXPECT_EQ(boxes.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

TEST(Imagenes, APictureKeepsItsPixelsAndIsStoredOpaqueWhenItCanBe)
{
    QImage opaca(7, 5, QImage::Format_ARGB32_Premultiplied);
    opaca.fill(QColor(10, 200, 30));
    // One pixel of another colour, away from the centre line, would reveal rows or columns that
    // came back shifted.
    opaca.setPixel(3, 2, qRgb(1, 2, 3));
    QImage transparente = opaca.copy();
    // A single transparent pixel is enough to keep the whole picture from being stored as opaque.
    transparente.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const std::pair<QImage, QImage::Format> casos[] = {
        {opaca, QImage::Format_RGB32}, {transparente, QImage::Format_ARGB32_Premultiplied}};
    for (const auto& [original, formato] : casos) {
        const QImage vuelta = plat::DecodePicture(plat::EncodePicture(original));
        ASSERT_FALSE(vuelta.isNull());
        EXPECT_EQ(vuelta.format(), formato);
        // Comparing two QImages takes their format into account, so the opaque result is converted
        // back to the format of the original first.
        EXPECT_EQ(vuelta.convertToFormat(QImage::Format_ARGB32_Premultiplied), original);
    }
    // Bytes that are not a picture, or a picture cut short, give none.
    QByteArray cortada = plat::EncodePicture(opaca);
    cortada.chop(3);
    for (const QByteArray& malos : {QByteArray("PIX2"), QByteArray(40, 'x'), cortada})
        EXPECT_TRUE(plat::DecodePicture(malos).isNull());
    EXPECT_TRUE(plat::LoadPicture(":/no/existe").isNull());
}

// Real boxes, not scripted: what the student sees and how they answer.
TEST(Cajas, AnEmptyCaptionShowsBlank)
{
    QString titulo;
    // ShowMessageBox() blocks in its own event loop, so the answer is queued beforehand. The timer
    // fires once that loop runs, when the box is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        titulo = caja->windowTitle();
        caja->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(plat::ShowMessageBox(nullptr, "Guardado.", "", MB_ICONINFORMATION), IDOK);
    EXPECT_FALSE(titulo.isEmpty()); // an empty one would show the program's name
    EXPECT_TRUE(titulo.trimmed().isEmpty());
}

TEST(Cajas, AYesNoQuestionIsAnsweredOnlyByItsButtons)
{
    bool abierta = false;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        EXPECT_FALSE(caja->windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(caja, Qt::Key_Escape);
        caja->close();
        // Noted before Yes is clicked, since the click ends the box: true means that neither
        // Escape nor close() dismissed it.
        abierta = caja->isVisible();
        caja->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(plat::ShowMessageBox(nullptr, "¿Seguir?", "Pregunta", MB_YESNO | MB_ICONINFORMATION), IDYES);
    EXPECT_TRUE(abierta);
}

namespace {
// A dialog of 150 x 97 pixels on a background picture of 156 x 98 (as the
// programs' 789-pixel pictures on their 783-pixel dialogs), with a second
// picture over its right part; it records, at each paint, whether the paint
// shows the dialog.
class Pintado : public CDialog {
public:
    Pintado() : CDialog(plantilla()) {}
    static const DialogTemplate& plantilla()
    {
        static const DialogTemplate t{502, "Pintado", 100, 60, DS_SYSMENU,
            {
                {40, ControlKind::Picture, "#910", 60, 10, 20, 20, 0, {}},
                {41, ControlKind::Picture, "#910", 0, 0, 100, 60, 0, {}},
            },
            {{910, ":/pruebas/cuadro"}}};
        return t;
    }
    std::vector<bool> vistas;

protected:
    void OnPaint(QPainter&) override { vistas.push_back(PaintExposesDialog()); }
};
} // namespace

TEST(Pintura, ABackgroundWiderThanTheDialogIsTheDialogsOwnGround)
{
    Pintado d;
    d.Create();
    settle();
    // Opening the window brings paints of its own. They are dropped so that exactly the two
    // repaints below are counted.
    d.vistas.clear();
    d.widget()->repaint();
    // The second picture starts at 60 units across and 10 down, that is at pixel 90, 16, so this
    // small area lies wholly on it and the dialog's ground does not show. repaint() paints at
    // once, so the two results come in order.
    d.widget()->repaint(QRect(95, 20, 10, 10)); // under the second picture alone
    EXPECT_EQ(d.vistas, (std::vector<bool>{true, false}));
    d.DestroyWindow();
}

// An icon shows its picture, whatever its size, at the desktop's large-icon
// size at the place of its control; the control's own size is not the
// icon's.
TEST(Mapas, AnIconShowsItsPictureAtThirtyTwoByThirtyTwoAtItsPlace)
{
    static const DialogTemplate t{506, "Icono", 217, 55, DS_SYSMENU,
        {{7, ControlKind::Icon, "#911", 11, 17, 20, 20, 0, {}}}, {{911, ":/pruebas/cuadro"}}};
    CDialog d(t);
    d.Create();
    auto* icono = qobject_cast<QLabel*>(d.controlWidget(7));
    ASSERT_NE(icono, nullptr);
    // The place is rounded as for any control, 16.5 to 17 and 27.625 to 28. The template's 20 by
    // 20 units would be 30 by 33 pixels, so 32 by 32 cannot come from there.
    EXPECT_EQ(icono->geometry(), QRect(17, 28, 32, 32));
    EXPECT_EQ(icono->pixmap().size(), QSize(32, 32)); // from a picture of 156 x 98
    EXPECT_EQ(icono->pixmap().toImage().pixelColor(31, 31), QColor(200, 40, 30));
    d.DestroyWindow();
}

TEST(Mapas, ABitmapIsCheckedWhenLoadedAndDrawnWhenFirstShown)
{
    RegisterBitmap({901, ":/pruebas/cuadro"});
    RegisterBitmap({902, ":/pruebas/falta"});
    // Three cases: 903 was not registered, 902 is registered with a picture that does not exist,
    // and 901 has one. The first two must fail at LoadBitmap(), not later when the picture is
    // wanted.
    CBitmap desconocido, sinDibujo, mapa;
    EXPECT_FALSE(desconocido.LoadBitmap(903));
    EXPECT_FALSE(sinDibujo.LoadBitmap(902));
    EXPECT_FALSE(sinDibujo.isLoaded());
    EXPECT_TRUE(sinDibujo.pixmap().isNull());
    ASSERT_TRUE(mapa.LoadBitmap(901));
    EXPECT_TRUE(mapa.isLoaded());
    EXPECT_EQ(mapa.id(), 901);
    EXPECT_EQ(mapa.pixmap().size(), QSize(156, 98));
    EXPECT_EQ(mapa.pixmap().toImage().pixelColor(3, 2), QColor(200, 40, 30));
    mapa.DeleteObject();
    EXPECT_FALSE(mapa.isLoaded());
    EXPECT_TRUE(mapa.pixmap().isNull());
    mapa.DeleteObject(); // twice does nothing
}

namespace {
// A window that, while it is made, shows bitmap 901 on its first picture,
// and on the picture of another window when it is given one.
class Cuadros : public CDialog {
public:
    explicit Cuadros(CStatic* otro = nullptr) : CDialog(plantilla()), otro_(otro) {}
    static const DialogTemplate& plantilla()
    {
        static const DialogTemplate t{503, "Cuadros", 100, 60, 0,
            {{7, ControlKind::Picture, "", 0, 0, 20, 20, 0, {}}}, {{901, ":/pruebas/cuadro"}}};
        return t;
    }
    CStatic cuadro;
    CBitmap mapa;
    bool otroMostrado = false; // the other window's picture, while this one was made

protected:
    BOOL OnInitDialog() override
    {
        // The class has no DoDataExchange() of its own, so the control is tied by hand after the
        // base initialisation. SetBitmap() needs that tie, and has to come after the bitmap is
        // loaded.
        CDialog::OnInitDialog();
        CDataExchange dx(this, false);
        DDX_Control(&dx, 7, cuadro);
        mapa.LoadBitmap(901);
        cuadro.SetBitmap(mapa);
        if (otro_) {
            otro_->SetBitmap(mapa);
            // Looked at here, before this window shows, because the other window is already on
            // screen and must not have to wait for this one.
            otroMostrado = !qobject_cast<QLabel*>(otro_->widget())->pixmap().isNull();
        }
        return TRUE;
    }

private:
    // Not owned: the other window has to be alive while this one is being made.
    CStatic* otro_;
};

// For controls shown as a QLabel, since the cast is used without a check.
QPixmap picture(const CDialog& d, int id) { return qobject_cast<QLabel*>(d.controlWidget(id))->pixmap(); }
} // namespace

TEST(Mapas, APictureGivenWhileItsWindowIsMadeShowsWhenTheWindowShowsAndOneOnShowAtOnce)
{
    Cuadros primera;
    primera.Create();
    EXPECT_EQ(picture(primera, 7).size(), QSize(156, 98));
    // The control grew to its picture: the 20 by 20 units of the template would be 30 by 33
    // pixels.
    EXPECT_EQ(primera.controlWidget(7)->size(), QSize(156, 98));
    EXPECT_EQ(picture(primera, 7).toImage().pixelColor(3, 2), QColor(200, 40, 30));

    CBitmap ninguno;
    // Giving a bitmap that was not loaded clears the picture, so what the second window finds
    // there can only be what it put there itself.
    primera.cuadro.SetBitmap(ninguno);
    EXPECT_TRUE(picture(primera, 7).isNull());
    Cuadros segunda(&primera.cuadro);
    segunda.Create();
    EXPECT_TRUE(segunda.otroMostrado);
    EXPECT_EQ(picture(segunda, 7).size(), QSize(156, 98));
    segunda.DestroyWindow();
    primera.DestroyWindow();
}

TEST(Edicion, ANumbersOnlyEditTakesTheDigitsZeroToNineAlone)
{
    Prueba d;
    d.Create();
    auto* e = qobject_cast<QLineEdit*>(d.controlWidget(10));
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, "1a2-3 4.5");
    EXPECT_EQ(e->text(), "12345");
    e->insert(QString::fromUtf8("٣")); // another script's digit
    // Inserted text is judged as a whole: the 6 alone would be accepted, but the letter beside it
    // has the entire piece refused. Typed characters, above, are judged one by one.
    e->insert("6e");
    EXPECT_EQ(e->text(), "12345");
    e->insert("67");
    EXPECT_EQ(e->text(), "1234567");
    d.DestroyWindow();
}

TEST(Animacion, TheLogHearsPicturesRepaintsAndWaitsInOrder)
{
    const DialogTemplate t{501, "Cuadros", 100, 60, 0, {{7, ControlKind::Picture, "", 0, 0, 20, 20, 0, {}}}};
    CDialog d(t);
    d.Create();
    CStatic cuadro;
    {
        CDataExchange dx(&d, false);
        DDX_Control(&dx, 7, cuadro);
    }
    CBitmap vacio;
    InstantWaits instant;
    // Two logs are nested to show that just the innermost one records: the outer must end up
    // without the three steps taken inside the block.
    AnimationLog fuera;
    {
        AnimationLog dentro;
        cuadro.SetBitmap(vacio);
        d.UpdateWindow();
        Espera(250);
        // The steps carry ids: control 7 with 0 for a bitmap that was not loaded, the repaint with
        // the template's 501, and the wait with its milliseconds, written down even though
        // InstantWaits keeps it from taking any time.
        EXPECT_EQ(dentro.steps, (std::vector<std::string>{"picture 7 0", "repaint 501", "wait 250"}));
    }
    // The guard puts back the log it found.
    Espera(0);
    EXPECT_EQ(fuera.steps, (std::vector<std::string>{"wait 0"}));
    d.DestroyWindow();
}
