#include "modules/brastel/difusiondlg.h"

#include "modules/brastel/opcionesautomaticodlg.h"
#include "modules/brastel/opcionesmanualdlg.h"
#include "modules/brastel/plantillas.h"
#include "modules/brastel/ptabladatos.h"
#include "modules/brastel/unamuestradlg.h"
#include "modules/brastel/variasmuestrasdlg.h"
#include "platform/sound.h"

#include <QWidget>

#include <iterator>

using namespace brastel;

namespace {
VariantesMarco variantesDifusion()
{
    VariantesMarco v;
    v.destruccion = Destruccion::SinMensajeDeSalida;
    v.pulsacion = Pulsacion::CualquierEstado;
    v.busqueda = Busqueda::Cadena;
    v.acercaDe = "Acerca de Difusion";
    v.nombreAcerca = "Difusion";
    v.icono = IDI_DIFUSION;
    v.iconoAcerca = IDI_DIFUSION;
    return v;
}

constexpr int kCurvas = 6;
constexpr int kBarras = 4;
constexpr int kGraficoManual = 9;
constexpr int kDibujar = 2;
constexpr int kBorrarTodo = 9;

short corto(int v) { return static_cast<short>(v); }
} // namespace

CDifusionDlg::CDifusionDlg() : CDialogoModulo(PlantillaPrincipal(), variantesDifusion())
{
    Placa("Manual", 30, 87, 263, 290, &CDifusionDlg::OnManualStep);
    Placa("Opciones manual", 98, 169, 263, 290, &CDifusionDlg::OnManualOptions);
    Placa("Automático", 219, 304, 263, 290, &CDifusionDlg::OnAutomaticRun);
    Placa("Opciones automático", 314, 384, 263, 290, &CDifusionDlg::OnAutomaticOptions);
    Placa("Datos", 484, 541, 263, 290, &CDifusionDlg::OnDatos);
    Placa("Salir", 553, 609, 263, 290, &CDifusionDlg::OnExit);
    Placa("Teoría", 618, 676, 263, 290, &CDifusionDlg::OnTeoria);
    Placa("Ejercicios", 686, 757, 263, 290, &CDifusionDlg::OnEjercicios);
}

CDifusionDlg::~CDifusionDlg() = default;

void CDifusionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FONDO, m_Background);
    DDX_Control(pDX, IDC_CONTENEDORES, m_Containers);
    DDX_Control(pDX, IDC_GRAFICO_IZQUIERDO, m_LeftChart);
    DDX_Control(pDX, IDC_GRAFICO_DERECHO, m_RightChart);
}

// The generator is never seeded and the charts keep their stored settings
// until the first options command or run.
BOOL CDifusionDlg::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    CargaBitmaps();
    // Every container picture covers its control: a new one is painted
    // alone, without the background under it.
    m_Containers.widget()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_Containers.SetBitmap(Bitmap(IDB_INICIO));
    UpdateWindow();
    UpdateData(FALSE);
    return TRUE;
}

// The start picture at once; the others, which only a run or a step shows,
// once the window has been painted (or when one is first needed), so that
// the window shows itself without waiting for them.
void CDifusionDlg::CargaBitmaps() { Bitmap(IDB_INICIO); }

void CDifusionDlg::CargaBitmapsRestantes()
{
    for (int id : kBitmapsContenedores)
        Bitmap(id);
}

void CDifusionDlg::BorraBitmaps()
{
    for (CBitmap& b : m_bmContenedores)
        b.DeleteObject();
}

const CBitmap& CDifusionDlg::Bitmap(int id)
{
    std::size_t i = 0;
    while (i + 1 < std::size(m_bmContenedores) && kBitmapsContenedores[i] != id)
        ++i;
    if (!m_bmContenedores[i].isLoaded())
        m_bmContenedores[i].LoadBitmap(kBitmapsContenedores[i]);
    return m_bmContenedores[i];
}

void CDifusionDlg::LiberaRecursos() { LiberaTablas(); }

