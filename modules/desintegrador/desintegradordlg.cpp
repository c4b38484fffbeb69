/*
 * Drives the main window of the desintegrador program: plates open the option dialogs and the data
 * table or run an experiment, whose result appears as a sequence of pictures, a count and two
 * charts. A run first asks what the click will do, since that decides how charts and pictures are
 * prepared; then ClicManual or ClicAutomatico does the work. Anima plays the pictures, and
 * RellenoExponencial or RellenoPoisson copies the returned series into the charts. Manual runs
 * compute first and animate afterwards, while automatic ones also animate from callbacks during
 * the run.
 */
#include "modules/desintegrador/desintegradordlg.h"

#include "modules/desintegrador/opcionesautomatico.h"
#include "modules/desintegrador/opcionesmanual.h"
#include "modules/desintegrador/plantillas.h"
#include "modules/desintegrador/ptabladatos.h"
#include "platform/app.h"
#include "platform/sound.h"

using namespace desintegrador;

namespace {
VariantesMarco variantesDesintegrador()
{
    VariantesMarco v;
    v.destruccion = Destruccion::SinMensajeDeSalida;
    v.pulsacion = Pulsacion::CualquierEstado;
    v.busqueda = Busqueda::Cadena;
    v.acercaDe = "Acerca de desintegrador";
    v.nombreAcerca = "desintegrador";
    v.icono = IDI_DESINTEGRADOR;
    v.iconoAcerca = IDI_DESINTEGRADOR;
    return v;
}

// The usual number of points in a curve: one per class.
constexpr int kPuntos = NUM_CLASES;
constexpr long kSinEspera = -1;
} // namespace

CDesintegradorDlg::CDesintegradorDlg() : CDialogoModulo(PlantillaPrincipal(), variantesDesintegrador())
{
    // Every plate lies on the strip y 206..235; a press at x 109 or 110 runs
    // DATOS and then OP. AUTOMATICO.
    Placa("DATOS", 27, 110, 206, 235, &CDesintegradorDlg::OnDatos);
    Placa("OP. AUTOMATICO", 109, 204, 206, 235, &CDesintegradorDlg::OnOpcionesAutomatico);
    Placa("AUTOMATICO", 214, 297, 206, 235, &CDesintegradorDlg::OnAutomatico);
    Placa("OP. MANUAL", 307, 389, 206, 235, &CDesintegradorDlg::OnOpcionesManual);
    Placa("MANUAL", 401, 484, 206, 235, &CDesintegradorDlg::OnManual);
    Placa("EJERCICIOS", 495, 578, 206, 235, &CDesintegradorDlg::OnEjercicios);
    Placa("TEORIA", 588, 670, 206, 235, &CDesintegradorDlg::OnTeoria);
    Placa("SALIR", 683, 765, 206, 235, &CDesintegradorDlg::OnSalir);
    ON_EN_CHANGE(IDC_CONTADOR, &CDesintegradorDlg::OnChangeContador);
}

CDesintegradorDlg::~CDesintegradorDlg() = default;

void CDesintegradorDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LAMBDA, m_Lambda);
    DDX_Control(pDX, IDC_FONDO, m_Fondo);
    DDX_Control(pDX, IDC_DETECTOR, m_Detector);
    DDX_Control(pDX, IDC_TUBO, m_Tubo);
    DDX_Control(pDX, IDC_CUPULA, m_Cupula);
    DDX_Control(pDX, IDC_GRAFICO_IZQUIERDO, m_GraficoIzquierdo);
    DDX_Control(pDX, IDC_GRAFICO_DERECHO, m_GraficoDerecho);
    // This binding works both ways: the runs set m_nContador for the display, and OnChangeContador
    // reads back what was typed.
    DDX_Text(pDX, IDC_CONTADOR, m_nContador);
}

