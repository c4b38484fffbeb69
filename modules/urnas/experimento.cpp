/*
 * Holds the urn experiment's state in globals and works on it: one Jugar draws whole samples, each
 * part by part until the rule of the chosen variable holds, and adds one value per finished sample
 * to g_aDatos. RealizaJugada loops over RealizaMuestra, which draws with Extrae, tests with
 * CumpleRegla and stores what Valor returns. The result fields, the chart tally and the file rows
 * are then derived from g_aDatos and the settings. New options go through CompruebaOpciones before
 * GuardaOpciones, and a changed experiment needs ReiniciaExperimento, since stored values do not
 * carry the settings they were drawn with.
 */
#include "modules/urnas/experimento.h"

#include "platform/crt.h"

#include <algorithm>

namespace {

// Start values, used by the definitions below and by IniciaEstadoUrnas.
constexpr int kAceptablesInicio = 50;
constexpr int kDefectuosasInicio = 50;
constexpr int kKInicio = 1;
constexpr int kMuestrasPorJugadaInicio = 1;
constexpr int kTamanoMuestraInicio = 100;
constexpr TipoVariable kVariableInicio = VAR_BINOMIAL;

// The arrays must not start zero-filled, because 0 is PIEZA_ACEPTABLE and empty entries would read
// as acceptable parts.
constexpr std::array<int, MAX_PIEZAS> SinPiezas()
{
    std::array<int, MAX_PIEZAS> a{};
    a.fill(PIEZA_NINGUNA);
    return a;
}

} // namespace

int g_nAceptables = kAceptablesInicio;
int g_nDefectuosas = kDefectuosasInicio;
int g_nAceptablesUrna = kAceptablesInicio;
int g_nDefectuosasUrna = kDefectuosasInicio;
int g_nK = kKInicio;
int g_nMuestrasPorJugada = kMuestrasPorJugadaInicio;
int g_nTamanoMuestra = kTamanoMuestraInicio;
int g_nMuestras = 0;
int g_nPiezas = 0;
TipoVariable g_nVariable = kVariableInicio;
int g_bCambio = 0;
int g_bFin = 0;
int g_nDefectuosasExtraidas = 0;
std::array<int, MAX_PIEZAS> g_aPiezas = SinPiezas();
std::array<int, MAX_PIEZAS> g_aInversa = SinPiezas();
std::array<int, MAX_JUGADAS> g_aDatos{};

const char* const kTituloError3406 = "ERROR 3406";
const char* const kTextoError3406 =
    "El número máximo de jugadas a realizar es 50000. Este mensaje te previene de que lo alcanzarás "
    "realizando el número de jugadas actual";
const char* const kTituloError3407 = "ERROR 3407";
const char* const kTextoError3407 =
    "La muestra ha llegado a 200 piezas sin cumplir la condición de la variable elegida y no se ha registrado.";
const char* const kTextoSinMuestras =
    "Todavía no has realizado ninguna jugada con la configuración actual del experimento: No se han generado "
    "muestras de datos.";
const char* const kTextoSalida = "¿Realmente estás seguro de querer salir de la aplicación?";

// --- State ------------------------------------------------------------------

void IniciaEstadoUrnas()
{
    g_nAceptables = kAceptablesInicio;
    g_nDefectuosas = kDefectuosasInicio;
    g_nK = kKInicio;
    g_nMuestrasPorJugada = kMuestrasPorJugadaInicio;
    g_nTamanoMuestra = kTamanoMuestraInicio;
    g_nVariable = kVariableInicio;
    // This comes last because IniciaContadores, which it calls, copies the batch counts just set
    // into the urn.
    ReiniciaExperimento();
}

void ReiniciaExperimento()
{
    IniciaContadores();
    IniciaPiezas();
    BorraDatos();
}

void IniciaContadores()
{
    g_nMuestras = 0;
    g_nPiezas = 0;
    g_nDefectuosasExtraidas = 0;
    g_bCambio = 0;
    g_bFin = 0;
    g_nAceptablesUrna = g_nAceptables;
    g_nDefectuosasUrna = g_nDefectuosas;
}

void IniciaPiezas()
{
    g_aPiezas.fill(PIEZA_NINGUNA);
    g_aInversa.fill(PIEZA_NINGUNA);
    g_nDefectuosasExtraidas = 0;
}

