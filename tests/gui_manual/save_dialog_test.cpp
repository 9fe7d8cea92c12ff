// The builder's save dialog: the extension of its filter is added to a name
// typed without one, so its question about replacing a file names the file
// the save writes; it starts in the folder and with the name it is given.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "manual/ManualCommands.h"
#include "manual/ui/SaveDialog.h"
#include "platform/qt/OfferedFiles.h"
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

TEST(SaveDialog, StartsInTheFolderGivenWithTheNameMadeAFileName) {
  test::TempDir dir;
  const QString saved = QString::fromStdString(dir.MakeDir("manuals"));
  const QString elsewhere = qt::OfferedFolder(QString());  // Documents, else home
  const struct {
    std::string folder, name;
    QString expected;
  } cases[] = {
      {saved.toStdString(), "Guide", saved + QStringLiteral("/Guide.pdf")},
      {saved.toStdString(), "25.1.\u00A0Routine\u2060 Vacuuming",
       saved + QStringLiteral("/25.1. Routine Vacuuming.pdf")},
      {dir / "gone", "Guide", elsewhere + QStringLiteral("/Guide.pdf")},
      {"", "Untitled Manual", elsewhere + QStringLiteral("/Untitled Manual.pdf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QFileDialog> dialog =
        ui::MakeSaveDialog(kManualPdfFilter, nullptr, {c.folder, c.name});
    EXPECT_EQ(dialog->selectedFiles(), QStringList{c.expected});
  }
  // Save's dialog is given no start: no name, the dialog's own folder.
  const std::unique_ptr<QFileDialog> plain = ui::MakeSaveDialog(kManualSaveFilter, nullptr, {});
  const std::unique_ptr<QFileDialog> bare =
      std::make_unique<QFileDialog>(nullptr, QString(), QString(), QString());
  EXPECT_EQ(plain->directory(), bare->directory());
  EXPECT_EQ(plain->selectedFiles(), bare->selectedFiles());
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
