#include "platform/window.h"

#include "platform/button.h"
#include "platform/look.h"
#include "platform/picture.h"

#include <QKeyEvent>
#include <QScreen>

namespace {

// On X11 only a dialog is really owned by its parent, and only a tool stays out of the task bar.
Qt::WindowFlags flagsFor(Window::Kind kind)
{
    const Qt::WindowFlags closeBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (kind) {
    case Window::Kind::Ordinary:
        break;
    case Window::Kind::Borderless:
        return Qt::Tool | Qt::FramelessWindowHint;
    case Window::Kind::Fixed:
        return Qt::Tool | closeBox;
    case Window::Kind::Modal:
    case Window::Kind::OwnedNoMaximise:
        return Qt::Dialog | closeBox;
    case Window::Kind::Owned:
        return Qt::Dialog | closeBox | Qt::WindowMaximizeButtonHint;
    }
    return Qt::Window;
}

} // namespace

Window::Window(const QString& name, Kind kind, TwipSize size, const QColor& background,
               Window* owner)
    : QWidget(owner, flagsFor(kind)), kind(kind)
{
    setObjectName(name);
    setWindowRole(name);
    setPalette(lightPalette(background));
    setFont(fonts::text());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    resize(size.pixels());

    if (kind != Kind::Borderless)
        setWindowIcon(renderDrawing("icon", {64, 64}, 1));
    if (kind == Kind::Fixed || kind == Kind::Modal)
        setFixedSize(size.pixels());
    if (kind == Kind::Modal)
        setWindowModality(Qt::ApplicationModal);
    if (kind == Kind::Owned || kind == Kind::OwnedNoMaximise)
        setAttribute(Qt::WA_ShowWithoutActivating);
    if (kind == Kind::Borderless) // a projector that is plugged in changes the screen's size
        connect(screen(), &QScreen::availableGeometryChanged, this,
                qOverload<const QRect&>(&QWidget::setGeometry));
    if (owner)
        connect(owner, &Window::closed, this, &QWidget::hide);
}

void Window::setCaption(const QString& caption)
{
    // Qt swallows a single "[*]", and shows the program's name in place of an empty title.
    setWindowTitle(caption.isEmpty() ? " " : QString(caption).replace("[*]", "[*][*]"));
}

void Window::present()
{
    if (kind == Kind::Borderless) {
        setGeometry(screen()->availableGeometry()); // not every window manager maximises a tool
        setWindowState(Qt::WindowMaximized);
    }
    show();
    raise(); // or KWin puts a window that opens without the keyboard behind its siblings
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

void Window::setDefaultButton(Button* button)
{
    defaultButton = button;
    button->setFocus();
}

void Window::setCancelButton(Button* button)
{
    cancelButton = button;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // A key held a little too long must not go on to press a button of the next window.
    Button* button = isRepeat(*event) ? nullptr : buttonFor(event->key());
    if (button)
        button->click();
    else
        QWidget::keyPressEvent(event);
}

void Window::keyReleaseEvent(QKeyEvent* event)
{
    lastRelease = {event->key(), event->timestamp()};
    QWidget::keyReleaseEvent(event);
}

// X11 repeats a key as a release and a press at the same instant. Qt marks the pair as a repeat
// only if both happen to reach it together.
bool Window::isRepeat(const QKeyEvent& press) const
{
    return press.isAutoRepeat() || lastRelease == std::pair(press.key(), press.timestamp());
}

Button* Window::buttonFor(int key) const
{
    if (key == Qt::Key_Escape)
        return cancelButton;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return nullptr;
    auto* focused = qobject_cast<Button*>(focusWidget());
    return focused ? focused : defaultButton;
}

void Window::closeEvent(QCloseEvent*)
{
    emit closed();
}
