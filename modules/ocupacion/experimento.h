// The occupancy experiment: n particles dropped at random into M cells,
// distinguishable or not, with or without the exclusion principle; four
// events counted over the plays and compared with their probabilities; the
// checks of the option, event and count dialogs; the table's columns and the
// data file. Plain C++, no windows: the dialogs call these functions and do
// the showing, the waiting and the message boxes themselves.
#pragma once

#include "platform/box.h"

#include <optional>
#include <string>
#include <vector>

constexpr int MAX_JUGADAS = 50000;
// The most cells, which is also the most particles and the width of a row.
constexpr int MAX_HUECOS = 20;
// The most cells when the particles are indistinguishable.
constexpr int MAX_HUECOS_INDISTINGUIBLES = 6;

// --- Module state (start values in IniciaEstadoOcupacion) -------------------
extern int g_nParticulas;   // n, particles per play, 2..g_nHuecos
extern int g_nHuecos;       // M, cells, 2..20 (2..6 indistinguishable)
extern int g_nJugadasAuto;  // plays of the next automatic run; kept across experiments
extern int g_nSucesoN;      // N of event 3, 1..n
extern int g_bDistinguibles; // 1: the particles can be told apart
extern int g_bExclusion;    // 1: at most one particle per cell
extern int g_nJugadas;      // plays of the current experiment
extern int g_nSucesoK;      // k of event 2, 0..n (0..1 under exclusion)
// Row p - 1 is play p; only ColocaParticulas writes the rows.
// Particle table: column i - 1 is the cell of particle i.
extern int g_aHuecoParticula[MAX_JUGADAS][MAX_HUECOS];
// Occupancy table: column c - 1 is the number of particles in cell c.
extern int g_aOcupacion[MAX_JUGADAS][MAX_HUECOS];
// Entry i - 1: the cell particle i of the last play went to (written when the
// particles are distinguishable or the exclusion principle holds).
extern int g_aDestino[MAX_HUECOS];
// Event 4: entry c - 1 is the number of particles cell c must hold.
extern int g_aSuceso4[MAX_HUECOS];
// The events dialog's working copy of g_aSuceso4.
extern int g_aSuceso4Edicion[MAX_HUECOS];

// --- Texts -----------------------------------------------------------------
extern const char* const kTextoError3456;
extern const char* const kTextoError1301;
extern const char* const kTextoError1302;
extern const char* const kTextoError1303;
extern const char* const kTextoError1101;
extern const char* const kTextoError1102;
extern const char* const kTextoError1002;
// "ERROR 1003. Has distribuido, ..." with the sum distributed and n.
std::string TextoError1003(int suma, int particulas);
// Datos with no play made (information box, empty caption).
extern const char* const kTextoSinJugadas;
// The exit question.
extern const char* const kTextoSalir;
extern const char* const kTituloGrafico;
// The descriptions of events 1 to 4 (index 0 to 3) in the events dialog.
extern const char* const kDescripcionSuceso[4];
// Appended to the typed name to make the data file's name.
extern const char* const kSufijoFichero;

// A refusal: its error box, whose caption is "ERROR <code>"; none means
// accepted.
using ErrorOcupacion = std::optional<plat::Box>;

// --- Experiment --------------------------------------------------------------
// Every variable back to its start value, records cleared: a new program.
// n = M = 5, indistinguishable, no exclusion, one automatic play, k 0, N 1.
void IniciaEstadoOcupacion();
// What accepting the options does: no plays, k 0, N 1, records cleared for
// the current n and M (event 4 one particle in each of the first n cells).
// g_nJugadasAuto is kept.
void NuevoExperimento();
// Clears g_aDestino, both tables and sets event 4 to one particle in each of
// the first n cells.
void IniciaDatos();

// The cell for a drawn value r (0..32767) with range R (1..20): the integer
// part of r times R / 32767 rounded to single precision, plus 1. The rounding
// keeps the factor just below R / 32767, so r = 32767 gives R, never R + 1.
int HuecoDeValor(int r, int R);
// A cell 1..R from the next draw of the generator.
int SorteaHueco(int R);

// Places the particles of one new play into row g_nJugadas of both tables
// without counting it; false, with nothing written, at MAX_JUGADAS plays.
//  - exclusion: each particle takes a cell drawn from the cells still free
//    (draw of range M, M - 1, ...), so the n cells differ; n draws;
//  - distinguishable: each particle a cell of range M; n draws;
//  - indistinguishable: n cells of range M drawn again and again, n draws
//    each time, until they come non-decreasing; the play keeps them in that
//    order (every occupancy vector equally likely).
bool ColocaParticulas();
// One play: ColocaParticulas and g_nJugadas + 1; false at MAX_JUGADAS plays.
bool JuegaJugada();
// The plays the experiment has room for: MAX_JUGADAS - g_nJugadas.
int JugadasRestantes();
// Whether an automatic run of nPlays plays is admitted: 1..JugadasRestantes().
bool JugadasAutoAdmitidas(int nPlays);
// The automatic run: g_nJugadasAuto plays with nothing shown; false, with
// nothing played, when JugadasAutoAdmitidas(g_nJugadasAuto) does not hold
// (ERROR 3456).
bool JuegaJugadasAutomaticas();

// --- Results ---------------------------------------------------------------
// The four events over plays 1..g_nJugadas: index e - 1 is event e. Texts
// "%i" and "%.2f" (with no plays "0" and "0.00"), for controls 1001..1008.
struct Frecuencias {
    int nAbsoluta[4] = {0, 0, 0, 0};
    double dRelativa[4] = {0, 0, 0, 0};
    std::string strAbsoluta[4];
    std::string strRelativa[4];
};
Frecuencias CalculaFrecuencias();
// The probabilities of the four events under the current case, k, N and
// g_aSuceso4, in double precision; texts "%.4E" for controls 1009..1012.
struct ValoresTeoricos {
    double dValor[4] = {0, 0, 0, 0};
    std::string strValor[4];
};
ValoresTeoricos CalculaValoresTeoricos();

