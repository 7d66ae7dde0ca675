/*
 * Plays the cues through the real speaker class and compares what the recorder captured with the
 * samples in the sound files. It covers whole playback, one cue cutting off another, and unusable
 * files; the last test measures the clips themselves without playing them. In the playing tests
 * the recorder is declared before the speaker and so outlives it.
 */
#include "notations/cues.h"
#include "platform/sdl_speaker.h"
#include "tests/support/sound.h"

#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <span>

using namespace Module1;

namespace {

QString praise(int clip)
{
    return QString("BENE/bene%1.wav").arg(clip);
}

/// Waits until a further tenth of a second has been played.
void listenAWhile(const SoundRecorder& recorder)
{
    // 8820 bytes are 4410 samples of two bytes.
    const qsizetype enough = recorder.samples().size() + 8820;
    await("the sound to go on", [&] { return recorder.samples().size() > enough; });
}

TEST(Sound, EveryCueIsHeardWhole)
{
    const SoundRecorder recorder;
    SdlSpeaker speaker(BUILD_FOLDER);

    suonalegno(speaker);
    EXPECT_TRUE(recorder.hears("legno.wav"));
    suonachamp(speaker);
    EXPECT_TRUE(recorder.hears("champ.wav"));
    for (int clip = 1; clip <= 5; ++clip) {
        suonabene(speaker, clip);
        EXPECT_TRUE(recorder.hears(praise(clip))) << clip;
    }
}

TEST(Sound, ACueCutsOffTheOneBeforeAndTheLastOfManyIsHeardWhole)
{
    const SoundRecorder recorder;
    SdlSpeaker speaker(BUILD_FOLDER);
    const QByteArray fanfare = samplesOf("champ.wav");
    suonachamp(speaker);
    // Waits until the fanfare's beginning is on record. Otherwise its absence below could mean
    // that it never started, not that it was cut off.
    await("the fanfare", [&] { return recorder.samples().contains(fanfare.left(1000)); });

    for (int i = 0; i < 499; ++i)
        suonalegno(speaker);
    suonabene(speaker, 3);

    EXPECT_TRUE(recorder.hears(praise(3)));
    EXPECT_FALSE(recorder.samples().contains(fanfare));
    EXPECT_LT(recorder.samples().count(samplesOf("legno.wav")), 5); // they did not queue up
}

TEST(Sound, AnUnusableFileGivesSilenceAndTheNextCuePlays)
{
    const QByteArray good = readFile(BUILD_FOLDER "/FILES/sounds/legno.wav");
    QByteArray oneHertz = good;
    // In a WAV header the sample rate is a little-endian 32-bit number at byte 24.
    qToLittleEndian<quint32>(1, oneHertz.data() + 24);
    const QTemporaryDir folder;
    writeFile(folder.filePath("good"), good);
    writeFile(folder.filePath("empty"), {});
    writeFile(folder.filePath("half a header"), good.left(20));
    writeFile(folder.filePath("truncated"), good.left(good.size() / 2));
    // Without its first 100 bytes the file has lost the header that identifies it.
    writeFile(folder.filePath("garbage"), good.mid(100));
    writeFile(folder.filePath("one hertz"), oneHertz);

    const SoundRecorder recorder;
    SdlSpeaker speaker(folder.path().toStdString());
    for (const char* file :
         {"missing", "empty", "half a header", "truncated", "garbage", "one hertz"}) {
        speaker.play(file);
        listenAWhile(recorder);
        const QByteArray played = recorder.samples();
        // Silence is recorded as zero bytes. The whole recording is checked each time, so a late
        // sound from an earlier file fails too.
        ASSERT_EQ(played.count('\0'), played.size()) << file;
    }
    speaker.play("good");
    EXPECT_TRUE(recorder.hears("legno.wav"));
}

TEST(Sound, TheClipsDifferAreEvenInLoudnessAndNeitherClickNorClip)
{
    QSet<QByteArray> distinct;
    for (const QString& clip : {QString("legno.wav"), QString("champ.wav"), praise(1), praise(2),
                                praise(3), praise(4), praise(5)}) {
        SCOPED_TRACE(clip.toStdString());
        const QByteArray bytes = samplesOf(clip);
        distinct.insert(bytes);
        const std::span samples(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / 2);

        constexpr size_t tenth = 4410;
        double energy = 0;
        double loudest = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            ASSERT_LT(std::abs(samples[i]), 32000);
            // Keeps the sum of squares over the latest tenth of a second: the new sample enters
            // and the one 4410 places earlier leaves. A clip's loudness is that of its loudest
            // tenth, so silence around it does not count.
            energy += std::pow(samples[i], 2) - (i < tenth ? 0 : std::pow(samples[i - tenth], 2));
            loudest = std::max(loudest, energy);
        }
        // The root mean square against full scale: -17 decibels is about 0.14 of 32768, or some
        // 4630.
        EXPECT_NEAR(20 * std::log10(std::sqrt(loudest / tenth) / 32768), -17, 1); // decibels
        // A clip that began or ended far from zero would jump there, which is heard as a click.
        EXPECT_NEAR(samples.front(), 0, 30);
        EXPECT_NEAR(samples.back(), 0, 30);
    }
    EXPECT_EQ(distinct.size(), 7);
}

} // namespace
