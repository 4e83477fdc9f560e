#include "toolkit/form.h"

#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A window's real frame is not known before it is on the screen, so this is the usual one of Windows.
constexpr QMargins usualFrame(8, 31, 8, 8);

} // namespace

Form::Form(const QString& name, const QString& caption, QSize clientTwips, QColor back)
    : clientSize(clientTwips / twipsPerPixel()), client(new Canvas(*this, back, [this] {
          if (Click)
              Click();
      }))
{
    setObjectName(name);
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(client);
}

void Form::Show()
{
    if (!testAttribute(Qt::WA_Moved))
        centreOnScreen();
    show();
    if (focusWhenHidden)
        focusWhenHidden->setFocus();
    // A rehearsal, of which one pixel is kept, loads the fonts and pictures while the system frames the window.
    QImage pixel(1, 1, QImage::Format_RGB32);
    client->render(&pixel);
    activateWindow();
}

void Form::Hide()
{
    // X11 reports a window left by its menu as active once more, and Qt then moves the focus on from its control.
    focusWhenHidden = client->focusWidget();
    hide();
}

QMenuBar& Form::menuBar()
{
    if (!menus) {
        menus = new QMenuBar(this);
        menus->setNativeMenuBar(false);
        layout()->setMenuBar(menus);
    }
    return *menus;
}

int Form::Width() const
{
    return toTwips(innerSize().grownBy(usualFrame).width());
}

int Form::Height() const
{
    return toTwips(innerSize().grownBy(usualFrame).height());
}

void Form::restack(std::initializer_list<Drawing*> bottomMostFirst)
{
    for (Drawing* drawing : bottomMostFirst)
        client->putOnTop(*drawing);
}

void Form::closeEvent(QCloseEvent*)
{
    if (Unload)
        Unload();
}

QSize Form::innerSize() const
{
    return clientSize + QSize(0, menus ? menus->heightForWidth(clientSize.width()) : 0);
}

void Form::centreOnScreen()
{
    resize(innerSize());
    // On a screen that is too small the window sticks out below and to the right, never with its title bar.
    const QRect room = screen()->availableGeometry();
    const QSize spare = (room.size() - size().grownBy(usualFrame)).expandedTo({0, 0});
    move(room.left() + spare.width() / 2, room.top() + spare.height() / 2);
}

Menu::Menu(Form& form, const QString& name, const QString& caption) : QMenu(caption, &form)
{
    setObjectName(name);
    form.menuBar().addMenu(this);
}

Menu::Menu(Menu& parent, const QString& name, const QString& caption) : QMenu(caption, &parent)
{
    setObjectName(name);
    parent.addMenu(this);
}

MenuItem::MenuItem(Menu& menu, const QString& name, const QString& caption, const Handler& click)
    : QAction(caption, &menu)
{
    setObjectName(name);
    menu.addAction(this);
    connect(this, &QAction::triggered, this, click);
}
