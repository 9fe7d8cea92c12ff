#pragma once
// The pages a search of the pages' text finds, as the keyword search lists
// them: after its own hits, each page once.

#include <string>
#include <vector>

#include "state/SearchState.h"

namespace zant {

// Adds the hits to the hit table after the hits it holds, in the order
// given, leaving out a page the table already holds (a keyword hit, or a
// page given twice). A hit takes the title of its page's record in the
// index lines (when it has one) and that record's line number as its index
// line, so Locate finds its node as for a keyword hit; a page without a
// record keeps the hit's own title and gets no index line. Adding stops when the table is
// full. Gives the hits added, in order, with the titles stored.
std::vector<PageTextHit> AddPageTextHits(SearchState& search,
                                         const std::vector<std::string>& indexLines,
                                         const std::vector<PageTextHit>& hits);

}  // namespace zant
