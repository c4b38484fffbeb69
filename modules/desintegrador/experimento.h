// The decay experiment: radioactive nuclei with exponential lifetimes and
// the Poisson count of the decays seen in an observation time. The module's
// state, the numeric routines, the runs and samples of both sides (manual
// and automatic), the option commands' and panels' rules, the count window
// of the chart, and the rows and closing block of the data file. Plain C++,
// no windows: the dialogs call these and do every picture, wait and chart
// write themselves.
//
// Sound behaviours kept here:
// - A sum of the decay instants includes its own lifetime:
//   sums[i] = values[0] + ... + values[i].
// - Bin widths are single precision: w = float(0.05 * double(max)); every
//   ratio (k / n, counts / samples, r / 32768) is a real division.
// - A Poisson sample counts the decays seen before the observation time
//   ends: n waiting times are taken (the last one reaches T), and its count
//   is n - 1, which the display shows. Counts 0..3499 fit the tables; a
//   sample that takes all 3500 draws without reaching T counts as 3499.
// - The count window starts at max(K, 0) and never beyond the largest count
//   b, and shows every count from there to b (at least one bar).
// - The smoothed first point is the first bin's density when the second bin
//   is empty (no infinity, no NaN).
// - Relative frequencies never exceed 1: OP. MANUAL clears the manual
//   tallies along with the manual sample count, and every automatic Poisson
//   click tallies its own S samples afresh.
// - The panels refuse a lambda below 0.01, an automatic product that
//   overflows or is above 10000 (taken in 64 bits), a negative or a zero
//   factor, and no or too many Poisson simulations.
// - An option command ends the current data: until a run draws again, the
//   table has no rows and GUARDAR writes nothing.
// - The Poisson table lists the waiting times of the latest sample only;
//   the Poisson file lists the frequency of every count from 0 to the
//   largest one.
// - An automatic Poisson click always leaves the bench at rest.
#pragma once

#include "platform/box.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// --- Constants -------------------------------------------------------------

constexpr int NUM_CLASES = 20;      // bins of every density, rate and theory
constexpr int MAX_SORTEOS = 3500;   // draws of one Poisson sample; table cells

constexpr int PARTICULAS_DEFECTO = 100;   // lifetimes of a default run
constexpr float LAMBDA_DEFECTO = 10.0f;   // lambda of a default run
constexpr int MAX_PARTICULAS_MANUAL = 1200;    // panel 130's range is 1..this
constexpr int MAX_MUESTRAS_AUTOMATICAS = 10000; // largest automatic product
constexpr int MAX_SIMULACIONES_POISSON = 10000; // largest S of panel 135
constexpr int MAX_TIEMPO_POISSON = 300;         // T range of panels 131, 135: 0..this
constexpr float MIN_LAMBDA = 0.01f;             // lambda range: MIN_LAMBDA..MAX_LAMBDA
constexpr float MAX_LAMBDA = 10.0f;

// --- Module state ----------------------------------------------------------
// Start values are those that IniciaEstadoDesintegrador puts back.

// Experiment of each side: 0 none, 1 exponential, 2 Poisson.
extern std::int16_t g_nModoManual;            // 1
extern std::int16_t g_nModoAutomatico;        // 1
// The side's plate runs its default run (exponential, lambda 10, 100
// lifetimes) while set.
extern bool g_bDefectoManual;                 // true
extern bool g_bDefectoAutomatico;             // true
// Variable chosen in the side's chooser: 0 exponential, 1 Poisson.
extern int g_nVariableManual;                 // 0
extern int g_nVariableAutomatica;             // 0
// Set by every MANUAL or AUTOMATICO click: DATOS opens the table.
extern bool g_bHayDatos;                      // false
// The latest run's data are the current experiment's; cleared by the
// option commands, set again by the next run that draws.
extern bool g_bDatosVigentes;                 // false
// MANUAL clicks since the last OP. MANUAL: the manual Poisson samples.
extern int g_nMuestrasManual;                 // 0

