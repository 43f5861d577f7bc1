#include "platform/speech.h"

#include "platform/qtspeech.h"

namespace k04d {

namespace {

QtSpeech *&backend()
{
    static QtSpeech *created = nullptr;
    return created;
}

Speech *&standIn()
{
    static Speech *installed = nullptr;
    return installed;
}

} // namespace

void Speech::setState(State state, const QString &reason)
{
    if (state == m_state && reason == m_reason)
        return;
    m_state = state;
    m_reason = reason;
    emit stateChanged();
}

Speech &speech()
{
    if (standIn())
        return *standIn();
    // Never deleted: a speech thread that hangs must not be waited for at exit.
    if (!backend())
        backend() = new QtSpeech;
    return *backend();
}

void useSpeech(Speech *replacement)
{
    standIn() = replacement;
}

void stopSpeech()
{
    if (standIn())
        standIn()->stop();
    else if (backend())
        backend()->stop();
}

void shutDownSpeech()
{
    if (backend())
        backend()->shutDown();
}

bool speechThreadStuck()
{
    return backend() && backend()->threadStuck();
}

void RecordingSpeech::say(const QString &hungarian)
{
    if (state() != State::Unavailable)
        said.append(hungarian);
}

} // namespace k04d
