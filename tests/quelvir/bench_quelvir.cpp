// The two runs of the equilibrium program on its main dialog in the
// offscreen platform, with the monitor's pauses instant, each from the press
// on its plate to the chart painted:
//  - "Monoestable" of 4500 entries from 20 molecules, whose 4500 events
//    last beyond 6000 time units: a plot of 6000 points;
//  - "Biestable" of 4500 entries from 258 molecules, which settles near 85
//    molecules (6000 points) or near 570 (a few hundred), as the clock's
//    seed makes it.
// Both take their default path with the module's N and X0 set beforehand.
// The engine alone (the run and its bins) is measured too, for comparison.
// Prints the best and the median of several runs of each. A report, not a
// test: it always ends with 0 unless the run itself went wrong.
#include "modules/quelvir/experimento.h"
#include "modules/quelvir/quimicadlg.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <cstdio>

namespace {
constexpr int kRepeticiones = 15;

const CPoint kMonoestable{80, 390};
const CPoint kBiestable{80, 445};

void prepara()
{
    IniciaEstadoQuelvir();
    g_nSimulacionesMono = 4500;
    g_nSimulacionesBi = 4500;
    g_nMoleculasBi = 258;
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    plat::hooks::setInstantWaits(true);
    IniciaEstadoQuelvir();
    CQuimicaDlg dlg;
    dlg.Create();
    QApplication::processEvents();
    QApplication::processEvents();

    struct Medida {
        const char* nombre;
        Modelo modelo;
        CPoint placa;
    } medidas[] = {
        {"Monoestable, 4500 entries from 20", Modelo::Monoestable, kMonoestable},
        {"Biestable, 4500 entries from 258", Modelo::Biestable, kBiestable},
    };
    for (const Medida& m : medidas) {
        const auto motor = bench::summarize(bench::repeat(kRepeticiones, prepara, [&] {
            ComienzaEjecucion(m.modelo);
            EjecutaModelo(m.modelo, nullptr);
        }));
        std::vector<double> orden;
        long puntos = 0;
        for (int r = 0; r < kRepeticiones; ++r) {
            prepara();
            const auto t0 = bench::Clock::now();
            dlg.dispatchMousePress(MK_LBUTTON, m.placa);
            QApplication::processEvents();
            orden.push_back(bench::ms(bench::Clock::now() - t0));
            if (SimulacionesDe(m.modelo) != 4500 || !TieneTrayectoria(m.modelo) || dlg.m_Grafico.drawnKind() != 6) {
                std::fprintf(stderr, "the %s run did not plot\n", m.nombre);
                return 2;
            }
            puntos += dlg.m_Grafico.drawnPointCount();
        }
        std::printf("%s: %.0f chart points on average\n", m.nombre, double(puntos) / kRepeticiones);
        bench::report(std::string("  engine, run and bins"), motor);
        bench::report(std::string("  plate press to the painted chart (goal median <= 30 ms)"), bench::summarize(orden));
    }
    dlg.DestroyWindow();
    return 0;
}
