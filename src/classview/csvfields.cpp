/*
 * Reads CSV records one at a time from a byte buffer. Each next() call starts at m_at, returns the
 * fields of one record, and leaves m_at at the start of the following line.
 */
#include "classview/csvfields.h"

namespace k04d {

std::optional<QStringList> CsvFields::next()
{
    QStringList fields;
    QByteArray field;
    const qsizetype size = m_bytes.size();
    for (;;) {
        field.clear();
        if (m_at < size && m_bytes[m_at] == '"') {
            ++m_at;
            for (;;) {
                const qsizetype quote = m_bytes.sliced(m_at).indexOf('"');
                // An opening quote with no closing one consumes the rest of the buffer, and no
                // record is returned.
                if (quote < 0) {
                    m_at = size;
                    return std::nullopt;
                }
                field.append(m_bytes.sliced(m_at, quote));
                m_at += quote + 1;
                // A doubled quote inside quotes is one literal quote: "a""b" yields a"b.
                if (m_at < size && m_bytes[m_at] == '"') {
                    field.append('"');
                    ++m_at;
                    continue;
                }
                break;
            }
        }
        // A plain field, or what follows a closing quote up to the next comma or line end.
        const qsizetype start = m_at;
        while (m_at < size && m_bytes[m_at] != ',' && m_bytes[m_at] != '\n')
            ++m_at;
        QByteArrayView rest = m_bytes.sliced(start, m_at - start);
        // A CR before the line feed or at the buffer's end is dropped, so CR LF and LF lines read
        // alike.
        if (m_at >= size || m_bytes[m_at] == '\n')
            if (rest.endsWith('\r'))
                rest.chop(1);
        field.append(rest);
        fields.append(QString::fromUtf8(field));
        if (m_at < size && m_bytes[m_at] == ',') {
            ++m_at;
            continue;
        }
        if (m_at < size)
            ++m_at; // the line feed
        return fields;
    }
}

} // namespace k04d
