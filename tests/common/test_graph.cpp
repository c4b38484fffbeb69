/*
 * Drives the CGraph chart control through its setters and checks the result twice: against what
 * the control reports as drawn, and against the Qt chart's own series, axes, text items and
 * pixels. A fixture binds a fresh graph to a shown host widget for each test. Setters select a set
 * and a point, counted from 1, and later writes go to that selection; the drawn chart follows at
 * the next SetDrawRequest. Checks on layout or pixels first let Qt process its pending events. The
 * write recorder is static, shared between graphs, so it is cleared after each test.
 */
#include "modules/common/graph.h"
#include "tests/support/testkit.h"

#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    // Compared with GT in one place and with zero in others, because Qt may merge several updates
    // into one paint and the exact number is not fixed.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event travel on to the widget, so counting does not suppress
        // the painting that is being counted.
        return false;
    }
};

// A chart of the dice program's size, bound as the dialog binds it.
class GraphTest : public ::testing::Test {
protected:
    // The id under which the recorder reports this graph's writes; the two recorder tests compare
    // against it.
    static constexpr int kId = 1004;

    void SetUp() override { attach("kind=4\ntitle=\npointcaption=\nvaluecaption=", 259, 212); }
    // A recorder may hold references to locals of the test body, which are gone by now, while the
    // graph lives on until the fixture is destroyed. An empty recorder keeps later writes from
    // reaching them.
    void TearDown() override { CGraph::setRecorder({}); }

    // Replaces both the host and the graph, so a test can call it again to start over with other
    // stored settings or another size. Nothing written to the earlier graph carries over, and
    // pointers taken from its view or chart are no longer valid.
    void attach(const std::string& init, int w, int h)
    {
        // On a second call the old host dies here, before the old graph is replaced below, so a
        // CGraph has to survive the deletion of its host. When the fixture itself ends the order
        // is the reverse: graph is declared last and goes first.
        host = std::make_unique<QWidget>();
        host->resize(w, h);
        graph = std::make_unique<CGraph>();
        ControlDef def;
        def.id = kId;
        def.kind = ControlKind::Custom;
        def.w = w;
        def.h = h;
        def.init = init;
        graph->Attach(host.get(), def);
        host->show();
        // Showing only queues the layout and paint work; running the events gives the chart its
        // real geometry before a test looks at it.
        QApplication::processEvents();
    }

    // Writes values[0] to point 1, values[1] to point 2 and so on. It changes the selection as a
    // side effect: afterwards the current set is `set` and the current point is the last one
    // written, which matters to any SetPointCount that follows. It does not write the point count
    // itself.
    void setValues(int set, const std::vector<float>& values)
    {
        graph->SetCurrentSet(short(set));
        for (size_t i = 0; i < values.size(); ++i) {
            graph->SetCurrentPoint(short(i + 1));
            graph->SetPointValue(values[i]);
        }
    }

    // Relative frequencies of the sum of `dice` dice, as the dice program
    // shows them: point i is the sum i.
    static std::vector<float> diceBell(int dice)
    {
        // p[s] is the probability of the sum s. With no dice the sum is 0 for certain, hence the
        // single 1.0.
        std::vector<double> p{1.0};
        for (int d = 0; d < dice; ++d) {
            // One more die raises the largest sum by 6. Each old sum i passes a sixth of its
            // probability to i+1 up to i+6; after the first die q[1] to q[6] hold 1/6 each and
            // q[0] holds 0.
            std::vector<double> q(p.size() + 6, 0.0);
            for (size_t i = 0; i < p.size(); ++i)
                for (int f = 1; f <= 6; ++f)
                    q[i + size_t(f)] += p[i] / 6;
            p = q;
        }
        // Index 0, the impossible sum 0, is dropped so that element 0 lands on point 1. Twelve
        // dice give 72 values, the first eleven of them 0 because the smallest sum is 12.
        return std::vector<float>(p.begin() + 1, p.end());
    }

    // The dice program's writes.
    void drawDice(int dice)
    {
        const std::vector<float> bell = diceBell(dice);
        graph->SetChartTitle("Frecuencias Relativas");
        graph->SetSetCount(1);
        graph->SetCurrentSet(1);
        graph->SetPointCount(short(bell.size()));
        // Twelve dice make 72 points, too many to label one by one, so every twelfth gets a label;
        // the six points of a single die are labelled one by one.
        graph->SetLabelStep(dice == 1 ? 1 : 12);
        graph->SetTickStep(dice == 1 ? 1 : 12);
        setValues(1, bell);
        graph->SetDrawRequest(2);
    }