// a! as the product 1 x 2 x ... x a; 1 for 0 and 1. For a negative a the
// result is +infinity (1 / a! is 0 there), so that a count of arrangements
// that cannot exist, such as C(3, 5) or V(2, 3), comes out 0 instead of
// recursing without end.
double Factorial(int a);
double Combinaciones(int a, int b); // a! / (b! (a - b)!)
double Variaciones(int a, int b);   // a! / (a - b)!
int Signo(int i);                   // +1 for even i, -1 for odd i

// --- Main dialog: chart and scene ------------------------------------------
// Chart: PuntosGrafico() points (M); point i (1..M) is the number of
// particles in cell i of the last play, 0 while no play has been made.
int PuntosGrafico();
float ValorGrafico(int i);

// Hole position (1..20, from the top of the circle down its left side) of
// cell c: c + (20 - M) / 2, the cells centred on the bottom.
int PosicionDeHueco(int c);
// What a hole position shows at rest: a cell's empty hole, the bare table,
// or the bare table of the two leftmost positions (5 and 6).
enum class FondoPosicion { Hueco, Mesa, MesaIzquierda };
FondoPosicion FondoDePosicion(int q);
// Balls launched together when the particles are indistinguishable: min(n, 6).
int BolasEnGrupo();

// The animation of the last play.
//  - one by one (distinguishable particles): nBolas = n balls, ball i goes
//    to cell aHuecos[i - 1] (g_aDestino);
//  - together (indistinguishable): nBolas = BolasEnGrupo() balls, and the
//    holes aHuecos[0..nHuecos - 1] (the cells that hold at least one
//    particle, ascending) show a ball.
// With no play made: nBolas and nHuecos 0.
struct AnimacionJugada {
    int bEnGrupo = 0;
    int nBolas = 0;
    int nHuecos = 0;
    int aHuecos[MAX_HUECOS] = {};
};
AnimacionJugada AnimacionUltimaJugada();

// --- Options dialog ----------------------------------------------------------
// Checks in order ERROR 1301 (M outside 2..20), 1302 (M above 6 with
// indistinguishable particles), 1303 (n outside 2..M); on success stores the
// four values (the caller then starts a new experiment).
ErrorOcupacion AceptaOpciones(int nHuecos, int nParticulas, int nDistinguibles, int nExclusion);

// --- Events dialog -----------------------------------------------------------
// Fills the working copy from g_aSuceso4 (all 20 entries).
void IniciaEdicionSuceso4();
// Whether a count typed for one cell is admitted: 0..n, at most 1 under the
// exclusion principle (otherwise ERROR 1002).
bool CuentaHuecoAdmitida(int nCuenta);
// One step of the cell spin from cell nHueco, whose typed count is nCuenta,
// in the direction of nDelta (> 0 up, < 0 down). An admitted count is stored
// into the working copy, a refused one gives ERROR 1002 and is not stored;
// either way the step goes on: nHueco becomes the next cell (wrapping M to 1
// and 1 to M) and nParticulasHueco its stored count. A zero delta, or a cell
// outside 1..M, stores and moves nothing. The dialog calls it only when all
// its fields were read: a failed reading stores nothing and cancels the step.
struct PasoHueco {
    ErrorOcupacion error;
    int nHueco = 0;
    int nParticulasHueco = 0;
};
PasoHueco DaPasoHueco(int nHueco, int nCuenta, int nDelta);
// The sum of the working copy over cells 1..M.
int SumaSuceso4Edicion();
// Accepting the events: checks k (ERROR 1101), N (ERROR 1102), then the
// count typed for the cell on show as a step does (ERROR 1002), stores that
// count into the working copy, then checks that the working copy adds up to
// n (ERROR 1003). On success stores k, N and all 20 entries of event 4; on
// any refusal the module's k, N and g_aSuceso4 are untouched.
ErrorOcupacion AceptaSucesos(int k, int N, int nHueco, int nCuenta);

// --- Count dialog ------------------------------------------------------------
// Stores g_nJugadasAuto when JugadasAutoAdmitidas, else ERROR 3456.
ErrorOcupacion AceptaJugadasAuto(int nPlays);

// --- Sample table and data file ----------------------------------------------
// Whether the table shows the particles view: distinguishable particles and
// the second radio (nVista 1); otherwise the cells view.
bool VistaParticulas(int nVista);
// ColumnCount of the grid: M + 1 (cells view) or n + 1 (particles view).
int ColumnasTabla(bool bParticulas);
// HeaderFormat of the grid: "^JUGADA |^HUECO 1|...|^HUECO M" or with
// "^PARTICULA i" for i = 1..n; no "|" after the last title.
std::string CabeceraTabla(bool bParticulas);
// The value of column j (1..) of play p: the occupancy of cell j or the cell
// of particle j.
int ValorTabla(int p, int j, bool bParticulas);
// Texts "%i" of columns 1.. of play p.
std::vector<std::string> ColumnasJugada(int p, bool bParticulas);
// The line of play p in the file: every value followed by a tab, then "\n".
std::string FilaFichero(int p, bool bParticulas);
// What follows the rows: three empty lines, size, system, view, the
// particles, the exclusion, three empty lines, the program and the maker.
std::string BloqueFinalFichero(bool bParticulas);
