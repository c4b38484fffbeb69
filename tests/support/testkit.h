// What every test of a window uses: scripted answers to message boxes, the
// modal seam, the recorders of beeps, help requests, menus and chart writes,
// presses at client coordinates, and the fixture and checks of a module's
// main dialog. Every seam is installed by a guard that puts back, when it
// goes, the seam it found, so that a failed assertion never leaves a seam
// behind for the tests after it.
#pragma once

#include "modules/common/marco.h"
#include "modules/common/tabladatos.h"
#include "platform/dialog.h"
#include "platform/hooks.h"

#include <QPoint>
#include <Qt>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace testkit {

// Answers message boxes in order and records every box shown. A box with no
// answer left is a test failure, answered with its last button.
class BoxScript {
public:
    BoxScript();
    ~BoxScript();
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;
    BoxScript& answer(int id);
    const std::vector<plat::hooks::BoxInfo>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<plat::hooks::BoxInfo> shown_;
    plat::hooks::MessageBoxResponder previous_;
};

// Acts on the modal dialogs that commands open, in order, and records how
// each ended. A dialog with no action left is a test failure, closed as
// Cancel.
class ModalScript {
public:
    struct Ended {
        std::string caption;
        int result;
    };
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;
    ModalScript& then(std::function<void(CDialog&)> action);
    const std::vector<Ended>& ended() const { return ended_; }

private:
    std::deque<std::function<void(CDialog&)>> actions_;
    std::vector<Ended> ended_;
    plat::hooks::ModalDriver previous_;
};

// Answers the menus of windows (their texts, empty for a separator) with
// the index that choose returns (-1 chooses nothing) and records them.
class MenuScript {
public:
    explicit MenuScript(std::function<int(const std::vector<std::string>&)> choose);
    ~MenuScript();
    MenuScript(const MenuScript&) = delete;
    MenuScript& operator=(const MenuScript&) = delete;
    std::vector<std::vector<std::string>> offered;

private:
    plat::hooks::MenuResponder previous_;
};

// Tests never play sound: beeps are dropped unless a BeepLog records them.
void silenceBeeps();

struct BeepLog {
    BeepLog();
    ~BeepLog();
    BeepLog(const BeepLog&) = delete;
    BeepLog& operator=(const BeepLog&) = delete;
    std::vector<std::pair<unsigned, unsigned>> beeps; // frequency 0: the simple beep

private:
    plat::hooks::BeepRecorder previous_;
};

// The beeps really sound (or stay silent where there is no audio output).
class RealBeeps {
public:
    RealBeeps();
    ~RealBeeps();
    RealBeeps(const RealBeeps&) = delete;
    RealBeeps& operator=(const RealBeeps&) = delete;

private:
    plat::hooks::BeepRecorder previous_;
};

// Records help requests instead of starting the viewer, which starts (or,
// with viewerStarts false, fails to start) as the recorder says.
struct HelpLog {
    struct Request {
        std::string file;
        UINT command;
        unsigned long data;
    };
    explicit HelpLog(bool viewerStarts = true);
    ~HelpLog();
    HelpLog(const HelpLog&) = delete;
    HelpLog& operator=(const HelpLog&) = delete;
    std::vector<Request> requests;

private:
    plat::hooks::HelpRecorder previous_;
};

// Makes every busy wait instantaneous for the life of the object.
class InstantWaits {
public:
    InstantWaits() : previous_(plat::hooks::setInstantWaits(true)) {}
    ~InstantWaits() { plat::hooks::setInstantWaits(previous_); }
    InstantWaits(const InstantWaits&) = delete;
    InstantWaits& operator=(const InstantWaits&) = delete;

private:
    bool previous_;
};

// Records the steps of animations in order: "picture <control> <bitmap>",
// "repaint <window>" and "wait <ms>" (platform/hooks.h).
struct AnimationLog {
    AnimationLog();
    ~AnimationLog();
    AnimationLog(const AnimationLog&) = delete;
    AnimationLog& operator=(const AnimationLog&) = delete;
    std::vector<std::string> steps;

private:
    plat::hooks::AnimationRecorder previous_;
};

// Records every busy wait, by its milliseconds, and makes it instantaneous;
// `during`, when set, runs at each wait (to look at what is on screen then).
struct WaitLog {
    WaitLog();
    ~WaitLog();
    WaitLog(const WaitLog&) = delete;
    WaitLog& operator=(const WaitLog&) = delete;
    std::vector<long> waits;
    std::function<void()> during;

private:
    plat::hooks::WaitRecorder previous_;
};

// Records the property writes of every chart.
struct ChartLog {
    ChartLog();
    ~ChartLog();
    ChartLog(const ChartLog&) = delete;
    ChartLog& operator=(const ChartLog&) = delete;
    std::vector<std::string> writes; // "Name=value"
    std::vector<int> controls;       // the chart of each write
    // The writes to one chart.
    std::vector<std::string> writesTo(int controlId) const;
};

// A press of the left button at client pixel p of the dialog, with the
// given keys held (and a second button held when `second` is not NoButton).
void pressAt(CDialog& dlg, QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier,
    Qt::MouseButton second = Qt::NoButton);
void rightClickAt(CDialog& dlg, QPoint p);
void click(CDialog& dlg, int controlId);
void typeInto(CDialog& dlg, int controlId, const std::string& text);
void setText(CDialog& dlg, int controlId, const std::string& text);
std::string textOf(CDialog& dlg, int controlId);
bool enabled(CDialog& dlg, int controlId);
void key(CDialog& dlg, Qt::Key k);
// A click on the up arrow (arrow +1) or the down arrow (-1) of up-down
// control id.
void clickArrow(CDialog& dlg, int controlId, int arrow);
// Lets pending events (paints, deferred duties) run.
void settle();
// Runs dlg modally; action acts on it once it is on screen. The dialog's
// result.
int runModal(CDialog& dlg, std::function<void(CDialog&)> action);
// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

