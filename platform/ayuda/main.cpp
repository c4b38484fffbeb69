// Ayuda: the help viewer of the laboratory. It shows a help file (HTML with
// one anchor per context number, <a name="30">) and takes further commands,
// one per line, on its standard input: "tema N", "contenido", "salir".

#include "platform/app.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <QScrollBar>
#include <QToolBar>
#include <QUrl>

#include <unistd.h>

namespace {

// Shows one help file in a window and moves through it on request. The main function checks the
// file named on the command line, builds the window and jumps to an optional starting topic. From
// then on the Qt event loop drives everything: toolbar clicks act on the browser directly, while
// bytes from standard input are gathered into lines and handed to the window as commands.
class Visor : public QMainWindow {
public:
    explicit Visor(const QString& file)
    {
        setWindowTitle(QStringLiteral("Ayuda - %1").arg(QFileInfo(file).fileName()));
        resize(640, 520);
        browser_ = new QTextBrowser(this);
        browser_->setOpenExternalLinks(false);
        // The type is stated because Qt would otherwise judge it by the file name, and a name
        // ending in .HLP does not say HTML. The absolute path keeps the URL independent of the
        // working directory.
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()), QTextDocument::HtmlResource);
        setCentralWidget(browser_);
        QToolBar* bar = addToolBar(QStringLiteral("Navegación"));
        bar->setMovable(false);
        bar->addAction(QStringLiteral("Contenido"), this, [this] { contents(); });
        bar->addAction(QStringLiteral("Atrás"), browser_, &QTextBrowser::backward);
        bar->addAction(QStringLiteral("Adelante"), browser_, &QTextBrowser::forward);
    }

    void topic(const QString& context)
    {
        browser_->scrollToAnchor(context);
        raiseWindow();
    }
    void contents()
    {
        browser_->verticalScrollBar()->setValue(0);
        raiseWindow();
    }
    void command(const QString& line)
    {
        // Runs of blanks and a trailing carriage return vanish here, so "tema  30\r" gives "tema"
        // and "30".
        const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        if (words[0] == "tema" && words.size() > 1)
            topic(words[1]);
        else if (words[0] == "contenido")
            contents();
        else if (words[0] == "salir")
            QApplication::quit();
    }

private:
    void raiseWindow()
    {
        show();
        raise();
        activateWindow();
    }
    QTextBrowser* browser_;
};

} // namespace

int main(int argc, char** argv)
{
    plat::PrepareFonts();
    QApplication app(argc, argv);
    plat::InitApplication(app);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QMessageBox::warning(nullptr, QStringLiteral("Ayuda"), QStringLiteral("No se ha indicado ningún fichero de ayuda."));
        return 1;
    }
    const QString file = args[1];
    if (!QFileInfo(file).isFile()) {
        QMessageBox::warning(nullptr, QStringLiteral("Ayuda"),
            QStringLiteral("No se encuentra el fichero de ayuda \"%1\".").arg(file));
        return 1;
    }
    Visor visor(file);
    visor.show();
    const int tema = args.indexOf("--tema");
    // indexOf gives -1 when the option is absent; an option with no value after it is ignored.
    if (tema > 0 && tema + 1 < args.size())
        visor.topic(args[tema + 1]);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &visor, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // pause.
        if (n <= 0) {
            // The program that started the viewer has gone; the window stays.
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, static_cast<int>(n));
        int eol;
        // A read may end mid-line or hold several lines: "tema 3" followed by "0\nsalir\n" runs
        // "tema 30", then "salir". Decoding whole lines also keeps a UTF-8 character split between
        // reads intact.
        while ((eol = pending.indexOf('\n')) >= 0) {
            visor.command(QString::fromUtf8(pending.left(eol)));
            pending.remove(0, eol + 1);
        }
    });
    return app.exec();
}
