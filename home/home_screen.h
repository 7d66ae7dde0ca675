#pragma once

#include "platform/window.h"

class Label;

/// The home screen: explains the two modes and lets the teacher choose one, or leave.
class Form2 final : public Window {
    Q_OBJECT

public:
    Form2();

signals:
    void onScreenModeChosen();
    void classroomModeChosen();

private:
    void showHintOver(Button* button, const QString& hint, const QColor& background);

    Label* Label2; // the hint of the mode that the pointer last passed over
};
