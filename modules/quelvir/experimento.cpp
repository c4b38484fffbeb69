// The module's state and the commands that change it, the options checks,
// the simple chart rows, the table and the data file, and the texts.
#include "modules/quelvir/experimento.h"

#include "platform/crt.h"

#include <utility>

// These start values are repeated in IniciaEstadoQuelvir; a change here needs the same change
// there.
int g_nSimulacionesMono = 2000;
int g_nMoleculasMono = 20;
int g_nSimulacionesBi = 3000;
int g_nMoleculasBi = 200;
std::vector<int> g_pMoleculasMono;
std::vector<double> g_pTiemposMono;
std::vector<int> g_pMoleculasBi;
std::vector<double> g_pTiemposBi;
bool g_bPermiteBiestable = true;
bool g_bPermiteMonoestable = true;
bool g_bMonoPorDefecto = true;
bool g_bBiPorDefecto = true;
Modelo g_nModeloDatos = Modelo::Monoestable;
int g_nUsosOpMono = 0;
int g_nUsosOpBi = 0;
bool g_bHayDatos = false;

const char* const kSufijoFichero = "_quelvir.wvk";

const char* const kTextoNoHayDatos = "No hay datos";
const char* const kTextoSalir = "¿Realmente quiere salir de la aplicación?";

namespace {

// One model's share of the globals, as references: writing through a const EstadoModelo still
// changes the global, and no trajectory is copied.
struct EstadoModelo {
    int& simulaciones;
    int& moleculas;
    std::vector<int>& trayectoria;
    std::vector<double>& tiempos;
    bool& permite;
    bool& porDefecto;
    int& usosOpciones;
};

EstadoModelo Estado(Modelo m)
{
    if (m == Modelo::Biestable)
        return {g_nSimulacionesBi, g_nMoleculasBi, g_pMoleculasBi, g_pTiemposBi, g_bPermiteBiestable,
            g_bBiPorDefecto, g_nUsosOpBi};
    return {g_nSimulacionesMono, g_nMoleculasMono, g_pMoleculasMono, g_pTiemposMono, g_bPermiteMonoestable,
        g_bMonoPorDefecto, g_nUsosOpMono};
}

template <class T>
void Libera(std::vector<T>& v)
{
    // The swap hands the buffer to a temporary that dies at once; clear() would keep the capacity.
    std::vector<T>().swap(v);
}

} // namespace

void IniciaEstadoQuelvir()
{
    g_nSimulacionesMono = 2000;
    g_nMoleculasMono = 20;
    g_nSimulacionesBi = 3000;
    g_nMoleculasBi = 200;
    LiberaTrayectorias();
    g_bPermiteBiestable = true;
    g_bPermiteMonoestable = true;
    g_bMonoPorDefecto = true;
    g_bBiPorDefecto = true;
    g_nModeloDatos = Modelo::Monoestable;
    g_nUsosOpMono = 0;
    g_nUsosOpBi = 0;
    g_bHayDatos = false;
    // A fixed seed, so the draws after a reset can be repeated.
    crt::srand(1);
}

void LiberaTrayectorias()
{
    Libera(g_pMoleculasMono);
    Libera(g_pTiemposMono);
    Libera(g_pMoleculasBi);
    Libera(g_pTiemposBi);
}

int SimulacionesDe(Modelo m) { return Estado(m).simulaciones; }
int MoleculasInicialesDe(Modelo m) { return Estado(m).moleculas; }

void CreaTrayectoria(Modelo m)
{
    // Both arrays are replaced by new ones of exactly N zeros, so pointers taken earlier from
    // data() no longer hold.
    const EstadoModelo e = Estado(m);
    const auto n = static_cast<std::size_t>(e.simulaciones);
    std::vector<int>(n, 0).swap(e.trayectoria);
    std::vector<double>(n, 0.0).swap(e.tiempos);
}

bool TieneTrayectoria(Modelo m) { return !Estado(m).trayectoria.empty(); }

namespace {
// The arrays hold the model's N entries; absent ones are made.
void AseguraTrayectoria(Modelo m)
{
    const EstadoModelo e = Estado(m);
    // One size stands for both arrays, as they are created and released together.
    if (e.trayectoria.size() != static_cast<std::size_t>(e.simulaciones))
        CreaTrayectoria(m);
}
} // namespace

