/*
 * Runs the main window of the coin experiment: button presses become plays, and the tosses,
 * counters, result texts and chart show how they went. JuegaJugar and JuegaAutomatico do the
 * playing and report through the callbacks that Observador builds, which update the slots, the
 * slider and the members. The handler then acts on the returned state, computing statistics and
 * drawing the chart, and UpdateData(FALSE) finally sends the members to the controls. Globals such
 * as g_nPagina, g_nTiradas and g_nJugadas hold the state of play, so the display methods must run
 * after the step that changes them.
 */
#include "modules/dorvane/pdorvane.h"

#include "modules/dorvane/pautomatico.h"
#include "modules/dorvane/pcombinacion.h"
#include "modules/dorvane/pjugadores.h"
#include "modules/dorvane/plantillas.h"
#include "modules/dorvane/pmonedas.h"
#include "modules/dorvane/ptabladatos.h"
#include "platform/sound.h"

using namespace dorvane;

namespace {
VariantesMarco variantesDorvane()
{
    VariantesMarco v;
    v.destruccion = Destruccion::ConMensajeDeSalida;
    v.pulsacion = Pulsacion::SoloBotonIzquierdo;
    v.busqueda = Busqueda::Cadena;
    v.icono = IDI_DORVANE;
    return v;
}

constexpr COLORREF kColorDeslizador = RGB(244, 206, 152);
constexpr COLORREF kColorTextos = RGB(248, 248, 248);

// A result text shows its member. The program alone writes these texts, so
// they are never read back.
void DDX_Estatico(CDataExchange* pDX, int id, const std::string& texto)
{
    if (pDX->m_bSaveAndValidate)
        return;
    // A text that already matches is not set again, which spares the control a needless repaint.
    if (CWnd* w = pDX->m_pDlgWnd->GetDlgItem(id); w && w->GetWindowText() != texto)
        w->SetWindowText(texto);
}
} // namespace

CPDorvane::CPDorvane()
    : CDialogoModulo(PlantillaPrincipal(), variantesDorvane()), m_nJugada(g_nJugadas), m_nTirada(g_nTiradas)
{
    Placa("JUGAR", 28, 107, 202, 239, &CPDorvane::OnJugar);
    Placa("SALIR", 128, 207, 202, 239, &CPDorvane::OnSalir);
    Placa("OPCIONES", 227, 307, 202, 239, &CPDorvane::OnOpciones);
    Placa("AUTOMATICO", 328, 408, 202, 239, &CPDorvane::OnAutomatico);
    Placa("DATOS", 427, 506, 202, 239, &CPDorvane::OnDatos);
    Placa("EJERCICIOS", 527, 607, 202, 239, &CPDorvane::OnEjercicios);
    Placa("TEORIA", 627, 708, 202, 239, &CPDorvane::OnTeoria);
    ON_BN_CLICKED(IDC_GRAFICO_VICTORIAS, &CPDorvane::OnVictorias);
    ON_BN_CLICKED(IDC_GRAFICO_HISTOGRAMA, &CPDorvane::OnHistograma);
    ON_EN_CHANGE(IDC_JUGADA, &CPDorvane::OnChangeJugada);
    ON_EN_CHANGE(IDC_TIRADA, &CPDorvane::OnChangeTirada);
}

CPDorvane::~CPDorvane() = default;

