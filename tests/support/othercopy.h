#pragma once
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace k04d::test {

// The test binary run again, with --child and the arguments, as another copy of
// the program that keeps the same history.
struct OtherCopyOptions {
    QByteArray killAt; // K04D_STORE_KILL_AT: the point of a write where the copy is killed
    bool asNobody = false; // run as the unprivileged user nobody (root may write anywhere)
};
std::unique_ptr<QProcess> startOtherCopy(const QStringList &arguments, const OtherCopyOptions &options = {});

// What the test binary does when started with --child (its main() calls it).
int otherCopyMain(const QStringList &arguments);

// The user and group a copy runs as with asNobody.
uid_t nobodyUser();
gid_t nobodyGroup();

// The next line the copy writes to its standard output, without its break;
// nothing when it ends or falls silent first.
QByteArray nextLine(QProcess &copy, int milliseconds = 30000);

} // namespace k04d::test