// Decides how a run may start. A model marked porDefecto gets fresh arrays and opens both
// permissions. Otherwise the other model is marked porDefecto, and this one runs only with its
// permission. Example: options ended for Monoestable and then for Biestable leave Biestable
// without permission, so its run gives Detenido; a Monoestable run then takes the default path and
// opens both again.
Camino ComienzaEjecucion(Modelo m)
{
    const EstadoModelo e = Estado(m);
    if (e.porDefecto) {
        CreaTrayectoria(m);
        g_bPermiteBiestable = true;
        g_bPermiteMonoestable = true;
        return Camino::PorDefecto;
    }
    Estado(OtroModelo(m)).porDefecto = true;
    if (!e.permite)
        return Camino::Detenido;
    AseguraTrayectoria(m);
    return Camino::Normal;
}

std::vector<int> EjecutaModelo(Modelo m, const MostrarMonitorFn& monitor)
{
    // Has to come before data() is called, because it may replace the arrays. N must be at least
    // 1, since entries 0 and n - 1 are used below.
    AseguraTrayectoria(m);
    const EstadoModelo e = Estado(m);
    const int n = e.simulaciones;
    const int x0 = e.moleculas;
    int* moleculas = e.trayectoria.data();
    double* tiempos = e.tiempos.data();
    if (m == Modelo::Biestable)
        SimularBiestable(moleculas, tiempos, n, x0, monitor);
    else
        SimularMonoestable(moleculas, tiempos, n, monitor);
    // Entry 0 is the start state, written after the simulation and before the grouping reads it.
    // The Monoestable simulation is not given x0, so its start count comes from here.
    moleculas[0] = x0;
    tiempos[0] = 0.0;

    // The number of bins depends on the last time, known only once the simulation is done.
    std::vector<int> casillas(static_cast<std::size_t>(CuentaCasillas(m, tiempos[n - 1])));
    const int nCasillas = static_cast<int>(casillas.size());
    if (m == Modelo::Biestable)
        AgruparBiestable(casillas.data(), moleculas, tiempos, nCasillas, n);
    else
        AgruparMonoestable(casillas.data(), moleculas, tiempos, nCasillas, n);

    // From here on the table and the file read this model's arrays.
    g_nModeloDatos = m;
    g_bHayDatos = true;
    // On the default path both permissions are already set.
    Estado(OtroModelo(m)).permite = true;
    return casillas;
}

// Returns true when the other model's options were opened since this model's last were. Opening
// Monoestable, Biestable, Biestable from the start gives false, true, false, because the second
// call sets the Monoestable count back to 0.
bool ComienzaOpciones(Modelo m)
{
    int& usosOtro = Estado(OtroModelo(m)).usosOpciones;
    const bool cambiaFondo = usosOtro != 0;
    if (cambiaFondo)
        usosOtro = 0;
    Estado(m).usosOpciones += 1;
    return cambiaFondo;
}

void TerminaOpciones(Modelo m)
{
    // The other model loses its permission but is marked porDefecto, so its next run takes the
    // default path, which gives the permission back.
    const EstadoModelo otro = Estado(OtroModelo(m));
    otro.permite = false;
    Estado(m).porDefecto = false;
    otro.porDefecto = true;
}

int MonitorTrasOpciones(Modelo m) { return m == Modelo::Biestable ? BMP_BI_EQUILIBRIO : BMP_MONO_INICIO; }

int FondoDe(Modelo m) { return m == Modelo::Biestable ? BMP_FONDO_BI : BMP_FONDO_MONO; }

// The flag alone is not enough: LiberaTrayectorias empties the arrays and leaves it set, and the
// rows would then index empty vectors.
bool PuedeMostrarDatos() { return g_bHayDatos && TieneTrayectoria(g_nModeloDatos); }

ParametrosModelo OpcionesPorDefecto(Modelo m)
{
    // The Biestable pair is not its start state, which is 3000 and 200; the Monoestable pair
    // equals its own.
    return m == Modelo::Biestable ? ParametrosModelo{2000, 258} : ParametrosModelo{2000, 20};
}

