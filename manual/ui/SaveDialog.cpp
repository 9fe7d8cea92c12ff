/*
 * Builds the save dialog from a single filter string: the extension read out of the filter becomes
 * the default suffix and also shapes the offered file name.
 */
#include "manual/ui/SaveDialog.h"

#include <QRegularExpression>

#include "manual/ManualCommands.h"
#include "platform/qt/OfferedFiles.h"
#include "platform/qt/QtText.h"

namespace zant::ui {

QString FilterExtension(const std::string& filter) {
  // Only the first pattern counts: "Web (*.html *.htm)" gives "html", while "*.*" has no word
  // character after the dot and gives "".
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  const QRegularExpressionMatch match = pattern.match(qt::ToQ(filter));
  return match.hasMatch() ? match.captured(1) : QString();
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const std::string& filter, QWidget* parent,
                                            const SaveStart& start) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString(), QString(), qt::ToQ(filter));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  const QString extension = FilterExtension(filter);
  dialog->setDefaultSuffix(extension);
  if (start.folder.empty() && start.name.empty()) return dialog;
  dialog->setDirectory(qt::OfferedFolder(qt::ToQ(start.folder)));
  if (!start.name.empty()) {
    // FilterExtension drops the dot, so it is put back here; without an extension the suffix stays
    // empty.
    dialog->selectFile(
        qt::OfferedFileName(qt::ToQ(start.name), qt::ToQ(UntitledManualStem()),
                            extension.isEmpty() ? QString() : QStringLiteral(".") + extension));
  }
  return dialog;
}

}  // namespace zant::ui