BOOL CDesintegradorDlg::OnInitDialog()
{
    CDialogoModulo::OnInitDialog();
    Siembra();
    // The bitmaps must be loaded before this first Anima, which puts the bench at rest: dome
    // closed, detector and tube idle, letter shown.
    CargaBitmaps();
    Anima({
        {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaCerrada, kRepinta},
        {Cuadro::Detector, &CDesintegradorDlg::m_bmDetectorReposo, kRepinta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboReposo, kRepinta},
        {Cuadro::Lambda, &CDesintegradorDlg::m_bmLambda, kRepinta},
    });
    UpdateData(FALSE);
    return TRUE;
}

void CDesintegradorDlg::CargaBitmaps()
{
    m_bmCupulaCerrada.LoadBitmap(IDB_CUPULA_CERRADA);
    m_bmCupulaAbierta.LoadBitmap(IDB_CUPULA_ABIERTA);
    m_bmTuboReposo.LoadBitmap(IDB_TUBO_REPOSO);
    m_bmTuboLuces1.LoadBitmap(IDB_TUBO_LUCES_1);
    m_bmTuboLuces2.LoadBitmap(IDB_TUBO_LUCES_2);
    m_bmTuboChispa.LoadBitmap(IDB_TUBO_CHISPA);
    m_bmTuboChispaGrande.LoadBitmap(IDB_TUBO_CHISPA_GRANDE);
    m_bmDetectorReposo.LoadBitmap(IDB_DETECTOR_REPOSO);
    m_bmDetectorEncendido.LoadBitmap(IDB_DETECTOR_ENCENDIDO);
    m_bmDetectorOtro.LoadBitmap(IDB_DETECTOR_OTRO);
    m_bmLambda.LoadBitmap(IDB_LAMBDA);
}

void CDesintegradorDlg::BorraBitmaps()
{
    // Lists the eleven bitmaps that CargaBitmaps loads; one added there needs its place here.
    // m_bmNinguno is in neither list.
    for (CBitmap* b : {&m_bmCupulaCerrada, &m_bmCupulaAbierta, &m_bmTuboReposo, &m_bmTuboLuces1, &m_bmTuboLuces2,
             &m_bmTuboChispa, &m_bmTuboChispaGrande, &m_bmDetectorReposo, &m_bmDetectorEncendido, &m_bmDetectorOtro,
             &m_bmLambda})
        b->DeleteObject();
}

void CDesintegradorDlg::LiberaRecursos() { DescartaAlmacenesAlSalir(); }

void CDesintegradorDlg::DeberDePintura()
{
    // Asks the charts to draw again what they already hold; no series is written here.
    m_GraficoIzquierdo.SetDrawRequest(2);
    m_GraficoDerecho.SetDrawRequest(2);
    UpdateData(FALSE);
}

// The display only shows: whatever is typed gives way to the number shown.
void CDesintegradorDlg::OnChangeContador()
{
    // Kept aside because UpdateData(TRUE) overwrites it. If writing the number back raises another
    // change, the two values agree and nothing more happens.
    const int mostrado = m_nContador;
    UpdateData(TRUE);
    if (m_nContador != mostrado) {
        m_nContador = mostrado;
        UpdateData(FALSE);
    }
}

// --- Pictures ----------------------------------------------------------------

void CDesintegradorDlg::Muestra(Cuadro cuadro, const CBitmap& bitmap)
{
    // The value of the enumerator is the index, so this order must follow that of Cuadro.
    CStatic* const cuadros[] = {&m_Cupula, &m_Tubo, &m_Detector, &m_Lambda};
    cuadros[static_cast<int>(cuadro)]->SetBitmap(bitmap);
}

// Plays the steps in order. The picture is set, then painted as the flags ask, and the wait comes
// after that, or the pause would pass with the old picture on the screen. A negative espera skips
// the wait, while 0 still calls Espera. kRepintaTrasEspera adds a repaint after the pause.
void CDesintegradorDlg::Anima(const std::vector<Paso>& pasos)
{
    for (const Paso& p : pasos) {
        Muestra(p.cuadro, this->*p.bitmap);
        if (p.tras & kRepinta)
            UpdateWindow();
        if (p.tras & kRefresca)
            Refresca();
        if (p.espera >= 0)
            Espera(p.espera);
        if (p.tras & kRepintaTrasEspera)
            UpdateWindow();
    }
}