void CDifusionDlg::DeberDePintura()
{
    CargaBitmapsRestantes();
    m_LeftChart.SetDrawRequest(kDibujar);
    m_RightChart.SetDrawRequest(kDibujar);
}

AvisosCorrida CDifusionDlg::Avisos()
{
    AvisosCorrida avisos;
    avisos.cambiaDibujo = [this](int estado, bool pausa) { MuestraDibujo(estado, pausa); };
    // Only the container picture changes while a run goes on, and it is
    // painted the moment it changes: the repaint after an extraction finds
    // nothing left to paint, so it paints nothing.
    return avisos;
}

// States 6 and 7 share a picture: one already on screen is not painted
// again, and only the container control is painted, never the dialog with
// its charts. The pause follows every change of state all the same.
void CDifusionDlg::MuestraDibujo(int estado, bool pausa)
{
    const CBitmap& dibujo = Bitmap(BitmapDeEstado(estado));
    if (m_Containers.GetBitmap() != dibujo.id()) {
        m_Containers.SetBitmap(dibujo);
        m_Containers.UpdateWindow();
    }
    if (pausa)
        Espera(kPausaDibujo);
}

// --- Runs ------------------------------------------------------------------

void CDifusionDlg::OnAutomaticRun()
{
    switch (CorridaAutomatica(Avisos())) {
    case SimulationMode::OneSample: DibujaGraficosUnaMuestra(); break;
    case SimulationMode::SeveralSamples: DibujaGraficoVariasMuestras(); break;
    case SimulationMode::Manual:
    case SimulationMode::None: break;
    }
}

void CDifusionDlg::OnManualStep()
{
    switch (CompruebaPasoManual()) {
    case ResultadoPasoManual::FueraDeModo: return;
    case ResultadoPasoManual::Limite: MessageBox(kLimiteManual); return;
    case ResultadoPasoManual::Hecho: break;
    }
    m_LeftChart.SetChartKind(kGraficoManual);
    PasoManual(Avisos());
    DibujaGraficosManual();
}

// --- Charts ----------------------------------------------------------------

void CDifusionDlg::EscribeGraficoDerechoAutomatico(ChartVariant variante, int extracciones)
{
    const short paso = corto(PasoEtiquetas(extracciones));
    m_RightChart.SetChartTitle(TituloGrafico(variante));
    m_RightChart.SetSetCount(1);
    m_RightChart.SetCurrentSet(1);
    m_RightChart.SetChartKind(kBarras);
    m_RightChart.SetPointCount(corto(PuntosGraficoDerecho()));
    m_RightChart.SetLabelStep(paso);
    m_RightChart.SetTickStep(paso);
    const int valores = ValoresGraficoDerecho();
    for (int j = 0; j < valores; ++j) {
        m_RightChart.SetCurrentPoint(corto(j + 1));
        m_RightChart.SetPointValue(ValorGraficoDerecho(j));
    }
}

// The right chart from the tallies, the left one from the last run's counts
// and the equilibrium level.
void CDifusionDlg::DibujaGraficosUnaMuestra()
{
    const OneSampleRun& r = *g_pOneSampleRun;
    const int E = r.Extractions;
    EscribeGraficoDerechoAutomatico(r.Variant, E);
    const short paso = corto(PasoEtiquetas(E));
    m_LeftChart.SetSetCount(2);
    for (short set = 1; set <= 2; ++set) {
        const std::vector<std::int32_t>& valores = set == 1 ? r.Trajectory : r.HalfLine;
        m_LeftChart.SetCurrentSet(set);
        m_LeftChart.SetPointCount(corto(E));
        m_LeftChart.SetLabelStep(paso);
        m_LeftChart.SetTickStep(paso);
        m_LeftChart.SetChartKind(kCurvas);
        for (int j = 0; j < E; ++j) {
            m_LeftChart.SetCurrentPoint(corto(j + 1));
            m_LeftChart.SetPointValue(static_cast<float>(valores[static_cast<std::size_t>(j)]));
        }
    }
    m_LeftChart.SetDrawRequest(kDibujar);
    m_RightChart.SetDrawRequest(kDibujar);
}

