#include "frame/framelayout.h"

namespace k04d {

namespace {

// Paragraphs of the How-to messages; joined with line breaks at show time.
#define HOWTO_A "Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on."
#define HOWTO_B "Click the \"Start\" button and put your solution. Then click on the \"Next\" button or press the \"Enter\" key. Go on."
#define HOWTO_C "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on."
#define HOWTO_D "Click the \"Start\" button and put your solution in any of the gaps. Then click on the \"Next\" button or press the \"Enter\" key. Go on."
#define HOWTO_E "If you want to see the main words to be used in the sentence, click the picture."
#define HOWTO_F "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want that information to desappear, click again."
// "\n" stands for one line break.
#define NL "\n"

constexpr std::array<const char *, 8> kGoTo1a{"Command12", "Command9", "Command5", "Command10",
                                              "Command11", "Command6", "Command7", "Command8"};
constexpr std::array<const char *, 8> kGoTo1b{"Command9", "Command10", "Command5", "Command11",
                                              "Command12", "Command6", "Command7", "Command8"};
constexpr std::array<const char *, 8> kGoToOthers{"Command10", "Command9", "Command5", "Command11",
                                                  "Command12", "Command6", "Command7", "Command8"};

constexpr Place kNone{0, 0, 0, 0};
constexpr Colour kDrillBack1 = 0x00BBCCDD;
constexpr Colour kDrillBack2 = 0x00DDEEEE;
constexpr Colour kGrey = 0x00E0E0E0;
constexpr Place kGoToLabel{4800, 120, 2055, 375};

// clang-format off
constexpr FrameLayout kLayouts[] = {
    {"k04d1a", Exercise::E1a, ": 1/a", kDrillBack1, kWindowText,
     "Command15", "Command14", "Command16", "Label6", kGoTo1a, kWindowBackground,
     {0, 0, 1095, 495}, {1080, 0, 1215, 495}, {2280, 0, 1095, 495}, {3960, 4680, 1215, 495},
     {120, 4920, 855, 495}, {120, 4320, 1095, 495}, {7320, 4800, 735, 495}, kDefault, kWindowBackground,
     kGoToLabel, 0x00000000, Centred, "1/a.   Put in the right endings:", {360, 1080, 3615, 375}, None,
     CharFocus::AnswerBox, HOWTO_A NL NL HOWTO_F NL NL},
    {"k04d1b", Exercise::E1b, ": 1/b.", kDrillBack1, kWindowText,
     "Command15", "Command16", "Command14", "Label6", kGoTo1b, 0x00C0E0FF,
     {0, 0, 1095, 495}, {1080, 0, 1215, 495}, {2280, 0, 1215, 495}, {3840, 4560, 1215, 495},
     {120, 4920, 855, 495}, {120, 4320, 1095, 495}, {7320, 4800, 735, 495}, kDefault, kWindowBackground,
     {4920, 120, 1815, 375}, kWindowText, Centred, "1/b.   Put in the right endings:", {360, 960, 4095, 375}, None,
     CharFocus::AnswerBox, HOWTO_B NL NL HOWTO_F},
    {"k04d2a", Exercise::E2a, ": 2/a.", kDrillBack2, kWindowText,
     "Command15", "Command16", "Command14", "Label6", kGoToOthers, kWindowBackground,
     {0, 0, 1215, 495}, {1200, 0, 1215, 495}, {2400, 0, 1215, 495}, {3840, 4560, 1215, 495},
     {120, 4800, 855, 495}, {120, 4200, 1095, 495}, {7200, 4800, 735, 495}, kDefault, kWindowBackground,
     kGoToLabel, kWindowText, Centred, "2/a.   Put in the right endings:", {120, 840, 3375, 375}, None,
     CharFocus::Stay, HOWTO_A NL NL HOWTO_F},
    {"k04d2b", Exercise::E2b, ": 2/b.", kDrillBack2, kWindowText,
     "Command15", "Command16", "Command14", "Label6", kGoToOthers, kWindowBackground,
     {0, 0, 1215, 495}, {1200, 0, 1215, 495}, {2400, 0, 1215, 495}, {3840, 4560, 1215, 495},
     {120, 4800, 855, 495}, {120, 4200, 1095, 495}, {7200, 4800, 735, 495}, kDefault, kWindowBackground,
     kGoToLabel, kWindowText, Centred, "2/b. Put in the right endings:", {120, 840, 3255, 495}, None,
     CharFocus::Stay, HOWTO_A NL NL HOWTO_F},
    {"k04d2c", Exercise::E2c, ": 2/c.", kDrillBack2, kWindowText,
     "Command15", "Command16", "Command14", "Label6", kGoToOthers, kWindowBackground,
     {0, 0, 1215, 495}, {1200, 0, 1215, 495}, {2400, 0, 1215, 495}, {3840, 4560, 1215, 495},
     {120, 4800, 855, 495}, {120, 4200, 1095, 495}, {7200, 4800, 735, 495}, kDefault, kWindowBackground,
     kGoToLabel, kWindowText, Centred, "2/c. Put in the right endings:", {120, 960, 4095, 375}, None,
     CharFocus::Stay, HOWTO_A NL NL HOWTO_F},
    {"k04d3", Exercise::E3, ": 3.", kGrey, kWindowText,
     "Command14", nullptr, nullptr, "Label6", kGoToOthers, kWindowBackground,
     {0, 0, 1095, 495}, {1080, 0, 1215, 495}, {2280, 0, 1095, 495}, {3840, 4800, 1215, 495},
     {120, 4920, 855, 495}, kNone, kNone, kWindowBackground, kWindowBackground,
     kGoToLabel, kWindowText, Centred, "3.   Make sentences according to the pictures:", {240, 720, 6255, 495}, None,
     CharFocus::AnswerWhenShown, HOWTO_B NL NL HOWTO_E NL NL HOWTO_F},
    {"k04d4", Exercise::E4, ": 4.", kGrey, kWindowText,
     "Command14", nullptr, nullptr, "Label3", kGoToOthers, kWindowBackground,
     {0, 0, 1095, 495}, {1080, 0, 1215, 495}, {2280, 0, 1095, 495}, {3720, 4560, 1215, 495},
     {120, 4920, 975, 495}, kNone, kNone, kDefault, kDefault,
     kGoToLabel, kWindowText, Centred, "4. Fill in the gaps:", {240, 1080, 2895, 375}, None,
     CharFocus::CurrentGap, HOWTO_C NL NL HOWTO_F},
    {"k04d5", Exercise::E5, ": 5.", kGrey, 0x00C0E0FF,
     "Command14", nullptr, nullptr, "Label3", kGoToOthers, kWindowBackground,
     {0, 0, 1095, 495}, {1080, 0, 1215, 495}, {2280, 0, 1095, 495}, {4080, 4800, 1095, 495},
     {120, 4920, 855, 495}, kNone, kNone, kDefault, kDefault,
     {4920, 120, 1935, 375}, kWindowText, Centred | Opaque, "5. Fill in the gaps:", {240, 720, 2895, 495}, Opaque,
     CharFocus::OnFocusToGap, HOWTO_D NL NL HOWTO_F},
};
// clang-format on

} // namespace

const FrameLayout &frameLayout(Exercise exercise)
{
    return kLayouts[static_cast<int>(exercise)];
}

} // namespace k04d
