#pragma once
// The character encodings of help pages and their conversion to UTF-8, the
// form in which the full-text index stores text.

#include <optional>
#include <string>
#include <string_view>

namespace zant {

enum class PageEncoding { Utf8, Windows1252, Utf16Le, Utf16Be };

// How far into a page a declared character set is looked for. Keyword lines
// and a long comment may come before <head>, so this is wider than the
// first kilobyte browsers scan.
inline constexpr std::size_t kCharsetScanBytes = 4096;

// The encoding named by a charset label ("utf-8", "ISO-8859-1", ...); empty
// for a label this program cannot decode. Labels of Latin-1 and ASCII mean
// Windows-1252, as browsers read them; a declared UTF-16 without a byte-order
// mark means UTF-8, as browsers read it.
std::optional<PageEncoding> EncodingOfLabel(std::string_view label);

// The label of the character set the page declares in its first
// kCharsetScanBytes: a <meta charset=...>, a <meta http-equiv="Content-Type"
// content="...; charset=...">, or an XML declaration's encoding. Empty when
// none is declared.
std::string DeclaredCharset(std::string_view bytes);

// The encoding of a page's bytes, decided in this order:
// 1. a byte-order mark (UTF-8, UTF-16 LE or BE);
// 2. the declared character set, when this program can decode it;
// 3. UTF-8 when the bytes are valid UTF-8 and hold a byte above 127: text in
//    an 8-bit code page with letters above 127 almost never forms valid
//    UTF-8 sequences, so this only claims pages that really are UTF-8;
// 4. otherwise Windows-1252, the system's 8-bit code page, in which help
//    pages are written (plain ASCII reads the same in both).
// cut says the bytes are the start of a longer page, which may end inside
// a character.
PageEncoding DetectPageEncoding(std::string_view bytes, bool cut = false);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF). With cut, an incomplete sequence at the very
// end counts as well-formed.
bool IsValidUtf8(std::string_view bytes, bool cut = false);

// The Unicode code point of a Windows-1252 byte. The five bytes the code
// page leaves undefined map to the C1 controls of the same value.
char32_t Windows1252ToUnicode(unsigned char byte);

// Appends a code point as UTF-8; surrogates and values past U+10FFFF become
// U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Converts bytes in the given encoding to UTF-8, dropping a byte-order mark.
// Malformed sequences become U+FFFD; an incomplete sequence at the end is
// dropped.
std::string ToUtf8(std::string_view bytes, PageEncoding encoding);

// DetectPageEncoding and ToUtf8 together.
std::string PageBytesToUtf8(std::string_view bytes, bool cut = false);

}  // namespace zant
