/*
 * Runs the main dialog: each plate calls a command, the command changes the experiment's global
 * state, and the dialog copies the outcome into its fields, slots, slider and chart. A play goes
 * from RealizaJugada to the result fields, the optional belt animation, the first group of parts
 * and the chart. The slots are paged from m_aMuestraMostrada, a copy that outlives a play with
 * nothing to show. Result members reach the screen only through UpdateData(FALSE), so the commands
 * that change them end with that transfer.
 */
#include "modules/urnas/urnasdlg.h"

#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"
#include "modules/urnas/popciones.h"
#include "modules/urnas/ptabladatos.h"
#include "platform/sound.h"

using namespace urnas;

namespace {

constexpr COLORREF kColorSlider = RGB(244, 206, 152);
// The belt shows each part of a short sample for this long.
constexpr long kPausaPieza = 1000;

VariantesMarco variantesUrnas()
{
    VariantesMarco v;
    v.destruccion = Destruccion::ConMensajeDeSalida;
    v.pulsacion = Pulsacion::SoloBotonIzquierdo;
    v.busqueda = Busqueda::Cadena;
    v.icono = IDI_URNAS;
    return v;
}

} // namespace

CUrnasDlg::CUrnasDlg() : CDialogoModulo(PlantillaPrincipal(), variantesUrnas())
{
    // The array has no initialiser of its own; without this, MuestraGrupo could read indeterminate
    // values before the first play.
    m_aMuestraMostrada.fill(PIEZA_NINGUNA);
    Placa("REINICIAR", 29, 99, 323, 339, &CUrnasDlg::OnReiniciar);
    Placa("OPCIONES", 29, 99, 355, 370, &CUrnasDlg::OnOpciones);
    Placa("JUGAR", 29, 99, 385, 400, &CUrnasDlg::OnJugar);
    Placa("TEORIA", 29, 99, 415, 430, &CUrnasDlg::OnTeoria);
    Placa("EJERCICIOS", 29, 99, 445, 460, &CUrnasDlg::OnEjercicios);
    Placa("DATOS", 29, 99, 470, 486, &CUrnasDlg::OnDatos);
    Placa("FINALIZAR", 29, 99, 500, 516, &CUrnasDlg::OnFinalizar);
    ON_EN_CHANGE(IDC_DEFECTUOSAS_MUESTRA, &CUrnasDlg::OnChangeDefectuosasMuestra);
    ON_EN_CHANGE(IDC_MUESTRA, &CUrnasDlg::OnChangeMuestra);
    ON_EN_CHANGE(IDC_DEFECTUOSAS_LOTE, &CUrnasDlg::OnChangeDefectuosasLote);
    ON_EN_CHANGE(IDC_TAMANO_LOTE, &CUrnasDlg::OnChangeTamanoLote);
    ON_EN_CHANGE(IDC_TAMANO_MUESTRAL, &CUrnasDlg::OnChangeTamanoMuestral);
}

CUrnasDlg::~CUrnasDlg() = default;

void CUrnasDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_SLIDER_GRUPO, m_sliderGrupo);
    DDX_Control(pDX, IdCasilla(5), m_casilla5);
    DDX_Control(pDX, IdCasilla(4), m_casilla4);
    DDX_Control(pDX, IdCasilla(3), m_casilla3);
    DDX_Control(pDX, IdCasilla(2), m_casilla2);
    DDX_Control(pDX, IdCasilla(1), m_casilla1);
    DDX_Control(pDX, IDC_CINTA, m_cinta);
    DDX_Text(pDX, IDC_DEFECTUOSAS_MUESTRA, m_nDefectuosasMuestra);
    DDX_Text(pDX, IDC_MUESTRA, m_nMuestra);
    DDX_Text(pDX, IDC_DEFECTUOSAS_LOTE, m_dDefectuosasLote);
    DDX_Text(pDX, IDC_TAMANO_LOTE, m_nTamanoLote);
    DDX_Text(pDX, IDC_TAMANO_MUESTRAL, m_nTamanoMuestral);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
}

BOOL CUrnasDlg::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    // The pictures must be loaded before IniciaCasillas hands them to the slots, and the record
    // cleared before the chart is drawn from it. The closing UpdateData(FALSE) puts the starting
    // results in the fields.
    CargaBitmaps();
    IniciaCasillas();
    IniciaPiezas();
    BorraDatos();
    IniciaResultados();
    DibujaDiagrama(g_nVariable);
    Siembra();
    UpdateData(FALSE);
    return TRUE;
}

