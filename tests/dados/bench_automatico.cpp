// An automatic run of 50000 plays of 12 dice on the main dialog in the
// offscreen platform, measured three ways:
//  - the engine: the 50000 plays alone, against a plain loop of the same
//    600000 generator draws measured in the same run;
//  - the command: from the click on ACEPTAR of the count dialog to the
//    refreshed chart painted (the closing beep is recorded, not played);
//  - the save: the table's GUARDAR of the 50000 plays, from the click to the
//    success box, flushed to the disk, in a temporary folder beside this
//    program, on the build's own disk (a /tmp in memory would hide the cost
//    of the flush); the folder and its file system are printed.
// Prints the best and the median of several runs of each. A report, not a
// test: it always ends with 0 unless the run itself went wrong.
#include "modules/dados/experimento.h"
#include "modules/dados/pdados.h"
#include "modules/dados/plantillas.h"
#include "modules/dados/ptabladatos.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <QLineEdit>
#include <QCoreApplication>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace {
constexpr int kRepeticiones = 15;

void nuevoExperimento()
{
    g_nDados = MAX_DADOS;
    NuevoExperimento();
}

QPushButton* boton(CDialog& d, int id) { return qobject_cast<QPushButton*>(d.controlWidget(id)); }
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoDados();
    CPDados dlg;
    dlg.Create();
    QApplication::processEvents();

    const long caras = long(MAX_JUGADAS) * MAX_DADOS;
    const double bucle = bench::generatorLoop(caras);
    const auto motor = bench::summarize(bench::repeat(kRepeticiones, nuevoExperimento, [] {
        for (int k = 0; k < MAX_JUGADAS; ++k)
            JuegaJugada(nullptr);
    }));

    std::vector<double> orden;
    bench::Clock::time_point aceptar;
    const auto anterior = plat::hooks::setModalDriver([&aceptar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(dados::IDC_NUMJUGADAS))->setText("50000");
        aceptar = bench::Clock::now();
        boton(d, IDOK)->click();
    });
    for (int r = 0; r < kRepeticiones; ++r) {
        nuevoExperimento();
        dlg.OnAutomatico();
        QApplication::processEvents();
        orden.push_back(bench::ms(bench::Clock::now() - aceptar));
        if (g_nJugadas != MAX_JUGADAS) {
            std::fprintf(stderr, "the run made %d plays\n", g_nJugadas);
            return 2;
        }
    }

    QTemporaryDir carpeta(QCoreApplication::applicationDirPath() + "/guardar-XXXXXX");
    if (!carpeta.isValid()) {
        std::fprintf(stderr, "no temporary folder beside the program\n");
        return 2;
    }
    const QStorageInfo disco(carpeta.path());
    const auto previa = std::filesystem::current_path();
    std::filesystem::current_path(carpeta.path().toStdString());
    std::vector<double> guardar;
    plat::hooks::setModalDriver([&guardar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(IDC_NOMBRE))->setText("muestra");
        const auto t0 = bench::Clock::now();
        boton(d, IDC_GUARDAR)->click();
        guardar.push_back(bench::ms(bench::Clock::now() - t0));
    });
    const auto cajas = plat::hooks::setMessageBoxResponder([](const plat::hooks::BoxInfo&) { return IDOK; });
    for (int r = 0; r < kRepeticiones; ++r) {
        CPTabladatos tabla;
        tabla.DoModal();
    }
    std::filesystem::current_path(previa);
    plat::hooks::setMessageBoxResponder(cajas);
    plat::hooks::setModalDriver(anterior);

    std::printf("plain loop of %ld generator draws: median %.2f ms\n", caras, bucle);
    bench::report("engine, 50000 plays of 12 dice", motor);
    std::printf("engine / plain loop: %.2f (goal <= 5)\n", motor.median / bucle);
    bench::report("AUTOMATICO from ACEPTAR to the redrawn chart (goal <= 10 ms)", bench::summarize(orden));
    std::printf("GUARDAR writes in %s (%s on %s)\n", qPrintable(carpeta.path()),
        disco.fileSystemType().constData(), disco.device().constData());
    bench::report("GUARDAR of 50000 plays, click to success box (goal <= 50 ms)", bench::summarize(guardar));
    dlg.DestroyWindow();
    return 0;
}
