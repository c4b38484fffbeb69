// What the dialogs of the occupancy program need besides the plays: texts,
// the checks of the options, events and count dialogs, the chart values, the
// rest scene, the animation of the last play, the table and the data file.
#include "modules/ocupacion/experimento.h"

#include "platform/crt.h"

#include <algorithm>

// The limits in these texts are written out as digits, so a change to MAX_JUGADAS, MAX_HUECOS or
// MAX_HUECOS_INDISTINGUIBLES leaves the messages showing the old number until they are edited too.
const char* const kTextoError3456 =
    "ERROR 3456: El número máximo de jugadas a realizar es 50000. Si lo has alcanzado vuelve a la pantalla de "
    "juego e inicia otro experimento cambiando al menos uno de los parámetros. Si no lo has alcanzado, este "
    "mensaje te previene de que llegarás a 50000 jugadas realizando el número de jugadas actual";
const char* const kTextoError1301 = "ERROR 1301: El número de huecos debe estar comprendido entre 2 y 20 ";
const char* const kTextoError1302 =
    "ERROR 1302: En el caso de partículas indistinguibles se ha limitado el número máximo de huecos a 6 ";
const char* const kTextoError1303 =
    "ERROR 1303: El número de partículas debe estar comprendido entre 2 y el número de huecos ";
const char* const kTextoError1101 =
    "ERROR 1101: El valor del dato a proporcionar en el suceso 2 debe estar comprendido entre 0 y el número "
    "total de partículas. Si el principio de exclusión está activado, en cada hueco sólo puede haber cómo "
    "máximo una partícula ";
const char* const kTextoError1102 =
    "ERROR 1102: El valor del dato a proporcionar en el suceso 3 debe estar comprendido entre 1 y el número "
    "total de particulas ";
const char* const kTextoError1002 =
    "ERROR 1002: El número de partículas por hueco debe ser un número comprendido entre 0 y el número total de "
    "partículas. Si la opción de principio de exclusión se halla activada en cada hueco sólo puede haber una ó "
    "ninguna partícula ";
const char* const kTextoSinJugadas =
    "Todavía no has realizado ninguna jugada con la configuración actual del experimento: No se han generado "
    "muestras de datos.";
const char* const kTextoSalir = "¿Realmente estás seguro de querer salir de la aplicación?";
const char* const kTituloGrafico = "NÚMERO DE PARTICULAS QUE OCUPAN CADA HUECO";
const char* const kDescripcionSuceso[4] = {
    "En cada uno de los primeros huecos hay exactamente una particula, hasta completar el numero total de "
    "particulas.",
    "Un hueco especificado contiene k partículas, siendo k menor o igual al número total de partículas.",
    "Cada uno de los primeros N huecos están ocupados, siendo N menor o igual al número total de huecos.",
    "El primer hueco contiene k1 particulas, el segundo k2, el tercero k3, ... y así hasta el último  que "
    "contiene kM. Se tiene que cumplir que k1+k2+...+kM sea igual al numero de particulas.",
};
const char* const kSufijoFichero = "_trindel.zev";

// Built on each call because both numbers vary. The sum distributed comes first and n second, in
// the order of the two %i.
std::string TextoError1003(int suma, int particulas)
{
    return crt::format("ERROR 1003. Has distribuido, como dato para este problema, %i particulas frente al "
                       "número total que inicialmente fijaste como dato: %i",
        suma, particulas);
}

// --- Chart and scene -----------------------------------------------------------

int PuntosGrafico() { return g_nHuecos; }

float ValorGrafico(int i)
{
    // The last play is row g_nJugadas - 1, which would be index -1 before the first play.
    if (g_nJugadas <= 0)
        return 0.0f;
    return static_cast<float>(g_aOcupacion[g_nJugadas - 1][i - 1]);
}

// The integer division drops the half when M is odd: M = 5 gives 15 / 2 = 7, so cells 1..5 sit at
// positions 8..12; M = 20 gives 0 and the cells fill the whole circle.
int PosicionDeHueco(int c) { return c + (MAX_HUECOS - g_nHuecos) / 2; }

FondoPosicion FondoDePosicion(int q)
{
    const int primera = PosicionDeHueco(1);
    // The cells are tested first because they can cover positions 5 and 6 too. With M = 5 the
    // holes are 8..12 and both are bare table; with M = 12 the holes are 5..16 and both are holes.
    if (primera <= q && q < primera + g_nHuecos)
        return FondoPosicion::Hueco;
    return q == 5 || q == 6 ? FondoPosicion::MesaIzquierda : FondoPosicion::Mesa;
}