    // The labels of the point axis as the scene shows them.
    struct ShownText {
        QString text;
        QRectF rect;
        bool visible;
    };
    // Finds the labels by position, as the scene does not say which text belongs to which axis: a
    // text counts when its top lies within 20 units below the plot area. Hidden ones are returned
    // too, with their flag, and the result runs from left to right so that it can be matched by
    // index with drawnLabels().
    std::vector<ShownText> pointAxisTexts() const
    {
        std::vector<ShownText> texts;
        const QRectF plot = graph->view()->chart()->plotArea();
        for (QGraphicsItem* item : graph->view()->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(item);
            if (!t)
                continue;
            QString text = t->toPlainText();
            // Drops zero-width spaces, which take no room on screen but would make the comparison
            // with the reported label fail. A text made only of them becomes empty and is skipped
            // below.
            text.remove(QChar(0x200B));
            const QRectF r = t->sceneBoundingRect();
            if (text.isEmpty() || r.top() < plot.bottom() || r.top() > plot.bottom() + 20)
                continue;
            texts.push_back({text, r, t->isVisible()});
        }
        std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.rect.left() < b.rect.left(); });
        return texts;
    }

    // Every label the chart reports is on screen, whole, apart from its
    // neighbours and inside the control.
    void expectLabelsReadable()
    {
        QApplication::processEvents();
        const auto labels = graph->drawnLabels();
        std::vector<ShownText> shown;
        for (const ShownText& t : pointAxisTexts()) {
            if (t.visible)
                shown.push_back(t);
        }
        // The loop below indexes both lists together, so their sizes must agree first. A failed
        // ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(shown.size(), labels.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text.toStdString(), labels[i].second);
            EXPECT_FALSE(shown[i].text.contains(QStringLiteral("...")) || shown[i].text.contains(QChar(0x2026)));
            EXPECT_GE(shown[i].rect.left(), 0);
            EXPECT_LE(shown[i].rect.right(), host->width());
            if (i > 0) {
                // The 2 units allow for bounding boxes that touch or overlap slightly although the
                // letters inside them do not. A label ending at 50 accepts a neighbour starting at
                // 49, but not one starting at 48.
                EXPECT_LT(shown[i - 1].rect.right() - 2, shown[i].rect.left()) << "labels " << i - 1 << " and " << i;
            }
        }
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<CGraph> graph;
};

TEST_F(GraphTest, DiceSumDrawsOneBarPerSumWithLabelsAtLabelStep)
{
    drawDice(12);
    EXPECT_EQ(graph->drawnKind(), 4);
    EXPECT_EQ(graph->drawnTitle(), "Frecuencias Relativas");
    EXPECT_EQ(graph->drawnSetCount(), 1);
    EXPECT_EQ(graph->drawnValues(1), diceBell(12));
    // Labels start at point 1 and advance by the step, so they fall on 1 + 12k rather than on
    // multiples of 12. The next would be 73, past the last point, which leaves six.
    const std::vector<std::pair<int, std::string>> expected{{1, "1"},   {13, "13"}, {25, "25"},
                                                            {37, "37"}, {49, "49"}, {61, "61"}};
    EXPECT_EQ(graph->drawnLabels(), expected);
    EXPECT_EQ(graph->drawnTickStep(), 12);

    auto series = graph->view()->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QAbstractBarSeries*>(series[0]);
    ASSERT_TRUE(bars);
    EXPECT_GE(bars->barWidth(), 0.75);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets()[0]->count(), 72);
    EXPECT_FALSE(graph->view()->chart()->legend()->isVisible());

    // Value axis from 0 to a round maximum just above the highest bar.
    const auto [lo, hi] = graph->drawnValueRange();
    EXPECT_EQ(lo, 0);
    // The tallest bar, at the sum 42, is about 0.067. The axis must reach it without leaving much
    // of the chart empty.
    EXPECT_GE(hi, 0.0666);
    EXPECT_LE(hi, 0.1);
    expectLabelsReadable();
}

// The dialog may draw while it builds itself, before it is on screen.
TEST_F(GraphTest, DrawsBeforeTheHostIsShown)
{
    host = std::make_unique<QWidget>();
    host->resize(259, 212);
    graph = std::make_unique<CGraph>();
    ControlDef def;
    def.init = "kind=4";
    graph->Attach(host.get(), def);
    drawDice(12);
    // The labels have to be chosen from the host's size alone, as no layout or paint has run yet;
    // the check after show() then proves that the choice still holds on screen.
    EXPECT_EQ(graph->drawnLabels().size(), 6u);
    host->show();
    expectLabelsReadable();
}

TEST_F(GraphTest, OneDieLabelsEveryBar)
{
    drawDice(1);
    EXPECT_EQ(graph->drawnLabels().size(), 6u);
    expectLabelsReadable();
}

