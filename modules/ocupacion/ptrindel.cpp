/*
 * Runs the main dialog: each plate starts a command that changes the experiment, refreshes the
 * result texts and the chart, and ends with the scene at rest. The experiment itself lives in the
 * globals and functions of experimento.h; the dialog keeps display copies, which reach the window
 * through UpdateData(FALSE). Scenes are made by swapping the bitmaps of static controls, with a
 * repaint after each step of an animation. m_bAnimando holds back the chart and the fields while
 * balls are moving, so a command must clear it before it draws results.
 */
#include "modules/ocupacion/ptrindel.h"

#include "modules/ocupacion/experimento.h"
#include "modules/ocupacion/pautomatico.h"
#include "modules/ocupacion/plantillas.h"
#include "modules/ocupacion/popciones.h"
#include "modules/ocupacion/psucesos.h"
#include "modules/ocupacion/ptabladatos.h"
#include "platform/sound.h"

using namespace ocupacion;

namespace {
constexpr long kPausaMs = 1000;
} // namespace

// First destroy variant, left button alone, every plate of the chain tested,
// no about box.
CPTrindel::CPTrindel()
    : CDialogoModulo(PlantillaPrincipal(),
          {.destruccion = Destruccion::ConMensajeDeSalida,
              .pulsacion = Pulsacion::SoloBotonIzquierdo,
              .busqueda = Busqueda::Cadena,
              .acercaDe = "",
              .nombreAcerca = "",
              .icono = IDI_TRINDEL,
              .iconoAcerca = 0})
{
    Placa("Terminar", 463, 559, 173, 207, &CPTrindel::OnTerminar);
    Placa("Manual", 460, 539, 218, 238, &CPTrindel::OnManual);
    Placa("Sucesos", 574, 654, 218, 238, &CPTrindel::OnSucesos);
    Placa("Automático", 690, 768, 218, 238, &CPTrindel::OnAutomatico);
    Placa("Opciones", 459, 523, 245, 266, &CPTrindel::OnOpciones);
    Placa("Ejercicios", 538, 602, 245, 266, &CPTrindel::OnEjercicios);
    Placa("Datos", 624, 689, 245, 266, &CPTrindel::OnDatos);
    Placa("Teoría", 703, 767, 245, 266, &CPTrindel::OnTeoria);
    ON_EN_CHANGE(IDC_JUGADAS, &CPTrindel::OnChangeJugadas);
}

CPTrindel::~CPTrindel() = default;

void CPTrindel::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MUELLE, m_Muelle);
    // The queue ids have a gap: slot 14 is 1027 and slot 15 is 1029, because 1028 belongs to the
    // chart. IdCola steps over it.
    for (int s = 1; s <= 20; ++s)
        DDX_Control(pDX, IdCola(s), m_Cola[s - 1]);
    // These ids run downward: position 1 is 1054 and position 20 is 1035.
    for (int q = 1; q <= 20; ++q)
        DDX_Control(pDX, IdPosicion(q), m_Posicion[q - 1]);
    for (int i = 1; i <= 6; ++i)
        DDX_Control(pDX, IdCaminoA(i), m_CaminoA[i - 1]);
    for (int i = 1; i <= 6; ++i)
        DDX_Control(pDX, IdCaminoB(i), m_CaminoB[i - 1]);
    DDX_Text(pDX, IDC_JUGADAS, m_nJugadas);
    for (int e = 1; e <= 4; ++e)
        DDX_Text(pDX, IdAbsoluta(e), m_strAbsoluta[e - 1]);
    for (int e = 1; e <= 4; ++e)
        DDX_Text(pDX, IdRelativa(e), m_strRelativa[e - 1]);
    for (int e = 1; e <= 4; ++e)
        DDX_Text(pDX, IdTeorica(e), m_strTeorica[e - 1]);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
}

BOOL CPTrindel::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    // The bitmaps must be loaded before IniciaEscena puts them on the controls, and IniciaDatos
    // must come before the texts and the chart that are computed from its data. The closing
    // UpdateData(FALSE) writes the texts to the window.
    CargaBitmaps();
    Siembra();
    IniciaDatos();
    MuestraTeoria();
    MuestraFrecuencias();
    DibujaGrafico();
    IniciaEscena();
    UpdateData(FALSE);
    return TRUE;
}

