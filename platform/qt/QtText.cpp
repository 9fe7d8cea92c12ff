/*
 * Decodes as UTF-8 first and falls back to Latin-1 for the whole text.
 */
#include "platform/qt/QtText.h"

#include <QStringDecoder>

namespace zant::qt {

QString ToQ(const std::string& text) {
  // Stateless makes a sequence cut off at the end an error.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQ(const QString& text) {
  return text.toStdString();
}

}  // namespace zant::qt
