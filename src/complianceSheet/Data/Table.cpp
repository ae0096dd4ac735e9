/*
 * Keeps column names, weights and their total in step, and range-checks the row lookups.
 */
#include "complianceSheet/Data/Table.h"

namespace lorvane {

void Table::AddColumn(const QString& name, int weight)
{
    _header << name;
    _columnWidth << weight;
    _totalColumnWidth += weight;
}

double Table::getColumnWidth(int column) const
{
    // The cast comes first: as integers, 3 / 4 would give 0, not 0.75.
    return static_cast<double>(_columnWidth.value(column)) / _totalColumnWidth;
}

QString Table::getCellValue(int row, int column) const
{
    return hasRow(row) ? _rows[row].getCellValueAt(column) : QString();
}

QStringList Table::getRowValues(int row) const
{
    return hasRow(row) ? _rows[row].toArray() : QStringList();
}

} // namespace lorvane