// The same chart whatever the order of the counting and selecting writes.
TEST_F(GraphTest, WritesInAnyOrderDrawTheSameChart)
{
    using Steps = std::vector<std::function<void(CGraph&)>>;
    // Gives set s the values s*10 + i, so set 1 holds 11 to 15 and set 2 holds 21 to 25. A value
    // stored under the wrong set or point shows up at once.
    auto values = [](CGraph& g) {
        for (int s = 1; s <= 2; ++s) {
            g.SetCurrentSet(short(s));
            for (int i = 1; i <= 5; ++i) {
                g.SetCurrentPoint(short(i));
                g.SetPointValue(float(s * 10 + i));
            }
        }
    };
    auto kind = [](CGraph& g) { g.SetChartKind(6); };
    auto sets = [](CGraph& g) { g.SetSetCount(2); };
    auto points = [](CGraph& g) { g.SetPointCount(5); };
    auto set1 = [](CGraph& g) { g.SetCurrentSet(1); };
    // The last order writes set 2 while the set count is still 1 after the clear, so those values
    // must be kept until SetSetCount(2) arrives. In the first, the point count is written with set
    // 1 selected and yet set 2 must show five points as well.
    const std::vector<Steps> orders{
        {kind, sets, set1, points, values},
        {points, set1, sets, kind, values}, // occupancy: PointCount before CurrentSet
        {kind, points, sets, values},       // ChartKind before PointCount
        {values, points, sets, kind},       // counts after the values
    };
    for (size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        // Takes values and counts back to the start, so an order cannot pass on what the order
        // before it left behind.
        graph->SetClearRequest(9);
        for (const auto& step : orders[o])
            step(*graph);
        graph->SetDrawRequest(2);
        EXPECT_EQ(graph->drawnKind(), 6);
        EXPECT_EQ(graph->drawnSetCount(), 2);
        EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{11, 12, 13, 14, 15}));
        EXPECT_EQ(graph->drawnValues(2), (std::vector<float>{21, 22, 23, 24, 25}));
        // Curves get one series per set, whereas bars put their sets together in a single series.
        EXPECT_EQ(graph->view()->chart()->series().size(), 2);
    }
}

TEST_F(GraphTest, EachSetHasItsOwnNumberOfPoints)
{
    graph->SetSetCount(2);
    graph->SetCurrentSet(1);
    graph->SetPointCount(5);
    setValues(1, {1, 2, 3, 4, 5});
    graph->SetCurrentSet(2);
    graph->SetPointCount(3);
    setValues(2, {7, 8, 9});
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnPointCount(), 5); // the axis holds the longer set
    EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{1, 2, 3, 4, 5}));
    // The shorter set is reported with its own three points, not padded with zeros to the length
    // of the axis.
    EXPECT_EQ(graph->drawnValues(2), (std::vector<float>{7, 8, 9}));
    // Both sets are bar sets of one series, which is how Qt places their bars side by side.
    EXPECT_EQ(graph->view()->chart()->series().size(), 1);
}

// A chart of two sets followed by one of one set that writes PointCount
// before CurrentSet (the current set is still the second): the one set has
// the points written last, not those it had in the chart before.
TEST_F(GraphTest, WritingTheSetCountLaysTheSetsOutAnew)
{
    graph->SetSetCount(2);
    for (short s = 1; s <= 2; ++s) {
        graph->SetCurrentSet(s);
        graph->SetPointCount(12);
        setValues(s, std::vector<float>(12, 0.5f));
    }
    graph->SetDrawRequest(2);
    // Set 2 is still selected here. If the sets were kept as they were, the count of 3 would go to
    // set 2 and set 1 would show its old twelve points, the last nine still at 0.5.
    graph->SetSetCount(1);
    graph->SetPointCount(3);
    setValues(1, {0.25f, 0.75f, 1.0f});
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnSetCount(), 1);
    EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

// The colour of the bar drawn at point `punto` of a chart of one set, read
// off the screen half way up the bar.
QColor barColourOnScreen(CGraph& graph, int punto, float valor)
{
    QChart* chart = graph.view()->chart();
    // Bars sit at 0, 1, 2 on the chart's x axis, so point 2 is at x = 1. Half the value is a
    // height inside the bar, provided the value is above 0 and the chart has a single set; with
    // two sets the bars would lie beside this x.
    const QPointF centro = chart->mapToPosition(QPointF(punto - 1, valor / 2), chart->series().at(0));
    const QImage imagen = graph.view()->grab().toImage();
    // The scene position is turned into view coordinates and used directly as a pixel index, which
    // fits an image with one pixel per logical unit.
    return imagen.pixelColor(graph.view()->mapFromScene(centro));
}

