/*
 * Holds the experiment set up by the options dialogs and carries out its runs. Accepted options
 * replace the old record and set the mode; CorridaAutomatica or PasoManual then finds the record
 * by that mode, moves balls at random between the containers, and writes the tallies and
 * trajectories that the charts are drawn from. Picture changes go out through the callbacks in
 * AvisosCorrida, and only when the state differs from g_PictureState.
 */
#include "modules/brastel/experimento.h"

#include "platform/crt.h"

#include <algorithm>

constexpr SimulationMode kModoInicial = SimulationMode::None;

// Mode and record go together: outside None, the record of that mode is the one that exists.
// LiberaTablas and the Acepta functions keep it so, and the runs still test both.
SimulationMode g_SimulationMode = kModoInicial;
std::int16_t g_PictureState = kDibujoInicial;
int g_AutomaticChoice = kEleccionUnaMuestra;
std::unique_ptr<OneSampleRun> g_pOneSampleRun;
std::unique_ptr<SeveralSamplesRun> g_pSeveralSamplesRun;
std::unique_ptr<ManualRun> g_pManualRun;

const plat::Box kLimiteManual = {" Pulse de nuevo Opciones Manual ", " Mensaje de error "};

const plat::Box kUnaMuestraBolasNegativas = {
    "Error 1002: No se permite un número negativo de bolas", "Mensaje de Error"};
const plat::Box kUnaMuestraConjuntoVacio = {"Error 1002: No se permite conjunto vacío ", "Mensaje de Error "};
const plat::Box kUnaMuestraExtraccionesNulas = {
    " Error 1003: No puede haber un número nulo de extracciones ", "Mensaje de Error "};
const plat::Box kUnaMuestraExtraccionesNegativas = {
    " Error 1002: No se permite un número negativo de extracciones", "Mensaje de Error "};
const plat::Box kUnaMuestraSinEquilibrio = {"Error 1004: Nunca se alcanzará el equilibrio ", " Mensaje de error"};
const plat::Box kUnaMuestraMaximoBolas = {"Warning: Número máximo de bolas 50", "Aviso"};
const plat::Box kUnaMuestraMaximoExtracciones = {"Warning: Número máximo de extracciones 2000", "Aviso"};
const plat::Box kManualConjuntoVacio = {" Error 1002: No se permite el conjunto vacío ", " Mensaje de Error "};
const plat::Box kManualBolasNegativas = {
    " Error 1002: No se permite un número negativo de bolas", "Mensaje de Error"};
const plat::Box kManualMaximoBolas = {" Warning: Número máximo de bolas rojas es 50", "Aviso"};
const plat::Box kVariasMuestrasBolasImpares = {" Warning 1005: Nunca se alcanzará el equilibrio ", "Mensaje"};
const plat::Box kVariasMuestrasSinEquilibrio = {
    "Error 1004: Nunca se alcanzará el equilibrio", " Mensaje de error "};

// --- State -----------------------------------------------------------------

void LiberaTablas()
{
    g_pOneSampleRun.reset();
    g_pSeveralSamplesRun.reset();
    g_pManualRun.reset();
    // Without this the mode would name a record that is gone.
    g_SimulationMode = kModoInicial;
}

void DescartaResultados()
{
    LiberaTablas();
    // LiberaTablas leaves the picture state alone. It goes back here because the dialog shows the
    // start picture again, and the next run must be able to announce its first state.
    g_PictureState = kDibujoInicial;
}

void IniciaEstadoDifusion()
{
    DescartaResultados();
    g_AutomaticChoice = kEleccionUnaMuestra;
}

// --- Option dialogs ----------------------------------------------------------

namespace {

std::vector<std::int32_t> BolasEnA(int N)
{
    // N must not be negative, since the cast would turn it into a huge size; the callers check the
    // range first.
    std::vector<std::int32_t> b(static_cast<std::size_t>(N));
    ResetBalls(b.data(), N);
    return b;
}

} // namespace

