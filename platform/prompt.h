#pragma once

#include <QString>

#include <functional>

class Window;

/// Opens a modal prompt for one line of text over `owner` and returns. Once the user is done,
/// `answered` gets the text as typed, or empty text after a cancel.
///
/// No nested event loop is involved: should `owner` go first, the prompt just goes with it.
void prompt(Window& owner, const QString& question, std::function<void(const QString&)> answered);
