// A several-samples run of the diffusion program on its main dialog in the
// offscreen platform: 49 balls, 2000 extractions, 100 samples, the
// equilibrium charted. With an odd number of balls no sample ends early, so
// a run makes 200,000 extractions and follows the container picture after
// each of them. Measured two ways:
//  - the engine: the run alone, with no dialog told of anything, against a
//    plain loop of the same 200,000 generator draws measured in the same run;
//  - the command: from the press on the Automático plate to the right chart
//    drawn and painted, the container picture following the run on screen.
// Prints the best and the median of several runs of each. A report, not a
// test: it always ends with 0 unless the run itself went wrong.
#include "modules/brastel/difusiondlg.h"
#include "modules/brastel/experimento.h"
#include "modules/brastel/plantillas.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace {
constexpr int kRepeticiones = 15;
const OpcionesVariasMuestras kOpciones{49, 2000, 100, ChartVariant::Equilibrium};
constexpr long kExtracciones = 2000L * 100;

// A record of the options, as the several-samples dialog leaves it.
void nuevasOpciones()
{
    DescartaResultados();
    AceptaVariasMuestras(kOpciones);
}

// The press of the left button on the Automático plate.
void pulsaAutomatico(CDialog& dlg)
{
    QWidget* w = dlg.widget();
    const QPointF p(260, 276);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoDifusion();
    CDifusionDlg dlg;
    dlg.Create();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    const double bucle = bench::generatorLoop(kExtracciones);
    const auto motor = bench::summarize(bench::repeat(kRepeticiones, nuevasOpciones, [] { CorridaAutomatica({}); }));

    // The options command's dialog closes at once, as Cancel.
    plat::hooks::setModalDriver([](CDialog&) {});
    const auto orden = bench::summarize(bench::repeat(
        kRepeticiones,
        [&dlg] {
            // Each run starts from the options command's start picture.
            dlg.OnAutomaticOptions();
            nuevasOpciones();
            QApplication::processEvents();
        },
        [&dlg] {
            pulsaAutomatico(dlg);
            // The chart paints itself once the events are handled.
            QApplication::processEvents();
        }));
    if (g_pSeveralSamplesRun == nullptr || dlg.m_RightChart.drawnPointCount() != kOpciones.nExtracciones + 10) {
        std::fprintf(stderr, "the run did not draw its chart\n");
        return 2;
    }

    std::printf("plain loop of %ld generator draws: median %.2f ms\n", kExtracciones, bucle);
    bench::report("engine, several samples of 49 balls, 2000 extractions, 100 samples", motor);
    std::printf("engine / plain loop: %.2f\n", motor.median / bucle);
    bench::report("Automático from the press to the right chart drawn (goal: median <= 500 ms)", orden);
    dlg.DestroyWindow();
    return 0;
}
