// The main dialog of the urn program driven by presses at client
// coordinates in the offscreen platform.
#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"
#include "modules/urnas/urnasdlg.h"
#include "platform/crt.h"
#include "tests/support/testkit.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace testkit;
using namespace urnas;

namespace {

using Beeps = std::vector<std::pair<unsigned, unsigned>>;
const Beeps kUnPitido{{0, 0}}; // the simple beep

// Gives each test an open dialog in dlg and small readers for what it shows. The tests set the
// global experiment state, call a handler through dlg, and compare the readers' results before and
// after, so a test that changes a global must do so before the Jugar it is meant to affect.
class Principal : public MainDialogTest<CUrnasDlg, IniciaEstadoUrnas> {
protected:
    // The bitmap each slot 1..5 shows.
    std::array<int, 5> casillas()
    {
        std::array<int, 5> b{};
        for (int s = 1; s <= 5; ++s)
            b[s - 1] = dlg->Casilla(s).GetBitmap();
        return b;
    }
    // The cast yields null if the control is not a QSlider, and the tests use the result without
    // checking it.
    QSlider* slider() { return qobject_cast<QSlider*>(dlg->controlWidget(IDC_SLIDER_GRUPO)); }
    // The five result fields as shown, in the order of the picture.
    std::vector<std::string> campos()
    {
        // The order matters, since the tests compare the whole list at once: {"100", "0.5", "1",
        // "100", "59"} is a lot of 100, half of it defective, sample number 1, of 100 parts, 59 of
        // them defective.
        std::vector<std::string> t;
        for (int id : {IDC_TAMANO_LOTE, IDC_DEFECTUOSAS_LOTE, IDC_MUESTRA, IDC_TAMANO_MUESTRAL,
                 IDC_DEFECTUOSAS_MUESTRA})
            t.push_back(textOf(*dlg, id));
        return t;
    }
    // One Jugar with the generator at a known state.
    void juega(unsigned semilla)
    {
        // Seeding right before the press makes the drawn sample a fixed one. From the starting
        // state, seed 1 gives 59 defective parts, and several tests count on that number.
        crt::srand(semilla);
        dlg->OnJugar();
    }
    // A Jugar leaves its trace in the count of recorded samples, so this watch reads that global.
    // The plate tests expect its label back as "jugar;".
    const std::vector<Watch> jugar{{"jugar", [] { return long(g_nMuestras); }}};
    InstantWaits instantaneas;
};

// What a slot shows for a part of the sample (-1 its empty look).
int bitmapDe(int pieza, int casilla)
{
    // Any code other than the two kinds of part falls through to the empty look. That look depends
    // on the slot, because each empty bitmap is a different piece of the background.
    return pieza == PIEZA_ACEPTABLE ? IDB_ACEPTABLE : pieza == PIEZA_DEFECTUOSA ? IDB_DEFECTUOSA : IdbVacia(casilla);
}
const std::array<int, 5> kVacias{IdbVacia(1), IdbVacia(2), IdbVacia(3), IdbVacia(4), IdbVacia(5)};

// The chart writes that follow CurrentSet for points lo.. with the given
// values and their labels.
std::vector<std::string> escriturasDeBarras(int lo, const std::vector<std::string>& valores, int paso)
{
    // Values are written in a first pass over the points and labels in a second, and the tests
    // compare this order exactly. For lo = 59 and values {"1", "0"} the list is PointCount=2,
    // LabelStep, points 1 and 2 with their values, points 1 and 2 again with labels "59 " and "60
    // ", then DrawRequest: 11 writes.
    std::vector<std::string> w{"PointCount=" + std::to_string(valores.size()), "LabelStep=" + std::to_string(paso)};
    for (std::size_t i = 0; i < valores.size(); ++i) {
        w.push_back("CurrentPoint=" + std::to_string(i + 1));
        w.push_back("PointValue=" + valores[i]);
    }
    for (std::size_t i = 0; i < valores.size(); ++i) {
        w.push_back("CurrentPoint=" + std::to_string(i + 1));
        // The blank after the number is part of the label text, and the comparison fails without
        // it.
        w.push_back("PointLabel=" + std::to_string(lo + int(i)) + " ");
    }
    w.push_back("DrawRequest=2");
    return w;
}

// The writes that come before the points, in order. The title is the second one, which is why the
// reset test reads it at index 1.
const std::vector<std::string> kCabeceraBinomial{"ClearRequest=4", "ChartTitle=Diagrama de barras (binomial)",
    "PointAxisCaption=Nº de piezas defectuosas", "ScaleMode=1", "ScaleMinimum=0", "ScaleMaximum=1", "SetCount=1",
    "CurrentSet=1"};

// Takes its left side by value, so kCabeceraBinomial can be extended for each expectation without
// being changed itself.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(Principal, StartsWithEmptySlotsTheFirstBeltFrameNoSliderAndTheStartFields)
{
    EXPECT_EQ(dlg->widget()->size(), QSize(789, 544));
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "Módulo de las Urnas");
    EXPECT_EQ(casillas(), kVacias);
    EXPECT_EQ(dlg->m_cinta.GetBitmap(), IDB_CINTA1);
    EXPECT_TRUE(slider()->isHidden());
    // With no sample drawn the sample number is 0, yet the sample size already reads 100, because
    // a binomial sample has its size fixed beforehand.
    EXPECT_EQ(campos(), (std::vector<std::string>{"100", "0.5", "0", "100", "0"}));
    EXPECT_EQ(dlg->m_Grafico.drawnTitle(), "Diagrama de barras (binomial)");
    // An empty chart still has ten points; the "none" case of ChartsOfTheRecordedValues lists the
    // writes behind them.
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 10);
    const QColor color = slider()->palette().color(QPalette::Window);
    EXPECT_EQ(color, QColor(244, 206, 152));
}