// The first check that fails gives the only message: N = 0 with E = 0 reports the empty set. With
// N = 50, E = 25 is refused for lack of equilibrium and 26 passes that check. A refusal returns
// before any global changes, so an earlier record stays.
ResultadoOpciones AceptaUnaMuestra(const OpcionesUnaMuestra& o)
{
    const int N = o.nBolas;
    const int E = o.nExtracciones;
    const plat::Box* fallo = nullptr;
    if (N < 0)
        fallo = &kUnaMuestraBolasNegativas;
    else if (N == 0)
        fallo = &kUnaMuestraConjuntoVacio;
    else if (E == 0)
        fallo = &kUnaMuestraExtraccionesNulas;
    else if (E < 0)
        fallo = &kUnaMuestraExtraccionesNegativas;
    else if (E <= N / 2)
        fallo = &kUnaMuestraSinEquilibrio;
    else if (N > kMaxBolas)
        fallo = &kUnaMuestraMaximoBolas;
    else if (E > kMaxExtracciones)
        fallo = &kUnaMuestraMaximoExtracciones;
    if (fallo)
        return {{*fallo}, false};

    LiberaTablas();
    auto r = std::make_unique<OneSampleRun>();
    r->BallCount = N;
    r->Extractions = E;
    r->Variant = o.nGrafico;
    r->Balls = BolasEnA(N);
    // One entry more than extractions, because Trajectory keeps the start at index 0 and the count
    // after extraction l at l + 1. With E = 100 the last write is at index 100.
    const auto entradas = static_cast<std::size_t>(E) + 1;
    r->ChartTally.assign(entradas, 0);
    r->OtherTally.assign(entradas, 0);
    r->HalfLine.assign(entradas, N / 2);
    r->Trajectory.assign(entradas, 0);
    r->Runs = 0;
    // Record and mode are set last: if an allocation above throws, the state is mode None with no
    // record, not a half-filled one.
    g_pOneSampleRun = std::move(r);
    g_SimulationMode = SimulationMode::OneSample;
    return {{}, true};
}

ResultadoOpciones AceptaManual(const OpcionesManual& o)
{
    const int N = o.nBolas;
    const plat::Box* fallo = nullptr;
    if (N == 0)
        fallo = &kManualConjuntoVacio;
    else if (N < 0)
        fallo = &kManualBolasNegativas;
    else if (N > kMaxBolas)
        fallo = &kManualMaximoBolas;
    if (fallo)
        return {{*fallo}, false};

    LiberaTablas();
    auto r = std::make_unique<ManualRun>();
    r->BallCount = N;
    r->Balls = BolasEnA(N);
    r->Trajectory.fill(0);
    // Entry 0 is the position before the first click; the later ones stay 0 until their step is
    // done.
    r->Trajectory[0] = N;
    r->HalfLine.fill(N / 2);
    r->EquilibriumMarks.fill(0);
    r->NullMarks.fill(0);
    r->Steps = 0;
    r->EquilibriumSeen = false;
    g_pManualRun = std::move(r);
    g_SimulationMode = SimulationMode::Manual;
    return {{}, true};
}

// Values out of range are refused without a message. An odd N adds a message but does not refuse:
// N = 7 with E = 4 is accepted with one message, N = 7 with E = 3 is refused with two.
ResultadoOpciones AceptaVariasMuestras(const OpcionesVariasMuestras& o)
{
    const int N = o.nBolas;
    const int E = o.nExtracciones;
    const int S = o.nMuestras;
    if (N < 1 || N > kMaxBolas || E < 1 || E > kMaxExtracciones || S < kMinMuestras || S > kMaxMuestras)
        return {{}, false};
    ResultadoOpciones res;
    if (N % 2 != 0)
        res.mensajes.push_back(kVariasMuestrasBolasImpares);
    if (E <= N / 2) {
        res.mensajes.push_back(kVariasMuestrasSinEquilibrio);
        return res;
    }

    LiberaTablas();
    auto r = std::make_unique<SeveralSamplesRun>();
    r->BallCount = N;
    r->Extractions = E;
    r->Samples = S;
    r->Variant = o.nGrafico;
    r->Balls = BolasEnA(N);
    // The start has no entry here: index j stands for extraction j + 1, so E entries are enough.
    r->Result.assign(static_cast<std::size_t>(E), 0.0f);
    r->Other.assign(static_cast<std::size_t>(E), 0.0f);
    g_pSeveralSamplesRun = std::move(r);
    g_SimulationMode = SimulationMode::SeveralSamples;
    res.aceptado = true;
    return res;
}

