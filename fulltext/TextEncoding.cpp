/*
 * Turns page bytes of unknown encoding into UTF-8. DetectPageEncoding settles the encoding from a
 * byte-order mark, a declared label or the bytes themselves, and ToUtf8 then decodes by it,
 * writing converted characters through AppendUtf8. Validation and UTF-8 decoding share
 * Utf8SequenceLength, so they agree on what is malformed. No state is kept between calls, and bad
 * input gives replacement characters or a shorter text instead of an error.
 */
#include "fulltext/TextEncoding.h"

#include <array>
#include <cstdint>

#include "platform/AsciiText.h"

namespace zant {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the front of the bytes:
// its length, 0 when it is malformed, -1 when the bytes end inside a
// sequence that is well-formed so far.
int Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(bytes[at]);
  if (b0 < 0x80) return 1;
  int length = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
  // C0 and C1 could only begin overlong two-byte forms, so they fall through to the malformed
  // case.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;  // no overlong forms
    if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    // Reached only while every earlier byte fits: E2 82 at the end gives -1, but E2 41 gives 0
    // because 41 is no continuation byte.
    if (at + k >= bytes.size()) return -1;
    const auto b = static_cast<unsigned char>(bytes[at + k]);
    if (k == 1 ? (b < lo || b > hi) : !IsContinuation(b)) return 0;
  }
  return length;
}

// The value of a charset attribute starting at `at` (after "charset"): the
// "=", optional blanks and quote, then the label itself.
std::string CharsetValueAt(std::string_view tag, std::size_t at) {
  while (at < tag.size() && IsHtmlSpace(tag[at])) ++at;
  // The name without a "=" after it is ordinary text; the empty result sends FindCharsetIn on to
  // the next occurrence.
  if (at >= tag.size() || tag[at] != '=') return {};
  ++at;
  while (at < tag.size() && (IsHtmlSpace(tag[at]) || tag[at] == '"' || tag[at] == '\'')) ++at;
  std::size_t end = at;
  while (end < tag.size()) {
    const char c = tag[end];
    // Lower-case letters are enough because DeclaredCharset lower-cases the text before searching
    // it.
    const bool labelChar = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == ':';
    if (!labelChar) break;
    ++end;
  }
  return std::string(tag.substr(at, end - at));
}

// The first charset value declared in a lower-cased tag text, looking for
// `name` ("charset" or "encoding").
std::string FindCharsetIn(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    std::string value = CharsetValueAt(tag, at + name.size());
    if (!value.empty()) return value;
  }
  return {};
}

}  // namespace

std::optional<PageEncoding> EncodingOfLabel(std::string_view label) {
  const std::string l = ToLowerAscii(label);
  static constexpr std::array<std::string_view, 6> kUtf8 = {
      "utf-8", "utf8", "unicode-1-1-utf-8", "utf-16", "utf-16le", "utf-16be"};
  static constexpr std::array<std::string_view, 17> kWindows1252 = {
      "windows-1252", "cp1252",        "x-cp1252",        "iso-8859-1", "iso8859-1",
      "iso88591",     "iso_8859-1",    "iso_8859-1:1987", "iso-ir-100", "latin1",
      "l1",           "csisolatin1",   "ibm819",          "cp819",      "us-ascii",
      "ascii",        "ansi_x3.4-1968"};
  for (std::string_view k : kUtf8)
    if (l == k) return PageEncoding::Utf8;
  for (std::string_view k : kWindows1252)
    if (l == k) return PageEncoding::Windows1252;
  return std::nullopt;
}

std::string DeclaredCharset(std::string_view bytes) {
  const std::string head = ToLowerAscii(bytes.substr(0, kCharsetScanBytes));
  std::size_t start = 0;
  while (start < head.size() && IsHtmlSpace(head[start])) ++start;
  if (head.compare(start, 5, "<?xml") == 0) {
    const std::size_t end = head.find("?>", start);
    // When "?>" is not found, end is npos and serves as the count, which takes the rest of the
    // scanned head.
    std::string value = FindCharsetIn(
        std::string_view(head).substr(start, end == std::string::npos ? end : end - start),
        "encoding");
    if (!value.empty()) return value;
  }
  // Each tag is searched on its own, so a charset in ordinary text or in another element does not
  // count.
  for (std::size_t at = head.find("<meta"); at != std::string::npos;
       at = head.find("<meta", at + 5)) {
    const std::size_t end = head.find('>', at);
    const std::string_view tag =
        std::string_view(head).substr(at, end == std::string::npos ? end : end - at);
    std::string value = FindCharsetIn(tag, "charset");
    if (!value.empty()) return value;
  }
  return {};
}

