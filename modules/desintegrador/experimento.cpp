// The decay module's state, its commands and panels, and its table and file.
#include "modules/desintegrador/experimento.h"

#include "platform/crt.h"

#include <algorithm>

// After any run or accepted panel that sets a mode, one side holds 1 or 2 and the other 0; both
// stand at 1 only in the start state. ExperimentoActual and the discards rely on this, so code
// that makes one side current must zero the other.
std::int16_t g_nModoManual = 1;
std::int16_t g_nModoAutomatico = 1;
bool g_bDefectoManual = true;
bool g_bDefectoAutomatico = true;
int g_nVariableManual = 0;
int g_nVariableAutomatica = 0;
bool g_bHayDatos = false;
bool g_bDatosVigentes = false;
int g_nMuestrasManual = 0;

float g_fLambdaManual = LAMBDA_DEFECTO;
int g_nParticulasManual = PARTICULAS_DEFECTO;
std::optional<std::vector<float>> g_pMuestraManual;
// The manual default run has this fixed array of its own, so it needs no store and leaves
// g_pMuestraManual alone. ExperimentoActual tells the two apart by g_bDefectoManual.
float g_fMuestraDefecto[PARTICULAS_DEFECTO];

float g_fLambdaAutomatica = LAMBDA_DEFECTO;
int g_nTotalAutomatico = PARTICULAS_DEFECTO;
std::optional<std::vector<float>> g_pMuestraAutomatica;

float g_fLambdaPoisson = 0.0f;
int g_nTiempoPoisson = 0;
float g_fTiemposPoisson[MAX_SORTEOS];
int g_nTiemposUltimaMuestra = 0;
int g_nCuentasPoisson[MAX_SORTEOS];
float g_fFrecuenciasPoisson[MAX_SORTEOS];
int g_nMaximoPoisson = 0;

float g_fLambdaPoissonAuto = 0.0f;
int g_nTiempoPoissonAuto = 0;
int g_nSimulacionesPoisson = 0;
float g_fTiemposPoissonAuto[MAX_SORTEOS];
int g_nTiemposUltimaMuestraAuto = 0;
int g_nCuentasPoissonAuto[MAX_SORTEOS];
float g_fFrecuenciasPoissonAuto[MAX_SORTEOS];
int g_nMaximoPoissonAuto = 0;
float g_fDensidadMedia[NUM_CLASES];