void CPTrindel::CargaBitmaps()
{
    m_bmpHuecoBola.LoadBitmap(IDB_HUECO_BOLA);
    m_bmpHueco.LoadBitmap(IDB_HUECO);
    m_bmpBola.LoadBitmap(IDB_BOLA);
    m_bmpMuelleComprimido.LoadBitmap(IDB_MUELLE_COMPRIMIDO);
    m_bmpMuelleSuelto.LoadBitmap(IDB_MUELLE_SUELTO);
    m_bmpMuelleMedio.LoadBitmap(IDB_MUELLE_MEDIO);
    // The member named Fondo holds the small tile of bare table, not the whole board IDB_FONDO.
    m_bmpFondo.LoadBitmap(IDB_MESA);
    m_bmpFondoIzquierda.LoadBitmap(IDB_MESA_IZQUIERDA);
    m_bmpVacio.LoadBitmap(IDB_VACIO);
}

void CPTrindel::BorraBitmaps()
{
    m_bmpHuecoBola.DeleteObject();
    m_bmpHueco.DeleteObject();
    m_bmpBola.DeleteObject();
    m_bmpMuelleComprimido.DeleteObject();
    m_bmpMuelleSuelto.DeleteObject();
    m_bmpMuelleMedio.DeleteObject();
    m_bmpFondo.DeleteObject();
    m_bmpFondoIzquierda.DeleteObject();
    m_bmpVacio.DeleteObject();
    m_brEstatico.DeleteObject();
}

// The result fields show white text on black; every other control keeps
// the framework's colours.
const CBrush* CPTrindel::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    const CBrush* marco = CDialogoModulo::OnCtlColor(dc, control, ctlColor);
    // The brush of the previous call is released here and not at the end of that call, because the
    // caller still paints with the returned pointer. For the same reason the brush is a member and
    // not a local.
    m_brEstatico.DeleteObject();
    if (ctlColor != CTLCOLOR_STATIC)
        return marco;
    m_brEstatico.CreateSolidBrush(RGB(0, 0, 0));
    dc->SetBkColor(RGB(0, 0, 0));
    dc->SetTextColor(RGB(255, 255, 255));
    return &m_brEstatico;
}

void CPTrindel::DeberDePintura()
{
    if (m_bAnimando)
        return;
    DibujaGrafico();
    UpdateData(FALSE);
}

// The plays box only shows: whatever is typed there is undone at once,
// an emptied box too.
void CPTrindel::OnChangeJugadas()
{
    const int antes = m_nJugadas;
    const bool leido = UpdateData(TRUE);
    // A failed read counts as a change, which covers the emptied box. If the write-back raises
    // another change notice, the value read equals antes and the handler stops there.
    if (!leido || m_nJugadas != antes) {
        m_nJugadas = antes;
        UpdateData(FALSE);
    }
}

// Fills the strings and leaves the window alone; each caller goes on to an UpdateData(FALSE) that
// shows them.
void CPTrindel::MuestraFrecuencias()
{
    const Frecuencias f = CalculaFrecuencias();
    for (int e = 0; e < 4; ++e) {
        m_strAbsoluta[e] = f.strAbsoluta[e];
        m_strRelativa[e] = f.strRelativa[e];
    }
}

void CPTrindel::MuestraTeoria()
{
    const ValoresTeoricos t = CalculaValoresTeoricos();
    for (int e = 0; e < 4; ++e)
        m_strTeorica[e] = t.strValor[e];
}

void CPTrindel::DibujaGrafico()
{
    m_Grafico.SetChartTitle(kTituloGrafico);
    m_Grafico.SetSetCount(1);
    m_Grafico.SetScaleMode(1);
    const int puntos = PuntosGrafico();
    m_Grafico.SetPointCount(static_cast<short>(puntos));
    m_Grafico.SetCurrentSet(1);
    // Points are numbered from 1, and the point count has to be set before they are addressed.
    for (int i = 1; i <= puntos; ++i) {
        m_Grafico.SetCurrentPoint(static_cast<short>(i));
        m_Grafico.SetPointValue(ValorGrafico(i));
    }
    m_Grafico.SetDrawRequest(2);
}

// --- The scene -----------------------------------------------------------------

const CBitmap& CPTrindel::Bitmap(int id) const
{
    // Finds the member bitmap whose id a control reports, so that a picture can be copied from one
    // control to another. An id that matches none of them gives the empty picture.
    const CBitmap* todos[] = {&m_bmpHuecoBola, &m_bmpHueco, &m_bmpBola, &m_bmpMuelleComprimido, &m_bmpMuelleSuelto,
        &m_bmpMuelleMedio, &m_bmpFondo, &m_bmpFondoIzquierda, &m_bmpVacio};
    for (const CBitmap* b : todos)
        if (b->id() == id)
            return *b;
    return m_bmpVacio;
}

