#pragma once
// A benchmark keeps the runs it finishes in a folder of its own that goes with
// it, never in the history of whoever runs it.

#include "history/runlog.h"

#include <QTemporaryDir>

namespace k04d::bench {

class TemporaryHistory
{
public:
    TemporaryHistory() { RunLog::instance().keepIn(m_folder.path()); }

private:
    QTemporaryDir m_folder;
};

} // namespace k04d::bench
