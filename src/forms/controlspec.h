#pragma once
#include <cstdint>

namespace k04d {

// One line of a window's design: what a control is, where it stands (twips),
// how it looks. Windows write their designs as constant arrays of these records.

enum class Kind {
    Button,     // QPushButton
    Label,      // QLabel
    Edit,       // QLineEdit: question, answer, gap, word and piece boxes
    LogBox,     // QPlainTextEdit: a box that scrolls several lines
    Panel3D,    // three-dimensional panel with a caption
    AniButton,  // animated picture button
    Image,      // picture stretched to the control, reports clicks
    PictureBox, // a plain framed area that holds other controls
};

// Colours are written as in the designs: &H00BBGGRR&. The two system colours
// follow the palette; kDefault leaves the control's own colour.
using Colour = std::uint32_t;
constexpr Colour kDefault = 0xFFFFFFFFu;
constexpr Colour kWindowBackground = 0x80000005u;
constexpr Colour kWindowText = 0x80000008u;

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

struct FontSpec {
    const char *family = nullptr; // nullptr: the window's font
    double pointSize = 0;
    unsigned style = Regular;
};

enum Flag : unsigned {
    None = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Border = 1u << 2,       // single border
    Centred = 1u << 3,
    RightAligned = 1u << 4,
    Locked = 1u << 5,       // read-only text
    Flat = 1u << 6,         // text box without a three-dimensional border
    Opaque = 1u << 7,       // label painted on its back colour (labels are transparent otherwise)
    NoFocus = 1u << 8,      // never takes the focus
};

struct ControlSpec {
    const char *name; // objectName: "Command1", or "Text14(3)" for a control array
    Kind kind;
    const char *caption; // UTF-8
    int left, top, width, height;
    FontSpec font = {};
    Colour back = kDefault;
    Colour fore = kDefault;
    unsigned flags = None;
    const char *parent = nullptr; // name of the container control, if any
    const char *tag = nullptr;
};

// The window itself: its name, the size of its area below the menu bar, colours, font.
struct FormSpec {
    const char *name;
    const char *caption;
    int width, height;
    Colour back;
    Colour fore;
    FontSpec font;
};

} // namespace k04d