void CPDorvane::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_DESLIZADOR, m_Deslizador);
    DDX_Control(pDX, IdCombinacion(2, 3), m_Combinacion2T3);
    DDX_Control(pDX, IdCombinacion(2, 2), m_Combinacion2T2);
    DDX_Control(pDX, IdCombinacion(2, 1), m_Combinacion2T1);
    DDX_Control(pDX, IdCombinacion(1, 3), m_Combinacion1T3);
    DDX_Control(pDX, IdCombinacion(1, 2), m_Combinacion1T2);
    DDX_Control(pDX, IdCombinacion(1, 1), m_Combinacion1T1);
    DDX_Control(pDX, IdRanura(9), m_Ranura9);
    DDX_Control(pDX, IdRanura(8), m_Ranura8);
    DDX_Control(pDX, IdRanura(7), m_Ranura7);
    DDX_Control(pDX, IdRanura(6), m_Ranura6);
    DDX_Control(pDX, IdRanura(5), m_Ranura5);
    DDX_Control(pDX, IdRanura(4), m_Ranura4);
    DDX_Control(pDX, IdRanura(3), m_Ranura3);
    DDX_Control(pDX, IdRanura(2), m_Ranura2);
    DDX_Control(pDX, IdRanura(12), m_Ranura12);
    DDX_Control(pDX, IdRanura(11), m_Ranura11);
    DDX_Control(pDX, IdRanura(10), m_Ranura10);
    DDX_Control(pDX, IdRanura(1), m_Ranura1);
    DDX_Text(pDX, IDC_JUGADA, m_nJugada);
    DDX_Text(pDX, IDC_TIRADA, m_nTirada);
    DDX_Control(pDX, IDC_GRAFICO, m_Grafico);
    // The victories button heads the radio group, so m_nGrafico is 0 for the victories chart;
    // DibujaDiagrama takes any other value as the histogram.
    DDX_Radio(pDX, IDC_GRAFICO_VICTORIAS, m_nGrafico);
    DDX_Estatico(pDX, IDC_VICTORIAS1, m_strVictorias1);
    DDX_Estatico(pDX, IDC_VICTORIAS2, m_strVictorias2);
    DDX_Estatico(pDX, IDC_JUGADOR1, m_strJugador1);
    DDX_Estatico(pDX, IDC_JUGADOR2, m_strJugador2);
    DDX_Estatico(pDX, IDC_FRECUENCIA1, m_strFrecuencia1);
    DDX_Estatico(pDX, IDC_FRECUENCIA2, m_strFrecuencia2);
    DDX_Estatico(pDX, IDC_PROB_TEORICA, m_strProbTeorica);
    DDX_Estatico(pDX, IDC_ESPERA1, m_strEspera1);
    DDX_Estatico(pDX, IDC_ESPERA2, m_strEspera2);
    DDX_Estatico(pDX, IDC_ESPERA_TEORICA1, m_strEsperaTeorica1);
    DDX_Estatico(pDX, IDC_ESPERA_TEORICA2, m_strEsperaTeorica2);
}

BOOL CPDorvane::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    // The images must be loaded before IniciaCombinaciones and BorraTiradas, which hand them to
    // the picture controls.
    CargaBitmaps();
    IniciaCombinaciones();
    BorraTiradas();
    BorraDatos();
    BorraHistorial();
    IniciaResultados();
    // Player 2 selects the row and player 1 the column. In a three-toss game, CRUZ CRUZ CARA for
    // player 1 is index 4 + 2 + 0 = 6 and CARA CRUZ CRUZ for player 2 is index 3;
    // TablaVictoria3[3][6] then shows 0.750, and both expected waits are 8.
    ActualizaTeoria(m_Textos);
    Siembra();
    UpdateData(FALSE);
    return TRUE;
}

// --- Bitmaps ---------------------------------------------------------------

void CPDorvane::CargaBitmaps()
{
    m_bmCaraJugador1.LoadBitmap(IDB_CARA_JUGADOR1);
    m_bmCruzJugador1.LoadBitmap(IDB_CRUZ_JUGADOR1);
    m_bmCara.LoadBitmap(IDB_CARA);
    m_bmCruz.LoadBitmap(IDB_CRUZ);
    m_bmCaraJugador2.LoadBitmap(IDB_CARA_JUGADOR2);
    m_bmCruzJugador2.LoadBitmap(IDB_CRUZ_JUGADOR2);
    m_bmCaraPequena1.LoadBitmap(IDB_CARA_PEQUENA1);
    m_bmCruzPequena1.LoadBitmap(IDB_CRUZ_PEQUENA1);
    m_bmCaraPequena2.LoadBitmap(IDB_CARA_PEQUENA2);
    m_bmCruzPequena2.LoadBitmap(IDB_CRUZ_PEQUENA2);
    m_bmRanuraVacia.LoadBitmap(IDB_RANURA_VACIA);
    m_bmPequenaVacia.LoadBitmap(IDB_PEQUENA_VACIA);
}