namespace {

constexpr const char* kTituloInformacion = "Información";
constexpr const char* kTituloError = "Mensaje de Error";

// The four values go together: a largest count left over from old tallies would stretch the chart
// window and add lines of zero frequency to the file.
void BorraTallas(int* cuentas, float* frecuencias, int& mayor, int& ultimos)
{
    std::fill(cuentas, cuentas + MAX_SORTEOS, 0);
    PonerACero(frecuencias, MAX_SORTEOS);
    mayor = 0;
    ultimos = 0;
}

void BorraTallasManuales()
{
    BorraTallas(g_nCuentasPoisson, g_fFrecuenciasPoisson, g_nMaximoPoisson, g_nTiemposUltimaMuestra);
}

void BorraTallasAutomaticas()
{
    BorraTallas(g_nCuentasPoissonAuto, g_fFrecuenciasPoissonAuto, g_nMaximoPoissonAuto, g_nTiemposUltimaMuestraAuto);
}

// muestras must be at least 1. ClicManual adds its click before the division and panel 135 refuses
// zero simulations, so both callers meet this. A count seen in 3 of 12 samples gives 0.25.
void CalculaFrecuencias(const int* cuentas, float* frecuencias, int muestras)
{
    for (int c = 0; c < MAX_SORTEOS; ++c)
        frecuencias[c] = static_cast<float>(static_cast<double>(cuentas[c]) / muestras);
}

// The store discarded by both option commands: the one of the exponential
// experiment that is current.
void DescartaAlmacenActual()
{
    // The mode stays at 1 although the store is gone. Until a panel is accepted, EfectoClicManual
    // then answers NadaExponencial instead of running on an absent vector.
    if (g_nModoManual == 1)
        g_pMuestraManual.reset();
    if (g_nModoAutomatico == 1 && g_nModoManual == 0)
        g_pMuestraAutomatica.reset();
}

// almacen must have room for n floats, since the run writes every lifetime into it. The data are
// marked current only after the run returns, so following an option command ExperimentoActual
// still says Ninguno while fase is being called.
ResultadoClic Exponencial(EfectoClic efecto, float lambda, int n, float* almacen, const AvisoFase& fase)
{
    ResultadoClic r;
    r.efecto = efecto;
    r.nContador = n;
    CorridaExponencial(lambda, n, almacen, r.exponencial, fase);
    g_bDatosVigentes = true;
    return r;
}

// The tallies build up from click to click, while the density is that of the newest sample alone.
// The sample must come first, because the frequencies and the window read the counts and the
// largest count that it updates.
ResultadoClic ClicPoissonManual()
{
    ResultadoClic r;
    r.efecto = EfectoClic::Poisson;
    r.nContador = MuestraPoisson(Lado::Manual, r.poisson.fDensidad, r.poisson.fTeorica);
    // Every frequency is worked out again, as the divisor grows with each click: a count seen once
    // stands at 1.0 after the first sample and at 0.5 after a second one with another count.
    CalculaFrecuencias(g_nCuentasPoisson, g_fFrecuenciasPoisson, g_nMuestrasManual);
    r.poisson.ventana = CalculaVentana(g_fLambdaPoisson, g_nTiempoPoisson, g_nMaximoPoisson);
    // The result points at the module's array and holds no copy, so a result kept from an earlier
    // click shows the frequencies of the latest one.
    r.poisson.pFrecuencias = g_fFrecuenciasPoisson;
    g_bDatosVigentes = true;
    return r;
}

// Unlike the manual side, each click starts from empty tallies. Densities are summed bin by bin
// over the s samples and divided at the end; the count and the theory in the result are those of
// the last sample, each pass overwriting the one before.
ResultadoClic ClicPoissonAutomatico(const AvisoMuestra& muestra)
{
    const int s = g_nSimulacionesPoisson;
    BorraTallasAutomaticas();
    PonerACero(g_fDensidadMedia, NUM_CLASES);
    ResultadoClic r;
    r.efecto = EfectoClic::Poisson;
    float densidad[NUM_CLASES];
    for (int i = 0; i < s; ++i) {
        r.nContador = MuestraPoisson(Lado::Automatico, densidad, r.poisson.fTeorica);
        for (int j = 0; j < NUM_CLASES; ++j)
            g_fDensidadMedia[j] += densidad[j];
        // An empty std::function tests false; calling it would throw, and the parameter is empty
        // by default.
        if (muestra)
            muestra(i, r.nContador);
    }
    for (int j = 0; j < NUM_CLASES; ++j) {
        g_fDensidadMedia[j] = static_cast<float>(static_cast<double>(g_fDensidadMedia[j]) / s);
        r.poisson.fDensidad[j] = g_fDensidadMedia[j];
    }
    CalculaFrecuencias(g_nCuentasPoissonAuto, g_fFrecuenciasPoissonAuto, s);
    r.poisson.ventana = CalculaVentana(g_fLambdaPoissonAuto, g_nTiempoPoissonAuto, g_nMaximoPoissonAuto);
    r.poisson.pFrecuencias = g_fFrecuenciasPoissonAuto;
    g_bDatosVigentes = true;
    return r;
}

} // namespace

// Repeats the initial values of the definitions above, so a new state variable has to be added in
// both places. Resetting the two optionals also frees their vectors.
void IniciaEstadoDesintegrador()
{
    g_nModoManual = 1;
    g_nModoAutomatico = 1;
    g_bDefectoManual = true;
    g_bDefectoAutomatico = true;
    g_nVariableManual = 0;
    g_nVariableAutomatica = 0;
    g_bHayDatos = false;
    g_bDatosVigentes = false;
    g_nMuestrasManual = 0;

    g_fLambdaManual = LAMBDA_DEFECTO;
    g_nParticulasManual = PARTICULAS_DEFECTO;
    g_pMuestraManual.reset();
    PonerACero(g_fMuestraDefecto, PARTICULAS_DEFECTO);

    g_fLambdaAutomatica = LAMBDA_DEFECTO;
    g_nTotalAutomatico = PARTICULAS_DEFECTO;
    g_pMuestraAutomatica.reset();

    g_fLambdaPoisson = 0.0f;
    g_nTiempoPoisson = 0;
    PonerACero(g_fTiemposPoisson, MAX_SORTEOS);
    BorraTallasManuales();

    g_fLambdaPoissonAuto = 0.0f;
    g_nTiempoPoissonAuto = 0;
    g_nSimulacionesPoisson = 0;
    PonerACero(g_fTiemposPoissonAuto, MAX_SORTEOS);
    BorraTallasAutomaticas();
    PonerACero(g_fDensidadMedia, NUM_CLASES);
}

