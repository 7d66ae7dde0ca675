#pragma once

#include "platform/speaker.h"
#include "platform/worker.h"

#include <memory>
#include <string>

/// Plays through SDL. Any SDL call can hang on a frozen sound server, so a worker makes them all.
class SdlSpeaker final : public Speaker {
public:
    /// `folder` is the program's folder, in UTF-8.
    explicit SdlSpeaker(std::string folder);
    ~SdlSpeaker() override;

    void play(std::string_view file) override;

private:
    class Device;

    std::string folder;
    std::shared_ptr<Device> device; // touched by the worker only
    Worker worker{std::chrono::milliseconds(200)};
};
