#pragma once

#include "toolkit/control.h"
#include "toolkit/look.h"

class QLineEdit;
class QWidget;

// A control that is a Qt widget. It can take the focus, and Tab visits such controls in the order they were made.
class Widget : public Control {
public:
    // Does nothing while the control is hidden or disabled.
    void SetFocus();

protected:
    Widget(Form& form, const QString& name, Place place, QWidget* widget);

    void changed() override;

    QWidget* const widget; // owned by the canvas
};

class Button : public Widget {
public:
    Button(Form& form, const QString& name, Place place, const QString& caption, const Style& style);
    Button(Form& form, const QString& name, Place place, const QString& picture);

private:
    Button(Form& form, const QString& name, Place place, class ButtonFace* face);
};

// One line of text of any length. It keeps its colours when disabled.
class TextBox : public Widget {
public:
    TextBox(Form& form, const QString& name, Place place, const Style& style = {});

    Property<QString> Text{*this, {}};
    Property<QColor> ForeColor;

private:
    void changed() override;
    QLineEdit& edit() const;

    const QColor back;
};

// Shows a picture at its own size from the top-left corner, cut to the box.
class PictureBox : public Widget {
public:
    enum class Border { None, Sunken };

    PictureBox(Form& form, const QString& name, Place place, const QString& picture, Border border);
};