void BorraDatos() { g_aDatos.fill(0); }

// --- Draws and samples ------------------------------------------------------

namespace {

// The stopping rule, from what the sample holds (k parts, the last one, the
// defective ones among them), n and K.
inline bool CumpleRegla(int variable, int k, int ultima, int defectuosas, int n, int kDefectuosas)
{
    // RealizaMuestra tests after each part, so equality is enough: the part count and the
    // defective count rise by at most one per draw and cannot jump over n or K, both at least 1.
    // An unknown variable never stops, and its sample runs to the limit of 200 parts.
    switch (variable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        return k == n;
    case VAR_GEOMETRICA:
        return ultima == PIEZA_DEFECTUOSA;
    case VAR_BINOMIAL_NEGATIVA:
        return defectuosas == kDefectuosas;
    default:
        return false;
    }
}

// The value to record once the rule holds. With the parts 0, 0, 1 the geometric gives 3, all parts
// drawn; with K 3 reached at the tenth part the negative binomial gives 10 - 3 = 7 acceptable
// parts.
inline int Valor(int variable, int k, int defectuosas)
{
    switch (variable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        return defectuosas;
    case VAR_GEOMETRICA:
        return k;
    case VAR_BINOMIAL_NEGATIVA:
        return k - defectuosas;
    default:
        return 0;
    }
}

inline int Extrae(int a, int d)
{
    // Taken before the early returns so that an urn of one kind also uses up a value; moving it
    // below them would shift the random sequence of later draws.
    const int r = crt::rand();
    // Only a mixed urn looks at the value; the modulo is not taken otherwise.
    if (a == 0)
        return PIEZA_DEFECTUOSA;
    if (d == 0)
        return PIEZA_ACEPTABLE;
    // With 50 and 50, r = 130 leaves 30, below 50, and gives a defective part; r = 180 leaves 80
    // and gives an acceptable one.
    return r % (a + d) < d ? PIEZA_DEFECTUOSA : PIEZA_ACEPTABLE;
}

// g_aInversa from g_aPiezas; the entries behind the sample are still -1.
void ConstruyeInversa()
{
    std::reverse_copy(g_aPiezas.begin(), g_aPiezas.begin() + g_nPiezas, g_aInversa.begin());
}

} // namespace

int ExtraePieza(int a, int d) { return Extrae(a, d); }

void CompruebaFin()
{
    const int ultima = g_nPiezas > 0 ? g_aPiezas[g_nPiezas - 1] : PIEZA_NINGUNA;
    if (CumpleRegla(g_nVariable, g_nPiezas, ultima, g_nDefectuosasExtraidas, g_nTamanoMuestra, g_nK))
        g_bFin = 1;
}

int ValorVariable() { return Valor(g_nVariable, g_nPiezas, g_nDefectuosasExtraidas); }

FinMuestra RealizaMuestra()
{
    g_bFin = 0;
    g_nPiezas = 0;
    g_nAceptablesUrna = g_nAceptables;
    g_nDefectuosasUrna = g_nDefectuosas;
    // Without this a short sample would leave the tail of a longer earlier one in both arrays.
    IniciaPiezas();
    g_nMuestras += 1;

    // The draw runs on local copies, written back when the sample ends.
    const TipoVariable variable = g_nVariable;
    const bool sinReemplazo = variable == VAR_HIPERGEOMETRICA;
    const int n = g_nTamanoMuestra;
    const int kDefectuosas = g_nK;
    int a = g_nAceptablesUrna;
    int d = g_nDefectuosasUrna;
    int k = 0;
    int defectuosas = 0;
    bool fin = false;
    // The limit keeps k inside g_aPiezas. A rule met exactly by the 200th part still sets fin, so
    // that sample is recorded.
    while (!fin && k < MAX_PIEZAS) {
        const int p = Extrae(a, d);
        g_aPiezas[k] = p;
        // p is 0 or 1, so it counts defective parts directly, and 1 - p below counts acceptable
        // ones.
        defectuosas += p;
        if (sinReemplazo) {
            d -= p;
            a -= 1 - p;
        }
        ++k;
        fin = CumpleRegla(variable, k, p, defectuosas, n, kDefectuosas);
    }
    g_nAceptablesUrna = a;
    g_nDefectuosasUrna = d;
    g_nPiezas = k;
    g_nDefectuosasExtraidas = defectuosas;
    ConstruyeInversa();
    // A geometric sample from a batch with no defective parts ends here: 200 acceptable parts, the
    // count taken back and g_bFin still 0.
    if (!fin) {
        g_nMuestras -= 1;
        return FinMuestra::Agotada;
    }
    g_bFin = 1;
    // The index stays below MAX_JUGADAS because RealizaJugada tests for room before each sample; a
    // new caller has to do the same.
    g_aDatos[g_nMuestras - 1] = Valor(variable, k, defectuosas);
    return FinMuestra::Registrada;
}

