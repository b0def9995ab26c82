/*
 * Plays sounds held in memory through an audio sink and music files through a media player, two
 * paths that share the chosen device and the error text. Wave bytes are parsed, or a tone
 * computed, into PCM samples that one common function hands to the sink. Music is checked first,
 * then given to the player; a MIDI file goes through an external process that renders it to a wave
 * file, and a request to play made meanwhile is remembered until that process ends. Objects are
 * cut off from their signals before they are stopped or killed, so a deliberate stop is not taken
 * for a natural end.
 */
#include "platform/sound/soundplayer.h"

#include "platform/sound/mediaplugins.h"

#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace pm {

namespace {

constexpr int beepSampleRate = 22050;

// Does no bounds check: the caller must make sure four bytes lie at this offset, as the loop
// condition in parseWav() does for the chunk size.
quint32 le32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

// Walks the chunks until a data chunk turns up after a format chunk, and returns from there.
// Leaving the loop in another way, by running out of bytes, a short format chunk or data before
// its format, ends in the damaged message.
WavData parseWav(const QByteArray& b)
{
    WavData w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("The sound is not a wave file");
        return w;
    }
    bool haveFormat = false;
    quint16 tag = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    qsizetype at = 12;
    // Eight bytes are the chunk's name and size. In a plain file the format chunk starts at 12
    // with size 16, so its body is at 20 and the next chunk at 36.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = le32(b, at + 4);
        const qsizetype body = at + 8;
        // A data chunk cut short is played as far as it goes; other chunks must be whole.
        const qsizetype avail = std::min<qsizetype>(size, b.size() - body);
        if (id == "fmt ") {
            if (avail < 16)
                break;
            tag = le16(b, body);
            channels = le16(b, body + 2);
            rate = le32(b, body + 4);
            bits = le16(b, body + 14);
            // The extensible tag says nothing about the sample type itself; the first two bytes of
            // the sub-format, 24 bytes into the body, hold the ordinary tag. That takes 26 bytes,
            // hence the length test.
            if (tag == 0xFFFE && avail >= 26)
                tag = le16(b, body + 24); // the sub-format of an extensible header
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                break;
            QAudioFormat f;
            f.setSampleRate(static_cast<int>(rate));
            f.setChannelCount(channels);
            if (tag == 1 && bits == 8)
                f.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == 1 && bits == 16)
                f.setSampleFormat(QAudioFormat::Int16);
            else if (tag == 1 && bits == 32)
                f.setSampleFormat(QAudioFormat::Int32);
            else if (tag == 3 && bits == 32)
                f.setSampleFormat(QAudioFormat::Float);
            else {
                w.error = QStringLiteral("This kind of wave sound cannot be played");
                return w;
            }
            // Besides refusing absurd values, this keeps the frame size below from being zero,
            // since it is used as a divisor.
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
                w.error = QStringLiteral("The wave sound is damaged");
                return w;
            }
            // Samples are cut to whole frames. For 16-bit stereo a frame is 2 * 16 / 8 = 4 bytes,
            // so 1003 available bytes give 1000.
            const qsizetype frame = qsizetype(channels) * bits / 8;
            w.samples = b.mid(body, avail - avail % frame);
            w.format = f;
            w.ok = true;
            return w;
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a body at
        // 20 with size 17 puts the next chunk at 38.
        at = body + size + (size & 1);
        if (size > static_cast<quint32>(b.size()))
            break;
    }
    w.error = QStringLiteral("The wave sound is damaged");
    return w;
}

QByteArray toneSamples(int frequencyHz, int durationMs, int sampleRate)
{
    // The product is taken in 64 bits because a minute at a high rate exceeds an int. Lengths are
    // held to 0 to 60000 ms; 100 ms at 22050 Hz gives 2205 samples.
    const int n = static_cast<int>(qint64(sampleRate) * std::clamp(durationMs, 0, 60000) / 1000);
    // The two fades must not overlap, so a very short tone fades over half its length. For 2205
    // samples at 22050 Hz the limit of 110 applies.
    const int fade = std::min(n / 2, sampleRate / 200); // 5 ms
    QByteArray out(n * 2, Qt::Uninitialized);
    auto* s = reinterpret_cast<qint16*>(out.data());
    for (int i = 0; i < n; ++i) {
        // Half of full scale. The factor rises from 0 at the first sample and falls to 0 at the
        // last, so both ends of the tone are silent.
        double amp = 0.5;
        if (fade > 0 && i < fade)
            amp *= double(i) / fade;
        if (fade > 0 && i >= n - fade)
            amp *= double(n - 1 - i) / fade;
        const double v = amp * std::sin(2 * std::numbers::pi * frequencyHz * i / sampleRate);
        s[i] = qToLittleEndian(static_cast<qint16>(std::nearbyint(v * 32767)));
    }
    return out;
}

