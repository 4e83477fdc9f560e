#pragma once

#include <QColor>
#include <QFont>

namespace colour {
constexpr QColor black{0x00, 0x00, 0x00};
constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor red{0xFF, 0x00, 0x00};
constexpr QColor maroon{0x80, 0x00, 0x00};
constexpr QColor yellow{0xFF, 0xFF, 0x00};
constexpr QColor lightYellow{0xFF, 0xFF, 0x80};
constexpr QColor lightBlue{0x80, 0x80, 0xFF};
constexpr QColor blue{0x00, 0x00, 0xFF};
constexpr QColor navy{0x00, 0x00, 0x80};
constexpr QColor darkNavy{0x00, 0x00, 0x40};
constexpr QColor buttonFace{0xF0, 0xF0, 0xF0};
constexpr QColor transparent{0x00, 0x00, 0x00, 0x00};
} // namespace colour

struct Font {
    const char* family = "MS Sans Serif";
    double points = 12;
    QFont::Weight weight = QFont::Normal;
    bool underlined = false;
    int stretch = QFont::AnyStretch; // the letters' width, in per cent

    QFont toQt() const;
};

// How a control shows its text. Each kind of control reads the fields that apply to it.
struct Style {
    Font font = {};
    QColor text = colour::black;
    QColor back = colour::transparent;
    Qt::Alignment alignment = Qt::AlignHCenter; // a label's caption is at its top unless this says otherwise
    bool border = false;
    bool autoSize = false;
};

// Shuts out the desktop's theme and settles the scale. Must be called before the QApplication is made.
void prepareLook();

// Gives menus and dialogs the same light colours, font and Russian texts on every desktop.
void applyLook();
