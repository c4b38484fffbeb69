/*
 * Drives dialogs with synthetic input and records what they ask of the platform. Most script and
 * log classes install a hook that captures the object itself and put the previous hook back when
 * destroyed, so nested ones must end in the reverse order of their making; ChartLog just clears
 * its recorder. The press functions send Qt events to the widget under a point. The module checks
 * build on both: expectPlatesAtTheirEdges presses through commandAt, which swaps hooks around
 * pressAt. The grid checks compare the ink in grabbed pictures with the same text drawn alone.
 */
#include "tests/support/testkit.h"

#include "modules/common/graph.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>

namespace testkit {

// Queued answers are used up in order. With none left, a plain OK box gets IDOK, whatever icon
// flags it carries, since the mask removes them. Any other type fails the test and gets the answer
// that declines, Cancel or No, so that an unplanned question does not go ahead.
BoxScript::BoxScript()
{
    previous_ = plat::hooks::setMessageBoxResponder([this](const plat::hooks::BoxInfo& box) {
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

BoxScript::~BoxScript() { plat::hooks::setMessageBoxResponder(std::move(previous_)); }

BoxScript& BoxScript::answer(int id)
{
    answers_.push_back(id);
    return *this;
}

// The driver runs the next queued action on each modal dialog. A dialog with no action left fails
// the test, and so does an action left over when the script is destroyed.
ModalScript::ModalScript()
{
    previous_ = plat::hooks::setModalDriver([this](CDialog& dlg) {
        if (actions_.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dlg.dialogTemplate().caption;
        } else {
            // Taken off the queue before it runs, because an action may open another dialog, which
            // comes back into this driver and must find the next action in front.
            auto action = std::move(actions_.front());
            actions_.pop_front();
            action(dlg);
        }
        // Recorded after the action, so a nested dialog comes before the one that opened it; -1
        // means the action left the dialog open.
        ended_.push_back({dlg.dialogTemplate().caption, dlg.isOpen() ? -1 : dlg.result()});
    });
}

ModalScript::~ModalScript()
{
    plat::hooks::setModalDriver(std::move(previous_));
    EXPECT_TRUE(actions_.empty()) << actions_.size() << " dialog actions were not used";
}

ModalScript& ModalScript::then(std::function<void(CDialog&)> action)
{
    actions_.push_back(std::move(action));
    return *this;
}

MenuScript::MenuScript(std::function<int(const std::vector<std::string>&)> choose)
{
    previous_ = plat::hooks::setMenuResponder([this, choose](const std::vector<std::string>& texts) {
        offered.push_back(texts);
        return choose(texts);
    });
}

MenuScript::~MenuScript() { plat::hooks::setMenuResponder(std::move(previous_)); }

BeepLog::BeepLog()
{
    previous_ = plat::hooks::setBeepRecorder([this](unsigned f, unsigned ms) { beeps.emplace_back(f, ms); });
}

BeepLog::~BeepLog() { plat::hooks::setBeepRecorder(std::move(previous_)); }

void silenceBeeps()
{
    plat::hooks::setBeepRecorder([](unsigned, unsigned) {});
}

RealBeeps::RealBeeps() : previous_(plat::hooks::setBeepRecorder({})) {}

RealBeeps::~RealBeeps() { plat::hooks::setBeepRecorder(std::move(previous_)); }

HelpLog::HelpLog(bool viewerStarts)
{
    previous_ = plat::hooks::setHelpRecorder(
        [this, viewerStarts](const std::string& file, UINT command, unsigned long data) {
            requests.push_back({file, command, data});
            return viewerStarts;
        });
}

HelpLog::~HelpLog() { plat::hooks::setHelpRecorder(std::move(previous_)); }

AnimationLog::AnimationLog()
{
    previous_ = plat::hooks::setAnimationRecorder([this](const std::string& step) { steps.push_back(step); });
}

AnimationLog::~AnimationLog() { plat::hooks::setAnimationRecorder(std::move(previous_)); }

WaitLog::WaitLog()
{
    previous_ = plat::hooks::setWaitRecorder([this](long ms) {
        // Recorded before the callback runs, so that the callback already finds this wait in the
        // list.
        waits.push_back(ms);
        if (during)
            during();
    });
}

WaitLog::~WaitLog() { plat::hooks::setWaitRecorder(std::move(previous_)); }

// Both lists grow together: controls[i] is the control that made writes[i], which writesTo relies
// on. There is one recorder for all charts and it is not stacked, so a second ChartLog takes over
// from the first, and the end of either stops the recording.
ChartLog::ChartLog()
{
    CGraph::setRecorder([this](int id, const std::string& w) {
        writes.push_back(w);
        controls.push_back(id);
    });
}

std::vector<std::string> ChartLog::writesTo(int controlId) const
{
    std::vector<std::string> to;
    for (std::size_t i = 0; i < writes.size(); ++i)
        if (controls[i] == controlId)
            to.push_back(writes[i]);
    return to;
}

ChartLog::~ChartLog() { CGraph::setRecorder({}); }

namespace {
QWidget* window(CDialog& dlg) { return dlg.widget(); }
} // namespace

// Sends the events straight to the deepest child under the point, or to the window if there is
// none, in that widget's own coordinates. The second button is reported as held during both
// events, while the left button is the one pressed and released.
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
    // The press may have closed the dialog and taken the target with it, so the release is sent
    // only while the window exists.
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
    // The simulated click does not bring a context menu event with it, so one is sent by hand.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, target->mapFrom(w, p), target->mapToGlobal(target->mapFrom(w, p)));
    QApplication::sendEvent(target, &menu);
}

void click(CDialog& dlg, int controlId)
{
    auto* b = qobject_cast<QAbstractButton*>(dlg.controlWidget(controlId));
    ASSERT_NE(b, nullptr) << "no button " << controlId;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Goes through real key events, so the edit's input filtering and its signals for typed text take
// part; setText() below skips both. The old text is deleted first, so an empty text leaves the
// edit empty.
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
    // A missing control reads as an empty text and does not fail the test.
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
    // The focus may be nowhere or in another window; the key then goes to the dialog itself.
    if (!target || target->window() != dlg.widget())
        target = dlg.widget();
    QTest::keyClick(target, k);
}

void clickArrow(CDialog& dlg, int controlId, int arrow)
{
    QWidget* w = dlg.controlWidget(controlId);
    ASSERT_NE(w, nullptr) << "no control " << controlId;
    // A positive arrow clicks one pixel below the top edge, any other just above the bottom: y is
    // 18 in a control 20 high.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, arrow > 0 ? 1 : w->height() - 2));
}

void settle()
{
    // Several rounds, because handling one event can post others.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

int runModal(CDialog& dlg, std::function<void(CDialog&)> action)
{
    ModalScript script;
    script.then(std::move(action));
    return dlg.DoModal();
}

std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TemporaryCurrentFolder::TemporaryCurrentFolder() : previous_(std::filesystem::current_path())
{
    // mkdtemp replaces the X's in place, so the name must be a writable array.
    char name[] = "/tmp/pelvanto_test_XXXXXX";
    if (!mkdtemp(name))
        ADD_FAILURE() << "no temporary folder";
    folder_ = name;
    std::filesystem::current_path(folder_);
}

TemporaryCurrentFolder::~TemporaryCurrentFolder()
{
    // The process leaves the folder before it is removed. The error code keeps a failed removal
    // from throwing out of the destructor.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> TemporaryCurrentFolder::files() const
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
        names.push_back(e.path().filename().string());
    return names;
}

// Makes writes past the given size fail, to test how a full disk is handled. By default the system
// ends the process with SIGXFSZ at that point; with the signal ignored, the write returns an error
// instead. Only the soft limit is lowered, so it can be raised again without privileges.
FileSizeLimit::FileSizeLimit(unsigned long long bytes)
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        ADD_FAILURE() << "no file size limit";
    previous_ = limit.rlim_cur;
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ADD_FAILURE() << "the file size limit cannot be set";
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit goes back before the signal's handling, so that no write can meet the low limit
    // with the default action in force.
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousSignal_);
}

// --- Sample tables ----------------------------------------------------------

std::ostream& operator<<(std::ostream& o, const TablePage& p)
{
    return o << "from " << p.first << ", " << p.rows << " rows, buttons " << p.buttons[0] << p.buttons[1]
             << p.buttons[2] << p.buttons[3] << ", edit " << p.edit;
}

// Reads the page as the user sees it. Grid row 0 holds the titles and column 0 the entry numbers,
// which must run on without gaps: if the first is 11, row 3 must say 13. An empty page gives 0 as
// its first entry.
TablePage tablePage(CTablaDatosBase& table)
{
    const DescripcionTabla& d = table.descripcion();
    TablePage p{};
    p.rows = table.m_Tabla.shownRows();
    p.first = p.rows > 0 ? std::stoi(table.m_Tabla.cellText(1, 0)) : 0;
    for (int i = 2; i <= p.rows; ++i)
        EXPECT_EQ(table.m_Tabla.cellText(i, 0), std::to_string(p.first + i - 1)) << "row " << i;
    p.buttons = {enabled(table, d.idPrimeras), enabled(table, d.idUltimas), enabled(table, d.idAnteriores),
        enabled(table, d.idSiguientes)};
    p.edit = enabled(table, d.idDesde);
    return p;
}

namespace {

// The width of the columns of pixels of `area` that hold ink (pixels far
// darker than the grid's lines and backgrounds), from the first to the last.
int inkWidth(const QImage& image, const QRect& area)
{
    int first = -1, last = -1;
    // Clipped to the picture, since a pixel outside it cannot be read.
    const QRect r = area.intersected(image.rect());
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // One dark pixel is enough for a column to count. Gaps inside the text do not matter,
            // only its ends: ink from column 12 to column 30 gives 19, and no ink gives 0.
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The ink of a text drawn alone, black on white, in the font.
int inkWidthAlone(const QString& text, const QFont& font)
{
    const QFontMetrics fm(font);
    // The margins leave room for glyphs that reach beyond their advance; they hold no ink and so
    // do not add to the width.
    QImage image(fm.horizontalAdvance(text) + 20, fm.height() + 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, fm.ascent() + 2, text);
    p.end();
    return inkWidth(image, image.rect());
}

std::string quoted(const QString& text) { return "'" + text.toStdString() + "'"; }

} // namespace

// Lists what a user could not read in full; an empty list means that everything is shown. A cut or
// shortened text has less ink across than the same text drawn alone in the same font. The grid
// must be on screen, and it is left scrolled to the top.
std::vector<std::string> textsNotShownWhole(CMSFlexGrid& grid)
{
    std::vector<std::string> faults;
    QTableWidget* t = grid.table();
    if (!t)
        return {"no grid on screen"};
    settle();
    // A text drawn alone and in its place may differ by a pixel of
    // antialiasing at either end.
    constexpr int kTolerance = 1;
    if (const int scroll = t->horizontalScrollBar()->maximum(); scroll > 0)
        faults.push_back("the columns scroll sideways by " + std::to_string(scroll) + " pixels");

    QHeaderView* header = t->horizontalHeader();
    const QImage titles = header->viewport()->grab().toImage();
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString title = t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString();
        const std::string name = "column " + std::to_string(c) + " " + quoted(title);
        const int x = header->sectionViewportPosition(c);
        const int w = header->sectionSize(c);
        if (x < 0 || x + w > t->viewport()->width())
            faults.push_back(name + " reaches outside the visible area");
        const int drawn = inkWidth(titles, QRect(x, 0, w, header->height()));
        const int alone = inkWidthAlone(title, header->font());
        // Only missing ink counts: with 41 pixels alone, 40 drawn pass and 39 are a fault.
        if (drawn + kTolerance < alone)
            faults.push_back(name + ": title drawn " + std::to_string(drawn) + " of " + std::to_string(alone) + " pixels");
    }

    // Each stretch of rows in view, from the first row on.
    for (int top = 0; top < t->rowCount();) {
        t->scrollTo(t->model()->index(top, 0), QAbstractItemView::PositionAtTop);
        settle();
        const QImage cells = t->viewport()->grab().toImage();
        int r = top;
        // Takes only rows that fit whole; the first that does not starts the next stretch. With
        // ten rows and four in view, the stretches start at 0, 4 and 8. The last cannot scroll row
        // 8 to the top, so positions are asked from the table and not counted from the top.
        for (; r < t->rowCount() && t->rowViewportPosition(r) + t->rowHeight(r) <= t->viewport()->height(); ++r) {
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (!item || item->text().isEmpty())
                    continue;
                // The cell without the grid line at its right.
                const QRect cell = t->visualRect(t->model()->index(r, c)).adjusted(0, 0, -1, 0);
                const int drawn = inkWidth(cells, cell);
                const int alone = inkWidthAlone(item->text(), t->font());
                if (drawn + kTolerance < alone)
                    faults.push_back("row " + std::to_string(r + 1) + ", column " + std::to_string(c) + " "
                        + quoted(item->text()) + ": drawn " + std::to_string(drawn) + " of " + std::to_string(alone)
                        + " pixels");
            }
        }
        // Without a row that fits, top would not advance and the loop would not end.
        if (r == top) {
            faults.push_back("row " + std::to_string(top + 1) + " does not fit in the visible area");
            break;
        }
        top = r;
    }
    t->scrollToTop();
    settle();
    return faults;
}

void expectColumnsShownWhole(int few, int many, const std::function<void(int)>& prepare,
    const std::function<std::unique_ptr<CTablaDatosBase>()>& make)
{
    // Both sizes are needed because a vertical scroll bar takes width from the columns: the few
    // rows must show none and the many must show one. The findings are gathered while the dialog
    // is open, as the grid has its widget then, and compared afterwards.
    for (int rows : {few, many}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        prepare(rows);
        if (::testing::Test::HasFatalFailure())
            return;
        const std::unique_ptr<CTablaDatosBase> table = make();
        bool scrollBar = false;
        std::vector<std::string> notWhole;
        runModal(*table, [&](CDialog& d) {
            CMSFlexGrid& grid = static_cast<CTablaDatosBase&>(d).m_Tabla;
            settle();
            scrollBar = grid.table() && grid.table()->verticalScrollBar()->isVisible();
            notWhole = textsNotShownWhole(grid);
        });
        EXPECT_EQ(scrollBar, rows == many);
        EXPECT_EQ(notWhole, std::vector<std::string>{});
    }
}

// --- Main dialogs of the modules --------------------------------------------

void endWithoutQuestion(CDialog& dlg, int how)
{
    // 0 presses Enter, 1 presses Escape, and any other value uses the close box.
    if (how == 0)
        key(dlg, Qt::Key_Return);
    else if (how == 1)
        key(dlg, Qt::Key_Escape);
    else
        dlg.widget()->close();
}

// Tells in one text what a press did: first the watches whose value changed, then boxes and
// dialogs in the order they came, then help requests. A run gives "monoestable;", a press without
// effect an empty text. Questions are answered with Cancel or No, so an exit plate leaves the
// dialog open for the next press.
std::string commandAt(CDialog& dlg, QPoint p, const std::vector<Watch>& watches, Qt::KeyboardModifiers keys,
    Qt::MouseButton second)
{
    std::string ran;
    std::vector<long> before;
    for (const Watch& w : watches)
        before.push_back(w.value());
    {
        HelpLog help;
        const auto boxes = plat::hooks::setMessageBoxResponder([&](const plat::hooks::BoxInfo& b) {
            ran += "box " + b.caption + ";";
            return (b.type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL
                : (b.type & MB_TYPEMASK) == MB_YESNO     ? IDNO
                                                         : IDOK;
        });
        // Only notes the caption; the dialog is neither accepted nor closed by the driver.
        const auto dialogs
            = plat::hooks::setModalDriver([&](CDialog& d) { ran += "dialog " + d.dialogTemplate().caption + ";"; });
        pressAt(dlg, p, keys, second);
        // These hooks have no owner that restores them, and their lambdas refer to a local, so
        // they must be put back before returning.
        plat::hooks::setMessageBoxResponder(boxes);
        plat::hooks::setModalDriver(dialogs);
        for (const auto& r : help.requests)
            ran += "help " + std::to_string(r.data) + ";";
    }
    std::string changed;
    for (std::size_t i = 0; i < watches.size(); ++i)
        if (watches[i].value() != before[i])
            changed += watches[i].name + ";";
    return changed + ran;
}

// Asks twice: Cancel must leave the dialog open and OK must end it, so the dialog is closed when
// this returns.
void expectExitQuestion(CDialog& dlg, const std::function<void()>& finalizar, const std::string& pregunta)
{
    HelpLog help;
    {
        BoxScript boxes;
        boxes.answer(IDCANCEL);
        finalizar();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].caption, "Salir de la aplicación");
        EXPECT_EQ(boxes.shown()[0].text, pregunta);
        EXPECT_EQ(boxes.shown()[0].type, MB_CONFIRMACION);
        EXPECT_TRUE(dlg.isOpen());
    }
    BoxScript boxes;
    boxes.answer(IDOK);
    finalizar();
    EXPECT_FALSE(dlg.isOpen());
}

