// The diffusion experiment: N numbered red balls spread over two containers,
// A and B, every ball in A at the start. One extraction draws a ball number
// and moves that ball to the other container. After each extraction two
// events are watched: equilibrium (as many balls in A as in B) and the null
// value (no ball left in A). The model runs in three ways, each with its own
// record: a manual series (one extraction per click, at most 51), one sample
// (E extractions per click, tallies that add up over the clicks) and several
// samples (S samples of at most E extractions per click, shares per
// extraction number).
//
// Plain C++, no windows. The dialogs call these functions and do every
// screen write themselves: the runs tell them of each new container picture
// and of each repaint through AvisosCorrida, and after a run they read the
// chart values, the table cells and the file text from here.
//
// The generator is never seeded: every program start repeats the same
// sequence of draws, so the same clicks give the same tallies and files.
#pragma once

#include "platform/box.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// --- Codes -----------------------------------------------------------------

// The kind of run whose record exists; None at start and after an options
// command until its dialog is accepted.
enum class SimulationMode : std::int16_t { None = 0, OneSample = 1, SeveralSamples = 2, Manual = 3 };

// The event charted (radio "Equilibrio" 0 or "Valor nulo" 1); the other one
// is still counted.
enum class ChartVariant : std::int16_t { Equilibrium = 0, NullValue = 1 };

// Automatic draws (one-sample and several-samples runs) and manual steps
// scale the generator's value differently.
enum class ExtractionKind { Automatic, Manual };

// --- Limits and fixed values -----------------------------------------------

constexpr int kMaxBolas = 50;
constexpr int kMaxExtracciones = 2000;
constexpr int kMinMuestras = 2;
constexpr int kMaxMuestras = 100;
// Extractions of one manual series; the chart, table and file show as many.
constexpr int kPasosManuales = 51;
// The pause after each new picture of a one-sample run, in ms.
constexpr int kPausaDibujo = 1000;
// LabelStep and TickStep of the manual right chart.
constexpr int kPasoEtiquetasManual = 4;
// The container picture that the options commands put back.
constexpr std::int16_t kDibujoInicial = 0;
// What EstadoContenedor gives when no row of the ladder holds.
constexpr int kDibujoSinCambio = -1;

// --- Records ---------------------------------------------------------------
// A ball table holds N slots: a slot holds a ball number 1..N (that ball is
// in A) or 0 (free). The non-zero slots hold distinct numbers; the count in
// A is the number of non-zero slots.

struct OneSampleRun {
    std::int32_t BallCount = 0;   // N
    std::int32_t Extractions = 0; // E, extractions per run
    ChartVariant Variant = ChartVariant::Equilibrium;
    std::vector<std::int32_t> Balls;      // N slots, all in A between runs
    std::vector<std::int32_t> ChartTally; // E+1: runs with the charted event at extraction l+1
    std::vector<std::int32_t> OtherTally; // E+1: the same for the other event
    std::vector<std::int32_t> HalfLine;   // E+1 entries of N/2
    std::vector<std::int32_t> Trajectory; // E+1: balls in A after j extractions of the last run
    std::int32_t Runs = 0;                // runs since the dialog was accepted
};

struct SeveralSamplesRun {
    std::int32_t BallCount = 0;
    std::int32_t Extractions = 0; // E, at most this many extractions per sample
    std::int32_t Samples = 0;     // S
    ChartVariant Variant = ChartVariant::Equilibrium;
    std::vector<std::int32_t> Balls;
    std::vector<float> Result; // E: share of the last run's samples whose charted event first happened at j+1
    std::vector<float> Other;  // E: share in which the other event happened at j+1
};

struct ManualRun {
    std::int32_t BallCount = 0;
    std::vector<std::int32_t> Balls;
    std::array<std::int32_t, kPasosManuales + 1> Trajectory{}; // entry 0 = N
    std::array<std::int32_t, kPasosManuales> HalfLine{};
    std::array<std::int32_t, kPasosManuales> EquilibriumMarks{}; // 1 at the series' first equilibrium
    std::array<std::int32_t, kPasosManuales> NullMarks{};        // 1 where A was empty
    std::int32_t Steps = 0;
    bool EquilibriumSeen = false;
};

// --- Module state ----------------------------------------------------------

