#pragma once
// Sound without blocking the GUI thread: wave bytes from memory and beeps through an audio sink,
// music files (.wav, .mp3, and .mid rendered by FluidSynth with a General MIDI SoundFont) through
// a media player. Every call returns at once; finished() says when a sound from memory or a beep
// has ended (also when there is no audio device and it could not sound at all).
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QAudioSink;
class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class QProcess;
class QTemporaryDir;

namespace pm {

// The PCM samples of a wave file and their layout; ok false for anything else.
struct WavData {
    bool ok = false;
    QAudioFormat format;
    QByteArray samples;
    QString error;
};
WavData parseWav(const QByteArray& bytes);

// 16-bit mono samples of a sine tone, faded in and out so it does not click.
QByteArray toneSamples(int frequencyHz, int durationMs, int sampleRate);

// Where the MIDI renderer and its SoundFont are; empty texts when they are not installed.
struct MidiRenderer {
    QString program;
    QString soundFont;
    static MidiRenderer find();
};

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // The output used from the next sound on; the system's default output unless set.
    void setAudioDevice(const QAudioDevice& device);
    void setMidiRenderer(const MidiRenderer& renderer) { midi_ = renderer; }

    // False, with errorText(), for bytes that are no playable wave data; a new sound stops the
    // one before.
    bool playWav(const QByteArray& wavBytes);
    bool beep(int frequencyHz, int durationMs);
    void stopSound();
    bool soundPlaying() const;

    // Music: open a file, then play, stop (keeping the position) and back to the start.
    bool openMusic(const QString& path);
    void playMusic();
    void stopMusic();
    void backMusic();
    bool musicPlaying() const;

    QString errorText() const { return error_; }

signals:
    void finished();
    void failed(const QString& message);

private:
    bool startPcm(const QAudioFormat& format, const QByteArray& samples);
    void finishSoon();
    void ensureMediaPlayer();
    void midiRendered(int exitCode);
    bool fail(const QString& message);

    QAudioDevice device_;
    bool deviceChosen_ = false;
    MidiRenderer midi_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray pcm_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QProcess* renderer_ = nullptr;
    std::unique_ptr<QTemporaryDir> renderDir_;
    bool playWhenRendered_ = false;
    QString error_;
};

} // namespace pm
