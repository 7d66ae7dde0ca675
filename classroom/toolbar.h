#pragma once

#include "platform/twips.h"

#include <QWidget>

#include <functional>

/// A strip of picture buttons along the top of its parent. They never take the keyboard.
class Toolbar final : public QWidget {
public:
    static constexpr int stripHeight = toPixels(660);

    struct Command {
        QString key;
        QString drawing;
        QString toolTip;
        QString spokenName;
    };

    explicit Toolbar(QWidget* parent);

    void addButton(const Command& command, std::function<void()> action);
    void addSeparator();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double nextLeft = 45; // twips
};
