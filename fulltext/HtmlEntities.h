#pragma once
// Named character references of HTML pages: the set HTML 4 defines (Latin-1,
// symbols and Greek letters, typographic marks) and &apos;, which covers what
// help pages are written with.

#include <string_view>

namespace zant {

// The code point a reference name stands for (the name without "&" and
// ";", case counts); 0 for a name outside the set.
char32_t NamedEntity(std::string_view name);

// Whether the name is also understood without its closing ";", as browsers
// understand the Latin-1 names and amp, lt, gt and quot (&nbsp without ";"
// is common in older pages).
bool EntityAllowsMissingSemicolon(std::string_view name);

}  // namespace zant
