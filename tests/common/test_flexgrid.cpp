#include "modules/common/flexgrid.h"
#include "tests/support/testkit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kDiceInit = "rows=2\ncols=4\nheader=^ JUGADA  |^SUMA    |^MAXIMO |^MINIMO   \nbold=1";

// A grid of the dice program's size, bound as the dialog binds it.
class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override { attach(kDiceInit); }

    void attach(const std::string& init, int w = 246, int h = 182)
    {
        host = std::make_unique<QWidget>();
        host->resize(w, h);
        grid = std::make_unique<CMSFlexGrid>();
        ControlDef def;
        def.id = 1010;
        def.kind = ControlKind::Custom;
        def.w = w;
        def.h = h;
        def.init = init;
        grid->Attach(host.get(), def);
        host->show();
        settle();
    }

    // The view lays itself out on a timer and then shows its scroll bar.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void write(long row, long column, const std::string& text)
    {
        grid->SetCurrentRow(row);
        grid->SetCurrentColumn(column);
        grid->SetCellText(text);
    }

    // The rows the dice program writes after each throw.
    void fill(int rows)
    {
        grid->SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 4; ++c)
                write(r, c, std::to_string(r * 10 + c));
        }
    }

    int columnWidths() const
    {
        int sum = 0;
        for (int c = 0; c < grid->table()->columnCount(); ++c)
            sum += grid->table()->columnWidth(c);
        return sum;
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<CMSFlexGrid> grid;
};

TEST_F(FlexGridTest, StoredSettingsGiveTitlesSizeAndFont)
{
    EXPECT_EQ(grid->shownRows(), 1);
    EXPECT_EQ(grid->shownColumns(), 4);
    EXPECT_EQ(grid->headerTitles(), (std::vector<std::string>{"JUGADA", "SUMA", "MAXIMO", "MINIMO"}));
    QTableWidget* t = grid->table();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t->horizontalHeaderItem(c)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(t->font().bold());
    EXPECT_EQ(t->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(t->verticalHeader()->isVisible());
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);

    attach("rows=5\ncols=3\nheader=A|B|C\nbold=0");
    EXPECT_EQ(grid->shownRows(), 4);
    EXPECT_EQ(grid->shownColumns(), 3);
    EXPECT_FALSE(grid->table()->font().bold());
}

TEST_F(FlexGridTest, HeaderFormatSetsTitlesAndAlignment)
{
    struct Case {
        std::string format;
        std::vector<std::string> titles;
        std::vector<Qt::Alignment> aligns;
    };
    const std::vector<Case> cases{
        {"^ Uno |<Dos|>Tres|Cuatro", {"Uno", "Dos", "Tres", "Cuatro"},
         {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft}},
        {"^Año|^Niño", {"Año", "Niño", "", ""}, {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft}},
        {"", {"", "", "", ""}, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        grid->SetHeaderFormat(c.format);
        EXPECT_EQ(grid->headerTitles(), c.titles);
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(grid->table()->horizontalHeaderItem(col)->textAlignment() & Qt::AlignHorizontal_Mask,
                      c.aligns[size_t(col)]);
        }
    }
    // A title beyond the columns is kept for when the grid grows.
    grid->SetHeaderFormat("a|b|c|d|e");
    grid->SetColumnCount(5);
    EXPECT_EQ(grid->headerTitles().back(), "e");
}

TEST_F(FlexGridTest, RowCountThenCellsShowsEveryCell)
{
    fill(30);
    EXPECT_EQ(grid->shownRows(), 30);
    EXPECT_EQ(grid->shownColumns(), 4);
    EXPECT_EQ(grid->cellText(1, 0), "10");
    EXPECT_EQ(grid->cellText(30, 3), "303");
    // Cells take the alignment of their column's title.
    EXPECT_EQ(grid->table()->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Fewer rows keep the columns and the rows that remain.
    grid->SetRowCount(3);
    EXPECT_EQ(grid->shownRows(), 2);
    EXPECT_EQ(grid->shownColumns(), 4);
    EXPECT_EQ(grid->cellText(2, 3), "23");
    write(2, 3, "Ñandú");
    EXPECT_EQ(grid->cellText(2, 3), "Ñandú");
}

TEST_F(FlexGridTest, WritesOutsideTheGridAreIgnored)
{
    fill(3);
    write(4, 1, "x");  // past the last row
    write(2, 4, "x");  // past the last column
    write(-1, 1, "x");
    write(2, -1, "x");
    grid->SetRowCount(0);
    grid->SetRowCount(-5);
    grid->SetColumnCount(0);
    grid->SetColumnCount(100000);
    EXPECT_EQ(grid->shownRows(), 3);
    EXPECT_EQ(grid->shownColumns(), 4);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid->cellText(r, c), std::to_string(r * 10 + c));
    }
    EXPECT_EQ(grid->cellText(4, 1), "");

    // Row 0 is the title row.
    write(0, 2, "MÁXIMO");
    EXPECT_EQ(grid->headerTitles()[2], "MÁXIMO");

    // Only the title row left: nothing to write into.
    grid->SetRowCount(1);
    write(1, 1, "x");
    EXPECT_EQ(grid->shownRows(), 0);
}

