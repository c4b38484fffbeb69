#include "modules/common/graph.h"

#include "modules/common/graph_renderer.h"
#include "platform/app.h"
#include "platform/crt.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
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

using namespace grafico;
using Picture = GraphPicture;

constexpr int kMaxPoints = 6000;
constexpr int kMaxSets = 100;

std::function<void(int, const std::string&)>& recorder()
{
    static std::function<void(int, const std::string&)> r;
    return r;
}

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

// A new renderer from the chart library beside the program; none when it
// cannot be opened, and then no chart is drawn (the user is told once).
std::unique_ptr<GraphRenderer> newRenderer()
{
    const auto create = reinterpret_cast<CreateRenderer>(plat::ProgramLibrary("pelvanto_grafico", kCreateRenderer,
        "la biblioteca de los gráficos",
        "El programa seguirá funcionando, pero no podrá dibujar ningún gráfico."));
    return std::unique_ptr<GraphRenderer>(create ? create() : nullptr);
}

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
    std::unique_ptr<GraphRenderer> renderer;
    bool drawnOnce = false;
    Picture drawn;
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
    // Takes what was written as the picture to draw; false when it is the
    // picture already drawn.
    bool redraw();
    // Puts the drawn picture on the chart, once it is built.
    void render()
    {
        if (renderer)
            renderer->render(drawn);
    }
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
    if (renderer)
        renderer->release(destroy);
    renderer.reset();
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

void CGraph::Impl::ensureView()
{
    if (renderer || !host)
        return;
    // The painter may be what calls: it goes once it has returned.
    if (hostFilter) {
        host->removeEventFilter(hostFilter);
        hostFilter->deleteLater();
        hostFilter = nullptr;
    }
    renderer = newRenderer();
    if (!renderer)
        return;
    renderer->build(host);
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
    return d_->renderer ? d_->renderer->labels() : std::vector<std::pair<int, std::string>>();
}

std::string CGraph::drawnTitle() const { return d_->drawnOnce ? d_->drawn.title : std::string(); }

int CGraph::drawnTickStep() const
{
    d_->ensureView();
    return d_->renderer ? d_->renderer->tickStep() : 0;
}

std::pair<double, double> CGraph::drawnValueRange() const
{
    d_->ensureView();
    return d_->renderer ? d_->renderer->valueRange() : std::pair<double, double>(0, 0);
}

std::vector<COLORREF> CGraph::drawnColours(int set) const
{
    d_->ensureView();
    std::vector<COLORREF> colours;
    const auto shown = d_->renderer ? d_->renderer->colours() : std::vector<std::vector<QRgb>>();
    if (set >= 1 && size_t(set) <= shown.size()) {
        for (QRgb c : shown[size_t(set - 1)])
            colours.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
    }
    return colours;
}

int CGraph::rebuildCount() const { return d_->rebuilds; }

QChartView* CGraph::view() const
{
    d_->ensureView();
    return d_->renderer ? d_->renderer->view() : nullptr;
}
