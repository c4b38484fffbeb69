/*
 * Runs the coin game on global state: tosses are made and recorded one at a time, plays are built
 * from tosses, and statistics, pictures and file text are derived from the records. JuegaJugar and
 * JuegaAutomatico are the entry points; both go through Empieza, Tira and TerminaJugada in that
 * order for each finished play. The record being filled is the entry at g_nJugadas, and it counts
 * only once TerminaJugada advances that index. A non-zero g_nTiradas is the sole sign that a play
 * is in progress. Options are edited in the pending variables and reach the current ones through
 * AceptaOpcionesPendientes, which discards the old plays.
 */
#include "modules/dorvane/experimento.h"

#include "platform/crt.h"

#include <algorithm>

// Every variable starts zero and takes its start values from
// IniciaEstadoMonedas when the program starts (at the end of this file).
int g_nMonedas;
int g_nOrden;
int g_nEstrategia;
int g_nCombinacion1[3];
int g_nCombinacion2[3];
int g_nMonedasPendiente;
int g_nOrdenPendiente;
int g_nEstrategiaPendiente;
int g_nCombinacion1Pendiente[3];
int g_nCombinacion2Pendiente[3];
int g_nModoJugar;
int g_nJugadasAuto;
int g_nJugadas;
int g_nTiradas;
int g_bAparece1;
int g_bAparece2;
int g_nMarcas;
int g_nPagina;
int g_nTirada[MAX_TIRADAS];
int g_nImagenTirada[MAX_TIRADAS];
JugadaMonedas g_Jugadas[MAX_JUGADAS];
int g_nIndice1;
int g_nIndice2;
float g_fVictorias1;
float g_fVictorias2;
int g_bGraficoListo;

const char* const kTituloError3456 = "ERROR 3456";
// The limit is written out in the text, so a change of MAX_JUGADAS must be made here too; the same
// holds for MAX_TIRADAS and the 300 in ERROR 3457.
const char* const kTextoError3456 =
    "ERROR 3456: El número máximo de jugadas a realizar es 50000. Si lo has alcanzado vuelve a la pantalla de "
    "juego e inicia otro experimento cambiando al menos uno de los parámetros. Si no lo has alcanzado, este "
    "mensaje te previene de que llegarás a 50000 jugadas realizando el número de jugadas actual";
const char* const kTituloError3457 = "ERROR 3457";
const char* const kTextoError3457 = "ERROR 3457: La jugada ha llegado a 300 tiradas sin que aparezcan las dos "
                                    "combinaciones y no se ha registrado.";
const char* const kTituloError132 = "ERROR 132";
const char* const kTextoError132 = "ERROR 132: ¡Machote, ambos jugadores no pueden elegir la misma combinación!";
const char* const kTextoAcabaJugadaOpciones = "Acaba la jugada actual antes de cambiar alguna de estas opciones.";
const char* const kTextoAcabaJugadaMuestra = "Acaba la jugada actual antes de consultar la muestra generada.";
const char* const kTextoSinJugadas = "Todavía no has realizado ninguna jugada con la configuración actual del "
                                     "experimento: No se han generado muestras de datos.";
const char* const kTextoSalir = "¿Realmente estás seguro de querer salir de la aplicación?";
const char* const kTituloGraficoVictorias = "Victorias de cada Jugador";
const char* const kTituloGraficoHistograma = "Histograma del Tiempo de Espera";
const char* const kNombreAlumno = "ALUMNO ";
const char* const kNombreOrdenador = "ORDENADOR ";
const char* const kSufijoFichero = "_monedas.zev";
const char* const kCabeceraTabla = "^ JUGADA  |^TIEMPO 1      |^TIEMPO 2      ";

