// The text the full-text index takes from a page. Input: the page's bytes,
// read whole and as the start of a longer page.
//
// Besides running clean, the text is valid UTF-8 in which every run of
// white space or control characters is one blank, with none at either end,
// it grows at most threefold (one byte becomes at most one character of
// three bytes), and it is the visible text of the page's bytes converted
// to UTF-8; so is the text of its headings, which is no longer than it.
// Every encoding's conversion gives valid UTF-8, and valid UTF-8 converts to
// itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "fulltext/TextEncoding.h"
#include "fulltext/VisibleText.h"

namespace {

using namespace zant;

bool IsBlankOrControl(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c <= 0x20 || c == 0x7F) return true;
  // C1 controls and the no-break space: C2 80 to C2 A0.
  return c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0xA0;
}

void CheckText(std::string_view bytes, const std::string& text) {
  FUZZ_CHECK(IsValidUtf8(text));
  FUZZ_CHECK(text.size() <= 3 * bytes.size());
  if (text.empty()) return;
  FUZZ_CHECK(text.front() != ' ' && text.back() != ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsBlankOrControl(text, i)) continue;
    FUZZ_CHECK(text[i] == ' ');
    FUZZ_CHECK(text[i + 1] != ' ');  // never at the end, so i + 1 is inside
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  for (bool cut : {false, true}) {
    const std::string text = PageVisibleText(bytes, cut);
    CheckText(bytes, text);
    FUZZ_CHECK(text == VisibleText(PageBytesToUtf8(bytes, cut)));
    // The headings' text is made the same way, of words of the text.
    const VisibleTexts texts = PageVisibleTexts(bytes, cut);
    FUZZ_CHECK(texts.text == text);
    CheckText(bytes, texts.headings);
    FUZZ_CHECK(texts.headings.size() <= text.size());
  }
  for (PageEncoding encoding : {PageEncoding::Utf8, PageEncoding::Windows1252,
                                PageEncoding::Utf16Le, PageEncoding::Utf16Be}) {
    FUZZ_CHECK(IsValidUtf8(ToUtf8(bytes, encoding)));
  }
  if (IsValidUtf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF")) {
    FUZZ_CHECK(ToUtf8(bytes, PageEncoding::Utf8) == bytes);
  }
  return 0;
}