ResultadoJugada RealizaJugada()
{
    ResultadoJugada r;
    const int m = g_nMuestrasPorJugada;
    for (int i = 0; i < m; ++i) {
        // The options check measures the room left when it runs, but later runs reuse the same
        // count. With 20000 samples per Jugar and an empty table, the third run records 10000,
        // reaching 50000, and returns 3406 with nRegistradas 10000.
        if (g_nMuestras >= MAX_JUGADAS) {
            r.nError = 3406;
            return r;
        }
        if (RealizaMuestra() == FinMuestra::Agotada) {
            r.nError = 3407;
            return r;
        }
        r.nRegistradas += 1;
    }
    r.bMostrar = m > 0;
    return r;
}

// --- Result fields, slider and slots ----------------------------------------

namespace {

void ResultadosDelLote(ResultadosUrnas& r)
{
    const int n = g_nAceptables + g_nDefectuosas;
    r.nMuestra = g_nMuestras;
    // The cast avoids integer division, which would turn 50 / 100 into 0. n is at least 1 for
    // options that passed the checks.
    r.dDefectuosasLote = static_cast<double>(g_nDefectuosas) / n;
    r.nTamanoLote = n;
}

} // namespace

// Fills in what is known before any draw: n for the fixed-size variables, 1 or K defective parts
// for the others, whose sample size is 0 until a sample exists.
void ResultadosIniciales(ResultadosUrnas& r)
{
    ResultadosDelLote(r);
    switch (g_nVariable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        r.nDefectuosasMuestra = 0;
        r.nTamanoMuestral = g_nTamanoMuestra;
        break;
    case VAR_GEOMETRICA:
        r.nDefectuosasMuestra = 1;
        r.nTamanoMuestral = 0;
        break;
    case VAR_BINOMIAL_NEGATIVA:
        r.nDefectuosasMuestra = g_nK;
        r.nTamanoMuestral = 0;
        break;
    }
}

void ResultadosMuestra(ResultadosUrnas& r)
{
    ResultadosDelLote(r);
    const int v = g_nMuestras > 0 ? g_aDatos[g_nMuestras - 1] : 0;
    switch (g_nVariable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        r.nDefectuosasMuestra = v;
        r.nTamanoMuestral = g_nTamanoMuestra;
        break;
    case VAR_GEOMETRICA:
        r.nDefectuosasMuestra = 1;
        r.nTamanoMuestral = v;
        break;
    case VAR_BINOMIAL_NEGATIVA:
        r.nDefectuosasMuestra = g_nK;
        // v holds the acceptable parts, so 7 with K 3 means a sample of 10.
        r.nTamanoMuestral = v + g_nK;
        break;
    }
}

// Rounds up: 12 parts give 2 + 1 = 3 groups, 10 give 2, and none give 0.
int GruposMuestra(int t) { return t / PIEZAS_POR_GRUPO + (t % PIEZAS_POR_GRUPO != 0 ? 1 : 0); }

int PiezaDeGrupo(int g, int s) { return PiezaDeGrupo(g_aInversa, g, s); }

int PiezaDeGrupo(const std::array<int, MAX_PIEZAS>& inversa, int g, int s)
{
    // g and s count from 1, so group 2, slot 3 is entry 5 * 1 + 3 - 1 = 7. Positions outside the
    // array show no part.
    const int i = PIEZAS_POR_GRUPO * (g - 1) + s - 1;
    return i >= 0 && i < MAX_PIEZAS ? inversa[i] : PIEZA_NINGUNA;
}

