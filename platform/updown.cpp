/*
 * Draws a pair of arrows that step a whole number and, under UDS_SETBUDDYINT, keep it as text in a
 * neighbouring buddy widget. A mouse press, the repeat timer and the buddy's arrow keys all end in
 * step(), which reads the position through pos(), lets beforeMove_ refuse, then stores and shows
 * the result. A valid number typed in the buddy takes precedence over the stored position.
 * CSpinButtonCtrl forwards to the widget it is attached to and answers with zeros, FALSE or null
 * when that is no such control.
 */
#include "platform/updown.h"

#include "platform/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <string>

namespace plat {

namespace {
// The buddy shows the position as the desktop writes a number.
void writeBuddy(QWidget* buddy, int pos)
{
    CWnd w;
    w.Attach(buddy, ControlDef{});
    w.SetWindowText(std::to_string(pos));
}
} // namespace

UpDown::UpDown(QWidget* parent, UINT style) : QWidget(parent), style_(style)
{
    setFocusPolicy(Qt::NoFocus);
    // Single shot: the next repeat is armed after a step has returned, so a slow step never has
    // others queued behind it.
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] { repeat(); });
}

// The last entry whose time has come wins, which relies on the ascending order setAccel gives.
// With {0 s, 1}, {2 s, 5}, {5 s, 20} and 3000 ms held, the result is 5. A negative time marks a
// single press and gives 1 whatever the table holds.
int UpDown::Increment(const std::vector<UDACCEL>& accel, qint64 heldMs)
{
    if (heldMs < 0 || accel.empty())
        return 1;
    int inc = static_cast<int>(accel.front().nInc);
    for (const UDACCEL& a : accel)
        if (static_cast<qint64>(a.nSec) * 1000 <= heldMs)
            inc = static_cast<int>(a.nInc);
    return inc;
}

void UpDown::setBuddy(QWidget* buddy)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_ && (style_ & UDS_ARROWKEYS))
        buddy_->installEventFilter(this);
}

// The control's width is cut out of the buddy: a buddy at x 10, 60 wide, and a control 16 wide
// aligned right give a buddy of 44 and a control at x 54. A second call cuts the width off again.
void UpDown::alignToBuddy()
{
    if (!buddy_ || !(style_ & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)))
        return;
    const QRect b = buddy_->geometry();
    const int w = std::min(width(), b.width() - 1);
    if (style_ & UDS_ALIGNLEFT) {
        setGeometry(b.x(), b.y(), w, b.height());
        buddy_->setGeometry(b.x() + w, b.y(), b.width() - w, b.height());
    } else {
        buddy_->setGeometry(b.x(), b.y(), b.width() - w, b.height());
        setGeometry(b.x() + b.width() - w, b.y(), w, b.height());
    }
}

// lower may exceed upper, which turns the arrows round in step(). The stored position is not
// clamped here.
void UpDown::setRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
}

int UpDown::setPos(int pos)
{
    // Read before pos_ changes, as this may take in a number typed in the buddy.
    const int before = this->pos();
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
    if ((style_ & UDS_SETBUDDYINT) && buddy_)
        writeBuddy(buddy_, pos_);
    return before;
}

// Text that is no number, or lies outside the range, leaves the last position standing: with 0 to
// 10 and 7 stored, "25" gives 7.
int UpDown::pos()
{
    if ((style_ & UDS_SETBUDDYINT) && buddy_) {
        int n = 0;
        if (auto* e = qobject_cast<QLineEdit*>(buddy_);
            e && ParseWholeNumber(e->text().toStdString(), n) && std::min(lower_, upper_) <= n
            && n <= std::max(lower_, upper_))
            pos_ = n;
    }
    return pos_;
}

void UpDown::setAccel(std::vector<UDACCEL> accel)
{
    // Stable, so that of entries with equal times the one given last still wins in Increment.
    std::stable_sort(accel.begin(), accel.end(), [](const UDACCEL& a, const UDACCEL& b) { return a.nSec < b.nSec; });
    accel_ = std::move(accel);
}

