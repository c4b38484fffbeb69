#include "platform/app.h"

#include "platform/msgbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace {
CWinApp*& currentApp()
{
    static CWinApp* app = nullptr;
    return app;
}
} // namespace

CWinApp::CWinApp() { currentApp() = this; }

CWinApp::~CWinApp()
{
    if (currentApp() == this)
        currentApp() = nullptr;
}

CWinApp* AfxGetApp() { return currentApp(); }

int CWinApp::Run(int argc, char** argv)
{
    QApplication app(argc, argv);
    plat::InitApplication(app);
    InitInstance();
    return 0;
}

namespace plat {

void InitApplication(QApplication& app)
{
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    // Numbers are always written and read with a decimal point.
    QLocale::setDefault(QLocale::c());
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
    // The dialogs are laid out in fixed pixels: a font of fixed pixel size
    // keeps every text inside its control whatever the screen's resolution.
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

std::string ProgramName()
{
    return QCoreApplication::applicationName().toStdString();
}

std::string HelpFilePath()
{
    return (QCoreApplication::applicationFilePath() + ".HLP").toStdString();
}

} // namespace plat

int AfxMessageBox(const std::string& text, UINT type)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    return plat::ShowMessageBox(owner, text, plat::ProgramName(), type);
}