// --- Extraction ------------------------------------------------------------

int BolaExtraida(int r, int N, ExtractionKind kind)
{
    // 64 bits are needed: r = 32767 and N = 50 give p = 1638350, and p * 32769 is about 5.4e10.
    const auto p = static_cast<std::int64_t>(r) * N;
    // 32769 / 2^30 is the single-precision value nearest 1/32767 (slightly
    // below it), so r = 32767 still gives N and never N+1.
    const std::int64_t k = kind == ExtractionKind::Automatic ? (p * 32769) >> 30 : p >> 15;
    // The two kinds can differ near a boundary: with N = 50, r = 32112 gives ball 50 when
    // automatic and ball 49 when manual. r = 0 gives ball 1 in both.
    return static_cast<int>(k) + 1;
}

// A slot holds the number of a ball in A, or 0 when free. From {1, 2, 3}, moving 2 and then 1
// leaves {0, 0, 3}; moving 2 again gives {2, 0, 3}, so a ball need not return to its old slot.
void MueveBola(std::int32_t* Balls, int N, int k)
{
    for (int i = 0; i < N; ++i)
        if (Balls[i] == k) {
            Balls[i] = 0;
            // Going on from here, the second loop would put the ball straight back into A.
            return;
        }
    // Ball k is in B, so fewer than N balls are in A and a slot is free.
    for (int i = 0; i < N; ++i)
        if (Balls[i] == 0) {
            Balls[i] = k;
            return;
        }
}

void ExtractBall(std::int32_t* Balls, int N, ExtractionKind kind)
{
    MueveBola(Balls, N, BolaExtraida(crt::rand(), N, kind));
}

Recuento CountBalls(const std::int32_t* Balls, int N)
{
    int enA = 0;
    for (int i = 0; i < N; ++i)
        enA += Balls[i] != 0;
    // B has no array of its own: its balls are those missing from A.
    return {enA, N - enA};
}

void ResetBalls(std::int32_t* Balls, int N)
{
    for (int i = 0; i < N; ++i)
        Balls[i] = i + 1;
}

// --- Container pictures ----------------------------------------------------

int EstadoContenedor(int a, int N)
{
    // Levels are compared in whole numbers, as ten times a against tenths of h. With N = 50, h is
    // 25: 50 balls give state 1, 45 to 49 state 2, 40 to 44 state 3 and 30 to 34 state 5.
    const int h = N / 2;
    if (a == 2 * h)
        return 1;
    // Tenths of h for states 2..5 and 7..10.
    static constexpr int kAltos[] = {18, 16, 14, 12};
    static constexpr int kBajos[] = {8, 6, 4, 2};
    for (int i = 0; i < 4; ++i)
        if (10 * a >= kAltos[i] * h)
            return 2 + i;
    if (a == h)
        return 6;
    // With N = 50, 26 to 29 balls also end in state 7, together with 20 to 24, because the upper
    // levels and exact equilibrium have already been ruled out.
    for (int i = 0; i < 4; ++i)
        if (10 * a >= kBajos[i] * h)
            return 7 + i;
    if (a == 0)
        return 11;
    // Too few balls for state 10 but not yet none, such as 1 to 4 of 50: the picture stays as it
    // is.
    return kDibujoSinCambio;
}

int BitmapDeEstado(int estado)
{
    // Indexed directly by state, so estado must lie between 0 and 11.
    static constexpr int kBitmaps[12] = {133, 147, 138, 140, 131, 136, 134, 134, 137, 139, 130, 135};
    return kBitmaps[estado];
}

void SetContainerPicture(int estado, bool pausa, const AvisosCorrida& avisos)
{
    if (g_PictureState == estado)
        return;
    // Stored before the callback and even when there is none, so the state follows the run whether
    // or not anyone listens.
    g_PictureState = static_cast<std::int16_t>(estado);
    if (avisos.cambiaDibujo)
        avisos.cambiaDibujo(estado, pausa);
}

