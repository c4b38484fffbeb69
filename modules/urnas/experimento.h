// The urn experiment: the reception control of a factory's batch of
// acceptable and defective parts. Parts are drawn one at a time until the
// stopping rule of the variable under study holds, and the value of that
// variable is recorded for the sample. Here live the module's state, the
// draw of one part, the four rules, the run of one Jugar with its two
// limits, the values of the result fields and of the bar chart, the checks
// of the options and the rows of the data file. Plain C++, no windows: the
// dialogs read and write the g_ variables directly and do every showing.
#pragma once

#include "platform/box.h"

#include <array>
#include <optional>
#include <string>

constexpr int MAX_JUGADAS = 50000; // samples that g_aDatos can hold
constexpr int MAX_PIEZAS = 200;    // most parts in a batch and in one sample
constexpr int MAX_K = 10;          // largest K of the negative binomial
// The belt animates the last sample only when it has this many parts or
// fewer; the slots show the parts five at a time.
constexpr int MAX_PIEZAS_ANIMADAS = 20;
constexpr int PIEZAS_POR_GRUPO = 5;

// The variable under study; the options dialog's radio buttons carry these
// numbers.
enum TipoVariable : int {
    VAR_BINOMIAL = 0,          // n parts with replacement; defective parts
    VAR_GEOMETRICA = 1,        // with replacement until a defective part; parts drawn
    VAR_BINOMIAL_NEGATIVA = 2, // with replacement until the K-th defective; acceptable parts
    VAR_HIPERGEOMETRICA = 3,   // n parts without replacement; defective parts
};

// A part: -1 none, 0 acceptable, 1 defective.
constexpr int PIEZA_NINGUNA = -1;
constexpr int PIEZA_ACEPTABLE = 0;
constexpr int PIEZA_DEFECTUOSA = 1;

// --- State ------------------------------------------------------------------

extern int g_nAceptables;        // acceptable parts in the batch, 0..200
extern int g_nDefectuosas;       // defective parts in the batch, 0..200 (sum 1..200)
extern int g_nAceptablesUrna;    // acceptable parts left in the urn during a sample
extern int g_nDefectuosasUrna;   // defective parts left in the urn during a sample
extern int g_nK;                 // K, 1..10
extern int g_nMuestrasPorJugada; // samples drawn by one Jugar, at least 1
extern int g_nTamanoMuestra;     // n of the binomial and hypergeometric, at least 1
extern int g_nMuestras;          // samples recorded since the last reset, 0..MAX_JUGADAS
extern int g_nPiezas;            // parts drawn in the current sample, 0..MAX_PIEZAS
extern TipoVariable g_nVariable;
extern int g_bCambio;            // the options dialog changed the experiment
extern int g_bFin;               // the current sample met its stopping rule
// Defective parts among the g_nPiezas parts of the current sample, counted
// as they are drawn (the acceptable ones are g_nPiezas minus these).
extern int g_nDefectuosasExtraidas;
// The current sample in drawing order, and newest first (entry 0 the last
// part drawn, entry g_nPiezas - 1 the first); -1 behind the sample.
extern std::array<int, MAX_PIEZAS> g_aPiezas;
extern std::array<int, MAX_PIEZAS> g_aInversa;
// Value of sample j (1-based) at index j - 1.
extern std::array<int, MAX_JUGADAS> g_aDatos;

// Every variable back to its start value: batch 50 and 50, K 1, one sample
// per Jugar, n 100, binomial, nothing recorded, no parts (a new program).
void IniciaEstadoUrnas();
// The engine's part of a reset (a new experiment): the three below, in this
// order. The batch, K, n, the variable and the samples per Jugar stay.
void ReiniciaExperimento();
// g_nMuestras, g_nPiezas, g_nDefectuosasExtraidas, g_bCambio, g_bFin to 0;
// the urn to the batch's counts.
void IniciaContadores();
// Every entry of g_aPiezas and g_aInversa to -1, and no defective part counted.
void IniciaPiezas();
// Every entry of g_aDatos to 0.
void BorraDatos();

// --- Draws and samples ------------------------------------------------------

// One part from an urn that holds a acceptable and d defective parts: 1
// (defective) when a is 0, or when d > 0 and rand() % (a + d) < d; otherwise
// 0. It takes exactly one value of the generator in every case.
int ExtraePieza(int a, int d);
// Sets g_bFin when the current sample meets the rule of g_nVariable; never
// clears it.
void CompruebaFin();
// The value of the current sample for g_nVariable; 0 for another number.
int ValorVariable();

enum class FinMuestra {
    Registrada, // the sample met its rule and its value is in g_aDatos
    Agotada,    // 200 parts without meeting the rule: nothing recorded
};

// Draws one whole sample: the sample is counted in g_nMuestras before its
// first part, and g_aInversa is filled when it ends. A sample that reaches
// 200 parts without meeting its rule draws no more and is taken back out of
// g_nMuestras, so no value that was never drawn reaches the table or the
// file; its parts stay in g_aPiezas and g_aInversa.
FinMuestra RealizaMuestra();

