// The test program of every window test: a Qt application in the offscreen
// platform, prepared as the programs prepare theirs.
#include "platform/app.h"
#include "platform/hooks.h"
#include "tests/support/testkit.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::hooks::setProgramFolder(PELVANTO_PROGRAMS_DIR);
    plat::PrepareFonts();
    QApplication app(argc, argv);
    plat::InitApplication(app);
    testkit::silenceBeeps();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
