// What a chart draws, and the drawing of it. The program's writes make a
// GraphPicture (graph.cpp); a GraphRenderer draws it with Qt Charts, in a
// library of its own (libpelvanto_grafico) that a program opens when its
// first chart is built, after its window has first been painted: no
// program pays for Qt Charts while it starts.
#pragma once

#include <QRgb>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QChartView;
class QWidget;

namespace grafico {

constexpr int kEmptyChart = 3;
constexpr int kBars = 4;
constexpr int kCurves = 6;
constexpr int kDiffusion = 9;

// Everything a DrawRequest puts on screen. Two equal pictures draw the same.
struct GraphPicture {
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
    // The colours of the stored settings: bars of one set take them point
    // by point (point i colour i, cycling); bars of more sets, and curves,
    // set by set. None: the chart's own colours, by set.
    std::vector<QRgb> colours;
    // The point axis holds the longest set.
    int pointCount() const
    {
        size_t n = 0;
        for (const auto& row : values)
            n = std::max(n, row.size());
        return int(n);
    }
    bool operator==(const GraphPicture&) const = default;
};


// Draws pictures into a chart view that it makes in its host.
class GraphRenderer {
public:
    virtual ~GraphRenderer() = default;
    // Makes the chart view, filling host.
    virtual void build(QWidget* host) = 0;
    virtual void render(const GraphPicture& picture) = 0;
    // Lets go of the view, destroying it or leaving it to its host.
    virtual void release(bool destroy) = 0;
    virtual QChartView* view() const = 0;
    // What was drawn: the labels of the point axis (point number and text),
    // the points between two ticks, the value axis's range and the colour
    // of each point by set (of its bar, or of its curve's line).
    virtual std::vector<std::pair<int, std::string>> labels() const = 0;
    virtual int tickStep() const = 0;
    virtual std::pair<double, double> valueRange() const = 0;
    virtual std::vector<std::vector<QRgb>> colours() const = 0;
};

// The library's one entry: a new renderer, owned by the caller.
using CreateRenderer = GraphRenderer* (*)();
constexpr const char* kCreateRenderer = "pelvanto_crea_grafico";

} // namespace grafico