int BolasEnGrupo() { return std::min(g_nParticulas, MAX_HUECOS_INDISTINGUIBLES); }

AnimacionJugada AnimacionUltimaJugada()
{
    AnimacionJugada a;
    if (g_nJugadas <= 0)
        return a;
    // g_aDestino holds only the last play, by particle, so ball i needs no search in the tables.
    // Without distinguishable particles the order of the balls means nothing and the occupancy row
    // is used instead.
    if (g_bDistinguibles) {
        a.nBolas = g_nParticulas;
        a.nHuecos = g_nParticulas;
        std::copy(g_aDestino, g_aDestino + g_nParticulas, a.aHuecos);
        return a;
    }
    a.bEnGrupo = 1;
    a.nBolas = BolasEnGrupo();
    const int* o = g_aOcupacion[g_nJugadas - 1];
    // A cell is listed once however many particles it holds, so nHuecos can be smaller than
    // nBolas: occupancy 2, 0, 3, 0, 0 gives holes 1 and 3 for 5 balls.
    for (int c = 1; c <= g_nHuecos; ++c)
        if (o[c - 1] > 0)
            a.aHuecos[a.nHuecos++] = c;
    return a;
}

// --- Options -----------------------------------------------------------------

ErrorOcupacion AceptaOpciones(int nHuecos, int nParticulas, int nDistinguibles, int nExclusion)
{
    // The first check that fails decides the message: 7 cells, 9 indistinguishable particles gives
    // 1302, not 1303. The particles are measured against the typed number of cells, not against
    // g_nHuecos, which still holds the old value.
    if (nHuecos < 2 || nHuecos > MAX_HUECOS)
        return plat::ErrorBox(1301, kTextoError1301);
    if (nHuecos > MAX_HUECOS_INDISTINGUIBLES && nDistinguibles == 0)
        return plat::ErrorBox(1302, kTextoError1302);
    if (nParticulas < 2 || nParticulas > nHuecos)
        return plat::ErrorBox(1303, kTextoError1303);
    // Nothing is stored until every check has passed, so a refusal leaves the running experiment
    // intact. From here on the recorded rows and event 4 still belong to the old n and M, which is
    // why a new experiment must follow.
    g_nHuecos = nHuecos;
    g_nParticulas = nParticulas;
    g_bDistinguibles = nDistinguibles;
    g_bExclusion = nExclusion;
    return {};
}

// --- Events --------------------------------------------------------------------

void IniciaEdicionSuceso4() { std::copy(std::begin(g_aSuceso4), std::end(g_aSuceso4), g_aSuceso4Edicion); }

bool CuentaHuecoAdmitida(int nCuenta)
{
    return 0 <= nCuenta && nCuenta <= g_nParticulas && !(g_bExclusion && nCuenta > 1);
}

PasoHueco DaPasoHueco(int nHueco, int nCuenta, int nDelta)
{
    PasoHueco r;
    // What is returned when no step is made: the same cell and the count as typed.
    r.nHueco = nHueco;
    r.nParticulasHueco = nCuenta;
    const int M = g_nHuecos;
    if (nDelta == 0 || nHueco < 1 || nHueco > M)
        return r;
    // The count is stored before the cell changes, since nHueco still names the cell it was typed
    // for. A refused count leaves the earlier one in the working copy.
    if (CuentaHuecoAdmitida(nCuenta))
        g_aSuceso4Edicion[nHueco - 1] = nCuenta;
    else
        r.error = plat::ErrorBox(1002, kTextoError1002);
    if (nDelta > 0)
        r.nHueco = nHueco == M ? 1 : nHueco + 1;
    else
        r.nHueco = nHueco == 1 ? M : nHueco - 1;
    // Read after the store and indexed by the new cell. With M = 5, a step up from cell 5 with
    // count 2 sets entry 4 to 2 and returns cell 1 with entry 0.
    r.nParticulasHueco = g_aSuceso4Edicion[r.nHueco - 1];
    return r;
}

int SumaSuceso4Edicion()
{
    int s = 0;
    // Entries beyond M are left out, although the copies in and out of the working copy carry all
    // 20.
    for (int c = 0; c < g_nHuecos; ++c)
        s += g_aSuceso4Edicion[c];
    return s;
}

