#pragma once

#include "tests/support/process.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

/// A window as the window manager knows it. Rectangles are in screen coordinates.
struct DesktopWindow {
    std::uint32_t id;
    std::uint32_t owner;
    QString role; // the window's object name
    QString title;
    QRect inside;
    QRect frame;
};

/// A private X server with a window manager, and a user's hands and eyes on it. While it lives,
/// the programs that this process starts appear there.
class Desktop {
public:
    explicit Desktop(QSize screen);
    ~Desktop();

    /// From back to front.
    QList<DesktopWindow> windows() const;
    QStringList roles() const;
    /// These wait for the frontmost window of a role: to be there, and to have the keyboard.
    DesktopWindow window(const QString& role) const;
    DesktopWindow focused(const QString& role) const;
    /// Waits for the frontmost window whose `field`, such as its title, is `value`.
    DesktopWindow windowWith(QString DesktopWindow::*field, const QString& value) const;

    QImage look(const QRect& area) const;
    QColor colourAt(QPoint point) const;

    void moveTo(QPoint point) const;
    void click(QPoint point) const;
    void press(const QStringList& keys) const;
    void type(const QString& text) const;
    /// As by the close box; waits until the window has gone.
    void close(const DesktopWindow& window) const;

private:
    QByteArray property(std::uint32_t window, const QByteArray& name) const;
    QList<std::uint32_t> numbers(std::uint32_t window, const QByteArray& name) const;
    std::optional<DesktopWindow> describe(std::uint32_t id) const;

    QTemporaryDir home;
    Process server;
    std::optional<Process> manager;
    xcb_connection_t* connection;
    std::uint32_t root;
};
