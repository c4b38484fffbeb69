// An automatic run of 50000 plays with the start combinations, on the main
// dialog in the offscreen platform with the histogram shown, measured two
// ways:
//  - the engine: the 50000 plays alone (JuegaAutomatico, the last play
//    shown to an observer that does nothing);
//  - the command: from the click on ACEPTAR of the count dialog to the
//    histogram redrawn and painted (the closing beep is recorded, not
//    played).
// Prints the best and the median of several runs of each. A report, not a
// test: it always ends with 0 unless the run itself went wrong.
#include "modules/dorvane/experimento.h"
#include "modules/dorvane/pdorvane.h"
#include "modules/dorvane/plantillas.h"
#include "platform/hooks.h"
#include "tests/support/banco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {
constexpr int kRepeticiones = 15;

QPushButton* boton(CDialog& d, int id) { return qobject_cast<QPushButton*>(d.controlWidget(id)); }
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);
    IniciaEstadoMonedas();
    CPDorvane dlg;
    dlg.Create();
    qobject_cast<QRadioButton*>(dlg.controlWidget(dorvane::IDC_GRAFICO_HISTOGRAMA))->click();
    QApplication::processEvents();

    const auto motor = bench::summarize(bench::repeat(kRepeticiones, NuevoExperimento, [] {
        if (JuegaAutomatico(MAX_JUGADAS).estado != EstadoJugar::Terminada)
            std::fprintf(stderr, "the engine's run did not finish\n");
    }));

    std::vector<double> orden;
    bench::Clock::time_point aceptar;
    const auto anterior = plat::hooks::setModalDriver([&aceptar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(dorvane::IDC_NUMJUGADAS))->setText("50000");
        aceptar = bench::Clock::now();
        boton(d, IDOK)->click();
    });
    for (int r = 0; r < kRepeticiones; ++r) {
        NuevoExperimento();
        dlg.OnAutomatico();
        QApplication::processEvents();
        orden.push_back(bench::ms(bench::Clock::now() - aceptar));
        if (g_nJugadas != MAX_JUGADAS || dlg.m_Grafico.drawnSetCount() != 2) {
            std::fprintf(stderr, "the run made %d plays\n", g_nJugadas);
            return 2;
        }
    }
    plat::hooks::setModalDriver(anterior);

    bench::report("engine, 50000 plays with the start combinations", motor);
    bench::report("AUTOMATICO from ACEPTAR to the redrawn histogram (goal <= 20 ms)", bench::summarize(orden));
    dlg.DestroyWindow();
    return 0;
}