void CPDorvane::BorraBitmaps()
{
    for (CBitmap* b : {&m_bmCaraJugador1, &m_bmCruzJugador1, &m_bmCara, &m_bmCruz, &m_bmCaraJugador2,
             &m_bmCruzJugador2, &m_bmCaraPequena1, &m_bmCruzPequena1, &m_bmCaraPequena2, &m_bmCruzPequena2,
             &m_bmRanuraVacia, &m_bmPequenaVacia})
        b->DeleteObject();
    // The brush is whatever OnCtlColor created last, so it is released together with the images.
    m_Brocha.DeleteObject();
}

// Turns an image id into the loaded image. An id without a case of its own, IDB_RANURA_VACIA
// included, gives the empty slot.
const CBitmap& CPDorvane::Bitmap(int id) const
{
    switch (id) {
    case IDB_CARA_JUGADOR1: return m_bmCaraJugador1;
    case IDB_CRUZ_JUGADOR1: return m_bmCruzJugador1;
    case IDB_CARA: return m_bmCara;
    case IDB_CRUZ: return m_bmCruz;
    case IDB_CARA_JUGADOR2: return m_bmCaraJugador2;
    case IDB_CRUZ_JUGADOR2: return m_bmCruzJugador2;
    case IDB_CARA_PEQUENA1: return m_bmCaraPequena1;
    case IDB_CRUZ_PEQUENA1: return m_bmCruzPequena1;
    case IDB_CARA_PEQUENA2: return m_bmCaraPequena2;
    case IDB_CRUZ_PEQUENA2: return m_bmCruzPequena2;
    case IDB_PEQUENA_VACIA: return m_bmPequenaVacia;
    default: return m_bmRanuraVacia;
    }
}

CStatic& CPDorvane::Ranura(int s)
{
    // Slots are numbered from 1, the array from 0; s must lie in 1..kRanuras, as it does in the
    // loops here.
    CStatic* const ranuras[kRanuras] = {&m_Ranura1, &m_Ranura2, &m_Ranura3, &m_Ranura4, &m_Ranura5, &m_Ranura6,
        &m_Ranura7, &m_Ranura8, &m_Ranura9, &m_Ranura10, &m_Ranura11, &m_Ranura12};
    return *ranuras[s - 1];
}

CStatic& CPDorvane::CombinacionMostrada(int jugador, int tirada)
{
    CStatic* const imagenes[2][3] = {{&m_Combinacion1T1, &m_Combinacion1T2, &m_Combinacion1T3},
        {&m_Combinacion2T1, &m_Combinacion2T2, &m_Combinacion2T3}};
    return *imagenes[jugador - 1][tirada - 1];
}

// Gives the id of the image in the slot, the same kind of id that Bitmap turns back into an image.
int CPDorvane::BitmapMostrado(int ranura) { return Ranura(ranura).GetBitmap(); }

int CPDorvane::BitmapCombinacionMostrado(int jugador, int tirada)
{
    return CombinacionMostrada(jugador, tirada).GetBitmap();
}

// --- Toss display ------------------------------------------------------------

void CPDorvane::BorraTiradas()
{
    for (int s = 1; s <= kRanuras; ++s)
        Ranura(s).SetBitmap(m_bmRanuraVacia);
}

// The newest toss in its slot.
void CPDorvane::MuestraTirada()
{
    // Needs at least one toss: toss n has its image at index n - 1.
    const int n = g_nTiradas;
    Ranura(RanuraTirada(n)).SetBitmap(Bitmap(BitmapTirada(g_nImagenTirada[n - 1])));
}

