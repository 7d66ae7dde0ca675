/*
 * Finds visible windows by object name, sends mouse and key input through their native handles,
 * and judges results by text or by painted pixels. The input helpers end in `settle`, so repaints
 * and deletions have happened before the caller looks again. Lookups throw when a window or
 * control is missing, which ends a test at the step that went wrong.
 */
#include "tests/support/ui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// Needs at least one pixel. Lettering is outvoted by the background around it, so the result is
// the fill colour.
QColor commonestColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })
        ->first;
}

QPoint centreOf(const QWidget& control)
{
    return control.mapTo(control.window(), control.rect().center());
}

} // namespace

void ui::settle()
{
    QCoreApplication::processEvents();
    // `processEvents` leaves `deleteLater` requests waiting when no event loop is running, so they
    // are sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidgetList ui::windows(const QString& name)
{
    QWidgetList found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (name.isEmpty() || window->objectName() == name))
            found.append(window);
    // Children are listed in the order they were added, so a window's index tells its age among
    // its siblings. Windows without a parent get -1, which puts them first, sorted by name.
    std::ranges::sort(found, {}, [](QWidget* window) {
        return std::pair(window->parent() ? window->parent()->children().indexOf(window) : -1,
                         window->objectName());
    });
    return found;
}

QStringList ui::windowNames()
{
    QStringList names;
    for (const QWidget* window : windows())
        names.append(window->objectName());
    return names;
}

QWidget& ui::window(const QString& name)
{
    const QWidgetList found = windows(name);
    if (found.size() != 1)
        throw std::runtime_error(
            QString("%1 windows %2").arg(found.size()).arg(name).toStdString());
    return *found.first();
}

QString ui::textOf(const QWidget& window, const QString& label)
{
    return control<QLabel>(window, label).text();
}

QColor ui::colourOf(const QWidget& window, const QString& name)
{
    QWidget& shown = control(window, name);
    // Grabs from the parent, because grabbing the control itself would leave out siblings that lie
    // over it.
    return commonestColour(shown.parentWidget()->grab(shown.geometry()).toImage());
}

QList<int> ui::markedCells(const QWidget& window, const QString& array)
{
    QList<int> marked;
    // Elements count from 1: 90 cells for "Num" and 15 for other arrays. A missing cell throws
    // from `control`.
    for (int cell = 1; cell <= (array == "Num" ? 90 : 15); ++cell) {
        const QImage image =
            control(window, QString("%1(%2)").arg(array).arg(cell)).grab().toImage();
        if (commonestColour(image) == Qt::yellow)
            marked.append(cell);
    }
    return marked;
}

void ui::hover(QWidget& control, QPoint offsetFromCentre)
{
    QTest::mouseMove(control.window()->windowHandle(), centreOf(control) + offsetFromCentre);
    settle();
}

void ui::click(QWidget& control)
{
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, {}, centreOf(control));
    settle();
}

void ui::press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Key presses go to the window's focused control, so the window is made active and the change
    // handled first.
    window.activateWindow();
    settle();
    QTest::qSleep(1); // a press at the very instant of the last release counts as a held key
    QTest::keyClick(window.windowHandle(), key, modifiers);
    settle();
}

void ui::close(QWidget& window)
{
    window.windowHandle()->close();
    settle();
}

void ui::answerPrompt(const QString& name)
{
    QWidget& prompt = window("Prompt");
    // `insert` works like typing: it replaces a selection and obeys the field's length limit and
    // validator.
    control<QLineEdit>(prompt, "Answer").insert(name);
    press(prompt, Qt::Key_Return);
}

ui::Watcher::Watcher(QEvent::Type type, std::function<void(const QWidget&)> seen)
    : type(type), seen(std::move(seen))
{
    // Installed on the application, the filter sees events for all objects of its thread; Qt drops
    // it when the watcher is destroyed.
    qApp->installEventFilter(this);
}

bool ui::Watcher::eventFilter(QObject* target, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(target);
    // Native windows get events here too, but they are not widgets, so the cast gives null and
    // they are passed over.
    if (event->type() == type && widget && widget->isWindow())
        seen(*widget);
    return false;
}

QRect extentOf(const QColor& colour, const QImage& image)
{
    // Starts null, and uniting a null rectangle with another gives the other. Pixels at (2, 3) and
    // (5, 4) give a rectangle at (2, 3), 4 wide and 2 high; with no match it stays null.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                extent |= QRect(x, y, 1, 1);
    return extent;
}
