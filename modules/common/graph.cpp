#include "modules/common/graph.h"

#include "platform/crt.h"

#include <QBarSeries>
#include <QStackedBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

std::string ControlSetting(const std::string& init, const std::string& key, bool* found)
{
    size_t pos = 0;
    while (pos <= init.size()) {
        size_t end = init.find('\n', pos);
        if (end == std::string::npos)
            end = init.size();
        std::string line = init.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=') {
            if (found)
                *found = true;
            return line.substr(key.size() + 1);
        }
        pos = end + 1;
    }
    if (found)
        *found = false;
    return {};
}

namespace {

constexpr int kMaxPoints = 6000;
constexpr int kMaxSets = 100;

constexpr int kEmptyChart = 3;
constexpr int kBars = 4;
constexpr int kCurves = 6;
constexpr int kDiffusion = 9;

std::function<void(int, const std::string&)>& recorder()
{
    static std::function<void(int, const std::string&)> r;
    return r;
}

// Everything a DrawRequest puts on screen. Two equal pictures draw the same.
struct Picture {
    int kind = kBars;
    std::string title;
    std::string pointCaption;
    std::string valueCaption;
    bool manualScale = false;
    float scaleMin = 0;
    float scaleMax = 0;
    int labelStep = 0;
    int tickStep = 0;
    std::vector<std::vector<float>> values; // one row per set, of its own length
    // Per point of the axis: none shows the point's number, a text written
    // empty shows nothing.
    std::vector<std::optional<std::string>> labels;
    // The bar colours of the stored settings: with one set, point i takes
    // colour i (cycling); with more, set s takes colour s. None: the
    // chart's own colours, by set.
    std::vector<QRgb> colours;
    // The point axis holds the longest set.
    int pointCount() const
    {
        size_t n = 0;
        for (const auto& row : values)
            n = std::max(n, row.size());
        return int(n);
    }
    bool operator==(const Picture&) const = default;
};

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

// "#2f6db5,#3a9a4a" (commas or blanks between them); what is no colour is
// left out.
std::vector<QRgb> parseColours(const std::string& text)
{
    std::vector<QRgb> colours;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        std::istringstream words(item);
        std::string word;
        while (words >> word) {
            const QColor c(QString::fromStdString(word));
            if (c.isValid())
                colours.push_back(c.rgb());
        }
    }
    return colours;
}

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

} // namespace

struct CGraph::Impl {
    // What the program has written.
    Picture written;
    int setCount = 1;
    // Each set has its own number of points. A set whose number was never
    // written since the last clear has the number written last, to any set.
    std::vector<int> pointCounts; // [set], -1 for none written
    int lastPointCount = 0;
    int currentSet = 1;
    int currentPoint = 1;
    std::vector<std::vector<float>> values;                      // [set][point], grown as written
    std::vector<std::vector<std::optional<std::string>>> labels; // [set][point]

    // What is drawn. The chart itself is built only once its host has been
    // painted, so that a window with a chart shows itself at once; until
    // then the host shows the chart's white paper.
    QPointer<QWidget> host;
    QPointer<QObject> hostFilter; // a child of the host
    QPointer<QChartView> view;
    QChart* chart = nullptr;
    QCategoryAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    bool drawnOnce = false;
    Picture drawn;
    ValueScale drawnScale;
    std::vector<std::pair<int, std::string>> shownLabels;
    std::vector<std::vector<QRgb>> shownColours; // [set][point] of the bars drawn
    int shownTickStep = 0;
    qreal labelledWidth = -1; // plot width the point axis was laid out for
    int rebuilds = 0;

