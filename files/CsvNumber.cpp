/*
 * Gathers rows of doubles as CSV text in one string and hands it to the device whenever a finished
 * row brings it to 64 KiB, so memory holds one chunk of text rather than the whole table. The
 * answer is empty on success, the device's reason when a write is refused, or the stop word when
 * `progress` declines.
 */
#include "CsvNumber.h"

#include <charconv>

#include "LongSave.h"

void AppendCsvNumber(std::string& text, double value) {
  // The longest result, such as -1.7976931348623157e+308, takes 24 characters, so to_chars has
  // room for every double.
  char digits[32];
  // %.17g, but never with the locale's decimal separator.
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  text.append(digits, end.ptr);
}

QString WriteCsvRows(QIODevice& out, const std::string& header,
                     const std::vector<std::vector<double>>& rows,
                     const std::function<bool(std::size_t done, std::size_t total)>& progress) {
  constexpr std::size_t kChunk = 1 << 16;
  std::string text = header + '\n';
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Before the first row and before each chunk.
    if ((r == 0 || text.empty()) && progress && !progress(r, rows.size())) return kSaveCancelled;
    const std::vector<double>& row = rows[r];
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      AppendCsvNumber(text, row[i]);
    }
    text += '\n';
    if (text.size() >= kChunk) {
      if (out.write(text.data(), static_cast<qint64>(text.size())) < 0) return out.errorString();
      // Emptying the text also makes the loop ask `progress` again before the next row.
      text.clear();
    }
  }
  if (!text.empty() && out.write(text.data(), static_cast<qint64>(text.size())) < 0)
    return out.errorString();
  return {};
}
