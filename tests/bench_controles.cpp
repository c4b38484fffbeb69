// How fast the shared controls redraw, in the offscreen platform: a chart of
// 6000 points redrawn and painted (the equilibrium program's longest runs),
// and a page of 100 rows of the sample table's grid filled and painted.
// Prints the best and the median of several runs; a report, not a test.
#include "modules/common/flexgrid.h"
#include "modules/common/graph.h"
#include "tests/support/banco.h"

#include <QChartView>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr int kRepeticiones = 15;

ControlDef control(const char* init, int w, int h)
{
    ControlDef def;
    def.id = 1;
    def.kind = ControlKind::Custom;
    def.w = w;
    def.h = h;
    def.init = init;
    return def;
}
} // namespace

int main(int argc, char** argv)
{
    bench::Application app(argc, argv);

    QWidget lienzo;
    lienzo.resize(600, 400);
    CGraph grafico;
    grafico.Attach(&lienzo, control("kind=6", 600, 400));
    lienzo.show();
    QApplication::processEvents();
    grafico.SetPointCount(6000);
    int ronda = 0;
    const auto curva = bench::summarize(bench::repeat(kRepeticiones,
        [&] {
            ++ronda;
            grafico.SetCurrentSet(1);
            for (int i = 1; i <= 6000; ++i) {
                grafico.SetCurrentPoint(short(i));
                grafico.SetPointValue(float(std::sin(i / (100.0 + ronda)) + 1));
            }
        },
        [&] {
            grafico.SetDrawRequest(2);
            grafico.view()->viewport()->repaint();
        }));

    QWidget anfitrion;
    anfitrion.resize(246, 182);
    CMSFlexGrid rejilla;
    rejilla.Attach(&anfitrion, control("rows=2\ncols=4\nheader=A|B|C|D", 246, 182));
    anfitrion.show();
    QApplication::processEvents();
    const auto pagina = bench::summarize(bench::repeat(kRepeticiones, {}, [&] {
        rejilla.SetRowCount(101);
        for (int r = 1; r <= 100; ++r) {
            rejilla.SetCurrentRow(r);
            for (int c = 0; c < 4; ++c) {
                rejilla.SetCurrentColumn(c);
                rejilla.SetCellText(std::to_string(r * 10 + c));
            }
        }
        rejilla.table()->viewport()->repaint();
    }));

    bench::report("chart of 6000 points redrawn and painted", curva);
    bench::report("grid page of 100 rows filled and painted", pagina);
    return 0;
}
