/*
 * Builds small wave files in memory and feeds them to the header parser and the player, and checks
 * the generated beep tone sample by sample. The byte helpers nest, chunk bodies inside chunks
 * inside the outer container, so a case can differ in a single header field. Player tests set a
 * default-constructed audio device so that the result does not hang on the machine's sound
 * hardware. The end of a sound arrives as a signal, so those tests run an event loop with a time
 * limit.
 */
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/sound/soundplayer.h"
#include "testsupport.h"

using namespace pm;

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The size field counts the body alone, without the pad byte that brings an odd body to an even
// length: "abc" gives 4 + 4 + 3 + 1 = 12 bytes with a stored size of 3. The id must have four
// characters, as "fmt " has with its space, because four bytes are read from it.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray c = QByteArray(id, 4) + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// Derives bytes per second and bytes per frame from the other fields: 8-bit stereo at 8000 Hz
// gives 16000 and 2.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) + le16(channels * bits / 8)
           + le16(bits);
}

QByteArray riff(const QByteArray& chunks)
{
    // The extra 4 counts the "WAVE" tag, which lies inside the size; the first eight bytes do not
    // count.
    return "RIFF" + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

// Waits, on the event loop, for the player's end, at most a while.
bool finishes(SoundPlayer& player)
{
    QEventLoop loop;
    bool done = false;
    // The loop is the context object, so the connection ends with it and a later signal cannot
    // reach the dead locals. A signal sent before this connection is made would be missed, and the
    // wait would then run out and return false.
    QObject::connect(&player, &SoundPlayer::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done;
}

} // namespace

TEST(Sound, WaveHeadersRead)
{
    const QByteArray pcm16(400, '\x10');
    // The 16 basic bytes are followed by an extension of 22: valid bits (2), channel mask (4) and
    // a 16-byte subformat. The real sample format is the 1 at the start of the subformat, since
    // the outer tag 0xFFFE only says to look there.
    const QByteArray extensible = fmtBody(0xFFFE, 1, 22050, 16) + le16(22) + le16(16) + le32(4) + le16(1)
                                  + QByteArray(14, '\0');
    struct Case {
        const char* what;
        QByteArray bytes;
        bool ok;
        QAudioFormat::SampleFormat format;
        int channels;
        // Compared with the size of the sample buffer, so this is a count of bytes, not of sample
        // frames.
        qsizetype samples;
    };
    // In the cut-short case the chunk promises 1000 bytes and 101 are there; a 16-bit mono frame
    // takes 2, so the odd last byte is dropped and 100 remain. The "AVI " bytes need their
    // explicit length because the literal contains zeros.
    const Case cases[] = {
        {"16-bit mono", riff(chunk("fmt ", fmtBody(1, 1, 11025, 16)) + chunk("data", pcm16)), true,
         QAudioFormat::Int16, 1, 400},
        {"8-bit stereo after an odd-sized chunk",
         riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("LIST", "abc") + chunk("data", QByteArray(10, 'x'))), true,
         QAudioFormat::UInt8, 2, 10},
        {"extensible header", riff(chunk("fmt ", extensible) + chunk("data", pcm16)), true, QAudioFormat::Int16, 1, 400},
        {"data cut short plays what is there",
         riff(chunk("fmt ", fmtBody(1, 1, 11025, 16))) + "data" + le32(1000) + QByteArray(101, 'x'), true,
         QAudioFormat::Int16, 1, 100},
        {"compressed sound", riff(chunk("fmt ", fmtBody(2, 1, 11025, 4)) + chunk("data", pcm16)), false,
         QAudioFormat::Unknown, 0, 0},
        {"no format chunk", riff(chunk("data", pcm16)), false, QAudioFormat::Unknown, 0, 0},
        {"not a wave file", QByteArray("RIFF\x04\0\0\0AVI ", 12), false, QAudioFormat::Unknown, 0, 0},
        {"empty", QByteArray(), false, QAudioFormat::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WavData w = parseWav(c.bytes);
        ASSERT_EQ(w.ok, c.ok) << w.error.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(w.error.isEmpty());
            continue;
        }
        EXPECT_EQ(w.format.sampleFormat(), c.format);
        EXPECT_EQ(w.format.channelCount(), c.channels);
        EXPECT_EQ(w.samples.size(), c.samples);
    }
}

TEST(Sound, BeepToneHasItsPitchAndLength)
{
    const int rate = 22050;
    const QByteArray s = toneSamples(300, 200, rate);
    // 200 ms at 22050 Hz is 4410 samples of two bytes each, 8820 bytes.
    ASSERT_EQ(s.size(), 2 * rate / 5);
    const auto* v = reinterpret_cast<const qint16*>(s.constData());
    const int n = static_cast<int>(s.size() / 2);
    int crossings = 0, peak = 0;
    for (int i = 1; i < n; ++i) {
        // Zero counts as positive here, so a sample lying exactly on the axis does not add a
        // second crossing.
        if ((v[i - 1] < 0) != (v[i] < 0))
            ++crossings;
        peak = std::max(peak, std::abs(int(v[i])));
    }
    // 300 Hz for 0.2 s: 60 periods, two sign changes each.
    EXPECT_NEAR(crossings, 120, 2);
    // Half of the 16-bit maximum, 32767 / 2. The tolerance allows for samples that do not fall
    // exactly on a crest.
    EXPECT_NEAR(peak, 16383, 200);
    EXPECT_LT(std::abs(int(v[0])), 100) << "faded in, no click";
    EXPECT_LT(std::abs(int(v[n - 1])), 100) << "faded out";
}

