#include "tests/support/testkit.h"

#include "modules/common/graph.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace testkit {

BoxScript::BoxScript()
{
    plat::hooks::setMessageBoxResponder([this](const plat::hooks::BoxInfo& box) {
        shown_.push_back(box);
        if (answers_.empty()) {
            const UINT type = box.type & MB_TYPEMASK;
            if (type != MB_OK)
                ADD_FAILURE() << "unexpected box: " << box.caption << " / " << box.text;
            return type == MB_OKCANCEL ? IDCANCEL : (type == MB_YESNO ? IDNO : IDOK);
        }
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

BoxScript::~BoxScript() { plat::hooks::setMessageBoxResponder({}); }

BoxScript& BoxScript::answer(int id)
{
    answers_.push_back(id);
    return *this;
}

ModalScript::ModalScript()
{
    plat::hooks::setModalDriver([this](CDialog& dlg) {
        if (actions_.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dlg.dialogTemplate().caption;
        } else {
            auto action = std::move(actions_.front());
            actions_.pop_front();
            action(dlg);
        }
        ended_.push_back({dlg.dialogTemplate().caption, dlg.isOpen() ? -1 : dlg.result()});
    });
}

ModalScript::~ModalScript()
{
    plat::hooks::setModalDriver({});
    EXPECT_TRUE(actions_.empty()) << actions_.size() << " dialog actions were not used";
}

ModalScript& ModalScript::then(std::function<void(CDialog&)> action)
{
    actions_.push_back(std::move(action));
    return *this;
}

BeepLog::BeepLog()
{
    plat::hooks::setBeepRecorder([this](unsigned f, unsigned ms) { beeps.emplace_back(f, ms); });
}

void silenceBeeps()
{
    plat::hooks::setBeepRecorder([](unsigned, unsigned) {});
}

BeepLog::~BeepLog() { silenceBeeps(); }

HelpLog::HelpLog()
{
    plat::hooks::setHelpRecorder([this](const std::string& file, UINT command, unsigned long data) {
        requests.push_back({file, command, data});
        return true;
    });
}

HelpLog::~HelpLog() { plat::hooks::setHelpRecorder({}); }

ChartLog::ChartLog()
{
    CGraph::setRecorder([this](int, const std::string& w) { writes.push_back(w); });
}

ChartLog::~ChartLog() { CGraph::setRecorder({}); }

namespace {
QWidget* window(CDialog& dlg) { return dlg.widget(); }
} // namespace

void pressAt(CDialog& dlg, QPoint p, Qt::KeyboardModifiers keys, Qt::MouseButton second)
{
    QWidget* w = window(dlg);
    ASSERT_NE(w, nullptr);
    QWidget* target = w->childAt(p);
    if (!target)
        target = w;
    const QPoint local = target->mapFrom(w, p);
    Qt::MouseButtons held = Qt::LeftButton;
    if (second != Qt::NoButton)
        held |= second;
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, held, keys);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton,
        held & ~Qt::MouseButtons(Qt::LeftButton), keys);
    if (dlg.widget())
        QApplication::sendEvent(target, &release);
}

void rightClickAt(CDialog& dlg, QPoint p)
{
    QWidget* w = window(dlg);
    QWidget* target = w->childAt(p);
    if (!target)
        target = w;
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, target->mapFrom(w, p));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, target->mapFrom(w, p), target->mapToGlobal(target->mapFrom(w, p)));
    QApplication::sendEvent(target, &menu);
}

void click(CDialog& dlg, int controlId)
{
    auto* b = qobject_cast<QAbstractButton*>(dlg.controlWidget(controlId));
    ASSERT_NE(b, nullptr) << "no button " << controlId;
    QTest::mouseClick(b, Qt::LeftButton);
}

void typeInto(CDialog& dlg, int controlId, const std::string& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg.controlWidget(controlId));
    ASSERT_NE(e, nullptr) << "no edit " << controlId;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromStdString(text));
}

void setText(CDialog& dlg, int controlId, const std::string& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg.controlWidget(controlId));
    ASSERT_NE(e, nullptr) << "no edit " << controlId;
    e->setText(QString::fromStdString(text));
}

std::string textOf(CDialog& dlg, int controlId)
{
    CWnd* item = dlg.GetDlgItem(controlId);
    return item ? item->GetWindowText() : std::string();
}

bool enabled(CDialog& dlg, int controlId)
{
    QWidget* w = dlg.controlWidget(controlId);
    return w && w->isEnabled();
}

void key(CDialog& dlg, Qt::Key k)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dlg.widget())
        target = dlg.widget();
    QTest::keyClick(target, k);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace testkit
