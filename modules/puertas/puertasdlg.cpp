/*
 * Joins the windowless game to the main window: clicks on plates and doors become calls to the
 * game's functions, and the state they leave is shown as door pictures, a results table and a
 * chart. The dialog keeps no count of plays; CalculaEstadisticas works out the table and chart
 * from the game's counters for the view in m_nVista. Chart values go straight to the control,
 * while table values wait in members until UpdateData(FALSE) writes them to the edits. Commands
 * that reset the game therefore change its state first and refresh the display last.
 */
#include "modules/puertas/puertasdlg.h"

#include "modules/puertas/ejerciciosdlg.h"
#include "modules/puertas/experimento.h"
#include "modules/puertas/jugadasdlg.h"
#include "modules/puertas/plantillas.h"
#include "platform/sound.h"

using namespace puertas;

namespace {
// A free function, because the result is an argument of the base constructor, which runs before
// any member of CPuertasDlg exists.
VariantesMarco variantesPuertas()
{
    VariantesMarco v;
    v.destruccion = Destruccion::ConMensajeDeSalida;
    v.pulsacion = Pulsacion::SoloBotonIzquierdo;
    v.busqueda = Busqueda::Cadena;
    v.acercaDe = "Acerca de Puertas";
    v.nombreAcerca = "Puertas";
    v.icono = IDI_PUERTAS;
    v.iconoAcerca = IDI_ACERCA;
    return v;
}
} // namespace

CPuertasDlg::CPuertasDlg() : CDialogoModulo(PlantillaPrincipal(), variantesPuertas())
{
    // The plates first, then the doors; no two areas overlap.
    Placa("FINALIZAR", 46, 141, 303, 331, &CPuertasDlg::OnFinalizar);
    // The numbers are left, right, top and bottom. They are not in the units of the template: this
    // row of plates reaches x 732, while the template is 526 wide.
    Placa("TEORIA", 194, 290, 303, 331, &CPuertasDlg::OnTeoria);
    Placa("OTRA JUGADA", 347, 441, 303, 331, &CPuertasDlg::OnOtraJugada);
    Placa("AUTOMATICO", 496, 591, 303, 331, &CPuertasDlg::OnAutomatico);
    Placa("EJERCICIOS", 637, 732, 303, 331, &CPuertasDlg::OnEjercicios);
    Placa("PUERTA I", 70, 264, 10, 240, &CPuertasDlg::OnPuerta1);
    Placa("PUERTA II", 291, 488, 10, 240, &CPuertasDlg::OnPuerta2);
    Placa("PUERTA III", 516, 709, 10, 240, &CPuertasDlg::OnPuerta3);
    // The five buttons share one handler, which learns the new view from the data exchange.
    for (int v = 0; v < NUM_VISTAS; ++v)
        ON_BN_CLICKED(IdVista(v), &CPuertasDlg::OnVista);
    // The member pointer is a template argument, so each edit gets a handler of its own that takes
    // no parameters yet knows which value to put back.
    ON_EN_CHANGE(IDC_GANAR_ABS, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fGanarAbs>);
    ON_EN_CHANGE(IDC_GANAR_REL, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fGanarRel>);
    ON_EN_CHANGE(IDC_PERDER_ABS, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fPerderAbs>);
    ON_EN_CHANGE(IDC_PERDER_REL, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fPerderRel>);
    ON_EN_CHANGE(IDC_SUMA_ABS, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fSumaAbs>);
    ON_EN_CHANGE(IDC_SUMA_REL, &CPuertasDlg::OnChangeTabla<&CPuertasDlg::m_fSumaRel>);
}

CPuertasDlg::~CPuertasDlg() = default;

// Each edit with the member of its place in the table: relative frequencies
// in the left column, absolute ones in the right.
void CPuertasDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_PUERTA3, m_puerta3);
    DDX_Control(pDX, IDC_PUERTA2, m_puerta2);
    DDX_Control(pDX, IDC_PUERTA1, m_puerta1);
    DDX_Radio(pDX, IdVista(0), m_nVista);
    DDX_Text(pDX, IDC_GANAR_ABS, m_fGanarAbs);
    DDX_Text(pDX, IDC_GANAR_REL, m_fGanarRel);
    DDX_Text(pDX, IDC_PERDER_ABS, m_fPerderAbs);
    DDX_Text(pDX, IDC_PERDER_REL, m_fPerderRel);
    DDX_Text(pDX, IDC_SUMA_ABS, m_fSumaAbs);
    DDX_Text(pDX, IDC_SUMA_REL, m_fSumaRel);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
}