// Takes the first readable SoundFont in list order. The program and the font are looked up
// independently, so one may be empty while the other is set, and openMusic() tests both.
MidiRenderer MidiRenderer::find()
{
    MidiRenderer r;
    r.program = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
    const char* fonts[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2"};
    for (const char* f : fonts)
        if (QFileInfo(QString::fromLatin1(f)).isReadable()) {
            r.soundFont = QString::fromLatin1(f);
            break;
        }
    return r;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), midi_(MidiRenderer::find()) {}

// The sink has to go before the members it reads from: pcm_ is declared after sink_ and would
// otherwise be destroyed first. The renderer is disconnected so that killing it does not call
// midiRendered() on an object being torn down.
SoundPlayer::~SoundPlayer()
{
    stopSound();
    if (renderer_) {
        renderer_->disconnect(this);
        renderer_->kill();
        renderer_->waitForFinished(1000);
    }
}

// A sound already playing keeps its sink and device, while the music output, once it exists, is
// switched at once.
void SoundPlayer::setAudioDevice(const QAudioDevice& device)
{
    device_ = device;
    deviceChosen_ = true;
    if (output_)
        output_->setDevice(device);
}

// Returns false so that callers can report and leave in one statement.
bool SoundPlayer::fail(const QString& message)
{
    error_ = message;
    emit failed(message);
    return false;
}

void SoundPlayer::finishSoon()
{
    // Queued, so a caller that connects after the call still hears of it.
    QTimer::singleShot(0, this, [this] { emit finished(); });
}

// Bytes that cannot be parsed are refused before startPcm(), so a sound already playing goes on.
bool SoundPlayer::playWav(const QByteArray& wavBytes)
{
    const WavData w = parseWav(wavBytes);
    if (!w.ok)
        return fail(w.error);
    return startPcm(w.format, w.samples);
}

bool SoundPlayer::beep(int frequencyHz, int durationMs)
{
    // A pitch must lie below half the sample rate, here 11025 Hz, or the samples could not
    // represent it. A length above a minute is accepted but shortened by toneSamples().
    if (frequencyHz <= 0 || frequencyHz >= beepSampleRate / 2 || durationMs <= 0)
        return fail(QStringLiteral("A beep needs a pitch and a length"));
    QAudioFormat f;
    f.setSampleRate(beepSampleRate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return startPcm(f, toneSamples(frequencyHz, durationMs, beepSampleRate));
}

// Returns true even when nothing can be heard: the reason is left in error_, failed() is not
// emitted, and finished() still comes through finishSoon().
bool SoundPlayer::startPcm(const QAudioFormat& format, const QByteArray& samples)
{
    // Must come before pcm_ is replaced, because the old sink may still be reading from it through
    // buffer_.
    stopSound();
    error_.clear();
    const QAudioDevice device = deviceChosen_ ? device_ : QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        // Nothing to hear on this machine; the caller still gets its end.
        error_ = device.isNull() ? QStringLiteral("No sound device")
                                 : QStringLiteral("The sound device cannot play this sound");
        finishSoon();
        return true;
    }
    pcm_ = samples;
    buffer_ = std::make_unique<QBuffer>(&pcm_);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
        if (!sink_)
            return;
        // Idle means the sink has used up the buffer. A stop counts as an end just when an error
        // caused it.
        const bool drained = s == QAudio::IdleState;
        const bool broken = s == QAudio::StoppedState && sink_->error() != QAudio::NoError;
        if (drained || broken) {
            // Not destroyed inside its own signal.
            sink_->disconnect(this);
            QAudioSink* done = sink_.release();
            done->stop();
            done->deleteLater();
            emit finished();
        }
    });
    sink_->start(buffer_.get());
    if (sink_->error() != QAudio::NoError) {
        error_ = QStringLiteral("The sound device cannot be opened");
        sink_->disconnect(this);
        sink_.reset();
        finishSoon();
    }
    return true;
}

// Disconnecting first means a sound stopped here sends no finished(). The sink is destroyed before
// the buffer it reads from.
void SoundPlayer::stopSound()
{
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
    buffer_.reset();
}

bool SoundPlayer::soundPlaying() const
{
    return sink_ && (sink_->state() == QAudio::ActiveState);
}

