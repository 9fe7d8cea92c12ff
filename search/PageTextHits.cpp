/*
 * Appends pages found by their text to the hit table behind the keyword hits, skipping pages
 * already there. The index lines are first turned into a map from page path to record, from which
 * each new hit takes its title and line number.
 */
#include "search/PageTextHits.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "search/SearchRecords.h"

namespace zant {
namespace {

struct Record {
  long line = 0;
  std::string_view title;
};

// The record of one index line, under its page's path.
void AddRecord(std::unordered_map<std::string_view, Record>& records, std::string_view line,
               long number) {
  // The map's keys and titles are views into the index lines, so those have to outlive it
  // unchanged.
  SearchRecordFields fields;
  if (!SplitSearchRecord(line, fields)) return;
  records.try_emplace(fields.path, Record{number, fields.title});  // the first record counts
}

}  // namespace

std::vector<PageTextHit> AddPageTextHits(SearchState& search,
                                         const std::vector<std::string>& indexLines,
                                         const std::vector<PageTextHit>& hits) {
  std::vector<PageTextHit> added;
  if (hits.empty() || search.HitCount < 0) return added;

  // Copies: the table may grow while they are looked up.
  std::unordered_set<std::string> listed;
  // The smaller of the two counts keeps the loop within slots that are both in use and present.
  const auto held = std::min(static_cast<std::size_t>(search.HitCount), search.SearchHits.size());
  for (std::size_t i = 0; i < held; ++i) listed.insert(search.SearchHits[i].PagePath);
  std::unordered_map<std::string_view, Record> records;
  for (std::size_t i = 0; i < indexLines.size(); ++i)
    AddRecord(records, indexLines[i], static_cast<long>(i) + 1);

  for (const PageTextHit& hit : hits) {
    if (search.HitCount >= kSearchHitSlots) break;
    // One insert both tests and records the path, so a page given twice is skipped the second
    // time.
    if (!listed.insert(hit.path).second) continue;
    SearchHit stored;
    stored.PagePath = hit.path;
    stored.Title = hit.title;
    if (const auto it = records.find(hit.path); it != records.end()) {
      if (!it->second.title.empty()) stored.Title = std::string(it->second.title);
      stored.IndexLine = std::to_string(it->second.line);
    }
    // The title is copied here, before stored is moved into the table.
    added.push_back({hit.path, stored.Title, hit.snippet});
    const auto slot = static_cast<std::size_t>(search.HitCount);
    if (search.SearchHits.size() <= slot) search.SearchHits.resize(slot + 1);
    search.SearchHits[slot] = std::move(stored);
    ++search.HitCount;
  }
  return added;
}

}  // namespace zant