// A new empty folder is the current folder for the life of the object (the
// files a test saves go there); then the folder before is current again and
// the new one is removed.
class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder();
    ~TemporaryCurrentFolder();
    TemporaryCurrentFolder(const TemporaryCurrentFolder&) = delete;
    TemporaryCurrentFolder& operator=(const TemporaryCurrentFolder&) = delete;
    // The names of the files in it.
    std::vector<std::string> files() const;

private:
    std::filesystem::path previous_, folder_;
};

// While it lives, no file this process writes can grow past `bytes`, as on a
// full disk: a write past the limit fails instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previous_ = 0;
    void (*previousSignal_)(int) = nullptr;
};

// A test whose current folder is a new, empty one for the whole test and is
// removed afterwards, so that the files its dialogs write land there; with
// the helpers that such tests share.
class FolderTest : public ::testing::Test {
protected:
    static int runModal(CDialog& dlg, std::function<void(CDialog&)> act)
    {
        return testkit::runModal(dlg, std::move(act));
    }
    static std::string readFile(const std::string& name) { return testkit::readFile(name); }
    // The names of the files in the current folder.
    std::vector<std::string> files() const { return folder_.files(); }

private:
    TemporaryCurrentFolder folder_;

protected:
    BoxScript boxes;
};

// --- Sample tables ----------------------------------------------------------

// What a sample table shows: its first row, how many rows, and which of
// PRIMERAS, ULTIMAS, ANTERIORES and SIGUIENTES and the first-row edit are
// enabled. The rows must be numbered one after the other.
struct TablePage {
    int first;
    int rows;
    std::array<bool, 4> buttons;
    bool edit;
    bool operator==(const TablePage&) const = default;
};
std::ostream& operator<<(std::ostream& o, const TablePage& p);
TablePage tablePage(CTablaDatosBase& table);

// What of a grid is not shown whole, one line each: the columns scrolling
// sideways, a column reaching outside the visible area, a title or a cell
// whose text is drawn narrower than the same text drawn alone (cut or
// shortened). Told from what is on screen: every row is scrolled into view
// and looked at, and the grid is left scrolled to its top. Empty when every
// column shows whole.
std::vector<std::string> textsNotShownWhole(CMSFlexGrid& grid);

// A module's sample table opened on a few rows (`few`, no vertical scroll
// bar) and on a full page of them (`many`, beside the scroll bar): for each,
// prepare(rows) sets the module's state, make() builds the table, and every
// column must show whole (textsNotShownWhole).
void expectColumnsShownWhole(int few, int many, const std::function<void(int)>& prepare,
    const std::function<std::unique_ptr<CTablaDatosBase>()>& make);

// --- Main dialogs of the modules --------------------------------------------

// Ends a main dialog by Enter (how 0), Escape (1) or its close box (2).
void endWithoutQuestion(CDialog& dlg, int how);

// A module's main dialog, built on screen for each test after the module's
// state is put back to its start by Reset, and destroyed after the test
// without starting a help viewer.
template <class Dialogo, void (*Reset)()>
class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        dlg = std::make_unique<Dialogo>();
        dlg->Create();
    }
    void TearDown() override
    {
        HelpLog quiet;
        dlg.reset();
    }
    // Enter, Escape and the close box each end a new main dialog at once,
    // without the exit question, and the help viewer is told to quit.
    void expectEnterEscapeAndTheCloseBoxEndWithoutAQuestion()
    {
        for (int how = 0; how < 3; ++how) {
            SCOPED_TRACE(how == 0 ? "Enter" : how == 1 ? "Escape" : "close box");
            dlg = std::make_unique<Dialogo>();
            dlg->Create();
            BoxScript boxes;
            HelpLog help;
            endWithoutQuestion(*dlg, how);
            EXPECT_FALSE(dlg->isOpen());
            EXPECT_TRUE(boxes.shown().empty());
            dlg->DestroyWindow();
            ASSERT_FALSE(help.requests.empty());
            EXPECT_EQ(help.requests.back().command, HELP_QUIT);
        }
    }
    std::unique_ptr<Dialogo> dlg;
};

// A piece of the module's state that tells that a command ran: when its
// value changes across a press, the press is said to have run `name`.
struct Watch {
    std::string name;
    std::function<long()> value;
};

// What a press at p did, told by what it left behind: "<watch>;" for every
// watch whose value changed, then "box <caption>;" for each box, "dialog
// <caption>;" for each dialog and "help <data>;" for each help request, in
// order. Every box is answered Cancel (OK when it has no Cancel) and every
// dialog is closed as Cancel. "" when the press did nothing.
std::string commandAt(CDialog& dlg, QPoint p, const std::vector<Watch>& watches = {},
    Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton second = Qt::NoButton);

// The exit command of a main dialog, run by finalizar: the frame's question
// with the module's text, Cancel as its default; Cancel keeps the dialog
// open, OK ends it.
void expectExitQuestion(CDialog& dlg, const std::function<void()>& finalizar, const std::string& pregunta);

// Checks every plate of the dialog's table: a press on each of its four
// corners and on the middle of each edge runs what expected gives for its
// name (as commandAt tells it), and a press one pixel outside each edge or
// corner does nothing, where that pixel lies on no other plate. reset runs
// before every press.
void expectPlatesAtTheirEdges(CDialogoModulo& dlg, const std::map<std::string, std::string>& expected,
    const std::function<void()>& reset = {}, const std::vector<Watch>& watches = {});

} // namespace testkit
