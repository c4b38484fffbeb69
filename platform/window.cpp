/*
 * Turns bitmap numbers into pictures and passes the calls of a dialog's controls on to the Qt
 * widgets behind them. RegisterBitmap fills one map from number to picture name; CBitmap keeps
 * just a number, and RenderBitmap looks it up when pixels are needed, so registration has to come
 * before loading. CStatic::SetBitmap goes through plat::ShowBitmap, which either paints at once
 * or, between HoldBitmaps and ShowHeldBitmaps, queues the picture. CWnd and its controls hold a
 * plain widget pointer between Attach and Detach, and without a widget their setters change
 * nothing on screen and their getters return 0, false or an empty string.
 */
#include "platform/window.h"

#include "platform/hooks_internal.h"
#include "platform/pictures.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSlider>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

// --- Bitmaps ---------------------------------------------------------------

namespace {
// A static inside the function exists from the first call on, so registering works however early
// in the program's start it happens.
std::map<int, QString>& bitmapPictures()
{
    static std::map<int, QString> pictures;
    return pictures;
}
} // namespace

void RegisterBitmap(const BitmapDef& bitmap)
{
    // Registering a number again replaces its picture, and a CBitmap already loaded with that
    // number then draws the new one.
    bitmapPictures()[bitmap.id] = QString::fromUtf8(bitmap.picture);
}

QPixmap RenderBitmap(int id)
{
    // Uses find, not the index operator, which would add an empty name for an unknown number and
    // make it look registered.
    auto it = bitmapPictures().find(id);
    return it == bitmapPictures().end() ? QPixmap() : plat::LoadPicture(it->second);
}

QPixmap RenderIcon(int id)
{
    const QPixmap picture = RenderBitmap(id);
    // A null pixmap goes back as it is. Other sizes are forced square without keeping proportions:
    // 96 by 108 becomes 32 by 32, slightly flattened.
    if (picture.isNull() || picture.size() == QSize(kLargeIconSize, kLargeIconSize))
        return picture;
    return picture.scaled(kLargeIconSize, kLargeIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PrefetchBitmaps(const std::vector<int>& ids)
{
    std::vector<QString> names;
    for (int id : ids)
        if (auto it = bitmapPictures().find(id); it != bitmapPictures().end())
            names.push_back(it->second);
    plat::PrefetchPictures(names);
}

namespace plat {
namespace {
// The hold shared by all windows. QPointer turns null when its label is deleted, so a picture
// destroyed during the hold is skipped and not written to.
struct HeldBitmaps {
    int depth = 0;
    // Each picture with the bitmap it was shown last, in the order shown.
    std::vector<std::pair<QPointer<QLabel>, int>> shown;
};

HeldBitmaps& heldBitmaps()
{
    static HeldBitmaps held;
    return held;
}

void showNow(QLabel* picture, const QPixmap& pixmap)
{
    picture->setPixmap(pixmap);
    // A null pixmap clears the label but leaves its size, so an unknown number does not collapse
    // the control to nothing.
    if (!pixmap.isNull())
        picture->resize(pixmap.size());
}
} // namespace

void HoldBitmaps() { ++heldBitmaps().depth; }

void ShowHeldBitmaps()
{
    HeldBitmaps& held = heldBitmaps();
    // The list is emptied before the loop, so a ShowBitmap call made while pictures are being set
    // cannot change the list being walked. With nested holds the inner call delivers everything
    // queued so far, the outer hold's pictures included.
    for (auto& [picture, id] : std::exchange(held.shown, {}))
        if (picture)
            showNow(picture, RenderBitmap(id));
    // The check keeps an unmatched call from taking the depth below zero, which would make the
    // next HoldBitmaps ineffective.
    if (held.depth > 0)
        --held.depth;
}

void ShowBitmap(QLabel* picture, int id)
{
    HeldBitmaps& held = heldBitmaps();
    auto& shown = held.shown;
    // Drops the label's earlier entry first, whichever way the new bitmap is shown; otherwise the
    // end of the hold would put the older bitmap over the newer one. The label must not be null.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [picture](const auto& s) { return s.first == picture; }),
        shown.end());
    // A window on show keeps showing its pictures as they are given.
    if (held.depth > 0 && !picture->isVisible()) {
        const auto it = bitmapPictures().find(id);
        const QSize size = it == bitmapPictures().end() ? QSize() : PictureSize(it->second);
        // An unregistered number leaves the size empty, so the end iterator is not dereferenced
        // below. It then falls through to showNow, which clears the label.
        if (!size.isEmpty()) {
            PrefetchPictures({it->second});
            picture->resize(size);
            shown.emplace_back(picture, id);
            return;
        }
    }
    showNow(picture, RenderBitmap(id));
}
} // namespace plat

// A bitmap is drawn the first time it is shown, not when it is loaded: a
// program loads all of its bitmaps at start, and most of them are not on
// its first window.
bool CBitmap::LoadBitmap(int id)
{
    // Clearing first means that a failed load leaves the object empty and not still holding its
    // former bitmap. Number 0 stands for empty, so a bitmap registered as 0 would never count as
    // loaded.
    DeleteObject();
    const auto it = bitmapPictures().find(id);
    if (it == bitmapPictures().end() || !plat::HasPicture(it->second))
        return false;
    id_ = id;
    return true;
}

void CBitmap::DeleteObject() { id_ = 0; }

bool CBitmap::isLoaded() const { return id_ != 0; }

QPixmap CBitmap::pixmap() const { return id_ != 0 ? RenderBitmap(id_) : QPixmap(); }

// --- Windows ---------------------------------------------------------------

void CWnd::Attach(QWidget* w, const ControlDef& def)
{
    widget_ = w;
    id_ = def.id;
}

void CWnd::Detach()
{
    // The id stays, so GetDlgCtrlID still answers after the widget is gone.
    widget_ = nullptr;
}

void CWnd::EnableWindow(bool enable)
{
    if (widget_)
        widget_->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const { return widget_ && widget_->isEnabled(); }

void CWnd::ShowWindow(int cmd)
{
    if (widget_)
        widget_->setVisible(cmd != SW_HIDE);
}

// Asks for the control's own hidden flag: a control that was not hidden counts as visible even
// while its dialog is not yet on screen, where Qt's isVisible would say no.
bool CWnd::IsWindowVisible() const { return widget_ && !widget_->isHidden(); }

void CWnd::SetWindowText(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    // A cast of a null or unrelated widget gives null, so each branch falls to the next and the
    // last one, a window title, serves the remaining widgets.
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) {
        // Setting the same text again would still move the cursor to the end and drop the
        // selection and undo history, so equal text is left alone.
        if (e->text() != t)
            e->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget_)) {
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(widget_)) {
        g->setTitle(t);
    } else if (auto* l = qobject_cast<QLabel*>(widget_)) {
        l->setText(t);
    } else if (widget_) {
        widget_->setWindowTitle(t);
    }
}

