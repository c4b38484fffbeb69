// What every test of a window uses: scripted answers to message boxes, the
// modal seam, the recorders of beeps, help requests and chart writes, and
// presses at client coordinates.
#pragma once

#include "platform/dialog.h"
#include "platform/hooks.h"

#include <QPoint>
#include <Qt>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

// Answers message boxes in order and records every box shown. A box with no
// answer left is a test failure, answered with its last button.
class BoxScript {
public:
    BoxScript();
    ~BoxScript();
    BoxScript& answer(int id);
    const std::vector<plat::hooks::BoxInfo>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<plat::hooks::BoxInfo> shown_;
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
    ModalScript& then(std::function<void(CDialog&)> action);
    const std::vector<Ended>& ended() const { return ended_; }

private:
    std::deque<std::function<void(CDialog&)>> actions_;
    std::vector<Ended> ended_;
};

// Tests never play sound: beeps are dropped unless a BeepLog records them.
void silenceBeeps();

struct BeepLog {
    BeepLog();
    ~BeepLog();
    std::vector<std::pair<unsigned, unsigned>> beeps; // frequency 0: the simple beep
};

struct HelpLog {
    struct Request {
        std::string file;
        UINT command;
        unsigned long data;
    };
    HelpLog();
    ~HelpLog();
    std::vector<Request> requests;
};

// Makes every busy wait instantaneous for the life of the object.
struct InstantWaits {
    InstantWaits() { plat::hooks::setInstantWaits(true); }
    ~InstantWaits() { plat::hooks::setInstantWaits(false); }
};

// Records the property writes of every chart.
struct ChartLog {
    ChartLog();
    ~ChartLog();
    std::vector<std::string> writes; // "Name=value"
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
// Lets pending events (paints, deferred duties) run.
void settle();

} // namespace testkit