// The stored colours follow the legend a module draws beside its chart: one
// set takes them point by point, more sets set by set.
TEST_F(GraphTest, StoredColoursPaintTheBarsByPointOrBySet)
{
    // The blank after the first comma is deliberate: the colour list has to be read with blanks
    // around its entries.
    attach("kind=4\ncolours=#2f6db5, #3a9a4a,#d04a2c", 376, 248);
    const COLORREF azul = RGB(0x2f, 0x6d, 0xb5), verde = RGB(0x3a, 0x9a, 0x4a), rojo = RGB(0xd0, 0x4a, 0x2c);
    graph->SetSetCount(1);
    graph->SetPointCount(4);
    setValues(1, {0.25f, 0.5f, 1.0f, 0.75f});
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{0.25f, 0.5f, 1.0f, 0.75f}));
    // Three colours for four points: the list starts again, so point 4 takes the first colour.
    EXPECT_EQ(graph->drawnColours(1), (std::vector<COLORREF>{azul, verde, rojo, azul}));
    QApplication::processEvents();
    EXPECT_EQ(barColourOnScreen(*graph, 2, 0.5f), QColor(0x3a, 0x9a, 0x4a));
    EXPECT_EQ(barColourOnScreen(*graph, 3, 1.0f), QColor(0xd0, 0x4a, 0x2c));

    graph->SetSetCount(2);
    for (short s = 1; s <= 2; ++s) {
        graph->SetCurrentSet(s);
        graph->SetPointCount(3);
        setValues(s, {0.1f, 0.2f, 0.3f});
    }
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnColours(1), (std::vector<COLORREF>(3, azul)));
    EXPECT_EQ(graph->drawnColours(2), (std::vector<COLORREF>(3, verde)));

    // Without stored colours each set keeps a colour of its own.
    attach("kind=4", 376, 248);
    graph->SetSetCount(2);
    // Written once, without selecting a set, this count has to reach both sets: dos.at(0) below
    // would throw if the second had no points.
    graph->SetPointCount(2);
    graph->SetDrawRequest(2);
    const auto uno = graph->drawnColours(1), dos = graph->drawnColours(2);
    ASSERT_EQ(uno.size(), 2u);
    EXPECT_EQ(uno[0], uno[1]);
    EXPECT_NE(uno[0], dos.at(0));
}

// Curves take the stored colours set by set, on screen too: the darkest
// pixel across the middle of each flat line has its set's hue (the line's
// antialiased edges mix the colour with the white around it).
TEST_F(GraphTest, StoredColoursPaintTheCurvesBySet)
{
    attach("kind=6\ncolours=#2f6db5,#3a9a4a", 376, 248);
    const QColor azul(0x2f, 0x6d, 0xb5), verde(0x3a, 0x9a, 0x4a);
    graph->SetSetCount(2);
    for (short s = 1; s <= 2; ++s) {
        graph->SetCurrentSet(s);
        graph->SetPointCount(5);
        // Flat lines at 0.25 and 0.75 have a known height wherever they are sampled and stay far
        // enough apart for the search not to meet the other curve.
        setValues(s, std::vector<float>(5, s == 1 ? 0.25f : 0.75f));
    }
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnColours(1), (std::vector<COLORREF>(5, RGB(0x2f, 0x6d, 0xb5))));
    EXPECT_EQ(graph->drawnColours(2), (std::vector<COLORREF>(5, RGB(0x3a, 0x9a, 0x4a))));
    QApplication::processEvents();
    QChart* chart = graph->view()->chart();
    const QImage imagen = graph->view()->grab().toImage();
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s + 1);
        const QPoint centro = graph->view()->mapFromScene(
            chart->mapToPosition(QPointF(2.5, s == 0 ? 0.25 : 0.75), chart->series().at(s)));
        // White is the starting point because it has the worst score possible, 255 + 255 = 510.
        // Lower is better: the blue scores about 181 + 66 = 247, and a pixel mixed with white
        // lands in between.
        QColor oscuro(Qt::white);
        // Seven pixels are searched because rounding can put the computed centre a little above or
        // below a thin line.
        for (int dy = -3; dy <= 3; ++dy) {
            const QColor c = imagen.pixelColor(centro + QPoint(0, dy));
            if (c.value() + (255 - c.saturation()) < oscuro.value() + (255 - oscuro.saturation()))
                oscuro = c;
        }
        // Only the hue is compared, since mixing with white changes saturation and brightness but
        // not hue. The two colours are about 212 and 130 degrees, so a tolerance of 8 cannot
        // confuse them.
        EXPECT_NEAR(oscuro.hue(), (s == 0 ? azul : verde).hue(), 8) << oscuro.name().toStdString();
    }
}

TEST_F(GraphTest, ALabelWrittenEmptyShowsNothing)
{
    graph->SetPointCount(3);
    setValues(1, {1, 2, 3});
    graph->SetLabelStep(1);
    graph->SetCurrentPoint(2);
    graph->SetPointLabel("");
    graph->SetCurrentPoint(3);
    graph->SetPointLabel("Total");
    graph->SetDrawRequest(2);
    // An empty label is a written label: point 2 does not fall back to its number, as the
    // unwritten point 1 does.
    EXPECT_EQ(graph->drawnLabels(), (std::vector<std::pair<int, std::string>>{{1, "1"}, {3, "Total"}}));
    expectLabelsReadable();
}

