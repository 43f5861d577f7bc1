#include "platform/speech.h"

#include "platform/speechdispatcher.h"

namespace k04d {

namespace {

SpeechDispatcher *&backend()
{
    static SpeechDispatcher *created = nullptr;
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
    // An unchanged state and reason emit nothing, so stateChanged always marks a real change.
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
    // Never deleted: it lives as long as the program.
    if (!backend())
        backend() = new SpeechDispatcher;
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

void RecordingSpeech::say(const QString &hungarian)
{
    if (state() != State::Unavailable)
        said.append(hungarian);
}

} // namespace k04d