// Each empty slot, and the belt's first frame, is the background under it.
TEST_F(Principal, EmptySlotsAndTheBeltAreCutFromTheBackgroundUnderThem)
{
    const QImage fondo = RenderBitmap(IDB_FONDO).toImage();
    // The background must be exactly as large as the client area: only then can a control's
    // geometry serve unchanged as the rectangle to cut from the picture.
    ASSERT_EQ(fondo.size(), QSize(789, 544));
    struct Pieza {
        int control;
        int bitmap;
    };
    std::vector<Pieza> piezas{{IDC_CINTA, IDB_CINTA1}};
    for (int s = 1; s <= 5; ++s)
        piezas.push_back({IdCasilla(s), IdbVacia(s)});
    for (const Pieza& p : piezas) {
        SCOPED_TRACE(p.bitmap);
        const QRect sitio = dlg->controlWidget(p.control)->geometry();
        const QImage imagen = RenderBitmap(p.bitmap).toImage();
        EXPECT_EQ(sitio.size(), p.control == IDC_CINTA ? QSize(550, 70) : QSize(40, 40));
        EXPECT_TRUE(imagen == fondo.copy(sitio)) << "at " << sitio.x() << "," << sitio.y();
    }
    // The two parts differ from each other and from an empty slot.
    const QImage aceptable = RenderBitmap(IDB_ACEPTABLE).toImage();
    const QImage defectuosa = RenderBitmap(IDB_DEFECTUOSA).toImage();
    EXPECT_EQ(aceptable.size(), QSize(40, 40));
    EXPECT_FALSE(aceptable == defectuosa);
    EXPECT_FALSE(aceptable == RenderBitmap(IdbVacia(1)).toImage());
    EXPECT_FALSE(RenderBitmap(IDB_CINTA1).toImage() == RenderBitmap(IDB_CINTA2).toImage());
}