// --- Texts -----------------------------------------------------------------

const plat::Box kAvisoLambdaMayor = {"No se permite una lambda mayor que 10", "", MB_OK | MB_ICONEXCLAMATION, true};
const plat::Box kAvisoLambdaMenor = {"No se permite una lambda menor que 0.01", "", MB_OK | MB_ICONEXCLAMATION, true};
const plat::Box kAvisoMaximoMuestras = {
    "El número máximo de muestras es de 10000, se recuerda que el número total de muestras es el producto "
    "delnúmero de simulaciones por el número de partículas iniciales en cada muestra",
    kTituloInformacion, MB_ICONINFORMATION};
const plat::Box kAvisoNegativos = {"No se permiten números negativos", kTituloError, MB_ICONERROR};
const plat::Box kAvisoNuloParticulas = {
    "Error 1003: No puede haber un número nulo de partículas o simulaciones", kTituloError, MB_ICONERROR};
const plat::Box kAvisoNegativosPoisson = {"Error 1002: No se permiten números negativos", kTituloError, MB_ICONERROR};
const plat::Box kAvisoNuloSimulaciones = {
    "Error 1003: No puede haber un número nulo de simulaciones", kTituloError, MB_ICONERROR};
const plat::Box kAvisoMaximoSimulaciones = {
    "El número máximo de simulaciones es de 10000", kTituloInformacion, MB_ICONINFORMATION};
const plat::Box kAvisoTiempoLimitado = {
    "Para una lambda mayor que uno el tiempo de observación está limitado a 100", kTituloInformacion,
    MB_ICONINFORMATION};

const char* const kTextoNoHayDatos = "No hay datos";
const char* const kTextoSalir = "¿Realmente desea salir de la aplicación?";
const char* const kEjeTiempo = "tiempo";
const char* const kEjeParticulas = "Nº partículas";
const char* const kSufijoFichero = "_desintegrador.wvk";

// --- Commands --------------------------------------------------------------

EfectoClic EfectoClicManual()
{
    // The armed default run outranks variable and mode, whatever the panels last stored.
    if (g_bDefectoManual)
        return EfectoClic::PorDefecto;
    // The chooser sets the variable and the panel sets the mode, so they can disagree. With
    // Poisson chosen (variable 1) but its panel never accepted, the mode is not 2 and the click
    // draws nothing.
    if (g_nVariableManual == 0)
        return g_nModoManual == 1 && g_pMuestraManual ? EfectoClic::Exponencial : EfectoClic::NadaExponencial;
    return g_nModoManual == 2 ? EfectoClic::Poisson : EfectoClic::NadaPoisson;
}

EfectoClic EfectoClicAutomatico()
{
    if (g_bDefectoAutomatico)
        return EfectoClic::PorDefecto;
    if (g_nVariableAutomatica == 0)
        return g_nModoAutomatico == 1 && g_pMuestraAutomatica ? EfectoClic::Exponencial
                                                               : EfectoClic::NadaExponencial;
    return g_nModoAutomatico == 2 ? EfectoClic::Poisson : EfectoClic::NadaPoisson;
}

ResultadoClic SimulacionManualPorDefecto()
{
    g_nModoManual = 1;
    PonerACero(g_fMuestraDefecto, PARTICULAS_DEFECTO);
    g_nVariableManual = 0;
    g_nModoAutomatico = 0;
    // ClicManual returns through here before reaching its own increment, so the click is counted
    // once.
    g_nMuestrasManual += 1;
    // The closing block of the file reads these two globals for the default run as well, so they
    // must hold the default's values and not those of an earlier panel.
    g_nParticulasManual = PARTICULAS_DEFECTO;
    g_fLambdaManual = LAMBDA_DEFECTO;
    ResultadoClic r = Exponencial(EfectoClic::PorDefecto, LAMBDA_DEFECTO, PARTICULAS_DEFECTO, g_fMuestraDefecto, {});
    g_bHayDatos = true;
    return r;
}

