// Controls of the dialog layer beyond the basic ones: the up-down control
// with its buddy, wrapping, arrow keys, acceleration and the question it
// asks before every move; and the colours a dialog gives its controls.
#include "platform/dialog.h"
#include "platform/updown.h"
#include "tests/support/testkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace testkit;

namespace {

constexpr int kCelda = 10, kGiro = 11, kTexto = 20, kDibujo = 21, kEscrito = 22, kBoton = 23, kSoloLectura = 24,
              kOpcion = 25;

const DialogTemplate& plantilla()
{
    using CK = ControlKind;
    // The order of the entries matters. The up-down control takes the control just before it as
    // its buddy, so kCelda has to stand right ahead of kGiro; the list of colour questions
    // expected in the last test follows this order too.
    static const DialogTemplate t{600, "Controles", 200, 100, 0,
        {
            {kCelda, CK::Edit, "", 40, 10, 30, 12, ES_NUMBER | ES_READONLY, {}},
            {kGiro, CK::UpDown, "", 34, 5, 11, 21,
                UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNLEFT | UDS_AUTOBUDDY | UDS_ARROWKEYS, {}},
            {kTexto, CK::Text, "0 ", 10, 40, 40, 10, SS_RIGHT | SS_CENTERIMAGE, {}},
            {kDibujo, CK::Picture, "", 60, 40, 20, 20, 0, {}},
            {kEscrito, CK::Edit, "", 100, 40, 30, 12, 0, {}},
            {kBoton, CK::PushButton, "Uno", 100, 60, 30, 14, 0, {}},
            {kSoloLectura, CK::Edit, "", 140, 40, 30, 12, ES_READONLY, {}},
            {kOpcion, CK::Radio, "NO considerar principio de exclusión: en cada hueco cabe cualquier número", 10, 75,
                170, 18, WS_GROUP | BS_MULTILINE, {}},
        }};
    return t;
}

// A cell number from 1 to 4 stepped by the up-down control; every
// question is recorded with what the buddy showed at the time.
class Giro : public CDialog {
public:
    Giro() : CDialog(plantilla()) { ON_NOTIFY(UDN_DELTAPOS, kGiro, &Giro::OnDeltaGiro); }

    CSpinButtonCtrl giro;
    // The space at the end is part of the value: it keeps right-aligned digits off the edge and
    // has to survive the exchange both ways.
    std::string texto = "7.9365E-003 ";
    struct Aviso {
        int pos, delta;
        std::string celda;
    };
    std::vector<Aviso> avisos;
    // When set, the handler answers 1 and the move is refused; the question is recorded either
    // way.
    bool rechaza = false;
    std::vector<std::pair<int, UINT>> preguntas;

    QLineEdit* celda() const { return qobject_cast<QLineEdit*>(controlWidget(kCelda)); }

protected:
    BOOL OnInitDialog() override
    {
        // The base call comes first because the exchange it runs ties giro to its control. Range
        // and position set before that would have no control to act on.
        CDialog::OnInitDialog();
        giro.SetRange(1, 4);
        giro.SetPos(1);
        negro.CreateSolidBrush(RGB(0, 0, 0));
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kGiro, giro);
        DDX_Text(pDX, kTexto, texto);
    }
    const CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override
    {
        preguntas.emplace_back(control->GetDlgCtrlID(), ctlColor);
        // Null leaves the control its usual colours. The brush is a member because its address is
        // handed out and has to stay valid after the call.
        if (ctlColor != CTLCOLOR_STATIC)
            return nullptr;
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkColor(RGB(0, 0, 0));
        return &negro;
    }

private:
    void OnDeltaGiro(NMHDR* n, LRESULT* result)
    {
        // The cast works because NMUPDOWN begins with the NMHDR. iPos is the position before the
        // move and iDelta the step proposed, so neither shows the result.
        const auto* u = reinterpret_cast<NMUPDOWN*>(n);
        avisos.push_back({u->iPos, u->iDelta, celda()->text().toStdString()});
        *result = rechaza ? 1 : 0;
    }
    CBrush negro;
};

class Controles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg = std::make_unique<Giro>();
        dlg->Create();
    }
    std::string celda() const { return dlg->celda()->text().toStdString(); }
    std::unique_ptr<Giro> dlg;
};

} // namespace