namespace {

// While this is null, tosses come from TiraMoneda.
FuenteMoneda fuenteMoneda = nullptr;

// Entries of the history that may be non-zero: a play writes its tosses in
// order from the first, so clearing this many is clearing the whole history.
// It keeps the start of each play of a long automatic run from clearing 600
// entries that are already 0.
int tiradasEscritas = 0;

void LimpiaHistorialUsado()
{
    std::fill_n(g_nTirada, tiradasEscritas, 0);
    std::fill_n(g_nImagenTirada, tiradasEscritas, 0);
    tiradasEscritas = 0;
}

int CaraMoneda() { return fuenteMoneda ? fuenteMoneda() : TiraMoneda(); }

// The tosses n - k + 1 .. n of a completed combination take a player's colour.
void ColoreaCombinacion(int n, int k, int imagenCara, int imagenCruz)
{
    // With n = 6 and k = 3 this recolours tosses 4, 5 and 6, entries 3 to 5. Where the two
    // combinations overlap, the one completed later overwrites the colours of the earlier one.
    for (int t = n - k + 1; t <= n; ++t)
        g_nImagenTirada[t - 1] = g_nTirada[t - 1] == CARA ? imagenCara : imagenCruz;
}

// The play in progress is given up: no record, no tosses, no play.
void DescartaJugada()
{
    // One player's wait and victory may already be written here. g_nJugadas does not move, so the
    // next play reuses this entry, and entries past the finished plays stay zero.
    g_Jugadas[g_nJugadas] = {0, 0, 0};
    g_nTiradas = 0;
    g_bAparece1 = 0;
    g_bAparece2 = 0;
    g_nMarcas = 0;
    g_nPagina = 1;
    LimpiaHistorialUsado();
}

// The faces are compared with & rather than &&: on random tosses every early
// exit is a mispredicted branch, and this test runs twice a toss.
inline int Aparece(int t1, int t2, int t3)
{
    const int n = g_nTiradas;
    if (g_nMonedas == 0) {
        // With too few tosses the indexes below would be negative; this also makes a call before
        // the first toss return 0.
        if (n < 2)
            return 0;
        // With two-toss combinations t3 is ignored, whatever value it holds.
        return (g_nTirada[n - 2] == t1) & (g_nTirada[n - 1] == t2);
    }
    if (n < 3)
        return 0;
    return (g_nTirada[n - 3] == t1) & (g_nTirada[n - 2] == t2) & (g_nTirada[n - 1] == t3);
}

// Player j's combination (1 or 2), while it has not appeared, tested on the
// toss n just made; true when it has just appeared.
template <bool kMostrada>
inline bool CompruebaJugador(int j, int n, JugadaMonedas& jugada)
{
    int& aparece = j == 1 ? g_bAparece1 : g_bAparece2;
    // Only the first appearance counts: testing again would overwrite the recorded wait with a
    // later toss.
    if (aparece != 0)
        return false;
    const int* c = j == 1 ? g_nCombinacion1 : g_nCombinacion2;
    aparece = Aparece(c[0], c[1], c[2]);
    if (aparece == 0)
        return false;
    (j == 1 ? jugada.nEspera1 : jugada.nEspera2) = n;
    if (kMostrada)
        ColoreaCombinacion(n, g_nMonedas == 0 ? 2 : 3, j == 1 ? kImagenCaraJugador1 : kImagenCaraJugador2,
            j == 1 ? kImagenCruzJugador1 : kImagenCruzJugador2);
    // The play is won by whoever finds the other's flag still 0. Two different combinations of
    // equal length cannot end on the same toss, so testing player 1 first gives no advantage.
    if ((j == 1 ? g_bAparece2 : g_bAparece1) == 0)
        jugada.nGanador = j;
    // Tells Tira that the picture of this toss is already written in a player's colour.
    if (kMostrada)
        g_nMarcas += 1;
    return true;
}

// One toss with its bookkeeping. Shown and unshown plays are two copies of
// this one routine, so that the unshown tosses of an automatic run carry no
// picture or page work.
template <bool kMostrada>
inline ResultadoTirada Tira()
{
    ResultadoTirada r;
    // The limit is tested before tossing, so a play completed exactly on toss 300 is kept. Only a
    // request for toss 301 drops it, and that call makes no toss. The test also keeps the writes
    // below inside the two arrays.
    if (g_nTiradas >= MAX_TIRADAS) {
        DescartaJugada();
        r.bDescartada = true;
        return r;
    }
    const int n = g_nTiradas + 1;
    const int cara = CaraMoneda();
    g_nTirada[n - 1] = cara;
    // Raised as soon as the face is stored, so that LimpiaHistorialUsado covers this toss even if
    // the play is dropped or abandoned later.
    if (n > tiradasEscritas)
        tiradasEscritas = n;
    // Aparece takes the length of the play from g_nTiradas, so this must be set before the two
    // combination checks below.
    g_nTiradas = n;
    r.nTirada = n;
    r.nCara = cara;

    // The first page holds twelve tosses and each later page moves on by six, so the page grows at
    // tosses 13, 19, 25 and so on. Toss 7 also satisfies the remainder test, but still fits on
    // page 1, hence n > 7.
    if (kMostrada && (n - 1) % 6 == 0 && n > 7) {
        g_nPagina += 1;
        r.bSubePagina = true;
    }

    JugadaMonedas& jugada = g_Jugadas[g_nJugadas];
    const bool completa1 = CompruebaJugador<kMostrada>(1, n, jugada);
    const bool completa2 = CompruebaJugador<kMostrada>(2, n, jugada);
    r.bCompleta = completa1 || completa2;
    if (kMostrada) {
        // The plain picture is written only when no combination ended here; otherwise it would
        // erase the colour that ColoreaCombinacion just gave this toss.
        if (g_nMarcas == 0)
            g_nImagenTirada[n - 1] = cara == CARA ? kImagenCara : kImagenCruz;
        // The count belongs to a single toss; left standing, it would stop the next toss from
        // getting its plain picture.
        g_nMarcas = 0;
    }
    r.bFin = g_bAparece1 == 1 && g_bAparece2 == 1;
    return r;
}

// Tosses the play in progress until both combinations have appeared or the
// play is dropped; the last toss's report.
template <bool kMostrada>
ResultadoTirada TiraHastaFin(const ObservadorJugada& observador)
{
    // The loop always ends: if the combinations do not both appear, Tira drops the play once it
    // holds MAX_TIRADAS tosses.
    for (;;) {
        const ResultadoTirada r = Tira<kMostrada>();
        if (r.bDescartada)
            return r;
        // Either callback may be left empty, and calling an empty std::function throws, so each is
        // tested before use.
        if (kMostrada && observador.trasTirada)
            observador.trasTirada(r);
        if (r.bFin)
            return r;
    }
}

ResultadoTirada TiraHastaFin(bool mostrada, const ObservadorJugada& observador)
{
    // The choice is made once per play, which keeps the test for shown plays out of the toss loop.
    return mostrada ? TiraHastaFin<true>(observador) : TiraHastaFin<false>(observador);
}

void Empieza(bool mostrada, const ObservadorJugada& observador)
{
    // The history is cleared before the observer is told, so a display redrawn from alEmpezar
    // finds no pictures of the previous play.
    EmpiezaJugada(mostrada);
    if (mostrada && observador.alEmpezar)
        observador.alEmpezar();
}

} // namespace

