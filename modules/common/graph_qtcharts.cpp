// The drawing of the charts with Qt Charts, in the library that the
// programs open at their first chart (graph_renderer.h).
#include "modules/common/graph_renderer.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>

using namespace grafico;
using Picture = GraphPicture;

namespace {

// A round step that divides span into about `intervals` parts: 1, 2, 2.5 or
// 5 times a power of ten.
double niceStep(double span, int intervals)
{
    const double raw = span / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
    return nice * magnitude;
}

// Decimals needed to write multiples of step exactly.
int decimalsOf(double step)
{
    for (int d = 0; d < 8; ++d) {
        const double v = step * std::pow(10.0, d);
        if (std::fabs(v - std::round(v)) < 1e-6 * std::max(1.0, v))
            return d;
    }
    return 8;
}

struct ValueScale {
    double lo = 0;
    double hi = 1;
    double step = 0.2;
};

ValueScale valueScale(const Picture& p, int intervals)
{
    ValueScale s;
    if (p.manualScale) {
        s.lo = p.scaleMin;
        s.hi = p.scaleMax;
        s.step = niceStep(s.hi - s.lo, intervals);
        return s;
    }
    double lo = 0;
    double hi = 0;
    for (const auto& row : p.values) {
        for (float v : row) {
            lo = std::min(lo, double(v));
            hi = std::max(hi, double(v));
        }
    }
    if (hi - lo <= 0)
        hi = lo + 1;
    s.step = niceStep(hi - lo, intervals);
    s.lo = std::floor(lo / s.step + 1e-9) * s.step;
    s.hi = std::ceil(hi / s.step - 1e-9) * s.step;
    return s;
}

QFont chartFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

const QColor kSetColours[] = {QColor(0x2f, 0x6d, 0xb5), QColor(0xd0, 0x4a, 0x2c), QColor(0x3a, 0x9a, 0x4a),
                              QColor(0x8e, 0x5c, 0xb0), QColor(0xc8, 0x9a, 0x1e), QColor(0x4a, 0x9d, 0xb3)};

QPen axisPen()
{
    QPen pen(QColor(0x70, 0x70, 0x70));
    pen.setWidth(1);
    return pen;
}

QColor setColour(int set) { return kSetColours[set % std::size(kSetColours)]; }

// The points of a curve, handed over at once (adding them one by one costs
// time that grows with the square of the count). The inner points of a
// straight run are left out: the line is the same, and a dashed reference
// line of thousands of points would otherwise take long to stroke.
QList<QPointF> linePoints(const std::vector<float>& values)
{
    QList<QPointF> points;
    points.reserve(qsizetype(values.size()));
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) {
        const bool straight = i > 0 && i + 1 < n && values[i] - values[i - 1] == values[i + 1] - values[i];
        if (!straight)
            points.append(QPointF(qreal(i), values[i]));
    }
    return points;
}

// The chart shows its texts as rich text: the program's texts are shown as
// written, "<", "&" and runs of blanks included.
QString chartText(const std::string& text)
{
    QString t = QString::fromStdString(text).toHtmlEscaped();
    t.replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
    return t;
}

// Zero-width spaces: the point axis needs a distinct text for every mark,
// also for marks that show no text.
const QChar kZeroWidthSpace(0x200B);


class QtChartsRenderer : public GraphRenderer {
public:
    ~QtChartsRenderer() override { release(true); }
    void build(QWidget* host) override;
    void render(const GraphPicture& picture) override;
    void release(bool destroy) override;
    QChartView* view() const override { return view_; }
    std::vector<std::pair<int, std::string>> labels() const override { return shownLabels; }
    int tickStep() const override { return shownTickStep; }
    std::pair<double, double> valueRange() const override { return {drawnScale.lo, drawnScale.hi}; }
    std::vector<std::vector<QRgb>> colours() const override { return shownColours; }

private:
    void layoutPointAxis();

