#pragma once

#include <QStringList>

#include <vector>

namespace lorvane {

/// The cell texts of one table row. There may be fewer or more of them than the table has columns.
class Row
{
public:
    void AddCellValue(const QString& text) { _cells << text; }
    /// Empty past the last cell.
    QString getCellValueAt(int index) const { return _cells.value(index); }
    QStringList toArray() const { return _cells; }

private:
    QStringList _cells;
};

class Table
{
public:
    /// The columns share the table's width in proportion to their weights.
    void AddColumn(const QString& name, int weight);
    void AddRow(Row row) { _rows.push_back(std::move(row)); }

    int ColumnCount() const { return static_cast<int>(_header.size()); }
    int RowCount() const { return static_cast<int>(_rows.size()); }
    QString getColumnName(int column) const { return _header.value(column); }
    /// As a fraction of the table's width.
    double getColumnWidth(int column) const;
    /// Empty where there is no such cell.
    QString getCellValue(int row, int column) const;
    /// Empty where there is no such row.
    QStringList getRowValues(int row) const;

    double Height = 0;

private:
    bool hasRow(int row) const { return row >= 0 && row < RowCount(); }

    int _totalColumnWidth = 0;
    QStringList _header;
    QList<int> _columnWidth;
    std::vector<Row> _rows;
};

} // namespace lorvane
