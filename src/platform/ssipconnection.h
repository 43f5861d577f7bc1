#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>

class QSocketNotifier;

namespace k04d {

// A connection to speech-dispatcher's Unix socket speaking its text protocol
// (SSIP): lines end in CRLF; an answer is "NNN-text" lines ended by one
// "NNN text" line. Answers to commands come in the order the commands were
// sent; events (codes 7xx: a message began, ended, was cancelled) come whenever
// the server likes, even between the lines of an answer. Nothing here blocks:
// the socket is non-blocking and watched by the event loop.
class SsipConnection : public QObject
{
    Q_OBJECT
public:
    enum class Opened {
        Connected,
        NobodyListens, // no socket there, or nothing behind it
        Busy,          // the server takes no more connections just now
        Failed,
    };

    explicit SsipConnection(QObject *parent = nullptr);
    ~SsipConnection() override;

    Opened open(const QString &socketPath);
    bool isOpen() const { return m_fd >= 0; }
    // Sends one command line; the line end is added here.
    void send(const QByteArray &command);
    // Hands over what is still unsent as far as the socket takes it at once,
    // then closes; never waits for the server.
    void close(const QByteArray &lastCommands = QByteArray());

    // A text as one message body: line ends inside it become spaces (a text is
    // one utterance, and a line of its own holding "." would end the message
    // early and let the rest be read as commands), a leading "." is doubled as
    // the protocol asks, and the "." line that ends the message follows.
    static QByteArray messageBody(const QString &text);

signals:
    // One whole answer or event: its code and the text of each of its lines,
    // the final line's last ("OK MESSAGE QUEUED").
    void answered(int code, const QList<QByteArray> &lines);
    void eventArrived(int code, const QList<QByteArray> &lines);
    // The server hung up, or sent something that is not the protocol.
    void lost();

private:
    void readSome();
    void writeSome();
    bool takeLine(const QByteArray &line);
    void fail();

    int m_fd = -1;
    QSocketNotifier *m_reader = nullptr;
    QSocketNotifier *m_writer = nullptr;
    QByteArray m_in;
    QByteArray m_out;
    QList<QByteArray> m_answer; // the lines of an answer so far
    QList<QByteArray> m_event;  // the lines of an event so far
};

} // namespace k04d
