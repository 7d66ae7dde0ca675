#pragma once

#include "platform/speaker.h"

#include <future>
#include <memory>
#include <string>
#include <thread>

/// Plays through SDL. Any SDL call can hang on a frozen sound server, so a thread of its own makes
/// them all, and the caller only leaves it a note of what to play.
class SdlSpeaker final : public Speaker {
public:
    /// `folder` is the program's folder, in UTF-8.
    explicit SdlSpeaker(std::string folder);
    ~SdlSpeaker() override;

    void play(std::string_view file) override;

private:
    class Mailbox;

    std::string folder;
    std::shared_ptr<Mailbox> mailbox; // shared, because a stuck thread outlives the speaker
    std::future<void> finished;
    std::thread thread;
};
