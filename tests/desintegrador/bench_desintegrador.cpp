// AUTOMATICO of an automatic Poisson experiment of 10000 samples (lambda 10,
// observation time 100) on the main dialog in the offscreen platform, waits
// instant, from the click to both charts drawn; against a plain loop of the
// same draws and logarithms measured in the same run. Prints the best and
// the median of several runs of each and their ratio. A report, not a test:
// it always ends with 0 unless the run itself went wrong.
#include "modules/desintegrador/desintegradordlg.h"
#include "platform/crt.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRepeticiones = 15;
constexpr float kLambda = 10.0f;
constexpr int kTiempo = 100;
constexpr int kMuestras = 10000;

// The draws and logarithms of the click's samples and nothing else: every
// sample draws MAX_SORTEOS numbers and takes the logarithm of those it
// needs to reach the observation time.
double BucleSimple()
{
    volatile double sumidero = 0;
    double total = 0;
    for (int s = 0; s < kMuestras; ++s) {
        double suma = 0;
        int n = 0;
        while (n < MAX_SORTEOS) {
            int r;
            do
                r = crt::rand();
            while (r == 0);
            ++n;
            suma += static_cast<float>(-std::log(1.0 - r / 32768.0) / static_cast<double>(kLambda));
            if (suma >= kTiempo)
                break;
        }
        for (; n < MAX_SORTEOS; ++n) {
            int r;
            do
                r = crt::rand();
            while (r == 0);
        }
        total += suma;
    }
    sumidero = sumidero + total;
    return sumidero;
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    plat::hooks::setInstantWaits(true);
    IniciaEstadoDesintegrador();
    CDesintegradorDlg dlg;
    dlg.Create();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    PreparaOpcionesAutomatico();
    EligeVariableAutomatica(1);
    if (AceptaPanelPoissonAutomatico(kLambda, kTiempo, kMuestras) != nullptr) {
        std::fprintf(stderr, "panel 135 refused its values\n");
        return 2;
    }

    // The three are measured in turns, so that all see the same machine;
    // the experiment's samples alone tell the engine's share of the click.
    std::vector<double> bucles, clics, motores;
    crt::srand(1);
    for (int r = 0; r < kRepeticiones; ++r) {
        bucles.push_back(bench::repeat(1, {}, [] { BucleSimple(); }).front());
        clics.push_back(bench::repeat(1, {}, [&dlg] {
            dlg.OnAutomatico();
            QApplication::processEvents();
        }).front());
        motores.push_back(bench::repeat(1, {}, [] { ClicAutomatico(); }).front());
    }
    const auto bucle = bench::summarize(bucles);
    const auto clic = bench::summarize(clics);
    const auto motor = bench::summarize(motores);
    if (dlg.m_GraficoDerecho.drawnKind() != 4 || dlg.m_GraficoIzquierdo.drawnKind() != 6) {
        std::fprintf(stderr, "the charts were not drawn\n");
        return 2;
    }

    bench::report("plain loop of the same draws and logarithms", bucle);
    bench::report("AUTOMATICO, 10000 Poisson samples, click to both charts drawn", clic);
    bench::report("the experiment's samples alone, no window", motor);
    std::printf("click / plain loop (medians): %.2f (goal <= 1.3); samples alone / plain loop: %.2f\n",
        clic.median / bucle.median, motor.median / bucle.median);
    dlg.DestroyWindow();
    return 0;
}
