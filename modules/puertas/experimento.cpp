/*
 * Plays a three-door game, by clicks or automatically, and keeps its statistics. Both ways draw
 * the chosen door and the prize door against g_dProbPuerta, let the presenter open another door,
 * and score through CuentaJugada into g_Contadores, from which CalculaEstadisticas builds the
 * views. The state is global: PulsaPuerta carries a play from one click to the next in g_nClics
 * and the door variables, while automatic plays pass a JugadaPuertas along. First choices and
 * prizes are counted when drawn, wins and losses when the play is scored.
 */
#include "modules/puertas/experimento.h"

#include "platform/crt.h"

#include <algorithm>

double g_dProbPuerta[3] = {PROB_INICIAL, PROB_INICIAL, PROB_INICIAL};
double g_dProbEjercicio = PROB_INICIAL;
int g_nJugadasAuto = 1;
int g_nEstrategia = 0;
int g_nPuertaElegida = 0;
int g_nPuertaPremio = 0;
int g_nPuertaPresentador = 0;
// Element 0 counts all clicks of the current play, elements 1 to 3 those on each door.
int g_nClics[4] = {0, 0, 0, 0};
ContadoresPuertas g_Contadores{};

const char* const kTituloError346 = "ERROR 346";
const char* const kTextoError346 = "ERROR 346: El máximo número de jugadas a realizar de una vez es 10000";
const char* const kTituloError3456 = "ERROR 3456";
const char* const kTextoError3456 =
    "ERROR 3456: Recuerda que el valor de una probabilidad debe estar comprendido entre 0 y 1";
const char* const kPreguntaSalir = "¿Realmente estás seguro de querer salir de la aplicación?";

// --- Start values ------------------------------------------------------------

void BorraContadores() { g_Contadores = ContadoresPuertas{}; }

void BorraClics() { std::fill(std::begin(g_nClics), std::end(g_nClics), 0); }

// Leaves the door variables alone: with the clicks at zero, the next click is a first one and sets
// all three.
void RestauraValoresIniciales()
{
    std::fill(std::begin(g_dProbPuerta), std::end(g_dProbPuerta), PROB_INICIAL);
    g_dProbEjercicio = PROB_INICIAL;
    g_nJugadasAuto = 1;
    g_nEstrategia = 0;
    BorraClics();
    BorraContadores();
}

void IniciaEstadoPuertas()
{
    RestauraValoresIniciales();
    g_nPuertaElegida = 0;
    g_nPuertaPremio = 0;
    g_nPuertaPresentador = 0;
}

// --- Draws and rules -----------------------------------------------------------

double Uniforme(int r)
{
    // The factor is rounded to float before it is widened, which puts the largest draw, 32767,
    // just below 1.
    constexpr double c = static_cast<float>(1.0 / 32767.0);
    return r * c;
}

int SorteaPuertaJugador()
{
    constexpr double t1 = static_cast<float>(1.0 / 3.0);
    constexpr double t2 = static_cast<float>(2.0 / 3.0);
    const double u = Uniforme(crt::rand());
    // A draw of 0 fails both tests and goes to door 3. Around the first limit, 10922 gives about
    // 0.33332 and door 1, 10923 about 0.33335 and door 2.
    if (u > 0 && u <= t1)
        return 1;
    if (t1 < u && u <= t2)
        return 2;
    return 3;
}

// The probability of door 3 is not passed; it gets what the other two leave, and a draw of 0 as
// well. With p1 = 0.5 and p2 = 0.25, u = 0.6 gives door 2 and u = 0.8 door 3.
int SorteaPremio(double p1, double p2)
{
    const double u = Uniforme(crt::rand());
    if (u > 0 && u <= p1)
        return 1;
    if (p1 < u && u <= p1 + p2)
        return 2;
    return 3;
}

int PuertaPresentador(int elegida, int premio)
{
    // The door numbers add up to 6, so the remaining door follows by subtraction: chosen 1 and
    // prize 3 leave 2.
    if (elegida != premio)
        return 6 - elegida - premio;
    // When the choice hides the prize, two doors are free, and an even draw picks the lower or the
    // higher one.
    const bool menor = crt::rand() % 50 < 25;
    switch (elegida) {
    case 1: return menor ? 2 : 3;
    case 2: return menor ? 1 : 3;
    default: return menor ? 1 : 2;
    }
}

