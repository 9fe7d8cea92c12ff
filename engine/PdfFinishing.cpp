#include "engine/PdfFinishing.h"

// qpdf's pointer holder in its current form: plain std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <cstdio>
#include <exception>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>
#include <vector>

namespace zant::qt {

namespace {

// The resource name that ties ShowDigits to AddNumberFont: the operators select the font by this
// name, so a sheet without the entry could not show its numbers.
constexpr const char* kFontName = "/ZantSheetNumber";
// Every digit of Helvetica is 556/1000 of an em wide.
constexpr double kDigitWidthEm = 0.556;

// PDF numbers have no exponent form, so fixed notation is used: 28 becomes "28.00".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Width in points, used to centre or right-align a number: "12" at 9 points is 2 * 0.556 * 9 =
// 10.008. It holds for digits only, as other characters have other widths.
double DigitsWidth(const std::string& digits, double fontSize) {
  return static_cast<double>(digits.size()) * kDigitWidthEm * fontSize;
}

// Text operators that show `digits` with its left end at (x, y).
std::string ShowDigits(const std::string& digits, double x, double y, double fontSize) {
  return "BT " + std::string(kFontName) + " " + Number(fontSize) + " Tf 0 g " + Number(x) + " " +
         Number(y) + " Td (" + digits + ") Tj ET\n";
}

// The sheet (0-based) a destination points at: an array whose first element
// is the sheet, or a dictionary holding such an array under /D.
int DestinationSheet(QPDF& pdf, QPDFObjectHandle dest) {
  if (dest.isDictionary()) dest = dest.getKey("/D");
  if (!dest.isArray() || dest.getArrayNItems() < 1) return -1;
  QPDFObjectHandle page = dest.getArrayItem(0);
  if (!page.isDictionary()) return -1;
  try {
    return pdf.findPage(page);
  } catch (const std::exception&) {
    return -1;
  }
}

// The named destinations: the catalogue's /Dests dictionary (which the
// engine writes) or the /Dests name tree.
std::map<std::string, QPDFObjectHandle> NamedDestinations(QPDF& pdf) {
  std::map<std::string, QPDFObjectHandle> named;
  QPDFObjectHandle root = pdf.getRoot();
  QPDFObjectHandle dests = root.getKey("/Dests");
  if (dests.isDictionary()) {
    for (const std::string& key : dests.getKeys()) named[key.substr(1)] = dests.getKey(key);
  }
  QPDFObjectHandle names = root.getKey("/Names");
  if (names.isDictionary() && names.getKey("/Dests").isDictionary()) {
    QPDFNameTreeObjectHelper tree(names.getKey("/Dests"), pdf);
    for (auto entry : tree) named.emplace(entry.first, entry.second);
  }
  return named;
}

// Gives a link's /Dest in the same form as the keys of NamedDestinations. A destination given
// directly as an array, or none at all, has no name and yields an empty string.
std::string DestinationName(QPDFObjectHandle dest) {
  if (dest.isName()) return dest.getName().substr(1);
  if (dest.isString()) return dest.getUTF8Value();
  return {};
}

// The sheet's font resources with the number font added.
void AddNumberFont(QPDFPageObjectHelper& page, const QPDFObjectHandle& font) {
  QPDFObjectHandle resources = page.getAttribute("/Resources", true);
  if (!resources.isDictionary()) {
    resources = QPDFObjectHandle::newDictionary();
    page.getObjectHandle().replaceKey("/Resources", resources);
  }
  QPDFObjectHandle fonts = resources.getKey("/Font");
  if (!fonts.isDictionary()) {
    fonts = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
  }
  fonts.replaceKey(kFontName, font);
}

struct OutlineEntry {
  std::string title;
  QPDFObjectHandle dest;
  int level = 0;
};

// The bookmarks as a tree: each entry under the nearest entry before it of
// a lower level, every branch open.
void AddOutline(QPDF& pdf, const std::vector<OutlineEntry>& entries) {
  if (entries.empty()) return;
  QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
  outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));

  // parents[i]: the entry that holds entry i, or -1 for the top.
  std::vector<int> parents(entries.size(), -1);
  std::vector<int> open;  // the chain of entries the next one may go under
  for (std::size_t i = 0; i < entries.size(); ++i) {
    while (!open.empty() &&
           entries[static_cast<std::size_t>(open.back())].level >= entries[i].level) {
      open.pop_back();
    }
    parents[i] = open.empty() ? -1 : open.back();
    open.push_back(static_cast<int>(i));
  }

