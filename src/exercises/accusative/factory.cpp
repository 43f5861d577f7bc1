/*
 * Builds the windows of the three accusative drills. For 2a, 2b or 2c, createAccusativeWindow
 * picks one control design, that drill's items and rules, its normal size and its key tables, and
 * passes them to DrillWindow; any other exercise gets nullptr. The designs name their controls,
 * and the window finds the invitation, the log and the accessible names by those same names. A
 * renamed control must therefore be renamed in every place.
 */
#include "exercises/accusative/content.h"
#include "exercises/factories.h"
#include "exercises/accusative/rules.h"
#include "frame/drillwindow.h"

namespace k04d {

namespace {

// Fonts shared by the three designs; only 2c's invitation uses a font of its own,
// kInvitationFont2c.
constexpr FontSpec kLabelFont{"MS Sans Serif", 12, Bold};
constexpr FontSpec kLogFont{"MS Serif", 12, Bold};
constexpr FontSpec kBoxFont{"MS Serif", 13.5, Bold};
constexpr FontSpec kInvitationFont{"Times New Roman", 11.25, Bold};
constexpr FontSpec kInvitationFont2c{"MS Sans Serif", 9.75, Bold};
// kYellow backs the question word, the endings label and the answer box Text2 in all three
// designs.
constexpr Colour kYellow = 0x00BBFFFF;
constexpr Colour kInvitationBack = 0x00EEFFFF;

// The endings label's text, the same in all three designs.
#define ENDINGS "        -t, ’-t,      -ot, -at, -et, -öt"

// clang-format off
constexpr ControlSpec kDesign2a[] = {
    {"Label5", Kind::Label, "Mit?", 3480, 840, 975, 375, kLabelFont, kYellow, kWindowText, Border | Centred},
    {"Label1", Kind::Label, ENDINGS, 4560, 600, 2055, 735, kLabelFont, kYellow, 0x00000000, Border | Centred},
    {"Text3", Kind::LogBox, "", 240, 1440, 8775, 2175, kLogFont, kDefault, kDefault, Locked},
    {"Text1", Kind::Edit, "", 2040, 3840, 2775, 495, kBoxFont, kDefault, kDefault, RightAligned},
    {"Text2", Kind::Edit, "", 4800, 3840, 975, 495, kBoxFont, kYellow},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Exercise2a", " If you want to practise with an extended variant  of this exercise, click on the \"Plus\" button:"), 6000, 3720, 3015, 1095, kInvitationFont, kInvitationBack, kDefault, Border | Centred},
};

// Like 2a, but with its own question word, a wider and further left Label5, and a narrower endings
// label moved right. Its invitation is translated under the context "Exercise2b".
constexpr ControlSpec kDesign2b[] = {
    {"Label5", Kind::Label, "Hányat?", 3360, 840, 1215, 375, kLabelFont, kYellow, kWindowText, Border | Centred},
    {"Label1", Kind::Label, ENDINGS, 4680, 600, 1935, 735, kLabelFont, kYellow, 0x00000000, Border | Centred},
    {"Text3", Kind::LogBox, "", 240, 1440, 8775, 2175, kLogFont, kDefault, kDefault, Locked},
    {"Text1", Kind::Edit, "", 2040, 3840, 2775, 495, kBoxFont, kDefault, kDefault, RightAligned},
    {"Text2", Kind::Edit, "", 4800, 3840, 975, 495, kBoxFont, kYellow},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Exercise2b", " If you want to practise with an extended variant  of this exercise, click on the \"Plus\" button:"), 6000, 3720, 3015, 1095, kInvitationFont, kInvitationBack, kDefault, Border | Centred},
};

// 2c keeps 2a's endings label width but sets its own question word lower. It uses a smaller
// invitation font, and its invitation text is worded slightly differently ("click the").
constexpr ControlSpec kDesign2c[] = {
    {"Label5", Kind::Label, "Milyet?", 3360, 960, 1215, 375, kLabelFont, kYellow, kWindowText, Border | Centred},
    {"Label1", Kind::Label, ENDINGS, 4680, 600, 2055, 735, kLabelFont, kYellow, 0x00000000, Border | Centred},
    {"Text3", Kind::LogBox, "", 240, 1440, 8775, 2175, kLogFont, kDefault, kDefault, Locked},
    {"Text1", Kind::Edit, "", 2040, 3840, 2775, 495, kBoxFont, kDefault, kDefault, RightAligned},
    {"Text2", Kind::Edit, "", 4800, 3840, 975, 495, kBoxFont, kYellow},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("Exercise2c", " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"), 6000, 3720, 3015, 1095, kInvitationFont2c, kInvitationBack, kDefault, Border | Centred},
};
// clang-format on

// The question word names the question box, the endings label the answer box.
constexpr AccessibleText kAccessibleTexts[] = {
    {"Text1", nullptr, nullptr, "Label5"},
    {"Text2", nullptr, nullptr, "Label1"},
};

} // namespace

// Returns a window made with new, or nullptr for an exercise that is not one of the three, so a
// caller must check the result.
ExerciseWindow *createAccusativeWindow(Exercise exercise)
{
    using namespace accusative;
    switch (exercise) {
    case Exercise::E2a:
        // The noun drill keeps its own, shorter key tables in both boxes.
        return new DrillWindow(exercise, {.design = kDesign2a, .items = kNounItems, .rules = kNounRules, .normalSize = kNounNormalSize,
                                          .invitation = "Label3", .log = "Text3",
                                          .questionKeys = kNounQuestionKeyTable, .answerKeys = kShortKeyTable,
                                          .accessibleTexts = kAccessibleTexts});
    case Exercise::E2b:
        // Numerals and adjectives use kTranslateKeyTable in both boxes.
        return new DrillWindow(exercise, {.design = kDesign2b, .items = kNumeralItems, .rules = kNumeralRules, .normalSize = kNumeralNormalSize,
                                          .invitation = "Label3", .log = "Text3",
                                          .questionKeys = kTranslateKeyTable, .answerKeys = kTranslateKeyTable,
                                          .accessibleTexts = kAccessibleTexts});
    case Exercise::E2c:
        return new DrillWindow(exercise, {.design = kDesign2c, .items = kAdjectiveItems, .rules = kAdjectiveRules, .normalSize = kAdjectiveNormalSize,
                                          .invitation = "Label3", .log = "Text3",
                                          .questionKeys = kTranslateKeyTable, .answerKeys = kTranslateKeyTable,
                                          .accessibleTexts = kAccessibleTexts});
    default:
        return nullptr;
    }
}

} // namespace k04d
