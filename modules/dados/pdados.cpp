/*
 * Runs the main window of the dice experiment, turning presses on plates, radio buttons and the
 * slider into plays, resets and redraws. The experiment itself lives in the globals of
 * experimento.h, which this window shares with its option and count dialogs. A play goes through
 * Juega to JuegaJugada, which tallies it and calls back with the faces to show; DibujaGrafico then
 * reads the relative frequencies into the chart. Pictures must be loaded before a face can be
 * shown.
 */
#include "modules/dados/pdados.h"

#include "modules/dados/experimento.h"
#include "modules/dados/pautomatico.h"
#include "modules/dados/popciones.h"
#include "modules/dados/ptabladatos.h"
#include "platform/crt.h"
#include "platform/sound.h"
#include "modules/dados/plantillas.h"

using namespace dados;

namespace {
VariantesMarco variantesDados()
{
    VariantesMarco v;
    v.destruccion = Destruccion::ConMensajeDeSalida;
    v.pulsacion = Pulsacion::SoloBotonIzquierdo;
    v.busqueda = Busqueda::PorColumnas;
    v.icono = IDI_DADOS;
    return v;
}
} // namespace

CPDados::CPDados() : CDialogoModulo(PlantillaPrincipal(), variantesDados())
{
    // The four numbers are left, right, top and bottom: FINALIZAR answers to x 28..115, y
    // 376..417. No two rectangles in this list overlap, so a press runs at most one command.
    Placa("FINALIZAR", 28, 115, 376, 417, &CPDados::OnFinalizar);
    Placa("AUTOMATICO", 28, 115, 432, 472, &CPDados::OnAutomatico);
    Placa("REINICIAR", 28, 115, 491, 528, &CPDados::OnReiniciar);
    Placa("TEORIA", 140, 225, 376, 417, &CPDados::OnTeoria);
    Placa("MANUAL", 140, 225, 432, 472, &CPDados::OnManual);
    Placa("OPCIONES", 140, 225, 491, 528, &CPDados::OnOpciones);
    Placa("EJERCICIOS", 245, 330, 490, 529, &CPDados::OnEjercicios);
    Placa("DATOS", 348, 433, 490, 529, &CPDados::OnDatos);
    ON_BN_CLICKED(IDC_SUMA, &CPDados::OnVariable);
    ON_BN_CLICKED(IDC_MINIMO, &CPDados::OnVariable);
    ON_BN_CLICKED(IDC_MAXIMO, &CPDados::OnVariable);
}

CPDados::~CPDados() = default;

void CPDados::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_DESLIZADOR, m_Deslizador);
    DDX_Control(pDX, IdDado(12), m_Dado12);
    DDX_Control(pDX, IdDado(11), m_Dado11);
    DDX_Control(pDX, IdDado(10), m_Dado10);
    DDX_Control(pDX, IdDado(9), m_Dado9);
    DDX_Control(pDX, IdDado(8), m_Dado8);
    DDX_Control(pDX, IdDado(7), m_Dado7);
    DDX_Control(pDX, IdDado(6), m_Dado6);
    DDX_Control(pDX, IdDado(5), m_Dado5);
    DDX_Control(pDX, IdDado(4), m_Dado4);
    DDX_Control(pDX, IdDado(3), m_Dado3);
    DDX_Control(pDX, IdDado(2), m_Dado2);
    DDX_Control(pDX, IdDado(1), m_Dado1);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
    // m_nVariable becomes the index of the marked button in the group that starts at IDC_SUMA: 0
    // sum, 1 smallest, 2 largest. FrecuenciaRelativa takes the same numbering, so the order of the
    // three buttons matters.
    DDX_Radio(pDX, IDC_SUMA, m_nVariable);
}

BOOL CPDados::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    // The bitmaps come before the sample faces that use them, and the tallies are cleared before
    // the chart reads them.
    CargaBitmaps();
    MuestraCarasIniciales();
    IniciaControles();
    BorraResultados();
    DibujaGrafico();
    Siembra();
    UpdateData(FALSE);
    return TRUE;
}