extern SimulationMode g_SimulationMode;
// The container picture shown, 0..11.
extern std::int16_t g_PictureState;
// The choice of the automatic options dialog: 0 one sample, 1 several.
extern int g_AutomaticChoice;
// At most one of the three exists; g_SimulationMode names it.
extern std::unique_ptr<OneSampleRun> g_pOneSampleRun;
extern std::unique_ptr<SeveralSamplesRun> g_pSeveralSamplesRun;
extern std::unique_ptr<ManualRun> g_pManualRun;

constexpr int kEleccionUnaMuestra = 0;
constexpr int kEleccionVariasMuestras = 1;

// Puts every variable back to its start value (a new program): no record,
// mode None, the start picture, "Una muestra" chosen.
void IniciaEstadoDifusion();
// Releases whichever record exists and sets the mode to None (exit).
void LiberaTablas();
// The options commands' part of the model: LiberaTablas and the start
// picture state. The dialog then clears its charts and shows the start
// picture.
void DescartaResultados();

// --- Option dialogs ----------------------------------------------------------

// What each option dialog shows at every opening.
struct OpcionesUnaMuestra {
    int nBolas = 10;
    int nExtracciones = 20;
    ChartVariant nGrafico = ChartVariant::Equilibrium;
};
struct OpcionesManual {
    int nBolas = 16;
};
struct OpcionesVariasMuestras {
    int nBolas = 16;
    int nExtracciones = 50;
    int nMuestras = 2;
    ChartVariant nGrafico = ChartVariant::Equilibrium;
};

// The boxes to show (the error icon and an OK button), in order, and
// whether the dialog then closes with OK.
struct ResultadoOpciones {
    std::vector<plat::Box> mensajes;
    bool aceptado = false;
};

// The accepting handlers of the three option dialogs, after their fields
// were read: the checks in order and, when they pass, the new record and its
// mode. A refusal changes nothing. The several-samples dialog's data
// exchange limits its fields to 1..kMaxBolas, 1..kMaxExtracciones and
// kMinMuestras..kMaxMuestras with the framework's message; values outside
// are refused here without a box, since that message has been shown.
ResultadoOpciones AceptaUnaMuestra(const OpcionesUnaMuestra& o);
ResultadoOpciones AceptaManual(const OpcionesManual& o);
ResultadoOpciones AceptaVariasMuestras(const OpcionesVariasMuestras& o);

// --- Extraction ------------------------------------------------------------

// The ball 1..N drawn by a generator value r (0..32767): r·N·32769 >> 30 for
// automatic runs, r·N >> 15 for manual steps, plus one, in 64 bits.
int BolaExtraida(int r, int N, ExtractionKind kind);
// Moves ball k: from A to B when a slot holds it (the slot is freed), else
// from B to A into the first free slot.
void MueveBola(std::int32_t* Balls, int N, int k);
// One extraction: the next generator value, its ball, the move.
void ExtractBall(std::int32_t* Balls, int N, ExtractionKind kind);

struct Recuento {
    int inA;
    int inB;
};
Recuento CountBalls(const std::int32_t* Balls, int N);
// Every ball back in A: slot i holds i+1.
void ResetBalls(std::int32_t* Balls, int N);

// --- Container pictures ----------------------------------------------------

// The picture ladder for a balls in A of N (h = N/2): 1 when a = 2h, then
// 2..5 from 10a >= 18h down to 10a >= 12h, 6 when a = h, 7..10 from
// 10a >= 8h down to 10a >= 2h, 11 when a = 0; kDibujoSinCambio when no row
// holds. Whole numbers only, so a count equal to a product reaches its row.
int EstadoContenedor(int a, int N);
// The bitmap of a picture state 0..11 (6 and 7 share 134).
int BitmapDeEstado(int estado);

// How a run shows itself while it goes on.
struct AvisosCorrida {
    // The container picture becomes estado (it differed from the one
    // shown; g_PictureState already holds it): show its bitmap, repaint at
    // once and, when pausa (one-sample runs), wait kPausaDibujo ms.
    std::function<void(int estado, bool pausa)> cambiaDibujo;
    // Several-samples runs, after every extraction that did not end its
    // sample: the dialog is repainted at once. Nothing else changed since
    // the last picture change, so an update that paints only what changed
    // paints nothing here.
    std::function<void()> repinta;
};

// The ladder's state for a, shown with SetContainerPicture; nothing when no
// row holds.
void UpdateContainerPicture(int a, int N, bool pausa, const AvisosCorrida& avisos);
// Reports the state only when it differs from g_PictureState.
void SetContainerPicture(int estado, bool pausa, const AvisosCorrida& avisos);

