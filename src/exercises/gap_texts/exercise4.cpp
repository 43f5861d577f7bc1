// Exercise 4: accusative of adjectives and numerals in a short shop dialogue.
#include "exercises/gap_texts/gaptext.h"
#include "forms/controls.h"

namespace k04d {

namespace {

// Serif is the font of every word piece and gap; only the stop and question-mark pieces pass
// kSansSerif.
constexpr FontSpec kSerif{"MS Serif", 12, Bold};
constexpr FontSpec kSansSerif{"MS Sans Serif", 12, Bold};
// Colour of a gap while it waits for an answer; gap() paints each gap with it, and each kGaps line
// names it as open, so the two must agree.
constexpr Colour kOpen = 0x00C0FFFF;
// Colour each kGaps line names as closed, which a gap takes once it is answered.
constexpr Colour kClosed = 0x0000FFFF;
// Flags shared by every printed piece; the gaps and Text22 lack Disabled, so they take input.
constexpr unsigned kPiece = Disabled | Locked | Flat;

// Builds a printed piece of fixed height 420. The alignment is added to the shared flags, and the
// font stays serif unless a stop or question mark asks for sans serif.
constexpr ControlSpec piece(const char *name, const char *text, int left, int top, int width,
                            unsigned align, FontSpec font = kSerif)
{
    return {name, Kind::Edit, text, left, top, width, 420, font, kWindowBackground, kDefault, kPiece | align};
}

// Builds an empty gap 375 wide. Its name Text14(i) and its tag i must agree, since gap reading
// finds gaps by name and focus handling reads the tag as the gap index.
constexpr ControlSpec gap(const char *name, const char *tag, int left, int top)
{
    return {name, Kind::Edit, "", left, top, 375, 420, kSerif, kOpen, kDefault, Flat, nullptr, tag};
}

// clang-format off
constexpr ControlSpec kDesign[] = {
    piece("Text1", "Én fekete cipőt kérek, Kati piros", 720, 1560, 3975, RightAligned),
    gap("Text14(0)", "0", 4680, 1560),
    piece("Text2", ", Éva pedig zöld", 5040, 1560, 1935, RightAligned),
    gap("Text14(1)", "1", 6960, 1560),
    piece("Text11", ".", 7320, 1560, 375, None, kSansSerif),
    piece("Text3", "Kérek egy sárga inget, egy kék", 720, 2160, 3735, RightAligned),
    gap("Text14(2)", "2", 4440, 2160),
    piece("Text4", ", egy fehéret és egy", 4800, 2160, 2535, Centred),
    {"Text22", Kind::Edit, "barna", 7320, 2160, 735, 420, kSerif, kWindowBackground, kDefault, Flat | RightAligned},
    gap("Text14(3)", "3", 8040, 2160),
    piece("Text12", ".", 8400, 2160, 375, None, kSansSerif),
    piece("Text5", "Te negyvenes cipőt kérsz? Én negyvenkettes", 720, 2760, 5295, RightAligned),
    gap("Text14(4)", "4", 6000, 2760),
    piece("Text6", ", Anna pedig ", 6360, 2760, 1695, None),
    piece("Text7", "harminchatos", 3000, 3360, 1815, RightAligned),
    gap("Text14(5)", "5", 4800, 3360),
    piece("Text8", "kér.", 5160, 3360, 615, None),
    piece("Text9", "Hány ceruzát kér? Negyven", 720, 3960, 3375, RightAligned),
    gap("Text14(6)", "6", 4080, 3960),
    piece("Text10", "vagy hatvan", 4440, 3960, 1575, RightAligned),
    gap("Text14(7)", "7", 6000, 3960),
    piece("Text13", "?", 6360, 3960, 375, None, kSansSerif),
    // A stray box of the original window: it takes the focus but nothing reads it.
    {"Text23", Kind::Edit, "", 8760, 4800, 135, 375, {}, 0x00E0E0E0, kDefault, Flat},
};

// Line i checks Text14(i). Gap 3 is checked together with Text22: the learner must change barna so
// that it and the gap make barnát, for example barná followed by t, while barna followed by t
// fails. Gaps 4 and 5 accept exactly their ending or t, and the rest ignore outer spaces.
constexpr GapSpec kGaps[] = {
    {.expectedEnding = "at", .check = GapCheck::Trimmed, .solution = "at", .open = kOpen, .closed = kClosed},
    {.expectedEnding = "et", .check = GapCheck::Trimmed, .solution = "et", .open = kOpen, .closed = kClosed},
    {.expectedEnding = "et", .check = GapCheck::Trimmed, .solution = "et", .open = kOpen, .closed = kClosed},
    {.expectedEnding = "t", .check = GapCheck::JoinedWithWord, .solution = "'t", .open = kOpen, .closed = kClosed, .other = "barnát", .wordBox = "Text22"},
    {.expectedEnding = "et", .check = GapCheck::ExactOneOfTwo, .solution = "et", .open = kOpen, .closed = kClosed, .other = "t"},
    {.expectedEnding = "at", .check = GapCheck::ExactOneOfTwo, .solution = "at", .open = kOpen, .closed = kClosed, .other = "t"},
    {.expectedEnding = "et", .check = GapCheck::Trimmed, .solution = "et", .open = kOpen, .closed = kClosed},
    {.expectedEnding = "at", .check = GapCheck::Trimmed, .solution = "at", .open = kOpen, .closed = kClosed},
};
// clang-format on

const WordBoxSpec kWordBoxes[] = {
    {"Text22", "barna", &kTranslateKeyTable},
};

// Extra accessible text for the one edit box that is neither a gap nor a word box; it is applied
// after the gaps and Text22 are named.
constexpr AccessibleText kAccessibleTexts[] = {
    {"Text23", QT_TRANSLATE_NOOP("Exercise4", "Unused box"), QT_TRANSLATE_NOOP("Exercise4", "Nothing reads what is typed here")},
};

void setTabOrder(const Controls &controls)
{
    // The gaps come in reading order, with Text22 just before the gap that follows it, then the
    // Command names and Text23.
    controls.setTabOrder({"Text14(0)", "Text14(1)", "Text14(2)", "Text22", "Text14(3)", "Text14(4)",
                          "Text14(5)", "Text14(6)", "Text14(7)", "Command1", "Command12", "Command9",
                          "Command5", "Command6", "Command7", "Command8", "Command11", "Command10",
                          "Text23", "Command3", "Command2", "Command13", "Command14"});
}

} // namespace

const GapTextContent &exercise4Content()
{
    // Built once, on the first call. Its spans refer to this file's static arrays, so the returned
    // reference stays valid for the life of the program.
    static const GapTextContent content{.exercise = Exercise::E4, .design = kDesign, .gaps = kGaps,
                                        .wordBoxes = kWordBoxes, .setTabOrder = setTabOrder,
                                        .accessibleTexts = kAccessibleTexts};
    return content;
}

} // namespace k04d
