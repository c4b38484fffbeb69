#include "modules/common/flexgrid.h"

#include "modules/common/graph.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr long kMaxRows = 100000; // including the title row
constexpr long kMaxColumns = 256;

const QColor kFixedBackground(0xe4, 0xe4, 0xe4);
// Room a column leaves beside its widest text when the width allows: the
// padding and border and a little air.
constexpr int kTitleMargin = 10;
// The characters numbers are written with (every text the programs put in a
// cell): a number's width is the sum of their widths, which costs no
// measuring of the text.
const QString kNumberCharacters = QStringLiteral("0123456789.,-+eE ");

// A title is drawn inside its section's padding, left of its border.
constexpr int kTitlePadding = 2; // on either side
constexpr int kTitleBorder = 1;  // on the right

const QString kStyleSheet = QStringLiteral(
    "QTableView { background: white; gridline-color: #b0b0b0; border: 1px solid #808080; }"
    "QHeaderView::section { background: #e4e4e4; color: black; border: none;"
    " border-right: %1px solid #b0b0b0; border-bottom: 1px solid #b0b0b0; padding: 1px %2px; }")
                                .arg(kTitleBorder)
                                .arg(kTitlePadding);

struct Title {
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
};

// "^ JUGADA  |^SUMA" -> titles "JUGADA" and "SUMA", both centred.
std::vector<Title> parseHeader(const std::string& format)
{
    std::vector<Title> titles;
    size_t pos = 0;
    for (;;) {
        const size_t bar = format.find('|', pos);
        std::string part = format.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        Title t;
        if (!part.empty() && (part[0] == '^' || part[0] == '<' || part[0] == '>')) {
            t.align = part[0] == '^' ? Qt::AlignHCenter : part[0] == '<' ? Qt::AlignLeft : Qt::AlignRight;
            part.erase(0, 1);
        }
        t.text = QString::fromStdString(part).trimmed();
        titles.push_back(t);
        if (bar == std::string::npos)
            break;
        pos = bar + 1;
    }
    return titles;
}

// Column 0 is drawn as a fixed cell, in the colour of the title row.
class FixedColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == 0)
            painter->fillRect(option.rect, kFixedBackground);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

struct CMSFlexGrid::Impl : QObject {
    QPointer<QTableWidget> table;
    // Column 0 drawn again over the table when the columns do not fit and
    // the table scrolls sideways, so that it stays fixed at the left.
    QPointer<QTableView> fixed;
    QObject* viewport = nullptr; // the table's viewport, whose resizes refit the columns
    long rows = 2;
    long columns = 4;
    long currentRow = 1;
    long currentColumn = 0;
    std::vector<Title> titles;
    std::vector<int> widths; // relative widths of the columns, from colwidths
    // The widest text written into each column's cells since its titles were
    // last set, in pixels.
    std::vector<int> widestCell;
    std::vector<qreal> numberCharWidths; // of kNumberCharacters, in the cells' font

    void build(QWidget* host, bool bold);
    // Deletes the table, after its viewport stops reporting to this filter.
    void release()
    {
        if (!table)
            return;
        table->viewport()->removeEventFilter(this);
        delete table.data();
        fixed = nullptr;
    }
    void applyTitles();
    void fitColumns();
    void placeFixedColumn();
    // The narrowest a column may be with a little air: its title, its widest
    // cell and a five-digit number fit with kTitleMargin beside them.
    int roomyWidth(int column) const;
    // The narrowest a column may be at all: what its title and its widest
    // cell need, by the table's style, to be drawn whole.
    int tightWidth(int column) const;
    // The width of a cell's text.
    int cellTextWidth(const QString& text) const;
    // A text just written into a cell of the column: the columns are fitted
    // again when it is wider than the cell has room for.
    void noteCell(int column, const QString& text);
    Qt::Alignment alignment(long column) const
    {
        return (size_t(column) < titles.size() ? titles[size_t(column)].align : Qt::AlignLeft) | Qt::AlignVCenter;
    }

    // The columns share the width of the visible area, also when the
    // vertical scroll bar comes and goes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the event's type and the stored address are looked at first:
        // events also come while the table is being destroyed.
        if (event->type() == QEvent::Resize && watched == viewport && table)
            fitColumns();
        return false;
    }
};