TEST_F(Principal, PlatesRunOnTheirBorderPixelsAndNotOneOutside)
{
    // Each text is the trace expected from pressing that plate. DATOS gives "box ;" only while no
    // sample is recorded: its message has an empty caption, whereas with samples it opens the
    // table dialog instead.
    expectPlatesAtTheirEdges(*dlg,
        {
            {"REINICIAR", "box Borrar los resultados;"},
            {"OPCIONES", "dialog Pantalla de Configuración de Jugadores;"},
            {"JUGAR", "jugar;"},
            {"TEORIA", "help 30;"},
            {"EJERCICIOS", "help 40;"},
            {"DATOS", "box ;"},
            {"FINALIZAR", "box Salir de la aplicación;"},
        },
        IniciaEstadoUrnas, jugar);
}

TEST_F(Principal, ShiftOrASecondButtonRunsNoPlate)
{
    EXPECT_EQ(commandAt(*dlg, {29, 385}, jugar, Qt::ShiftModifier), "");
    EXPECT_EQ(commandAt(*dlg, {29, 385}, jugar, Qt::NoModifier, Qt::RightButton), "");
    // The same point pressed plainly does run Jugar, which proves that the two empty results above
    // come from the modifier and the button and not from missing the plate.
    EXPECT_EQ(commandAt(*dlg, {29, 385}, jugar), "jugar;");
}

TEST_F(Principal, ABinomialJugarShowsItsSampleWithoutAnimationRedrawsTheChartAndBeeps)
{
    // Both logs have to exist before the Jugar, so that its beep and its chart writes are caught.
    BeepLog pitidos;
    ChartLog grafico;
    juega(1);
    ASSERT_EQ(g_nMuestras, 1);
    const int v = g_aDatos[0];
    EXPECT_EQ(v, 59);
    EXPECT_EQ(campos(), (std::vector<std::string>{"100", "0.5", "1", "100", "59"}));
    // No animation for 100 parts: the belt never moved.
    EXPECT_EQ(dlg->m_cinta.GetBitmap(), IDB_CINTA1);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(casillas()[s - 1], bitmapDe(g_aInversa[s - 1], s)) << s;
    EXPECT_FALSE(slider()->isHidden());
    EXPECT_EQ(slider()->minimum(), 1);
    // 100 parts in groups of five make 20 positions.
    EXPECT_EQ(slider()->maximum(), 20);
    EXPECT_EQ(slider()->value(), 1);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    // A single sample puts the whole relative frequency on its own value, 59. The chart adds a
    // second point, 60, with the value 0.
    EXPECT_EQ(grafico.writes, kCabeceraBinomial + escriturasDeBarras(59, {"1", "0"}, 1));
}

TEST_F(Principal, TheSliderPagesThroughTheSampleFiveNewestFirst)
{
    juega(1);
    // Position p shows the entries of g_aInversa from 5 * (p - 1) on: position 20 starts at index
    // 95 and position 2 at index 5. QSlider signals only a changed value, so the jump must go to a
    // position other than the current 1.
    slider()->setValue(20); // as the student's drag would
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(casillas()[s - 1], bitmapDe(g_aInversa[95 + s - 1], s)) << s;
    slider()->setValue(2);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(casillas()[s - 1], bitmapDe(g_aInversa[5 + s - 1], s)) << s;
}

