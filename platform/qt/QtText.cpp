/*
 * Decodes bytes as UTF-8 and, after any error, decodes the whole text again as Latin-1.
 */
#include "platform/qt/QtText.h"

#include <QStringDecoder>

namespace zant::qt {

QString ToQ(const std::string& text) {
  // Stateless makes a sequence cut off at the end an error: "caf" plus byte E9 becomes "café"
  // through Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ToQ(const std::vector<std::string>& texts) {
  QStringList converted;
  converted.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) converted.push_back(ToQ(text));
  return converted;
}

std::string FromQ(const QString& text) {
  return text.toStdString();
}

}  // namespace zant::qt