void IniciaEstadoMonedas()
{
    static constexpr int kCombinacion1[3] = {CRUZ, CRUZ, CARA};
    static constexpr int kCombinacion2[3] = {CARA, CRUZ, CRUZ};
    g_nMonedas = 1;
    g_nOrden = 0;
    g_nEstrategia = 1;
    std::copy_n(kCombinacion1, 3, g_nCombinacion1);
    std::copy_n(kCombinacion2, 3, g_nCombinacion2);
    // The pending options start equal to the current ones, so accepting them unchanged keeps the
    // same game.
    g_nMonedasPendiente = g_nMonedas;
    g_nOrdenPendiente = g_nOrden;
    g_nEstrategiaPendiente = g_nEstrategia;
    std::copy_n(kCombinacion1, 3, g_nCombinacion1Pendiente);
    std::copy_n(kCombinacion2, 3, g_nCombinacion2Pendiente);
    g_bGraficoListo = 1;
    NuevoExperimento();
    // The index depends on g_nMonedas as well as on the faces, so both must be set before this.
    g_nIndice1 = IndiceCombinacion(g_nCombinacion1[0], g_nCombinacion1[1], g_nCombinacion1[2]);
    g_nIndice2 = IndiceCombinacion(g_nCombinacion2[0], g_nCombinacion2[1], g_nCombinacion2[2]);
    fuenteMoneda = nullptr;
}

void NuevoExperimento()
{
    g_nMarcas = 0;
    g_nJugadas = 0;
    g_nTiradas = 0;
    g_bAparece1 = 0;
    g_bAparece2 = 0;
    g_nPagina = 1;
    g_fVictorias1 = 0.0f;
    g_fVictorias2 = 0.0f;
    g_nJugadasAuto = 1;
    g_nModoJugar = 0;
    // Both arrays are cleared in full here, whatever was written; the shorter clearing by
    // tiradasEscritas is used between plays.
    BorraDatos();
    BorraHistorial();
}