bool AnimaUltimaMuestra() { return g_nPiezas <= MAX_PIEZAS_ANIMADAS; }

// --- Bar chart --------------------------------------------------------------

int DiagramaUrnas::Puntos() const { return Vacio() ? 10 : nMayor - nMenor + 1; }

// Values 40 to 60 make 21 points and a step of 21 / 5 + 1 = 5; the added 1 keeps the step from
// being 0 on narrow ranges.
int DiagramaUrnas::PasoEtiquetas() const { return Vacio() ? 2 : (nMayor - nMenor + 1) / 5 + 1; }

float DiagramaUrnas::Valor(int v) const
{
    if (Vacio() || v < 0 || v > MAX_PIEZAS + 1)
        return 0.0f;
    return static_cast<float>(aCuentas[v]) / static_cast<float>(nMuestras);
}

DiagramaUrnas CuentaDiagrama()
{
    DiagramaUrnas d;
    d.nMuestras = g_nMuestras;
    for (int j = 0; j < g_nMuestras; ++j) {
        const int v = g_aDatos[j];
        if (v >= 0 && v <= MAX_PIEZAS)
            d.aCuentas[v] += 1;
    }
    int lo = 0;
    while (lo < MAX_PIEZAS && d.aCuentas[lo] == 0)
        ++lo;
    int hi = MAX_PIEZAS;
    while (hi > lo && d.aCuentas[hi] == 0)
        --hi;
    // A single value is widened to two points; if it is 200, hi becomes 201, which aCuentas has
    // room for. With no samples both loops end at 200, so Vacio has to be tested before the limits
    // mean anything.
    if (lo == hi)
        hi = lo + 1;
    d.nMenor = lo;
    d.nMayor = hi;
    return d;
}

std::string EtiquetaDiagrama(int v) { return crt::format("%i ", v); }

const char* TituloDiagrama(int variable)
{
    switch (variable) {
    case VAR_BINOMIAL:
        return "Diagrama de barras (binomial)";
    case VAR_GEOMETRICA:
        return "Diagrama de barras (geometrica)";
    case VAR_BINOMIAL_NEGATIVA:
        return "Diagrama de barras (binomial negativa)";
    case VAR_HIPERGEOMETRICA:
        return "Diagrama de barras (hipergeometrica)";
    default:
        return nullptr;
    }
}

const char* EjeDiagrama(int variable)
{
    switch (variable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        return "Nº de piezas defectuosas";
    case VAR_GEOMETRICA:
        return "Nº de piezas observadas";
    case VAR_BINOMIAL_NEGATIVA:
        return "Nº de piezas aceptables";
    default:
        return nullptr;
    }
}

// --- Options ----------------------------------------------------------------

OpcionesUrnas OpcionesActuales()
{
    return {g_nAceptables, g_nDefectuosas, g_nK, g_nMuestrasPorJugada, g_nTamanoMuestra, g_nVariable};
}

std::optional<plat::Box> CompruebaOpciones(const OpcionesUrnas& o)
{
    if (o.nAceptables < 0 || o.nAceptables > MAX_PIEZAS)
        return plat::ErrorBox(3401,
            crt::format("El número de piezas aceptables debe estar comprendido entre 0 y %i", MAX_PIEZAS));
    if (o.nDefectuosas < 0 || o.nDefectuosas > MAX_PIEZAS)
        return plat::ErrorBox(3402,
            crt::format("El número de piezas defectuosas debe estar comprendido entre 0 y %i", MAX_PIEZAS));
    // Both counts are already within 0 to 200, so the sum cannot overflow.
    const int n = o.nAceptables + o.nDefectuosas;
    if (n < 1 || n > MAX_PIEZAS)
        return plat::ErrorBox(3403,
            crt::format("La suma de las piezas aceptables y defectuosas debe estar comprendido entre 1 y %i",
                MAX_PIEZAS));
    if (o.nK < 1 || o.nK > MAX_K)
        return plat::ErrorBox(3404, "El número de piezas defectuosas debe estar comprendido entre 1 y 10");
    const bool conTamano = o.nVariable == VAR_BINOMIAL || o.nVariable == VAR_HIPERGEOMETRICA;
    // Only the two fixed-size variables are held to the batch size; the others accept any n from 1
    // up.
    if (o.nTamanoMuestra < 1 || (conTamano && o.nTamanoMuestra > n))
        return plat::ErrorBox(3405, crt::format("El tamaño de la muestra debe estar comprendido 1 y %i", n));
    // Subtracting the recorded samples avoids the overflow that adding a huge request to them
    // could cause.
    if (o.nMuestras < 1 || o.nMuestras > MAX_JUGADAS - g_nMuestras)
        return plat::ErrorBox(3406, kTextoError3406);
    return std::nullopt;
}

