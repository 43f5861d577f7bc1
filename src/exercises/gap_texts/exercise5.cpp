// Exercise 5: six questions, each with a full and a short answer; accusative
// and place endings.
#include "exercises/gap_texts/gaptext.h"
#include "forms/controls.h"

namespace k04d {

namespace {

// fullStop uses kSansSerif; every other builder here uses kSerif except slash, which has its own
// font.
constexpr FontSpec kSerif{"MS Serif", 12, Bold};
constexpr FontSpec kSansSerif{"MS Sans Serif", 12, Bold};
// Accusative gaps are yellow, place-suffix gaps brown to orange.
constexpr Colour kAccusativeOpen = 0x00C0FFFF;
// Colour an accusative gap takes once it is closed, as kGaps names it.
constexpr Colour kAccusativeClosed = 0x0000FFFF;
// Open colour of the place-suffix gaps; each gap's design background must match the open colour on
// its kGaps line.
constexpr Colour kPlaceOpen = 0x0088BBEE;
// Closed colour of the place-suffix gaps.
constexpr Colour kPlaceClosed = 0x0080C0FF;

// Builds a printed, right-aligned piece of height 420 in the window's colours, unless back and
// fore are given, as Text3 does.
constexpr ControlSpec piece(const char *name, const char *text, int left, int top, int width,
                            Colour back = kWindowBackground, Colour fore = kDefault)
{
    return {name, Kind::Edit, text, left, top, width, 420, kSerif, back, fore,
            Disabled | Locked | Flat | RightAligned};
}

// The full stops are disabled but, unlike the word pieces, not locked.
constexpr ControlSpec fullStop(const char *name, int left, int top)
{
    // Each stop sits right after its gap: its left is the gap's left plus the gap's width, e.g.
    // 3600 + 375 = 3960 for Text11.
    return {name, Kind::Edit, ".", left, top, 375, 420, kSansSerif, kWindowBackground, kDefault, Disabled | Flat};
}

// Builds an empty gap whose width suits its ending (375, 495 or 615 here) and whose tag is its
// index as text; the name and the tag must give the same index.
constexpr ControlSpec gap(const char *name, const char *tag, int left, int top, int width, Colour back)
{
    return {name, Kind::Edit, "", left, top, width, 420, kSerif, back, kDefault, Flat, nullptr, tag};
}

// Builds an editable, right-aligned word that stands in front of a gap; its text must equal the
// initial text on its kWordBoxes line.
constexpr ControlSpec wordBox(const char *name, const char *text, int left, int top, int width)
{
    return {name, Kind::Edit, text, left, top, width, 420, kSerif, kWindowBackground, kDefault, Flat | RightAligned};
}

// The slash between the full and the short answer; black like every label of
// the original, not the window's light orange.
constexpr ControlSpec slash(const char *name, int left, int top)
{
    // A Label, not an Edit, so wholeText leaves the slash out; the spoken sentence of a short
    // answer drops a leading slash.
    return {name, Kind::Label, "/", left, top, 255, 375, {"MS Sans Serif", 13.5, Regular}, 0x00E0E0E0, kWindowText,
            Centred};
}

// clang-format off
constexpr ControlSpec kDesign[] = {
    piece("Text1", "Milyen inget kér?", 120, 1200, 2175),
    piece("Text2", "Kék ing", 2520, 1200, 1095),
    gap("Text14(0)", "0", 3600, 1200, 375, kAccusativeOpen),
    fullStop("Text11", 3960, 1200),
    slash("Label1(0)", 4440, 1200),
    piece("Text3", "Kék", 4800, 1200, 615, 0x00FFFFFF, 0x00000000),
    gap("Text14(1)", "1", 5400, 1200, 375, kAccusativeOpen),
    fullStop("Text25", 5760, 1200),

    piece("Text4", "Hányadik taxiban ül Anna?", 120, 1800, 3135),
    piece("Text5", "A negyedik taxi", 3360, 1800, 1935),
    gap("Text14(2)", "2", 5280, 1800, 615, kPlaceOpen),
    fullStop("Text12", 5880, 1800),
    slash("Label1(1)", 6240, 1800),
    piece("Text6", "A negyedik", 6600, 1800, 1455),
    gap("Text14(3)", "3", 8040, 1800, 615, kPlaceOpen),
    fullStop("Text28", 8640, 1800),

    piece("Text7", "Hány zsemlét kérsz?", 120, 2400, 2535),
    wordBox("Text8", "Három zsemle", 3000, 2400, 1695),
    gap("Text14(4)", "4", 4680, 2400, 375, kAccusativeOpen),
    fullStop("Text29", 5040, 2400),
    slash("Label1(2)", 5520, 2400),
    wordBox("Text9", "Három", 5880, 2400, 855),
    gap("Text14(5)", "5", 6720, 2400, 375, kAccusativeOpen),
    fullStop("Text30", 7080, 2400),

    piece("Text10", "Hányas teremben van a vizsga?", 120, 3000, 3615),
    piece("Text33", "Az ötös terem", 3840, 3000, 1695),
    gap("Text14(6)", "6", 5520, 3000, 615, kPlaceOpen),
    fullStop("Text31", 6120, 3000),
    slash("Label1(3)", 6600, 3000),
    piece("Text34", "Az ötös", 6960, 3000, 975),
    gap("Text14(7)", "7", 7920, 3000, 615, kPlaceOpen),
    fullStop("Text32", 8520, 3000),

    piece("Text35", "Hány asztalon van lámpa?", 120, 3600, 3015),
    piece("Text36", "Hat asztal", 3720, 3600, 1335),
    gap("Text14(8)", "8", 5040, 3600, 495, kPlaceOpen),
    fullStop("Text46", 5520, 3600),
    slash("Label1(4)", 6000, 3600),
    piece("Text37", "Hat", 6360, 3600, 615),
    gap("Text14(9)", "9", 6960, 3600, 495, kPlaceOpen),
    fullStop("Text47", 7440, 3600),

    piece("Text38", "Hányas cipőt kér?", 120, 4200, 2175),
    piece("Text39", "Harmincnyolcas cipő", 2520, 4200, 2535),
    gap("Text14(10)", "10", 5040, 4200, 375, kAccusativeOpen),
    fullStop("Text48", 5400, 4200),
    slash("Label1(5)", 5880, 4200),
    piece("Text40", "Harmincnyolcas", 6240, 4200, 2055),
    gap("Text14(11)", "11", 8280, 4200, 375, kAccusativeOpen),
    fullStop("Text49", 8640, 4200),
};

// Line i checks Text14(i). Gap 4 passes when Text8 and the gap together read Három zsemlét, for
// example Három zsemlé followed by t. Gap 5 passes when Text9 and the gap read Hármat, as Hárm
// followed by at. Gap 11 takes exactly at or t, and all the others ignore outer spaces.
constexpr GapSpec kGaps[] = {
    {.expectedEnding = "et", .check = GapCheck::Trimmed, .solution = "-et", .open = kAccusativeOpen, .closed = kAccusativeClosed},
    {.expectedEnding = "et", .check = GapCheck::Trimmed, .solution = "-et", .open = kAccusativeOpen, .closed = kAccusativeClosed},
    {.expectedEnding = "ban", .check = GapCheck::Trimmed, .solution = "-ban", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "ben", .check = GapCheck::Trimmed, .solution = "-ben", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "t", .check = GapCheck::JoinedWithWord, .solution = "zsemlét", .open = kAccusativeOpen, .closed = kAccusativeClosed, .other = "Három zsemlét", .wordBox = "Text8"},
    {.expectedEnding = "at", .check = GapCheck::JoinedWithWord, .solution = "Hármat", .open = kAccusativeOpen, .closed = kAccusativeClosed, .other = "Hármat", .wordBox = "Text9"},
    {.expectedEnding = "ben", .check = GapCheck::Trimmed, .solution = "-ben", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "ben", .check = GapCheck::Trimmed, .solution = "-ben", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "on", .check = GapCheck::Trimmed, .solution = "-on", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "on", .check = GapCheck::Trimmed, .solution = "-on", .open = kPlaceOpen, .closed = kPlaceClosed},
    {.expectedEnding = "t", .check = GapCheck::Trimmed, .solution = "-t", .open = kAccusativeOpen, .closed = kAccusativeClosed},
    {.expectedEnding = "at", .check = GapCheck::ExactOneOfTwo, .solution = "-at", .open = kAccusativeOpen, .closed = kAccusativeClosed, .other = "t"},
};
// clang-format on

// Text9 has the short key table: the learner shortens "Három" to "Hárm".
const WordBoxSpec kWordBoxes[] = {
    {"Text8", "Három zsemle", &kTranslateKeyTable},
    {"Text9", "Három", &kShortKeyTable},
};

void setTabOrder(const Controls &controls)
{
    // Each word box comes just before its gap, so the learner edits the word and then types the
    // ending.
    controls.setTabOrder({"Text14(0)", "Text14(1)", "Text14(2)", "Text14(3)", "Text8", "Text14(4)", "Text9",
                          "Text14(5)", "Text14(6)", "Text14(7)", "Text14(8)", "Text14(9)", "Text14(10)",
                          "Text14(11)", "Command1", "Command12", "Command9", "Command5", "Command6", "Command7",
                          "Command8", "Command11", "Command10", "Command3", "Command2", "Command13", "Command14"});
}

} // namespace

// Built once, on the first call, like exercise 4's content; its spans refer to this file's static
// arrays.
const GapTextContent &exercise5Content()
{
    // With questionLines set, the spoken sentence of a short answer gets its line's question in
    // front, so gap 1 is heard as Milyen inget kér? Kék blank. No extra accessible texts are
    // given.
    static const GapTextContent content{.exercise = Exercise::E5, .design = kDesign, .gaps = kGaps,
                                        .wordBoxes = kWordBoxes, .setTabOrder = setTabOrder,
                                        .questionLines = true};
    return content;
}

} // namespace k04d
