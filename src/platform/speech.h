#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

namespace k04d {

// A voice that reads Hungarian aloud. Saying never blocks the caller: a new
// text stops the one being spoken. A voice may turn out to be unavailable (no
// speech service, no Hungarian voice, a service that stopped answering); then it
// says nothing and gives the reason.
class Speech : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Unknown,    // not asked yet, or still starting
        Available,  // a Hungarian voice is ready
        Unavailable // see reason()
    };

    // Starts the voice in the background when it has not been started yet.
    virtual void prepare() {}
    virtual void say(const QString &hungarian) = 0;
    virtual void stop() = 0;

    State state() const { return m_state; }
    // Why the voice is unavailable: what the learner can install, in the
    // language on screen (the Debian package names stay as they are).
    QString reason() const { return m_reason; }

signals:
    void stateChanged();

protected:
    void setState(State state, const QString &reason = QString());

private:
    State m_state = State::Unknown;
    QString m_reason;
};

// The program's voice: the speech-dispatcher client, created on first call without
// starting anything, unless a stand-in was installed.
Speech &speech();
// Tests put a stand-in in the backend's place; nullptr gives the backend back.
void useSpeech(Speech *standIn);
// Stops what is being said, without starting a voice that was never used.
void stopSpeech();
// At the end of the program: stops speaking and lets the backend go, never
// waiting for a service that does not answer.
void shutDownSpeech();

// Records what would be said, for tests.
class RecordingSpeech : public Speech
{
    Q_OBJECT
public:
    QStringList said;
    int stops = 0;
    int prepared = 0;

    void prepare() override { ++prepared; }
    void say(const QString &hungarian) override;
    void stop() override { ++stops; }
    // Lets a test play a voice that is missing or stopped answering.
    void makeUnavailable(const QString &reason) { setState(State::Unavailable, reason); }
    void makeAvailable() { setState(State::Available); }
};

} // namespace k04d
