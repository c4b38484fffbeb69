// The Qt widget behind CSpinButtonCtrl: two arrows, one above the other,
// that step a position within a range, with a buddy edit, wrapping, the
// arrow keys, a held arrow that repeats by an acceleration table, and a
// question to the dialog before every move.
#pragma once

#include "platform/window.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace plat {

class UpDown : public QWidget {
public:
    // Asked before every move with the position and the change proposed;
    // false keeps the position.
    using BeforeMove = std::function<bool(int pos, int delta)>;

    UpDown(QWidget* parent, UINT style);

    // The increment of a step taken after an arrow was held heldMs
    // milliseconds: that of the last entry whose time has passed, or of the
    // first entry before any has. The step of the press itself is 1.
    static int Increment(const std::vector<UDACCEL>& accel, qint64 heldMs);
    // Milliseconds from the press to the first repeated step, then between
    // steps.
    static constexpr int kFirstRepeatMs = 500;
    static constexpr int kRepeatMs = 100;

    void setBeforeMove(BeforeMove f) { beforeMove_ = std::move(f); }
    void setBuddy(QWidget* buddy);
    QWidget* buddy() const { return buddy_; }
    // Puts the control at the buddy's left or right edge as its style says,
    // as tall as the buddy, and narrows the buddy by the control's width.
    void alignToBuddy();

    void setRange(int lower, int upper);
    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int setPos(int pos);
    // With UDS_SETBUDDYINT the buddy's number, when it is one in range.
    int pos();
    void setAccel(std::vector<UDACCEL> accel);
    const std::vector<UDACCEL>& accel() const { return accel_; }

    // One step of the up arrow (+1) or the down arrow (-1), taken heldMs
    // milliseconds into a hold (-1 for the press itself). False when the
    // dialog refused it.
    bool step(int arrow, qint64 heldMs);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repeat();
    void stopRepeat();

    UINT style_;
    QWidget* buddy_ = nullptr;
    BeforeMove beforeMove_;
    // The range and position of a new control, as the desktop gives them.
    int lower_ = 100;
    int upper_ = 0;
    int pos_ = 0;
    std::vector<UDACCEL> accel_ = {{0, 1}, {2, 5}, {5, 20}};
    int held_ = 0; // the arrow held down: +1, -1 or 0
    QElapsedTimer heldFor_;
    QTimer repeat_;
    QElapsedTimer keyHeldFor_;
};

} // namespace plat