TEST_F(Principal, TheSliderIsShownFromSixPartsOn)
{
    // The number of groups is n / 5 rounded up: 5 parts give 1, 6 and 10 give 2, 11 give 3. With
    // one group there is nothing to page through and the slider stays hidden.
    struct Caso {
        int n;
        bool visible;
        int grupos;
    } casos[] = {{5, false, 1}, {6, true, 2}, {10, true, 2}, {11, true, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        g_nTamanoMuestra = c.n;
        juega(1);
        EXPECT_EQ(!slider()->isHidden(), c.visible);
        EXPECT_EQ(slider()->maximum(), c.grupos);
    }
}

// A geometric sample of seven parts, painted step by step: for each part
// slots 5 to 2 take the picture of the slot on their left (or their empty
// look while the sample has no part for them), slot 1 takes the new part
// and the belt moves on one frame.
TEST_F(Principal, AShortSampleIsAnimatedPartByPartOnTheBelt)
{
    g_nVariable = VAR_GEOMETRICA;
    struct Vista {
        std::array<int, 5> casillas;
        int cinta;
        // Compares the five slots and the belt frame together, so one wrong bitmap makes the whole
        // step differ.
        bool operator==(const Vista&) const = default;
    };
    // Every repaint paints the belt too: what the slots and the belt show
    // then is what that step left.
    std::vector<Vista> vistas;
    struct Filtro : QObject {
        std::function<void()> alPintar;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The filter sees the paint event before the belt handles it and returns false, so the
            // belt is still painted as usual.
            if (e->type() == QEvent::Paint)
                alPintar();
            return false;
        }
    } filtro;
    QWidget* cinta = dlg->controlWidget(IDC_CINTA);
    filtro.alPintar = [&] { vistas.push_back({casillas(), dlg->m_cinta.GetBitmap()}); };
    cinta->installEventFilter(&filtro);
    settle(); // the window is on screen
    // Drops the views recorded while the window was first painted; the expected list starts with
    // the first step of the first part.
    vistas.clear();
    BeepLog pitidos;
    juega(9);
    cinta->removeEventFilter(&filtro);

    ASSERT_EQ(g_nPiezas, 7);
    EXPECT_EQ(campos(), (std::vector<std::string>{"100", "0.5", "1", "7", "1"}));
    std::vector<Vista> esperadas;
    Vista v{kVacias, IDB_CINTA1};
    for (int i = 0; i < 7; ++i) {
        // Slots are updated from right to left, so that each one reads its left neighbour before
        // that neighbour changes. Slot s has a part to take only once s - 1 parts have been drawn:
        // for the second part (i = 1) slot 2 takes the picture of slot 1, while slots 3 to 5 keep
        // their own empty looks.
        for (int s = 5; s >= 2; --s) {
            v.casillas[s - 1] = i > s - 2 ? (v.casillas[s - 2] == IdbVacia(s - 1) ? IdbVacia(s) : v.casillas[s - 2])
                                          : IdbVacia(s);
            esperadas.push_back(v);
        }
        v.casillas[0] = bitmapDe(g_aPiezas[i], 1);
        esperadas.push_back(v);
        // The first part leaves the belt on the frame it already had, but the step still repaints
        // and so still counts as a view. Odd parts show the second frame, and the seventh part (i
        // = 6) ends on the first.
        v.cinta = i % 2 == 0 ? IDB_CINTA1 : IDB_CINTA2;
        esperadas.push_back(v);
    }
    // Each part gives four shifts, one new picture and one belt step, so seven parts give 42
    // views. A repaint that is skipped, merged or added changes the count, and the loop below
    // needs both lists to be equally long.
    ASSERT_EQ(vistas.size(), esperadas.size());
    for (std::size_t k = 0; k < vistas.size(); ++k)
        EXPECT_TRUE(vistas[k] == esperadas[k]) << "part " << k / 6 << ", step " << k % 6 + 1;
    // After the last part the slots hold the five newest, as group 1 shows.
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(v.casillas[s - 1], bitmapDe(g_aInversa[s - 1], s)) << s;
    EXPECT_EQ(casillas(), v.casillas);
    EXPECT_EQ(casillas()[0], IDB_DEFECTUOSA); // the geometric sample ends with its defective part
    EXPECT_EQ(slider()->maximum(), 2);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    // Group 2: the first two parts drawn, then three empty slots.
    slider()->setValue(2);
    // Position 2 holds what is left of the seven parts after the five newest. g_aPiezas is in
    // drawing order, so the second part drawn comes before the first.
    EXPECT_EQ(casillas(), (std::array<int, 5>{bitmapDe(g_aPiezas[1], 1), bitmapDe(g_aPiezas[0], 2), IdbVacia(3),
                              IdbVacia(4), IdbVacia(5)}));
}