// Created at the first music file that passes the checks, and kept for later ones. A device chosen
// earlier has to be applied here, as setAudioDevice() had no output to give it to.
void SoundPlayer::ensureMediaPlayer()
{
    if (player_)
        return;
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    if (deviceChosen_)
        output_->setDevice(device_);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        fail(QStringLiteral("The music cannot be played: %1").arg(text));
    });
}

// The checks run before the player is touched, so a refused file does not stop music that is
// playing. For MIDI, true means that rendering has been started; its failure is reported later
// through failed().
bool SoundPlayer::openMusic(const QString& path)
{
    error_.clear();
    playWhenRendered_ = false;
    QFileInfo fi(path);
    if (!fi.isFile() || !fi.isReadable())
        return fail(QStringLiteral("%1 not found").arg(path));
    const QString ext = fi.suffix().toLower();
    const bool midi = ext == QLatin1String("mid") || ext == QLatin1String("midi");
    if (!midi && ext != QLatin1String("wav") && ext != QLatin1String("mp3"))
        return fail(QStringLiteral("Only .wav, .mp3 and .mid music files can be played"));
    if (midi && (midi_.program.isEmpty() || midi_.soundFont.isEmpty()))
        return fail(QStringLiteral("MIDI files cannot be played here: install fluidsynth and a General MIDI "
                                   "SoundFont (fluid-soundfont-gm) to hear them"));
    // A MIDI file is played as the wave file it is rendered to.
    const QStringList missing = missingMediaPackages(midi ? QStringLiteral("wav") : ext);
    if (!missing.isEmpty())
        return fail(missingMediaMessage(missing));
    ensureMediaPlayer();
    player_->stop();
    if (midi) {
        if (renderer_) {
            // Cut off first, so the end of the old process is not taken for the end of the new
            // one. It is then given up to a second to go, because replacing renderDir_ deletes the
            // folder it writes to.
            renderer_->disconnect(this);
            renderer_->kill();
            renderer_->waitForFinished(1000);
            renderer_->deleteLater();
        }
        renderDir_ = std::make_unique<QTemporaryDir>();
        if (!renderDir_->isValid())
            return fail(QStringLiteral("The MIDI file cannot be prepared"));
        renderer_ = new QProcess(this);
        connect(renderer_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) { midiRendered(code); });
        connect(renderer_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            // A process that fails to start sends no finished(), so this error is passed on by
            // hand with a code that counts as failure.
            if (e == QProcess::FailedToStart)
                midiRendered(-1);
        });
        // The -F option makes fluidsynth write to a file instead of a sound device, here at 44100
        // samples a second.
        renderer_->start(midi_.program, {QStringLiteral("-ni"), QStringLiteral("-q"), QStringLiteral("-F"),
                                         renderDir_->filePath(QStringLiteral("music.wav")), QStringLiteral("-r"),
                                         QStringLiteral("44100"), midi_.soundFont, fi.absoluteFilePath()});
        return true;
    }
    player_->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    return true;
}

// Clearing renderer_ tells playMusic() that rendering is over. The process is deleted later
// because this runs inside one of its signals. An exit code of 0 is not enough: a missing or empty
// wave file has size 0 and is refused too.
void SoundPlayer::midiRendered(int exitCode)
{
    QProcess* done = renderer_;
    renderer_ = nullptr;
    if (done) {
        done->disconnect(this);
        done->deleteLater();
    }
    const QString wav = renderDir_ ? renderDir_->filePath(QStringLiteral("music.wav")) : QString();
    if (exitCode != 0 || wav.isEmpty() || QFileInfo(wav).size() == 0) {
        fail(QStringLiteral("The MIDI file cannot be played"));
        return;
    }
    // The player reads this file while it plays, so renderDir_ must be kept until another MIDI
    // file is opened.
    player_->setSource(QUrl::fromLocalFile(wav));
    if (playWhenRendered_)
        player_->play();
    playWhenRendered_ = false;
}

void SoundPlayer::playMusic()
{
    if (!player_)
        return;
    // The player does not have the rendered file yet, so the wish is noted and midiRendered() acts
    // on it. stopMusic() withdraws it.
    if (renderer_) {
        playWhenRendered_ = true;
        return;
    }
    player_->play();
}

void SoundPlayer::stopMusic()
{
    playWhenRendered_ = false;
    // Paused rather than stopped, because stopping would put the position back to the start.
    if (player_)
        player_->pause();
}

void SoundPlayer::backMusic()
{
    if (player_)
        player_->setPosition(0);
}

bool SoundPlayer::musicPlaying() const
{
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace pm
