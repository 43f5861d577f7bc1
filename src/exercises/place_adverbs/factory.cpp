/*
 * Builds the drill window of exercise 1a or 1b. Each window is given a design table of controls,
 * its item list with the rule list of the same indexes, the normal run size, the names of its
 * invitation and log labels, and the key table for its question box. The design rows name the
 * controls, and the window spec and kAccessibleTexts refer to those names, so renaming a row means
 * renaming its uses too. Only 1a passes its own particulars.
 */
#include "exercises/factories.h"
#include "exercises/place_adverbs/content.h"
#include "exercises/place_adverbs/rules.h"
#include "frame/drillwindow.h"

namespace k04d {

namespace {

// Fonts and colours are shared by both designs, so that the rows of 1a and 1b that match use the
// same values.
constexpr FontSpec kSuffixFont{"MS Sans Serif", 13.5, Bold};
constexpr FontSpec kLogFont{"MS Serif", 12, Bold};
constexpr FontSpec kBoxFont{"MS Serif", 13.5, Bold};
constexpr FontSpec kInvitationFont{"MS Sans Serif", 9.75, Bold};
// Only colours used in more than one row are named here; the suffix label's colour stays inline in
// each design.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kInvitationBack = 0x00DDEEFF;

// clang-format off
constexpr ControlSpec kDesign1a[] = {
    {"Label1", Kind::Label, "   -ba       -be", 4080, 600, 1095, 855, kSuffixFont, 0x006698CC, kWhite, Border},
    {"Label3", Kind::Label, "", 480, 1560, 8415, 1935, kLogFont, kWhite, kDefault, Border},
    {"Text1", Kind::Edit, "", 2160, 3840, 2895, 615, kBoxFont, kDefault, kDefault, RightAligned},
    {"Text2", Kind::Edit, "", 5040, 3840, 975, 615, kBoxFont, 0x006698CC, kWhite},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("Exercise1a", " If you want to practise with an extended variant  of this exercise, click on the \"Plus\" button:"),
     6120, 3720, 3015, 1095, kInvitationFont, kInvitationBack, kDefault, Border | Centred},
};

// The 1b design has the same five controls under the same names as 1a. That is why both windows
// can share one kAccessibleTexts table and the same invitation and log names, while their
// captions, layout and colours differ.
constexpr ControlSpec kDesign1b[] = {
    {"Label1", Kind::Label, "   -ra        -re", 4680, 480, 1095, 855, kSuffixFont, 0x006699CC, kWhite, Border},
    {"Label3", Kind::Label, "", 480, 1440, 8415, 2175, kLogFont, kWhite, kDefault, Border},
    {"Text1", Kind::Edit, "", 1920, 3720, 3135, 495, kBoxFont, kWhite, kDefault, RightAligned},
    {"Text2", Kind::Edit, "", 5040, 3720, 975, 495, kBoxFont, 0x006699CC, kWhite},
    {"Label5", Kind::Label, QT_TRANSLATE_NOOP("Exercise1b", " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"),
     6120, 3720, 3015, 1095, kInvitationFont, kInvitationBack, kDefault, Border | Centred},
};
// clang-format on

// The label of the suffixes to choose from names the answer box.
constexpr AccessibleText kAccessibleTexts[] = {
    {"Text2", nullptr, nullptr, "Label1"},
};

// 1a speaks with its own title and a shorter wrong-answer text once started,
// ends its run with the stop icon and leaves Solution on.
constexpr DrillParticulars k1aParticulars{
    .startTitle = "Pirtok!  ---  4. lecke: 1a",
    .startMsgWrong = QT_TRANSLATE_NOOP("Exercise1a", "It's wrong. Try again."),
    .endText = QT_TRANSLATE_NOOP("Exercise1a", "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."),
    .endTitle = "Pirtok!  ---  4. lecke: 1a",
    .endIcon = MessageIcon::Critical,
    .solutionAfterRun = true,
};

} // namespace

// Any value other than Exercise::E1a falls through to the 1b window below.
ExerciseWindow *createPlaceAdverbWindow(Exercise exercise)
{
    using namespace place_adverbs;
    // Only the question box needs Hungarian letters: the endings have none.
    if (exercise == Exercise::E1a)
        return new DrillWindow(exercise, {.design = kDesign1a, .items = kIntoItems, .rules = kIntoRules, .normalSize = kNormalSize,
                                          .invitation = "Label5", .log = "Label3",
                                          .questionKeys = kTranslateKeyTable, .answerKeys = {},
                                          .particulars = k1aParticulars, .accessibleTexts = kAccessibleTexts});
    // Because .particulars is omitted here, the 1b window keeps the defaults of DrillParticulars.
    // It does not get 1a's own title, shorter wrong-answer text, stop icon or Solution setting.
    return new DrillWindow(exercise, {.design = kDesign1b, .items = kOntoItems, .rules = kOntoRules, .normalSize = kNormalSize,
                                      .invitation = "Label5", .log = "Label3",
                                      .questionKeys = kTranslateKeyTable, .answerKeys = {},
                                      .accessibleTexts = kAccessibleTexts});
}

} // namespace k04d