void CPTrindel::Repinta() { UpdateWindow(); }

void CPTrindel::Pausa(long ms) { Espera(ms); }

void CPTrindel::IniciaEscena()
{
    m_Muelle.SetBitmap(m_bmpMuelleSuelto);
    for (CStatic& s : m_Cola)
        s.SetBitmap(m_bmpVacio);
    // Every slot was emptied above, so balls are laid over a blank queue: 8 particles fill slots 1
    // to 8. The count must not exceed the 20 elements of m_Cola.
    for (int s = 1; s <= g_nParticulas; ++s)
        m_Cola[s - 1].SetBitmap(m_bmpBola);
    // All 20 positions are bared before the holes are placed, otherwise holes of an experiment
    // with more cells would remain after the options change.
    for (int q = 1; q <= 20; ++q)
        m_Posicion[q - 1].SetBitmap(q == 5 || q == 6 ? m_bmpFondoIzquierda : m_bmpFondo);
    for (int c = 1; c <= g_nHuecos; ++c)
        m_Posicion[PosicionDeHueco(c) - 1].SetBitmap(m_bmpHueco);
    for (CStatic& a : m_CaminoA)
        a.SetBitmap(m_bmpVacio);
    for (CStatic& b : m_CaminoB)
        b.SetBitmap(m_bmpVacio);
}

void CPTrindel::SecuenciaMuelle()
{
    m_Muelle.SetBitmap(m_bmpMuelleMedio);
    Repinta();
    Pausa(kPausaMs);
    m_Muelle.SetBitmap(m_bmpMuelleComprimido);
    Repinta();
    Pausa(kPausaMs);
    m_Muelle.SetBitmap(m_bmpMuelleSuelto);
    Repinta();
}

void CPTrindel::AnimaParticula(int hueco)
{
    SecuenciaMuelle();
    // The queue moves one slot toward the spring; the ball of slot 1 goes.
    for (int s = 1; s <= 19; ++s) {
        // m_Cola[s] is slot s + 1. Going upward, each slot is copied before it is overwritten:
        // with balls in slots 1 to 3, slots 1 and 2 keep a ball and slot 3 takes the empty picture
        // of slot 4.
        m_Cola[s - 1].SetBitmap(Bitmap(m_Cola[s].GetBitmap()));
        Repinta();
    }
    // Slot 20 has no neighbour to copy from, so it is emptied by hand.
    m_Cola[19].SetBitmap(m_bmpVacio);
    Repinta();
    // The single ball uses position 2 of each path. It appears on path B before it is wiped from
    // path A, so it is in sight throughout the passage.
    m_CaminoA[1].SetBitmap(m_bmpBola);
    Repinta();
    Pausa(0);
    m_CaminoB[1].SetBitmap(m_bmpBola);
    Repinta();
    m_CaminoA[1].SetBitmap(m_bmpVacio);
    Repinta();
    Pausa(0);
    m_CaminoB[1].SetBitmap(m_bmpVacio);
    Repinta();
    CStatic& destino = m_Posicion[PosicionDeHueco(hueco) - 1];
    destino.SetBitmap(m_bmpHuecoBola);
    Repinta();
    Pausa(kPausaMs);
    // The hole is emptied again after the pause, so two particles that fall into the same cell
    // show as two separate landings.
    destino.SetBitmap(m_bmpHueco);
    Repinta();
}

// Needs just the number of balls and not where they land, so it can run before the play is drawn.
// It leaves path B filled for AcabaGrupo to clear. The number from BolasEnGrupo indexes the paths
// and must stay within their 6 positions.
void CPTrindel::LanzaGrupo()
{
    const int g = BolasEnGrupo();
    SecuenciaMuelle();
    for (int i = 1; i <= g; ++i) {
        m_CaminoA[i - 1].SetBitmap(m_bmpBola);
        Repinta();
    }
    for (int s = 1; s <= g; ++s) {
        m_Cola[s - 1].SetBitmap(m_bmpVacio);
        Repinta();
    }
    Repinta();
    Pausa(kPausaMs);
    for (int i = 1; i <= g; ++i) {
        m_CaminoA[i - 1].SetBitmap(m_bmpVacio);
        Repinta();
    }
    for (int i = 1; i <= g; ++i) {
        m_CaminoB[i - 1].SetBitmap(m_bmpBola);
        Repinta();
    }
    Repinta();
    Pausa(kPausaMs);
}

