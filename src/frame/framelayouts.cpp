/*
 * Holds one FrameLayout row per exercise window, and frameLayout picks a row by the exercise's
 * value, so the rows keep the order of Exercise. Rows share How-to paragraphs, go-to name columns,
 * colours and the go-to label place through the constants above the table, and differ where the
 * windows' controls differ. The drills 1a to 2c have Assist and Plus, while windows 3, 4 and 5
 * have neither and use kNone for those places. Strings are marked with QT_TRANSLATE_NOOP so they
 * are picked up for translation but stay untranslated here; each heading is marked in its window's
 * own context.
 */
#include "frame/framelayout.h"

#include <QtGlobal>

namespace k04d {

namespace {

// Paragraphs of the How-to messages; joined with empty lines at show time.
constexpr const char *kHowToA =
    QT_TRANSLATE_NOOP("ExerciseWindow", "Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.");
// Like A but also names the Next button; used by 1b and 3, while 1a, 2a, 2b and 2c use A.
constexpr const char *kHowToB =
    QT_TRANSLATE_NOOP("ExerciseWindow", "Click the \"Start\" button and put your solution. Then click on the \"Next\" button or press the \"Enter\" key. Go on.");
// The gap wordings: C for window 4, and D, which adds Next, for window 5.
constexpr const char *kHowToC =
    QT_TRANSLATE_NOOP("ExerciseWindow", "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
// Window 5's paragraph; it adds the Next button to C.
constexpr const char *kHowToD =
    QT_TRANSLATE_NOOP("ExerciseWindow", "Click the \"Start\" button and put your solution in any of the gaps. Then click on the \"Next\" button or press the \"Enter\" key. Go on.");
// Only window 3 has this paragraph, between B and F.
constexpr const char *kHowToE =
    QT_TRANSLATE_NOOP("ExerciseWindow", "If you want to see the main words to be used in the sentence, click the picture.");
// The last paragraph of every window's How-to; a row with two paragraphs leaves its third howTo
// slot null.
constexpr const char *kHowToF =
    QT_TRANSLATE_NOOP("ExerciseWindow", "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want that information to desappear, click again.");

// At index i, the name of the control that opens exercise i. Here 1a's own button is Command12 and
// 1b's is Command9. These names must not clash with the frame's fixed Command1, Command2, Command3
// and Command13 or with the row's solution, assist and plus names; in 1a those are Command15,
// Command14 and Command16.
constexpr std::array<const char *, 8> kGoTo1a{"Command12", "Command9", "Command5", "Command10",
                                              "Command11", "Command6", "Command7", "Command8"};
// Differs from kGoToOthers only at indexes 0 and 1: here 1a's button is Command9 and the window's
// own, 1b, is Command10.
constexpr std::array<const char *, 8> kGoTo1b{"Command9", "Command10", "Command5", "Command11",
                                              "Command12", "Command6", "Command7", "Command8"};
// For windows 2a to 5; their own button sits at their own index, e.g. Command12 for 2c, and
// frameDesignTop disables it.
constexpr std::array<const char *, 8> kGoToOthers{"Command10", "Command9", "Command5", "Command11",
                                                  "Command12", "Command6", "Command7", "Command8"};

// The Assist and Plus place of windows without those buttons; frameDesignBottom skips them by
// their null names, so this place is never used.
constexpr Place kNone{0, 0, 0, 0};
// The background of 1a and 1b; kDrillBack2 is that of 2a, 2b and 2c, and kGrey that of 3, 4 and 5.
constexpr Colour kDrillBack1 = 0x00BBCCDD;
constexpr Colour kDrillBack2 = 0x00DDEEEE;
constexpr Colour kGrey = 0x00E0E0E0;
// The go-to label's place in most rows; 1b and 5 give a place of their own.
constexpr Place kGoToLabel{4800, 120, 2055, 375};

// clang-format off
constexpr FrameLayout kLayouts[] = {
    {.name = "k04d1a", .context = "Exercise1a", .exercise = Exercise::E1a, .captionSuffix = ": 1/a",
     .back = kDrillBack1, .fore = kWindowText,
     .solution = "Command15", .assist = "Command14", .plus = "Command16", .hintLine = "Label6",
     .goTo = kGoTo1a, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1095, 495}, .solutionPlace = {1080, 0, 1215, 495}, .close = {2280, 0, 1095, 495},
     .next = {3960, 4680, 1215, 495}, .charButton = {120, 4920, 855, 495},
     .assistPlace = {120, 4320, 1095, 495}, .plusPlace = {7320, 4800, 735, 495},
     .solutionBack = kDefault, .nextBack = kWindowBackground,
     .goToLabel = kGoToLabel, .goToLabelFore = 0x00000000, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise1a", "1/a.   Put in the right endings:"), .headingPlace = {360, 1080, 3615, 375}, .headingFlags = None,
     .charFocus = CharFocus::AnswerBox,
     .howTo = {kHowToA, kHowToF}, .howToEndsWithBreaks = true},
    {.name = "k04d1b", .context = "Exercise1b", .exercise = Exercise::E1b, .captionSuffix = ": 1/b.",
     .back = kDrillBack1, .fore = kWindowText,
     .solution = "Command15", .assist = "Command16", .plus = "Command14", .hintLine = "Label6",
     .goTo = kGoTo1b, .goTo5Back = 0x00C0E0FF,
     .start = {0, 0, 1095, 495}, .solutionPlace = {1080, 0, 1215, 495}, .close = {2280, 0, 1215, 495},
     .next = {3840, 4560, 1215, 495}, .charButton = {120, 4920, 855, 495},
     .assistPlace = {120, 4320, 1095, 495}, .plusPlace = {7320, 4800, 735, 495},
     .solutionBack = kDefault, .nextBack = kWindowBackground,
     .goToLabel = {4920, 120, 1815, 375}, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise1b", "1/b.   Put in the right endings:"), .headingPlace = {360, 960, 4095, 375}, .headingFlags = None,
     .charFocus = CharFocus::AnswerBox,
     .howTo = {kHowToB, kHowToF}},
    {.name = "k04d2a", .context = "Exercise2a", .exercise = Exercise::E2a, .captionSuffix = ": 2/a.",
     .back = kDrillBack2, .fore = kWindowText,
     .solution = "Command15", .assist = "Command16", .plus = "Command14", .hintLine = "Label6",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1215, 495}, .solutionPlace = {1200, 0, 1215, 495}, .close = {2400, 0, 1215, 495},
     .next = {3840, 4560, 1215, 495}, .charButton = {120, 4800, 855, 495},
     .assistPlace = {120, 4200, 1095, 495}, .plusPlace = {7200, 4800, 735, 495},
     .solutionBack = kDefault, .nextBack = kWindowBackground,
     .goToLabel = kGoToLabel, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise2a", "2/a.   Put in the right endings:"), .headingPlace = {120, 840, 3375, 375}, .headingFlags = None,
     .charFocus = CharFocus::Stay,
     .howTo = {kHowToA, kHowToF}},
    {.name = "k04d2b", .context = "Exercise2b", .exercise = Exercise::E2b, .captionSuffix = ": 2/b.",
     .back = kDrillBack2, .fore = kWindowText,
     .solution = "Command15", .assist = "Command16", .plus = "Command14", .hintLine = "Label6",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1215, 495}, .solutionPlace = {1200, 0, 1215, 495}, .close = {2400, 0, 1215, 495},
     .next = {3840, 4560, 1215, 495}, .charButton = {120, 4800, 855, 495},
     .assistPlace = {120, 4200, 1095, 495}, .plusPlace = {7200, 4800, 735, 495},
     .solutionBack = kDefault, .nextBack = kWindowBackground,
     .goToLabel = kGoToLabel, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise2b", "2/b. Put in the right endings:"), .headingPlace = {120, 840, 3255, 495}, .headingFlags = None,
     .charFocus = CharFocus::Stay,
     .howTo = {kHowToA, kHowToF}},
    {.name = "k04d2c", .context = "Exercise2c", .exercise = Exercise::E2c, .captionSuffix = ": 2/c.",
     .back = kDrillBack2, .fore = kWindowText,
     .solution = "Command15", .assist = "Command16", .plus = "Command14", .hintLine = "Label6",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1215, 495}, .solutionPlace = {1200, 0, 1215, 495}, .close = {2400, 0, 1215, 495},
     .next = {3840, 4560, 1215, 495}, .charButton = {120, 4800, 855, 495},
     .assistPlace = {120, 4200, 1095, 495}, .plusPlace = {7200, 4800, 735, 495},
     .solutionBack = kDefault, .nextBack = kWindowBackground,
     .goToLabel = kGoToLabel, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise2c", "2/c. Put in the right endings:"), .headingPlace = {120, 960, 4095, 375}, .headingFlags = None,
     .charFocus = CharFocus::Stay,
     .howTo = {kHowToA, kHowToF}},
    {.name = "k04d3", .context = "Exercise3", .exercise = Exercise::E3, .captionSuffix = ": 3.",
     .back = kGrey, .fore = kWindowText,
     .solution = "Command14", .assist = nullptr, .plus = nullptr, .hintLine = "Label6",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1095, 495}, .solutionPlace = {1080, 0, 1215, 495}, .close = {2280, 0, 1095, 495},
     .next = {3840, 4800, 1215, 495}, .charButton = {120, 4920, 855, 495},
     .assistPlace = kNone, .plusPlace = kNone,
     .solutionBack = kWindowBackground, .nextBack = kWindowBackground,
     .goToLabel = kGoToLabel, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise3", "3.   Make sentences according to the pictures:"), .headingPlace = {240, 720, 6255, 495}, .headingFlags = None,
     .charFocus = CharFocus::AnswerWhenShown,
     .howTo = {kHowToB, kHowToE, kHowToF}},
    {.name = "k04d4", .context = "Exercise4", .exercise = Exercise::E4, .captionSuffix = ": 4.",
     .back = kGrey, .fore = kWindowText,
     .solution = "Command14", .assist = nullptr, .plus = nullptr, .hintLine = "Label3",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1095, 495}, .solutionPlace = {1080, 0, 1215, 495}, .close = {2280, 0, 1095, 495},
     .next = {3720, 4560, 1215, 495}, .charButton = {120, 4920, 975, 495},
     .assistPlace = kNone, .plusPlace = kNone,
     .solutionBack = kDefault, .nextBack = kDefault,
     .goToLabel = kGoToLabel, .goToLabelFore = kWindowText, .goToLabelFlags = Centred,
     .heading = QT_TRANSLATE_NOOP("Exercise4", "4. Fill in the gaps:"), .headingPlace = {240, 1080, 2895, 375}, .headingFlags = None,
     .charFocus = CharFocus::CurrentGap,
     .howTo = {kHowToC, kHowToF}},
    {.name = "k04d5", .context = "Exercise5", .exercise = Exercise::E5, .captionSuffix = ": 5.",
     .back = kGrey, .fore = 0x00C0E0FF,
     .solution = "Command14", .assist = nullptr, .plus = nullptr, .hintLine = "Label3",
     .goTo = kGoToOthers, .goTo5Back = kWindowBackground,
     .start = {0, 0, 1095, 495}, .solutionPlace = {1080, 0, 1215, 495}, .close = {2280, 0, 1095, 495},
     .next = {4080, 4800, 1095, 495}, .charButton = {120, 4920, 855, 495},
     .assistPlace = kNone, .plusPlace = kNone,
     .solutionBack = kDefault, .nextBack = kDefault,
     .goToLabel = {4920, 120, 1935, 375}, .goToLabelFore = kWindowText, .goToLabelFlags = Centred | Opaque,
     .heading = QT_TRANSLATE_NOOP("Exercise5", "5. Fill in the gaps:"), .headingPlace = {240, 720, 2895, 495}, .headingFlags = Opaque,
     .charFocus = CharFocus::OnFocusToGap,
     .howTo = {kHowToD, kHowToF}},
};
// clang-format on

} // namespace

// Indexes the table by the exercise's value, so row k must be the exercise whose value is k. Each
// row's .exercise field names its exercise, which makes a reordered row show up as a mismatch
// between its position and that field.
const FrameLayout &frameLayout(Exercise exercise)
{
    return kLayouts[static_cast<int>(exercise)];
}

} // namespace k04d
