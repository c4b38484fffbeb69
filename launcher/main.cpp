#include "launcher/module1.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    plat::PrepareFonts();
    QApplication app(argc, argv);
    plat::InitApplication(app);
    Main();
    // The launcher lives for as long as one of its windows is loaded.
    if (!plat::forms::AnyFormLoaded())
        return 0;
    return app.exec();
}
