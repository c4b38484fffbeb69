#include "launcher/frmsplash.h"

#include "launcher/form1.h"
#include "platform/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace {
// Outer size of the window and width of its fixed frame; the picture box
// starts inside the frame and runs under its right and bottom edges.
constexpr int kWidth = 654;
constexpr int kHeight = 318;
constexpr int kFrame = 3;
} // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(plat::LoadPicture(":/launcher/icono")));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    auto* client = new QWidget(this);
    client->setGeometry(kFrame, kFrame, kWidth - 2 * kFrame, kHeight - 2 * kFrame);
    auto* picture1 = new plat::forms::Picture(client, "Picture1", ":/launcher/splash", QRect(0, 0, 657, 321));
    connect(picture1, &plat::forms::Picture::clicked, this, &frmSplash::endSplash);

    timer1_ = new plat::forms::Timer(this, "Timer1", 5000);
    connect(timer1_, &plat::forms::Timer::elapsed, this, &frmSplash::endSplash);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // The fixed dialog frame: a raised panel edge and a line of face colour.
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that type a character end the splash, not arrows or shifts.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    endSplash();
}

void frmSplash::endSplash()
{
    if (ended_)
        return;
    ended_ = true;
    timer1_->disable();
    // The menu is shown before the splash goes, so that the program never
    // finds itself without a window in between.
    auto* menu = new Form1;
    menu->show();
    menu->activateWindow();
    close();
}
