#include "platform/sdl_speaker.h"

#include <QLibrary>
#include <SDL.h>

#include <utility>
#include <vector>

namespace {

constexpr SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
constexpr Uint8 deviceChannels = 1;
constexpr int deviceRate = 44100;
constexpr Uint16 deviceBufferSamples = 1024;

// No real recording lies outside these rates, and a header that claims 1 Hz stalls the converter.
constexpr int lowestRate = 4000;
constexpr int highestRate = 384000;

// SDL brings some thirty libraries with it. Linked in, they would slow every start by a tenth, so
// it is loaded at the first cue, and `SDL(Init)` stands for SDL_Init.
QFunctionPointer fromSdl(const char* function)
{
    return QLibrary::resolve(SDL_LIBRARY_FILE, function);
}
#define SDL(function) reinterpret_cast<decltype(&SDL_##function)>(fromSdl("SDL_" #function))

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA writes eight lines to the terminal at every attempt to open one.
/// On a system that has no such library this does nothing.
void hushAlsa()
{
    if (const auto setHandler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

/// The samples of a wave file in the device's format; none if the file is unusable.
std::vector<Uint8> loadClip(const std::string& path)
{
    SDL_AudioSpec wave{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL(LoadWAV_RW)(SDL(RWFromFile)(path.c_str(), "rb"), 1, &wave, &data, &length))
        return {};
    std::vector<Uint8> samples(data, data + length);
    SDL(FreeWAV)(data);

    SDL_AudioCVT conversion{};
    if (samples.empty() || wave.freq < lowestRate || wave.freq > highestRate ||
        SDL(BuildAudioCVT)(&conversion, wave.format, wave.channels, wave.freq, deviceFormat,
                           deviceChannels, deviceRate) < 0)
        return {};
    samples.resize(samples.size() * conversion.len_mult);
    conversion.buf = samples.data();
    conversion.len = static_cast<int>(length);
    if (SDL(ConvertAudio)(&conversion) < 0)
        return {};
    samples.resize(conversion.len_cvt);
    return samples;
}

} // namespace

/// The sound output. It opens at the first clip, and again whenever it was missing or got lost,
/// so loudspeakers plugged in during a game are heard.
class SdlSpeaker::Device {
public:
    void play(const std::string& path)
    {
        if (!isOpen() && !open())
            return;
        const std::vector<Uint8> samples = loadClip(path);
        SDL(ClearQueuedAudio)(id);
        SDL(QueueAudio)(id, samples.data(), static_cast<Uint32>(samples.size()));
    }

    void close()
    {
        if (std::exchange(started, false))
            SDL(Quit)();
        id = 0;
    }

private:
    bool isOpen() const { return id != 0 && SDL(GetAudioDeviceStatus)(id) == SDL_AUDIO_PLAYING; }

    bool open()
    {
        close();
        if (!fromSdl("SDL_Init"))
            return false;
        hushAlsa();
        SDL(SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL(SetHint)(SDL_HINT_WAVE_TRUNCATION, "strict");
        started = SDL(Init)(SDL_INIT_AUDIO) == 0;
        if (!started)
            return false;

        SDL_AudioSpec wanted{};
        wanted.format = deviceFormat;
        wanted.channels = deviceChannels;
        wanted.freq = deviceRate;
        wanted.samples = deviceBufferSamples;
        id = SDL(OpenAudioDevice)(nullptr, 0, &wanted, nullptr, 0);
        SDL(PauseAudioDevice)(id, 0);
        return id != 0;
    }

    bool started = false;
    SDL_AudioDeviceID id = 0;
};

SdlSpeaker::SdlSpeaker(std::string folder)
    : folder(std::move(folder)), device(std::make_shared<Device>())
{
}

SdlSpeaker::~SdlSpeaker()
{
    worker.replace([device = device] { device->close(); });
}

void SdlSpeaker::play(std::string_view file)
{
    // A late draw starts hundreds of cues, and only the last one counts.
    worker.replace(
        [device = device, path = folder + '/' + std::string(file)] { device->play(path); });
}