// Manual exponential experiment.
extern float g_fLambdaManual;                 // 10
extern int g_nParticulasManual;               // 100
extern std::optional<std::vector<float>> g_pMuestraManual;  // none
extern float g_fMuestraDefecto[PARTICULAS_DEFECTO];         // zeros

// Automatic exponential experiment.
extern float g_fLambdaAutomatica;             // 10
extern int g_nTotalAutomatico;                // 100
extern std::optional<std::vector<float>> g_pMuestraAutomatica; // none

// Manual Poisson experiment. Entry c of the counts: samples whose count
// was c; the frequencies are the counts over g_nMuestrasManual.
extern float g_fLambdaPoisson;                // 0
extern int g_nTiempoPoisson;                  // 0
extern float g_fTiemposPoisson[MAX_SORTEOS];  // waiting times of the latest sample
extern int g_nTiemposUltimaMuestra;           // how many of them: 0
extern int g_nCuentasPoisson[MAX_SORTEOS];
extern float g_fFrecuenciasPoisson[MAX_SORTEOS];
extern int g_nMaximoPoisson;                  // largest count: 0

// Automatic Poisson experiment; the tallies are those of the latest click,
// the frequencies over its S samples.
extern float g_fLambdaPoissonAuto;            // 0
extern int g_nTiempoPoissonAuto;              // 0
extern int g_nSimulacionesPoisson;            // 0
extern float g_fTiemposPoissonAuto[MAX_SORTEOS];
extern int g_nTiemposUltimaMuestraAuto;       // 0
extern int g_nCuentasPoissonAuto[MAX_SORTEOS];
extern float g_fFrecuenciasPoissonAuto[MAX_SORTEOS];
extern int g_nMaximoPoissonAuto;              // 0
// The density averaged over the samples of the latest automatic click.
extern float g_fDensidadMedia[NUM_CLASES];

// Puts every value above back to its start value and drops both stores (a
// new program).
void IniciaEstadoDesintegrador();

// --- Texts -----------------------------------------------------------------

// The refusals of the panels: the two on lambda come in the framework's own
// box (exclamation icon, the program's name as caption), the others in
// boxes with the information or the error icon and their captions.
extern const plat::Box kAvisoLambdaMayor;        // lambda above 10 (panels 130, 134)
extern const plat::Box kAvisoLambdaMenor;        // lambda below 0.01 (panels 130, 134)
extern const plat::Box kAvisoMaximoMuestras;     // product above 10000 (panel 134)
extern const plat::Box kAvisoNegativos;          // a negative factor (panel 134)
extern const plat::Box kAvisoNuloParticulas;     // a zero factor (panel 134)
extern const plat::Box kAvisoNegativosPoisson;   // S below 0 (panel 135)
extern const plat::Box kAvisoNuloSimulaciones;   // S = 0 (panel 135)
extern const plat::Box kAvisoMaximoSimulaciones; // S above 10000 (panel 135)
extern const plat::Box kAvisoTiempoLimitado;     // lambda >= 1 with T above 100 (panel 135)

extern const char* const kTextoNoHayDatos;   // DATOS before any click
extern const char* const kTextoSalir;        // SALIR's question
extern const char* const kEjeTiempo;         // right chart, exponential
extern const char* const kEjeParticulas;     // right chart, Poisson
extern const char* const kSufijoFichero;     // appended to the typed name

// --- Numeric routines ------------------------------------------------------
// Every array is the caller's. bins is at most NUM_CLASES.

