#pragma once
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace k04d {

// Reads a CSV file record by record, as a spreadsheet writes it or Results
// does: fields plain or in quotes (quotes doubled inside), a record ending in
// LF or CR LF outside quotes, UTF-8. Lenient where RFC 4180 is strict (a quote
// inside a plain field is kept as it is), so that a file a spreadsheet saved
// again still reads. One pass over the bytes, nothing read twice.
class CsvFields
{
public:
    explicit CsvFields(QByteArrayView bytes, qsizetype from = 0)
        : m_bytes(bytes)
        , m_at(from)
    {
    }

    bool atEnd() const { return m_at >= m_bytes.size(); }
    // The next record's fields; nothing when its quote is never closed (the
    // rest of the file is then used up).
    std::optional<QStringList> next();

private:
    QByteArrayView m_bytes;
    qsizetype m_at;
};

} // namespace k04d