// Tosses 6p - 5 .. 6p + 6 of the play, as far as it goes.
void CPDorvane::MuestraPagina(int pagina)
{
    // Slot s of page p stands for toss 6(p - 1) + s. On page 2 of a play with 15 tosses, slots 1
    // to 9 hold tosses 7 to 15. The limit is m_nTirada, so that member must be current before the
    // call.
    for (int s = 1; s <= kRanuras; ++s)
        Ranura(s).SetBitmap(Bitmap(BitmapEnRanura(pagina, s, m_nTirada)));
}

// The start combinations: CRUZ CRUZ CARA against CARA CRUZ CRUZ.
void CPDorvane::IniciaCombinaciones()
{
    m_Combinacion1T1.SetBitmap(m_bmCruzPequena1);
    m_Combinacion1T2.SetBitmap(m_bmCruzPequena1);
    m_Combinacion1T3.SetBitmap(m_bmCaraPequena1);
    m_Combinacion2T1.SetBitmap(m_bmCaraPequena2);
    m_Combinacion2T2.SetBitmap(m_bmCruzPequena2);
    m_Combinacion2T3.SetBitmap(m_bmCruzPequena2);
}

void CPDorvane::MuestraCombinaciones()
{
    // All six pictures are set, the third toss included even in a two-toss game, so no image of
    // the earlier options stays behind.
    for (int j = 1; j <= 2; ++j)
        for (int t = 1; t <= 3; ++t)
            CombinacionMostrada(j, t).SetBitmap(Bitmap(BitmapCombinacion(j, t)));
}

// Range 1..2 at 2, hidden until a play passes twelve tosses.
void CPDorvane::ReiniciaDeslizador()
{
    m_Deslizador.SetRange(1, 2, true);
    m_Deslizador.SetTicFreq(1);
    m_Deslizador.SetLineSize(1);
    m_Deslizador.SetPageSize(1);
    m_Deslizador.SetPos(2);
    m_Deslizador.ShowWindow(SW_HIDE);
}

// A toss raised the page of the newest toss: one page more, shown.
void CPDorvane::PaginasDeslizador()
{
    // The range grows before the position moves, because the new page would lie outside the old
    // range.
    m_Deslizador.SetRange(1, g_nPagina, true);
    m_Deslizador.SetTicFreq(1);
    m_Deslizador.SetLineSize(1);
    m_Deslizador.SetPageSize(1);
    m_Deslizador.SetPos(g_nPagina);
}

// The second row moves up to the first and leaves the second empty.
void CPDorvane::SubeFilas()
{
    // Copying comes before clearing, since slots 7 to 12 are the source. When toss 13 arrives,
    // tosses 7 to 12 move to slots 1 to 6 and slot 7 is free for it.
    for (int s = 1; s <= 6; ++s)
        Ranura(s).SetBitmap(Bitmap(Ranura(s + 6).GetBitmap()));
    for (int s = 7; s <= kRanuras; ++s)
        Ranura(s).SetBitmap(m_bmRanuraVacia);
}

void CPDorvane::IniciaResultados()
{
    ReiniciaDeslizador();
    // The choice is reset before drawing, so a new experiment starts on the victories chart; the
    // radio button follows at the caller's UpdateData(FALSE).
    m_nGrafico = 0;
    DibujaDiagrama();
    IniciaTextosResultados(m_Textos);
}

// Paging back changes only what the slots show, not the play itself; OnJugar returns to the newest
// page before the next single toss.
void CPDorvane::OnVScroll(CSliderCtrl* slider) { MuestraPagina(slider->GetPos()); }

// --- The chart ---------------------------------------------------------------

void CPDorvane::DibujaDiagrama()
{
    if (m_nGrafico == 0)
        DibujaVictorias();
    else
        DibujaHistograma();
    m_Grafico.SetDrawRequest(2);
}

