// The test program of every window test: a Qt application in the offscreen
// platform, prepared as the programs prepare theirs.
#include "platform/app.h"
#include "platform/hooks.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Whether a thread of this process still carries the name Qt gives the
// threads of a thread pool.
bool quedaHiloDelGrupo()
{
    std::error_code error;
    for (const auto& hilo : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(hilo.path() / "comm");
        std::string nombre;
        if (std::getline(comm, nombre) && nombre == "Thread (pooled)")
            return true;
    }
    return false;
}

// Qt's painter hands the drawing of large pictures to the global thread
// pool. The pool's threads run detached: waiting for them returns once their
// work is done, but before each has freed its thread data on its way out, so
// a program that ends in that instant leaves the leak checker a block that
// nothing frees. The tests wait, a second at most, until those threads are
// gone.
void esperaAlGrupoDeHilos()
{
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 200 && quedaHiloDelGrupo(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::hooks::setProgramFolder(PELVANTO_PROGRAMS_DIR);
    plat::PrepareFonts();
    QApplication app(argc, argv);
    plat::InitApplication(app);
    testkit::silenceBeeps();
    ::testing::InitGoogleTest(&argc, argv);
    const int resultado = RUN_ALL_TESTS();
    esperaAlGrupoDeHilos();
    return resultado;
}