// What one Jugar did.
struct ResultadoJugada {
    int nRegistradas = 0; // samples recorded by this Jugar
    // Every sample was drawn and recorded: the dialog shows the last one
    // (fields, slider, belt when it is short enough, group 1, chart).
    bool bMostrar = false;
    // 0, or the error box to show once: 3406 when the table of values filled
    // before the run's end (the rest was not drawn), 3407 when a sample ran
    // out at 200 parts (that sample and the rest of the run were dropped).
    // Either way the display keeps what it showed.
    int nError = 0;
};

// The Jugar command's draws: g_nMuestrasPorJugada samples in a row, each
// while g_nMuestras < MAX_JUGADAS.
ResultadoJugada RealizaJugada();

// --- Result fields, slider and slots ----------------------------------------

struct ResultadosUrnas {
    int nDefectuosasMuestra = 0; // defective parts of the last sample
    int nMuestra = 0;            // samples recorded
    double dDefectuosasLote = 0; // fraction (not per cent) of defective parts in the batch
    int nTamanoLote = 0;         // parts in the batch
    int nTamanoMuestral = 0;     // parts of the last sample
};

// The fields at start and after a reset (binomial start: 0, 0, 0.5, 100, 100).
// For a variable outside 0..3 the first and last fields are left alone.
void ResultadosIniciales(ResultadosUrnas& r);
// The fields after a Jugar that showed its last sample.
void ResultadosMuestra(ResultadosUrnas& r);

// Groups of five parts the slider offers for a sample of t parts (at least
// one); the slider is shown from two groups on.
int GruposMuestra(int t);
// The part that slot s (1..5) shows for group g of the slider: an entry of
// a sample newest first (g_aInversa unless another is given), so group 1
// has the newest part in slot 1.
int PiezaDeGrupo(int g, int s);
int PiezaDeGrupo(const std::array<int, MAX_PIEZAS>& inversa, int g, int s);
// Whether the belt animates the last sample (20 parts or fewer).
bool AnimaUltimaMuestra();

// --- Bar chart --------------------------------------------------------------

// The tally of the recorded values and the points of the chart.
struct DiagramaUrnas {
    // c(v), v = 0..201: recorded samples of value v; 201 is always 0 (the
    // extra point of a chart whose values are all 200).
    std::array<int, MAX_PIEZAS + 2> aCuentas{};
    int nMuestras = 0;
    // lo and hi: the smallest and largest value with a count, hi = lo + 1
    // when they are equal; meaningful when there are samples.
    int nMenor = 0;
    int nMayor = 0;

    bool Vacio() const { return nMuestras == 0; }
    // PointCount: 10 with no samples, otherwise hi - lo + 1.
    int Puntos() const;
    // LabelStep: 2 with no samples, otherwise (hi - lo + 1) / 5 + 1.
    int PasoEtiquetas() const;
    // PointValue of value v (lo..hi): c(v) / samples in single precision.
    float Valor(int v) const;
};

// One pass over g_aDatos[0..g_nMuestras - 1]; values outside 0..200 count
// nowhere.
DiagramaUrnas CuentaDiagrama();
// PointLabel of value v: the number and one blank.
std::string EtiquetaDiagrama(int v);
// ChartTitle and PointAxisCaption of a variable; nullptr outside 0..3 (the
// dialog then writes neither).
const char* TituloDiagrama(int variable);
const char* EjeDiagrama(int variable);

// --- Options ----------------------------------------------------------------

// What the options dialog edits.
struct OpcionesUrnas {
    int nAceptables;
    int nDefectuosas;
    int nK;
    int nMuestras; // samples per Jugar
    int nTamanoMuestra;
    int nVariable;
};

// The current values, for the dialog's start.
OpcionesUrnas OpcionesActuales();
// The checks of ERROR 3401 to 3406 in that order; the first that fails, or
// nothing. K and n are checked whatever the variable; the samples per Jugar
// must fit in the room left in g_aDatos.
std::optional<plat::Box> CompruebaOpciones(const OpcionesUrnas& o);
// Whether the batch, K, n or the variable differ from the current ones (the
// samples per Jugar do not count).
bool CambiaExperimento(const OpcionesUrnas& o);
// On OK after the checks: g_bCambio from CambiaExperimento, then all six
// values stored.
void GuardaOpciones(const OpcionesUrnas& o);
// The description under the radio buttons; nullptr outside 0..3 (left as it is).
const char* DescripcionVariable(int variable);
// Which of the n and K edits a variable enables; nothing outside 0..3
// (left as they are).
struct CamposVariable {
    bool bTamano;
    bool bK;
};
std::optional<CamposVariable> CamposDeVariable(int variable);

// --- Messages ---------------------------------------------------------------

extern const char* const kTituloError3406;
extern const char* const kTextoError3406;
extern const char* const kTituloError3407;
extern const char* const kTextoError3407;
// Information box of Datos with nothing recorded (empty caption).
extern const char* const kTextoSinMuestras;
// The exit question.
extern const char* const kTextoSalida;

// --- Table and data file ----------------------------------------------------

// Column 1 of the table's row of sample k (1..g_nMuestras).
std::string ColumnaValor(int k);
// The file's line of sample k, and what follows the rows.
std::string FilaFichero(int k);
std::string BloqueFinalFichero();