ResultadoClic SimulacionAutomaticaPorDefecto(const AvisoFase& fase)
{
    // Replaces any earlier store, so pointers into the old vector end here. It has to come before
    // data() is taken for the run.
    g_pMuestraAutomatica.emplace(PARTICULAS_DEFECTO, 0.0f);
    g_bHayDatos = true;
    g_nVariableAutomatica = 0;
    g_nModoAutomatico = 1;
    g_nModoManual = 0;
    g_nTotalAutomatico = PARTICULAS_DEFECTO;
    g_fLambdaAutomatica = LAMBDA_DEFECTO;
    return Exponencial(EfectoClic::PorDefecto, LAMBDA_DEFECTO, PARTICULAS_DEFECTO, g_pMuestraAutomatica->data(), fase);
}

ResultadoClic ClicManual()
{
    const EfectoClic efecto = EfectoClicManual();
    if (efecto == EfectoClic::PorDefecto)
        return SimulacionManualPorDefecto();
    // Counted before the sample because ClicPoissonManual divides by it: the first click after the
    // option command divides by 1, not 0. Clicks that draw nothing are counted too.
    g_nMuestrasManual += 1;
    g_bHayDatos = true;
    // The store can be dereferenced because EfectoClicManual gives Exponencial only when it
    // exists. Its size matches g_nParticulasManual, as the panel sets both together.
    if (efecto == EfectoClic::Exponencial)
        return Exponencial(efecto, g_fLambdaManual, g_nParticulasManual, g_pMuestraManual->data(), {});
    if (efecto == EfectoClic::Poisson)
        return ClicPoissonManual();
    ResultadoClic r;
    r.efecto = efecto;
    return r;
}

ResultadoClic ClicAutomatico(const AvisoFase& fase, const AvisoMuestra& muestra)
{
    const EfectoClic efecto = EfectoClicAutomatico();
    if (efecto == EfectoClic::PorDefecto)
        return SimulacionAutomaticaPorDefecto(fase);
    g_bHayDatos = true;
    g_bDefectoAutomatico = false;
    g_bDefectoManual = true;
    if (efecto == EfectoClic::Exponencial)
        return Exponencial(efecto, g_fLambdaAutomatica, g_nTotalAutomatico, g_pMuestraAutomatica->data(), fase);
    if (efecto == EfectoClic::Poisson)
        return ClicPoissonAutomatico(muestra);
    ResultadoClic r;
    r.efecto = efecto;
    return r;
}

int FotogramaPoisson(int i, int s)
{
    // Integer division: s = 20 gives m = 3, so samples 3, 6, 9, 12, 15 and 18 show frames 1 to 6.
    // With s below 6, m is 0 and only sample 0 matches, always with frame 1.
    const int m = s / 6;
    for (int f = 1; f <= 6; ++f)
        if (i == f * m)
            return f;
    return 0;
}

// Samples run from 0 to s - 1, so frame 6 needs 6m <= s - 1. With s = 13 it falls on sample 12,
// the last one; with s = 12 it would need sample 12 while the last is 11, so it never comes.
bool ReposoFinalPoisson(int s) { return s < 6 || s % 6 == 0; }

void PreparaOpcionesManual()
{
    g_nMuestrasManual = 0;
    BorraTallasManuales();
    DescartaAlmacenActual();
    g_bDefectoManual = false;
    g_bDefectoAutomatico = true;
    g_bDatosVigentes = false;
}

void PreparaOpcionesAutomatico()
{
    // No automatic tallies are cleared here: accepting panel 135 does it, and so does every
    // automatic Poisson click.
    DescartaAlmacenActual();
    g_bDefectoManual = true;
    g_bDefectoAutomatico = false;
    g_bDatosVigentes = false;
}

void EligeVariableManual(int variable) { g_nVariableManual = variable; }
void EligeVariableAutomatica(int variable) { g_nVariableAutomatica = variable; }

void DescartaAlmacenesAlSalir()
{
    // With both modes at 1, the start state, neither test holds, but no store has been made by
    // then.
    if (g_nModoManual == 1 && g_nModoAutomatico == 0)
        g_pMuestraManual.reset();
    if (g_nModoAutomatico == 1 && g_nModoManual == 0)
        g_pMuestraAutomatica.reset();
}

// --- Panels ----------------------------------------------------------------

namespace {

// Lambda is compared in single precision, as the fields hold it, so that
// 0.01 and 10 as typed are both allowed.
const plat::Box* CompruebaLambda(float lambda)
{
    // The limits themselves are accepted. Against a double 0.01 the float 0.01, slightly smaller,
    // would be refused.
    if (lambda > MAX_LAMBDA)
        return &kAvisoLambdaMayor;
    if (lambda < MIN_LAMBDA)
        return &kAvisoLambdaMenor;
    return nullptr;
}

} // namespace