    // Number of points of set (1..).
    int pointCountOf(int set) const
    {
        const size_t i = size_t(set - 1);
        return i < pointCounts.size() && pointCounts[i] >= 0 ? pointCounts[i] : lastPointCount;
    }
    void reset(const std::string& init);
    // Points beyond a set's number of points are gone.
    void dropBeyondCounts();
    // Lets go of the chart view, destroying it or leaving it to its host.
    void release(bool destroy);
    void clearData();
    Picture picture() const;
    // Builds the chart in its host, showing what was drawn so far.
    void ensureView();
    void build(QWidget* host);
    // Takes what was written as the picture to draw; false when it is the
    // picture already drawn.
    bool redraw();
    // Puts the drawn picture on the chart.
    void render();
    void layoutPointAxis();
};

namespace {
// Paints the host of a chart that is not built yet, and builds it once that
// first paint is over.
class HostPainter : public QObject {
public:
    HostPainter(QWidget* host, std::function<void()> build) : QObject(host), build_(std::move(build))
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* host = static_cast<QWidget*>(watched);
        QPainter(host).fillRect(host->rect(), Qt::white);
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { build_(); });
        }
        return true;
    }

private:
    std::function<void()> build_;
    bool pending_ = false;
};
} // namespace

void CGraph::Impl::reset(const std::string& init)
{
    written = Picture{};
    bool found = false;
    const std::string kind = ControlSetting(init, "kind", &found);
    if (found) {
        const int k = std::atoi(kind.c_str());
        if (k == kEmptyChart || k == kBars || k == kCurves || k == kDiffusion)
            written.kind = k;
    }
    written.title = ControlSetting(init, "title");
    written.pointCaption = ControlSetting(init, "pointcaption");
    written.valueCaption = ControlSetting(init, "valuecaption");
    written.colours = parseColours(ControlSetting(init, "colours"));
    currentSet = 1;
    currentPoint = 1;
    clearData();
}

void CGraph::Impl::release(bool destroy)
{
    delete hostFilter.data();
    host = nullptr;
    if (view) {
        QObject::disconnect(chart, nullptr, view, nullptr);
        if (destroy)
            delete view.data();
    }
    view = nullptr;
    chart = nullptr;
    axisX = nullptr;
    axisY = nullptr;
    drawnOnce = false;
}

void CGraph::Impl::dropBeyondCounts()
{
    auto drop = [](auto& rows, size_t s, int n) {
        if (s < rows.size() && rows[s].size() > size_t(n))
            rows[s].resize(size_t(n));
    };
    for (size_t s = 0; s < std::max(values.size(), labels.size()); ++s) {
        const int n = pointCountOf(int(s) + 1);
        drop(values, s, n);
        drop(labels, s, n);
    }
}

void CGraph::Impl::clearData()
{
    setCount = 1;
    pointCounts.clear();
    lastPointCount = 0;
    values.clear();
    labels.clear();
}

Picture CGraph::Impl::picture() const
{
    Picture p = written;
    p.values.resize(size_t(setCount));
    for (size_t s = 0; s < p.values.size(); ++s) {
        const size_t count = size_t(pointCountOf(int(s) + 1));
        p.values[s].assign(count, 0.0f);
        const size_t n = s < values.size() ? std::min(values[s].size(), count) : 0;
        for (size_t i = 0; i < n; ++i)
            p.values[s][i] = std::isfinite(values[s][i]) ? values[s][i] : 0.0f;
    }
    const int pointCount = p.pointCount();
    p.labels.assign(size_t(pointCount), std::nullopt);
    // The point axis is shared: a point shows the label of the first set
    // that gave it one.
    for (size_t s = labels.size(); s-- > 0;) {
        if (s >= size_t(setCount))
            continue;
        const size_t n = std::min(labels[s].size(), size_t(pointCount));
        for (size_t i = 0; i < n; ++i) {
            if (labels[s][i])
                p.labels[i] = labels[s][i];
        }
    }
    if (p.manualScale && !(p.scaleMax > p.scaleMin && std::isfinite(p.scaleMin) && std::isfinite(p.scaleMax)))
        p.manualScale = false;
    return p;
}

void CGraph::Impl::build(QWidget* host)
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

    view = new QChartView(chart, host);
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