BOOL CPuertasDlg::OnInitDialog()
{
    // The base goes first: in MFC this step ties m_Grafico and the door members to their controls,
    // which the calls below use.
    CDialogoModulo::OnInitDialog();
    CargaBitmaps();
    IniciaGrafico();
    CierraPuertas();
    Siembra();
    UpdateData(FALSE);
    return TRUE;
}

// The closed doors, which the window shows at once. Every other picture is
// loaded when a door first shows it, so that the window need not wait for
// twelve pictures it does not show yet.
void CPuertasDlg::CargaBitmaps()
{
    // Called for its side effect of loading; the picture returned is not needed yet.
    for (int d = 1; d <= 3; ++d)
        Imagen(kCerrada, d);
}

void CPuertasDlg::BorraBitmaps()
{
    for (int k = 0; k < 3; ++k) {
        m_bmpCerrada[k].DeleteObject();
        m_bmpElegida[k].DeleteObject();
        m_bmpPresentador[k].DeleteObject();
        m_bmpSinPremio[k].DeleteObject();
        m_bmpPremio[k].DeleteObject();
    }
}

CStatic& CPuertasDlg::Puerta(int d)
{
    // The const_cast only takes off the const added in the same expression, so the door lookup is
    // written once.
    return const_cast<CStatic&>(static_cast<const CPuertasDlg*>(this)->Puerta(d));
}

const CStatic& CPuertasDlg::Puerta(int d) const
{
    const CStatic* const puertas[3] = {&m_puerta1, &m_puerta2, &m_puerta3};
    // d must be 1..3; nothing checks it here.
    return *puertas[d - 1];
}

int CPuertasDlg::BitmapDePuerta(int d) const { return Puerta(d).GetBitmap(); }

CBitmap& CPuertasDlg::Imagen(int imagen, int d)
{
    struct Tipo {
        CBitmap* bitmaps;
        int primero; // bitmap number of door I
    };
    // Indexed by ImagenPuerta, so the rows must keep the order of that enum. For kPremio and door
    // II, row 3 gives m_bmpPremio[1] and bitmap 146 + 2 - 1 = 147.
    const Tipo tipos[] = {{m_bmpCerrada, IDB_CERRADA_1}, {m_bmpElegida, IDB_ELEGIDA_1},
        {m_bmpPresentador, IDB_PRESENTADOR_1}, {m_bmpPremio, IDB_PREMIO_1}, {m_bmpSinPremio, IDB_SINPREMIO_1}};
    const Tipo& t = tipos[imagen];
    CBitmap& b = t.bitmaps[d - 1];
    if (!b.isLoaded())
        b.LoadBitmap(t.primero + d - 1);
    return b;
}

// Changes the pictures alone. The click cycle is reset by the game's own functions, and callers
// must do both, or closed doors would stand over a play still under way.
void CPuertasDlg::CierraPuertas()
{
    for (int d = 1; d <= 3; ++d)
        Puerta(d).SetBitmap(Imagen(kCerrada, d));
}

void CPuertasDlg::BorraTabla()
{
    m_fGanarRel = m_fGanarAbs = m_fPerderRel = m_fPerderAbs = m_fSumaRel = m_fSumaAbs = 0;
}

void CPuertasDlg::IniciaGrafico()
{
    static const char* const etiquetas[3] = {"TOT", "PERD", "GAN"};
    m_Grafico.SetChartTitle("Frecuencias Relativas");
    m_Grafico.SetScaleMode(2);
    m_Grafico.SetScaleMinimum(0.0f);
    m_Grafico.SetScaleMaximum(1.0f);
    m_Grafico.SetSetCount(1);
    m_Grafico.SetPointCount(3);
    m_Grafico.SetCurrentSet(1);
    for (short k = 1; k <= 3; ++k) {
        // Label and value go to the current point, so it has to be chosen first; points count from
        // 1, the array from 0.
        m_Grafico.SetCurrentPoint(k);
        m_Grafico.SetPointLabel(etiquetas[k - 1]);
        m_Grafico.SetPointValue(0.0f);
    }
    m_Grafico.SetDrawRequest(2);
}