void AceptaOpcionesPendientes()
{
    std::copy_n(g_nCombinacion1Pendiente, 3, g_nCombinacion1);
    std::copy_n(g_nCombinacion2Pendiente, 3, g_nCombinacion2);
    g_nMonedas = g_nMonedasPendiente;
    g_nEstrategia = g_nEstrategiaPendiente;
    g_nOrden = g_nOrdenPendiente;
    // Comes last because it wipes plays made under the old options. The indexes g_nIndice1 and
    // g_nIndice2 still belong to the old combinations until ActualizaTeoria runs.
    NuevoExperimento();
}

void IniciaTextosResultados(TextosResultados& t)
{
    // Names and theoretical values are left alone, since they depend on the options and not on the
    // plays.
    t.strVictorias1 = t.strVictorias2 = "0";
    t.strFrecuencia1 = t.strFrecuencia2 = "0.0";
    t.strEspera1 = t.strEspera2 = "0";
}

void BorraHistorial()
{
    std::fill(std::begin(g_nTirada), std::end(g_nTirada), 0);
    std::fill(std::begin(g_nImagenTirada), std::end(g_nImagenTirada), 0);
    tiradasEscritas = 0;
}

void BorraDatos() { std::fill(std::begin(g_Jugadas), std::end(g_Jugadas), JugadaMonedas{0, 0, 0}); }

// The remainders 0 to 24 give CRUZ and 25 to 49 give CARA, 25 values each.
int TiraMoneda() { return crt::rand() % 50 < 25 ? CRUZ : CARA; }

void FijaFuenteMoneda(FuenteMoneda fuente) { fuenteMoneda = fuente; }

int ApareceCombinacion(int t1, int t2, int t3) { return Aparece(t1, t2, t3); }

void EmpiezaJugada(bool mostrada)
{
    // The tosses of the finished play are still in the arrays at this point, because TerminaJugada
    // leaves them for display.
    LimpiaHistorialUsado();
    if (mostrada) {
        g_nPagina = 1;
        g_nMarcas = 0;
    }
}

ResultadoTirada TiraYAnota(bool mostrada) { return mostrada ? Tira<true>() : Tira<false>(); }

void TerminaJugada()
{
    // After the last allowed play this reaches MAX_JUGADAS, one past the final record, so callers
    // must check the limit before another toss.
    g_nJugadas += 1;
    g_nTiradas = 0;
    g_bAparece1 = 0;
    g_bAparece2 = 0;
}

ResultadoJugar JuegaJugar(const ObservadorJugada& observador)
{
    if (LimiteJugadasAlcanzado())
        return {EstadoJugar::Rechazada, 0, 0};
    // The first toss makes g_nTiradas non-zero, so later calls continue the same play without
    // clearing it. A play begun toss by toss can therefore be finished in one call after the mode
    // changes to a whole play.
    if (!JugadaEnCurso())
        Empieza(true, observador);
    ResultadoTirada r;
    if (g_nModoJugar == 0) {
        r = TiraYAnota(true);
        if (!r.bDescartada && observador.trasTirada)
            observador.trasTirada(r);
    } else {
        r = TiraHastaFin(true, observador);
    }
    if (r.bDescartada)
        return {EstadoJugar::Descartada, 0, 0};
    if (!r.bFin)
        return {EstadoJugar::Sigue, r.nTirada, 0};
    TerminaJugada();
    // The count of tosses comes from r because TerminaJugada has already put g_nTiradas back to 0.
    return {EstadoJugar::Terminada, r.nTirada, 1};
}

namespace {
// Whether n more plays fit in the experiment.
bool CabenJugadas(int n) { return 1 <= n && n <= MAX_JUGADAS - g_nJugadas; }
} // namespace

ResultadoJugar JuegaAutomatico(int n, const ObservadorJugada& observador)
{
    // With 49990 plays made, n may be 1 to 10. Checking the whole run beforehand keeps g_nJugadas
    // inside the records, so the loop needs no check of its own.
    if (JugadaEnCurso() || !CabenJugadas(n))
        return {EstadoJugar::Rechazada, 0, 0};
    int tiradas = 0;
    for (int i = 1; i <= n; ++i) {
        const bool mostrada = i == n;
        Empieza(mostrada, observador);
        const ResultadoTirada r = TiraHastaFin(mostrada, observador);
        // Play i was not recorded, so a run whose third play is dropped reports 2. The caller
        // still has to refresh the statistics for those plays.
        if (r.bDescartada)
            return {EstadoJugar::Descartada, 0, i - 1};
        tiradas = r.nTirada;
        TerminaJugada();
    }
    return {EstadoJugar::Terminada, tiradas, n};
}

