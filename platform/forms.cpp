/*
 * Wraps Qt widgets, timers and processes for the launcher. A left press arms a Picture, and the
 * release that follows disarms it and emits clicked if it falls inside. Timer starts itself on
 * construction, taking its delay from a static that OverrideTimerIntervals sets for the whole
 * program.
 */
#include "platform/forms.h"

#include "platform/pictures.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>

namespace plat::forms {

namespace {
int& timerOverride()
{
    // Negative means no override; 0 is a real one and elapses at once.
    static int ms = -1;
    return ms;
}
} // namespace

ScreenMode ReadScreenMode()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height(), screen->depth()};
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& place)
    : QWidget(parent), pixmap_(plat::LoadPicture(resource))
{
    setObjectName(name);
    setGeometry(place);
    setMouseTracking(true);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only what the picture leaves bare is filled: a 60 by 80 picture in a 100 by 80 widget leaves
    // a strip 40 wide.
    const QRegion rest = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), pixmap_.size()));
    for (const QRect& r : rest)
        painter.fillRect(r, palette().window());
    painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Qt sends the release here even when the pointer has left, so a drag outside disarms without
    // a click.
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

Timer::Timer(QObject* parent, const QString& name, int intervalMs) : QObject(parent), interval_(intervalMs)
{
    setObjectName(name);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::elapsed);
    // The override is read once, here: changing it later leaves running timers alone.
    timer_.start(timerOverride() >= 0 ? timerOverride() : interval_);
}

void OverrideTimerIntervals(int ms) { timerOverride() = ms; }

bool Shell(const std::string& path)
{
    return QProcess::startDetached(QString::fromStdString(path), {}, QDir::currentPath());
}

bool AnyFormLoaded()
{
    // Hidden windows stay in Qt's list, hence the test.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace plat::forms
