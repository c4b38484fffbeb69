// An automatic run of 10000 plays with the switch strategy on the main
// dialog of the three doors in the offscreen platform, measured two ways:
//  - the engine: the 10000 plays alone, against a plain loop of the same
//    20000 generator draws measured in the same run;
//  - the command: from the click on ACEPTAR of the dialog of the runs to
//    the table and the chart drawn.
// Prints the best and the median of several runs of each. A report, not a
// test: it always ends with 0 unless the run itself went wrong.
#include "modules/puertas/experimento.h"
#include "modules/puertas/plantillas.h"
#include "modules/puertas/puertasdlg.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {
constexpr int kRepeticiones = 25;
constexpr int kJugadas = 10000;
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoPuertas();
    CPuertasDlg dlg;
    dlg.Create();
    QApplication::processEvents();

    const double bucle = bench::generatorLoop(2L * kJugadas);
    const auto motor
        = bench::summarize(bench::repeat(kRepeticiones, BorraContadores, [] { JuegaAutomatico(kJugadas, 1); }));

    std::vector<double> orden;
    bench::Clock::time_point aceptar;
    const auto anterior = plat::hooks::setModalDriver([&aceptar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(puertas::IDC_NUMJUGADAS))->setText("10000");
        qobject_cast<QRadioButton*>(d.controlWidget(puertas::IDC_SI_CAMBIAR))->setChecked(true);
        aceptar = bench::Clock::now();
        qobject_cast<QPushButton*>(d.controlWidget(puertas::IDC_ACEPTAR))->click();
    });
    for (int r = 0; r < kRepeticiones; ++r) {
        BorraContadores();
        dlg.OnAutomatico();
        QApplication::processEvents();
        orden.push_back(bench::ms(bench::Clock::now() - aceptar));
        if (g_Contadores.m_nJugadasCambiando != kJugadas) {
            std::fprintf(stderr, "the run made %d switched plays\n", g_Contadores.m_nJugadasCambiando);
            return 2;
        }
    }
    plat::hooks::setModalDriver(anterior);

    std::printf("plain loop of %d generator draws: median %.3f ms\n", 2 * kJugadas, bucle);
    bench::report("engine, 10000 switched plays", motor);
    std::printf("engine / plain loop: %.2f\n", motor.median / bucle);
    bench::report("AUTOMATICO from ACEPTAR to the table and chart drawn (goal <= 5 ms)", bench::summarize(orden));
    dlg.DestroyWindow();
    return 0;
}
