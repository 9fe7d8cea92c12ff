/*
 * Turns each contents line of a book into one PDF chapter, keeping the order, so nesting rests on
 * the level alone.
 */
#include "manual/ui/BookChapters.h"

#include "platform/qt/QtText.h"

namespace zant::ui {

QList<qt::PdfChapter> PdfChaptersOf(const ManualBook& book) {
  QList<qt::PdfChapter> chapters;
  chapters.reserve(static_cast<qsizetype>(book.contents.size()));
  for (const BookContentsLine& line : book.contents) {
    chapters.append({qt::ToQ(line.title), qt::ToQ(line.anchor), line.level});
  }
  return chapters;
}

}  // namespace zant::ui