// The extractions between two pictures of a one-sample run and of a
// null-value several-samples run: E/5, but at least 1 (E/5 is 0 when E < 5,
// which would leave the interval undefined).
int PasoDibujo(int E);

// --- Runs ------------------------------------------------------------------

// The Automático plate. OneSample: one run of E extractions from the full
// container A, added to the tallies, Runs + 1, Trajectory the run's counts.
// SeveralSamples: S samples, each ending at the first charted event or after
// E extractions; Result and Other are the shares of this run alone.
// Returns the mode that ran, None when the mode has no automatic run; the
// dialog then fills the charts of that mode.
SimulationMode CorridaAutomatica(const AvisosCorrida& avisos);

enum class ResultadoPasoManual {
    FueraDeModo, // not in mode Manual: the plate does nothing
    Limite,      // 51 extractions made: show kLimiteManual, nothing else
    Hecho,       // one extraction made
};
// What a click of the Manual plate would do, without doing it. The dialog
// sets the left chart's kind 9 between this check and PasoManual.
ResultadoPasoManual CompruebaPasoManual();
// The Manual plate: one extraction of the series, its marks and Steps + 1.
ResultadoPasoManual PasoManual(const AvisosCorrida& avisos);

// --- Charts ----------------------------------------------------------------

// "Equilibrio" or "Valor nulo".
const char* TituloGrafico(ChartVariant v);
// LabelStep and TickStep of the automatic charts: E/10 (0 when E < 10).
int PasoEtiquetas(int E);
// PointCount of the right chart: E+1 one sample, E+10 several samples
// (the last ten points get no value), 51 manual; 0 in mode None.
int PuntosGraficoDerecho();
// Points of the right chart that get a value: E+1, E, 51; 0 in mode None.
int ValoresGraficoDerecho();
// Value of point j+1 of the right chart (j from 0): ChartTally[j] / Runs as
// a float (0 before the first run), Result[j], EquilibriumMarks[j].
float ValorGraficoDerecho(int j);
// The left chart comes straight from the records: one sample, E points of
// Trajectory and of HalfLine; manual, 51 points of each.

// --- Data table and data file ----------------------------------------------

// Rows of the table: Steps (manual), E (automatic modes), 0 (None).
int FilasTabla();
// The first row on opening: 1 (manual), E-99 when E > 100 else 1
// (automatic modes), 0 (None).
int PrimeraFilaAlAbrir();
// The first row after ULTIMAS: E-99 in the automatic modes; none in Manual
// and None, where ULTIMAS only writes the fields back.
std::optional<int> PrimeraFilaUltimas();
// The largest first row the edit accepts: 51 (manual), E (automatic); 0 in
// None, where the edit only reads the fields.
int MayorPrimeraFila();
// The texts of columns 1 to 3 of row k (1..FilasTabla()). Column 2 of row 1
// reads no entry and shows 0: "0" in Manual, "0.000000" otherwise; the
// one-sample ratio shows 0.000000 while no run was made. Empty for a row
// that does not exist.
std::vector<std::string> CeldasFila(int k);

// Lines of the file: always 51 (manual), E (automatic), 0 (None: no file).
int FilasFichero();
// Line i (1..FilasFichero()) with its "\n".
std::string LineaFichero(int i);
// What follows the lines, ending with "Vexmoro" and no line end; empty in
// mode None.
std::string BloqueFinalFichero();
// Every line and the closing block.
std::string ContenidoFichero();

// --- Texts -----------------------------------------------------------------

extern const plat::Box kLimiteManual;
extern const char* const kSufijoFichero;

// The option checks, in the order each dialog makes them.
extern const plat::Box kUnaMuestraBolasNegativas;
extern const plat::Box kUnaMuestraConjuntoVacio;
extern const plat::Box kUnaMuestraExtraccionesNulas;
extern const plat::Box kUnaMuestraExtraccionesNegativas;
extern const plat::Box kUnaMuestraSinEquilibrio;
extern const plat::Box kUnaMuestraMaximoBolas;
extern const plat::Box kUnaMuestraMaximoExtracciones;
extern const plat::Box kManualConjuntoVacio;
extern const plat::Box kManualBolasNegativas;
extern const plat::Box kManualMaximoBolas;
extern const plat::Box kVariasMuestrasBolasImpares; // a warning: the checks go on
extern const plat::Box kVariasMuestrasSinEquilibrio;
