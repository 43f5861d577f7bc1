// The class view's reading of a folder and its buttons: Export summary and
// Open another folder.
#include "shell/classwindow.h"

#include "forms/reachablebutton.h"
#include "classview/classexport.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "shell/celltablemodel.h"
#include "shell/classrows.h"
#include "shell/language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QTableView>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ClassWindow", text);
}

} // namespace

void ClassWindow::openFolder(const QString &folder)
{
    // Read here and now, as it is bounded: a file too large to be a learner's
    // is not read, a foreign one only at its start (bench_class: 30 learners'
    // files with 10,000 runs between them).
    m_read = readClassFolder(folder, availableLanguages());
    m_exercises = summariseClass(m_read.files);

    m_summary->setText(classSummaryLine(m_read, m_exercises));
    m_status->clear();
    m_exerciseModel->setRows(exerciseRows(m_exercises));
    m_fileModel->setRows(fileRows(m_read));
    m_exerciseList->resizeColumnsToContents();
    m_fileList->resizeColumnsToContents();
    if (!m_exercises.isEmpty())
        m_exerciseList->selectionModel()->setCurrentIndex(m_exerciseModel->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    showMissedOfSelection();
    updateButtons();
}

void ClassWindow::exportSummary()
{
    const QString suggested = QDir::home().filePath(
        QStringLiteral("kvatoli04-class-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path = askSaveFileName(this, translated(QT_TRANSLATE_NOOP("ClassWindow", "Export the class summary")),
                                         suggested, translated(QT_TRANSLATE_NOOP("ClassWindow", "CSV files (*.csv)")));
    if (path.isEmpty())
        return;
    QString error;
    if (!saveClassSummary(path, m_exercises, currentLanguage(), &error)) {
        showMessage(this,
                    translated(QT_TRANSLATE_NOOP("ClassWindow", "The summary could not be saved in %1: %2")).arg(path, error),
                    windowTitle(), MessageIcon::Exclamation);
        return;
    }
    tell(translated(QT_TRANSLATE_NOOP("ClassWindow", "Summary exported to %1.")).arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::chooseFolder()
{
    const QString folder = askFolder(
        this, translated(QT_TRANSLATE_NOOP("ClassWindow", "Open the folder of a class's results")), m_read.path);
    if (folder.isEmpty())
        return;
    openFolder(folder);
    prepareOpening();
    tell(m_summary->text());
}

} // namespace k04d