void CPuertasDlg::ActualizaEstadisticas()
{
    // Fills the table members without writing the edits; the caller follows with
    // UpdateData(FALSE).
    const EstadisticasPuertas e = CalculaEstadisticas(m_nVista);
    m_fGanarRel = e.m_fGanarRel;
    m_fGanarAbs = e.m_fGanarAbs;
    m_fPerderRel = e.m_fPerderRel;
    m_fPerderAbs = e.m_fPerderAbs;
    m_fSumaRel = e.m_fSumaRel;
    m_fSumaAbs = e.m_fSumaAbs;
    for (short k = 1; k <= 3; ++k) {
        m_Grafico.SetCurrentPoint(k);
        m_Grafico.SetPointLabel(e.etiqueta[k - 1]);
    }
    for (short k = 1; k <= 3; ++k) {
        m_Grafico.SetCurrentPoint(k);
        m_Grafico.SetPointValue(e.valor[k - 1]);
    }
    m_Grafico.SetDrawRequest(2);
}

void CPuertasDlg::MuestraEstadisticas()
{
    ActualizaEstadisticas();
    UpdateData(FALSE);
}

// Every repaint brings the table and the chart up to date, once the paint
// is over.
void CPuertasDlg::DeberDePintura() { MuestraEstadisticas(); }

void CPuertasDlg::OnPuerta(int d)
{
    const ClicPuerta c = PulsaPuerta(d);
    for (int k = 1; k <= 3; ++k)
        Puerta(k).SetBitmap(Imagen(c.nImagen[k - 1], k));
    // The pictures are set before the sounds, as Beep in Windows returns only when its tone has
    // ended.
    for (int i = 0; i < c.nPitidos; ++i)
        Beep(c.pitidos[i].nFrecuencia, c.pitidos[i].nDuracion);
    if (c.bActualizaEstadisticas)
        ActualizaEstadisticas();
    UpdateData(FALSE);
}

void CPuertasDlg::OnVista()
{
    const int antes = m_nVista;
    UpdateData(TRUE);
    // A click on the view already selected recalculates nothing.
    if (m_nVista != antes)
        MuestraEstadisticas();
}

void CPuertasDlg::RestauraCampo(float& campo)
{
    // campo is one of the members UpdateData(TRUE) overwrites, so its value is saved first. A text
    // that does not read as a number is undone as well; 0.50 typed over 0.5 is left alone.
    const float antes = campo;
    const bool leido = UpdateData(TRUE);
    if (!leido || campo != antes) {
        campo = antes;
        UpdateData(FALSE);
    }
}

void CPuertasDlg::OnFinalizar() { Finaliza(kPreguntaSalir); }

void CPuertasDlg::OnTeoria() { AyudaContenido(); }

void CPuertasDlg::OnOtraJugada()
{
    if (!ConfirmaBorrado())
        return;
    CierraPuertas();
    // Must come before MuestraEstadisticas, which reads the counters. The selected view is kept.
    RestauraValoresIniciales();
    BorraTabla();
    MuestraEstadisticas();
}

// On Cancel nothing changes, and the window catches up with what it has to
// repaint.
bool CPuertasDlg::Acepta(CDialog& dlg)
{
    if (dlg.DoModal() == IDOK)
        return true;
    UpdateWindow();
    return false;
}

// The run keeps its doors to itself: a play by clicks that waits for its
// final click keeps its pictures, its prize door and its click counts.
void CPuertasDlg::OnAutomatico()
{
    CJugadasDlg dlg(this);
    if (!Acepta(dlg))
        return;
    // Both globals are read after the dialog has closed, since its Guarda sets them. Counters add
    // up over runs: two runs of 1000 plays raise m_nJugadas by 2000.
    JuegaAutomatico(g_nJugadasAuto, g_nEstrategia);
    MuestraEstadisticas();
}

void CPuertasDlg::OnEjercicios()
{
    CEjerciciosDlg dlg(this);
    if (!Acepta(dlg))
        return;
    // Resets counters and click cycle before the doors are drawn closed and the table is
    // recalculated.
    EmpiezaEjercicio();
    CierraPuertas();
    BorraTabla();
    MuestraEstadisticas();
}
