// Numbers in CSV files: 17 significant digits (enough to give every double back exactly) and the
// point as decimal separator whatever the locale, as CSV readers expect.
#pragma once

#include <QIODevice>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

void AppendCsvNumber(std::string& text, double value);

// A header line, then one line per row of numbers, written to `out` in chunks. Before each chunk
// `progress` (when given) is told the rows done and the rows in all; when it answers false the
// writing stops with kSaveCancelled.
QString WriteCsvRows(QIODevice& out, const std::string& header,
                     const std::vector<std::vector<double>>& rows,
                     const std::function<bool(std::size_t done, std::size_t total)>& progress = {});
