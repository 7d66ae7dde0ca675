#pragma once

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <functional>
#include <stdexcept>

// Drives the windows of this process. Input goes in through the native window, as a user's does,
// so it reaches only what is visible, enabled and not blocked by a prompt.
namespace ui {

/// Lets the pending events, repaints and deletions happen.
void settle();

/// The visible windows, oldest first for those of one owner; all of them, or those of one name.
QWidgetList windows(const QString& name = {});
QStringList windowNames();
/// The one visible window called `name`. Throws unless there is exactly one.
QWidget& window(const QString& name);

/// The control called `name` in `window` itself, not in a window that it owns. Throws if missing.
template <typename Control = QWidget>
Control& control(const QWidget& window, const QString& name)
{
    for (Control* control : window.findChildren<Control*>(name))
        if (control->window() == &window)
            return *control;
    throw std::runtime_error("no control " + name.toStdString());
}

QString textOf(const QWidget& window, const QString& label);
/// The colour that most of a control shows, with whatever lies in front of it.
QColor colourOf(const QWidget& window, const QString& name);
/// Which elements of an array such as `Num` are painted yellow.
QList<int> markedCells(const QWidget& window, const QString& array);

void hover(QWidget& control, QPoint offsetFromCentre = {});
void click(QWidget& control);
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// As by the close box.
void close(QWidget& window);
/// Enters `name` in the open prompt and confirms it with Enter.
void answerPrompt(const QString& name);

/// While it lives, calls `seen` whenever a window gets an event of one type.
class Watcher final : public QObject {
public:
    Watcher(QEvent::Type type, std::function<void(const QWidget&)> seen);

private:
    bool eventFilter(QObject* target, QEvent* event) override;

    QEvent::Type type;
    std::function<void(const QWidget&)> seen;
};

} // namespace ui

/// The smallest rectangle around all the pixels of exactly `colour`.
QRect extentOf(const QColor& colour, const QImage& image);
