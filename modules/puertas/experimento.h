// The three-doors game without windows: the module's state and its start
// values, the draws of the player's door, the prize door, the host's door
// and the exercise door, the click cycle of a play by clicks, the automatic
// play, the fifteen counters, and the statistics of the five views with the
// values of the chart and the texts of the results table. Plain C++.
//
// Doors are the integers 1, 2 and 3 (I, II, III). Every draw takes the next
// value r of crt::rand (0..32767).
//
// An automatic play keeps its doors in values of its own: the doors of a
// play by clicks (g_nPuertaElegida, g_nPuertaPremio, g_nPuertaPresentador)
// and its click counts are never touched by a run, so a run started while a
// play by clicks waits for its final click leaves that play exactly as it
// was; its final click is scored against its own prize door, the one its
// pictures show.
#pragma once

#include <string>

// --- Module state ----------------------------------------------------------

constexpr int MAX_JUGADAS_AUTO = 10000;       // largest N of one automatic run
constexpr double PROB_INICIAL = 0.3333;       // start probability of each door

extern double g_dProbPuerta[3];     // prize probability of door I, II, III
extern double g_dProbEjercicio;     // the P last accepted in the exercise dialog
extern int g_nJugadasAuto;          // N of automatic runs (1..10000)
extern int g_nEstrategia;           // 0 keep the first door, 1 switch
extern int g_nPuertaElegida;        // the door held in the current play by clicks
extern int g_nPuertaPremio;         // the prize door of the current play by clicks
extern int g_nPuertaPresentador;    // the door the host opened in it
extern int g_nClics[4];             // clicks of the current play: in all, on I, II, III

// The fifteen counters, in this order; all start at 0 and only grow until
// BorraContadores. m_nJugadas = m_nGanadas + m_nPerdidas =
// m_nJugadasCambiando + m_nJugadasSinCambiar; the three m_nPrimeraEleccion
// and the three m_nPremioEnPuerta each add up to m_nJugadas, or to
// m_nJugadas + 1 while a play by clicks waits for its final click.
struct ContadoresPuertas {
    int m_nJugadas;
    int m_nGanadas;
    int m_nPerdidas;
    int m_nJugadasCambiando;
    int m_nGanadasCambiando;
    int m_nPerdidasCambiando;
    int m_nJugadasSinCambiar;
    int m_nGanadasSinCambiar;
    int m_nPremioEnPuerta[3];      // index: door - 1
    int m_nPrimeraEleccion[3];     // index: door - 1
    int m_nPerdidasSinCambiar;
};
extern ContadoresPuertas g_Contadores;

// Every value as a new program has it (doors of the current play 0).
void IniciaEstadoPuertas();
// OTRA JUGADA on OK: door probabilities, P, N, strategy, click counts and
// counters back to their start values; the doors of the current play keep
// their values until the next first click.
void RestauraValoresIniciales();
// The fifteen counters to 0.
void BorraContadores();
// The four click counts to 0: the click cycle back in waiting.
void BorraClics();

// --- Draws and rules -------------------------------------------------------

// r scaled by 1/32767 in single precision, the product in double: 0 up to
// just under 1.
double Uniforme(int r);
// The player's first door: r 1..10922 door I, 10923..21844 door II, 0 and
// 21845..32767 door III.
int SorteaPuertaJugador();
// The prize door from the probabilities of doors I and II; door III takes
// what is left, and a draw of 0 always gives door III.
int SorteaPremio(double p1, double p2);
// The host in a play by clicks: the door that is neither chosen nor prize;
// when the chosen door hides the prize, one draw: r mod 50 below 25 gives
// the lower of the two other doors, else the higher.
int PuertaPresentador(int elegida, int premio);
// The host in an automatic play: as above, but with no draw when the chosen
// door hides the prize (I gives II, II gives III, III gives I).
int PuertaPresentadorAuto(int elegida, int premio);
// The one door that is neither the chosen door nor the host's.
inline int PuertaCambio(int elegida, int presentador) { return 6 - elegida - presentador; }

// Counts one finished play: a switch (cambio) or a keep, won or lost.
void CuentaJugada(bool cambio, bool ganada);

// --- Automatic plays -------------------------------------------------------

