#pragma once
#include <QString>

namespace k04d::test {

// A folder where no new file can be made while the files already in it stay
// writable, as the history may meet it: a folder made read-only (mode 555), or
// a full disk (a small tmpfs, filled).
class UnwritablePlace
{
public:
    enum class Kind { ReadOnlyFolder, FullDisk };

    // Makes `folder`. For a full disk a small tmpfs is mounted on the folder above
    // it first, in a mount namespace of this process's own, so nothing outside sees it.
    UnwritablePlace(Kind kind, const QString &folder);
    ~UnwritablePlace();
    UnwritablePlace(const UnwritablePlace &) = delete;
    UnwritablePlace &operator=(const UnwritablePlace &) = delete;

    // Why the place cannot be made here (for QSKIP); empty when it can.
    QString unavailable() const { return m_unavailable; }
    // Copies of the program must meet a read-only folder as another user than
    // root, who writes in any folder.
    bool copiesRunAsNobody() const { return m_asNobody; }
    // Gives the folder and the files made in it so far to the user the copies run as.
    void handOver();
    // From now on no new file can be made in the folder.
    void shut();
    // What the program's notices say of such a place.
    QString reason() const;

private:
    Kind m_kind;
    QString m_folder;
    QString m_mountPoint; // the tmpfs of a full disk
    bool m_asNobody = false;
    QString m_unavailable;
};

} // namespace k04d::test
