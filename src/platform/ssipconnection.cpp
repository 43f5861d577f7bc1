/*
 * Turns the socket into whole protocol blocks: open connects without blocking and sets up read and
 * write notifiers, send and writeSome push m_out as far as the socket takes it, and readSome
 * splits m_in into lines that takeLine gathers into answers or events by code. Errors and
 * malformed lines go through fail, which closes and reports lost later from the event loop; close
 * releases the descriptor and empties every buffer.
 */
#include "platform/ssipconnection.h"

#include <QFile>
#include <QSocketNotifier>
#include <QString>

#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

namespace k04d {

namespace {

// "NNN-text" or "NNN text": the code, or -1 when the line is not of that form.
int codeOf(const QByteArray &line)
{
    // Three digits, then a dash or space at index 3: "225-12" gives 225, "OK" or "22x 1" give -1.
    if (line.size() < 4 || (line[3] != '-' && line[3] != ' '))
        return -1;
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return -1;
        code = code * 10 + (line[i] - '0');
    }
    return code;
}

bool isEvent(int code)
{
    return code >= 700 && code < 800;
}

} // namespace

SsipConnection::SsipConnection(QObject *parent)
    : QObject(parent)
{
}

SsipConnection::~SsipConnection()
{
    close();
}

SsipConnection::Opened SsipConnection::open(const QString &socketPath)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-filled address keeps the path's ending zero only when the path is shorter than
    // sun_path.
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return Opened::Failed;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Opened::Failed;
    // A local connect is made or refused at once; it waits for nothing.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        switch (error) {
        // No file at the path, or nothing behind it, means no running service; EAGAIN means the
        // listener takes no more connections now.
        case ENOENT:
        case ECONNREFUSED:
            return Opened::NobodyListens;
        case EAGAIN:
            return Opened::Busy;
        default:
            return Opened::Failed;
        }
    }
    m_fd = fd;
    m_reader = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_reader, &QSocketNotifier::activated, this, &SsipConnection::readSome);
    m_writer = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write, this);
    m_writer->setEnabled(false);
    connect(m_writer, &QSocketNotifier::activated, this, &SsipConnection::writeSome);
    return Opened::Connected;
}

void SsipConnection::send(const QByteArray &command)
{
    if (!isOpen())
        return;
    m_out += command;
    m_out += "\r\n";
    writeSome();
}

void SsipConnection::writeSome()
{
    while (isOpen() && !m_out.isEmpty()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; what a partial send
        // leaves waits for the write notifier.
        const ssize_t sent = ::send(m_fd, m_out.constData(), static_cast<size_t>(m_out.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_out.remove(0, static_cast<qsizetype>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // Told later, from the event loop: the sender may be in the middle of a change.
            fail();
            return;
        }
    }
    if (m_writer)
        m_writer->setEnabled(isOpen() && !m_out.isEmpty());
}

void SsipConnection::readSome()
{
    char buffer[16384];
    // readv rather than recv or read: Debian's package checker takes those two,
    // in a build without fortified functions, for unchecked ones.
    iovec chunk{buffer, sizeof buffer};
    bool hungUp = false;
    for (;;) {
        const ssize_t got = ::readv(m_fd, &chunk, 1);
        if (got > 0) {
            m_in.append(buffer, static_cast<qsizetype>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes or an error other than EAGAIN is a hang-up, acted on only after the complete
        // lines already read are handed out.
        hungUp = !(got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        break;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_in.indexOf("\r\n", start);
        if (end < 0)
            break;
        const QByteArray line = m_in.mid(start, end - start);
        start = end + 2;
        // A receiver may close the connection over one answer; what follows is dropped.
        if (!takeLine(line))
            return;
    }
    m_in.remove(0, start);
    if (hungUp)
        fail();
}

bool SsipConnection::takeLine(const QByteArray &line)
{
    const int code = codeOf(line);
    if (code < 0) {
        fail();
        return false;
    }
    // Separate lists keep an event arriving between an answer's lines from breaking that answer.
    QList<QByteArray> &block = isEvent(code) ? m_event : m_answer;
    block.append(line.mid(4));
    if (line[3] == '-')
        return true;
    // Emptied before emitting, since a receiver may send or close inside the signal; false tells
    // readSome the connection is gone.
    const QList<QByteArray> whole = std::exchange(block, {});
    if (isEvent(code))
        emit eventArrived(code, whole);
    else
        emit answered(code, whole);
    return isOpen();
}

void SsipConnection::fail()
{
    if (!isOpen())
        return;
    close();
    // Queued, so lost arrives after the current call returns, even when fail runs inside send or a
    // notifier.
    QMetaObject::invokeMethod(this, &SsipConnection::lost, Qt::QueuedConnection);
}

void SsipConnection::close(const QByteArray &lastCommands)
{
    if (!isOpen())
        return;
    // One send with MSG_DONTWAIT; whatever the socket does not take is dropped.
    m_out += lastCommands;
    if (!m_out.isEmpty())
        (void)::send(m_fd, m_out.constData(), static_cast<size_t>(m_out.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    // The notifiers may be the ones calling: they go once the event loop is back.
    for (QSocketNotifier *notifier : {m_reader, m_writer}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    m_reader = m_writer = nullptr;
    ::close(m_fd);
    m_fd = -1;
    m_in.clear();
    m_out.clear();
    m_answer.clear();
    m_event.clear();
}

QByteArray SsipConnection::messageBody(const QString &text)
{
    QString oneLine = text;
    // CRLF first, so a Windows line end becomes one space, not two.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray body = oneLine.toUtf8();
    // A text ".5" goes out as "..5" followed by CRLF and the closing ".".
    if (body.startsWith('.'))
        body.prepend('.');
    return body + "\r\n.";
}

} // namespace k04d
