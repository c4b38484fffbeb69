// What the charts, the data table and the data file show of the records.
#include "modules/brastel/experimento.h"

#include "platform/crt.h"

const char* const kSufijoFichero = "_Brastel.wvk";

namespace {

// E of the automatic record that exists, 0 otherwise.
int ExtraccionesAutomaticas()
{
    // The mode and the pointer are both tested, so a mode set without its record gives 0 and no
    // null pointer is read.
    if (g_SimulationMode == SimulationMode::OneSample && g_pOneSampleRun)
        return g_pOneSampleRun->Extractions;
    if (g_SimulationMode == SimulationMode::SeveralSamples && g_pSeveralSamplesRun)
        return g_pSeveralSamplesRun->Extractions;
    // Manual and None end here; the callers take 0 as "no automatic run".
    return 0;
}

bool EnManual() { return g_SimulationMode == SimulationMode::Manual && g_pManualRun; }

// The one-sample share of runs with the charted event at extraction j+1;
// 0 before the first run, when there is nothing to divide.
double CuotaUnaMuestra(int j)
{
    // Needs an existing one-sample record and j within 0..E, the E+1 entries of ChartTally.
    // Neither is checked here.
    const OneSampleRun& r = *g_pOneSampleRun;
    // The cast comes before the division, so 3 events in 4 runs give 0.75; whole-number division
    // would give 0.
    return r.Runs == 0 ? 0.0 : static_cast<double>(r.ChartTally[static_cast<std::size_t>(j)]) / r.Runs;
}

std::string Entero(int v) { return crt::format("%i", v); }
std::string Real(double v) { return crt::format("%f", v); }

} // namespace

// --- Charts ----------------------------------------------------------------

const char* TituloGrafico(ChartVariant v) { return v == ChartVariant::Equilibrium ? "Equilibrio" : "Valor nulo"; }

int PasoEtiquetas(int E) { return E / 10; }

int PuntosGraficoDerecho()
{
    // No default case: with warnings on, a compiler can point out a new mode that is not handled
    // here. None leaves the switch and gets 0.
    switch (g_SimulationMode) {
    case SimulationMode::OneSample:
        // The tallies also hold an entry 0, so E = 20 makes 21 points.
        return ExtraccionesAutomaticas() + 1;
    case SimulationMode::SeveralSamples:
        return ExtraccionesAutomaticas() + 10;
    case SimulationMode::Manual:
        return kPasosManuales;
    case SimulationMode::None:
        break;
    }
    return 0;
}

// This is the index limit that ValorGraficoDerecho relies on, so each count must not exceed the
// length of the vector or array read for that mode.
int ValoresGraficoDerecho()
{
    switch (g_SimulationMode) {
    case SimulationMode::OneSample:
        return ExtraccionesAutomaticas() + 1;
    case SimulationMode::SeveralSamples:
        return ExtraccionesAutomaticas();
    case SimulationMode::Manual:
        return kPasosManuales;
    case SimulationMode::None:
        break;
    }
    return 0;
}

float ValorGraficoDerecho(int j)
{
    // The limit is the number of values, not of points. Several samples with E = 50 have 60 points
    // but only 50 entries in Result, so j = 50..59 gives 0 here and does not read past the end.
    if (j < 0 || j >= ValoresGraficoDerecho())
        return 0.0f;
    const auto i = static_cast<std::size_t>(j);
    switch (g_SimulationMode) {
    case SimulationMode::OneSample:
        return static_cast<float>(CuotaUnaMuestra(j));
    case SimulationMode::SeveralSamples:
        return g_pSeveralSamplesRun->Result[i];
    case SimulationMode::Manual:
        return static_cast<float>(g_pManualRun->EquilibriumMarks[i]);
    case SimulationMode::None:
        break;
    }
    return 0.0f;
}

// --- Data table ------------------------------------------------------------

int FilasTabla()
{
    // Grows by one with each manual step, so a new series has no rows yet.
    if (EnManual())
        return g_pManualRun->Steps;
    return ExtraccionesAutomaticas();
}

int PrimeraFilaAlAbrir()
{
    // Holds even before the first step, when FilasTabla is still 0.
    if (EnManual())
        return 1;
    const int E = ExtraccionesAutomaticas();
    if (E == 0)
        return 0;
    // Opens on the last hundred rows: E = 250 gives 151, for rows 151..250. At E = 100 both
    // branches would give 1.
    return E > 100 ? E - 99 : 1;
}

std::optional<int> PrimeraFilaUltimas()
{
    const int E = ExtraccionesAutomaticas();
    if (E == 0)
        return std::nullopt;
    // E = 250 gives 151, the same row as on opening.
    return E - 99;
}

int MayorPrimeraFila()
{
    // The fixed length of a series, not Steps, so a row that has not been drawn yet can be asked
    // for; CeldasFila answers it with no cells.
    if (EnManual())
        return kPasosManuales;
    return ExtraccionesAutomaticas();
}