int PuertaPresentadorAuto(int elegida, int premio)
{
    if (elegida != premio)
        return 6 - elegida - premio;
    // Takes the next door in the circle, 1 to 2, 2 to 3 and 3 to 1, without a random draw, unlike
    // PuertaPresentador.
    return elegida % 3 + 1;
}

// Keeps two sums true: plays equal wins plus losses in each group, and the totals equal the
// changed plus the unchanged plays.
void CuentaJugada(bool cambio, bool ganada)
{
    ContadoresPuertas& c = g_Contadores;
    c.m_nJugadas += 1;
    (ganada ? c.m_nGanadas : c.m_nPerdidas) += 1;
    if (cambio) {
        c.m_nJugadasCambiando += 1;
        (ganada ? c.m_nGanadasCambiando : c.m_nPerdidasCambiando) += 1;
    } else {
        c.m_nJugadasSinCambiar += 1;
        (ganada ? c.m_nGanadasSinCambiar : c.m_nPerdidasSinCambiar) += 1;
    }
}

// --- Automatic plays -------------------------------------------------------------

JugadaPuertas SorteaJugadaAuto()
{
    // Already counts the first choice and the prize, so each play drawn here should be scored
    // once, by JugadaSinCambiar or JugadaCambiando.
    JugadaPuertas j{};
    j.nPuertaElegida = SorteaPuertaJugador();
    g_Contadores.m_nPrimeraEleccion[j.nPuertaElegida - 1] += 1;
    j.nPuertaPremio = SorteaPremio(g_dProbPuerta[0], g_dProbPuerta[1]);
    g_Contadores.m_nPremioEnPuerta[j.nPuertaPremio - 1] += 1;
    j.nPuertaPresentador = PuertaPresentadorAuto(j.nPuertaElegida, j.nPuertaPremio);
    return j;
}

namespace {

void Puntua(JugadaPuertas& j, int final)
{
    j.nPuertaFinal = final;
    j.bCambio = final != j.nPuertaElegida;
    j.bGanada = final == j.nPuertaPremio;
    CuentaJugada(j.bCambio, j.bGanada);
}

} // namespace

void JugadaSinCambiar(JugadaPuertas& jugada) { Puntua(jugada, jugada.nPuertaElegida); }

void JugadaCambiando(JugadaPuertas& jugada)
{
    Puntua(jugada, PuertaCambio(jugada.nPuertaElegida, jugada.nPuertaPresentador));
}

JugadaPuertas JuegaJugadaAuto(int estrategia)
{
    JugadaPuertas j = SorteaJugadaAuto();
    if (estrategia == 1)
        JugadaCambiando(j);
    else
        JugadaSinCambiar(j);
    return j;
}

void JuegaAutomatico(int n, int estrategia)
{
    for (int i = 0; i < n; ++i)
        JuegaJugadaAuto(estrategia);
}

// --- The play by clicks -------------------------------------------------------------

ClicPuerta PulsaPuerta(int d)
{
    // Clicks go round in threes: the first draws the play, the second scores it and the third
    // closes the doors. d must be 1 to 3, since element 0 of g_nClics is the total.
    ClicPuerta c{};
    g_nClics[0] += 1;
    g_nClics[d] += 1;
    c.nClic = g_nClics[0];
    if (c.nClic == 1) {
        g_nPuertaElegida = d;
        g_Contadores.m_nPrimeraEleccion[d - 1] += 1;
        g_nPuertaPremio = SorteaPremio(g_dProbPuerta[0], g_dProbPuerta[1]);
        g_Contadores.m_nPremioEnPuerta[g_nPuertaPremio - 1] += 1;
        g_nPuertaPresentador = PuertaPresentador(d, g_nPuertaPremio);
        for (int k = 1; k <= 3; ++k)
            c.nImagen[k - 1] = k == d ? kElegida : (k == g_nPuertaPresentador ? kPresentador : kCerrada);
        c.nPitidos = 1;
        c.pitidos[0] = {1000, 100};
    } else if (c.nClic == 2) {
        // The door of the first click has now been clicked twice exactly
        // when this click is on it again.
        c.bCambio = g_nClics[d] != 2;
        g_nPuertaElegida = d;
        c.bGanada = d == g_nPuertaPremio;
        CuentaJugada(c.bCambio, c.bGanada);
        for (int k = 1; k <= 3; ++k)
            c.nImagen[k - 1] = k == g_nPuertaPremio ? kPremio : kSinPremio;
        if (c.bGanada) {
            c.nPitidos = 2;
            c.pitidos[0] = {3000, 100};
            c.pitidos[1] = {5000, 100};
        } else {
            c.nPitidos = 1;
            c.pitidos[0] = {100, 100};
        }
        c.bActualizaEstadisticas = true;
    } else {
        // This also wipes the third click itself, so the next one starts a new play.
        BorraClics();
        for (int& imagen : c.nImagen)
            imagen = kCerrada;
    }
    return c;
}

