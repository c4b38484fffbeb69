/*
 * Runs the main window of the equilibrium program: plate clicks start a run, open the options,
 * show the data table, open help or leave. The experiment's functions decide which path a run
 * takes and which picture or chart row fits, and this dialog shows the answers, through
 * EscribeFila for the chart and Bitmap for the pictures. During a run EjecutaModelo calls back
 * into MostrarMonitor, so the monitor changes before the chart gets the finished evolution. The
 * bitmaps must be loaded before a picture is set.
 */
#include "modules/quelvir/quimicadlg.h"

#include "modules/quelvir/plantillas.h"
#include "modules/quelvir/popcionesbiestable.h"
#include "modules/quelvir/popcionesmonoestable.h"
#include "modules/quelvir/ptabladatos.h"
#include "platform/sound.h"

#include <array>

using namespace quelvir;

namespace {
VariantesMarco variantesQuimica()
{
    VariantesMarco v;
    v.destruccion = Destruccion::SinMensajeDeSalida;
    v.pulsacion = Pulsacion::SoloBotonIzquierdo;
    v.busqueda = Busqueda::Cadena;
    v.acercaDe = "Acerca de Quimica";
    v.nombreAcerca = "Quimica";
    v.icono = IDI_QUIMICA;
    v.iconoAcerca = IDI_QUIMICA;
    return v;
}
} // namespace

CQuimicaDlg::CQuimicaDlg() : CDialogoModulo(PlantillaPrincipal(), variantesQuimica())
{
    // Two columns of four plates: the first pair of numbers is shared down a column (19 to 147,
    // 157 to 283) and the second pair across a row.
    Placa("Finalizar", 19, 147, 322, 364, &CQuimicaDlg::Finalizar);
    Placa("Monoestable", 19, 147, 372, 415, &CQuimicaDlg::EjecutarMonoestable);
    Placa("Biestable", 19, 147, 424, 466, &CQuimicaDlg::EjecutarBiestable);
    Placa("Teoria", 19, 147, 474, 516, &CQuimicaDlg::OnTeoria);
    Placa("Datos", 157, 283, 322, 364, &CQuimicaDlg::MostrarDatos);
    Placa("Op. Monoestable", 157, 283, 372, 415, &CQuimicaDlg::OpcionesMonoestable);
    Placa("Op. Biestable", 157, 283, 424, 466, &CQuimicaDlg::OpcionesBiestable);
    Placa("Ejercicios", 157, 283, 474, 516, &CQuimicaDlg::OnEjercicios);
}

CQuimicaDlg::~CQuimicaDlg() = default;

void CQuimicaDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FONDO, m_Fondo);
    DDX_Control(pDX, IDC_MONITOR, m_Monitor);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
}

// The generator is neither seeded nor drawn from here: the first monostable
// run after start draws from its start state, the same at every start.
BOOL CQuimicaDlg::OnInitDialog()
{
    // In MFC the base OnInitDialog runs the exchange that attaches the controls, so it goes before
    // the steps that use them.
    CDialogoModulo::OnInitDialog();
    CargaBitmaps();
    m_Fondo.SetBitmap(m_bmFondoBi);
    UpdateWindow();
    m_Monitor.SetBitmap(m_bmApagado);
    UpdateWindow();
    EscribeFila(m_Grafico, FilaGraficoVacio());
    UpdateWindow();
    UpdateData(FALSE);
    return TRUE;
}

// Loads the same eleven members that BorraBitmaps deletes and Bitmap searches; a new bitmap has to
// be added in all three places.
void CQuimicaDlg::CargaBitmaps()
{
    m_bmBiMuyBajo.LoadBitmap(IDB_BI_MUY_BAJO);
    m_bmBiBajo.LoadBitmap(IDB_BI_BAJO);
    m_bmBiMuyAlto.LoadBitmap(IDB_BI_MUY_ALTO);
    m_bmBiAlto.LoadBitmap(IDB_BI_ALTO);
    m_bmFondoBi.LoadBitmap(IDB_FONDO_BI);
    m_bmBiEquilibrio.LoadBitmap(IDB_BI_EQUILIBRIO);
    m_bmApagado.LoadBitmap(IDB_MONITOR_APAGADO);
    m_bmMonoFin.LoadBitmap(IDB_MONO_FIN);
    m_bmMonoMedio.LoadBitmap(IDB_MONO_MEDIO);
    m_bmFondoMono.LoadBitmap(IDB_FONDO_MONO);
    m_bmMonoInicio.LoadBitmap(IDB_MONO_INICIO);
}

void CQuimicaDlg::BorraBitmaps()
{
    for (CBitmap* b : {&m_bmBiMuyBajo, &m_bmBiBajo, &m_bmBiMuyAlto, &m_bmBiAlto, &m_bmFondoBi, &m_bmBiEquilibrio,
             &m_bmApagado, &m_bmMonoFin, &m_bmMonoMedio, &m_bmFondoMono, &m_bmMonoInicio})
        b->DeleteObject();
}

