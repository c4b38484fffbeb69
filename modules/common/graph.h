// The chart control of the simulation programs. The programs only write its
// properties, one setter each, and then ask it to draw: data sets 1..n, each
// a row of points 1..m with a value and an optional label, drawn as bars,
// curves or the two lines of the diffusion experiment.
#pragma once

#include "platform/window.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QChartView;

// One of the stored settings of an outside control: the text after "key="
// on its line of init ("key=value" lines separated by '\n'), blanks kept.
// found tells whether the line is there.
std::string ControlSetting(const std::string& init, const std::string& key, bool* found = nullptr);

class CGraph : public CWnd {
public:
    CGraph();
    ~CGraph() override;

    // Receives every property write as "Name=value" (tests, traces); an
    // empty function records nothing.
    static void setRecorder(std::function<void(int controlId, const std::string& write)> recorder);

    void Attach(QWidget* w, const ControlDef& def) override;
    void Detach() override;

    // 1, 4 or 9: forget the values, labels and counts written so far.
    void SetClearRequest(long request);
    void SetChartTitle(const std::string& title);
    void SetPointAxisCaption(const std::string& caption);
    // 1: value axis fitted to the data; 2: ScaleMinimum to ScaleMaximum.
    void SetScaleMode(long mode);
    void SetScaleMinimum(float minimum);
    void SetScaleMaximum(float maximum);
    void SetSetCount(short count);
    // The set and point that the next PointValue and PointLabel write to.
    void SetCurrentSet(short set);
    void SetCurrentPoint(short point);
    // Number of points of the current set, 0..6000; a set whose number is
    // not written since the last SetCount or clear takes the number written
    // last.
    void SetPointCount(short count);
    // Spacing in points of the labels (0: chosen to fit) and of the ticks.
    void SetLabelStep(short step);
    void SetTickStep(short step);
    // 3 axes only, 4 bars, 6 one curve per set, 9 curve and reference line.
    void SetChartKind(long kind);
    void SetPointValue(float value);
    void SetPointLabel(const std::string& label);
    // 2: draw what was written (nothing happens when it is already drawn).
    void SetDrawRequest(long request);

    // What is on screen, for the tests.
    int drawnKind() const;
    int drawnSetCount() const;
    int drawnPointCount() const;
    std::vector<float> drawnValues(int set) const;
    // The labels shown along the point axis: point number and text. A point
    // without a label shows its number; one whose label was written empty
    // shows nothing.
    std::vector<std::pair<int, std::string>> drawnLabels() const;
    // The colour of each point of a set, as drawn: of its bar, or of its
    // curve's line. The stored setting "colours=#rrggbb,#rrggbb,..." colours
    // the bars of a chart of one set point by point, and the bars of more
    // sets and every chart's curves set by set; without it every set has a
    // colour of the chart's own.
    std::vector<COLORREF> drawnColours(int set) const;
    std::string drawnTitle() const;
    // Points between two ticks of the point axis, as drawn.
    int drawnTickStep() const;
    // Range of the value axis, as drawn.
    std::pair<double, double> drawnValueRange() const;
    // Number of times the chart was rebuilt.
    int rebuildCount() const;
    QChartView* view() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    void record(const char* name, const std::string& value) const;
};