// --- Exercise ----------------------------------------------------------------------

int SorteaPuertaEjercicio() { return crt::rand() % 75 / 25 + 1; }

void AplicaProbEjercicio(int puerta, double p)
{
    // The other two doors share the rest equally, so the three add up to 1: p = 0.4 gives them 0.3
    // each.
    for (int k = 1; k <= 3; ++k)
        g_dProbPuerta[k - 1] = k == puerta ? p : (1.0 - p) * 0.5;
}

int EmpiezaEjercicio()
{
    const int puerta = SorteaPuertaEjercicio();
    AplicaProbEjercicio(puerta, g_dProbEjercicio);
    BorraClics();
    // Earlier plays were drawn with other probabilities and would distort the statistics of the
    // exercise.
    BorraContadores();
    return puerta;
}

// --- Statistics of the views -----------------------------------------------------------

namespace {

// b must not be 0; the callers divide only when there are plays.
float Cociente(int a, int b) { return static_cast<float>(static_cast<double>(a) / b); }

} // namespace

EstadisticasPuertas CalculaEstadisticas(int vista)
{
    const ContadoresPuertas& c = g_Contadores;
    int n = c.m_nJugadas, w = c.m_nGanadas, l = c.m_nPerdidas;
    if (vista == 1) {
        n = c.m_nJugadasCambiando;
        w = c.m_nGanadasCambiando;
        l = c.m_nPerdidasCambiando;
    } else if (vista == 2) {
        n = c.m_nJugadasSinCambiar;
        w = c.m_nGanadasSinCambiar;
        l = c.m_nPerdidasSinCambiar;
    }

    EstadisticasPuertas e{};
    e.m_fSumaAbs = static_cast<float>(n);
    e.m_fGanarAbs = static_cast<float>(w);
    e.m_fPerderAbs = static_cast<float>(l);
    // Without plays the relative values keep the zeros of the initialisation.
    if (n > 0) {
        e.m_fSumaRel = Cociente(n, n);
        e.m_fGanarRel = Cociente(w, n);
        e.m_fPerderRel = Cociente(l, n);
    }

    if (vista == 3 || vista == 4) {
        static const char* const puertas[3] = {"P1", "P2", "P3"};
        std::copy(std::begin(puertas), std::end(puertas), e.etiqueta);
        // These views divide by their own sum and not by n, because a play opened by a first click
        // is counted here before it is scored: two finished plays and one open give a total of 3.
        const int* cuentas = vista == 3 ? c.m_nPrimeraEleccion : c.m_nPremioEnPuerta;
        // At least m_nJugadas, so never 0 when there are plays.
        const int total = cuentas[0] + cuentas[1] + cuentas[2];
        if (n > 0)
            for (int k = 0; k < 3; ++k)
                e.valor[k] = Cociente(cuentas[k], total);
    } else {
        static const char* const partes[3] = {"TOT", "PERD", "GAN"};
        std::copy(std::begin(partes), std::end(partes), e.etiqueta);
        e.valor[0] = e.m_fSumaRel;
        e.valor[1] = e.m_fPerderRel;
        e.valor[2] = e.m_fGanarRel;
    }
    return e;
}

// The format drops trailing zeros and keeps six significant digits: 1 gives "1", 0.5 gives "0.5"
// and a third gives "0.333333".
std::string TextoResultado(float valor) { return crt::format("%g", valor); }
