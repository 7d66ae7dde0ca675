#pragma once

#include "tests/support/process.h"

#include <QTemporaryDir>

#include <optional>

/// The samples of one of the game's clips, such as "BENE/bene1.wav".
QByteArray samplesOf(const QString& clip);

/// Sends the sound of this process, and of those that it starts, to a file.
class SoundRecorder {
public:
    SoundRecorder();

    /// All that has been played so far, silence included.
    QByteArray samples() const;
    /// Waits until `clip` has been played from its first sample to its last.
    [[nodiscard]] bool hears(const QString& clip) const;

private:
    QTemporaryDir folder;
};

/// A private PulseAudio server, for the sound of this process and of those that it starts.
class SoundServer {
public:
    SoundServer();

    bool hasListener() const;
    void freeze() { daemon->freeze(); }

private:
    QTemporaryDir folder;
    std::optional<Process> daemon;
};