void UpdateContainerPicture(int a, int N, bool pausa, const AvisosCorrida& avisos)
{
    const int estado = EstadoContenedor(a, N);
    if (estado != kDibujoSinCambio)
        SetContainerPicture(estado, pausa, avisos);
}

// The result is used as a divisor, hence the minimum of 1: E = 4 would otherwise give 0. E = 100
// gives 20, so the picture is sampled at extractions 0, 20, 40, 60 and 80.
int PasoDibujo(int E) { return std::max(1, E / 5); }

// --- Runs ------------------------------------------------------------------

namespace {

constexpr int kDibujoEquilibrio = 6;
constexpr int kDibujoVacio = 11;

// One click in mode OneSample. Equilibrium counts at its first occurrence
// in the run, the null value at every extraction after which A is empty;
// the two cannot happen at once (N >= 1). Every picture change pauses.
void SimulaUnaMuestra(OneSampleRun& r, const AvisosCorrida& avisos)
{
    const int N = r.BallCount;
    const int E = r.Extractions;
    const bool equilibrioEnGrafico = r.Variant == ChartVariant::Equilibrium;
    std::int32_t* cuentaEquilibrio = equilibrioEnGrafico ? r.ChartTally.data() : r.OtherTally.data();
    std::int32_t* cuentaVacio = equilibrioEnGrafico ? r.OtherTally.data() : r.ChartTally.data();
    const int paso = PasoDibujo(E);

    // The tallies add up from click to click and Runs counts the clicks, while Trajectory is
    // overwritten and keeps the last run alone.
    r.Runs += 1;
    r.Trajectory[0] = N;
    bool equilibrioVisto = false;
    for (int l = 0; l < E; ++l) {
        ExtractBall(r.Balls.data(), N, ExtractionKind::Automatic);
        const Recuento c = CountBalls(r.Balls.data(), N);
        // The sampled picture comes first, so that the picture of an event in the same extraction
        // is the one left showing.
        if (l % paso == 0)
            UpdateContainerPicture(c.inA, N, true, avisos);
        if (!equilibrioVisto && c.inA == c.inB) {
            cuentaEquilibrio[l] += 1;
            equilibrioVisto = true;
            SetContainerPicture(kDibujoEquilibrio, true, avisos);
        }
        if (c.inB == N) {
            cuentaVacio[l] += 1;
            SetContainerPicture(kDibujoVacio, true, avisos);
        }
        r.Trajectory[static_cast<std::size_t>(l) + 1] = c.inA;
    }
    // The next click must start with all the balls in A again.
    ResetBalls(r.Balls.data(), N);
}

// One click in mode SeveralSamples. A sample ends at the first occurrence
// of the charted event; the other event is counted where it happens
// (equilibrium only once in a sample). Nothing pauses.
void SimulaVariasMuestras(SeveralSamplesRun& r, const AvisosCorrida& avisos)
{
    const int N = r.BallCount;
    const int E = r.Extractions;
    const int S = r.Samples;
    const bool equilibrioEnGrafico = r.Variant == ChartVariant::Equilibrium;
    // Null-value runs show the picture only at some extractions of some
    // samples.
    const int pasoExtracciones = PasoDibujo(E);
    // S = 3 gives 1, and S = 20 gives 4, which samples 0, 4, 8, 12 and 16. It is a divisor below,
    // so S must be at least 2.
    const int pasoMuestras = S < 5 ? S / 2 : S / 5;

    // Result holds the counts of this run until they become shares.
    std::fill(r.Result.begin(), r.Result.end(), 0.0f);
    // Unlike the tallies of one sample, these start from zero at every click; they still hold the
    // shares of the previous one.
    std::fill(r.Other.begin(), r.Other.end(), 0.0f);
    for (int i = 0; i < S; ++i) {
        bool equilibrioVisto = false;
        for (int j = 0; j < E; ++j) {
            ExtractBall(r.Balls.data(), N, ExtractionKind::Automatic);
            const Recuento c = CountBalls(r.Balls.data(), N);
            bool termina = false;
            if (equilibrioEnGrafico) {
                UpdateContainerPicture(c.inA, N, false, avisos);
                if (c.inA == c.inB) {
                    r.Result[j] += 1;
                    termina = true;
                } else if (c.inB == N) {
                    // inA changes by one at each extraction, so with an even N it meets
                    // equilibrium, and the sample ends, before A can empty. This branch therefore
                    // counts only for an odd N, and may do so several times in a sample.
                    r.Other[j] += 1;
                    SetContainerPicture(kDibujoVacio, false, avisos);
                }
            } else {
                if (j % pasoExtracciones == 0 && i % pasoMuestras == 0)
                    UpdateContainerPicture(c.inA, N, false, avisos);
                if (c.inB == N) {
                    r.Result[j] += 1;
                    SetContainerPicture(kDibujoVacio, false, avisos);
                    termina = true;
                } else if (!equilibrioVisto && c.inA == c.inB) {
                    r.Other[j] += 1;
                    equilibrioVisto = true;
                    SetContainerPicture(kDibujoEquilibrio, false, avisos);
                }
            }
            if (termina)
                break;
            if (avisos.repinta)
                avisos.repinta();
        }
        // A sample that ended early leaves the balls where the event found them; without the reset
        // the next one would start from there.
        ResetBalls(r.Balls.data(), N);
    }
    // If 5 of 20 samples end at the third extraction, Result[2] becomes 0.25. Samples that never
    // meet the event add nothing, so the shares can total less than 1.
    const auto muestras = static_cast<float>(S);
    for (float& v : r.Result)
        v = v / muestras;
    for (float& v : r.Other)
        v = v / muestras;
}

} // namespace