TEST_F(Controles, TheArrowsWrapWriteTheBuddyAndAskBeforeEveryMove)
{
    EXPECT_EQ(celda(), "1");
    // From 1 down wraps to 4, from 4 up wraps to 1, then a plain step gives 2: three moves and
    // three questions.
    clickArrow(*dlg, kGiro, -1);
    EXPECT_EQ(celda(), "4");
    clickArrow(*dlg, kGiro, 1);
    EXPECT_EQ(celda(), "1");
    clickArrow(*dlg, kGiro, 1);
    EXPECT_EQ(celda(), "2");
    EXPECT_EQ(dlg->giro.GetPos(), 2);
    ASSERT_EQ(dlg->avisos.size(), 3u);
    // Each question comes while the buddy still shows where the move starts.
    EXPECT_EQ(dlg->avisos[0].pos, 1);
    EXPECT_EQ(dlg->avisos[0].delta, -1);
    EXPECT_EQ(dlg->avisos[0].celda, "1");
    EXPECT_EQ(dlg->avisos[1].pos, 4);
    EXPECT_EQ(dlg->avisos[1].delta, 1);
    EXPECT_EQ(dlg->avisos[2].celda, "1");
}

TEST_F(Controles, ARefusedMoveLeavesPositionAndBuddy)
{
    // A refusal stops the move and not the question, so both presses are still recorded while the
    // position stays at 1.
    dlg->rechaza = true;
    clickArrow(*dlg, kGiro, 1);
    clickArrow(*dlg, kGiro, -1);
    EXPECT_EQ(dlg->avisos.size(), 2u);
    EXPECT_EQ(celda(), "1");
    EXPECT_EQ(dlg->giro.GetPos(), 1);
}

TEST_F(Controles, TheKeysOfTheBuddyStepAndTheBuddysNumberIsWhereAStepStarts)
{
    dlg->celda()->setFocus();
    QTest::keyClick(dlg->celda(), Qt::Key_Up);
    EXPECT_EQ(celda(), "2");
    QTest::keyClick(dlg->celda(), Qt::Key_Down);
    QTest::keyClick(dlg->celda(), Qt::Key_Down);
    // Up gives 2, the first Down gives 1 and the second wraps to 4. Those are three questions, so
    // the arrow pressed next makes avisos[3].
    EXPECT_EQ(celda(), "4");
    dlg->celda()->setText("3");
    clickArrow(*dlg, kGiro, 1);
    ASSERT_EQ(dlg->avisos.size(), 4u);
    // The stored position was 4, yet the question says 3: the number typed into the buddy wins as
    // long as it lies in the range.
    EXPECT_EQ(dlg->avisos[3].pos, 3);
    EXPECT_EQ(celda(), "4");
    // A number out of the range is not a position: the step starts from the last one.
    dlg->celda()->setText("9");
    // 9 is outside 1 to 4, so the step starts from the stored 4 and wraps to 1.
    clickArrow(*dlg, kGiro, 1);
    EXPECT_EQ(dlg->avisos[4].pos, 4);
    EXPECT_EQ(celda(), "1");
}

TEST_F(Controles, AlignedLeftItSitsAtTheBuddysEdgeAndNarrowsIt)
{
    const QWidget* giro = dlg->controlWidget(kGiro);
    const QRect b = dlg->celda()->geometry();
    EXPECT_EQ(giro->x(), DluToPixelsX(40));
    EXPECT_EQ(giro->width(), DluToPixelsX(11));
    // The buddy gives up the width of the arrows on its left and keeps its right edge. Each width
    // is converted to pixels on its own, as rounding the sum could differ by one. The minus one is
    // there because QRect::right() is the last pixel inside.
    EXPECT_EQ(b.x(), DluToPixelsX(40) + DluToPixelsX(11));
    EXPECT_EQ(b.right(), DluToPixelsX(40) + DluToPixelsX(30) - 1);
    EXPECT_EQ(giro->geometry().top(), b.top());
    EXPECT_EQ(giro->height(), b.height());
    EXPECT_EQ(dlg->giro.GetBuddy()->GetDlgCtrlID(), kCelda);
}

TEST(Aceleracion, AHeldArrowStepsByTheEntryWhoseTimeHasCome)
{
    const std::vector<UDACCEL> normal = {{0, 1}, {2, 5}, {5, 20}};
    struct Caso {
        qint64 ms;
        // The times in the table are seconds and the argument is milliseconds. The last entry
        // already reached counts: 1999 still steps by 1 and 2000 steps by 5. A negative time falls
        // back to the first entry.
        int paso;
    } casos[] = {{-1, 1}, {0, 1}, {1999, 1}, {2000, 5}, {4999, 5}, {5000, 20}, {60000, 20}};
    for (const Caso& c : casos)
        EXPECT_EQ(plat::UpDown::Increment(normal, c.ms), c.paso) << c.ms;
    // One entry: one step at a time however long the arrow is held, also
    // before its second has passed.
    const std::vector<UDACCEL> uno = {{1, 1}};
    for (qint64 ms : {0, 500, 1000, 10000})
        EXPECT_EQ(plat::UpDown::Increment(uno, ms), 1) << ms;
}

