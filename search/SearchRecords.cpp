/*
 * Cuts index lines at their commas into title, path and keyword texts, first as views and then as
 * records that own their strings.
 */
#include "search/SearchRecords.h"

#include <string_view>

namespace zant {

// "Intro,/d/a.htm,,key" gives title "Intro", path "/d/a.htm" and rest ",key". Without a second
// comma pathEnd is npos, so substr takes everything left as the path. The views last as long as
// the line's text.
bool SplitSearchRecord(std::string_view line, SearchRecordFields& fields) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view rest = line.substr(comma + 1);
  const std::size_t pathEnd = rest.find(',');
  fields.title = line.substr(0, comma);
  fields.path = rest.substr(0, pathEnd);
  fields.rest = pathEnd == std::string_view::npos ? std::string_view() : rest.substr(pathEnd + 1);
  return !fields.path.empty();
}

std::vector<SearchRecord> SearchRecordsOf(const std::vector<std::string>& indexLines) {
  std::vector<SearchRecord> records;
  records.reserve(indexLines.size());
  for (std::size_t i = 0; i < indexLines.size(); ++i) {
    SearchRecordFields fields;
    // Skipped lines still count in i, so IndexLine stays the line's true position.
    if (!SplitSearchRecord(indexLines[i], fields)) continue;
    SearchRecord record;
    record.Title = std::string(fields.title);
    record.PagePath = std::string(fields.path);
    record.IndexLine = static_cast<long>(i) + 1;
    std::string_view rest = fields.rest;
    while (!rest.empty()) {
      const std::size_t end = rest.find(',');
      const std::string_view field = rest.substr(0, end);
      if (!field.empty()) record.Keywords.emplace_back(field);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace zant