// The first test that fails decides. Negatives come last, so -5 simulations with too many
// molecules gives DemasiadasMoleculas. Zero molecules are accepted.
ComprobacionOpciones CompruebaOpciones(int nSimulaciones, int nMoleculas)
{
    if (nSimulaciones == 0)
        return ComprobacionOpciones::SimulacionesNulas;
    if (nSimulaciones > MAX_SIMULACIONES)
        return ComprobacionOpciones::DemasiadasSimulaciones;
    if (nMoleculas > MAX_MOLECULAS)
        return ComprobacionOpciones::DemasiadasMoleculas;
    if (nSimulaciones < 0 || nMoleculas < 0)
        return ComprobacionOpciones::Negativas;
    return ComprobacionOpciones::Aceptadas;
}

plat::Box MensajeOpciones(Modelo m, ComprobacionOpciones c)
{
    const bool bi = m == Modelo::Biestable;
    switch (c) {
    case ComprobacionOpciones::SimulacionesNulas:
        if (bi)
            return {" Error 1003: No puede haber un número nulo de simulaciones ", "Mensaje de Error", MB_ICONERROR};
        return {" Error 1003 : No Puede haber un número nulo de simulaciones ", " Mensaje de Error ", MB_ICONERROR};
    case ComprobacionOpciones::DemasiadasSimulaciones:
        return {" El máximo número de simulaciones es 4500 ", bi ? "Información" : " Información",
            MB_ICONINFORMATION};
    case ComprobacionOpciones::DemasiadasMoleculas:
        return {" El máximo número de moléculas es de 1000 ", bi ? " Información " : " Información",
            MB_ICONINFORMATION};
    case ComprobacionOpciones::Aceptadas:
    case ComprobacionOpciones::Negativas:
        break;
    }
    // Negativas and Aceptadas have no message and give an empty Box.
    return {};
}

void AceptaOpciones(Modelo m, int nSimulaciones, int nMoleculas)
{
    const EstadoModelo e = Estado(m);
    e.simulaciones = nSimulaciones;
    e.moleculas = nMoleculas;
    // Follows the new N, which sets the array size; the earlier trajectory of this model is
    // replaced by zeros.
    CreaTrayectoria(m);
    g_bHayDatos = true;
}

FilaGrafico FilaGraficoVacio() { return {{PropiedadGrafico::ChartKind, 3}}; }

FilaGrafico FilaGraficoInicio()
{
    return {{PropiedadGrafico::ClearRequest, 1}, {PropiedadGrafico::DrawRequest, 2}, {PropiedadGrafico::ChartKind, 3}};
}

FilaGrafico FilaGraficoBorrado() { return {{PropiedadGrafico::ClearRequest, 1}}; }

FilaGrafico FilaGraficoOpciones() { return {{PropiedadGrafico::ClearRequest, 1}, {PropiedadGrafico::ChartKind, 3}}; }

FilaGrafico FilaGraficoRedibujo() { return {{PropiedadGrafico::DrawRequest, 2}}; }

int TotalTabla() { return SimulacionesDe(g_nModeloDatos); }

// j counts from 1 to TotalTabla(), so row 1 is entry 0 of the arrays. The caller keeps j in range
// and checks PuedeMostrarDatos first.
std::vector<std::string> ColumnasTabla(int j)
{
    const EstadoModelo e = Estado(g_nModeloDatos);
    return {crt::format("%i", e.trayectoria[j - 1]), crt::format("%lf", e.tiempos[j - 1])};
}

std::string FilaFichero(int k)
{
    const EstadoModelo e = Estado(g_nModeloDatos);
    // Tabs separate the columns. After a run with 20 initial molecules, row 1 holds 1, 20 and
    // 0.000000.
    return crt::format("%i\t%i\t%.6lf\n", k, e.trayectoria[k - 1], e.tiempos[k - 1]);
}

std::string BloqueFinalFichero()
{
    std::string s = g_nModeloDatos == Modelo::Biestable ? "\n\nOpción Shlogl" : "\n\nOpción Payroll";
    // The count comes from the model's current options, not from the first entry of its
    // trajectory.
    s += crt::format("\nEl número de partículas iniciales es de %i\n ", MoleculasInicialesDe(g_nModeloDatos));
    s += "\n\n\nPrograma\tQuelvir";
    s += "\n\n\nVexmoro";
    return s;
}