TEST_F(FlexGridTest, ColumnsFillTheWidthWithAndWithoutScrollBar)
{
    EXPECT_EQ(columnWidths(), grid->table()->viewport()->width());
    fill(100);
    settle();
    EXPECT_TRUE(grid->table()->verticalScrollBar()->isVisible());
    EXPECT_EQ(columnWidths(), grid->table()->viewport()->width());

    // Stored widths share the width in their proportions.
    attach("rows=2\ncols=3\nheader=A|B|C\ncolwidths=40,80,80");
    EXPECT_EQ(columnWidths(), grid->table()->viewport()->width());
    EXPECT_NEAR(grid->table()->columnWidth(1), 2 * grid->table()->columnWidth(0), 2);
}

// Titles that fit with their air only while there is no scroll bar (the
// diffusion program's table): once the bar comes, they give up their air
// and stay whole, with no sideways scrolling.
TEST_F(FlexGridTest, TitlesStayWholeBesideTheScrollBar)
{
    attach("rows=2\ncols=4\nbold=0\ncolwidths=27,32,20,21\n"
           "header=^Nº EXTRACCIÓN     |^BOLAS ROJAS EN A  |^ EQUILIBRIO |^ VALOR NULO",
        366, 308);
    for (int rows : {3, 100}) {
        SCOPED_TRACE(rows);
        grid->SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            write(r, 0, std::to_string(r));
            write(r, 1, "48");
            write(r, 2, "0.000000");
            write(r, 3, "1");
        }
        settle();
        EXPECT_EQ(grid->table()->verticalScrollBar()->isVisible(), rows == 100);
        EXPECT_EQ(testkit::textsNotShownWhole(*grid), std::vector<std::string>{});
        EXPECT_EQ(columnWidths(), grid->table()->viewport()->width());
    }
}

// A cell wider than its column's share widens the column, and the others
// give way, down to what their own texts need.
TEST_F(FlexGridTest, ACellWiderThanItsColumnWidensIt)
{
    attach("rows=2\ncols=3\nbold=0\nheader=^Nº DATO     |^TIEMPO", 157, 308);
    grid->SetColumnCount(2);
    grid->SetRowCount(101);
    for (int r = 1; r <= 100; ++r) {
        write(r, 0, std::to_string(r));
        write(r, 1, r == 60 ? "123456.789012" : "0.240900");
    }
    settle();
    EXPECT_EQ(testkit::textsNotShownWhole(*grid), std::vector<std::string>{});
    EXPECT_GT(grid->table()->columnWidth(1), grid->table()->columnWidth(0));

    // Words are measured as they are drawn.
    write(7, 1, "Ñandú Ñandú");
    EXPECT_EQ(testkit::textsNotShownWhole(*grid), std::vector<std::string>{});
}

TEST_F(FlexGridTest, ColumnsTooManyForTheWidthKeepTheirTitlesAndScrollSidewaysUnderAFixedFirstColumn)
{
    std::string titles = "^JUGADA ";
    for (int i = 1; i <= 20; ++i)
        titles += "|^PARTICULA " + std::to_string(i);
    grid->SetColumnCount(21);
    grid->SetHeaderFormat(titles);
    grid->SetRowCount(3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 21; ++c)
            write(r, c, std::to_string(r * 100 + c));
    settle();
    QTableWidget* t = grid->table();
    const QFontMetrics fm(t->horizontalHeader()->font());
    for (int c = 0; c < 21; ++c)
        EXPECT_GE(t->columnWidth(c), fm.horizontalAdvance(QString::fromStdString(grid->headerTitles()[c])))
            << "column " << c;
    EXPECT_TRUE(t->horizontalScrollBar()->isVisible());

    // Scrolled to the far right, the play numbers are still drawn at the left.
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    settle();
    auto* fixed = t->findChild<QTableView*>();
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->x(), t->frameWidth());
    EXPECT_EQ(fixed->columnWidth(0), t->columnWidth(0));
    EXPECT_EQ(fixed->model()->data(fixed->model()->index(1, 0)).toString(), "200");
    EXPECT_TRUE(fixed->isColumnHidden(20));

    // Back to four columns: they fit again, with nothing drawn over them.
    grid->SetColumnCount(4);
    grid->SetHeaderFormat("^JUGADA |^HUECO 1|^HUECO 2|^HUECO 3");
    settle();
    EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(fixed->isVisible());
    EXPECT_EQ(columnWidths(), t->viewport()->width());
}

TEST_F(FlexGridTest, EveryFilledPageStartsAtItsFirstRow)
{
    fill(100);
    settle();
    QScrollBar* bar = grid->table()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);
    fill(100); // the next page
    EXPECT_EQ(bar->value(), 0);
}

// How fast a page fills is measured by tests/bench_controles.cpp.
TEST_F(FlexGridTest, HundredRowsFillEveryCell)
{
    fill(100);
    settle();
    EXPECT_EQ(grid->shownRows(), 100);
    EXPECT_EQ(grid->cellText(1, 0), "10");
    EXPECT_EQ(grid->cellText(100, 3), "1003");
}

} // namespace