void CPDados::CargaBitmaps()
{
    for (int k = 0; k < 6; ++k) {
        // Relies on consecutive bitmap numbers: k = 5 loads 135 and 141.
        m_bmCaraVioleta[k].LoadBitmap(IDB_CARA_VIOLETA_1 + k);
        m_bmCaraRoja[k].LoadBitmap(IDB_CARA_ROJA_1 + k);
    }
    m_bmTapeteArriba.LoadBitmap(IDB_TAPETE_ARRIBA);
    m_bmTapeteAbajo.LoadBitmap(IDB_TAPETE_ABAJO);
}

void CPDados::BorraBitmaps()
{
    for (int k = 0; k < 6; ++k) {
        m_bmCaraVioleta[k].DeleteObject();
        m_bmCaraRoja[k].DeleteObject();
    }
    m_bmTapeteArriba.DeleteObject();
    m_bmTapeteAbajo.DeleteObject();
    m_brDeslizador.DeleteObject();
}

CStatic& CPDados::Posicion(int p)
{
    // p runs from 1 to 12 and is not checked here; the table is indexed 0..11.
    CStatic* const posiciones[12] = {&m_Dado1, &m_Dado2, &m_Dado3, &m_Dado4, &m_Dado5, &m_Dado6, &m_Dado7,
        &m_Dado8, &m_Dado9, &m_Dado10, &m_Dado11, &m_Dado12};
    return *posiciones[p - 1];
}

int CPDados::BitmapEnPosicion(int posicion) { return Posicion(posicion).GetBitmap(); }

void CPDados::MuestraCara(int cara, int posicion)
{
    // The row decides the colour: face 3 is violet at position 6 and red at position 7, with index
    // 2 in both arrays.
    Posicion(posicion).SetBitmap(posicion <= 6 ? m_bmCaraVioleta[cara - 1] : m_bmCaraRoja[cara - 1]);
}

// The sample faces: violet 1 to 6 on the top row, red 1 to 6 below.
void CPDados::MuestraCarasIniciales()
{
    for (int p = 1; p <= 12; ++p)
        MuestraCara(p <= 6 ? p : p - 6, p);
}

// With n = 8, positions 1..8 show faces 1..6, 1 and 2, and positions 9..12 the lower felt. These
// are sample faces, not a throw; n comes back unchanged.
int CPDados::MuestraNumeroDados(int n)
{
    for (int p = 1; p <= 12; ++p) {
        if (p <= n)
            MuestraCara(p <= 6 ? p : p - 6, p);
        else
            Posicion(p).SetBitmap(p <= 6 ? m_bmTapeteArriba : m_bmTapeteAbajo);
    }
    return n;
}

void CPDados::IniciaControles()
{
    m_colorDeslizador = RGB(244, 206, 152);
    m_brDeslizador.CreateSolidBrush(m_colorDeslizador);
    m_Deslizador.SetRange(1, 12, true);
    m_Deslizador.SetTicFreq(1);
    m_Deslizador.SetLineSize(1);
    m_Deslizador.SetPageSize(1);
    // Position 12 is also DADOS_INICIO, the starting number of dice.
    m_Deslizador.SetPos(12);
}

// Returns the address of the member brush, so m_brDeslizador must stay alive while the slider is
// painted; other controls get null.
const CBrush* CPDados::OnCtlColor(CWnd* control)
{
    if (control && control->GetDlgCtrlID() == IDC_DESLIZADOR)
        return &m_brDeslizador;
    return nullptr;
}

// A new number of dice starts a new experiment; the tallies go with the
// next play and the chart shows them empty at the next repaint.
void CPDados::OnHScroll(CSliderCtrl* slider)
{
    const int n = slider->GetPos();
    MuestraNumeroDados(n);
    CambiaNumeroDados(n);
}

void CPDados::OnVariable()
{
    // UpdateData overwrites m_nVariable, so the old choice is kept aside; pressing the button
    // already marked redraws nothing.
    const int antes = m_nVariable;
    UpdateData(TRUE);
    if (m_nVariable != antes) {
        DibujaGrafico();
        UpdateData(FALSE);
    }
}