// --- Charts ------------------------------------------------------------------

void CDesintegradorDlg::ReiniciaGraficos()
{
    m_GraficoIzquierdo.SetClearRequest(1);
    m_GraficoDerecho.SetClearRequest(1);
    m_GraficoDerecho.SetPointCount(kPuntos);
    // RellenoPoisson sets these steps to its own nPaso and RellenoExponencial does not write them,
    // so they have to return to 1 before an exponential run.
    m_GraficoDerecho.SetLabelStep(1);
    m_GraficoDerecho.SetTickStep(1);
    m_GraficoIzquierdo.SetDrawRequest(2);
    m_GraficoDerecho.SetDrawRequest(2);
}

// Writes to the current set of the chart, so the caller selects the set and its point count first.
// Points count from 1 and the array from 0: point 1 takes valores[0]. valores must hold at least n
// numbers.
void CDesintegradorDlg::PuntosDe(CGraph& grafico, const float* valores, int n)
{
    for (int p = 1; p <= n; ++p) {
        grafico.SetCurrentPoint(static_cast<short>(p));
        grafico.SetPointValue(valores[p - 1]);
    }
}

// The left chart gets fSuavizada in set 1 and fTeorica in set 2, the right one fTasa as its single
// set. desdeLosPuntos skips the setup of set 1, which CorridaAutomaticaAnimada has already done
// between two pictures.
void CDesintegradorDlg::RellenoExponencial(const SeriesExponencial& s, bool desdeLosPuntos)
{
    CGraph& izquierdo = m_GraficoIzquierdo;
    CGraph& derecho = m_GraficoDerecho;
    if (!desdeLosPuntos) {
        izquierdo.SetSetCount(2);
        izquierdo.SetCurrentSet(1);
        izquierdo.SetPointCount(kPuntos);
        izquierdo.SetChartKind(6);
    }
    PuntosDe(izquierdo, s.fSuavizada, kPuntos);
    // From here the points go to set 2; without this line fTeorica would overwrite set 1.
    izquierdo.SetCurrentSet(2);
    izquierdo.SetPointCount(kPuntos);
    PuntosDe(izquierdo, s.fTeorica, kPuntos);
    derecho.SetSetCount(1);
    derecho.SetCurrentSet(1);
    derecho.SetPointAxisCaption(kEjeTiempo);
    derecho.SetPointCount(kPuntos);
    derecho.SetChartKind(4);
    PuntosDe(derecho, s.fTasa, kPuntos);
    // Drawing is requested once the points of both charts are in place.
    izquierdo.SetDrawRequest(2);
    derecho.SetDrawRequest(2);
}

// Set 2 is written before set 1, the reverse of RellenoExponencial, but the numbers keep their
// meaning: sample in 1, theory in 2. The right chart has as many bars as the window of counts in
// s.ventana says, so its size changes with the sample.
void CDesintegradorDlg::RellenoPoisson(const SeriesPoisson& s)
{
    CGraph& izquierdo = m_GraficoIzquierdo;
    CGraph& derecho = m_GraficoDerecho;
    izquierdo.SetSetCount(2);
    izquierdo.SetCurrentSet(2);
    izquierdo.SetPointCount(kPuntos);
    izquierdo.SetChartKind(6);
    PuntosDe(izquierdo, s.fTeorica, kPuntos);
    izquierdo.SetCurrentSet(1);
    // One point more than the values written: the curve of the sample ends
    // on 0.
    izquierdo.SetPointCount(kPuntos + 1);
    PuntosDe(izquierdo, s.fDensidad, kPuntos);

    const VentanaCuentas& v = s.ventana;
    derecho.SetSetCount(1);
    derecho.SetCurrentSet(1);
    derecho.SetPointAxisCaption(kEjeParticulas);
    derecho.SetPointCount(static_cast<short>(v.nBarras));
    derecho.SetChartKind(4);
    derecho.SetLabelStep(static_cast<short>(v.nPaso));
    derecho.SetTickStep(static_cast<short>(v.nPaso));
    // Barra and Etiqueta take the number of the bar, from 1, not the count that the bar stands
    // for.
    for (int p = 1; p <= v.nBarras; ++p) {
        derecho.SetCurrentPoint(static_cast<short>(p));
        derecho.SetPointValue(s.Barra(p));
    }
    // Each bar is labelled with the count it shows.
    for (int p = 1; p <= v.nBarras; ++p) {
        derecho.SetCurrentPoint(static_cast<short>(p));
        derecho.SetPointLabel(s.Etiqueta(p));
    }
    derecho.SetDrawRequest(2);
    izquierdo.SetDrawRequest(2);
}

