// Kept apart from the tests, which need nothing else of qpdf.
#define POINTERHOLDER_TRANSITION 4
#include "pdf_outline.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

namespace zant::test {

namespace {

// Walks depth first, so a title lands directly before those of its children. Each level passes
// down two more blanks, so a grandchild of a top-level item is indented by four. An item without
// kids ends the recursion.
void AddOutlineTitles(std::vector<QPDFOutlineObjectHelper> items, const std::string& indent,
                      std::vector<std::string>& titles) {
  for (QPDFOutlineObjectHelper& item : items) {
    titles.push_back(indent + item.getTitle());
    AddOutlineTitles(item.getKids(), indent + "  ", titles);
  }
}

}  // namespace

std::vector<std::string> OutlineTitles(const std::string& pdf) {
  QPDF file;
  file.processFile(pdf.c_str());
  std::vector<std::string> titles;
  AddOutlineTitles(QPDFOutlineDocumentHelper(file).getTopLevelOutlines(), "", titles);
  return titles;
}

}  // namespace zant::test