TEST_F(Principal, ChartsOfTheRecordedValues)
{
    // The points run from the smallest to the largest value and hold relative frequencies: 3, 3,
    // 5, 4 gives 2/4, 1/4, 1/4. Only when all values are equal is a zero point added after them.
    // "0.100000001" is the float 0.1 written with nine digits. Without samples, ten zeros are
    // written with no CurrentPoint between them and no labels.
    struct Caso {
        const char* nombre;
        std::vector<int> datos;
        std::vector<std::string> escrituras; // after CurrentSet
    } casos[] = {
        {"all 7", {7, 7, 7}, escriturasDeBarras(7, {"1", "0"}, 1)},
        {"3 to 12", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
            escriturasDeBarras(3, std::vector<std::string>(10, "0.100000001"), 3)},
        {"3, 3, 5 and 4", {3, 3, 5, 4}, escriturasDeBarras(3, {"0.5", "0.25", "0.25"}, 1)},
        {"none", {},
            {"PointCount=10", "LabelStep=2", "PointValue=0", "PointValue=0", "PointValue=0", "PointValue=0",
                "PointValue=0", "PointValue=0", "PointValue=0", "PointValue=0", "PointValue=0", "PointValue=0",
                "DrawRequest=2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The count alone decides how much of g_aDatos is valid: values of earlier cases stay in
        // the array behind it, and in the last case the array is still filled although no sample
        // counts.
        g_nMuestras = int(c.datos.size());
        std::copy(c.datos.begin(), c.datos.end(), g_aDatos.begin());
        ChartLog grafico;
        dlg->DibujaDiagrama(VAR_BINOMIAL);
        EXPECT_EQ(grafico.writes, kCabeceraBinomial + c.escrituras);
    }
}

// Every part defective and n = 200: every value is 200, and the chart's
// second point, 201, reads 0.
TEST_F(Principal, AllValuesAt200GiveThePoints200And201)
{
    g_nAceptables = 0;
    g_nDefectuosas = 200;
    g_nTamanoMuestra = 200;
    g_nMuestrasPorJugada = 3;
    ChartLog grafico;
    juega(1);
    ASSERT_EQ(g_nMuestras, 3);
    // Two points take 2 + 4 + 4 + 1 = 11 writes, so this is the tail of the log, the final drawing
    // of the chart.
    const std::vector<std::string> ultimas(grafico.writes.end() - 11, grafico.writes.end());
    EXPECT_EQ(ultimas, escriturasDeBarras(200, {"1", "0"}, 1));
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(Principal, ARepaintRebuildsTheChartFromEveryRecordedValue)
{
    g_nMuestras = 2;
    g_aDatos[0] = 4;
    g_aDatos[1] = 6;
    // No Jugar has run here, so the chart can only get these values from the globals when it is
    // painted. The values 4 and 6 span three points, and the missing 5 reads 0.
    dlg->widget()->repaint();
    settle();
    EXPECT_EQ(dlg->m_Grafico.drawnValues(1), (std::vector<float>{0.5f, 0.0f, 0.5f}));
}

// Room for two samples and five per Jugar: two are drawn, one box, nothing
// shown; then every Jugar shows the box once and draws nothing.
TEST_F(Principal, AtTheLimitJugarShowsError3406OnceAndKeepsTheDisplay)
{
    // The first pass goes from two below the limit up to it, and the second starts at the limit.
    // Both must end with the same count, the same untouched fields and one box each, which is why
    // the box script and the beep log are made anew in each pass.
    g_nMuestras = MAX_JUGADAS - 2;
    g_nMuestrasPorJugada = 5;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        BoxScript cajas;
        BeepLog pitidos;
        juega(1);
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3406");
        EXPECT_EQ(cajas.shown()[0].text, "El número máximo de jugadas a realizar es 50000. Este mensaje te previene "
                                         "de que lo alcanzarás realizando el número de jugadas actual");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
        EXPECT_EQ(g_nMuestras, MAX_JUGADAS);
        EXPECT_EQ(campos(), (std::vector<std::string>{"100", "0.5", "0", "100", "0"}));
        EXPECT_EQ(casillas(), kVacias);
        EXPECT_EQ(pitidos.beeps, kUnPitido);
    }
}

// A sample that reaches 200 parts is not recorded: the program goes on, with
// one box, the samples recorded before and the display as it was.
TEST_F(Principal, ASampleOf200PartsWithoutADefectiveOneIsDroppedWithOneBox)
{
    juega(1);
    const std::vector<std::string> antes = campos();
    const std::array<int, 5> vistas = casillas();
    // The order of the sample on display, kept from before the failing Jugar, to check at the end
    // that the slider still pages through that one.
    const auto mostrada = g_aInversa;
    // A geometric sample ends at its first defective part. With none in the lot it cannot end by
    // itself and runs up to the limit of 200 parts.
    g_nAceptables = 100;
    g_nDefectuosas = 0;
    g_nVariable = VAR_GEOMETRICA;
    // Four samples are asked for but one box is expected, so the Jugar has to stop at the first
    // sample that fails instead of reporting each.
    g_nMuestrasPorJugada = 4;
    BoxScript cajas;
    BeepLog pitidos;
    juega(1);
    EXPECT_TRUE(dlg->isOpen());
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "ERROR 3407");
    EXPECT_EQ(cajas.shown()[0].text,
        "La muestra ha llegado a 200 piezas sin cumplir la condición de la variable elegida y no se ha registrado.");
    EXPECT_EQ(cajas.shown()[0].type, MB_ICONERROR);
    EXPECT_EQ(g_nMuestras, 1);
    EXPECT_EQ(g_aDatos[0], 59);
    EXPECT_EQ(campos(), antes);
    EXPECT_EQ(casillas(), vistas);
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    // The slider still pages through the sample on display.
    slider()->setValue(20);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(casillas()[s - 1], bitmapDe(mostrada[95 + s - 1], s)) << s;
}

TEST_F(Principal, ResetAsksAndOnOkStartsOverKeepingTheOptions)
{
    g_nVariable = VAR_BINOMIAL_NEGATIVA;
    g_nK = 3;
    juega(1);
    ASSERT_EQ(g_nMuestras, 1);
    {
        // The block ends the script that answers Cancel before the one that answers OK is set up.
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnReiniciar();
        EXPECT_EQ(g_nMuestras, 1);
    }
    BoxScript cajas;
    BeepLog pitidos;
    ChartLog grafico;
    cajas.answer(IDOK);
    dlg->OnReiniciar();
    ASSERT_EQ(cajas.shown().size(), 1u);
    EXPECT_EQ(cajas.shown()[0].caption, "Borrar los resultados");
    EXPECT_EQ(cajas.shown()[0].text,
        "Esta opción borrará toda la información acumulada hasta ahora. ¿Estás seguro de querer seguir?");
    EXPECT_EQ(cajas.shown()[0].type, MB_CONFIRMACION);
    EXPECT_EQ(g_nMuestras, 0);
    EXPECT_EQ(g_nK, 3);
    // For the negative binomial the number of defective parts is what is fixed beforehand, so that
    // field shows g_nK, 3, and the sample size reads 0. In the binomial start state it is the
    // other way round.
    EXPECT_EQ(campos(), (std::vector<std::string>{"100", "0.5", "0", "0", "3"}));
    EXPECT_EQ(casillas(), kVacias);
    EXPECT_EQ(dlg->m_cinta.GetBitmap(), IDB_CINTA1);
    EXPECT_TRUE(slider()->isHidden());
    EXPECT_EQ(pitidos.beeps, kUnPitido);
    // Guards the index 1 read below.
    ASSERT_GE(grafico.writes.size(), 2u);
    EXPECT_EQ(grafico.writes[1], "ChartTitle=Diagrama de barras (binomial negativa)");
    EXPECT_EQ(dlg->m_Grafico.drawnPointCount(), 10);
}

// Typing into a result field is undone at once; emptying one brings the
// framework's message.
TEST_F(Principal, TypingIntoAResultFieldIsUndone)
{
    juega(1);
    const std::vector<std::string> antes = campos();
    for (int id : {IDC_TAMANO_LOTE, IDC_MUESTRA, IDC_TAMANO_MUESTRAL, IDC_DEFECTUOSAS_MUESTRA, IDC_DEFECTUOSAS_LOTE}) {
        SCOPED_TRACE(id);
        auto* campo = qobject_cast<QLineEdit*>(dlg->controlWidget(id));
        campo->setFocus();
        // With everything selected the typed digit replaces the whole text; the second attempt,
        // with the cursor at the end and nothing selected, appends to it. Both ways of editing
        // must be undone.
        campo->selectAll();
        QTest::keyClicks(campo, "3");
        EXPECT_EQ(campos(), antes);
        campo->end(false);
        QTest::keyClicks(campo, "1");
        EXPECT_EQ(campos(), antes);
    }
    // The members behind the fields must be unchanged too, not only the text shown.
    EXPECT_EQ(dlg->m_nMuestra, 1);
    EXPECT_EQ(dlg->m_dDefectuosasLote, 0.5);

    // The message follows the type of the member behind the field: the sample number is an
    // integer, the defective share a double.
    struct Caso {
        int id;
        const char* mensaje;
    } vaciados[] = {{IDC_MUESTRA, "Introduzca un número entero."}, {IDC_DEFECTUOSAS_LOTE, "Introduzca un número."}};
    for (const Caso& c : vaciados) {
        BoxScript cajas;
        setText(*dlg, c.id, "");
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, c.mensaje);
        // An emptied field does not come back by itself as a typed digit does. UpdateData(FALSE)
        // writes the members to the controls again, which restores the text for the next case.
        dlg->UpdateData(FALSE);
        EXPECT_EQ(campos(), antes);
    }
}

