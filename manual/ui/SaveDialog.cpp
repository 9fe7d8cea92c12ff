/*
 * Builds the save dialog from a filter string, which also supplies the default suffix.
 */
#include "manual/ui/SaveDialog.h"

#include <QRegularExpression>

#include "platform/qt/QtText.h"

namespace zant::ui {

QString FilterExtension(const std::string& filter) {
  // The first match decides: "HTML (*.html *.htm)" gives "html", while "*.*" has no word character
  // after the dot and gives no suffix.
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  const QRegularExpressionMatch match = pattern.match(qt::ToQ(filter));
  return match.hasMatch() ? match.captured(1) : QString();
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const std::string& filter, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString(), QString(), qt::ToQ(filter));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(FilterExtension(filter));
  return dialog;
}

}  // namespace zant::ui
