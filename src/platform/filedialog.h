#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace k04d {

// Asks where to save a file (the desktop's file dialog); empty when the learner
// cancelled. `suggested` is the file name or path offered, `filter` the
// dialog's file-type line ("CSV (*.csv)").
QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter);

// Tests answer the dialog instead: the chooser gets the title and the
// suggested name and returns the path (empty for Cancel).
using SaveFileChooser = std::function<QString(const QString &title, const QString &suggested)>;
void setSaveFileChooser(SaveFileChooser chooser);

// Asks for a folder to open (the desktop's folder dialog), starting in
// `start`; empty when the user cancelled. Tests answer it as above: the
// chooser gets the title and `start`.
QString askFolder(QWidget *parent, const QString &title, const QString &start);
void setFolderChooser(SaveFileChooser chooser);

} // namespace k04d
