#pragma once

#include <string_view>

/// Plays wave files, one at a time.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Cuts off what is playing, starts `file` and returns at once. The path is relative to the
    /// program's folder. Whatever goes wrong gives silence.
    virtual void play(std::string_view file) = 0;
};