    QPointer<QChartView> view_;
    QChart* chart = nullptr;
    QCategoryAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    bool drawnOnce = false;
    Picture drawn;
    ValueScale drawnScale;
    std::vector<std::pair<int, std::string>> shownLabels;
    std::vector<std::vector<QRgb>> shownColours; // [set][point] of the bars or curves drawn
    int shownTickStep = 0;
    qreal labelledWidth = -1; // plot width the point axis was laid out for
};

void QtChartsRenderer::release(bool destroy)
{
    if (view_) {
        QObject::disconnect(chart, nullptr, view_, nullptr);
        if (destroy)
            delete view_.data();
    }
    view_ = nullptr;
    chart = nullptr;
    axisX = nullptr;
    axisY = nullptr;
    drawnOnce = false;
}

void QtChartsRenderer::build(QWidget* host)
{
    chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(3, 4, 8, 1));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setDropShadowEnabled(false);
    chart->setTitleFont(chartFont(11, true));
    chart->setTitleBrush(QColor(0x20, 0x20, 0x20));

    axisY = new QValueAxis;
    axisY->setLabelsFont(chartFont(9));
    axisY->setTitleFont(chartFont(9));
    axisY->setGridLineColor(QColor(0xdd, 0xdd, 0xdd));
    axisY->setLinePen(axisPen());
    axisY->setLabelsColor(QColor(0x30, 0x30, 0x30));
    axisY->setTruncateLabels(false);
    axisY->setTickType(QValueAxis::TicksDynamic);

    axisX = new QCategoryAxis;
    axisX->setLabelsFont(chartFont(9));
    axisX->setTitleFont(chartFont(9));
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX->setGridLineVisible(false);
    axisX->setLinePen(axisPen());
    axisX->setLabelsColor(QColor(0x30, 0x30, 0x30));
    axisX->setTruncateLabels(false);

    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto* view = new QChartView(chart, host);
    view_ = view;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    view->setAutoFillBackground(true);
    view->setAttribute(Qt::WA_OpaquePaintEvent);
    view->viewport()->setAutoFillBackground(true);
    view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    view->setPalette(pal);
    view->setFocusPolicy(Qt::NoFocus);

    // A host bound before keeps the layout it was given then.
    QLayout* layout = host->layout();
    if (!layout)
        layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->show();

    // The labels of the point axis depend on its length in pixels.
    QObject::connect(chart, &QChart::plotAreaChanged, view, [this](const QRectF& area) {
        if (drawnOnce && std::fabs(area.width() - labelledWidth) > 0.5)
            layoutPointAxis();
    });
}

