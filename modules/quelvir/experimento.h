// The equilibrium experiment: a chemical reaction simulated event by event
// on one trajectory (the direct method: an exponential waiting time with
// the total propensity as rate, then the kind of event by the share of each
// propensity), in two models that count only the molecules of X:
//  - monostable, X <-> A: X made at a constant rate, consumed at a rate
//    proportional to X; every run settles around 40 molecules;
//  - bistable, A + 2X <-> 3X, X <-> B: balances at about 85, 249 and 570
//    molecules; 85 and 570 attract, 249 repels, so a run settles by chance.
// Here live the module's state and its start values, the runs, the time
// binning, the choice of monitor pictures, the state of the eight commands,
// the checks of the options dialogs, the chart writes as values, the rows
// of the table and of the data file, and the texts of every message. Plain
// C++, no windows: a run reports its monitor pictures through a callback and
// the dialog shows them and waits.
#pragma once

#include "platform/box.h"

#include <functional>
#include <string>
#include <vector>

// --- Limits ----------------------------------------------------------------

constexpr int MAX_SIMULACIONES = 4500; // entries of a trajectory (N)
constexpr int MAX_MOLECULAS = 1000;    // initial molecules (X0)
constexpr int MAX_CASILLAS = 6000;     // time bins, the points of the chart

// --- Pictures --------------------------------------------------------------
// Numbers of the bitmaps the engine chooses; the dialog loads them.
enum : int {
    BMP_BI_MUY_BAJO = 130,     // bistable monitor, X at least 10 % below X0
    BMP_BI_BAJO = 131,         // 5 to 10 % below
    BMP_BI_MUY_ALTO = 132,     // more than 10 % above
    BMP_BI_ALTO = 133,         // 5 to 10 % above
    BMP_MONO_FIN = 134,        // monostable monitor at the end of a run
    BMP_BI_EQUILIBRIO = 137,   // within 5 % of X0
    BMP_MONO_INICIO = 138,     // monostable monitor at the start of a run
    BMP_MONO_MEDIO = 139,      // monostable monitor, intermediate
    BMP_MONITOR_APAGADO = 140, // dark monitor, at start
    BMP_FONDO_MONO = 145,      // background with X <-> A
    BMP_FONDO_BI = 146,        // background with A + 2X <-> 3X, X <-> B
};

// --- Module state ----------------------------------------------------------

// The code is the one of g_nModeloDatos: 0 monostable, 1 bistable.
enum class Modelo : int { Monoestable = 0, Biestable = 1 };

extern int g_nSimulacionesMono; // N of the monostable model (2000)
extern int g_nMoleculasMono;    // X0 of the monostable model (20)
extern int g_nSimulacionesBi;   // N of the bistable model (3000)
extern int g_nMoleculasBi;      // X0 of the bistable model (200)
// The trajectories: molecules of X after j events and the time of event j.
// Empty means absent; when present they hold exactly the model's N entries.
extern std::vector<int> g_pMoleculasMono;
extern std::vector<double> g_pTiemposMono;
extern std::vector<int> g_pMoleculasBi;
extern std::vector<double> g_pTiemposBi;
extern bool g_bPermiteBiestable;   // the normal path of "Biestable" may run (1)
extern bool g_bPermiteMonoestable; // the normal path of "Monoestable" may run (1)
extern bool g_bMonoPorDefecto;     // "Monoestable" takes its default path (1)
extern bool g_bBiPorDefecto;       // "Biestable" takes its default path (1)
extern Modelo g_nModeloDatos;      // the model the table shows and saves (0)
extern int g_nUsosOpMono;          // "Op. Monoestable" uses since the last "Op. Biestable" (0)
extern int g_nUsosOpBi;            // "Op. Biestable" uses since the last "Op. Monoestable" (0)
extern bool g_bHayDatos;           // something was run or accepted (0)

// Every variable back to its start value, no trajectory, and the generator
// back to its start state 1: a new program. Tests and benchmarks call it;
// at a real start everything already holds these values.
void IniciaEstadoQuelvir();
// Releases both models' trajectories (the exit command).
void LiberaTrayectorias();

inline Modelo OtroModelo(Modelo m) { return m == Modelo::Biestable ? Modelo::Monoestable : Modelo::Biestable; }
int SimulacionesDe(Modelo m); // N
int MoleculasInicialesDe(Modelo m); // X0
// The model's trajectory replaced by a new one of its N entries, every
// entry 0 molecules at time 0.0.
void CreaTrayectoria(Modelo m);
bool TieneTrayectoria(Modelo m);

// --- The runs --------------------------------------------------------------

// Shows a monitor bitmap and, with pausa, waits 1000 ms (the dialog's
// MostrarMonitor). May be empty: nothing is shown.
using MostrarMonitorFn = std::function<void(int bitmap, bool pausa)>;