const plat::Box* AceptaPanelExponencialManual(float lambda, int particulas)
{
    if (const plat::Box* a = CompruebaLambda(lambda))
        return a;
    // Nothing is stored before the check has passed, so a refusal leaves the previous experiment
    // whole. particulas is not checked here; the caller must keep it within
    // 1..MAX_PARTICULAS_MANUAL.
    g_fLambdaManual = lambda;
    g_nParticulasManual = particulas;
    g_pMuestraManual.emplace(particulas, 0.0f);
    g_nModoManual = 1;
    g_nModoAutomatico = 0;
    return nullptr;
}

void AceptaPanelPoissonManual(float lambda, int tiempo)
{
    g_fLambdaPoisson = lambda;
    g_nTiempoPoisson = tiempo;
    // The old counts belong to another lambda and time. g_nMuestrasManual is not reset here, so
    // PreparaOpcionesManual must have run before, or the frequencies would be divided by earlier
    // clicks too.
    BorraTallasManuales();
    g_nModoAutomatico = 0;
    g_nModoManual = 2;
}

const plat::Box* AceptaPanelExponencialAutomatico(float lambda, int particulas, int simulaciones)
{
    if (const plat::Box* a = CompruebaLambda(lambda))
        return a;
    // Widened before multiplying: 100000 x 50000 is 5000000000, which does not fit in 32 bits.
    const std::int64_t total = static_cast<std::int64_t>(particulas) * simulaciones;
    // The order of the tests decides the message. -5 and -3 give 15, pass this limit and are
    // refused as negative; -200 and -100 give 20000 and get the maximum message.
    if (total > MAX_MUESTRAS_AUTOMATICAS)
        return &kAvisoMaximoMuestras;
    if (particulas < 0 || simulaciones < 0)
        return &kAvisoNegativos;
    if (particulas == 0 || simulaciones == 0)
        return &kAvisoNuloParticulas;
    g_fLambdaAutomatica = lambda;
    // The cast loses nothing, the total being within 1..10000 by now.
    g_nTotalAutomatico = static_cast<int>(total);
    g_pMuestraAutomatica.emplace(g_nTotalAutomatico, 0.0f);
    g_nModoAutomatico = 1;
    g_nModoManual = 0;
    return nullptr;
}

const plat::Box* AceptaPanelPoissonAutomatico(float lambda, int tiempo, int simulaciones)
{
    if (simulaciones < 0)
        return &kAvisoNegativosPoisson;
    if (simulaciones == 0)
        return &kAvisoNuloSimulaciones;
    if (simulaciones > MAX_SIMULACIONES_POISSON)
        return &kAvisoMaximoSimulaciones;
    // Lambda 1 is already limited, and a time of exactly 100 is still accepted: 1 with 101 is
    // refused, 0.99 with 300 passes.
    if (lambda >= 1.0f && tiempo > 100)
        return &kAvisoTiempoLimitado;
    g_fLambdaPoissonAuto = lambda;
    g_nTiempoPoissonAuto = tiempo;
    g_nSimulacionesPoisson = simulaciones;
    BorraTallasAutomaticas();
    PonerACero(g_fDensidadMedia, NUM_CLASES);
    g_nModoAutomatico = 2;
    g_nModoManual = 0;
    return nullptr;
}

// --- Table and file --------------------------------------------------------

Experimento ExperimentoActual()
{
    // The table and file functions below all choose their data through this function, so clearing
    // g_bDatosVigentes empties both at once.
    if (!g_bDatosVigentes)
        return Experimento::Ninguno;
    if (g_nModoManual == 1) {
        if (g_bDefectoManual)
            return Experimento::ExponencialManualDefecto;
        return g_pMuestraManual ? Experimento::ExponencialManual : Experimento::Ninguno;
    }
    if (g_nModoAutomatico == 1)
        return g_pMuestraAutomatica ? Experimento::ExponencialAutomatico : Experimento::Ninguno;
    if (g_nModoManual == 2)
        return Experimento::PoissonManual;
    if (g_nModoAutomatico == 2)
        return Experimento::PoissonAutomatico;
    return Experimento::Ninguno;
}