TEST_F(GraphTest, PointCountDropsLaterPointsAndUnwrittenPointsAreZero)
{
    graph->SetPointCount(4);
    setValues(1, {1, 2, 3, 4});
    // Going down to 2 discards points 3 and 4 for good. After growing back to 4, point 3 reads 0
    // instead of its old 3, and point 4 shows the 9 written afterwards.
    graph->SetPointCount(2);
    graph->SetPointCount(4);
    graph->SetCurrentPoint(4);
    graph->SetPointValue(9);
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{1, 2, 0, 9}));

    // Writes outside the chart are ignored.
    for (short p : {short(0), short(-3), short(6001)}) {
        // Point 4 was selected before. A bad selection must not leave it selected, or the 5 and
        // the "x" would land there and the 9 checked below would be lost. The highest point
        // accepted is 6000.
        graph->SetCurrentPoint(p);
        graph->SetPointValue(5);
        graph->SetPointLabel("x");
    }
    graph->SetCurrentSet(0);
    graph->SetPointValue(5);
    graph->SetPointCount(-1);
    graph->SetPointCount(6001);
    graph->SetSetCount(-2);
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnSetCount(), 1);
    EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{1, 2, 0, 9}));
}

TEST_F(GraphTest, ClearRequestForgetsValuesLabelsAndCounts)
{
    for (long request : {1L, 4L, 9L}) {
        SCOPED_TRACE(request);
        graph->SetChartTitle("Ocupación");
        graph->SetSetCount(2);
        graph->SetPointCount(3);
        setValues(2, {7, 8, 9});
        graph->SetCurrentPoint(1);
        graph->SetPointLabel("Lunes");
        graph->SetClearRequest(request);
        // Set 2 was selected before the clear, and no set is selected here; the count still has to
        // show up in set 1.
        graph->SetPointCount(3);
        graph->SetDrawRequest(2);
        EXPECT_EQ(graph->drawnSetCount(), 1);
        EXPECT_EQ(graph->drawnValues(1), (std::vector<float>{0, 0, 0}));
        EXPECT_EQ(graph->drawnLabels().front(), (std::pair<int, std::string>{1, "1"}));
        EXPECT_EQ(graph->drawnTitle(), "Ocupación"); // not data: kept
    }
}

TEST_F(GraphTest, DiffusionChartDrawsCurveAndDashedReference)
{
    graph->SetChartKind(9);
    graph->SetSetCount(2);
    graph->SetPointCount(100);
    // Round brackets matter: this is 100 elements of 50, while braces would make a vector of the
    // two elements 100 and 50. The curve falls from 100 towards that 50.
    std::vector<float> curve(100), reference(100, 50);
    for (int i = 0; i < 100; ++i)
        curve[size_t(i)] = float(50 + 50 * std::exp(-i / 20.0));
    setValues(1, curve);
    setValues(2, reference);
    graph->SetLabelStep(10);
    graph->SetTickStep(5);
    // Mode 2 takes the limits as given, so the axis ends at 120 although the highest value is 100.
    graph->SetScaleMode(2);
    graph->SetScaleMinimum(0);
    graph->SetScaleMaximum(120);
    graph->SetDrawRequest(2);

    EXPECT_EQ(graph->drawnKind(), 9);
    EXPECT_EQ(graph->drawnValues(1), curve);
    EXPECT_EQ(graph->drawnValues(2), reference);
    EXPECT_EQ(graph->drawnValueRange(), (std::pair<double, double>{0, 120}));
    auto series = graph->view()->chart()->series();
    ASSERT_EQ(series.size(), 2);
    auto* first = qobject_cast<QLineSeries*>(series[0]);
    auto* second = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->count(), 100);
    EXPECT_EQ(first->pen().style(), Qt::SolidLine);
    EXPECT_NE(second->pen().style(), Qt::SolidLine);
    expectLabelsReadable();
}

TEST_F(GraphTest, EmptyChartHasAxesOnly)
{
    graph->SetChartKind(3);
    graph->SetPointCount(10);
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnKind(), 3);
    // Ten points are counted but no value was ever written, and without values no series is made.
    EXPECT_TRUE(graph->view()->chart()->series().isEmpty());
    EXPECT_EQ(graph->view()->chart()->axes().size(), 2);
}