void CUrnasDlg::CargaBitmaps()
{
    m_bmpCinta1.LoadBitmap(IDB_CINTA1);
    m_bmpCinta2.LoadBitmap(IDB_CINTA2);
    m_bmpAceptable.LoadBitmap(IDB_ACEPTABLE);
    m_bmpDefectuosa.LoadBitmap(IDB_DEFECTUOSA);
    m_bmpVacia1.LoadBitmap(IdbVacia(1));
    m_bmpVacia2.LoadBitmap(IdbVacia(2));
    m_bmpVacia3.LoadBitmap(IdbVacia(3));
    m_bmpVacia4.LoadBitmap(IdbVacia(4));
    m_bmpVacia5.LoadBitmap(IdbVacia(5));
}

void CUrnasDlg::BorraBitmaps()
{
    for (CBitmap* b : {&m_bmpCinta1, &m_bmpCinta2, &m_bmpAceptable, &m_bmpDefectuosa, &m_bmpVacia1, &m_bmpVacia2,
             &m_bmpVacia3, &m_bmpVacia4, &m_bmpVacia5})
        b->DeleteObject();
    m_brSlider.DeleteObject();
}

// s must be 1 to 5: it is turned into an array index without a check.
CStatic& CUrnasDlg::Casilla(int s)
{
    CStatic* const casillas[5] = {&m_casilla1, &m_casilla2, &m_casilla3, &m_casilla4, &m_casilla5};
    return *casillas[s - 1];
}

// The slot number matters only for an empty place, since each slot has its own empty picture while
// parts look alike everywhere.
const CBitmap& CUrnasDlg::BitmapDePieza(int pieza, int casilla) const
{
    const CBitmap* const vacias[5] = {&m_bmpVacia1, &m_bmpVacia2, &m_bmpVacia3, &m_bmpVacia4, &m_bmpVacia5};
    if (pieza == PIEZA_ACEPTABLE)
        return m_bmpAceptable;
    if (pieza == PIEZA_DEFECTUOSA)
        return m_bmpDefectuosa;
    return *vacias[casilla - 1];
}

void CUrnasDlg::MuestraYPinta(CStatic& control, const CBitmap& bmp)
{
    // Painting now instead of at the next pass of the event loop lets each step of AnimaMuestra be
    // seen.
    control.SetBitmap(bmp);
    control.UpdateWindow();
}

void CUrnasDlg::IniciaCasillas()
{
    m_cinta.SetBitmap(m_bmpCinta1);
    for (int s = 1; s <= 5; ++s)
        Casilla(s).SetBitmap(BitmapDePieza(PIEZA_NINGUNA, s));
}

void CUrnasDlg::IniciaSlider()
{
    // A placeholder range: the slider is hidden until AjustaSlider sets the real number of groups.
    m_sliderGrupo.SetRange(1, 2);
    m_sliderGrupo.SetTicFreq(1);
    m_sliderGrupo.SetLineSize(1);
    m_sliderGrupo.SetPageSize(1);
    m_sliderGrupo.SetPos(1);
    m_sliderGrupo.ShowWindow(SW_HIDE);
}

namespace {
// The result fields through the engine's computation of them.
template <class Dialogo>
void CalculaResultados(Dialogo& d, void (*calcula)(ResultadosUrnas&))
{
    // The initialiser is positional, so its order must follow the fields of ResultadosUrnas.
    // calcula works on this copy, and the lines after it bring every field back to the dialog.
    ResultadosUrnas r{d.m_nDefectuosasMuestra, d.m_nMuestra, d.m_dDefectuosasLote, d.m_nTamanoLote,
        d.m_nTamanoMuestral};
    calcula(r);
    d.m_nDefectuosasMuestra = r.nDefectuosasMuestra;
    d.m_nMuestra = r.nMuestra;
    d.m_dDefectuosasLote = r.dDefectuosasLote;
    d.m_nTamanoLote = r.nTamanoLote;
    d.m_nTamanoMuestral = r.nTamanoMuestral;
}
} // namespace

void CUrnasDlg::IniciaResultados()
{
    IniciaSlider();
    CalculaResultados(*this, ResultadosIniciales);
}

void CUrnasDlg::MuestraResultados() { CalculaResultados(*this, ResultadosMuestra); }

