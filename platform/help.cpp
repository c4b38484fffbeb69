/*
 * Runs the help viewer as a child process and steers it with lines of text on its standard input.
 * Help keeps one viewer in a static pointer: it reuses the one that shows the same file and
 * replaces one that shows another. HelpDetached keeps no handle, so later commands cannot reach
 * its viewer. An installed recorder takes the request before either touches a process.
 */
#include "platform/help.h"

#include "platform/app.h"
#include "platform/hooks_internal.h"

#include <QDir>
#include <QProcess>

namespace {

QString viewerPath() { return QDir(QString::fromStdString(plat::ProgramFolder())).filePath("Ayuda"); }

// One command per line, so the newline ends it: context 12 gives "tema 12". Commands other than
// context and quit ask for the contents.
QString commandLine(UINT command, unsigned long data)
{
    if (command == HELP_CONTEXT)
        return QStringLiteral("tema %1\n").arg(data);
    if (command == HELP_QUIT)
        return QStringLiteral("salir\n");
    return QStringLiteral("contenido\n");
}

QStringList arguments(const std::string& file, UINT command, unsigned long data)
{
    QStringList args{QString::fromStdString(file)};
    if (command == HELP_CONTEXT)
        args << "--tema" << QString::number(data);
    return args;
}

// The one viewer this program started, if any.
QProcess*& viewer()
{
    static QProcess* process = nullptr;
    return process;
}

} // namespace

namespace plat {

bool Help(const std::string& helpFile, UINT command, unsigned long data)
{
    if (auto& recorder = detail::helpRecorder())
        return recorder(helpFile, command, data);
    // A reference, so the assignment below replaces the shared pointer itself.
    QProcess*& process = viewer();
    const bool running = process && process->state() == QProcess::Running;
    if (command == HELP_QUIT) {
        if (running) {
            process->write(commandLine(command, data).toUtf8());
            // The viewer gets a second to leave by itself before it is killed.
            if (!process->waitForFinished(1000))
                process->kill();
        }
        return true;
    }
    if (running && process->property("file").toString() == QString::fromStdString(helpFile)) {
        process->write(commandLine(command, data).toUtf8());
        return true;
    }
    if (running) {
        process->kill();
        // The old process should have ended before its QProcess is deleted below.
        process->waitForFinished(1000);
    }
    delete process;
    process = new QProcess;
    process->setProperty("file", QString::fromStdString(helpFile));
    // Forwards the viewer's output only; its input stays a pipe that later commands are written
    // to.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(viewerPath(), arguments(helpFile, command, data));
    return process->waitForStarted(5000);
}

bool HelpViewerRunning()
{
    return viewer() && viewer()->state() == QProcess::Running;
}

bool HelpDetached(const std::string& helpFile, UINT command, unsigned long data)
{
    if (auto& recorder = detail::helpRecorder())
        return recorder(helpFile, command, data);
    return QProcess::startDetached(viewerPath(), arguments(helpFile, command, data));
}

} // namespace plat
