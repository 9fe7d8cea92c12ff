// The builder's save dialog: the extension of its filter is added to a name
// typed without one, so its question about replacing a file names the file
// the save writes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "manual/ManualCommands.h"
#include "manual/ui/SaveDialog.h"
#include "support/TempDir.h"

namespace zant {
namespace {

TEST(SaveDialog, TheFiltersExtensionIsTheDialogsOwn) {
  const struct {
    const char* filter;
    const char* extension;
  } cases[] = {{kManualSaveFilter, "html"}, {kManualPdfFilter, "pdf"}, {"All files (*)", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ui::FilterExtension(c.filter), QString::fromLatin1(c.extension)) << c.filter;
  }
}

TEST(SaveDialog, ANameTypedWithoutExtensionIsAskedAboutWithIt) {
  for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    test::TempDir dir;
    const std::string existing = dir.Write("manual.html", "older");
    const std::unique_ptr<QFileDialog> dialog = ui::MakeSaveDialog(kManualSaveFilter, nullptr);
    dialog->setDirectory(QString::fromStdString(dir.path()));
    dialog->selectFile(QStringLiteral("manual"));
    EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString(existing)});

    // Answers the dialog's question once it is up.
    QString asked;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      asked = box->text();
      box->button(answer)->click();
    });
    answerer.start(0);
    QSignalSpy chosen(dialog.get(), &QFileDialog::fileSelected);
    dialog->show();
    QMetaObject::invokeMethod(dialog.get(), "accept");  // its Save button
    answerer.stop();

    EXPECT_TRUE(asked.startsWith(QStringLiteral("manual.html already exists")))
        << asked.toStdString();
    ASSERT_EQ(chosen.count(), answer == QMessageBox::Yes ? 1 : 0);
    if (answer == QMessageBox::Yes) {
      EXPECT_EQ(chosen.front().front().toString(), QString::fromStdString(existing));
    }
  }
}

}  // namespace
}  // namespace zant