std::string CWnd::GetWindowText() const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_))
        return e->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(widget_))
        return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(widget_))
        return g->title().toStdString();
    if (auto* l = qobject_cast<QLabel*>(widget_))
        return l->text().toStdString();
    return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void CWnd::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void CWnd::UpdateWindow()
{
    // Recorded before the visibility test, so a repaint of a hidden or unbound control is noted as
    // well.
    if (auto& recorder = plat::detail::animationRecorder())
        recorder("repaint " + std::to_string(id_));
    if (widget_ && widget_->isVisible())
        widget_->repaint();
}

void CWnd::Invalidate()
{
    if (widget_)
        widget_->update();
}

// --- Controls --------------------------------------------------------------

int CStatic::SetBitmap(const CBitmap& bmp)
{
    // The number is kept even when no label is bound, so GetBitmap and the next return value
    // follow the calls, not the screen.
    const int before = shown_;
    shown_ = bmp.id();
    if (auto& recorder = plat::detail::animationRecorder())
        recorder("picture " + std::to_string(id_) + " " + std::to_string(shown_));
    if (auto* l = qobject_cast<QLabel*>(widget_))
        plat::ShowBitmap(l, bmp.id());
    return before;
}

int CButton::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(widget_);
    return b && b->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int state)
{
    if (auto* b = qobject_cast<QAbstractButton*>(widget_))
        b->setChecked(state != 0);
}

namespace {
QSlider* slider(QWidget* w) { return qobject_cast<QSlider*>(w); }
} // namespace

// The program's own settings never notify the dialog: only the student's
// moves do, so every setter blocks the slider's signals.
void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw)
{
    if (auto* s = slider(widget_)) {
        // A narrower range pulls the value inside it, which would notify the dialog: a slider at
        // 50 given 0 to 10 moves to 10 silently here. The blocker lifts itself at the end of the
        // scope.
        QSignalBlocker block(s);
        s->setRange(minimum, maximum);
        if (redraw)
            s->update();
    }
}

void CSliderCtrl::SetTicFreq(int freq)
{
    // Tick spacing and the two step sizes leave the value alone, so these setters have no move to
    // silence.
    if (auto* s = slider(widget_))
        s->setTickInterval(freq);
}

void CSliderCtrl::SetLineSize(int size)
{
    if (auto* s = slider(widget_))
        s->setSingleStep(size);
}

void CSliderCtrl::SetPageSize(int size)
{
    if (auto* s = slider(widget_))
        s->setPageStep(size);
}

void CSliderCtrl::SetPos(int pos)
{
    if (auto* s = slider(widget_)) {
        QSignalBlocker block(s);
        // The value is clamped to the current range, so set the range before the position: 50 sent
        // to a slider of 0 to 10 is stored as 10.
        s->setValue(pos);
    }
}

int CSliderCtrl::GetPos() const
{
    auto* s = slider(widget_);
    // 0 is also what an unbound control gives, so it does not prove that the slider stands at 0.
    return s ? s->value() : 0;
}

int CSliderCtrl::GetRangeMin() const
{
    auto* s = slider(widget_);
    return s ? s->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    auto* s = slider(widget_);
    return s ? s->maximum() : 0;
}