void CUrnasDlg::AjustaSlider()
{
    const int grupos = GruposMuestra(m_nTamanoMuestral);
    m_sliderGrupo.SetRange(1, grupos);
    m_sliderGrupo.SetTicFreq(1);
    m_sliderGrupo.SetLineSize(1);
    m_sliderGrupo.SetPageSize(1);
    // Back to group 1, the newest parts, which OnJugar shows next. With a single group there is
    // nothing to page, so the slider is hidden.
    m_sliderGrupo.SetPos(1);
    m_sliderGrupo.ShowWindow(grupos >= 2 ? SW_SHOW : SW_HIDE);
}

void CUrnasDlg::MuestraGrupo(int g)
{
    // Group 1 holds the five newest parts. Slot 3 of group 2 shows entry 5 * 1 + 3 - 1 = 7, the
    // eighth newest.
    for (int s = 1; s <= 5; ++s)
        Casilla(s).SetBitmap(BitmapDePieza(PiezaDeGrupo(m_aMuestraMostrada, g, s), s));
}

// The range starts at 1, so the slider's position is the group number itself.
void CUrnasDlg::OnHScroll(CSliderCtrl* slider) { MuestraGrupo(slider->GetPos()); }

// Each part enters the belt at slot 1 and pushes the parts before it one
// slot to the right, each step painted at once; the belt moves on by one
// frame and the part stays in view for a second.
void CUrnasDlg::AnimaMuestra()
{
    IniciaCasillas();
    // The part that slot s shows now (-1 when it is empty).
    const auto piezaMostrada = [this](int s) {
        // The slots keep no record of their part, so it is recognised by the id of the bitmap on
        // show.
        const int id = Casilla(s).GetBitmap();
        return id == m_bmpAceptable.id() ? PIEZA_ACEPTABLE : id == m_bmpDefectuosa.id() ? PIEZA_DEFECTUOSA : PIEZA_NINGUNA;
    };
    for (int i = 0; i < g_nPiezas; ++i) {
        // Goes from right to left so that each slot copies its left neighbour before that one is
        // overwritten. The test i > s - 2 holds once s - 1 parts have entered: at i = 1, slot 2
        // takes the part of slot 1 (1 > 0) while slot 3 stays empty (1 > 1 fails). From the sixth
        // part on, the oldest one drops off at slot 5.
        for (int s = 5; s >= 2; --s)
            MuestraYPinta(Casilla(s), BitmapDePieza(i > s - 2 ? piezaMostrada(s - 1) : PIEZA_NINGUNA, s));
        MuestraYPinta(Casilla(1), BitmapDePieza(g_aPiezas[i], 1));
        // IniciaCasillas already shows the first frame, so the belt first moves with the second
        // part.
        MuestraYPinta(m_cinta, i % 2 == 0 ? m_bmpCinta1 : m_bmpCinta2);
        Espera(kPausaPieza);
    }
}

void CUrnasDlg::DibujaDiagrama(int variable)
{
    const DiagramaUrnas d = CuentaDiagrama();
    m_Grafico.SetClearRequest(4);
    if (const char* titulo = TituloDiagrama(variable))
        m_Grafico.SetChartTitle(titulo);
    if (const char* eje = EjeDiagrama(variable))
        m_Grafico.SetPointAxisCaption(eje);
    m_Grafico.SetScaleMode(1);
    // The scale is fixed whatever has been recorded, so bar heights compare from one play to the
    // next.
    m_Grafico.SetScaleMinimum(0.0f);
    m_Grafico.SetScaleMaximum(1.0f);
    m_Grafico.SetSetCount(1);
    m_Grafico.SetCurrentSet(1);
    m_Grafico.SetPointCount(static_cast<short>(d.Puntos()));
    m_Grafico.SetLabelStep(static_cast<short>(d.PasoEtiquetas()));
    if (d.Vacio()) {
        for (int k = 0; k < d.Puntos(); ++k)
            m_Grafico.SetPointValue(0.0f);
    } else {
        for (int v = d.nMenor; v <= d.nMayor; ++v) {
            // Points count from 1 while values start at nMenor: with nMenor = 3, value 5 goes to
            // point 3. The labels below use the same mapping, so each stays under its bar.
            m_Grafico.SetCurrentPoint(static_cast<short>(v - d.nMenor + 1));
            m_Grafico.SetPointValue(d.Valor(v));
        }
        for (int v = d.nMenor; v <= d.nMayor; ++v) {
            m_Grafico.SetCurrentPoint(static_cast<short>(v - d.nMenor + 1));
            m_Grafico.SetPointLabel(EtiquetaDiagrama(v));
        }
    }
    // Comes last, once the points and labels are set.
    m_Grafico.SetDrawRequest(2);
}