bool IsValidUtf8(std::string_view bytes, bool cut) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const int length = Utf8SequenceLength(bytes, at);
    // A negative length means the bytes ran out inside a character, which is acceptable only for
    // the start of a longer page.
    if (length < 0) return cut;
    if (length == 0) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

PageEncoding DetectPageEncoding(std::string_view bytes, bool cut) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return PageEncoding::Utf8;
  if (bytes.starts_with("\xFF\xFE")) return PageEncoding::Utf16Le;
  if (bytes.starts_with("\xFE\xFF")) return PageEncoding::Utf16Be;
  const std::string declared = DeclaredCharset(bytes);
  if (!declared.empty()) {
    // An unknown label decides nothing: the page falls through to the check of its bytes, as if it
    // had declared no label.
    if (const auto known = EncodingOfLabel(declared)) return *known;
  }
  bool highByte = false;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      highByte = true;
      break;
    }
  }
  // Without a high byte the validity check is skipped, and plain ASCII is reported as
  // Windows-1252.
  return highByte && IsValidUtf8(bytes, cut) ? PageEncoding::Utf8 : PageEncoding::Windows1252;
}

char32_t Windows1252ToUnicode(unsigned char byte) {
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
  };
  // Only 80 to 9F differ from Unicode's first 256 code points: 0x93 takes entry 19, U+201C, while
  // 0xE9 is returned unchanged.
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ToUtf8(std::string_view bytes, PageEncoding encoding) {
  std::string out;
  switch (encoding) {
    case PageEncoding::Utf8: {
      if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
      out.reserve(bytes.size());
      std::size_t at = 0;
      while (at < bytes.size()) {
        const int length = Utf8SequenceLength(bytes, at);
        // A negative length arises only at the end of the bytes, so leaving the loop loses nothing
        // but the unfinished character.
        if (length < 0) break;
        if (length == 0) {
          AppendUtf8(out, kReplacement);
          // Only one byte is skipped, so a good character after a broken lead survives: E2 41
          // gives U+FFFD and then "A".
          ++at;
          continue;
        }
        out.append(bytes.substr(at, static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
      }
      break;
    }
    case PageEncoding::Windows1252:
      // Bytes from 80 up grow to two or three bytes in UTF-8; the extra eighth is only a guess at
      // their share, and the string still grows if needed.
      out.reserve(bytes.size() + bytes.size() / 8);
      for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
          out += c;
        else
          AppendUtf8(out, Windows1252ToUnicode(b));
      }
      break;
    case PageEncoding::Utf16Le:
    case PageEncoding::Utf16Be: {
      const bool le = encoding == PageEncoding::Utf16Le;
      if (bytes.starts_with(le ? "\xFF\xFE" : "\xFE\xFF")) bytes.remove_prefix(2);
      out.reserve(bytes.size());
      // Reads two bytes without a bounds check, so callers first make sure that at + 1 is inside
      // the bytes.
      auto unit = [&](std::size_t at) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(le ? (b << 8) | a : (a << 8) | b);
      };
      std::size_t at = 0;
      // Needs a whole unit, so an odd last byte is dropped.
      while (at + 1 < bytes.size()) {
        const char32_t u = unit(at);
        at += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
          if (at + 1 >= bytes.size()) break;  // cut inside a pair
          const char32_t low = unit(at);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            at += 2;
            // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200,
            // which is U+1F600.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            continue;
          }
          // The unit after a lone high surrogate has not been consumed, so the next round decodes
          // it in its own right.
          AppendUtf8(out, kReplacement);
          continue;
        }
        // A low surrogate that gets here had no high one before it, since a proper pair is
        // consumed together above.
        AppendUtf8(out, u >= 0xDC00 && u <= 0xDFFF ? kReplacement : u);
      }
      break;
    }
  }
  return out;
}

std::string PageBytesToUtf8(std::string_view bytes, bool cut) {
  // The cut flag matters only for detection, where an unfinished last character must not rule out
  // UTF-8; ToUtf8 drops such a tail either way.
  return ToUtf8(bytes, DetectPageEncoding(bytes, cut));
}

}  // namespace zant