// --- Plates ------------------------------------------------------------------

void CDesintegradorDlg::OnDatos()
{
    if (!g_bHayDatos) {
        AfxMessageBox(kTextoNoHayDatos, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CPTabladatos dlg(this);
    dlg.DoModal();
}

void CDesintegradorDlg::OnEjercicios() { AyudaTema(40); }

void CDesintegradorDlg::OnTeoria() { AyudaTema(30); }

void CDesintegradorDlg::OnSalir() { Finaliza(kTextoSalir); }

// Both option commands clear the charts, end the current data and open the
// side's chooser, which opens the panel of the variable chosen.
void CDesintegradorDlg::OnOpcionesManual()
{
    m_GraficoIzquierdo.SetClearRequest(1);
    m_GraficoDerecho.SetClearRequest(1);
    m_GraficoIzquierdo.SetChartKind(3);
    m_GraficoIzquierdo.SetClearRequest(4);
    m_GraficoIzquierdo.SetPointCount(kPuntos);
    m_GraficoIzquierdo.SetDrawRequest(2);
    m_GraficoDerecho.SetClearRequest(4);
    m_GraficoDerecho.SetPointCount(kPuntos);
    m_GraficoDerecho.SetDrawRequest(2);
    // The cleared charts are shown before the chooser opens, as DoModal does not return until it
    // is closed.
    Refresca();
    PreparaOpcionesManual();
    COpcionesManual dlg(this);
    dlg.DoModal();
}

// Differs from the manual side in its chart writes: there is no second clear request and no point
// count is set.
void CDesintegradorDlg::OnOpcionesAutomatico()
{
    m_GraficoIzquierdo.SetClearRequest(1);
    m_GraficoDerecho.SetClearRequest(1);
    m_GraficoIzquierdo.SetChartKind(3);
    m_GraficoIzquierdo.SetDrawRequest(2);
    m_GraficoDerecho.SetDrawRequest(2);
    Refresca();
    PreparaOpcionesAutomatico();
    COpcionesAutomatico dlg(this);
    dlg.DoModal();
}

// What a click will do is asked first: the chart writes before the run
// depend on it. A click whose experiment draws nothing still counts.
void CDesintegradorDlg::OnManual()
{
    const EfectoClic efecto = EfectoClicManual();
    m_GraficoIzquierdo.SetChartKind(3);
    Refresca();
    // A default or exponential click resets both charts and shows the letter. A Poisson one clears
    // the left chart alone and replaces the letter with m_bmNinguno. NadaPoisson clears that chart
    // too but plays no pictures, and NadaExponencial changes nothing on the charts beyond the kind
    // set above.
    switch (efecto) {
    case EfectoClic::PorDefecto:
    case EfectoClic::Exponencial:
        ReiniciaGraficos();
        Refresca();
        Anima({{Cuadro::Lambda, &CDesintegradorDlg::m_bmLambda, kRepinta | kRefresca}});
        ClicManualAnimado();
        break;
    case EfectoClic::Poisson:
    case EfectoClic::NadaPoisson:
        m_GraficoIzquierdo.SetClearRequest(1);
        m_GraficoIzquierdo.SetDrawRequest(2);
        Refresca();
        if (efecto == EfectoClic::Poisson) {
            Anima({{Cuadro::Lambda, &CDesintegradorDlg::m_bmNinguno, kRepinta | kRefresca}});
            ClicManualAnimado();
        } else {
            // The result is not used: there is nothing to animate or plot.
            ClicManual();
        }
        break;
    case EfectoClic::NadaExponencial:
        ClicManual();
        break;
    }
}

void CDesintegradorDlg::ClicManualAnimado()
{
    // The experiment is finished before the first picture, so the sequence replays a run already
    // made; r carries the count and the series shown at the end.
    const ResultadoClic r = ClicManual();
    const bool poisson = r.efecto == EfectoClic::Poisson;
    // Sequence A, or B with shorter waits for a Poisson sample.
    const long corta = poisson ? 0 : 1000;
    // The waits given here add up to 6000 for an exponential run (1000 + 2000 + 1000 + 1000 + 0 +
    // 1000) and to 2000 for a Poisson sample (1000 with the dome open and 1000 on the large
    // spark).
    Anima({
        {Cuadro::Detector, &CDesintegradorDlg::m_bmDetectorEncendido,
            poisson ? kRepinta : kRepinta | kRepintaTrasEspera, poisson ? 0 : 1000},
        {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaAbierta, kRepinta, poisson ? 1000 : 2000},
        {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaCerrada, kRepinta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboLuces1, kRepinta, corta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboLuces2, kRepinta, corta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboChispa, kRepinta, 0},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboChispaGrande, kRepinta, 1000},
        {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaCerrada, kRepinta},
        {Cuadro::Detector, &CDesintegradorDlg::m_bmDetectorReposo, kRepinta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboReposo, poisson ? kNada : kRepinta},
    });
    // Changed only now, so the display keeps the previous number while the pictures play.
    m_nContador = r.nContador;
    Refresca();
    // Decided by the effect that the run reports in r, not by the one asked for before it.
    if (poisson)
        RellenoPoisson(r.poisson);
    else
        RellenoExponencial(r.exponencial);
    Refresca();
}

void CDesintegradorDlg::OnAutomatico()
{
    const EfectoClic efecto = EfectoClicAutomatico();
    // Unlike OnManual, this resets both charts whatever the effect, even when the click will draw
    // nothing.
    ReiniciaGraficos();
    m_GraficoIzquierdo.SetChartKind(3);
    Refresca();
    switch (efecto) {
    case EfectoClic::PorDefecto:
        // The letter keeps what it shows.
        CorridaAutomaticaAnimada();
        break;
    case EfectoClic::Exponencial:
        Anima({{Cuadro::Lambda, &CDesintegradorDlg::m_bmLambda, kRepinta | kRefresca}});
        CorridaAutomaticaAnimada();
        break;
    case EfectoClic::Poisson:
        Anima({{Cuadro::Lambda, &CDesintegradorDlg::m_bmNinguno, kRepinta | kRefresca}});
        MuestrasAutomaticasAnimadas();
        break;
    case EfectoClic::NadaExponencial:
    case EfectoClic::NadaPoisson:
        // Called without callbacks, so no picture changes during the run.
        ClicAutomatico();
        break;
    }
}

// Sequence C: the pictures come between the steps of the run.
void CDesintegradorDlg::CorridaAutomaticaAnimada()
{
    // ClicAutomatico calls this while it works. VidasSorteadas lights the detector and waits 1000;
    // any other phase opens the dome for 2000, closes it and shows the first lights of the tube
    // for 1000.
    const AvisoFase fase = [this](FaseCorrida f) {
        if (f == FaseCorrida::VidasSorteadas) {
            Anima({{Cuadro::Detector, &CDesintegradorDlg::m_bmDetectorEncendido, kNada, 1000}});
            return;
        }
        Anima({
            {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaAbierta, kRepinta, 2000},
            {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaCerrada, kRepinta},
            {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboLuces1, kRepinta, 1000},
        });
    };
    const ResultadoClic r = ClicAutomatico(fase);
    // Continues where the callback stopped: the second lights follow the first.
    Anima({
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboLuces2, kRepinta, 1000},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboChispa, kRepinta, 0},
    });
    // The left chart gets its two sets and its kind here, before the last pictures, which is why
    // RellenoExponencial is called with true below.
    m_GraficoIzquierdo.SetSetCount(2);
    m_GraficoIzquierdo.SetCurrentSet(1);
    m_GraficoIzquierdo.SetPointCount(kPuntos);
    m_GraficoIzquierdo.SetChartKind(6);
    Anima({
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboChispaGrande, kRepinta, 1000},
        {Cuadro::Cupula, &CDesintegradorDlg::m_bmCupulaCerrada, kRepinta},
        {Cuadro::Detector, &CDesintegradorDlg::m_bmDetectorReposo, kRepinta},
        {Cuadro::Tubo, &CDesintegradorDlg::m_bmTuboReposo, kNada},
    });
    m_nContador = r.nContador;
    Refresca();
    RellenoExponencial(r.exponencial, true);
    Refresca();
}

