#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace k04d::test {

// Runs, lines and files for the tests of the kept history.

// A run whose first missed item carries `marker`, with the words and characters
// a typed answer may hold.
RunRecord makeRun(const QString &marker, int minute = 0, Exercise exercise = Exercise::E2a);
// The markers of the runs, in their order.
QStringList markers(const QList<RunRecord> &runs);

// A run as the history writes it, with its line break; the version line likewise.
QByteArray lineOf(const RunRecord &run);
QByteArray versionLine();

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Files kept aside by the history in `folder` (names starting with history-).
QStringList keptAside(const QString &folder);

// A home of its own for each test: HOME and XDG_STATE_HOME point into it, and
// the run log keeps its history there.
class TemporaryHome
{
public:
    // Empties the home and points the program at it (a test's init()).
    void reset();
    QString path() const { return m_home.path(); }
    QString filePath(const QString &name) const { return m_home.filePath(name); }
    // The history's folder and file.
    QString folder() const { return m_home.filePath(QStringLiteral("state/kvatoli04")); }
    QString historyPath() const { return folder() + QStringLiteral("/history.jsonl"); }
    // The file as the program writes it, with these runs.
    void makeHistory(const QList<RunRecord> &runs) const;

private:
    QTemporaryDir m_home;
};

} // namespace k04d::test
