#pragma once
#include "forms/controls.h"
#include "forms/controlspec.h"
#include "frame/framelayout.h"
#include "grammar/diagnosis.h"
#include "history/runrecorder.h"
#include "platform/messagebox.h"
#include "history/runrecorder.h"
#include "record/reviewboxes.h"
#include "shell/translatekey.h"

#include <QMainWindow>
#include <span>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace k04d {

class PractiseMenu;
class ExplainMenu;
class Announcer;
class ReadAloudMenu;

// What every exercise window shares: its frame of controls and menus, the load
// step, navigation, the How-to, wrong-answer and solution messages, the Char
// button and Enter. An exercise adds its own design and fills in the hooks.
class ExerciseWindow : public QMainWindow
{
    Q_OBJECT
public:
    ExerciseWindow(Exercise exercise, std::span<const ControlSpec> ownDesign);

    // The load step, run once after construction.
    void load();

    const Controls &controls() const { return m_controls; }
    const FrameLayout &frame() const { return m_layout; }

    QPushButton *startButton() const;
    // What Start says it does, without the news it may be heard with once.
    QString startDescription() const { return m_startDescription; }
    // Start reads "&Restart" once a run has ended and "&Start" again after Plus;
    // the caption, in the language on screen, is the window's record of it.
    void showRestartOnStart(bool restart);
    bool startShowsRestart() const;
    QPushButton *nextButton() const;
    QPushButton *solutionButton() const;
    QPushButton *charButton() const;
    QLabel *hintLine() const;
    QAction *onTopItem() const { return m_onTop; }

    // Beep and the wrong-answer text; windows with a focus rule then focus their target.
    // With Explain mistakes on, what the answer got wrong (`why`) stands below the text.
    void showWrongAnswer(const grammar::Diagnosis &why);
    // The solution message, then the focus target. Read aloud says `heard`, or
    // the solution itself when `heard` is empty. With Explain mistakes on, the
    // explanation of `rule` stands below the solution; it is never read aloud.
    void showSolution(const QString &solution, const grammar::ItemRule &rule, const QString &heard = QString());
    // Gives a Hungarian text that the window has just confirmed to Read aloud.
    void sayAloud(const QString &hungarian);
    ReadAloudMenu *readAloudMenu() const { return m_readAloud; }
    QAction *explainItem() const;
    // A message box with the window's title (the current Title).
    void message(const QString &text, MessageIcon icon);

    // What a screen reader hears beyond the controls' names; Ctrl+L says spokenReport().
    Announcer *announcer() const { return m_announcer; }
    // Gives the focus to a control only when it can take it.
    static bool focusIfPossible(QWidget *control);

    QString howToText() const;

    // The window's runs, as the run log and the Options menu see them.
    RunRecorder &recorder() { return m_recorder; }
    bool runGoing() const { return m_recorder.running(); }
    // The mistakes a practise run would ask now: those of the variant on display.
    QList<MissedItem> waitingMistakes() const;
    // The boxes of the variant on display.
    const ReviewSet &reviewSet() const;
    // Options -> Practise mistakes: a practise run over the waiting mistakes, at once.
    void practiseMistakes();
    QAction *practiseItem() const;
    // Follows a change of the variant on display or of the run going.
    void updatePractiseItem();
    // What Ctrl+L says first: the last finished run's counts and the
    // mistakes due; empty before this window finished a run.
    QString scoreReport() const;

protected:
    // The run going is over and goes to the run log; returns what the window
    // tells beside its end-of-run message: after a practise run that leaves
    // nothing due, that none is due now and when the next ones are; else nothing.
    QString finishRun();
    // Once the end-of-run box has closed: the score and the mistakes now
    // waiting, as Ctrl+L says them, heard with Start, where the focus comes
    // back (said at once where Start already has it).
    void sayRunEnd();
    // Heard when a practise run opens: how many items it asks.
    static QString practiseOpening(int items);
    // Ctrl+L's report of a window: the score first, then `report`.
    QString withScore(const QString &report) const;

    // The exercise's content steps of the load step.
    virtual void fillContent() {}
    // The exercise's closing step of the load step.
    virtual void finishLoad() {}
    // Where the focus goes after a message: an answer box or the current gap.
    virtual QWidget *focusTarget() const = 0;
    // Whether ShowWrongAnswer moves the focus back to the target itself.
    virtual bool wrongAnswerFocuses() const { return false; }
    // The drills' extended variant is on display.
    virtual bool plusOnDisplay() const { return false; }
    // Begins a run of the kind Mistakes over `items` (never empty).
    virtual void startPractise(const QList<MissedItem> &items) = 0;
    // What Ctrl+L says: the answers so far and the count.
    virtual QString spokenReport() const { return QString(); }
    // Typed characters go through `table`; a letter the key did not give as
    // typed is said, as the screen reader echoes only the key.
    void translateKeys(QLineEdit *box, KeyTable table);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void connectFrame();
    void toggleTopmost();
    void about();
    void showHowTo();
    void charButtonPressed();
    void goTo(Exercise target);

    const FrameLayout &m_layout;
    Controls m_controls;
    QAction *m_onTop = nullptr;
    ReadAloudMenu *m_readAloud = nullptr;
    RunRecorder m_recorder;
    ExplainMenu *m_explain = nullptr;
    PractiseMenu *m_practise = nullptr;
    Announcer *m_announcer = nullptr;
    QString m_startDescription;
    bool m_onTopChecked = false;
    bool m_wasActive = false;
};

} // namespace k04d