// Sequence D: six frames spread over the samples, the display counting
// along; the bench is put at rest when the frames do not end there.
void CDesintegradorDlg::MuestrasAutomaticasAnimadas()
{
    constexpr unsigned kVisto = kRepinta | kRefresca;
    using D = CDesintegradorDlg;
    // Declared before kFotogramas, whose last frame copies these three steps; a sequence that ends
    // on that frame leaves the bench at rest by itself.
    static const std::vector<Paso> kReposo = {
        {Cuadro::Cupula, &D::m_bmCupulaCerrada, kVisto},
        {Cuadro::Detector, &D::m_bmDetectorReposo, kVisto},
        {Cuadro::Tubo, &D::m_bmTuboReposo, kVisto},
    };
    // Frame f, from 1 to 6, is entry f - 1. The waits of the six frames are 1000, 2000, 1000,
    // 1000, 0 and 1000, so a full sequence adds 6000 to the run however many samples there are.
    static const std::vector<Paso> kFotogramas[] = {
        {{Cuadro::Detector, &D::m_bmDetectorEncendido, kVisto, 1000}},
        {{Cuadro::Cupula, &D::m_bmCupulaAbierta, kVisto, 2000}},
        {{Cuadro::Cupula, &D::m_bmCupulaCerrada, kVisto}, {Cuadro::Tubo, &D::m_bmTuboLuces1, kVisto, 1000}},
        {{Cuadro::Tubo, &D::m_bmTuboLuces2, kVisto, 1000}},
        {{Cuadro::Tubo, &D::m_bmTuboChispa, kVisto, 0}},
        {{Cuadro::Tubo, &D::m_bmTuboChispaGrande, kVisto, 1000}, kReposo[0], kReposo[1], kReposo[2]},
    };
    // The display counts along: each sample's count is written to it before
    // anything can paint again (a frame's repaint or the end of the run).
    // Between two samples nothing paints, so writing the field after every
    // sample would show nothing more and cost as much as the sample itself.
    const int s = g_nSimulacionesPoisson;
    const AvisoMuestra muestra = [this, s](int i, int cuenta) {
        // A result of 0 means that the sample has no frame. If sample 10 has one, the display
        // shows the count of sample 9 while the frame plays, because m_nContador is assigned
        // afterwards.
        if (const int f = FotogramaPoisson(i, s)) {
            Refresca();
            Anima(kFotogramas[f - 1]);
        }
        m_nContador = cuenta;
    };
    // The empty first argument stands for no phase callback; during the run the pictures come from
    // the samples alone.
    const ResultadoClic r = ClicAutomatico({}, muestra);
    // Brings up the count of the last sample, which was assigned after any frame of its own.
    Refresca();
    if (ReposoFinalPoisson(s))
        Anima(kReposo);
    // The series come back with the finished run, so the charts are filled once and not sample by
    // sample.
    RellenoPoisson(r.poisson);
    Refresca();
}
