#pragma once
// The records of the search index in memory, for searches that answer as
// the user types: each page's title, path and keyword texts.

#include <string>
#include <string_view>
#include <vector>

namespace zant {

struct SearchRecord {
  std::string Title;                  // as the index holds it (product suffix kept); may be empty
  std::string PagePath;               // the page's full path
  std::vector<std::string> Keywords;  // the keyword texts, each field after the path
  long IndexLine = 0;                 // the record's 1-based line: the page's content order
};

// One line of the index split into its title, its page's full path and what
// follows the path's comma (the keyword fields), as views into the line.
// False when the line is no record: it has no comma, or an empty path.
// Neither titles nor paths hold commas.
struct SearchRecordFields {
  std::string_view title, path, rest;
};
bool SplitSearchRecord(std::string_view line, SearchRecordFields& fields);

// The records of the index's lines, in order. A record is the title, a comma
// and the page's full path, then an empty field and the keyword texts (a
// comma inside a keyword line splits it in two); empty fields are dropped.
// A line without a path gives no record.
std::vector<SearchRecord> SearchRecordsOf(const std::vector<std::string>& indexLines);

}  // namespace zant