void QtChartsRenderer::render(const GraphPicture& picture)
{
    if (!view_)
        return;
    drawn = picture;
    drawnOnce = true;
    QChartView* view = view_;
    const QSize size = view->parentWidget() ? view->parentWidget()->size() : view->size();
    view->resize(size);
    chart->resize(size);

    chart->removeAllSeries();
    chart->setTitle(chartText(drawn.title));
    // A title too long for the chart takes a smaller font instead of losing
    // its end.
    QFont titleFont = chartFont(11, true);
    const int room = size.width() - 14;
    while (titleFont.pixelSize() > 8 && QFontMetrics(titleFont).horizontalAdvance(chart->title()) > room)
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    chart->setTitleFont(titleFont);

    const int n = drawn.pointCount();
    const bool bars = drawn.kind == kBars || drawn.kind == kEmptyChart;

    axisY->setTitleText(chartText(drawn.valueCaption));
    const int intervals = std::clamp(int(size.height() * 0.7 / 28), 2, 10);
    drawnScale = valueScale(drawn, intervals);
    // While the range changes the ticks are spaced for the larger of the old
    // and the new range: the old spacing over a much larger range would lay
    // out thousands of ticks on the way.
    axisY->setTickInterval(std::max({axisY->max() - axisY->min(), drawnScale.hi - drawnScale.lo, drawnScale.step}));
    axisY->setRange(drawnScale.lo, drawnScale.hi);
    axisY->setTickAnchor(std::ceil(drawnScale.lo / drawnScale.step - 1e-9) * drawnScale.step);
    axisY->setTickInterval(drawnScale.step);
    axisY->setLabelFormat(QStringLiteral("%.%1f").arg(decimalsOf(drawnScale.step)));

    axisX->setTitleText(chartText(drawn.pointCaption));
    if (bars || n <= 1)
        axisX->setRange(-0.5, std::max(n, 1) - 0.5);
    else
        axisX->setRange(0, n - 1);

    shownColours.clear();
    if (drawn.kind == kBars && n > 0) {
        // The rows of bars and their colours. One set coloured by point is
        // drawn as one row per colour, holding the points of that colour and
        // stacked, so that every bar keeps its place.
        const std::vector<QRgb>& colours = drawn.colours;
        const bool byPoint = drawn.values.size() == 1 && !colours.empty();
        std::vector<std::vector<float>> rows;
        std::vector<QColor> rowColours;
        QAbstractBarSeries* series = nullptr;
        if (byPoint) {
            const size_t k = std::min(colours.size(), size_t(n));
            rows.assign(k, std::vector<float>(size_t(n), 0.0f));
            shownColours.assign(1, std::vector<QRgb>(size_t(n)));
            for (size_t i = 0; i < size_t(n); ++i) {
                rows[i % k][i] = drawn.values[0][i];
                shownColours[0][i] = colours[i % k];
            }
            for (size_t c = 0; c < k; ++c)
                rowColours.emplace_back(colours[c]);
            series = new QStackedBarSeries;
        } else {
            rows = drawn.values;
            for (size_t s = 0; s < rows.size(); ++s) {
                const QColor colour = colours.empty() ? setColour(int(s)) : QColor(colours[s % colours.size()]);
                rowColours.push_back(colour);
                shownColours.emplace_back(rows[s].size(), colour.rgb());
            }
            series = new QBarSeries;
        }
        series->setBarWidth(0.8);
        for (size_t s = 0; s < rows.size(); ++s) {
            auto* set = new QBarSet(QString());
            const QColor colour = rowColours[s];
            set->setColor(colour);
            // Wide enough bars get a fine darker edge; thin ones their colour
            // only, and so do stacked rows, whose empty points would leave
            // their edge across the bars of the others.
            QPen edge(colour.darker(115), 0.8);
            edge.setCosmetic(true);
            set->setPen(n > 150 || byPoint ? QPen(Qt::NoPen) : edge);
            set->append(QList<qreal>(rows[s].begin(), rows[s].end()));
            series->append(set);
        }
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    } else if ((drawn.kind == kCurves || drawn.kind == kDiffusion) && n > 0) {
        for (size_t s = 0; s < drawn.values.size(); ++s) {
            auto* series = new QLineSeries;
            QPen pen(drawn.colours.empty() ? setColour(int(s)) : QColor(drawn.colours[s % drawn.colours.size()]));
            pen.setWidthF(1.6);
            if (drawn.kind == kDiffusion && s == 1) {
                // A one-pixel dashed line: wider dashes take long to stroke
                // along thousands of points.
                pen = QPen(QColor(0xc0, 0x20, 0x20), 1, Qt::CustomDashLine);
                pen.setCosmetic(true);
                pen.setDashPattern({6, 3});
            }
            series->setPen(pen);
            shownColours.emplace_back(drawn.values[s].size(), pen.color().rgb());
            series->setPointsVisible(n == 1); // a lone point has no line to show
            chart->addSeries(series);
            series->attachAxis(axisX);
            series->attachAxis(axisY);
            series->replace(linePoints(drawn.values[s]));
        }
    }

    // Lay the chart out now, so that the point axis knows its length.
    chart->layout()->invalidate();
    chart->layout()->activate();
    layoutPointAxis();
}

