// The grid control of the simulation programs: a read-only table of texts
// whose first row (the column titles) and first column stay fixed. The
// programs only write its properties, one setter each.
#pragma once

#include "platform/window.h"

#include <memory>
#include <string>
#include <vector>

class QTableWidget;

class CMSFlexGrid : public CWnd {
public:
    CMSFlexGrid();
    ~CMSFlexGrid() override;

    void Attach(QWidget* w, const ControlDef& def) override;
    void Detach() override;

    // Rows including the title row; columns including the fixed column 0.
    void SetRowCount(long rows);
    void SetColumnCount(long columns);
    // Column titles separated by "|"; a leading "^" centres the column, "<"
    // aligns it left and ">" right.
    void SetHeaderFormat(const std::string& format);
    // The cell that the next CellText writes: row 1.. (0 is the title row),
    // column 0...
    void SetCurrentRow(long row);
    void SetCurrentColumn(long column);
    void SetCellText(const std::string& text);

    // What is on screen, for the tests. Rows are numbered as the program
    // numbers them: 1 is the first row under the titles.
    int shownRows() const;
    int shownColumns() const;
    std::string cellText(int row, int column) const;
    std::vector<std::string> headerTitles() const;
    QTableWidget* table() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