// Both players' relative victories, and the bar Total at 1.
void CPDorvane::DibujaVictorias()
{
    m_Grafico.SetChartTitle(kTituloGraficoVictorias);
    m_Grafico.SetScaleMode(2);
    // Relative victories lie between 0 and 1, so a fixed scale keeps the bars comparable from one
    // play to the next.
    m_Grafico.SetScaleMinimum(0.0f);
    m_Grafico.SetScaleMaximum(1.0f);
    m_Grafico.SetSetCount(1);
    m_Grafico.SetPointCount(3);
    m_Grafico.SetCurrentSet(1);
    for (short p = 1; p <= 3; ++p) {
        m_Grafico.SetCurrentPoint(p);
        m_Grafico.SetPointLabel("");
    }
    for (short p = 1; p <= 3; ++p) {
        m_Grafico.SetCurrentPoint(p);
        m_Grafico.SetPointValue(ValorVictorias(p));
    }
}

// How often each waiting time came up, one set per player.
void CPDorvane::DibujaHistograma()
{
    // Counted once, so that both sets take their number of points and their values from the same
    // tally.
    const HistogramaEsperas h = CuentaEsperas();
    m_Grafico.SetChartTitle(kTituloGraficoHistograma);
    m_Grafico.SetClearRequest(4);
    m_Grafico.SetScaleMode(1);
    m_Grafico.SetSetCount(2);
    for (short jugador = 1; jugador <= 2; ++jugador) {
        m_Grafico.SetCurrentSet(jugador);
        m_Grafico.SetPointCount(static_cast<short>(h.nPuntos));
        m_Grafico.SetLabelStep(2);
        for (short w = 1; w <= h.nPuntos; ++w) {
            m_Grafico.SetCurrentPoint(w);
            m_Grafico.SetPointValue(ValorHistograma(h, jugador, w));
        }
    }
}

// Both buttons share one handler, because the radio value read there already tells which chart is
// wanted.
void CPDorvane::OnVictorias() { CambiaGrafico(); }

void CPDorvane::OnHistograma() { CambiaGrafico(); }

void CPDorvane::CambiaGrafico()
{
    // The old choice is kept for comparison, so pressing the button already selected does not
    // redraw the chart.
    const int antes = m_nGrafico;
    UpdateData(TRUE);
    if (m_nGrafico != antes) {
        DibujaDiagrama();
        UpdateData(FALSE);
    }
}

// While a command is refused or under way the paint leaves the chart as it is.
void CPDorvane::DeberDePintura()
{
    if (g_bGraficoListo == 1)
        DibujaDiagrama();
    // The counters and texts are refreshed even when the chart is skipped.
    UpdateData(FALSE);
}

// --- Counters -----------------------------------------------------------------

void CPDorvane::OnChangeJugada() { DeshaceContador(m_nJugada); }

void CPDorvane::OnChangeTirada() { DeshaceContador(m_nTirada); }

// Whatever the student types into a counter is undone at once.
void CPDorvane::DeshaceContador(int& contador)
{
    // The member holds the true count until UpdateData(TRUE) overwrites it. If 7 is shown and the
    // student types 75, the member becomes 75, differs from 7 and is put back. Text that cannot be
    // read as a number takes the same path. A change notice raised by the restoring itself finds 7
    // equal to 7 and ends there.
    const int antes = contador;
    const bool leido = UpdateData(TRUE);
    if (!leido || contador != antes) {
        contador = antes;
        UpdateData(FALSE);
    }
}

const CBrush* CPDorvane::OnCtlColor(CWnd* control)
{
    if (!control)
        return nullptr;
    const int id = control->GetDlgCtrlID();
    // One brush serves every control, and the old one is freed before the next is created, so
    // repeated paints do not pile up brushes. The returned pointer therefore keeps its colour only
    // until the next call.
    m_Brocha.DeleteObject();
    if (id == IDC_DESLIZADOR) {
        m_Brocha.CreateSolidBrush(kColorDeslizador);
        return &m_Brocha;
    }
    for (const ControlDef& c : dialogTemplate().controls) {
        if (c.id == id && (c.kind == ControlKind::Text || c.kind == ControlKind::Picture)) {
            m_Brocha.CreateSolidBrush(kColorTextos);
            return &m_Brocha;
        }
    }
    return nullptr;
}

