// Time of the urn experiment's heaviest Jugar without windows: 50000
// binomial samples of 200 parts each (10 million parts) and the tally of
// the chart, against a plain loop of as many generator draws measured in
// the same run. Prints the best and the median of several runs of each and
// their ratio; ends with 1 when the median Jugar reaches three plain loops.
#include "modules/urnas/experimento.h"
#include "platform/crt.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int kRepeticiones = 15;
constexpr int kPiezas = 200;
constexpr double kLimite = 3.0;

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

volatile int sumidero;

} // namespace

int main()
{
    std::vector<double> bucle;
    std::vector<double> jugada;
    for (int r = 0; r < kRepeticiones; ++r) {
        crt::srand(static_cast<unsigned>(r));
        auto t0 = Reloj::now();
        int s = 0;
        for (int i = 0; i < MAX_JUGADAS * kPiezas; ++i)
            s += crt::rand();
        sumidero = s;
        bucle.push_back(ms(Reloj::now() - t0));

        // The start batch with n = 200 set directly (the options would hold
        // n to the batch's 100 parts; the cost per part is the same).
        IniciaEstadoUrnas();
        g_nTamanoMuestra = kPiezas;
        g_nMuestrasPorJugada = MAX_JUGADAS;
        crt::srand(static_cast<unsigned>(r));
        t0 = Reloj::now();
        const ResultadoJugada res = RealizaJugada();
        const DiagramaUrnas d = CuentaDiagrama();
        sumidero = d.nMenor + res.nRegistradas;
        jugada.push_back(ms(Reloj::now() - t0));
    }
    const Resumen b = resume(bucle);
    const Resumen j = resume(jugada);
    std::printf("10 M draws:               best %.1f ms, median %.1f ms\n", b.mejor, b.mediana);
    std::printf("Jugar of 10 M parts+tally: best %.1f ms, median %.1f ms (%.2f x)\n", j.mejor, j.mediana,
        j.mediana / b.mediana);
    return j.mediana < kLimite * b.mediana ? 0 : 1;
}
