#include "platform/app.h"

#include "platform/hooks_internal.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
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
    plat::PrepareFonts();
    QApplication app(argc, argv);
    plat::InitApplication(app);
    InitInstance();
    return 0;
}

namespace plat {

namespace {
// Loads fontconfig's configuration as its own start-up does, the rules and
// the font caches the configuration names, but without also reading the
// description of every configuration file the system offers, which serves
// only to list them and takes most of fontconfig's start-up. fontconfig then
// finds itself started when Qt starts it. When anything is amiss, nothing is
// set and fontconfig starts the usual way.
void loadFontConfiguration()
{
    // The current configuration holds its own reference from 2.13 on.
    if (FcGetVersion() < 21300)
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    bool ok = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (ok) {
        // Without a cache folder fontconfig would read every font file.
        FcStrList* caches = FcConfigGetCacheDirs(config);
        ok = caches && FcStrListNext(caches);
        if (caches)
            FcStrListDone(caches);
    }
    if (ok)
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}
} // namespace

void PrepareFonts()
{
    if (!std::getenv("FONTCONFIG_FILE")) {
        std::error_code error;
        const std::filesystem::path conf = std::filesystem::path(ProgramFolder()) / "pelvanto-fuentes.conf";
        if (std::filesystem::is_regular_file(conf, error))
            setenv("FONTCONFIG_FILE", conf.c_str(), 0);
    }
    loadFontConfiguration();
}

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
    // The font database is read on another thread while the first window is
    // made, instead of by the first text that window shows; the database is
    // shared by every thread and guarded, so the window's first text waits
    // only for what is left of the reading. The application waits for that
    // thread before it goes.
    static std::future<void> fonts;
    fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    qAddPostRoutine([] {
        if (fonts.valid())
            fonts.wait();
    });
}

std::string ProgramName()
{
    return QCoreApplication::applicationName().toStdString();
}

std::string HelpFilePath()
{
    return (QCoreApplication::applicationFilePath() + ".HLP").toStdString();
}

std::string ProgramFolder()
{
    if (!detail::programFolder().empty())
        return detail::programFolder();
    // Read from the system, so that it holds before the QApplication too.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

namespace {
// The libraries looked up so far, by file: the function found, or nullptr
// once the user has been told that the library could not be opened.
std::map<std::string, LibraryFunction>& openedLibraries()
{
    static std::map<std::string, LibraryFunction> libraries;
    return libraries;
}
} // namespace

LibraryFunction ProgramLibrary(const char* file, const char* symbol, const char* what, const char* loss)
{
    auto [it, first] = openedLibraries().try_emplace(file, nullptr);
    if (!first)
        return it->second;
    const QString path = QString::fromStdString(ProgramFolder()) + "/lib" + file + ".so";
    QLibrary library(path);
    it->second = reinterpret_cast<LibraryFunction>(library.resolve(symbol));
    if (!it->second) {
        // Recorded before the box, which runs the event loop: what asks for
        // the library meanwhile finds it missing, and is not told twice.
        const char* reason = QFile::exists(path) ? "no es una biblioteca que este programa pueda usar"
                                                 : "no se encuentra";
        AfxMessageBox(std::string("No se ha podido abrir ") + what + ": el fichero " + path.toStdString() + " "
                + reason + ".\n\n" + loss,
            MB_OK | MB_ICONEXCLAMATION);
    }
    return it->second;
}

namespace detail {
void forgetLibraries() { openedLibraries().clear(); }
} // namespace detail

} // namespace plat

int AfxMessageBox(const std::string& text, UINT type)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    return plat::ShowMessageBox(owner, text, plat::ProgramName(), type);
}
