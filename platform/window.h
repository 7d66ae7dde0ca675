#pragma once

#include "platform/twips.h"

#include <QWidget>

#include <utility>

class Button;

/// A top-level window with a fixed look, a default button and a cancel button.
class Window : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Ordinary,
        Borderless,      // fills the screen; not in the task bar
        Fixed,           // a close box only; not in the task bar
        Modal,           // like Fixed, but owned; no other window takes input meanwhile
        Owned,           // stays in front of its owner, closes with it, opens without the keyboard
        OwnedNoMaximise, // the same without a maximise button
    };

    Window(const QString& name, Kind kind, TwipSize size, const QColor& background,
           Window* owner = nullptr);

    /// Puts `caption` in the title bar exactly as it is.
    void setCaption(const QString& caption);

    /// Shows the window in front of the others and, if its kind takes it, gives it the keyboard.
    virtual void present();

signals:
    void closed();

protected:
    /// Enter presses `button` unless the focus is on another button. It starts with the focus.
    void setDefaultButton(Button* button);
    /// Esc presses `button`.
    void setCancelButton(Button* button);

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool isRepeat(const QKeyEvent& press) const;
    Button* buttonFor(int key) const;

    Kind kind;
    Button* defaultButton = nullptr;
    Button* cancelButton = nullptr;
    std::pair<int, quint64> lastRelease; // which key, and when
};