bool CambiaExperimento(const OpcionesUrnas& o)
{
    return o.nAceptables != g_nAceptables || o.nDefectuosas != g_nDefectuosas || o.nK != g_nK
        || o.nTamanoMuestra != g_nTamanoMuestra || o.nVariable != g_nVariable;
}

void GuardaOpciones(const OpcionesUrnas& o)
{
    // Compared first, because the lines below overwrite the values it compares with. The urn
    // counts are left alone until the next sample or reset.
    g_bCambio = CambiaExperimento(o) ? 1 : 0;
    g_nAceptables = o.nAceptables;
    g_nDefectuosas = o.nDefectuosas;
    g_nK = o.nK;
    g_nMuestrasPorJugada = o.nMuestras;
    g_nTamanoMuestra = o.nTamanoMuestra;
    g_nVariable = static_cast<TipoVariable>(o.nVariable);
}

const char* DescripcionVariable(int variable)
{
    switch (variable) {
    case VAR_BINOMIAL:
        return "Número de piezas defectuosas que aparecen al observar un total de n.";
    case VAR_GEOMETRICA:
        return "Número de piezas observadas hasta la aparición de la primera defectuosa incluída.";
    case VAR_BINOMIAL_NEGATIVA:
        return "Número de piezas aceptables observadas antes de la k-ésima defectuosa.";
    case VAR_HIPERGEOMETRICA:
        return "Número de piezas defectuosas que aparecen al observar un total de n sin reemplazamiento.";
    default:
        return nullptr;
    }
}

std::optional<CamposVariable> CamposDeVariable(int variable)
{
    switch (variable) {
    case VAR_BINOMIAL:
    case VAR_HIPERGEOMETRICA:
        return CamposVariable{true, false};
    case VAR_GEOMETRICA:
        return CamposVariable{false, false};
    case VAR_BINOMIAL_NEGATIVA:
        return CamposVariable{false, true};
    default:
        return std::nullopt;
    }
}

// --- Table and data file ----------------------------------------------------

std::string ColumnaValor(int k) { return crt::format("%i", g_aDatos[k - 1]); }

std::string FilaFichero(int k) { return crt::format("%i\t%i\n", k, g_aDatos[k - 1]); }

std::string BloqueFinalFichero()
{
    // Indexed by g_nVariable, so the order must follow TipoVariable; conocida guards the index.
    static const char* const kNombres[] = {"Binomial", "Geometrica", "Binomial Negativa", "Hipergeometrica"};
    std::string s = crt::format("\n\n\nNumero de muestras generadas %i.\n", g_nMuestras);
    s += crt::format("\n\n\nNumero de piezas aceptables del lote %i.\n", g_nAceptables);
    s += crt::format("\n\n\nNumero de piezas defectuosas del lote %i.\n", g_nDefectuosas);
    const bool conocida = g_nVariable >= VAR_BINOMIAL && g_nVariable <= VAR_HIPERGEOMETRICA;
    s += "\n\n\nVariable ";
    s += conocida ? kNombres[g_nVariable] : "";
    s += ".\n";
    if (g_nVariable == VAR_BINOMIAL || g_nVariable == VAR_HIPERGEOMETRICA)
        s += crt::format("\nEl tamaño de la muestra es %i.\n", g_nTamanoMuestra);
    else if (g_nVariable == VAR_BINOMIAL_NEGATIVA)
        s += crt::format("\nObservaciones hasta alcanzar la pieza defectuosa número %i.\n", g_nK);
    s += "\n\n\n";
    s += "Programa URNAS.\nVexmoro.\n";
    return s;
}