TEST(Sound, WaveFromMemoryOnNullOutputReturnsAtOnceAndEnds)
{
    SoundPlayer player;
    player.setAudioDevice(QAudioDevice());
    // 11025 frames of two bytes, all silence.
    const QByteArray wav = riff(chunk("fmt ", fmtBody(1, 1, 11025, 16)) + chunk("data", QByteArray(22050, '\0')));
    // One second of sound; the call must not wait for it.
    ASSERT_TRUE(player.playWav(wav));
    EXPECT_FALSE(player.soundPlaying());
    // The end has to come through the event loop after playWav has returned; sent from inside the
    // call, it would be gone before the helper connects.
    EXPECT_TRUE(finishes(player));

    ASSERT_TRUE(player.beep(300, 200));
    EXPECT_TRUE(finishes(player));
}

TEST(Sound, UnplayableSoundsRefusedWithAMessage)
{
    SoundPlayer player;
    player.setAudioDevice(QAudioDevice());
    // Collects one message per refused call, which the count of 3 below relies on.
    QStringList failures;
    QObject::connect(&player, &SoundPlayer::failed, [&](const QString& m) { failures << m; });
    EXPECT_FALSE(player.playWav("not a sound"));
    EXPECT_FALSE(player.beep(0, 200));
    EXPECT_FALSE(player.beep(300, 0));
    EXPECT_EQ(failures.size(), 3);
    EXPECT_FALSE(player.errorText().isEmpty());
}

TEST(Sound, MusicFilesThatCannotBePlayedHere)
{
    QTemporaryDir tmp;
    // Both files hold the same four bytes, so neither is a playable tune; the suffix is what sets
    // them apart.
    for (const char* name : {"tune.mid", "tune.ogg"}) {
        QFile f(tmp.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MThd");
    }
    SoundPlayer player;
    player.setAudioDevice(QAudioDevice());
    // An empty renderer makes the MIDI refusal independent of what the machine could otherwise
    // offer.
    player.setMidiRenderer({});
    EXPECT_FALSE(player.openMusic(tmp.filePath("tune.mid")));
    EXPECT_TRUE(player.errorText().startsWith("MIDI files cannot be played here")) << player.errorText().toStdString();
    EXPECT_FALSE(player.openMusic(tmp.filePath("tune.ogg")));
    EXPECT_FALSE(player.openMusic(tmp.filePath("absent.mp3")));
    // Playing after refused opens must do nothing rather than start something.
    player.playMusic();
    EXPECT_FALSE(player.musicPlaying());
}

// With GStreamer's plugins installed, as the package list has them, music plays to its end; a run
// with the plugins hidden (PM_MEDIA_PLUGINS_HIDDEN) must refuse it with the packages to install,
// where the media player used to take the program down.
TEST(Sound, MusicPlaysOrNamesTheMissingMediaPlugins)
{
    QTemporaryDir tmp;
    const QString wavPath = tmp.filePath("tune.wav");
    {
        // The block closes the file, which flushes it to disk before a player opens it.
        QFile f(wavPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A whole second, so that a poll held up on a loaded machine cannot miss the playing state.
        f.write(riff(chunk("fmt ", fmtBody(1, 1, 11025, 16)) + chunk("data", QByteArray(22050, '\0'))));
    }
    // Only the presence of the variable counts, so an empty value hides the plugins too.
    const bool hidden = qEnvironmentVariableIsSet("PM_MEDIA_PLUGINS_HIDDEN");
    for (const QString& path : {wavPath, pm::test::fixture("tone.mp3")}) {
        SCOPED_TRACE(path.toStdString());
        // A new player for each file keeps errors and state from one from showing up in the next.
        SoundPlayer player;
        player.setAudioDevice(QAudioDevice());
        QStringList failures;
        QObject::connect(&player, &SoundPlayer::failed, [&](const QString& m) { failures << m; });
        if (hidden) {
            EXPECT_FALSE(player.openMusic(path));
            // Hidden like this, even GStreamer's own core elements are out of sight.
            EXPECT_EQ(player.errorText().toStdString(),
                      "The music cannot be played: the media plugins are not installed "
                      "(libgstreamer1.0-0, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good)");
            player.playMusic();
            EXPECT_FALSE(player.musicPlaying());
            // The refused open reports once, and the playMusic call after it adds no second
            // message.
            EXPECT_EQ(failures.size(), 1);
            continue;
        }
        ASSERT_TRUE(player.openMusic(path)) << player.errorText().toStdString();
        player.playMusic();
        // It starts and ends without a failure.
        bool started = false;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // The flag stays set once playing has been seen. Without it the first poll, before
            // playback begins, would look like the end.
            started = started || player.musicPlaying();
            if ((started && !player.musicPlaying()) || !failures.isEmpty())
                loop.quit();
        });
        poll.start(10);
        // If this limit strikes, the checks below fail: either playing was never seen or it is
        // still going on.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(started);
        EXPECT_FALSE(player.musicPlaying());
        EXPECT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    }
}
