#include "platform/sound.h"

#include "platform/app.h"
#include "platform/crt.h"
#include "platform/hooks_internal.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

using TonePlayer = void (*)(unsigned frequency, unsigned ms);

// The tone player's library beside the program, opened at the first beep;
// nullptr when it cannot be opened (the user is told once, and the beeps
// are then silent).
TonePlayer tonePlayer()
{
    return reinterpret_cast<TonePlayer>(plat::ProgramLibrary("pelvanto_tono", "pelvanto_tono",
        "la biblioteca del sonido", "El programa seguirá funcionando, pero sus pitidos no sonarán."));
}

// Input that came while the program was busy was held back; the event
// loop is woken so that it takes that input as soon as the command ends,
// not at the next event that happens to come.
void wakeForHeldInput()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace

bool Beep(unsigned frequency, unsigned milliseconds)
{
    if (auto& recorder = plat::detail::beepRecorder()) {
        recorder(frequency, milliseconds);
        return true;
    }
    if (TonePlayer play = tonePlayer()) {
        play(frequency, milliseconds);
        wakeForHeldInput();
    }
    return true;
}

bool MessageBeep(UINT)
{
    if (auto& recorder = plat::detail::beepRecorder()) {
        recorder(0, 0);
        return true;
    }
    QApplication::beep();
    return true;
}

void Espera(long ms)
{
    if (auto& recorder = plat::detail::animationRecorder())
        recorder("wait " + std::to_string(ms));
    if (auto& recorder = plat::detail::waitRecorder()) {
        recorder(ms);
        return;
    }
    if (plat::detail::instantWaits())
        return;
    // The windows keep painting and answering the desktop while the
    // student's input waits; the wait sleeps in the event loop rather than
    // spinning, and ends on the run time's clock.
    const long end = crt::clock() + ms;
    for (long left = ms; left > 0; left = end - crt::clock()) {
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(left));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    wakeForHeldInput();
}