void CPDados::DeberDePintura()
{
    DibujaGrafico();
    UpdateData(FALSE);
}

void CPDados::DibujaGrafico()
{
    m_Grafico.SetChartTitle("Frecuencias Relativas");
    m_Grafico.SetSetCount(1);
    m_Grafico.SetCurrentSet(1);
    if (m_nVariable == 0) {
        // Three dice give 18 points with a label and a tick every 3; twelve give 72, every 12.
        // Sums below the number of dice cannot occur but keep their points, so that point i is sum
        // i.
        m_Grafico.SetPointCount(static_cast<short>(6 * g_nDados));
        m_Grafico.SetLabelStep(static_cast<short>(g_nDados));
        m_Grafico.SetTickStep(static_cast<short>(g_nDados));
    } else {
        m_Grafico.SetPointCount(6);
        m_Grafico.SetLabelStep(1);
        m_Grafico.SetTickStep(1);
    }
    // This count must agree with the one given to SetPointCount above, or points would be left
    // unwritten or written past the end.
    const int puntos = PuntosGrafico(m_nVariable);
    for (int i = 1; i <= puntos; ++i) {
        m_Grafico.SetCurrentPoint(static_cast<short>(i));
        m_Grafico.SetPointValue(FrecuenciaRelativa(m_nVariable, i));
    }
    m_Grafico.SetDrawRequest(2);
}

void CPDados::OnFinalizar() { Finaliza("¿Realmente estás seguro de querer salir de la aplicación?"); }

void CPDados::OnTeoria() { AyudaTema(30); }

void CPDados::OnEjercicios() { AyudaTema(40); }

// One play, with its faces shown or not; at the limit the refusal, and
// false.
bool CPDados::Juega(bool muestraCaras)
{
    const auto muestra = [this](int cara, int posicion) { MuestraCara(cara, posicion); };
    // An empty function tells JuegaJugada to show no faces.
    if (JuegaJugada(muestraCaras ? std::function<void(int, int)>(muestra) : nullptr))
        return true;
    MessageBox(kTextoError3456, "ERROR 3456", MB_ICONERROR);
    return false;
}

void CPDados::MuestraResultado()
{
    DibujaGrafico();
    UpdateData(FALSE);
    Beep(1000, 100);
}

void CPDados::OnManual()
{
    if (Juega(true))
        MuestraResultado();
}

// The count comes from g_nJugadasAuto, which the dialog stores on acceptance. With 100, plays
// 1..99 run unseen and play 100 shows its faces; the chart is redrawn once, after the loop. A
// refused play ends the run before that redraw.
void CPDados::OnAutomatico()
{
    CPAutomatico dlg;
    if (dlg.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    // Only the last play of the run shows its faces.
    for (int k = 1; k <= g_nJugadasAuto; ++k)
        if (!Juega(k == g_nJugadasAuto))
            return;
    MuestraResultado();
}

// A new experiment drawn at once: the dice in use show their sample faces
// and the chart is empty.
void CPDados::EmpiezaExperimento()
{
    NuevoExperimento();
    MuestraNumeroDados(g_nDados);
    DibujaGrafico();
    UpdateData(FALSE);
}

void CPDados::OnReiniciar()
{
    if (!ConfirmaBorrado())
        return;
    // Balanced first, so that the new experiment starts with every face at 1/6.
    PonDadosEquilibrados();
    EmpiezaExperimento();
}

void CPDados::OnOpciones()
{
    CPOpciones dlg;
    if (dlg.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    // By now the dialog has stored the accepted probabilities in g_dProbCara; the plays made
    // before them are dropped.
    EmpiezaExperimento();
    Beep(3100, 100);
}

void CPDados::OnDatos()
{
    if (g_nJugadas > 0) {
        CPTabladatos dlg;
        dlg.DoModal();
    } else {
        MessageBox("Todavía no has realizado ninguna jugada con la configuración actual del experimento: No se "
                   "han generado muestras de datos.",
            "", MB_ICONINFORMATION);
    }
}