// Completes LanzaGrupo: path B ends up empty when a.nBolas equals the number of balls launched
// there. The filled holes stay on show until IniciaEscena resets them.
void CPTrindel::AcabaGrupo(const AnimacionJugada& a)
{
    for (int k = 0; k < a.nHuecos; ++k) {
        m_Posicion[PosicionDeHueco(a.aHuecos[k]) - 1].SetBitmap(m_bmpHuecoBola);
        Repinta();
    }
    for (int i = 1; i <= a.nBolas; ++i) {
        m_CaminoB[i - 1].SetBitmap(m_bmpVacio);
        Repinta();
    }
}

void CPTrindel::AnimaJugada(const AnimacionJugada& a)
{
    if (a.bEnGrupo) {
        LanzaGrupo();
        AcabaGrupo(a);
        Repinta();
        return;
    }
    // Here aHuecos has one entry per ball, in launch order, and a cell may repeat. In a group
    // launch it is read as a list of nHuecos occupied holes instead.
    for (int i = 0; i < a.nBolas; ++i)
        AnimaParticula(a.aHuecos[i]);
}

// The end of every command that played: the scene at rest, the fields
// written, the beep.
void CPTrindel::Termina()
{
    IniciaEscena();
    UpdateData(FALSE);
    MessageBeep(MB_SIMPLEBEEP);
}

// --- Commands ----------------------------------------------------------------

void CPTrindel::OnManual()
{
    // Checked before anything is drawn, so a refusal leaves the plays, the chart and the scene as
    // they were.
    if (JugadasRestantes() <= 0) {
        MessageBox(kTextoError3456, "ERROR 3456", MB_ICONERROR);
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    // Set before the play is drawn: a repaint during the animation would otherwise reveal the new
    // count and chart early through DeberDePintura.
    m_bAnimando = true;
    if (g_bDistinguibles) {
        JuegaJugada();
        m_nJugadas = g_nJugadas;
        AnimaJugada(AnimacionUltimaJugada());
        m_bAnimando = false;
        DibujaGrafico();
        MuestraFrecuencias();
    } else {
        // The group is launched first and the play drawn while the balls are over the table. The
        // other branch has to draw first, because each particle flies to its own cell.
        LanzaGrupo();
        JuegaJugada();
        m_nJugadas = g_nJugadas;
        AcabaGrupo(AnimacionUltimaJugada());
        m_bAnimando = false;
        DibujaGrafico();
        MuestraFrecuencias();
        // Keeps the occupied holes in view for a moment, since Termina clears the scene.
        Pausa(kPausaMs);
    }
    Termina();
}

void CPTrindel::OnAutomatico()
{
    CPAutomatico dlg(this);
    if (dlg.DoModal() != IDOK) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    // The request is accepted whole or refused whole: with 30 plays left, 30 are played, while 31
    // bring the error and none is played.
    if (JugadasRestantes() <= 0 || g_nJugadasAuto > JugadasRestantes()) {
        MessageBox(kTextoError3456, "ERROR 3456", MB_ICONERROR);
        UpdateData(FALSE);
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    JuegaJugadasAutomaticas();
    m_nJugadas = g_nJugadas;
    m_bAnimando = true;
    // However many plays were made, just the last one is animated.
    AnimaJugada(AnimacionUltimaJugada());
    m_bAnimando = false;
    DibujaGrafico();
    MuestraFrecuencias();
    Pausa(kPausaMs);
    Termina();
}

// Accepted options start a new experiment, without a question.
void CPTrindel::OnOpciones()
{
    CPOpciones dlg(this);
    if (dlg.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    // The restart comes first, because the probabilities, the frequencies and the chart are then
    // computed from the new experiment.
    NuevoExperimento();
    m_nJugadas = 0;
    MuestraTeoria();
    MuestraFrecuencias();
    DibujaGrafico();
    Termina();
}

// Accepted events keep the plays and count them again.
void CPTrindel::OnSucesos()
{
    CPSucesos dlg(this);
    if (dlg.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    // The plays stay as they are, so m_nJugadas and the chart need no refresh; the new event
    // parameters affect the probabilities and the frequencies.
    MuestraTeoria();
    MuestraFrecuencias();
    Termina();
}

void CPTrindel::OnDatos()
{
    if (g_nJugadas > 0) {
        CPTabladatos dlg(this);
        dlg.DoModal();
    } else {
        MessageBox(kTextoSinJugadas, "", MB_ICONINFORMATION);
    }
}

void CPTrindel::OnTeoria() { AyudaTema(30); }

void CPTrindel::OnEjercicios() { AyudaTema(40); }

void CPTrindel::OnTerminar() { Finaliza(kTextoSalir); }
