#pragma once
// The file dialog of the builder's Save and Save as PDF.

#include <QFileDialog>
#include <QString>
#include <memory>
#include <string>

#include "manual/ManualPort.h"

class QWidget;

namespace zant::ui {

// The extension a filter such as "HTML (*.html)" names, without its dot:
// "html". "" for a filter that names none.
QString FilterExtension(const std::string& filter);

// A save dialog with the filter, which adds the filter's extension to a name
// typed without one. Its own question about replacing a file then names the
// file the save writes, not the name as typed. It starts as `start` says
// (the name made a file name: no no-break space or invisible characters);
// an empty start leaves the dialog's own folder and an empty name.
std::unique_ptr<QFileDialog> MakeSaveDialog(const std::string& filter, QWidget* parent,
                                            const SaveStart& start = {});

}  // namespace zant::ui