TEST_F(GraphTest, ValueAxisRange)
{
    struct Case {
        const char* name;
        std::vector<float> values;
        long mode;
        float minimum, maximum;
        double lo, hi; // expected; hi < 0 means "a round number above the data"
    };
    // The automatic maximum goes up to a round number: 0.37 gives 0.4 and 17 gives 20. Negative
    // data pulls the minimum below 0, -3.5 to -4, while data of zeros gets 0 to 1 so that the axis
    // has some length. Given limits that leave no range, such as 10 and 10, are set aside for the
    // automatic ones.
    const std::vector<Case> cases{
        {"all zero", {0, 0, 0}, 1, 0, 0, 0, 1},
        {"positive", {0.1f, 0.37f, 0.2f}, 1, 0, 0, 0, 0.4},
        {"whole numbers", {3, 17, 12}, 1, 0, 0, 0, 20},
        {"negative values", {-3.5f, 2, 1}, 1, 0, 0, -4, 2},
        {"manual", {3, 17, 12}, 2, -5, 50, -5, 50},
        {"manual, maximum not above minimum", {3, 17, 12}, 2, 10, 10, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph->SetClearRequest(1);
        graph->SetScaleMode(c.mode);
        graph->SetScaleMinimum(c.minimum);
        graph->SetScaleMaximum(c.maximum);
        graph->SetPointCount(short(c.values.size()));
        setValues(1, c.values);
        graph->SetDrawRequest(2);
        const auto [lo, hi] = graph->drawnValueRange();
        // The tolerance is tighter than float precision near 0.4, where the nearest float is about
        // 6e-9 away, so the limits have to be computed in double.
        EXPECT_NEAR(lo, c.lo, 1e-9);
        EXPECT_NEAR(hi, c.hi, 1e-9);
    }
}

// Counts of molecules after fractions and back: each chart's value axis has
// its own range and a handful of labels, whatever the chart before showed.
TEST_F(GraphTest, TheValueAxisFollowsRangesFarApart)
{
    attach("kind=6", 405, 230);
    struct Case {
        std::vector<float> values;
        double hi;
        // The number of labels fixes the step between them: 1.0 over five steps is 0.2, 600 over
        // three is 200, and 0.25 over five is 0.05.
        int labels; // 0..hi in steps
    } cases[] = {
        {{0.2f, 0.9f, 0.5f}, 1.0, 6},
        {{80, 590, 300, 120}, 600, 4},
        {{0.1f, 0.25f}, 0.25, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hi);
        graph->SetClearRequest(1);
        graph->SetPointCount(short(c.values.size()));
        setValues(1, c.values);
        graph->SetDrawRequest(2);
        QApplication::processEvents();
        const auto [lo, hi] = graph->drawnValueRange();
        EXPECT_EQ(lo, 0);
        EXPECT_NEAR(hi, c.hi, 1e-9);
        const QRectF plot = graph->view()->chart()->plotArea();
        int shown = 0;
        for (QGraphicsItem* item : graph->view()->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(item);
            // Texts that end left of the plot area are taken as the value labels. A caption on the
            // value axis would be counted too, which is why this chart is attached without one.
            if (t && t->isVisible() && !t->toPlainText().isEmpty() && t->sceneBoundingRect().right() <= plot.left())
                ++shown;
        }
        EXPECT_EQ(shown, c.labels);
    }
}

TEST_F(GraphTest, ARescaledValueAxisNeverHoldsMoreTicksThanItShows)
{
    auto draw = [this](float top) {
        graph->SetClearRequest(1);
        graph->SetPointCount(3);
        setValues(1, {top, top / 2, 0});
        graph->SetDrawRequest(2);
    };
    draw(0.2f);
    auto* axis = qobject_cast<QValueAxis*>(graph->view()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    double most = 0;
    // Runs at each change of the range or of the interval, so it also sees the state between the
    // two writes. With the range already at 20 and an interval still at 0.05, it would record 400
    // ticks. Avoiding that takes the interval first when the range grows, and the range first when
    // it shrinks.
    auto ticks = [&] { most = std::max(most, (axis->max() - axis->min()) / axis->tickInterval()); };
    QObject::connect(axis, &QValueAxis::rangeChanged, ticks);
    QObject::connect(axis, &QValueAxis::tickIntervalChanged, ticks);
    for (float top : {20.0f, 0.02f, 5.0f, 0.5f})
        draw(top);
    // Proves that the signals did fire, and so that redrawing reuses this axis object; with a new
    // axis per chart the limit below would be met by no measurement at all.
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 20);
    EXPECT_EQ(graph->drawnValueRange(), (std::pair<double, double>{0, 0.5}));
}

TEST_F(GraphTest, LabelsStayApartAtTheDiceSize)
{
    struct Case {
        const char* name;
        int points;
        short labelStep;
        std::string labelPrefix; // "" keeps the point numbers
    };
    const std::vector<Case> cases{
        {"72 points every 12", 72, 12, ""},
        {"72 points every point", 72, 1, ""},
        {"automatic step", 72, 0, ""},
        {"6000 points every 10", 6000, 10, ""},
        {"words every point", 30, 1, "Semana "},
        {"texts with markup characters", 10, 1, "<b>&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph->SetClearRequest(9);
        graph->SetPointCount(short(c.points));
        graph->SetLabelStep(c.labelStep);
        graph->SetTickStep(1);
        // The prefix is part of the loop condition: with an empty one no label is written and the
        // points keep their numbers.
        for (int i = 1; i <= c.points && !c.labelPrefix.empty(); ++i) {
            graph->SetCurrentPoint(short(i));
            graph->SetPointLabel(c.labelPrefix + std::to_string(i));
        }
        graph->SetDrawRequest(2);
        const auto labels = graph->drawnLabels();
        ASSERT_GE(labels.size(), 2u);
        const int step = labels[1].first - labels[0].first;
        EXPECT_EQ(labels[0].first, 1);
        // Labels that would collide are thinned out by widening the step to a multiple of the
        // requested one, so 12 may become 24 but not 18. A step of 0 leaves the choice to the
        // chart, and there is nothing to compare with.
        if (c.labelStep > 0) {
            EXPECT_EQ(step % c.labelStep, 0);
        }
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i].first, 1 + int(i) * step);
        // A label must keep the text of its own point after thinning: with a step of 5, the second
        // label shown is the one written to point 6.
        if (!c.labelPrefix.empty()) {
            EXPECT_EQ(labels[1].second, c.labelPrefix + std::to_string(1 + step));
        }
        expectLabelsReadable();
    }
}