void CUrnasDlg::DeberDePintura()
{
    DibujaDiagrama(g_nVariable);
    UpdateData(FALSE);
}

// The brush of the last call goes; the slider alone gets a new one.
const CBrush* CUrnasDlg::OnCtlColor(CWnd* control)
{
    m_brSlider.DeleteObject();
    if (!control || control->GetDlgCtrlID() != IDC_SLIDER_GRUPO)
        return nullptr;
    // The caller gets a pointer to the member, so the brush lasts only until the next call,
    // whichever control that is for.
    m_brSlider.CreateSolidBrush(kColorSlider);
    return &m_brSlider;
}

template <class T>
void CUrnasDlg::DeshazEscritura(T& miembro)
{
    // Reads the dialog and, if this field's number changed, puts the old one back and rewrites the
    // fields. With 12 on show, typing a 3 after it reads 123, and 12 returns.
    const T antes = miembro;
    UpdateData(TRUE);
    if (miembro != antes) {
        miembro = antes;
        UpdateData(FALSE);
    }
}

void CUrnasDlg::OnChangeDefectuosasMuestra() { DeshazEscritura(m_nDefectuosasMuestra); }
void CUrnasDlg::OnChangeMuestra() { DeshazEscritura(m_nMuestra); }
void CUrnasDlg::OnChangeDefectuosasLote() { DeshazEscritura(m_dDefectuosasLote); }
void CUrnasDlg::OnChangeTamanoLote() { DeshazEscritura(m_nTamanoLote); }
void CUrnasDlg::OnChangeTamanoMuestral() { DeshazEscritura(m_nTamanoMuestral); }

// --- Commands ---------------------------------------------------------------

void CUrnasDlg::Reinicia()
{
    ReiniciaExperimento();
    // Copied after the reset, so the slots page through what the reset leaves. The caller still
    // has to call UpdateData(FALSE) for the fields.
    m_aMuestraMostrada = g_aInversa;
    IniciaCasillas();
    IniciaResultados();
    DibujaDiagrama(g_nVariable);
    MessageBeep(MB_SIMPLEBEEP);
}

void CUrnasDlg::OnReiniciar()
{
    if (!ConfirmaBorrado())
        return;
    Reinicia();
    UpdateData(FALSE);
}

void CUrnasDlg::OnOpciones()
{
    CPOpciones dlg(this);
    if (dlg.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    // Accepting the options restarts the experiment only when g_bCambio is set; otherwise the
    // record and the display stay.
    if (g_bCambio) {
        Reinicia();
        UpdateData(FALSE);
    }
}

void CUrnasDlg::OnJugar()
{
    const ResultadoJugada r = RealizaJugada();
    if (r.bMostrar) {
        // Must precede MuestraGrupo, which reads this copy. When bMostrar is false the copy is not
        // touched, so the sample on display can still be paged.
        m_aMuestraMostrada = g_aInversa;
        MuestraResultados();
        AjustaSlider();
        if (AnimaUltimaMuestra())
            AnimaMuestra();
        // Needed even after the animation is skipped, or the slots would still show the previous
        // sample; it also matches the slider, just set to 1.
        MuestraGrupo(1);
        DibujaDiagrama(g_nVariable);
    } else if (r.nError == 3406) {
        MessageBox(kTextoError3406, kTituloError3406, MB_ICONERROR);
    } else if (r.nError == 3407) {
        MessageBox(kTextoError3407, kTituloError3407, MB_ICONERROR);
    }
    // Reached on every outcome, errors included.
    UpdateData(FALSE);
    MessageBeep(MB_SIMPLEBEEP);
}

void CUrnasDlg::OnTeoria() { AyudaTema(30); }

void CUrnasDlg::OnEjercicios() { AyudaTema(40); }

void CUrnasDlg::OnDatos()
{
    // The table is opened only with at least one recorded sample.
    if (g_nMuestras > 0) {
        CPTablaDatos dlg(this);
        dlg.DoModal();
    } else {
        MessageBox(kTextoSinMuestras, "", MB_ICONINFORMATION);
    }
}

void CUrnasDlg::OnFinalizar() { Finaliza(kTextoSalida); }