  std::vector<QPDFObjectHandle> items;
  for (const OutlineEntry& entry : entries) {
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title));
    QPDFObjectHandle dest = entry.dest;  // qpdf's readers are not const
    item.replaceKey("/Dest", dest.isDictionary() ? dest.getKey("/D") : dest);
    items.push_back(item);
  }
  // Links each entry to its holder and to the entry before it there; an
  // entry's count is how many stand below it.
  std::vector<long long> below(entries.size(), 0);
  std::vector<QPDFObjectHandle> lastChild(entries.size() + 1);  // [size]: the top's
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int parent = parents[i];
    QPDFObjectHandle holder = parent < 0 ? outlines : items[static_cast<std::size_t>(parent)];
    QPDFObjectHandle& last =
        lastChild[parent < 0 ? entries.size() : static_cast<std::size_t>(parent)];
    items[i].replaceKey("/Parent", holder);
    if (last.isInitialized()) {
      items[i].replaceKey("/Prev", last);
      last.replaceKey("/Next", items[i]);
    } else {
      holder.replaceKey("/First", items[i]);
    }
    holder.replaceKey("/Last", items[i]);
    last = items[i];
    for (int up = parent; up >= 0; up = parents[static_cast<std::size_t>(up)]) {
      ++below[static_cast<std::size_t>(up)];
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (below[i] > 0) items[i].replaceKey("/Count", QPDFObjectHandle::newInteger(below[i]));
  }
  // Every entry is shown.
  outlines.replaceKey("/Count",
                      QPDFObjectHandle::newInteger(static_cast<long long>(entries.size())));
  QPDFObjectHandle root = pdf.getRoot();
  root.replaceKey("/Outlines", outlines);
  root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

}  // namespace

PdfFinished FinishBookPdf(const QByteArray& data, const PdfFinish& finish) {
  PdfFinished result;
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("book", data.constData(), static_cast<size_t>(data.size()));

    std::vector<QPDFPageObjectHelper> sheets = QPDFPageDocumentHelper(pdf).getAllPages();
    const std::map<std::string, QPDFObjectHandle> named = NamedDestinations(pdf);

    // Where each chapter starts.
    std::map<std::string, int> anchorSheet;
    std::vector<OutlineEntry> outline;
    int firstChapterSheet = static_cast<int>(sheets.size());
    for (const PdfChapter& chapter : finish.chapters) {
      const std::string anchor = chapter.anchor.toStdString();
      const auto found = named.find(anchor);
      int sheet = found != named.end() ? DestinationSheet(pdf, found->second) : -1;
      result.chapterSheets.append(sheet + 1);
      if (sheet < 0) continue;
      anchorSheet[anchor] = sheet;
      firstChapterSheet = std::min(firstChapterSheet, sheet);
      outline.push_back({chapter.title.toStdString(), found->second, chapter.level});
    }

    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    const double size = finish.fontSize;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      QPDFPageObjectHelper& sheet = sheets[i];
      const QPDFObjectHandle::Rectangle box = sheet.getMediaBox().getArrayAsRectangle();
      std::string added;

      const std::string number = std::to_string(i + 1);
      added += ShowDigits(number, (box.llx + box.urx - DigitsWidth(number, size)) / 2.0,
                          box.lly + finish.footerBaseline, size);

      // The contents sheets: each chapter link gets its sheet number at the
      // right margin, on the line of the link.
      if (static_cast<int>(i) < firstChapterSheet) {
        for (QPDFAnnotationObjectHelper& link : sheet.getAnnotations("/Link")) {
          const std::string name = DestinationName(link.getObjectHandle().getKey("/Dest"));
          const auto target = anchorSheet.find(name);
          if (target == anchorSheet.end()) continue;
          const QPDFObjectHandle::Rectangle rect = link.getRect();
          const std::string digits = std::to_string(target->second + 1);
          const double baseline = rect.lly + (rect.ury - rect.lly) * 0.25;
          const double listed = finish.contentsFontSize;
          added += ShowDigits(digits, box.urx - finish.rightMargin - DigitsWidth(digits, listed),
                              baseline, listed);
        }
      }

      // The engine's drawing is kept in its own graphics state, so the
      // numbers are drawn in the sheet's plain coordinates.
      sheet.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
      sheet.addPageContents(QPDFObjectHandle::newStream(&pdf, "Q\n" + added), false);
      AddNumberFont(sheet, font);
    }

    AddOutline(pdf, outline);
    if (!finish.title.isEmpty()) {
      QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
      if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        pdf.getTrailer().replaceKey("/Info", info);
      }
      info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(finish.title.toStdString()));
    }

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    result.pdf = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                            static_cast<qsizetype>(buffer->getSize()));
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = QString::fromStdString(e.what());
  }
  return result;
}

}  // namespace zant::qt
