#pragma once
// Where the program offers to write a file the person is about to save: a
// file name made from a title, and the folder a save starts in. Inline: the
// web engine module, which links nothing of the program, names its PDF
// files by the same rules.

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace zant::qt {

// `title` made a file name with `extension` (".pdf"): every kind of space
// (a no-break space among them) becomes a plain blank, control and other
// invisible characters are dropped, "/", "\" and ":" become "_", blanks run
// together and are trimmed; `fallback` where nothing is left. The name is cut
// (at a character) so that it takes at most 255 bytes with its extension.
inline QString OfferedFileName(const QString& title, const QString& fallback,
                               const QString& extension) {
  constexpr qsizetype kMaxFileNameBytes = 255;
  QString name;
  name.reserve(title.size());
  for (const QChar c : title) {
    const QChar::Category category = c.category();
    if (c.isSpace()) {
      if (!name.isEmpty() && !name.endsWith(QLatin1Char(' '))) name += QLatin1Char(' ');
    } else if (category == QChar::Other_Control || category == QChar::Other_Format) {
      continue;
    } else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) {
      name += QLatin1Char('_');
    } else {
      name += c;
    }
  }
  name = name.trimmed();
  if (name.isEmpty()) name = fallback;
  const qsizetype room = kMaxFileNameBytes - extension.toUtf8().size();
  while (!name.isEmpty() && name.toUtf8().size() > room) {
    // Never half a pair of surrogates.
    name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
  }
  return name.trimmed() + extension;
}

// The folder a save starts in: `preferred` when it is a folder, else
// `documents` when it is one, else `home`.
inline QString OfferedFolder(const QString& preferred, const QString& documents,
                             const QString& home) {
  for (const QString& folder : {preferred, documents}) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return home;
}

// The same with the person's own Documents and home folders.
inline QString OfferedFolder(const QString& preferred) {
  return OfferedFolder(preferred,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QDir::homePath());
}

// Where a page's PDF goes unless the person chooses otherwise: the page
// title made a file name ("page" where it leaves nothing) with ".pdf", in
// the Documents folder when it exists, else in the home folder.
inline QString DefaultPdfPath(const QString& title, const QString& documents, const QString& home) {
  return QDir(OfferedFolder(QString(), documents, home))
      .filePath(OfferedFileName(title, QStringLiteral("page"), QStringLiteral(".pdf")));
}
inline QString DefaultPdfPath(const QString& title) {
  return DefaultPdfPath(title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                        QDir::homePath());
}

}  // namespace zant::qt