struct JugadaPuertas {
    int nPuertaElegida;      // the player's first door
    int nPuertaPremio;
    int nPuertaPresentador;
    int nPuertaFinal;        // the door the play is scored on
    bool bCambio;
    bool bGanada;
};

// The player's door, the prize door (both counted among the first choices
// and the prize doors) and the host's door of one automatic play: exactly
// two draws. The play is not yet scored.
JugadaPuertas SorteaJugadaAuto();
// Score a play of SorteaJugadaAuto keeping the first door, or switching.
void JugadaSinCambiar(JugadaPuertas& jugada);
void JugadaCambiando(JugadaPuertas& jugada);
// One automatic play with a strategy (0 keep, 1 switch), drawn and counted.
JugadaPuertas JuegaJugadaAuto(int estrategia);
// n automatic plays with one strategy; nothing of the play by clicks is
// touched.
void JuegaAutomatico(int n, int estrategia);

// --- The play by clicks ----------------------------------------------------

// The pictures a door can show.
enum ImagenPuerta { kCerrada, kElegida, kPresentador, kPremio, kSinPremio };

struct Pitido {
    unsigned nFrecuencia;  // Hz
    unsigned nDuracion;    // ms
};

// What one click on a door did, for the dialog to show and sound.
struct ClicPuerta {
    int nClic;                    // 1 first choice, 2 final choice, 3 doors closed
    int nImagen[3];               // ImagenPuerta of doors I, II, III
    int nPitidos;                 // 0, 1 or 2, played in order
    Pitido pitidos[2];
    bool bCambio;                 // final choice: a switch (else a keep)
    bool bGanada;                 // final choice: won
    bool bActualizaEstadisticas;  // the table and chart are refreshed (final choice)
};

// State of the click cycle: 0 waiting (doors closed), 1 chosen (lit door
// and host), 2 decided (all open).
inline int EstadoCiclo() { return g_nClics[0]; }
// A click on door d (1..3). First: chosen door, prize draw and host's door
// (the prize before the host's draw), counted among first choices and prize
// doors. Second: a keep when d is the first door, a switch otherwise (the
// host's open door included, always a loss), scored. Third: all closed,
// cycle back to waiting, nothing counted, no sound.
ClicPuerta PulsaPuerta(int d);

// --- Exercise --------------------------------------------------------------

// The exercise door: r mod 75, 0..24 door I, 25..49 door II, 50..74 door III.
int SorteaPuertaEjercicio();
// The picked door takes p, the two others (1 - p) * 0.5 each.
void AplicaProbEjercicio(int puerta, double p);
// EJERCICIOS on OK: the exercise door drawn and given g_dProbEjercicio, the
// counters and click counts to 0; N, strategy and the current play's doors
// are kept. Returns the picked door, which the dialog shows nowhere.
int EmpiezaEjercicio();

// --- Statistics of the views -----------------------------------------------

constexpr int NUM_VISTAS = 5;

// The results table and the chart of one view, in single precision.
// Views 0 (all plays), 1 (switching) and 2 (keeping) fill table and chart
// from their plays, won and lost: points "TOT" (1 with plays), "PERD"
// (lost share), "GAN" (won share). Views 3 (first choices) and 4 (prize
// doors) show the table of view 0 and points "P1", "P2", "P3", each door's
// share of its three counters. Everything is 0 without plays.
struct EstadisticasPuertas {
    float m_fGanarRel;
    float m_fGanarAbs;
    float m_fPerderRel;
    float m_fPerderAbs;
    float m_fSumaRel;
    float m_fSumaAbs;
    const char* etiqueta[3];  // labels of points 1, 2, 3
    float valor[3];           // values of points 1, 2, 3
};
EstadisticasPuertas CalculaEstadisticas(int vista);

// A result as the table shows it: C general format, six digits
// ("0.666667", "1e+006").
std::string TextoResultado(float valor);

// --- Dialog checks and texts -------------------------------------------------

// N of an automatic run: 1..10000.
inline bool NumJugadasValido(int n) { return n >= 1 && n <= MAX_JUGADAS_AUTO; }
// P of an exercise: 0..1, both included; not-a-number is refused.
inline bool ProbValida(double p) { return p >= 0.0 && p <= 1.0; }

extern const char* const kTituloError346;
extern const char* const kTextoError346;
extern const char* const kTituloError3456;
extern const char* const kTextoError3456;
extern const char* const kPreguntaSalir;