TEST_F(GraphTest, RecorderReportsEveryWrite)
{
    std::vector<std::string> writes;
    CGraph::setRecorder([&](int id, const std::string& w) {
        EXPECT_EQ(id, kId);
        writes.push_back(w);
    });
    graph->SetClearRequest(9);
    graph->SetChartTitle("Frecuencias Relativas");
    graph->SetPointAxisCaption("Suma");
    graph->SetScaleMode(2);
    graph->SetScaleMinimum(0);
    graph->SetScaleMaximum(0.25f);
    graph->SetSetCount(1);
    graph->SetCurrentSet(1);
    graph->SetPointCount(72);
    graph->SetLabelStep(12);
    graph->SetTickStep(12);
    graph->SetChartKind(4);
    graph->SetCurrentPoint(3);
    graph->SetPointValue(0.1f);
    graph->SetPointLabel("tres");
    graph->SetDrawRequest(2);
    // Values are recorded with up to nine significant digits, enough to tell any two floats apart:
    // 0.1f appears as 0.100000001, while 0.25 is exact and stays short.
    const std::vector<std::string> expected{
        "ClearRequest=9", "ChartTitle=Frecuencias Relativas", "PointAxisCaption=Suma", "ScaleMode=2",
        "ScaleMinimum=0", "ScaleMaximum=0.25", "SetCount=1", "CurrentSet=1", "PointCount=72",
        "LabelStep=12", "TickStep=12", "ChartKind=4", "CurrentPoint=3", "PointValue=0.100000001",
        "PointLabel=tres", "DrawRequest=2"};
    EXPECT_EQ(writes, expected);
}

TEST_F(GraphTest, TheChartLogTellsTheWritesOfEachChart)
{
    QWidget otherHost;
    CGraph other;
    ControlDef def;
    def.id = kId + 1;
    def.kind = ControlKind::Custom;
    other.Attach(&otherHost, def);
    // Created after both graphs are attached, so the three writes below are the whole content of
    // the log.
    testkit::ChartLog log;
    graph->SetChartKind(9);
    other.SetChartTitle("Equilibrio");
    graph->SetDrawRequest(2);
    EXPECT_EQ(log.writesTo(kId), (std::vector<std::string>{"ChartKind=9", "DrawRequest=2"}));
    EXPECT_EQ(log.writesTo(kId + 1), (std::vector<std::string>{"ChartTitle=Equilibrio"}));
    EXPECT_EQ(log.writes.size(), 3u);
}

TEST_F(GraphTest, UnchangedDrawRequestDoesNothing)
{
    drawDice(12);
    graph->view(); // built after its host's first paint: count from then on
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    PaintCounter viewPaints;
    PaintCounter hostPaints;
    graph->view()->viewport()->installEventFilter(&viewPaints);
    host->installEventFilter(&hostPaints);
    const int rebuilds = graph->rebuildCount();

    // These writes lay the sets out again and rewrite each value, so the comparison has to be made
    // on the resulting chart at the draw request, not on whether a setter was called.
    drawDice(12); // the same writes again
    QApplication::processEvents();
    EXPECT_EQ(graph->rebuildCount(), rebuilds);
    EXPECT_EQ(viewPaints.paints, 0);

    // A changed value redraws the chart, and only the chart: it paints its
    // whole rectangle itself, so the dialog behind it is not repainted.
    graph->SetCurrentPoint(40);
    // The sum 40 has a probability of about 0.063, so 0.05 is a real change, and it leaves the
    // highest bar as it was.
    graph->SetPointValue(0.05f);
    graph->SetDrawRequest(2);
    QApplication::processEvents();
    EXPECT_EQ(graph->rebuildCount(), rebuilds + 1);
    EXPECT_GT(viewPaints.paints, 0);
    EXPECT_EQ(hostPaints.paints, 0);
    graph->view()->viewport()->removeEventFilter(&viewPaints);
    host->removeEventFilter(&hostPaints);
}

