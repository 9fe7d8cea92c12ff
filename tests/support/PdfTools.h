#pragma once
// What a person's PDF tools see in a written PDF file: its text as
// pdftotext extracts it (the sheets apart), where each word stands on its
// sheet, and its sheet count as pdfinfo reports it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// A word as pdftotext -bbox places it: its box in points from the sheet's
// top left corner.
struct PdfWord {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double Height() const { return bottom - top; }
};

struct PdfSheetWords {
  double width = 0, height = 0;  // points
  std::vector<PdfWord> words;
};

// Every sheet with its words, in order.
inline std::vector<PdfSheetWords> PdfWordBoxes(const std::string& pdf) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                     "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PdfSheetWords> sheets;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      sheets.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
    } else if (!sheets.empty()) {
      sheets.back().words.push_back({m.captured(7).toStdString(), m.captured(3).toDouble(),
                                     m.captured(4).toDouble(), m.captured(5).toDouble(),
                                     m.captured(6).toDouble()});
    }
  }
  return sheets;
}

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// How far the words keep from each edge of the sheet, in millimetres.
struct InkMargins {
  double left = 0, top = 0, right = 0, bottom = 0;
};
template <typename Keep>
InkMargins MarginsOf(const PdfSheetWords& sheet, Keep keep) {
  InkMargins m{sheet.width, sheet.height, sheet.width, sheet.height};
  for (const PdfWord& w : sheet.words) {
    if (!keep(w)) continue;
    m.left = std::min(m.left, w.left);
    m.top = std::min(m.top, w.top);
    m.right = std::min(m.right, sheet.width - w.right);
    m.bottom = std::min(m.bottom, sheet.height - w.bottom);
  }
  return {m.left / kPointsPerMm, m.top / kPointsPerMm, m.right / kPointsPerMm,
          m.bottom / kPointsPerMm};
}
inline InkMargins MarginsOf(const PdfSheetWords& sheet) {
  return MarginsOf(sheet, [](const PdfWord&) { return true; });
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