TEST_F(Principal, DatosWithoutSamplesTellsSoAndWithThemOpensTheTable)
{
    {
        BoxScript cajas;
        dlg->OnDatos();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "Todavía no has realizado ninguna jugada con la configuración actual del "
                                         "experimento: No se han generado muestras de datos.");
        EXPECT_EQ(cajas.shown()[0].caption, "");
        EXPECT_EQ(cajas.shown()[0].type, MB_ICONINFORMATION);
    }
    juega(1);
    // The script must be in place before OnDatos, because a modal dialog does not return to the
    // caller until it has ended.
    ModalScript dialogos;
    dialogos.then([](CDialog&) {});
    dlg->OnDatos();
    ASSERT_EQ(dialogos.ended().size(), 1u);
    EXPECT_EQ(dialogos.ended()[0].caption, "Pantalla con las Muestras Obtenidas");
}

TEST_F(Principal, FinalizarAsksAndEnterInAResultFieldEndsWithoutAQuestion)
{
    {
        BoxScript cajas;
        cajas.answer(IDCANCEL);
        dlg->OnFinalizar();
        ASSERT_EQ(cajas.shown().size(), 1u);
        EXPECT_EQ(cajas.shown()[0].text, "¿Realmente estás seguro de querer salir de la aplicación?");
        EXPECT_TRUE(dlg->isOpen());
    }
    BoxScript cajas;
    HelpLog ayuda;
    // Return pressed in a field does not go through OnFinalizar: the dialog closes and no box
    // appears, although the plate would have asked.
    dlg->controlWidget(IDC_MUESTRA)->setFocus();
    key(*dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg->isOpen());
    EXPECT_TRUE(cajas.shown().empty());
    // The request to quit the help is looked for after the window is destroyed, and it must be the
    // last one made.
    dlg->DestroyWindow();
    ASSERT_FALSE(ayuda.requests.empty());
    EXPECT_EQ(ayuda.requests.back().command, HELP_QUIT);
}
