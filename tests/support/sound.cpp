/*
 * Makes the sound of SDL programs observable by steering them through environment variables. The
 * recorder sends raw samples to a file, which is searched for a clip's own samples; the server
 * takes them through a private PulseAudio socket. Either object must exist before the audio device
 * is opened.
 */
#include "tests/support/sound.h"

QByteArray samplesOf(const QString& clip)
{
    constexpr int headerSize = 44;
    return readFile(BUILD_FOLDER "/FILES/sounds/" + clip).mid(headerSize);
}

SoundRecorder::SoundRecorder()
{
    // Reading a missing file throws, so an empty one lets `samples` work before anything has
    // played.
    writeFile(folder.filePath("played"), {});
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", folder.filePath("played").toUtf8());
}

QByteArray SoundRecorder::samples() const
{
    return readFile(folder.filePath("played"));
}

bool SoundRecorder::hears(const QString& clip) const
{
    const QByteArray whole = samplesOf(clip);
    // Rereads the recording at each try and needs the clip in one unbroken run, so a gap or
    // mixed-in sound makes it fail.
    return eventually([&] { return samples().contains(whole); });
}

SoundServer::SoundServer()
{
    const QString socket = folder.filePath("socket");
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, folder.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    daemon.emplace(
        "pulseaudio",
        QStringList{"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--disable-shm=yes", "--load=module-null-sink norewinds=1",
                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket},
        environment);
    // The daemon is running before it listens, and clients can connect only once the socket is
    // there.
    await("the sound server", [&] { return QFile::exists(socket); });

    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    qputenv("PULSE_COOKIE", folder.filePath("cookie").toUtf8());
}

bool SoundServer::hasListener() const
{
    return !run("pactl", {"list", "short", "sink-inputs"}).isEmpty();
}