void CGraph::Impl::ensureView()
{
    if (view || !host)
        return;
    // The painter may be what calls: it goes once it has returned.
    if (hostFilter) {
        host->removeEventFilter(hostFilter);
        hostFilter->deleteLater();
        hostFilter = nullptr;
    }
    build(host);
    render();
}

bool CGraph::Impl::redraw()
{
    Picture p = picture();
    if (drawnOnce && p == drawn)
        return false;
    drawn = std::move(p);
    drawnOnce = true;
    ++rebuilds;
    return true;
}

void CGraph::Impl::render()
{
    if (!view)
        return;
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
            QPen pen(setColour(int(s)));
            pen.setWidthF(1.6);
            if (drawn.kind == kDiffusion && s == 1) {
                // A one-pixel dashed line: wider dashes take long to stroke
                // along thousands of points.
                pen = QPen(QColor(0xc0, 0x20, 0x20), 1, Qt::CustomDashLine);
                pen.setCosmetic(true);
                pen.setDashPattern({6, 3});
            }
            series->setPen(pen);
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
void CGraph::Impl::layoutPointAxis()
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

// --- CGraph ------------------------------------------------------------------

CGraph::CGraph() : d_(std::make_unique<Impl>()) {}

CGraph::~CGraph() { d_->release(true); }

void CGraph::setRecorder(std::function<void(int, const std::string&)> r) { recorder() = std::move(r); }

void CGraph::record(const char* name, const std::string& value) const
{
    if (recorder())
        recorder()(id_, std::string(name) + "=" + value);
}

void CGraph::Attach(QWidget* w, const ControlDef& def)
{
    if (w && w == widget_ && d_->host == w)
        return;
    d_->release(true);
    CWnd::Attach(w, def);
    d_->reset(def.init);
    if (!w)
        return;
    d_->redraw();
    d_->host = w;
    Impl* d = d_.get();
    d_->hostFilter = new HostPainter(w, [d] { d->ensureView(); });
}

void CGraph::Detach()
{
    d_->release(false);
    CWnd::Detach();
}

void CGraph::SetClearRequest(long request)
{
    record("ClearRequest", std::to_string(request));
    if (request == 1 || request == 4 || request == 9)
        d_->clearData();
}

void CGraph::SetChartTitle(const std::string& title)
{
    record("ChartTitle", title);
    d_->written.title = title;
}

void CGraph::SetPointAxisCaption(const std::string& caption)
{
    record("PointAxisCaption", caption);
    d_->written.pointCaption = caption;
}

void CGraph::SetScaleMode(long mode)
{
    record("ScaleMode", std::to_string(mode));
    if (mode == 1 || mode == 2)
        d_->written.manualScale = mode == 2;
}

void CGraph::SetScaleMinimum(float minimum)
{
    record("ScaleMinimum", crt::format("%.9g", double(minimum)));
    d_->written.scaleMin = minimum;
}

void CGraph::SetScaleMaximum(float maximum)
{
    record("ScaleMaximum", crt::format("%.9g", double(maximum)));
    d_->written.scaleMax = maximum;
}

void CGraph::SetSetCount(short count)
{
    record("SetCount", std::to_string(count));
    if (count < 0 || count > kMaxSets)
        return;
    d_->setCount = count;
    if (d_->values.size() > size_t(count))
        d_->values.resize(size_t(count));
    if (d_->labels.size() > size_t(count))
        d_->labels.resize(size_t(count));
    // The sets are laid out anew: each takes the number of points written
    // last until its own is written, whichever set was current then (a chart
    // of one set after one of two writes its PointCount before CurrentSet).
    d_->pointCounts.clear();
    d_->dropBeyondCounts();
}

void CGraph::SetCurrentSet(short set)
{
    record("CurrentSet", std::to_string(set));
    d_->currentSet = set;
}

void CGraph::SetCurrentPoint(short point)
{
    record("CurrentPoint", std::to_string(point));
    d_->currentPoint = point;
}

void CGraph::SetPointCount(short count)
{
    record("PointCount", std::to_string(count));
    if (count < 0 || count > kMaxPoints)
        return;
    const int set = d_->currentSet;
    if (set >= 1 && set <= kMaxSets) {
        if (d_->pointCounts.size() < size_t(set))
            d_->pointCounts.resize(size_t(set), -1);
        d_->pointCounts[size_t(set - 1)] = count;
    }
    d_->lastPointCount = count;
    // Also from the sets that take the count written last.
    d_->dropBeyondCounts();
}

void CGraph::SetLabelStep(short step)
{
    record("LabelStep", std::to_string(step));
    d_->written.labelStep = std::max<int>(step, 0);
}

void CGraph::SetTickStep(short step)
{
    record("TickStep", std::to_string(step));
    d_->written.tickStep = std::max<int>(step, 0);
}

void CGraph::SetChartKind(long kind)
{
    record("ChartKind", std::to_string(kind));
    if (kind == kEmptyChart || kind == kBars || kind == kCurves || kind == kDiffusion)
        d_->written.kind = int(kind);
}

namespace {
// The cell of rows[set][point] addressed by 1-based numbers, grown on
// demand; nullptr when out of range.
template <class T>
T* cell(std::vector<std::vector<T>>& rows, int set, int point)
{
    if (set < 1 || set > kMaxSets || point < 1 || point > kMaxPoints)
        return nullptr;
    if (rows.size() < size_t(set))
        rows.resize(size_t(set));
    auto& row = rows[size_t(set - 1)];
    if (row.size() < size_t(point))
        row.resize(size_t(point));
    return &row[size_t(point - 1)];
}
} // namespace

void CGraph::SetPointValue(float value)
{
    record("PointValue", crt::format("%.9g", double(value)));
    if (float* v = cell(d_->values, d_->currentSet, d_->currentPoint))
        *v = value;
}

void CGraph::SetPointLabel(const std::string& label)
{
    record("PointLabel", label);
    if (std::optional<std::string>* l = cell(d_->labels, d_->currentSet, d_->currentPoint))
        *l = label;
}

void CGraph::SetDrawRequest(long request)
{
    record("DrawRequest", std::to_string(request));
    if (request == 2 && d_->redraw())
        d_->render();
}

int CGraph::drawnKind() const { return d_->drawnOnce ? d_->drawn.kind : 0; }

int CGraph::drawnSetCount() const { return d_->drawnOnce ? int(d_->drawn.values.size()) : 0; }

int CGraph::drawnPointCount() const { return d_->drawnOnce ? d_->drawn.pointCount() : 0; }

std::vector<float> CGraph::drawnValues(int set) const
{
    if (!d_->drawnOnce || set < 1 || size_t(set) > d_->drawn.values.size())
        return {};
    return d_->drawn.values[size_t(set - 1)];
}

std::vector<std::pair<int, std::string>> CGraph::drawnLabels() const
{
    d_->ensureView();
    return d_->shownLabels;
}

std::string CGraph::drawnTitle() const { return d_->drawnOnce ? d_->drawn.title : std::string(); }

int CGraph::drawnTickStep() const
{
    d_->ensureView();
    return d_->shownTickStep;
}

std::pair<double, double> CGraph::drawnValueRange() const
{
    d_->ensureView();
    return {d_->drawnScale.lo, d_->drawnScale.hi};
}

std::vector<COLORREF> CGraph::drawnBarColours(int set) const
{
    d_->ensureView();
    std::vector<COLORREF> colours;
    if (set >= 1 && size_t(set) <= d_->shownColours.size()) {
        for (QRgb c : d_->shownColours[size_t(set - 1)])
            colours.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
    }
    return colours;
}

int CGraph::rebuildCount() const { return d_->rebuilds; }

QChartView* CGraph::view() const
{
    d_->ensureView();
    return d_->view;
}
