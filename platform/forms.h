// A small forms run time for the launcher: pictures at fixed places that
// show and hide and report pointer movement and clicks, the one-shot timer,
// the screen mode, starting a program by file name, and whether any window
// is still loaded.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace plat::forms {

// Resolution and bits per pixel of the screen that windows open on.
struct ScreenMode {
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
    std::int32_t bitsPerPixel = 0;
};
ScreenMode ReadScreenMode();

// A picture box or image: a rectangle of its parent that shows an SVG
// picture at the picture's own size from its top left corner (the rest of
// the rectangle keeps the window colour). It takes every pointer event
// that falls on it, so nothing below it sees the pointer, and reports
// movement and clicks (press and release of the left button on it).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& place);

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap pixmap_;
    bool pressed_ = false;
};

// A timer that is enabled when created and elapses once, after its
// interval; it is gone with the window that owns it.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs);
    int interval() const { return interval_; }
    // It elapses on the millisecond, never before its interval.
    bool isPrecise() const { return timer_.timerType() == Qt::PreciseTimer; }
    bool isEnabled() const { return timer_.isActive(); }
    void disable() { timer_.stop(); }

signals:
    void elapsed();

private:
    QTimer timer_;
    int interval_;
};

// For tests: every timer created from now on elapses after ms milliseconds
// instead of its own interval; a negative value restores the intervals.
void OverrideTimerIntervals(int ms);

// Starts the program at path (relative paths from the current folder) as a
// process of its own, in the current folder, with no arguments, and does
// not wait for it. False when it cannot be started.
bool Shell(const std::string& path);

// True while a window of the program is shown.
bool AnyFormLoaded();

} // namespace plat::forms
