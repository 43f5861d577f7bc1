#pragma once
#include "forms/accessibletext.h"
#include "frame/drillengine.h"
#include "frame/exercisewindow.h"
#include "shell/translatekey.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace k04d {

// Where one drill window departs from the others: exercise 1a's own texts
// after Start and at the end of a run. The English texts are marked in the
// window's translation context; the titles are Hungarian and stay as they are.
struct DrillParticulars {
    const char *startTitle = nullptr;    // Title from Start on, when the drill sets its own
    const char *startMsgWrong = nullptr; // the wrong-answer text from Start on
    const char *endText = nullptr;       // end-of-run message; nullptr: MsgAccomplished
    const char *endTitle = nullptr;      // its title; nullptr: Title
    MessageIcon endIcon = MessageIcon::Exclamation;
    bool solutionAfterRun = false;       // Solution stays enabled once the run is over
};

// One drill window: its own controls, its words and its few particulars.
struct DrillSettings {
    std::span<const ControlSpec> design; // the window's own controls
    std::span<const DrillItem> items;
    std::span<const grammar::ItemRule> rules; // the rule of each item, by the same index
    int normalSize;
    const char *invitation; // the label that offers the Plus variant
    const char *log;        // a label (1a, 1b) or a scrolling box (2a, 2b, 2c)
    KeyTable questionKeys;  // empty: keys go in as typed
    KeyTable answerKeys;
    DrillParticulars particulars = {};
    std::span<const AccessibleText> accessibleTexts = {}; // labels that name the boxes
};

// The window of exercises 1a to 2c. Start, Next, Solution and Plus drive the
// drill engine and show what it says in the boxes, the log and the buttons.
class DrillWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    DrillWindow(Exercise exercise, const DrillSettings &settings);

    const DrillEngine &engine() const { return m_engine; }
    QLineEdit *questionBox() const { return m_question; }
    QLineEdit *answerBox() const { return m_answer; }
    QPushButton *plusButton() const { return m_plus; }
    QLabel *plusInvitation() const { return m_invitation; }
    QString logText() const;

protected:
    void fillContent() override;
    void finishLoad() override;
    QWidget *focusTarget() const override;
    bool plusOnDisplay() const override { return m_engine.PlusMode == 1; }
    void startPractise(const QList<MissedItem> &items) override;

private:
    void start();
    // What Start and Practise mistakes share once the engine has drawn:
    // the first item on display, the buttons of a running drill.
    void showFirstItem(const QString &news);
    // The item on display, told to the recorder.
    void recordShown();
    void next();
    void solution();
    void plus();
    void AcceptAnswer();
    void ResetExercise();
    void endOfRun();
    void setLog(const QString &text);
    // What a screen reader hears with the answer box: the question word, if
    // the window shows one, and the word to complete.
    QString spokenQuestion() const;
    QString spokenReport() const override;

    DrillParticulars m_particulars;
    DrillEngine m_engine;
    QLineEdit *m_question;
    QLineEdit *m_answer;
    QPushButton *m_plus;
    QLabel *m_invitation;
    QLabel *m_logLabel;
    QPlainTextEdit *m_logBox;
    QString m_questionWord;
};

} // namespace k04d