// A plate's corners belong to it. For one from 10 to 50 across, presses at 10 and 50 must run it
// and presses at 9 and 51 must do nothing. Each press starts from a reset state, if a reset is
// given, so that the result does not depend on the plates pressed before.
void expectPlatesAtTheirEdges(CDialogoModulo& dlg, const std::map<std::string, std::string>& expected,
    const std::function<void()>& reset, const std::vector<Watch>& watches)
{
    const std::vector<AreaComando> plates = dlg.areas();
    auto onAPlate = [&](QPoint q) {
        for (const AreaComando& a : plates)
            if (a.contiene({q.x(), q.y()}))
                return true;
        return false;
    };
    auto press = [&](QPoint q) {
        if (reset)
            reset();
        return commandAt(dlg, q, watches);
    };
    for (const AreaComando& a : plates) {
        SCOPED_TRACE("plate " + a.nombre);
        const auto it = expected.find(a.nombre);
        if (it == expected.end()) {
            ADD_FAILURE() << "no expectation for plate " << a.nombre;
            continue;
        }
        const int cx = (a.x1 + a.x2) / 2, cy = (a.y1 + a.y2) / 2;
        const QPoint inside[] = {{a.x1, a.y1}, {a.x2, a.y1}, {a.x1, a.y2}, {a.x2, a.y2}, {a.x1, cy}, {a.x2, cy},
            {cx, a.y1}, {cx, a.y2}};
        for (QPoint q : inside)
            EXPECT_EQ(press(q), it->second) << "at " << q.x() << "," << q.y();
        const QPoint outside[] = {{a.x1 - 1, cy}, {a.x2 + 1, cy}, {cx, a.y1 - 1}, {cx, a.y2 + 1},
            {a.x1 - 1, a.y1 - 1}, {a.x2 + 1, a.y1 - 1}, {a.x1 - 1, a.y2 + 1}, {a.x2 + 1, a.y2 + 1}};
        for (QPoint q : outside) {
            // A neighbour may begin right there, and its own command would then run.
            if (onAPlate(q))
                continue;
            EXPECT_EQ(press(q), "") << "at " << q.x() << "," << q.y();
        }
    }
}

} // namespace testkit

