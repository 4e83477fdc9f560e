#include "toolkit/widgets.h"

#include "toolkit/form.h"
#include "toolkit/picture.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <limits>

// Painted by hand, since Qt's styles tint a button's colour and fade its picture.
class ButtonFace : public QPushButton {
public:
    ButtonFace(const QString& caption, const Style& style, std::optional<Picture> picture)
        : QPushButton(caption), ink(style.text), back(style.back), picture(std::move(picture))
    {
        setFont(style.font.toQt());
        setAutoDefault(true); // Enter presses the button that has the focus
        setAttribute(Qt::WA_Hover);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);

        const bool pointedAt = underMouse() && isEnabled();
        painter.setPen(QPen(pointedAt ? QColor(0xFF, 0x8A, 0x1F) : QColor(0xA0, 0xA0, 0xA0), 2));
        painter.setBrush(isDown() ? back.darker(120) : back);
        painter.drawRoundedRect(rect() - QMargins(1, 1, 1, 1), 6, 6);

        if (hasFocus()) {
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
        }

        if (isDown())
            painter.translate(1, 1);
        if (picture) {
            QRect target({}, picture->size());
            target.moveCenter(rect().center());
            picture->draw(painter, target);
        }
        drawCaption(painter);
    }

    void drawCaption(QPainter& painter) const
    {
        // Black letters on a dark button can be read only with a white rim.
        if (qGray(back.rgb()) < 128) {
            painter.setPen(colour::white);
            for (const int dx : {-1, 0, 1}) {
                for (const int dy : {-1, 0, 1})
                    painter.drawText(rect().translated(dx, dy), Qt::AlignCenter, text());
            }
        }
        painter.setPen(isEnabled() ? ink : QColor(Qt::darkGray));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

    const QColor ink;
    const QColor back;
    const std::optional<Picture> picture;
};

namespace {

class PictureFrame : public QFrame {
public:
    PictureFrame(const QString& picture, PictureBox::Border border) : picture(picture)
    {
        setFocusPolicy(Qt::StrongFocus);
        if (border == PictureBox::Border::Sunken)
            setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        picture.draw(painter, {contentsRect().topLeft(), picture.size()});
        drawFrame(&painter);
    }

    const Picture picture;
};

} // namespace

Widget::Widget(Form& form, const QString& name, Place place, QWidget* widget)
    : Control(form, name, place), widget(widget)
{
    widget->setParent(&form.canvas());
    widget->setObjectName(name);
    widget->setGeometry(area());
}

void Widget::SetFocus()
{
    if (Visible() && Enabled())
        widget->setFocus();
}

void Widget::changed()
{
    widget->setGeometry(area());
    widget->setEnabled(Enabled());
    widget->setVisible(Visible());

    // With no other control to pass the focus to, Qt leaves it on a hidden one, which then goes on taking keys.
    if (!Visible())
        widget->clearFocus();

    // The first control that can use an unclaimed focus takes it, so that typing needs no click. The menu bar has no
    // claim: it keeps the focus after a command only for want of a control to give it back to.
    if (!widget->parentWidget()->isAncestorOf(widget->window()->focusWidget()))
        SetFocus();
}

Button::Button(Form& form, const QString& name, Place place, const QString& caption, const Style& style)
    : Button(form, name, place, new ButtonFace(caption, style, std::nullopt))
{
}

Button::Button(Form& form, const QString& name, Place place, const QString& picture)
    : Button(form, name, place, new ButtonFace({}, {.back = colour::buttonFace}, Picture(picture)))
{
}

Button::Button(Form& form, const QString& name, Place place, ButtonFace* face) : Widget(form, name, place, face)
{
    connect(face, &QPushButton::clicked, this, [this] { Click(); });
}

TextBox::TextBox(Form& form, const QString& name, Place place, const Style& style)
    : Widget(form, name, place, new QLineEdit), ForeColor(*this, style.text), back(style.back)
{
    edit().setFont(style.font.toQt());
    edit().setAlignment(style.alignment);
    edit().setFrame(style.border);
    edit().setMaxLength(std::numeric_limits<int>::max());
    connect(&edit(), &QLineEdit::textChanged, this, [this](const QString& text) { Text = text; });
    TextBox::changed();
}

void TextBox::changed()
{
    if (edit().text() != Text())
        edit().setText(Text());

    QPalette palette;
    palette.setColor(QPalette::Text, ForeColor());
    palette.setColor(QPalette::Base, back);
    edit().setPalette(palette);
    Widget::changed();
}

QLineEdit& TextBox::edit() const
{
    return static_cast<QLineEdit&>(*widget);
}

PictureBox::PictureBox(Form& form, const QString& name, Place place, const QString& picture, Border border)
    : Widget(form, name, place, new PictureFrame(picture, border))
{
}