const CBitmap& CQuimicaDlg::Bitmap(int id) const
{
    const std::array<const CBitmap*, 11> todos = {&m_bmBiMuyBajo, &m_bmBiBajo, &m_bmBiMuyAlto, &m_bmBiAlto,
        &m_bmFondoBi, &m_bmBiEquilibrio, &m_bmApagado, &m_bmMonoFin, &m_bmMonoMedio, &m_bmFondoMono,
        &m_bmMonoInicio};
    // The search compares the numbers held by the loaded bitmaps; an unknown number falls back to
    // the dark monitor, so a valid reference is returned.
    for (const CBitmap* b : todos)
        if (b->id() == id)
            return *b;
    return m_bmApagado;
}

void CQuimicaDlg::LiberaRecursos() { LiberaTrayectorias(); }

void CQuimicaDlg::DeberDePintura()
{
    EscribeFila(m_Grafico, FilaGraficoRedibujo());
    UpdateData(FALSE);
}

void CQuimicaDlg::MostrarMonitor(int bitmap, bool pausa)
{
    m_Monitor.SetBitmap(Bitmap(bitmap));
    UpdateWindow();
    if (pausa) {
        UpdateData(FALSE);
        Espera(1000);
    }
}

// A click on a run plate. The default path first shows the model's
// background; a run without permission leaves the chart empty.
void CQuimicaDlg::Ejecutar(Modelo m)
{
    // Called first because its answer steers the whole handler: PorDefecto adds the background,
    // Detenido stops before EjecutaModelo, and any other path runs the model.
    const Camino camino = ComienzaEjecucion(m);
    if (camino == Camino::PorDefecto) {
        m_Fondo.SetBitmap(Bitmap(FondoDe(m)));
        UpdateWindow();
        UpdateData(FALSE);
    }
    EscribeFila(m_Grafico, FilaGraficoInicio());
    UpdateData(FALSE);
    if (camino == Camino::Detenido)
        return;
    EscribeFila(m_Grafico, FilaGraficoBorrado());
    UpdateData(FALSE);
    // The monitor pictures arrive through the callback while the model runs; casillas is charted
    // only once the call has returned.
    const std::vector<int> casillas = EjecutaModelo(m, [this](int bitmap, bool pausa) { MostrarMonitor(bitmap, pausa); });
    EscribeFila(m_Grafico, FilaGraficoEvolucion(casillas, m));
    UpdateData(FALSE);
}

void CQuimicaDlg::EjecutarMonoestable() { Ejecutar(Modelo::Monoestable); }

void CQuimicaDlg::EjecutarBiestable() { Ejecutar(Modelo::Biestable); }

// An options plate: the chart emptied, the model's background when the other
// options plate was used last, the dialog (however it ends), and the monitor
// of the model. The monostable command repaints around its dialog, the
// bistable one after it.
template <class Dialogo>
void CQuimicaDlg::Opciones(Modelo m)
{
    const bool mono = m == Modelo::Monoestable;
    EscribeFila(m_Grafico, FilaGraficoOpciones());
    if (ComienzaOpciones(m)) {
        m_Fondo.SetBitmap(Bitmap(FondoDe(m)));
        if (mono)
            UpdateWindow();
        EscribeFila(m_Grafico, FilaGraficoRedibujo());
        UpdateData(FALSE);
    }
    if (mono)
        UpdateWindow();
    Dialogo dlg(this);
    dlg.DoModal();
    // Called after the dialog closes and before MonitorTrasOpciones is asked. The result of
    // DoModal is not looked at, since accepted values were already stored by the dialog's own
    // OnOK.
    TerminaOpciones(m);
    EscribeFila(m_Grafico, FilaGraficoRedibujo());
    m_Monitor.SetBitmap(Bitmap(MonitorTrasOpciones(m)));
    if (!mono)
        UpdateWindow();
    UpdateData(FALSE);
}

void CQuimicaDlg::OpcionesMonoestable() { Opciones<CPOpcionesMonoestable>(Modelo::Monoestable); }

void CQuimicaDlg::OpcionesBiestable() { Opciones<CPOpcionesBiestable>(Modelo::Biestable); }

void CQuimicaDlg::MostrarDatos()
{
    // With nothing to show, the user gets a notice and the table dialog is not built.
    if (!PuedeMostrarDatos()) {
        AfxMessageBox(kTextoNoHayDatos, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CPTabladatos dlg(this);
    dlg.DoModal();
}

void CQuimicaDlg::Finalizar() { Finaliza(kTextoSalir); }

void CQuimicaDlg::OnTeoria() { AyudaTema(30); }

void CQuimicaDlg::OnEjercicios() { AyudaTema(40); }