// Only the right chart: the left one keeps what it showed.
void CDifusionDlg::DibujaGraficoVariasMuestras()
{
    const SeveralSamplesRun& r = *g_pSeveralSamplesRun;
    EscribeGraficoDerechoAutomatico(r.Variant, r.Extractions);
    m_RightChart.SetDrawRequest(kDibujar);
}

void CDifusionDlg::DibujaGraficosManual()
{
    const ManualRun& r = *g_pManualRun;
    m_RightChart.SetSetCount(1);
    m_RightChart.SetCurrentSet(1);
    m_RightChart.SetPointCount(kPasosManuales);
    m_RightChart.SetTickStep(kPasoEtiquetasManual);
    m_RightChart.SetChartTitle(TituloGrafico(ChartVariant::Equilibrium));
    m_RightChart.SetLabelStep(kPasoEtiquetasManual);
    m_RightChart.SetChartKind(kBarras);
    for (int j = 0; j < kPasosManuales; ++j) {
        m_RightChart.SetCurrentPoint(corto(j + 1));
        m_RightChart.SetPointValue(static_cast<float>(r.EquilibriumMarks[static_cast<std::size_t>(j)]));
    }

    m_LeftChart.SetSetCount(2);
    m_LeftChart.SetCurrentSet(2);
    m_LeftChart.SetPointCount(kPasosManuales);
    for (int j = 0; j < kPasosManuales; ++j) {
        m_LeftChart.SetCurrentPoint(corto(j + 1));
        m_LeftChart.SetPointValue(static_cast<float>(r.HalfLine[static_cast<std::size_t>(j)]));
    }
    m_LeftChart.SetCurrentSet(1);
    m_LeftChart.SetPointCount(kPasosManuales);
    m_LeftChart.SetCurrentPoint(1);
    m_LeftChart.SetPointValue(static_cast<float>(r.Trajectory[0]));
    for (int j = 0; j < kPasosManuales; ++j) {
        m_LeftChart.SetCurrentPoint(corto(j + 1));
        m_LeftChart.SetPointValue(static_cast<float>(r.Trajectory[static_cast<std::size_t>(j)]));
    }
    m_LeftChart.SetDrawRequest(kDibujar);
    m_RightChart.SetDrawRequest(kDibujar);
}

// --- Options ---------------------------------------------------------------

void CDifusionDlg::DescartaYLimpia()
{
    DescartaResultados();
    m_LeftChart.SetClearRequest(kBorrarTodo);
    m_RightChart.SetClearRequest(kBorrarTodo);
    m_LeftChart.SetDrawRequest(kDibujar);
    m_RightChart.SetDrawRequest(kDibujar);
    m_Containers.SetBitmap(Bitmap(IDB_INICIO));
    m_Containers.UpdateWindow();
}

// The options dialogs accept through their own button; however they close,
// only an accepted one leaves a record and its mode.
void CDifusionDlg::OnManualOptions()
{
    DescartaYLimpia();
    COpcionesManualDlg dlg(this);
    dlg.DoModal();
}

void CDifusionDlg::OnAutomaticOptions()
{
    DescartaYLimpia();
    COpcionesAutomaticoDlg eleccion(this);
    if (eleccion.DoModal() != IDOK)
        return;
    if (g_AutomaticChoice == kEleccionUnaMuestra) {
        CUnaMuestraDlg dlg(this);
        dlg.DoModal();
    } else {
        CVariasMuestrasDlg dlg(this);
        dlg.DoModal();
    }
}

// --- Other plates ----------------------------------------------------------

void CDifusionDlg::OnDatos()
{
    CPTabladatos dlg(this);
    dlg.DoModal();
}

void CDifusionDlg::OnExit() { Finaliza("¿Realmente desea salir de la aplicación?"); }

void CDifusionDlg::OnTeoria() { AyudaTema(30); }

void CDifusionDlg::OnEjercicios() { AyudaTema(40); }