bool AceptaCuentaAutomatico(int modo, int n)
{
    if (!CabenJugadas(n))
        return false;
    g_nModoJugar = modo;
    g_nJugadasAuto = n;
    return true;
}

void CalculaEstadisticas(TextosResultados& t)
{
    if (g_nJugadas == 0) {
        // Nothing to divide by (an automatic run whose first play was
        // dropped): the texts of an experiment without plays.
        IniciaTextosResultados(t);
        // The chart reads these two globals, so they are reset along with the texts.
        g_fVictorias1 = g_fVictorias2 = 0.0f;
        return;
    }
    int victorias1 = 0;
    int victorias2 = 0;
    long long espera1 = 0;
    long long espera2 = 0;
    for (int j = 0; j < g_nJugadas; ++j) {
        const JugadaMonedas& jugada = g_Jugadas[j];
        // The comparison adds 1 or 0. Every finished play has exactly one winner, so the two
        // totals add up to g_nJugadas.
        victorias1 += jugada.nGanador == 1;
        victorias2 += jugada.nGanador == 2;
        espera1 += jugada.nEspera1;
        espera2 += jugada.nEspera2;
    }
    const double jugadas = g_nJugadas;
    const float frecuencia1 = static_cast<float>(victorias1 / jugadas);
    const float frecuencia2 = static_cast<float>(victorias2 / jugadas);
    // The mean covers all waits, including those too long for the histogram.
    const float media1 = static_cast<float>(static_cast<double>(espera1) / jugadas);
    const float media2 = static_cast<float>(static_cast<double>(espera2) / jugadas);
    t.strVictorias1 = crt::format("%i", victorias1);
    t.strVictorias2 = crt::format("%i", victorias2);
    t.strFrecuencia1 = crt::format("%.2f", frecuencia1);
    t.strFrecuencia2 = crt::format("%.2f", frecuencia2);
    t.strEspera1 = crt::format("%.2f", media1);
    t.strEspera2 = crt::format("%.2f", media2);
    g_fVictorias1 = frecuencia1;
    g_fVictorias2 = frecuencia2;
}

float ValorVictorias(int punto)
{
    if (punto == 1)
        return g_fVictorias1;
    if (punto == 2)
        return g_fVictorias2;
    return 1.0f;
}

HistogramaEsperas CuentaEsperas()
{
    HistogramaEsperas h;
    int mayor = 0;
    for (int j = 0; j < g_nJugadas; ++j) {
        const int esperas[2] = {g_Jugadas[j].nEspera1, g_Jugadas[j].nEspera2};
        for (int p = 0; p < 2; ++p) {
            const int w = esperas[p];
            // Taken before the range test, so waits beyond the histogram still widen it to its
            // full size.
            mayor = std::max(mayor, w);
            if (w >= 1 && w <= kEsperaMaximaHistograma)
                h.nCuenta[p][w] += 1;
        }
    }
    // A longest wait of 6 gives 10 points, 17 gives 17 and 47 gives 30; without plays the result
    // is 10.
    h.nPuntos = std::clamp(mayor, kEsperaMinimaHistograma, kEsperaMaximaHistograma);
    return h;
}

float ValorHistograma(const HistogramaEsperas& h, int jugador, int espera)
{
    // The range test protects the index into nCuenta; jugador is not tested and must be 1 or 2. As
    // long waits are left out of the tally, a player's bars may add up to less than 1.
    if (g_nJugadas == 0 || espera < 1 || espera > kEsperaMaximaHistograma)
        return 0.0f;
    return static_cast<float>(h.nCuenta[jugador - 1][espera] / static_cast<double>(g_nJugadas));
}

int RanuraTirada(int n)
{
    if (n <= kRanuras)
        return n;
    // From toss 13 on the newest toss cycles through slots 7 to 12: 13 goes to 7, 17 to 11, 18 to
    // 12 and 19 to 7 again. This agrees with the page change in Tira, since slot 7 of page 2 is
    // toss 6 * 2 - 6 + 7 = 13.
    return n % 6 == 0 ? kRanuras : n % 6 + 6;
}