std::vector<std::string> CeldasFila(int k)
{
    // Keeps every index below inside its record. It also ends the call in mode None, where
    // FilasTabla is 0.
    if (k < 1 || k > FilasTabla())
        return {};
    // Column 2 reads entry k-2 (extraction k-1, like column 1); row 1 has
    // none and shows 0.
    const auto a = static_cast<std::size_t>(k - 1);
    const bool primera = k == 1;
    // The index is unsigned, so a - 1 in row 1 would wrap to a huge value. There b stays 0 and
    // primera selects the fixed text. Row 5 has a = 4 and b = 3.
    const auto b = primera ? 0 : a - 1;
    const std::string ceroReal = Real(0.0);

    if (EnManual()) {
        const ManualRun& r = *g_pManualRun;
        // Trajectory starts with the count before any draw, so row 1 of a series with 16 balls
        // shows 16.
        return {Entero(r.Trajectory[a]), primera ? Entero(0) : Entero(r.EquilibriumMarks[b]), Entero(r.NullMarks[a])};
    }
    if (g_SimulationMode == SimulationMode::OneSample) {
        const OneSampleRun& r = *g_pOneSampleRun;
        // Equilibrium stays in column 2 and the null value in column 3 whichever event is charted,
        // so the two tallies swap places with the variant. Only the charted equilibrium is divided
        // by Runs; the other cells are plain counts.
        if (r.Variant == ChartVariant::Equilibrium)
            return {Entero(r.Trajectory[a]), primera ? ceroReal : Real(CuotaUnaMuestra(k - 2)),
                Entero(r.OtherTally[a])};
        return {Entero(r.Trajectory[a]), primera ? ceroReal : Entero(r.OtherTally[b]), Entero(r.ChartTally[a])};
    }
    // Only several samples can get here, because the check on k has already returned for None.
    // This record keeps no trajectory, so column 1 is a constant 0.
    const SeveralSamplesRun& r = *g_pSeveralSamplesRun;
    if (r.Variant == ChartVariant::Equilibrium)
        return {Entero(0), Real(r.Result[a]), Real(r.Other[a])};
    return {Entero(0), primera ? ceroReal : Real(r.Other[b]), Real(r.Result[a])};
}

// --- Data file -------------------------------------------------------------

int FilasFichero()
{
    // Independent of Steps, unlike FilasTabla: a series stopped after 10 extractions still writes
    // 51 lines.
    if (EnManual())
        return kPasosManuales;
    return ExtraccionesAutomaticas();
}

std::string LineaFichero(int i)
{
    if (i < 1 || i > FilasFichero())
        return {};
    const auto a = static_cast<std::size_t>(i - 1);
    if (EnManual()) {
        const ManualRun& r = *g_pManualRun;
        return crt::format(
            "%i\t%i\t%i\t%i\n", i, r.Trajectory[a], r.EquilibriumMarks[a], r.NullMarks[a]);
    }
    if (g_SimulationMode == SimulationMode::OneSample) {
        // The raw tallies, not divided by Runs.
        const OneSampleRun& r = *g_pOneSampleRun;
        // The charted event's tally is the second field in both orders. The trajectory is third
        // when equilibrium is charted and fourth otherwise, so whoever reads the file needs to
        // know the variant.
        if (r.Variant == ChartVariant::Equilibrium)
            return crt::format("%i\t%i\t%i\t%i\n", i, r.ChartTally[a], r.Trajectory[a], r.OtherTally[a]);
        return crt::format("%i\t%i\t%i\t%i\n", i, r.ChartTally[a], r.OtherTally[a], r.Trajectory[a]);
    }
    // The equilibrium share first, then the null-value share.
    const SeveralSamplesRun& r = *g_pSeveralSamplesRun;
    const bool equilibrio = r.Variant == ChartVariant::Equilibrium;
    return crt::format("%i\t%f\t%f\n", i, equilibrio ? r.Result[a] : r.Other[a], equilibrio ? r.Other[a] : r.Result[a]);
}

std::string BloqueFinalFichero()
{
    std::string s;
    int N = 0;
    if (EnManual()) {
        s = "\n\nOpción Manual";
        N = g_pManualRun->BallCount;
    } else if (g_SimulationMode == SimulationMode::OneSample && g_pOneSampleRun) {
        s = "\n\nOpción Automático";
        N = g_pOneSampleRun->BallCount;
    } else if (g_SimulationMode == SimulationMode::SeveralSamples && g_pSeveralSamplesRun) {
        s = "\n\nOpción Muestreo";
        N = g_pSeveralSamplesRun->BallCount;
    } else {
        // Still empty: without a record there is no closing text.
        return s;
    }
    s += crt::format("\nEl número de partículas iniciales es de %i\n ", N);
    // A manual series has no chosen number of extractions, and ExtraccionesAutomaticas would give
    // 0 for it.
    if (g_SimulationMode != SimulationMode::Manual)
        s += crt::format("\nEl número de extracciones es de %i", ExtraccionesAutomaticas());
    // The record can be read without another test, since the chain above returns when it does not
    // exist.
    if (g_SimulationMode == SimulationMode::SeveralSamples)
        s += crt::format("\nEl número de muestras tomadas es de %i ", g_pSeveralSamplesRun->Samples);
    s += "\n\n\nPrograma\tBrastel";
    s += "\n\n\nVexmoro";
    return s;
}

std::string ContenidoFichero()
{
    std::string s;
    // In mode None this is 0 and the closing block is empty, so the whole content is an empty
    // string.
    const int filas = FilasFichero();
    for (int i = 1; i <= filas; ++i)
        s += LineaFichero(i);
    return s + BloqueFinalFichero();
}
