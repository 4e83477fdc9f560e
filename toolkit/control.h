#pragma once

#include "toolkit/twips.h"

#include <QObject>

#include <functional>

class Form;

using Handler = std::function<void()>;

// Anything that stands in a window. Controls are members of their form, which must outlive them.
class Control : public QObject {
public:
    // Read with (), written with =. The control shows the new value by itself.
    template <class T>
    class Property {
    public:
        Property(Control& owner, const T& value) : owner(owner), value(value) {}
        Property(const Property&) = delete;

        const T& operator()() const { return value; }

        void operator=(const T& newValue)
        {
            if (value == newValue)
                return;
            value = newValue;
            owner.changed();
        }

    private:
        Control& owner;
        T value;
    };

    Property<int> Left, Top, Width, Height; // in twips
    Property<bool> Visible{*this, true};
    Property<bool> Enabled{*this, true};
    Handler Click;

    void Move(int left, int top);

    // In pixels of the window's client area.
    QRect area() const;

protected:
    Control(Form& form, const QString& name, Place place);

    virtual void changed() = 0;
};
