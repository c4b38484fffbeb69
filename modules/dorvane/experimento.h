// The coin game: the student and the computer each bet on a sequence of two
// or three coin faces, and a coin is tossed until both sequences have come up;
// the one that came up first wins, and every play records both waiting times.
// This is the module's state, the toss and its bookkeeping, one JUGAR, the
// automatic run, the statistics, the computer's replies, the theory tables
// and the rows of the data file. Plain C++, no windows: the main dialog calls
// these routines, shows what they report and owns every picture, counter,
// slider and chart write.
//
// Who owns what:
// - The dialog keeps its two counters (m_nJugada, m_nTirada), the flag
//   g_bGraficoListo (0 at the start of JUGAR, 1 at its end; a JUGAR refused
//   at 50000 plays leaves it at 0), every message box and every beep.
// - A play whose tosses are shown (every play of JUGAR, the last play of an
//   automatic run) reports its start and each toss through ObservadorJugada,
//   so the dialog can update its slots and slider toss by toss; unshown plays
//   report nothing and write no pictures.
// - A play that reaches MAX_TIRADAS tosses without both sequences does not
//   end the program: when its next toss is due the play is dropped (its
//   record cleared, its tosses and pictures cleared, page 1, no play in
//   progress) and reported as EstadoJugar::Descartada; the dialog shows
//   ERROR 3457 and the program goes on. An automatic run stops at such a
//   play and keeps every play it had recorded before it.
// - CalculaEstadisticas with no play made gives the start texts instead of
//   dividing by zero (an automatic run whose first play was dropped).
#pragma once

#include <array>
#include <functional>
#include <string>

constexpr int MAX_JUGADAS = 50000; // plays of one experiment
constexpr int MAX_TIRADAS = 300;   // tosses of one play

// Faces.
constexpr int CARA = 0;
constexpr int CRUZ = 1;

// Picture ids of the tosses (the bitmaps of the main dialog); 0 no picture.
constexpr int kImagenCaraJugador1 = 130;
constexpr int kImagenCruzJugador1 = 170;
constexpr int kImagenCara = 168;
constexpr int kImagenCruz = 171;
constexpr int kImagenCaraJugador2 = 169;
constexpr int kImagenCruzJugador2 = 172;
// Bitmaps of an empty toss slot and of an unused combination picture.
constexpr int kBitmapRanuraVacia = 165;
constexpr int kBitmapCombinacionVacia = 166;
// Bitmaps of the small combination pictures.
constexpr int kBitmapCaraJugador1 = 167;
constexpr int kBitmapCruzJugador1 = 137;
constexpr int kBitmapCaraJugador2 = 138;
constexpr int kBitmapCruzJugador2 = 139;

// Toss slots of the main dialog and the tosses a page holds.
constexpr int kRanuras = 12;

// The histogram shows waiting times 1..top, 10 <= top <= 30.
constexpr int kEsperaMinimaHistograma = 10;
constexpr int kEsperaMaximaHistograma = 30;

struct JugadaMonedas {
    int nGanador; // 1 or 2: whose combination appeared first
    int nEspera1; // toss that first completed player 1's combination
    int nEspera2; // likewise for player 2
    bool operator==(const JugadaMonedas&) const = default;
};

// --- State (start values: IniciaEstadoMonedas) ------------------------------
extern int g_nMonedas;       // 0 two tosses per combination, 1 three
extern int g_nOrden;         // 0 student first, 1 student second, 2 student both
extern int g_nEstrategia;    // 0 random reply, 1 most favourable reply
extern int g_nCombinacion1[3];
extern int g_nCombinacion2[3];
// Chosen in the option chain; current only once the whole chain is accepted.
extern int g_nMonedasPendiente;
extern int g_nOrdenPendiente;
extern int g_nEstrategiaPendiente;
extern int g_nCombinacion1Pendiente[3];
extern int g_nCombinacion2Pendiente[3];
extern int g_nModoJugar;     // what JUGAR does: 0 one toss, 1 a whole play
extern int g_nJugadasAuto;   // plays of the next automatic run
extern int g_nJugadas;       // plays finished in this experiment
extern int g_nTiradas;       // tosses of the play in progress; 0 none
extern int g_bAparece1;      // player 1's combination has appeared in this play
extern int g_bAparece2;
extern int g_nMarcas;        // combinations completed by the toss being made
extern int g_nPagina;        // page of the toss display holding the newest toss
extern int g_nTirada[MAX_TIRADAS];       // faces of the play, toss k at k - 1
extern int g_nImagenTirada[MAX_TIRADAS]; // picture ids of a shown play
extern JugadaMonedas g_Jugadas[MAX_JUGADAS]; // play j at j - 1
extern int g_nIndice1;       // index of each current combination
extern int g_nIndice2;
extern float g_fVictorias1;  // relative victories, for the victories chart
extern float g_fVictorias2;
extern int g_bGraficoListo;  // painting redraws the chart while this is 1