namespace {
// What the table and the view of its fixed column share: the font, the
// colours, fixed rows and columns, nothing to edit, select or focus.
void setUpView(QTableView* view, const QFont& font, int rowHeight)
{
    view->setFont(font);
    view->horizontalHeader()->setFont(font);
    view->setItemDelegate(new FixedColumnDelegate(view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(rowHeight);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setHighlightSections(false);
}
} // namespace

void CMSFlexGrid::Impl::build(QWidget* host, bool bold)
{
    table = new QTableWidget(host);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    const int rowHeight = QFontMetrics(font).height() + 4;
    numberCharWidths.clear();
    for (QChar ch : kNumberCharacters)
        numberCharWidths.push_back(QFontMetricsF(font).horizontalAdvance(ch));
    setUpView(table, font, rowHeight);
    table->setStyleSheet(kStyleSheet);
    table->setCornerButtonEnabled(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->horizontalHeader()->setMinimumSectionSize(4);
    viewport = table->viewport();
    viewport->installEventFilter(this);

    fixed = new QTableView(table);
    fixed->setModel(table->model());
    setUpView(fixed, font, rowHeight);
    fixed->setStyleSheet(kStyleSheet + QStringLiteral("QTableView { border: none; }"));
    fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed->setAttribute(Qt::WA_TransparentForMouseEvents);
    fixed->hide();
    QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, fixed->verticalScrollBar(),
        &QScrollBar::setValue);
    // Columns that come later are the table's, not the fixed one's.
    QObject::connect(table->model(), &QAbstractItemModel::columnsInserted, fixed, [this](const QModelIndex&, int first, int last) {
        for (int c = std::max(first, 1); c <= last; ++c)
            fixed->setColumnHidden(c, true);
    });

    // A host bound before keeps the layout it was given then.
    QLayout* layout = host->layout();
    if (!layout)
        layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);

    table->setColumnCount(int(columns));
    table->setRowCount(int(rows - 1));
    applyTitles();
}

void CMSFlexGrid::Impl::applyTitles()
{
    if (!table)
        return;
    widestCell.assign(size_t(table->columnCount()), 0);
    for (int c = 0; c < table->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(size_t(c) < titles.size() ? titles[size_t(c)].text : QString());
        item->setTextAlignment(alignment(c));
        table->setHorizontalHeaderItem(c, item);
        for (int r = 0; r < table->rowCount(); ++r) {
            if (QTableWidgetItem* cell = table->item(r, c))
                cell->setTextAlignment(alignment(c));
        }
    }
    fitColumns();
}

int CMSFlexGrid::Impl::cellTextWidth(const QString& text) const
{
    qreal width = 0;
    for (QChar ch : text) {
        const qsizetype i = kNumberCharacters.indexOf(ch);
        if (i < 0)
            return QFontMetrics(table->font()).horizontalAdvance(text);
        width += numberCharWidths[size_t(i)];
    }
    return int(std::ceil(width));
}

void CMSFlexGrid::Impl::noteCell(int column, const QString& text)
{
    if (size_t(column) >= widestCell.size())
        return;
    int& widest = widestCell[size_t(column)];
    const int width = cellTextWidth(text);
    if (width <= widest)
        return;
    widest = width;
    if (tightWidth(column) > table->columnWidth(column))
        fitColumns();
}

int CMSFlexGrid::Impl::roomyWidth(int column) const
{
    const QFontMetrics title(table->horizontalHeader()->font());
    const QFontMetrics cell(table->font());
    const QString text = size_t(column) < titles.size() ? titles[size_t(column)].text : QString();
    const int widest = size_t(column) < widestCell.size() ? widestCell[size_t(column)] : 0;
    return std::max({title.horizontalAdvance(text), cell.horizontalAdvance(QStringLiteral("00000")), widest})
        + kTitleMargin;
}

int CMSFlexGrid::Impl::tightWidth(int column) const
{
    const QFontMetrics title(table->horizontalHeader()->font());
    const QString text = size_t(column) < titles.size() ? titles[size_t(column)].text : QString();
    // A cell's text is drawn inside the focus frame's margin on either side,
    // left of the grid line.
    const int cellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    const int widest = size_t(column) < widestCell.size() ? widestCell[size_t(column)] : 0;
    return std::max(title.horizontalAdvance(text) + 2 * kTitlePadding + kTitleBorder, widest + cellMargin);
}

namespace {
// The widths that share `available` pixels among columns of these weights,
// none narrower than its minimum: the columns share in their weights, and
// one that would come out narrower than its minimum keeps its minimum while
// the others share the rest. None when the minimums alone are wider.
std::optional<std::vector<int>> shareWidth(const std::vector<long>& weight, const std::vector<int>& minimum,
    int available)
{
    const size_t n = weight.size();
    long minimums = 0;
    for (int m : minimum)
        minimums += m;
    if (minimums > available)
        return std::nullopt;
    std::vector<int> px(n, 0);
    std::vector<bool> pinned(n, false);
    for (bool again = true; again;) {
        again = false;
        long total = 0;
        int room = available;
        for (size_t c = 0; c < n; ++c) {
            if (pinned[c])
                room -= minimum[c];
            else
                total += weight[c];
        }
        size_t last = n;
        int used = 0;
        for (size_t c = 0; c < n; ++c) {
            if (pinned[c]) {
                px[c] = minimum[c];
                continue;
            }
            px[c] = int(room * weight[c] / std::max(total, 1L));
            used += px[c];
            last = c;
        }
        // What rounding leaves goes to the last column that shares.
        if (last < n)
            px[last] += room - used;
        for (size_t c = 0; c < n; ++c) {
            if (!pinned[c] && px[c] < minimum[c]) {
                pinned[c] = true;
                again = true;
            }
        }
    }
    return px;
}
} // namespace

// The columns share the width of the visible area in their stored
// proportions (equal ones when none are stored), each at least as wide as
// its title and its cells with a little air. Where the area is too narrow
// for that (a scroll bar took some of it), the air goes first: each column
// keeps only what its texts need to be drawn whole. When even that is wider
// than the area, every column keeps its width with air and the table
// scrolls sideways.
void CMSFlexGrid::Impl::fitColumns()
{
    if (!table || table->columnCount() == 0)
        return;
    const int n = table->columnCount();
    int fallback = 1;
    if (!widths.empty()) {
        long sum = 0;
        for (int w : widths)
            sum += w;
        fallback = int(sum / long(widths.size()));
    }
    const size_t count = size_t(n);
    std::vector<long> weight(count);
    std::vector<int> roomy(count), tight(count);
    for (int c = 0; c < n; ++c) {
        weight[size_t(c)] = size_t(c) < widths.size() ? widths[size_t(c)] : fallback;
        tight[size_t(c)] = tightWidth(c);
        roomy[size_t(c)] = std::max(roomyWidth(c), tight[size_t(c)]);
    }
    const int available = table->viewport()->width();
    std::optional<std::vector<int>> px = shareWidth(weight, roomy, available);
    if (!px)
        px = shareWidth(weight, tight, available);
    if (!px)
        px = roomy;
    for (int c = 0; c < n; ++c)
        table->setColumnWidth(c, std::max((*px)[size_t(c)], 4));
    placeFixedColumn();
}

void CMSFlexGrid::Impl::placeFixedColumn()
{
    if (!table || !fixed)
        return;
    const bool scrolls = table->horizontalHeader()->length() > table->viewport()->width();
    if (!scrolls || table->columnCount() == 0) {
        fixed->hide();
        return;
    }
    for (int c = 1; c < table->model()->columnCount(); ++c)
        fixed->setColumnHidden(c, true);
    fixed->setColumnWidth(0, table->columnWidth(0));
    fixed->horizontalHeader()->setFixedHeight(table->horizontalHeader()->height());
    const int frame = table->frameWidth();
    fixed->setGeometry(frame, frame, table->columnWidth(0),
        table->horizontalHeader()->height() + table->viewport()->height());
    fixed->verticalScrollBar()->setValue(table->verticalScrollBar()->value());
    fixed->show();
    fixed->raise();
}

// --- CMSFlexGrid -------------------------------------------------------------

CMSFlexGrid::CMSFlexGrid() : d_(std::make_unique<Impl>()) {}

CMSFlexGrid::~CMSFlexGrid() { d_->release(); }

void CMSFlexGrid::Attach(QWidget* w, const ControlDef& def)
{
    if (w && w == widget_ && d_->table)
        return;
    d_->release();
    CWnd::Attach(w, def);

    bool found = false;
    const long rows = std::atol(ControlSetting(def.init, "rows", &found).c_str());
    d_->rows = found && rows >= 1 && rows <= kMaxRows ? rows : 2;
    const long columns = std::atol(ControlSetting(def.init, "cols", &found).c_str());
    d_->columns = found && columns >= 1 && columns <= kMaxColumns ? columns : 4;
    d_->titles = parseHeader(ControlSetting(def.init, "header"));
    d_->widths.clear();
    const std::string widths = ControlSetting(def.init, "colwidths");
    for (size_t pos = 0; pos < widths.size();) {
        size_t comma = widths.find(',', pos);
        if (comma == std::string::npos)
            comma = widths.size();
        const int px = std::atoi(widths.substr(pos, comma - pos).c_str());
        d_->widths.push_back(std::max(px, 1));
        pos = comma + 1;
    }
    d_->currentRow = 1;
    d_->currentColumn = 0;
    if (w)
        d_->build(w, ControlSetting(def.init, "bold") == "1");
}

void CMSFlexGrid::Detach()
{
    if (d_->table)
        d_->table->viewport()->removeEventFilter(d_.get());
    d_->table = nullptr;
    d_->fixed = nullptr;
    CWnd::Detach();
}

void CMSFlexGrid::SetRowCount(long rows)
{
    if (rows < 1 || rows > kMaxRows)
        return;
    d_->rows = rows;
    if (d_->table) {
        d_->table->setRowCount(int(rows - 1));
        // Every page the program fills starts at its first row.
        d_->table->scrollToTop();
    }
}

void CMSFlexGrid::SetColumnCount(long columns)
{
    if (columns < 1 || columns > kMaxColumns)
        return;
    d_->columns = columns;
    if (d_->table) {
        d_->table->setColumnCount(int(columns));
        d_->applyTitles();
    }
}

void CMSFlexGrid::SetHeaderFormat(const std::string& format)
{
    d_->titles = parseHeader(format);
    d_->applyTitles();
}

void CMSFlexGrid::SetCurrentRow(long row) { d_->currentRow = row; }

void CMSFlexGrid::SetCurrentColumn(long column) { d_->currentColumn = column; }

void CMSFlexGrid::SetCellText(const std::string& text)
{
    const long r = d_->currentRow;
    const long c = d_->currentColumn;
    if (r < 0 || r >= d_->rows || c < 0 || c >= d_->columns)
        return;
    const QString t = QString::fromStdString(text);
    if (r == 0) {
        if (d_->titles.size() <= size_t(c))
            d_->titles.resize(size_t(c) + 1);
        d_->titles[size_t(c)].text = t;
        if (d_->table) {
            if (QTableWidgetItem* item = d_->table->horizontalHeaderItem(int(c)))
                item->setText(t);
            d_->fitColumns();
        }
        return;
    }
    if (!d_->table)
        return;
    if (QTableWidgetItem* item = d_->table->item(int(r - 1), int(c))) {
        item->setText(t);
    } else {
        auto* added = new QTableWidgetItem(t);
        added->setFlags(Qt::ItemIsEnabled);
        added->setTextAlignment(d_->alignment(c));
        d_->table->setItem(int(r - 1), int(c), added);
    }
    d_->noteCell(int(c), t);
}

int CMSFlexGrid::shownRows() const { return d_->table ? d_->table->rowCount() : 0; }

int CMSFlexGrid::shownColumns() const { return d_->table ? d_->table->columnCount() : 0; }

std::string CMSFlexGrid::cellText(int row, int column) const
{
    if (!d_->table || column < 0 || column >= d_->table->columnCount())
        return {};
    if (row == 0) {
        const QTableWidgetItem* item = d_->table->horizontalHeaderItem(column);
        return item ? item->text().toStdString() : std::string();
    }
    const QTableWidgetItem* item = d_->table->item(row - 1, column);
    return item ? item->text().toStdString() : std::string();
}

std::vector<std::string> CMSFlexGrid::headerTitles() const
{
    std::vector<std::string> titles;
    for (int c = 0; c < shownColumns(); ++c)
        titles.push_back(cellText(0, c));
    return titles;
}

QTableWidget* CMSFlexGrid::table() const { return d_->table; }