// Places the labels at 1, 1 + step, 1 + 2 step ... with the smallest
// multiple of the written step (or, without one, the smallest of 1, 2, 5,
// 10, 20 ...) whose labels do not run into each other, and the ticks every
// TickStep points unless they would merge into a band.
void QtChartsRenderer::layoutPointAxis()
{
    if (!axisX)
        return;
    for (const QString& label : axisX->categoriesLabels())
        axisX->remove(label);
    shownLabels.clear();
    shownTickStep = 0;
    labelledWidth = chart->plotArea().width();

    const int n = drawn.pointCount();
    const qreal span = axisX->max() - axisX->min();
    axisX->setStartValue(axisX->min() - 1e-3);
    if (n == 0 || labelledWidth <= 0) {
        // An axis without marks draws no line either: give it one blank mark.
        axisX->append(kZeroWidthSpace, axisX->max());
        return;
    }
    const qreal perPoint = labelledWidth / span;

    // Texts and widths are worked out only for the points that are tried.
    const QFontMetricsF metrics(axisX->labelsFont());
    std::vector<QString> texts(static_cast<size_t>(n));
    std::vector<qreal> widths(static_cast<size_t>(n), -1);
    // A point whose label was written empty has no text.
    auto text = [&](int i) -> const QString& {
        QString& t = texts[size_t(i)];
        const std::optional<std::string>& label = drawn.labels[size_t(i)];
        if (t.isEmpty())
            t = label ? QString::fromStdString(*label) : QString::number(i + 1);
        return t;
    };
    auto width = [&](int i) {
        qreal& w = widths[size_t(i)];
        if (w < 0)
            w = metrics.horizontalAdvance(text(i));
        return w;
    };
    constexpr qreal gap = 6;
    auto fits = [&](int step) {
        for (int i = 0; i + step < n; i += step) {
            if ((width(i) + width(i + step)) / 2 + gap > step * perPoint)
                return false;
        }
        return true;
    };
    int labelStep = 1;
    if (drawn.labelStep >= 1) {
        labelStep = drawn.labelStep;
        while (labelStep < n && !fits(labelStep))
            labelStep += drawn.labelStep;
    } else {
        static const int mantissas[] = {1, 2, 5};
        for (int magnitude = 1, k = 0; magnitude * mantissas[k] < n && !fits(magnitude * mantissas[k]);) {
            if (++k == 3) {
                k = 0;
                magnitude *= 10;
            }
            labelStep = magnitude * mantissas[k];
        }
    }
    const int base = drawn.tickStep >= 1 ? drawn.tickStep : labelStep;
    int tickStep = base;
    while (tickStep < n && tickStep * perPoint < 3)
        tickStep += base;
    shownTickStep = tickStep;

    // A label whose half reaches past the chart's edge is left out.
    const QRectF plot = chart->plotArea();
    auto inside = [&](int i) {
        const qreal x = plot.left() + (i - axisX->min()) * perPoint;
        return x - width(i) / 2 >= 0 && x + width(i) / 2 <= chart->size().width();
    };

    std::set<QString> used;
    QString blank;
    for (int i = 0; i < n; ++i) {
        const bool labelled = i % labelStep == 0 && !text(i).isEmpty() && inside(i);
        if (!labelled && i % tickStep != 0)
            continue;
        QString mark = labelled ? text(i).toHtmlEscaped() : QString();
        if (!labelled) {
            blank += kZeroWidthSpace;
            mark = blank;
        }
        while (used.count(mark))
            mark += kZeroWidthSpace;
        used.insert(mark);
        axisX->append(mark, i);
        if (labelled)
            shownLabels.emplace_back(i + 1, text(i).toStdString());
    }
}

} // namespace

extern "C" Q_DECL_EXPORT GraphRenderer* pelvanto_crea_grafico() { return new QtChartsRenderer; }
