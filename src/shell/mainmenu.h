#pragma once
#include "forms/controls.h"
#include "record/exercise.h"

#include <QMainWindow>

namespace k04d {

// The window "alap": the main menu with one picture button per exercise.
class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    MainMenu();

    // The load step, run each time the menu is opened.
    void load();

    const Controls &controls() const { return m_controls; }

    static QString howToText();
    // Beside each picture button, the missed items of its exercise due today (both
    // variants); heard with the button's name. Once the history has been read.
    void showDueCounts();
    // "Mistakes due: 3", what a screen reader hears after the button's name.
    static QString dueCountText(int count);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openExercise(Exercise exercise);
    void about();

    Controls m_controls;
};

} // namespace k04d