// --- Texts -------------------------------------------------------------------
extern const char* const kTituloError3456;
extern const char* const kTextoError3456;
extern const char* const kTituloError3457;
extern const char* const kTextoError3457;
extern const char* const kTituloError132;
extern const char* const kTextoError132;
// Information boxes (empty caption).
extern const char* const kTextoAcabaJugadaOpciones; // AUTOMATICO during a play
extern const char* const kTextoAcabaJugadaMuestra;  // DATOS during a play
extern const char* const kTextoSinJugadas;          // DATOS with no play
extern const char* const kTextoSalir;               // SALIR's question
extern const char* const kTituloGraficoVictorias;
extern const char* const kTituloGraficoHistograma;
extern const char* const kNombreAlumno;    // "ALUMNO "
extern const char* const kNombreOrdenador; // "ORDENADOR "
extern const char* const kSufijoFichero;   // "_monedas.zev"
extern const char* const kCabeceraTabla;   // the table's stored header

// The eleven result texts of the main dialog, as shown (trailing blanks
// included); the table dialog gets a copy for the closing block.
struct TextosResultados {
    std::string strVictorias1, strVictorias2;
    std::string strJugador1, strJugador2;
    std::string strFrecuencia1, strFrecuencia2;
    std::string strProbTeorica;
    std::string strEspera1, strEspera2;
    std::string strEsperaTeorica1, strEsperaTeorica2;
};

// --- Start values and experiments ------------------------------------------
// Every variable back to its program start value (also the real coin).
void IniciaEstadoMonedas();
// A new experiment with the current options: no plays, no play in progress
// (one in progress is dropped), page 1, victories 0, automatic count 1,
// one-toss mode, records and toss history cleared. g_bGraficoListo stays.
void NuevoExperimento();
// The whole option chain was accepted: the pending values become current
// and a new experiment starts. The dialog then shows the combinations,
// empties the slots, calls ActualizaTeoria and IniciaTextosResultados.
void AceptaOpcionesPendientes();
// The statistics texts of a new experiment: "0", "0", "0.0", "0.0", "0", "0".
void IniciaTextosResultados(TextosResultados& t);

void BorraHistorial(); // the 300 faces and picture ids of the play to 0
void BorraDatos();     // the 50000 records to 0

// --- The toss ------------------------------------------------------------------
// CRUZ when rand() % 50 < 25, else CARA.
int TiraMoneda();
// Replaces the coin of every toss of a play (not the computer's draws);
// nullptr puts the real coin back. For tests.
using FuenteMoneda = int (*)();
void FijaFuenteMoneda(FuenteMoneda fuente);

// 1 when the last 2 (g_nMonedas 0) or 3 tosses of the play equal t1, t2, t3.
int ApareceCombinacion(int t1, int t2, int t3);

// --- One play ------------------------------------------------------------------
struct ResultadoTirada {
    bool bDescartada = false; // the play held MAX_TIRADAS tosses: dropped, no toss
    int nTirada = 0;          // number of the toss made (= g_nTiradas)
    int nCara = 0;            // its face
    bool bSubePagina = false; // shown play: g_nPagina grew (tosses 13, 19, 25...)
    bool bCompleta = false;   // a combination was completed: pictures recoloured
    bool bFin = false;        // both combinations have appeared
};

inline bool JugadaEnCurso() { return g_nTiradas != 0; }
inline bool LimiteJugadasAlcanzado() { return g_nJugadas >= MAX_JUGADAS; }
// Before the first toss of a play: history cleared; shown play: page 1 too.
void EmpiezaJugada(bool mostrada);
// One toss of the play in progress with its bookkeeping (record, pictures of
// a shown play, page); the play's record is entry g_nJugadas, so only below
// MAX_JUGADAS plays (JuegaJugar and JuegaAutomatico check it).
ResultadoTirada TiraYAnota(bool mostrada);
// Both combinations have appeared: the play is counted (g_nJugadas + 1) and
// closed (no play in progress). Its tosses and pictures stay in the history
// until the next play starts.
void TerminaJugada();

// What a shown play tells the dialog.
struct ObservadorJugada {
    // A shown play starts: reset the toss display (slider range 1..2 at 2,
    // hidden; empty slots) and m_nJugada = g_nJugadas + 1.
    std::function<void()> alEmpezar;
    // After every toss of the shown play (g_nTiradas is the toss just made).
    std::function<void(const ResultadoTirada&)> trasTirada;
};

enum class EstadoJugar {
    Rechazada,  // nothing done: 50000 plays (ERROR 3456), or a run not allowed
    Sigue,      // one toss made, the play goes on
    Terminada,  // the play (or the whole run) finished and counted
    Descartada, // a play reached MAX_TIRADAS tosses and was dropped (ERROR 3457)
};