// --- Commands -----------------------------------------------------------------

// What a shown play tells the display: its start, and after each toss the
// page steps of the slider; in one-toss mode also the toss itself, the rows
// moving up and the recoloured combinations.
ObservadorJugada CPDorvane::Observador(bool unaTirada)
{
    // The callbacks capture this, so the observer must not outlive the dialog; here it is passed
    // as a temporary to the playing call.
    ObservadorJugada o;
    o.alEmpezar = [this] {
        ReiniciaDeslizador();
        BorraTiradas();
        // The play under way is not yet in g_nJugadas: with 4 plays recorded the counter reads 5.
        // DescartaJugadaMostrada takes it back to 4 if the play is dropped.
        m_nJugada = g_nJugadas + 1;
    };
    o.trasTirada = [this, unaTirada](const ResultadoTirada& r) {
        // Set first, because MuestraPagina below uses it as the number of tosses to show.
        m_nTirada = r.nTirada;
        if (r.bSubePagina)
            PaginasDeslizador();
        // Whole plays and automatic runs stop here, with the counter and slider range updated;
        // MuestraJugadaTerminada draws the slots once, at the end.
        if (!unaTirada)
            return;
        if (r.nTirada > kRanuras)
            m_Deslizador.ShowWindow(SW_SHOW);
        // The rows must move before MuestraTirada draws, since SubeFilas empties the second row,
        // where the new toss goes.
        if (r.bSubePagina && r.nTirada > kRanuras)
            SubeFilas();
        // The toss that completes the play can change how earlier tosses are coloured, so the
        // whole page is drawn again and not just the newest slot.
        if (r.bCompleta)
            MuestraPagina(g_nPagina);
        MuestraTirada();
    };
    return o;
}

// A play shown only once it is over: its newest page, and the results.
void CPDorvane::MuestraJugadaTerminada(int nTiradas)
{
    // Twelve tosses fit on the first page; from the thirteenth on there is something to page
    // through.
    if (nTiradas > kRanuras)
        m_Deslizador.ShowWindow(SW_SHOW);
    MuestraPagina(g_nPagina);
    m_Deslizador.SetPos(g_nPagina);
    // Fills only m_Textos; the caller's UpdateData(FALSE) has to follow.
    CalculaEstadisticas(m_Textos);
    DibujaDiagrama();
}

// A play that reached 300 tosses was dropped: it is said, and the display
// goes back to the last play recorded.
void CPDorvane::DescartaJugadaMostrada()
{
    MessageBox(kTextoError3457, kTituloError3457, MB_ICONERROR);
    BorraTiradas();
    ReiniciaDeslizador();
    // The slots and the toss count are left empty; only the play number returns to the last
    // recorded play. The caller must still send the members to the controls.
    m_nTirada = 0;
    m_nJugada = g_nJugadas;
}

