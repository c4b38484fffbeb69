// Time of an automatic run of 50000 plays of 12 dice, measured two ways on
// the main dialog in the offscreen platform:
//  - the run itself: the 50000 plays (the faces shown for the last one only)
//    and one chart refresh, painted;
//  - the command: from the click on ACEPTAR of the count dialog to the
//    refreshed chart painted (the closing beep is recorded, not played).
// Prints the best and the median of several runs of each; ends with 1 when
// a median reaches the limit.
#include "modules/dados/experimento.h"
#include "modules/dados/pdados.h"
#include "platform/app.h"
#include "platform/hooks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int kRepeticiones = 15;
constexpr double kLimiteMs = 100.0;

double ms(Reloj::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Resumen {
    double mejor;
    double mediana;
};

Resumen resume(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

void nuevoExperimento()
{
    g_nDados = 12;
    g_nJugadas = 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    plat::InitApplication(app);
    plat::hooks::setBeepRecorder([](unsigned, unsigned) {});
    plat::hooks::setHelpRecorder([](const std::string&, UINT, unsigned long) { return true; });

    IniciaEstadoDados();
    CPDados dlg;
    dlg.Create();
    QApplication::processEvents();

    std::vector<double> corrida;
    for (int r = 0; r < kRepeticiones; ++r) {
        nuevoExperimento();
        const auto t0 = Reloj::now();
        for (int k = 1; k < MAX_JUGADAS; ++k)
            JuegaJugada(nullptr);
        JuegaJugada([&dlg](int cara, int posicion) { dlg.MuestraCara(cara, posicion); });
        dlg.DibujaGrafico();
        QApplication::processEvents();
        corrida.push_back(ms(Reloj::now() - t0));
    }

    std::vector<double> orden;
    Reloj::time_point aceptar;
    plat::hooks::setModalDriver([&aceptar](CDialog& d) {
        qobject_cast<QLineEdit*>(d.controlWidget(1032))->setText("50000");
        aceptar = Reloj::now();
        qobject_cast<QPushButton*>(d.controlWidget(IDOK))->click();
    });
    for (int r = 0; r < kRepeticiones; ++r) {
        nuevoExperimento();
        dlg.OnAutomatico();
        QApplication::processEvents();
        orden.push_back(ms(Reloj::now() - aceptar));
        if (g_nJugadas != MAX_JUGADAS) {
            std::fprintf(stderr, "the run made %d plays\n", g_nJugadas);
            return 2;
        }
    }
    plat::hooks::setModalDriver({});

    const Resumen a = resume(corrida);
    const Resumen b = resume(orden);
    std::printf("50000 plays of 12 dice and one chart refresh: best %.1f ms, median %.1f ms\n", a.mejor, a.mediana);
    std::printf("AUTOMATICO from ACEPTAR to the refreshed chart: best %.1f ms, median %.1f ms\n", b.mejor, b.mediana);
    dlg.DestroyWindow();
    return a.mediana < kLimiteMs && b.mediana < kLimiteMs ? 0 : 1;
}
