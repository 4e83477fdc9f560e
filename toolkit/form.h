#pragma once

#include "toolkit/canvas.h"

#include <QAction>
#include <QMenu>

class QMenuBar;

// A window: a canvas of the designed size, under a menu bar if the window has menus.
class Form : public QWidget {
public:
    Handler Click;  // on the bare client area
    Handler Unload; // the user has closed the window

    void Show();
    void Hide();

    Canvas& canvas() const { return *client; }
    QMenuBar& menuBar();

protected:
    Form(const QString& name, const QString& caption, QSize clientTwips, QColor back);

    // The outer size, frame and title bar included, in twips.
    int Width() const;
    int Height() const;

    // For a stacking order that the order of declaration cannot give.
    void restack(std::initializer_list<Drawing*> bottomMostFirst);

private:
    void closeEvent(QCloseEvent* event) override;

    QSize innerSize() const;
    void centreOnScreen();

    const QSize clientSize;
    Canvas* const client;
    QMenuBar* menus = nullptr;
    QWidget* focusWhenHidden = nullptr;
};

class Menu : public QMenu {
public:
    Menu(Form& form, const QString& name, const QString& caption);
    Menu(Menu& parent, const QString& name, const QString& caption);
};

class MenuItem : public QAction {
public:
    MenuItem(Menu& menu, const QString& name, const QString& caption, const Handler& click);
};