// The propensities from the count X: production (X becomes X+1) and
// consumption (X becomes X-1), and the share of consumption. An event
// consumes a molecule when this share is above the event's uniform number;
// equality makes one, and at X = 0 every event makes one.
double ProduccionBiestable(int x);
double ConsumoBiestable(int x);
double ProduccionMonoestable(int x);
double ConsumoMonoestable(int x);
double ProbabilidadConsumo(Modelo m, int x);

// One uniform number r / 32768 of the generator, r drawn again while it is
// 0: every value lies between 1/32768 and 32767/32768.
double Uniforme();

// The bistable monitor picture of X against X0: the relative change
// d = (X - X0) / X0 above 0.1 gives 132; then d in single precision above
// 0.05 gives 133, above -0.05 137, above -0.1 131, else 130. With X0 = 0, d
// has no finite value: 132 while X is above 0, 130 at X = 0.
int MonitorBiestable(int x, int x0);
// The bistable run pauses after every event j that is a multiple of this:
// N / 5, and 1 for N below 5 (so that N = 2 to 4 pause after every event,
// as N = 5 to 9 do, instead of dividing by zero).
int PeriodoPausasBiestable(int n);

// A bistable run of n entries from x0: seeds the generator with the current
// time in seconds (the only seeding of the module, at the start of every
// bistable run), draws the 2n uniforms, fills the entries 1..n-1 of both
// arrays and writes entry 0 (x0, 0.0). Monitor: the picture of the current X
// with a pause after every multiple of PeriodoPausasBiestable(n), then the
// picture of the final X without one.
void SimularBiestable(int* moleculas, double* tiempos, int n, int x0, const MostrarMonitorFn& monitor);
// The same run continuing the generator from where it stands.
void SimularBiestableSinSembrar(int* moleculas, double* tiempos, int n, int x0, const MostrarMonitorFn& monitor);
// A monostable run of n entries from g_nMoleculasMono. It never seeds: the
// first one after start, with no bistable run before it, draws from state 1
// and is the same at every start. Monitor: 138 with a pause before the
// uniforms are drawn, 139 with a pause after every event j at which
// j = X / 2, 134 without a pause at the end.
void SimularMonoestable(int* moleculas, double* tiempos, int n, const MostrarMonitorFn& monitor);

// --- Time binning ------------------------------------------------------------

// Bins of a trajectory whose last entry lies at time tFinal: bistable,
// thousandths of a time unit; monostable, whole units; at most 6000.
int CuentaCasillas(Modelo m, double tFinal);
// Fill n bins from a trajectory of nEntradas entries: bin 0 starts at the
// model's X0, each event that falls in a bin writes its count there (a later
// event replaces an earlier one), then every bin still 0 takes the value of
// the bin before it. The monostable binning skips the events before time 1
// and stops at the first one after time 6000. With n = 0 nothing is written.
void AgruparBiestable(int* casillas, const int* moleculas, const double* tiempos, int n, int nEntradas);
void AgruparMonoestable(int* casillas, const int* moleculas, const double* tiempos, int n, int nEntradas);

// --- Commands --------------------------------------------------------------

// How a click on a run plate goes on.
enum class Camino {
    PorDefecto, // the model's default path: fresh arrays of its N, the
                // model's background, then the run
    Normal,     // the run on the arrays accepted in the options dialog
    Detenido,   // the normal path without permission: the chart stays empty
};

// A click on "Monoestable" or "Biestable": chooses the path and makes the
// changes of the command's start. Default path: new arrays of the model's N,
// both permissions set. Normal path: the other plate is sent to its default
// path; with permission, a model that has no arrays (its options dialog
// ended without storing) gets new ones of its N, as the default path does.
Camino ComienzaEjecucion(Modelo m);
// The run of the model on its arrays (SimularBiestable or SimularMonoestable,
// entry 0), its bins, and the end of the command: the table's model is this
// one, there is data, and the other model's normal path may run again.
// Returns the bins for the plot.
std::vector<int> EjecutaModelo(Modelo m, const MostrarMonitorFn& monitor);

// "Op. Monoestable" or "Op. Biestable" pressed: counts the use; true when
// the other options command was used since the last use of this one, and
// so the model's background must be shown.
bool ComienzaOpciones(Modelo m);
// After the options dialog, however it ended: this plate's run takes the
// normal path, the other one's the default path, and the other model's
// normal path may not run until a run of this model.
void TerminaOpciones(Modelo m);
// The monitor picture shown after an options dialog: 138 or 137.
int MonitorTrasOpciones(Modelo m);
// The background of the model: 145 or 146.
int FondoDe(Modelo m);

// "Datos": false when the table may not open ("No hay datos"): nothing was
// run or accepted, or the table's model has no arrays.
bool PuedeMostrarDatos();

// --- Options dialogs -------------------------------------------------------