int BitmapTirada(int imagen)
{
    switch (imagen) {
    case kImagenCaraJugador1:
    case kImagenCruzJugador1:
    case kImagenCara:
    case kImagenCruz:
    case kImagenCaraJugador2:
        return imagen;
    default:
        return kImagenCruzJugador2;
    }
}

int BitmapEnRanura(int pagina, int ranura, int nTiradas)
{
    const int t = TiradaEnRanura(pagina, ranura);
    // With 13 tosses, slot 7 of page 2 shows toss 13 and slot 8 is empty. The caller passes the
    // length because g_nTiradas is already 0 once a play has finished, though its pictures remain.
    if (t < 1 || t > nTiradas || t > MAX_TIRADAS)
        return kBitmapRanuraVacia;
    return BitmapTirada(g_nImagenTirada[t - 1]);
}

int BitmapCombinacion(int jugador, int tirada)
{
    // Two-toss combinations leave a stored third face that has no meaning, so it is not drawn.
    if (tirada == 3 && g_nMonedas == 0)
        return kBitmapCombinacionVacia;
    const int cara = (jugador == 1 ? g_nCombinacion1 : g_nCombinacion2)[tirada - 1];
    if (jugador == 1)
        return cara == CARA ? kBitmapCaraJugador1 : kBitmapCruzJugador1;
    return cara == CARA ? kBitmapCaraJugador2 : kBitmapCruzJugador2;
}

std::array<std::string, 2> CeldasJugada(int jugada)
{
    // Plays are numbered from 1 and records from 0; jugada must be at least 1.
    const JugadaMonedas& j = g_Jugadas[jugada - 1];
    return {crt::format("%i", j.nEspera1), crt::format("%i", j.nEspera2)};
}

std::string FilaFichero(int jugada)
{
    const JugadaMonedas& j = g_Jugadas[jugada - 1];
    return crt::format("%i\t%i\t%i\n", jugada, j.nEspera1, j.nEspera2);
}

namespace {

std::string CarasFichero(const int combinacion[3])
{
    std::string s;
    // The third stored face is left out when combinations have two tosses.
    const int tiradas = g_nMonedas == 0 ? 2 : 3;
    for (int k = 0; k < tiradas; ++k)
        s += combinacion[k] == CARA ? "CARA\n" : "CRUZ\n";
    return s;
}

std::string JugadorFichero(int jugador, const std::string& nombre, const int combinacion[3],
    const std::string& victorias, const std::string& frecuencia, const std::string& esperaTeorica,
    const std::string& espera)
{
    // The figures arrive as finished texts and are copied unchanged, so the file shows the same
    // rounding as the dialog.
    std::string s = crt::format("\nEl Jugador %i es el %s.\n", jugador, nombre);
    s += "Su combinación es:\n";
    s += CarasFichero(combinacion);
    s += crt::format("Frecuencia Absoluta de Victorias: %s\n", victorias);
    s += crt::format("Frecuencia Relativa de Victorias: %s\n", frecuencia);
    s += crt::format("Valor Teórico del Tiempo de Espera: %s\n", esperaTeorica);
    s += crt::format("Tiempo de Espera Medio: %s\n", espera);
    return s;
}

} // namespace

std::string BloqueFinalFichero(const TextosResultados& t)
{
    // The sample size is read from the current state while the rest comes from t, so t must have
    // been filled after the latest play for the two to agree.
    std::string s = crt::format("\n\n\nLa muestra generada tiene un tamaño %i.\n", g_nJugadas);
    s += JugadorFichero(1, t.strJugador1, g_nCombinacion1, t.strVictorias1, t.strFrecuencia1,
        t.strEsperaTeorica1, t.strEspera1);
    s += JugadorFichero(2, t.strJugador2, g_nCombinacion2, t.strVictorias2, t.strFrecuencia2,
        t.strEsperaTeorica2, t.strEspera2);
    s += crt::format("\nProbabilidad Teórica de Victoria del 2º Jugador frente al 1º: %s\n", t.strProbTeorica);
    s += "\n\n\n";
    s += "Programa MONEDAS.\nVexmoro.\n";
    return s;
}

namespace {
// The comma expression runs IniciaEstadoMonedas while static objects are being initialised. It
// also calls IndiceCombinacion, which must therefore not depend on objects of other source files
// that need run-time initialisation, as their order is not fixed.
[[maybe_unused]] const bool estadoInicial = (IniciaEstadoMonedas(), true);
} // namespace
