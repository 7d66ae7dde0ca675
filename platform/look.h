#pragma once

#include <QPalette>

/// Gives the application its own style, colours and language, whatever the desktop's are.
void applyLook();

/// A whole palette, so that no colour of a dark desktop theme shows through.
QPalette lightPalette(const QColor& background);