TEST_F(GraphTest, NothingIsRebuiltBeforeTheDrawRequest)
{
    const int rebuilds = graph->rebuildCount();
    graph->SetChartKind(6);
    graph->SetPointCount(10);
    setValues(1, {1, 2, 3});
    EXPECT_EQ(graph->rebuildCount(), rebuilds);
    // The drawn... getters describe the chart last drawn, not the pending writes: the kind stays
    // at the stored 4 until the request.
    EXPECT_EQ(graph->drawnKind(), 4);
    graph->SetDrawRequest(2);
    EXPECT_EQ(graph->drawnKind(), 6);
}

// The texts shown on the chart, blanks as blanks.
TEST_F(GraphTest, TextsAreShownAsWrittenWithTheirRunsOfBlanks)
{
    attach("kind=6\ntitle=Evolución (Nº  de X)\npointcaption=a < b   & c", 400, 300);
    std::vector<QString> shown;
    // Runs of blanks may be held as no-break spaces to keep them from collapsing, so these are
    // turned back before comparing. The "<" and "&" of the caption must come out as plain
    // characters, not be read as markup.
    for (QGraphicsItem* item : graph->view()->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            shown.push_back(t->toPlainText().replace(QChar(0xA0), QLatin1Char(' ')));
    EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral("Evolución (Nº  de X)")), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral("a < b   & c")), shown.end());
}

TEST_F(GraphTest, ALongTitleShrinksToFitTheChartAndAShortOneKeepsItsSize)
{
    attach("kind=4\ntitle=\npointcaption=\nvaluecaption=", 291, 225);
    const std::string titulo = "NÚMERO DE PARTICULAS QUE OCUPAN CADA HUECO";
    graph->SetChartTitle(titulo);
    graph->SetSetCount(1);
    graph->SetPointCount(5);
    graph->SetDrawRequest(2);
    QApplication::processEvents();
    QChart* chart = graph->view()->chart();
    EXPECT_LT(chart->titleFont().pixelSize(), 11);
    // The title may use the chart's width less 14 pixels, here 277.
    EXPECT_LE(QFontMetrics(chart->titleFont()).horizontalAdvance(QString::fromStdString(titulo)), 291 - 14);

    graph->SetChartTitle("Frecuencias Relativas");
    graph->SetDrawRequest(2);
    QApplication::processEvents();
    // The size is worked out afresh from 11 for each title; shrinking from the last size used
    // would leave the short title small. The same QChart pointer is read before and after, so a
    // redraw has to keep the chart object.
    EXPECT_EQ(chart->titleFont().pixelSize(), 11);
}

TEST_F(GraphTest, StoredSettingsGiveTheStartingChart)
{
    attach("kind=6\ntitle=Ocupación\npointcaption=Días\nvaluecaption=Camas", 400, 300);
    EXPECT_EQ(graph->drawnKind(), 6);
    EXPECT_EQ(graph->drawnTitle(), "Ocupación");
    QChart* chart = graph->view()->chart();
    EXPECT_EQ(chart->axes(Qt::Horizontal).value(0)->titleText(), QStringLiteral("Días"));
    EXPECT_EQ(chart->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Camas"));

    // Binding again to the same control keeps what was written.
    graph->SetChartTitle("Otra");
    graph->SetDrawRequest(2);
    ControlDef def;
    def.id = kId;
    def.init = "kind=4";
    // The new settings say bars and carry no title, but the graph is already bound to this host,
    // so they must not replace what was written since.
    graph->Attach(host.get(), def);
    EXPECT_EQ(graph->drawnTitle(), "Otra");

    // A missing kind is a bar chart.
    attach("title=T", 259, 212);
    EXPECT_EQ(graph->drawnKind(), 4);
}

// How fast it redraws is measured by tests/bench_controles.cpp.
TEST_F(GraphTest, SixThousandPointCurvesAreDrawnWhole)
{
    attach("kind=6", 600, 400);
    graph->SetPointCount(6000);
    for (int round = 0; round < 3; ++round) {
        std::vector<float> values(6000);
        // The divisor changes with the round, so each round brings different values and the draw
        // request cannot be skipped as unchanged.
        for (int i = 0; i < 6000; ++i)
            values[size_t(i)] = float(std::sin(i / (100.0 + round)) + 1);
        setValues(1, values);
        graph->SetDrawRequest(2);
        // repaint() paints at once, without waiting for the event loop, so each round really draws
        // its 6000 points.
        graph->view()->viewport()->repaint();
        // Exact equality: the curve must not be thinned out or rounded, even at the largest number
        // of points accepted.
        ASSERT_EQ(graph->drawnValues(1), values);
    }
}

} // namespace
