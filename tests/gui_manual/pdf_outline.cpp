// Kept apart from the tests, which need nothing else of qpdf.
#define POINTERHOLDER_TRANSITION 4
#include "pdf_outline.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

namespace zant::test {

std::vector<std::string> OutlineTitles(const std::string& pdf) {
  QPDF file;
  file.processFile(pdf.c_str());
  std::vector<std::string> titles;
  for (QPDFOutlineObjectHelper& item : QPDFOutlineDocumentHelper(file).getTopLevelOutlines()) {
    titles.push_back(item.getTitle());
  }
  return titles;
}

}  // namespace zant::test