TEST_F(Controles, TheTableSetIsKeptSortedAndAHeldArrowRepeatsUntilReleased)
{
    // Given in the wrong order on purpose; reading it back has to show the entry for 0 seconds
    // first.
    UDACCEL tabla[] = {{2, 5}, {0, 1}};
    ASSERT_TRUE(dlg->giro.SetAccel(2, tabla));
    UDACCEL leida[3] = {};
    ASSERT_EQ(dlg->giro.GetAccel(3, leida), 2u);
    EXPECT_EQ(leida[0], (UDACCEL{0, 1}));
    EXPECT_EQ(leida[1], (UDACCEL{2, 5}));
    EXPECT_FALSE(dlg->giro.SetAccel(0, tabla));

    QWidget* giro = dlg->controlWidget(kGiro);
    // One pixel below the top edge lies on the up arrow, hence the steps of +1 expected.
    const QPoint arriba(giro->width() / 2, 1);
    QTest::mousePress(giro, Qt::LeftButton, Qt::NoModifier, arriba);
    QTest::qWait(plat::UpDown::kFirstRepeatMs + 3 * plat::UpDown::kRepeatMs + 50);
    QTest::mouseRelease(giro, Qt::LeftButton, Qt::NoModifier, arriba);
    const std::size_t pasos = dlg->avisos.size();
    // The press makes one step and the wait leaves room for several repeats, but timers may run
    // late, so only one repeat is required. Wrapping keeps the steps coming past 4.
    EXPECT_GE(pasos, 2u);
    for (const auto& a : dlg->avisos)
        EXPECT_EQ(a.delta, 1);
    // More waiting after the release shows that the repeat timer has stopped.
    QTest::qWait(3 * plat::UpDown::kRepeatMs);
    EXPECT_EQ(dlg->avisos.size(), pasos);
}

TEST_F(Controles, AStaticTextIsAFieldOfTheExchangeAndMayBeCentredVertically)
{
    EXPECT_EQ(textOf(*dlg, kTexto), "7.9365E-003 ");
    EXPECT_EQ(qobject_cast<QLabel*>(dlg->controlWidget(kTexto))->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    dlg->texto = "1 ";
    // FALSE copies the member to the control, and TRUE below copies the control back to the
    // member.
    dlg->UpdateData(FALSE);
    EXPECT_EQ(textOf(*dlg, kTexto), "1 ");
    qobject_cast<QLabel*>(dlg->controlWidget(kTexto))->setText("0.25 ");
    ASSERT_TRUE(dlg->UpdateData(TRUE));
    EXPECT_EQ(dlg->texto, "0.25 ");
}

TEST_F(Controles, AMultiLineRadioWrapsItsTextInsteadOfShrinkingIt)
{
    auto* r = qobject_cast<QAbstractButton*>(dlg->controlWidget(kOpcion));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text().count('\n'), 1);
    // simplified() turns the line break into a space, so the wrapped text can be compared with the
    // template's. The single break above means two lines.
    EXPECT_EQ(r->text().simplified().toStdString(), "NO considerar principio de exclusión: en cada hueco cabe cualquier número");
    EXPECT_EQ(r->font().pixelSize(), QApplication::font().pixelSize());
}

TEST_F(Controles, TheColourHandlerGivesTextsTheirColoursAndLeavesPicturesUnfilled)
{
    const QWidget* texto = dlg->controlWidget(kTexto);
    EXPECT_EQ(texto->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(texto->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(texto->autoFillBackground());
    // The handler returns the black brush for the picture too, as its question is also
    // CTLCOLOR_STATIC, but the picture must not be filled with it.
    EXPECT_FALSE(dlg->controlWidget(kDibujo)->autoFillBackground());
    EXPECT_FALSE(dlg->controlWidget(kEscrito)->autoFillBackground());
    // A read-only edit and a radio button ask as static controls, and only the writable edit asks
    // as an edit. The up-down control does not ask. Comparing the whole list also shows that each
    // control asks just once.
    const std::vector<std::pair<int, UINT>> esperadas = {{kCelda, CTLCOLOR_STATIC},
        {kTexto, CTLCOLOR_STATIC}, {kDibujo, CTLCOLOR_STATIC}, {kEscrito, CTLCOLOR_EDIT}, {kBoton, CTLCOLOR_BTN},
        {kSoloLectura, CTLCOLOR_STATIC}, {kOpcion, CTLCOLOR_STATIC}};
    EXPECT_EQ(dlg->preguntas, esperadas);
}