ErrorOcupacion AceptaSucesos(int k, int N, int nHueco, int nCuenta)
{
    const int n = g_nParticulas;
    // Under exclusion k can only be 0 or 1, whatever n is.
    if (k < 0 || k > n || (g_bExclusion && k > 1))
        return plat::ErrorBox(1101, kTextoError1101);
    if (N < 1 || N > n)
        return plat::ErrorBox(1102, kTextoError1102);
    // The count on show counts as the grid would hold it after a step.
    if (!CuentaHuecoAdmitida(nCuenta))
        return plat::ErrorBox(1002, kTextoError1002);
    // The count on show may never have gone through a step, so it must enter the working copy
    // before the sum is taken. It stays there after ERROR 1003: with n = 5 and one particle in
    // each of 5 cells, typing 2 for cell 1 gives a sum of 6, and another cell can then be lowered.
    if (1 <= nHueco && nHueco <= g_nHuecos)
        g_aSuceso4Edicion[nHueco - 1] = nCuenta;
    const int suma = SumaSuceso4Edicion();
    if (suma != n)
        return plat::ErrorBox(1003, TextoError1003(suma, n));
    g_nSucesoK = k;
    g_nSucesoN = N;
    std::copy(std::begin(g_aSuceso4Edicion), std::end(g_aSuceso4Edicion), g_aSuceso4);
    return {};
}

// --- Count -------------------------------------------------------------------

ErrorOcupacion AceptaJugadasAuto(int nPlays)
{
    // The limit shrinks as plays are made: after 49990 plays a count of 10 is accepted and 11 is
    // refused, as is 0.
    if (!JugadasAutoAdmitidas(nPlays))
        return plat::ErrorBox(3456, kTextoError3456);
    g_nJugadasAuto = nPlays;
    return {};
}

// --- Table and file ------------------------------------------------------------

bool VistaParticulas(int nVista) { return g_bDistinguibles && nVista == 1; }

// The extra column is the play number, so loops over the values run j from 1 while j <
// ColumnasTabla.
int ColumnasTabla(bool bParticulas) { return (bParticulas ? g_nParticulas : g_nHuecos) + 1; }

std::string CabeceraTabla(bool bParticulas)
{
    const char* titulo = bParticulas ? "^PARTICULA %i" : "^HUECO %i";
    // The first title already brings its separator, so the loop adds one only from the second
    // value on; M = 2 gives "^JUGADA |^HUECO 1|^HUECO 2".
    std::string s = "^JUGADA |";
    for (int j = 1; j < ColumnasTabla(bParticulas); ++j) {
        if (j > 1)
            s += "|";
        s += crt::format(titulo, j);
    }
    return s;
}

// Both p and j count from 1; p must be a play already made and j must lie within the columns of
// the chosen view.
int ValorTabla(int p, int j, bool bParticulas)
{
    return bParticulas ? g_aHuecoParticula[p - 1][j - 1] : g_aOcupacion[p - 1][j - 1];
}

std::vector<std::string> ColumnasJugada(int p, bool bParticulas)
{
    std::vector<std::string> v;
    for (int j = 1; j < ColumnasTabla(bParticulas); ++j)
        v.push_back(crt::format("%i", ValorTabla(p, j, bParticulas)));
    return v;
}

std::string FilaFichero(int p, bool bParticulas)
{
    // The play number opens the line, matching the table's first column: play 3 with occupancy 2,
    // 0, 3 gives "3\t2\t0\t3\t\n".
    std::string s = crt::format("%i\t", p);
    for (int j = 1; j < ColumnasTabla(bParticulas); ++j)
        s += crt::format("%i\t", ValorTabla(p, j, bParticulas));
    s += "\n";
    return s;
}

std::string BloqueFinalFichero(bool bParticulas)
{
    // Each row ends its own line, so these three line breaks come out as three empty lines.
    std::string s = crt::format("\n\n\nLa muestra generada tiene un tamaño %i.\n", g_nJugadas);
    s += crt::format("El sistema tiene %i huecos y %i particulas.\n", g_nHuecos, g_nParticulas);
    // The view and the kind of particles are stated separately because distinguishable particles
    // can also be saved in the cells view.
    s += bParticulas ? "La tabla representa en qué agujero está cada partícula.\n"
                     : "La tabla representa el número de partículas en cada hueco.\n";
    s += g_bDistinguibles ? "Las partículas son distinguibles.\n" : "Las partículas son indistinguibles.\n";
    s += g_bExclusion ? "Existe principio de exclusión.\n" : "No existe principio de exclusión.\n";
    s += "\n\n\n";
    s += "Programa TRINDEL.\nVexmoro.\n";
    return s;
}
