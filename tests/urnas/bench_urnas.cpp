// The urn program's heaviest Jugar on the main dialog in the offscreen
// platform: 50000 binomial samples of 200 parts each from the start batch
// (10 million parts), measured two ways against a plain loop of as many
// generator draws measured in the same run:
//  - the engine: the run and the tally of the chart alone;
//  - the command: from the press on the Jugar plate to the redrawn chart
//    painted (the closing beep is recorded, not played).
// n = 200 is set directly: the options dialog holds n to the batch's 100
// parts, and the cost per part is the same. Prints the best and the median
// of several runs of each and the ratios. A report, not a test: it always
// ends with 0 unless the run itself went wrong.
#include "modules/urnas/experimento.h"
#include "modules/urnas/urnasdlg.h"
#include "platform/crt.h"
#include "tests/support/banco.h"

#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace {
constexpr int kRepeticiones = 15;
constexpr int kPiezas = 200;
constexpr double kObjetivo = 3.0;

volatile int sumidero;

void nuevaJugada(int r)
{
    ReiniciaExperimento();
    g_nTamanoMuestra = kPiezas;
    g_nMuestrasPorJugada = MAX_JUGADAS;
    crt::srand(static_cast<unsigned>(r));
}

// A press of the left button alone on the Jugar plate.
void pulsaJugar(CDialog& dlg)
{
    const QPointF p(60, 392);
    QMouseEvent press(QEvent::MouseButtonPress, p, dlg.widget()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(dlg.widget(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, dlg.widget()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(dlg.widget(), &release);
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoUrnas();
    CUrnasDlg dlg;
    dlg.Create();
    QApplication::processEvents();

    const long piezas = long(MAX_JUGADAS) * kPiezas;
    const double bucle = bench::generatorLoop(piezas);

    int r = 0;
    const auto motor = bench::summarize(bench::repeat(kRepeticiones, [&r] { nuevaJugada(r++); }, [] {
        const ResultadoJugada res = RealizaJugada();
        sumidero = CuentaDiagrama().nMenor + res.nRegistradas;
    }));

    const auto orden = bench::summarize(bench::repeat(kRepeticiones, [&r] { nuevaJugada(r++); }, [&dlg] {
        pulsaJugar(dlg);
        QApplication::processEvents();
    }));
    if (g_nMuestras != MAX_JUGADAS || dlg.m_Grafico.drawnPointCount() < 2) {
        std::fprintf(stderr, "the run recorded %d samples and drew %d points\n", g_nMuestras,
            dlg.m_Grafico.drawnPointCount());
        return 2;
    }

    std::printf("plain loop of %ld generator draws: median %.2f ms\n", piezas, bucle);
    bench::report("engine, 50000 binomial samples of 200 parts and the tally", motor);
    std::printf("engine / plain loop: %.2f\n", motor.median / bucle);
    bench::report("Jugar from the press to the redrawn chart", orden);
    std::printf("Jugar / plain loop: %.2f (goal <= %.0f)\n", orden.median / bucle, kObjetivo);
    dlg.DestroyWindow();
    return 0;
}
