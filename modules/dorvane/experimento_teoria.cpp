// The computer's choices of a combination and the theoretical values of the
// current pair of combinations.
#include "modules/dorvane/experimento.h"

#include "platform/crt.h"

// The probability that the row's combination comes up before the column's
// with a fair coin, cut (not rounded) to three decimals: 2/3 is 0.666.
const double TablaVictoria2[4][4] = {
    {0, 0.5, 0.25, 0.5},
    {0.5, 0, 0.5, 0.75},
    {0.75, 0.5, 0, 0.5},
    {0.5, 0.25, 0.5, 0},
};

const double TablaVictoria3[8][8] = {
    {0, 0.5, 0.4, 0.4, 0.125, 0.416, 0.3, 0.5},
    {0.5, 0, 0.666, 0.666, 0.25, 0.625, 0.5, 0.7},
    {0.6, 0.333, 0, 0.5, 0.5, 0.5, 0.375, 0.583},
    {0.6, 0.333, 0.5, 0, 0.5, 0.5, 0.75, 0.875},
    {0.875, 0.75, 0.5, 0.5, 0, 0.5, 0.333, 0.6},
    {0.583, 0.375, 0.5, 0.5, 0.5, 0, 0.333, 0.6},
    {0.7, 0.5, 0.625, 0.25, 0.666, 0.666, 0, 0.5},
    {0.5, 0.3, 0.416, 0.125, 0.4, 0.4, 0.5, 0},
};

const int TablaEspera2[4] = {6, 4, 4, 6};
const int TablaEspera3[8] = {14, 8, 10, 8, 8, 10, 8, 14};

namespace {

// A face drawn by the computer: the coin's rule on the generator, never the
// coin that tests may put in place of the tosses.
int CaraAleatoria() { return TiraMoneda(); }

int Opuesta(int cara) { return cara == CARA ? CRUZ : CARA; }

void Asigna(int destino[3], int t1, int t2, int t3)
{
    destino[0] = t1;
    destino[1] = t2;
    destino[2] = t3;
}

} // namespace

bool CombinacionesIguales(const int a[3], const int b[3], int nMonedas)
{
    return a[0] == b[0] && a[1] == b[1] && (nMonedas == 0 || a[2] == b[2]);
}

void EligeAleatoria()
{
    int* j2 = g_nCombinacion2Pendiente;
    do {
        j2[0] = CaraAleatoria();
        j2[1] = CaraAleatoria();
        if (g_nMonedasPendiente != 0)
            j2[2] = CaraAleatoria();
    } while (CombinacionesIguales(j2, g_nCombinacion1Pendiente, g_nMonedasPendiente));
}

void EligeFavorable()
{
    const int* j1 = g_nCombinacion1Pendiente;
    int* j2 = g_nCombinacion2Pendiente;
    // The answer always differs from player 1's, so this loop, shared with
    // the random answer's rule, ends after its first pass.
    do {
        if (g_nMonedasPendiente != 0) {
            Asigna(j2, Opuesta(j1[1]), j1[0], j1[1]);
        } else if (j1[0] == j1[1]) {
            // CARA CARA is beaten by CRUZ CARA, CRUZ CRUZ by CARA CRUZ.
            j2[0] = Opuesta(j1[0]);
            j2[1] = j1[0];
        } else {
            // Two replies are even here: one draw chooses, the first when
            // rand() % 50 < 25.
            const bool primera = TiraMoneda() == CRUZ;
            if (j1[0] == CARA) { // CARA CRUZ: CARA CARA or CRUZ CARA
                j2[0] = primera ? CARA : CRUZ;
                j2[1] = CARA;
            } else { // CRUZ CARA: CARA CRUZ or CRUZ CRUZ
                j2[0] = primera ? CARA : CRUZ;
                j2[1] = CRUZ;
            }
        }
    } while (CombinacionesIguales(j2, j1, g_nMonedasPendiente));
}

void EligePrimeraAleatoria()
{
    int* j1 = g_nCombinacion1Pendiente;
    j1[0] = CaraAleatoria();
    j1[1] = CaraAleatoria();
    if (g_nMonedasPendiente != 0)
        j1[2] = CaraAleatoria();
}

void ContestaOrdenador()
{
    if (g_nEstrategiaPendiente == 0)
        EligeAleatoria();
    else
        EligeFavorable();
}

bool AceptaCombinaciones(const int jugador1[3], const int jugador2[3])
{
    if (g_nOrdenPendiente == 2) {
        if (CombinacionesIguales(jugador1, jugador2, g_nMonedasPendiente))
            return false;
        Asigna(g_nCombinacion2Pendiente, jugador2[0], jugador2[1], jugador2[2]);
        Asigna(g_nCombinacion1Pendiente, jugador1[0], jugador1[1], jugador1[2]);
        return true;
    }
    if (CombinacionesIguales(jugador2, g_nCombinacion1Pendiente, g_nMonedasPendiente))
        return false;
    Asigna(g_nCombinacion2Pendiente, jugador2[0], jugador2[1], jugador2[2]);
    return true;
}

int IndiceCombinacion(int t1, int t2, int t3)
{
    return g_nMonedas == 0 ? 2 * t1 + t2 : 4 * t1 + 2 * t2 + t3;
}

const char* NombreJugador(int jugador)
{
    if (g_nOrden == 2)
        return kNombreAlumno;
    const bool alumno = (g_nOrden == 0) == (jugador == 1);
    return alumno ? kNombreAlumno : kNombreOrdenador;
}

void MuestraTeoria(TextosResultados& t)
{
    const bool dos = g_nMonedas == 0;
    const float p = static_cast<float>(dos ? TablaVictoria2[g_nIndice2][g_nIndice1]
                                           : TablaVictoria3[g_nIndice2][g_nIndice1]);
    t.strProbTeorica = crt::format("%.3f ", p);
    t.strEsperaTeorica1 = crt::format("%i ", dos ? TablaEspera2[g_nIndice1] : TablaEspera3[g_nIndice1]);
    t.strEsperaTeorica2 = crt::format("%i ", dos ? TablaEspera2[g_nIndice2] : TablaEspera3[g_nIndice2]);
}

void ActualizaTeoria(TextosResultados& t)
{
    g_nIndice1 = IndiceCombinacion(g_nCombinacion1[0], g_nCombinacion1[1], g_nCombinacion1[2]);
    g_nIndice2 = IndiceCombinacion(g_nCombinacion2[0], g_nCombinacion2[1], g_nCombinacion2[2]);
    t.strJugador1 = NombreJugador(1);
    t.strJugador2 = NombreJugador(2);
    MuestraTeoria(t);
}