// The returned mode tells the caller which charts to draw. In manual mode nothing is run and no
// random number is used up.
SimulationMode CorridaAutomatica(const AvisosCorrida& avisos)
{
    if (g_SimulationMode == SimulationMode::OneSample && g_pOneSampleRun) {
        SimulaUnaMuestra(*g_pOneSampleRun, avisos);
        return SimulationMode::OneSample;
    }
    if (g_SimulationMode == SimulationMode::SeveralSamples && g_pSeveralSamplesRun) {
        SimulaVariasMuestras(*g_pSeveralSamplesRun, avisos);
        return SimulationMode::SeveralSamples;
    }
    return SimulationMode::None;
}

// Changes nothing; Hecho here means that a step can be made. The dialog asks first, so that it can
// show the limit message without touching its charts.
ResultadoPasoManual CompruebaPasoManual()
{
    if (g_SimulationMode != SimulationMode::Manual || !g_pManualRun)
        return ResultadoPasoManual::FueraDeModo;
    if (g_pManualRun->Steps >= kPasosManuales)
        return ResultadoPasoManual::Limite;
    return ResultadoPasoManual::Hecho;
}

ResultadoPasoManual PasoManual(const AvisosCorrida& avisos)
{
    const ResultadoPasoManual res = CompruebaPasoManual();
    if (res != ResultadoPasoManual::Hecho)
        return res;
    ManualRun& r = *g_pManualRun;
    const int N = r.BallCount;
    // The third click finds Steps at 2: it marks events at index 2 and writes the count at
    // Trajectory[3], since entry 0 is the start.
    const auto paso = static_cast<std::size_t>(r.Steps);
    ExtractBall(r.Balls.data(), N, ExtractionKind::Manual);
    const Recuento c = CountBalls(r.Balls.data(), N);
    r.Trajectory[paso + 1] = c.inA;
    UpdateContainerPicture(c.inA, N, false, avisos);
    if (!r.EquilibriumSeen && c.inA == c.inB) {
        r.EquilibriumSeen = true;
        r.EquilibriumMarks[paso] = 1;
    }
    // Marked at every step that leaves A empty, whereas equilibrium is marked only the first time.
    if (c.inB == N)
        r.NullMarks[paso] = 1;
    // The balls are not reset, so the next click goes on from this position.
    r.Steps += 1;
    return res;
}
