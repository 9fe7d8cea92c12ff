#pragma once
// What a person's PDF tools see in a written PDF file: its text as
// pdftotext extracts it (the sheets apart) and its sheet count as pdfinfo
// reports it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zant::test {

inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every sheet, in order (pdftotext ends each with a form feed).
inline std::vector<std::string> PdfSheets(const std::string& pdf, bool layout = false) {
  QStringList arguments;
  if (layout) arguments << QStringLiteral("-layout");
  arguments << QString::fromStdString(pdf) << QStringLiteral("-");
  const QStringList sheets = RunTool(QStringLiteral("pdftotext"), arguments).split(QChar('\f'));
  std::vector<std::string> out;
  for (const QString& sheet : sheets) out.push_back(sheet.toStdString());
  // The text ends with a form feed: no sheet follows the last one.
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// The sheet count pdfinfo reports (0 when it cannot read the file).
inline int PdfPageCount(const std::string& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace zant::test