// values[0..n-1] = -ln(1 - r/32768) / lambda, r the next non-zero draw of
// the generator (a draw of 0 is drawn again), in double, stored as float.
void GenerarExponenciales(float* values, float lambda, int n);
// Sorts values[0..last] ascending.
void OrdenarBurbuja(float* values, int last);
// sums[i] = values[0] + ... + values[i], added in double, stored as float.
void SumasAcumuladas(const float* values, float* sums, int n);
// The bin width of a series whose largest value is max.
float AnchoClase(float max);
// Bin i holds the values below its edge float((i+1) * w) and not below the
// edges before it; a value not below the last edge is in no bin. The
// values may come in any order. density[i] = (20 / max) * (k / n).
void HistogramaDensidad(float* density, const float* values, float w, int bins, float max, int n);
// The same bins over the decay instants: rate[i] = k / w2.
void HistogramaTasa(float* rate, const float* sums, float w2, int bins, int n);
// smoothed[0]: the density through the first two bins extrapolated to 0
// (D[0] itself when D[1] is 0); smoothed[k] = (D[k-1] + D[k]) / 2.
void SuavizarDensidad(const float* density, float* smoothed, float max);
// theory[j] = lambda * e^(-lambda * j * w), j = 0..19.
void DensidadTeorica(float* theory, float lambda, float w);
// Sets n cells to 0 (nothing when n <= 0).
void PonerACero(float* cells, int n);

// --- Runs and samples ------------------------------------------------------

// The series of an exponential run, each of NUM_CLASES values.
struct SeriesExponencial {
    float fSuavizada[NUM_CLASES]; // left chart, set 1
    float fTeorica[NUM_CLASES];   // left chart, set 2
    float fTasa[NUM_CLASES];      // right chart: decays per unit time
    float fDensidad[NUM_CLASES];  // the raw density (not charted)
};

// Steps of an exponential run reported to the dialog, so that an animated
// run can show its pictures between them.
enum class FaseCorrida {
    VidasSorteadas,     // the lifetimes are drawn
    DensidadCalculada,  // the store, the theory and the density are done
};
using AvisoFase = std::function<void(FaseCorrida)>;

// One exponential run: draws n lifetimes with rate lambda into the store
// (draw order) and computes the series; fase, when given, hears each step.
// n >= 1.
void CorridaExponencial(float lambda, int n, float* almacen, SeriesExponencial& series,
    const AvisoFase& fase = {});

enum class Lado { Manual, Automatico };

// One Poisson sample of a side with that side's lambda and T: always takes
// MAX_SORTEOS draws from the generator; keeps the waiting times that it
// takes in the side's store, tallies the count and the largest count, and
// fills the density of its waiting times and the theory. Returns the count
// (the decays before T).
int MuestraPoisson(Lado lado, float* densidad, float* teorica);

// The count chart's window: bars p = 1..nBarras show the counts
// nPrimera .. nPrimera + nBarras - 1 (the last is the largest count seen),
// with labels and ticks every nPaso bars.
struct VentanaCuentas {
    int nK;        // mu - 3 sqrt(mu), truncated toward zero; mu = T * lambda
    int nPrimera;  // max(K, 0), at most the largest count
    int nBarras;   // R
    int nPaso;     // L = (R + 10) / 10
    int Cuenta(int p) const { return nPrimera + p - 1; }
};
VentanaCuentas CalculaVentana(float lambda, int tiempo, int mayor);

// The series of a Poisson click.
struct SeriesPoisson {
    float fTeorica[NUM_CLASES];   // left chart, set 2 (the last sample's)
    float fDensidad[NUM_CLASES];  // left chart, set 1: this sample's, or the average
    VentanaCuentas ventana;
    const float* pFrecuencias = nullptr; // the side's relative frequencies
    // Value and label ("%i") of bar p (1..ventana.nBarras).
    float Barra(int p) const { return pFrecuencias[ventana.Cuenta(p)]; }
    std::string Etiqueta(int p) const;
};

// --- Commands --------------------------------------------------------------

// What a MANUAL or AUTOMATICO click does.
enum class EfectoClic {
    PorDefecto,       // the side's default run (exponential, 100 lifetimes)
    Exponencial,      // the side's exponential run
    Poisson,          // the side's Poisson sample(s)
    NadaExponencial,  // exponential variable, nothing drawn
    NadaPoisson,      // Poisson variable, nothing drawn
};

