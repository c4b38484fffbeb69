// An automatic run of 50000 plays of 6 indistinguishable particles in 6
// cells on the main dialog in the offscreen platform, waits instant: each
// play draws 6 cells again and again until they come in order, about 101
// times, so the run takes about 30 million draws of the generator. Measured
// from the click on ACEPTAR of the count dialog to the board and the chart
// written and painted (the closing beep is recorded, not played), against
// a plain loop of exactly as many draws measured in the same run.
// Prints the best and the median of several runs and their ratio to the
// loop. A report, not a test: it always ends with 0 unless the run itself
// went wrong.
#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/plantillas.h"
#include "modules/ocupacion/ptrindel.h"
#include "platform/crt.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {
constexpr int kRepeticiones = 9;
constexpr unsigned kSemilla = 1;

void nuevoExperimento()
{
    AceptaOpciones(6, 6, 0, 0);
    NuevoExperimento();
    crt::srand(kSemilla);
}

// The draws that the run makes from the seed: every attempt of a play draws
// its 6 cells, a refused one as well.
long drawsOfTheRun()
{
    crt::srand(kSemilla);
    long draws = 0;
    for (int p = 0; p < MAX_JUGADAS; ++p) {
        for (bool ordered = false; !ordered;) {
            ordered = true;
            int before = 1;
            for (int i = 0; i < 6; ++i) {
                const int cell = SorteaHueco(6);
                ordered = ordered && cell >= before;
                before = cell;
            }
            draws += 6;
        }
    }
    return draws;
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoOcupacion();
    const bool antes = plat::hooks::setInstantWaits(true);
    CPTrindel dlg;
    dlg.Create();
    QApplication::processEvents();

    const long draws = drawsOfTheRun();
    const double bucle = bench::generatorLoop(draws);

    std::vector<double> orden;
    bench::Clock::time_point aceptar;
    const auto anterior = plat::hooks::setModalDriver([&aceptar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(ocupacion::IDC_NUMJUGADAS))->setText("50000");
        aceptar = bench::Clock::now();
        qobject_cast<QPushButton*>(d.controlWidget(IDOK))->click();
    });
    for (int r = 0; r < kRepeticiones; ++r) {
        nuevoExperimento();
        dlg.m_nJugadas = 0;
        dlg.OnAutomatico();
        QApplication::processEvents();
        orden.push_back(bench::ms(bench::Clock::now() - aceptar));
        if (g_nJugadas != MAX_JUGADAS || dlg.m_Grafico.drawnPointCount() != 6) {
            std::fprintf(stderr, "the run made %d plays\n", g_nJugadas);
            return 2;
        }
    }
    plat::hooks::setModalDriver(anterior);
    plat::hooks::setInstantWaits(antes);

    const bench::Summary s = bench::summarize(orden);
    std::printf("plain loop of %ld generator draws: median %.2f ms\n", draws, bucle);
    bench::report("AUTOMATICO of 50000 plays of 6 indistinguishable particles in 6 cells, ACEPTAR to board and chart",
        s);
    std::printf("command / plain loop: best %.2f, median %.2f (goal <= 3)\n", s.best / bucle, s.median / bucle);
    dlg.DestroyWindow();
    return 0;
}
