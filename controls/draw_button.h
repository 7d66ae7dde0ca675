#pragma once

#include "platform/button.h"

/// The big red button with the smiling face.
class DrawButton final : public Button {
public:
    DrawButton(QWidget* parent, Place place)
        : Button(parent, "Command1", place,
                 {.face = colours::red, .drawing = "smile", .spokenName = "Estrai un numero"})
    {
    }
};