struct ResultadoClic {
    EfectoClic efecto = EfectoClic::NadaExponencial;
    int nContador = 0;   // what the display shows afterwards (when drawn)
    SeriesExponencial exponencial{};  // PorDefecto and Exponencial
    SeriesPoisson poisson{};          // Poisson
};

// Sample i (0-based) of an automatic Poisson click: the count just drawn.
using AvisoMuestra = std::function<void(int i, int cuenta)>;

// What the next click of the plate will do; changes nothing.
EfectoClic EfectoClicManual();
EfectoClic EfectoClicAutomatico();

// MANUAL: the default run while armed; otherwise the click is counted
// (g_nMuestrasManual, g_bHayDatos) and the manual experiment runs when its
// mode matches the chosen variable (and, exponential, its store exists).
// The manual Poisson frequencies are over g_nMuestrasManual.
ResultadoClic ClicManual();
// AUTOMATICO: the default run while armed; otherwise g_bHayDatos is set,
// the manual default run is armed, and the automatic experiment runs when
// its mode matches (exponential: with its store). fase hears the steps of
// an exponential run; muestra hears every Poisson sample.
ResultadoClic ClicAutomatico(const AvisoFase& fase = {}, const AvisoMuestra& muestra = {});

// The default runs themselves (what ClicManual / ClicAutomatico do while
// armed); they stay armed.
ResultadoClic SimulacionManualPorDefecto();
ResultadoClic SimulacionAutomaticaPorDefecto(const AvisoFase& fase = {});

// Frame of the bench after sample i of an automatic Poisson click of s
// samples: 0 none, 1..6 the six frames (M = s / 6; the first of i = M, 2M,
// ..., 6M that holds).
int FotogramaPoisson(int i, int s);
// True when the six frames do not end at rest by themselves (s < 6 or a
// multiple of 6): after the last sample the dialog puts the rest pictures.
bool ReposoFinalPoisson(int s);

// The state part of OP. MANUAL / OP. AUTOMATICO, called after the charts
// are cleared and before the chooser opens: discards the current store,
// ends the current data and arms the other side's default run. OP. MANUAL
// also starts the manual Poisson tallies again.
void PreparaOpcionesManual();
void PreparaOpcionesAutomatico();
// Aceptar of the chooser 129 / 133: the variable (0 or 1).
void EligeVariableManual(int variable);
void EligeVariableAutomatica(int variable);
// SALIR's discards, after its question is answered OK.
void DescartaAlmacenesAlSalir();

// Aceptar of the panels, after the framework has read every field: the
// refusal to show (the panel stays open, nothing is stored), or nullptr
// when the panel's experiment has become current.
const plat::Box* AceptaPanelExponencialManual(float lambda, int particulas);
void AceptaPanelPoissonManual(float lambda, int tiempo);
const plat::Box* AceptaPanelExponencialAutomatico(float lambda, int particulas, int simulaciones);
const plat::Box* AceptaPanelPoissonAutomatico(float lambda, int tiempo, int simulaciones);

// --- Table and file --------------------------------------------------------

enum class Experimento {
    Ninguno,                  // no rows, GUARDAR writes nothing
    ExponencialManualDefecto, // the manual default run's 100 lifetimes
    ExponencialManual,
    ExponencialAutomatico,
    PoissonManual,
    PoissonAutomatico,
};
Experimento ExperimentoActual();

// Rows of the table and the largest first row of its enabling rule.
int TotalTabla();
int MaximoTabla();
// Value of row r (1..TotalTabla()) and its cell ("%f").
float ValorTabla(int fila);
std::string CeldaTabla(int fila);

// Lines of the file before its closing block, line d (1..) with its "\n",
// and the closing block (no line end after its last line).
int LineasFichero();
std::string FilaFichero(int linea);
std::string BloqueFinalFichero();