// False means only that beforeMove_ refused; a step stopped by the end of the range still returns
// true.
bool UpDown::step(int arrow, qint64 heldMs)
{
    const int from = pos();
    // The up arrow heads for upper_: in a range from 10 to 0 it takes 5 to 4.
    const int delta = (lower_ <= upper_ ? arrow : -arrow) * Increment(accel_, heldMs);
    if (beforeMove_ && !beforeMove_(from, delta))
        return false;
    const int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    long to = static_cast<long>(from) + delta;
    // Wrapping lands on the opposite end and drops the excess: in 0 to 10, 9 plus 5 gives 0.
    if (to > hi)
        to = (style_ & UDS_WRAP) ? lo : hi;
    else if (to < lo)
        to = (style_ & UDS_WRAP) ? hi : lo;
    pos_ = static_cast<int>(to);
    if ((style_ & UDS_SETBUDDYINT) && buddy_)
        writeBuddy(buddy_, pos_);
    return true;
}

void UpDown::repeat()
{
    // A box the step opened may have taken the release of the button.
    if (!held_ || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        stopRepeat();
        return;
    }
    step(held_, heldFor_.elapsed());
    if (held_ && (QApplication::mouseButtons() & Qt::LeftButton))
        repeat_.start(kRepeatMs);
    else
        stopRepeat();
}

void UpDown::stopRepeat()
{
    held_ = 0;
    repeat_.stop();
    update();
}

void UpDown::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    held_ = e->position().y() < height() / 2.0 ? 1 : -1;
    heldFor_.start();
    update();
    const int arrow = held_;
    step(arrow, -1);
    if (held_ && (QApplication::mouseButtons() & Qt::LeftButton))
        repeat_.start(kFirstRepeatMs);
    else
        stopRepeat();
}

void UpDown::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        stopRepeat();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            // Auto-repeated presses measure from the first one, so a held key speeds up as a held
            // button does.
            if (!k->isAutoRepeat())
                keyHeldFor_.start();
            step(k->key() == Qt::Key_Up ? 1 : -1, k->isAutoRepeat() ? keyHeldFor_.elapsed() : -1);
            return true;
        }
    }
    return false;
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = height() / 2;
    // With an odd height the lower half takes the spare row: 21 splits into 10 and 11.
    const QRect halves[2] = {QRect(0, 0, width(), h), QRect(0, h, width(), height() - h)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton b;
        b.initFrom(this);
        b.rect = halves[i];
        const bool down = held_ == (i == 0 ? 1 : -1);
        b.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &b, &p, this);
        QStyleOption a;
        a.initFrom(this);
        a.rect = halves[i].adjusted(3, 2, -3, -2).translated(down ? 1 : 0, down ? 1 : 0);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &a, &p, this);
    }
}

} // namespace plat

// --- CSpinButtonCtrl -------------------------------------------------------

namespace {
plat::UpDown* upDown(QWidget* w) { return dynamic_cast<plat::UpDown*>(w); }
} // namespace

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (auto* u = upDown(widget_))
        u->setRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    auto* u = upDown(widget_);
    lower = u ? u->lower() : 0;
    upper = u ? u->upper() : 0;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    auto* u = upDown(widget_);
    return u ? u->setPos(pos) : 0;
}

int CSpinButtonCtrl::GetPos() const
{
    auto* u = upDown(widget_);
    return u ? u->pos() : 0;
}

BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accel)
{
    auto* u = upDown(widget_);
    if (!u || count <= 0 || !accel)
        return FALSE;
    u->setAccel(std::vector<UDACCEL>(accel, accel + count));
    return TRUE;
}

// Returns the size of the whole table even when fewer entries are copied, so a count of 0 just
// asks for the size.
UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accel) const
{
    auto* u = upDown(widget_);
    if (!u)
        return 0;
    const auto& table = u->accel();
    for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i)
        accel[i] = table[static_cast<std::size_t>(i)];
    return static_cast<UINT>(table.size());
}

// The pointer is to a member that each call attaches afresh, so it must not outlive this object.
CWnd* CSpinButtonCtrl::GetBuddy()
{
    auto* u = upDown(widget_);
    if (!u || !u->buddy())
        return nullptr;
    ControlDef def;
    def.id = u->buddy()->property("ctrlId").toInt();
    buddy_.Attach(u->buddy(), def);
    return &buddy_;
}