struct ParametrosModelo {
    int nSimulaciones;
    int nMoleculas;
};
// What an options dialog shows at every opening: 2000 and 20, or 2000 and
// 258 (never the values the module holds).
ParametrosModelo OpcionesPorDefecto(Modelo m);

// The checks of OK on the two fields as read, in this order.
enum class ComprobacionOpciones {
    Aceptadas,              // 1..4500 simulations, 0..1000 molecules
    SimulacionesNulas,      // 0 simulations: error box, the dialog closes
    DemasiadasSimulaciones, // above 4500: notice
    DemasiadasMoleculas,    // above 1000: notice
    Negativas,              // a negative field: no message of its own
};
ComprobacionOpciones CompruebaOpciones(int nSimulaciones, int nMoleculas);

// The box of a refused check in the dialog of the model, with the error or
// the information icon (the texts and captions of the two models differ in
// blanks); an empty text for Aceptadas and Negativas.
plat::Box MensajeOpciones(Modelo m, ComprobacionOpciones c);
// An accepted dialog: the values become the model's N and X0, the model
// gets new arrays of N entries, all 0 molecules at time 0.0, and there is
// data.
void AceptaOpciones(Modelo m, int nSimulaciones, int nMoleculas);

// --- Chart -------------------------------------------------------------------

enum class PropiedadGrafico {
    ClearRequest,
    DrawRequest,
    ChartKind,
    SetCount,
    CurrentSet,
    PointCount,
    LabelStep,
    TickStep,
    CurrentPoint,
    PointValue,
};

// One property write; PointValue uses real, every other one entero.
struct EscrituraGrafico {
    PropiedadGrafico propiedad;
    long entero = 0;
    float real = 0.0f;
    bool operator==(const EscrituraGrafico&) const = default;
};
using FilaGrafico = std::vector<EscrituraGrafico>;

// The module's writes to its chart, each in its order.
FilaGrafico FilaGraficoVacio();      // ChartKind 3: the dialog's initialisation
FilaGrafico FilaGraficoInicio();     // ClearRequest 1, DrawRequest 2, ChartKind 3: every run's first writes
FilaGrafico FilaGraficoBorrado();    // ClearRequest 1: before the simulation of a run that goes on
FilaGrafico FilaGraficoOpciones();   // ClearRequest 1, ChartKind 3: first writes of both options commands
FilaGrafico FilaGraficoRedibujo();   // DrawRequest 2: options commands and every paint
// The plot of the bins: SetCount 1, CurrentSet 1, ChartKind 6, PointCount n,
// (monostable: ChartKind 6 again), LabelStep and TickStep n / 10, each point
// (CurrentPoint i+1, PointValue bin i in single precision), DrawRequest 2.
FilaGrafico FilaGraficoEvolucion(const std::vector<int>& casillas, Modelo m);

// Writes a row to a chart with the setters of the chart control.
template <class Grafico>
void EscribeFila(Grafico& g, const FilaGrafico& fila)
{
    for (const EscrituraGrafico& e : fila) {
        const short corto = static_cast<short>(e.entero);
        switch (e.propiedad) {
        case PropiedadGrafico::ClearRequest: g.SetClearRequest(e.entero); break;
        case PropiedadGrafico::DrawRequest: g.SetDrawRequest(e.entero); break;
        case PropiedadGrafico::ChartKind: g.SetChartKind(e.entero); break;
        case PropiedadGrafico::SetCount: g.SetSetCount(corto); break;
        case PropiedadGrafico::CurrentSet: g.SetCurrentSet(corto); break;
        case PropiedadGrafico::PointCount: g.SetPointCount(corto); break;
        case PropiedadGrafico::LabelStep: g.SetLabelStep(corto); break;
        case PropiedadGrafico::TickStep: g.SetTickStep(corto); break;
        case PropiedadGrafico::CurrentPoint: g.SetCurrentPoint(corto); break;
        case PropiedadGrafico::PointValue: g.SetPointValue(e.real); break;
        }
    }
}

// --- Table and data file -----------------------------------------------------
// All of the table's model, g_nModeloDatos, read whenever needed.

constexpr int MAXIMO_TABLA = 4500; // the maximum of the table's enabling rule
extern const char* const kSufijoFichero; // "_quelvir.wvk"

// Rows in all: the N of the table's model.
int TotalTabla();
// Columns 1 and 2 of the row of entry number j (1..N): molecules ("%i") and
// time ("%lf").
std::vector<std::string> ColumnasTabla(int j);
// The line of entry number k (1..N): "%i\t%i\t%.6lf\n".
std::string FilaFichero(int k);
// The option line of the table's model with its X0, the program and the
// maker; the file ends without a line break.
std::string BloqueFinalFichero();

// --- Texts -------------------------------------------------------------------

extern const char* const kTextoNoHayDatos;  // framework box, the program's name as caption
extern const char* const kTextoSalir;       // exit confirmation