struct ResultadoJugar {
    EstadoJugar estado = EstadoJugar::Rechazada;
    int nTiradas = 0;       // tosses of the shown play (the finished one); 0 when dropped
    int nJugadasHechas = 0; // plays recorded by this call
};

// One JUGAR by g_nModoJugar: one toss (starting a play when none is in
// progress) or a whole play. Refused at MAX_JUGADAS plays with nothing changed.
ResultadoJugar JuegaJugar(const ObservadorJugada& observador = {});
// The automatic run of n plays, only the last one shown. Refused (nothing
// run) while a play is in progress or when n is not within 1..MAX_JUGADAS -
// g_nJugadas. Stops at a dropped play, keeping the plays before it.
ResultadoJugar JuegaAutomatico(int n, const ObservadorJugada& observador = {});

// The count dialog's rule: 1 <= n <= MAX_JUGADAS - g_nJugadas stores the mode
// and the count and gives true; else false (ERROR 3456) with nothing stored.
bool AceptaCuentaAutomatico(int modo, int n);

// --- Statistics ---------------------------------------------------------------
// Victories, relative victories and mean waits over the plays made, into
// the texts and into g_fVictorias1/2 (divided in double, kept as float,
// "%.2f"). With no play the start texts and 0.
void CalculaEstadisticas(TextosResultados& t);

// Points of the victories chart: 1 and 2 the relative victories, 3 the bar
// Total (1.0).
float ValorVictorias(int punto);

// Waiting-time tally of the histogram: nCuenta[jugador - 1][w] plays with
// that player's waiting time w (1..30; longer waits are not tallied but count
// in the divisor), nPuntos the top of both players (10..30).
struct HistogramaEsperas {
    int nPuntos = kEsperaMinimaHistograma;
    int nCuenta[2][kEsperaMaximaHistograma + 1] = {};
};
HistogramaEsperas CuentaEsperas();
// Plays with waiting time w over g_nJugadas (0.0 with no plays), as a chart value.
float ValorHistograma(const HistogramaEsperas& h, int jugador, int espera);

// --- Computer's reply and theory ------------------------------------------------
// On the pending values and g_nMonedasPendiente, as the option chain runs:
// random reply, different from player 1's in the tosses in use.
void EligeAleatoria();
// Most favourable reply to g_nCombinacion1Pendiente.
void EligeFavorable();
// The computer chooses first (the student second): player 1 drawn at random.
void EligePrimeraAleatoria();
// ACTUALIZAR: the reply by g_nEstrategiaPendiente (0 random, 1 favourable).
void ContestaOrdenador();
// Equal in the first two faces and, with three tosses (nMonedas 1), the third.
bool CombinacionesIguales(const int a[3], const int b[3], int nMonedas);
// OK of the combination dialog: order 2 compares both given combinations and
// stores both; orders 0 and 1 compare player 2's with the pending player 1
// and store player 2's. False (ERROR 132, nothing stored) when equal.
bool AceptaCombinaciones(const int jugador1[3], const int jugador2[3]);

// Index of a combination under the current g_nMonedas.
int IndiceCombinacion(int t1, int t2, int t3);
// Names of the players by g_nOrden ("ALUMNO ", "ORDENADOR ").
const char* NombreJugador(int jugador);
// g_nIndice1/2 from the current combinations, the names, then MuestraTeoria.
void ActualizaTeoria(TextosResultados& t);
// Probability that player 2 wins, "%.3f " of a float, and the expected
// waiting times "%i ".
void MuestraTeoria(TextosResultados& t);

// Theory tables: row player 2's index, column player 1's; values cut to
// three decimals. Expected tosses until a combination first comes up.
extern const double TablaVictoria2[4][4];
extern const double TablaVictoria3[8][8];
extern const int TablaEspera2[4];
extern const int TablaEspera3[8];

// --- Toss display ----------------------------------------------------------------
// Slot 1..12 of the newest toss n while it is the newest.
int RanuraTirada(int n);
// Toss shown in slot s of page p: 6p - 6 + s.
inline int TiradaEnRanura(int pagina, int ranura) { return 6 * pagina - 6 + ranura; }
// Bitmap of a toss picture id: 130, 170, 168, 171, 169 themselves, else 172.
int BitmapTirada(int imagen);
// Bitmap of slot s on page p when the play holds nTiradas tosses (empty
// slot beyond them).
int BitmapEnRanura(int pagina, int ranura, int nTiradas);
// Bitmap of a combination picture: player 1 or 2, toss 1..3, current values.
int BitmapCombinacion(int jugador, int tirada);

// --- Table and data file -----------------------------------------------------------
// Columns 1 and 2 of play j: "%i" of both waiting times.
std::array<std::string, 2> CeldasJugada(int jugada);
// "%i\t%i\t%i\n": play, player 1's wait, player 2's wait.
std::string FilaFichero(int jugada);
// The closing block, from the texts as the main dialog shows them.
std::string BloqueFinalFichero(const TextosResultados& t);