int TotalTabla()
{
    switch (ExperimentoActual()) {
    case Experimento::ExponencialManualDefecto: return PARTICULAS_DEFECTO;
    case Experimento::ExponencialManual: return g_nParticulasManual;
    case Experimento::ExponencialAutomatico: return g_nTotalAutomatico;
    // Rows are waiting times, one more than the count: a sample that counted 7 decays has 8 rows.
    case Experimento::PoissonManual: return g_nTiemposUltimaMuestra;
    case Experimento::PoissonAutomatico: return g_nTiemposUltimaMuestraAuto;
    case Experimento::Ninguno: break;
    }
    return 0;
}

int MaximoTabla()
{
    switch (ExperimentoActual()) {
    case Experimento::ExponencialManualDefecto:
    case Experimento::ExponencialManual: return MAX_PARTICULAS_MANUAL;
    case Experimento::ExponencialAutomatico: return MAX_MUESTRAS_AUTOMATICAS;
    default: return TotalTabla();
    }
}

// Rows start at 1 and are not checked against the total; the caller keeps fila within
// 1..TotalTabla(). With no current experiment any row gives 0.
float ValorTabla(int fila)
{
    switch (ExperimentoActual()) {
    case Experimento::ExponencialManualDefecto: return g_fMuestraDefecto[fila - 1];
    case Experimento::ExponencialManual: return (*g_pMuestraManual)[fila - 1];
    case Experimento::ExponencialAutomatico: return (*g_pMuestraAutomatica)[fila - 1];
    case Experimento::PoissonManual: return g_fTiemposPoisson[fila - 1];
    case Experimento::PoissonAutomatico: return g_fTiemposPoissonAuto[fila - 1];
    case Experimento::Ninguno: break;
    }
    return 0.0f;
}

std::string CeldaTabla(int fila) { return crt::format("%f", ValorTabla(fila)); }

int LineasFichero()
{
    switch (ExperimentoActual()) {
    // Counts start at 0, so a largest count of 7 makes 8 lines.
    case Experimento::PoissonManual: return g_nMaximoPoisson + 1;
    case Experimento::PoissonAutomatico: return g_nMaximoPoissonAuto + 1;
    default: return TotalTabla();
    }
}

std::string FilaFichero(int linea)
{
    // The lifetimes in draw order, or the relative frequency of the count
    // linea - 1.
    float valor;
    switch (ExperimentoActual()) {
    case Experimento::PoissonManual: valor = g_fFrecuenciasPoisson[linea - 1]; break;
    case Experimento::PoissonAutomatico: valor = g_fFrecuenciasPoissonAuto[linea - 1]; break;
    default: valor = ValorTabla(linea); break;
    }
    return crt::format("%i\t%f\n", linea, valor);
}

std::string BloqueFinalFichero()
{
    std::string s;
    const auto exponencial = [&s](const char* opcion, int particulas, float lambda) {
        s += opcion;
        s += crt::format("\nEl número de partículas iniciales es de %i\n ", particulas);
        s += crt::format("\nEl valor de la lambda muestral es : %f", lambda);
    };
    const auto poisson = [&s](const char* opcion, int tiempo, int muestras, float lambda) {
        s += opcion;
        s += crt::format("\nEl valor del tiempo de observación es  %i\n ", tiempo);
        s += crt::format("\nEl número de veces muestreado es de %i ", muestras);
        s += crt::format("\nEl valor de la lambda muestral es : %f", lambda);
    };
    switch (ExperimentoActual()) {
    // Returns before the program lines at the end are added, so without current data the block is
    // an empty string.
    case Experimento::Ninguno: return s;
    case Experimento::ExponencialManualDefecto:
    case Experimento::ExponencialManual:
        exponencial("\n\nOpción exponencial manual", g_nParticulasManual, g_fLambdaManual);
        break;
    case Experimento::ExponencialAutomatico:
        exponencial("\n\nOpción exponencial automatico", g_nTotalAutomatico, g_fLambdaAutomatica);
        break;
    case Experimento::PoissonManual:
        // The number of samples is the click count that also divides the frequencies, so both
        // parts of the file agree.
        poisson("\n\nOpción poison manual", g_nTiempoPoisson, g_nMuestrasManual, g_fLambdaPoisson);
        break;
    case Experimento::PoissonAutomatico:
        poisson("\n\nOpción poison automatico", g_nTiempoPoissonAuto, g_nSimulacionesPoisson, g_fLambdaPoissonAuto);
        break;
    }
    s += "\n\n\nPrograma\tDesintegrador";
    s += "\n\n\nVexmoro";
    return s;
}
