#pragma once
// The PDF book's bookmarks, from the book's contents: each folder a
// bookmark over its pages and subfolders, nested by level.

#include <QList>

#include "manual/ManualBook.h"
#include "platform/qt/EngineView.h"

namespace zant::ui {

QList<qt::PdfChapter> PdfChaptersOf(const ManualBook& book);

}  // namespace zant::ui
