// The busy wait under a real X server, as the student meets it: a click
// given during a wait is not taken while the wait lasts, and is taken as
// soon as the wait ends, without any other event to wake the program. The
// test starts its own Xvfb and gives the click through a second X
// connection, as the desktop would.
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>

namespace {

// An Xvfb of its own for the life of the object; display() is empty when
// it cannot be started.
class Servidor {
public:
    Servidor()
    {
        int tubo[2];
        if (pipe(tubo) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes with the test, whatever ends it, and keeps
            // its messages to itself.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int nada = open("/dev/null", O_RDWR);
            dup2(nada, STDOUT_FILENO);
            dup2(nada, STDERR_FILENO);
            close(tubo[0]);
            const std::string fd = std::to_string(tubo[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        char numero[16] = {};
        const ssize_t n = pid_ > 0 ? read(tubo[0], numero, sizeof numero - 1) : -1;
        close(tubo[0]);
        if (n > 0)
            display_ = ":" + std::string(numero, std::size_t(n - (numero[n - 1] == '\n')));
    }
    ~Servidor()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

const DialogTemplate& plantilla()
{
    static const DialogTemplate t{600, "Espera", 200, 100, DS_SYSMENU,
        {{3, ControlKind::PushButton, "&Pulsar", 50, 30, 100, 30, 0, {}}}};
    return t;
}

class Dialogo : public CDialog {
public:
    Dialogo() : CDialog(plantilla()) { ON_BN_CLICKED(3, &Dialogo::OnPulsar); }
    int pulsaciones = 0;
    std::function<void()> alPulsar;
    void OnPulsar()
    {
        ++pulsaciones;
        if (alPulsar)
            alPulsar();
    }
};

// A press and release of the left button at p of window w, sent through
// another connection to the server.
void pulsa(const std::string& display, unsigned long w, QPoint p)
{
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_NE(x, nullptr);
    for (int tipo : {ButtonPress, ButtonRelease}) {
        XEvent e{};
        e.xbutton.type = tipo;
        e.xbutton.display = x;
        e.xbutton.window = w;
        e.xbutton.root = DefaultRootWindow(x);
        e.xbutton.subwindow = 0;
        e.xbutton.time = CurrentTime;
        e.xbutton.x = p.x();
        e.xbutton.y = p.y();
        e.xbutton.same_screen = 1;
        e.xbutton.button = Button1;
        e.xbutton.state = tipo == ButtonRelease ? Button1Mask : 0;
        XSendEvent(x, w, 1, tipo == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    }
    XFlush(x);
    XCloseDisplay(x);
}

} // namespace

TEST(EsperaX11, AClickDuringAWaitIsTakenAsSoonAsTheWaitEnds)
{
    Servidor servidor;
    if (servidor.display().empty())
        GTEST_SKIP() << "no Xvfb on this machine";
    setenv("DISPLAY", servidor.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Under X, Qt's accessibility bridge asks for the session bus; with no
    // bus given, the D-Bus library forks a helper to start one, and a child
    // forked from a process whose other threads hold the allocator's lock
    // (as under the sanitizers) can wait for ever. A bus that refuses at
    // once keeps the fork away; the wait under test has nothing to do with it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pelvanto-bus", 1);
    int argc = 1;
    char nombre[] = "test_espera_x11";
    char* argv[] = {nombre, nullptr};
    QApplication app(argc, argv);
    plat::InitApplication(app);

    Dialogo dlg;
    dlg.Create();
    QWidget* ventana = dlg.widget();
    QElapsedTimer espera;
    espera.start();
    while (!ventana->windowHandle()->isExposed() && espera.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(ventana->windowHandle()->isExposed());
    QWidget* boton = dlg.controlWidget(3);
    const QPoint centro = boton->mapTo(ventana, boton->rect().center());

    // The click comes 100 ms into a wait of 400 ms.
    QTimer::singleShot(100, [&] { pulsa(servidor.display(), ventana->winId(), centro); });
    Espera(400);
    EXPECT_EQ(dlg.pulsaciones, 0) << "the click is held while the program waits";

    // Back in the event loop it is taken at once; the guard only ends a
    // loop that nothing wakes.
    QEventLoop bucle;
    dlg.alPulsar = [&] { bucle.quit(); };
    QTimer::singleShot(3000, &bucle, &QEventLoop::quit);
    QElapsedTimer despues;
    despues.start();
    bucle.exec();
    EXPECT_EQ(dlg.pulsaciones, 1);
    EXPECT_LT(despues.elapsed(), 1500) << "the held click waited for another event";
    dlg.DestroyWindow();
}