void CPDorvane::OnJugar()
{
    // Keeps DeberDePintura from redrawing the chart while the play runs; both paths after
    // JuegaJugar set it back to 1.
    g_bGraficoListo = 0;
    if (LimiteJugadasAlcanzado()) {
        MessageBox(kTextoError3456, kTituloError3456, MB_ICONERROR);
        return;
    }
    // Read once, so the observer and the handling of the result below agree on the mode.
    const bool unaTirada = g_nModoJugar == 0;
    // After paging back, the newest page comes first.
    if (unaTirada && JugadaEnCurso() && m_Deslizador.GetPos() != g_nPagina) {
        // The observer adds the toss to whatever the slots show. With an older page on display,
        // the new toss and the moved rows would mix with tosses of another page.
        MuestraPagina(g_nPagina);
        m_Deslizador.SetPos(g_nPagina);
    }
    const ResultadoJugar r = JuegaJugar(Observador(unaTirada));
    if (r.estado == EstadoJugar::Descartada) {
        DescartaJugadaMostrada();
        UpdateData(FALSE);
        g_bGraficoListo = 1;
        return;
    }
    // A single toss that leaves the play unfinished skips this block: the counters change, but
    // results and chart stay as they were.
    if (r.estado == EstadoJugar::Terminada) {
        if (unaTirada) {
            // The observer has already drawn each toss in this mode, so only the results and the
            // chart remain.
            CalculaEstadisticas(m_Textos);
            DibujaDiagrama();
        } else {
            MuestraJugadaTerminada(r.nTiradas);
        }
    }
    UpdateData(FALSE);
    MessageBeep(MB_SIMPLEBEEP);
    g_bGraficoListo = 1;
}

void CPDorvane::OnAutomatico()
{
    if (JugadaEnCurso()) {
        MessageBox(kTextoAcabaJugadaOpciones, "", MB_ICONINFORMATION);
        return;
    }
    CPAutomatico dlg(this);
    // An accepted count of 1 or less starts no run, just as a cancelled dialog does.
    if (dlg.DoModal() != IDOK || g_nJugadasAuto <= 1) {
        UpdateWindow();
        return;
    }
    const ResultadoJugar r = JuegaAutomatico(g_nJugadasAuto, Observador(false));
    if (r.estado == EstadoJugar::Descartada) {
        DescartaJugadaMostrada();
        // Unlike a single dropped play, a run may have recorded earlier plays before this one, so
        // the results and the chart are computed again.
        CalculaEstadisticas(m_Textos);
        DibujaDiagrama();
        UpdateData(FALSE);
        return;
    }
    if (r.estado == EstadoJugar::Terminada)
        MuestraJugadaTerminada(r.nTiradas);
    UpdateData(FALSE);
    MessageBeep(MB_SIMPLEBEEP);
}

// Three dialogs; only when all three are accepted do their choices become
// the experiment's, and a new experiment starts.
void CPDorvane::OnOpciones()
{
    // The order matters: the combination dialog takes its shape from the pending number of tosses
    // and the pending order, so it comes last. Cancelling at any step returns before
    // AceptaOpcionesPendientes, and the current experiment goes on.
    CPMonedas monedas(this);
    if (monedas.DoModal() != IDOK) {
        UpdateWindow();
        return;
    }
    CPJugadores jugadores(this);
    if (jugadores.DoModal() != IDOK)
        return;
    CPCombinacion combinacion(this);
    if (combinacion.DoModal() != IDOK)
        return;
    // Must come before the redrawing below, because ActualizaTeoria works from the accepted
    // options and not from the pending ones.
    AceptaOpcionesPendientes();
    m_nJugada = 0;
    m_nTirada = 0;
    MuestraCombinaciones();
    BorraTiradas();
    ActualizaTeoria(m_Textos);
    IniciaResultados();
    UpdateData(FALSE);
    MessageBeep(MB_SIMPLEBEEP);
}

void CPDorvane::OnDatos()
{
    // Tested first, so during the very first play the message about having no plays wins over the
    // one about finishing the play.
    if (g_nJugadas == 0) {
        MessageBox(kTextoSinJugadas, "", MB_ICONINFORMATION);
    } else if (JugadaEnCurso()) {
        MessageBox(kTextoAcabaJugadaMuestra, "", MB_ICONINFORMATION);
    } else {
        CPTabladatos dlg(m_Textos, this);
        dlg.DoModal();
    }
}

void CPDorvane::OnSalir() { Finaliza(kTextoSalir); }

void CPDorvane::OnTeoria() { AyudaTema(30); }

void CPDorvane::OnEjercicios() { AyudaTema(40); }
