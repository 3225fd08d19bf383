#pragma once

#include <QByteArray>

// A short recording to stand in for a voice note: a mono 16-bit PCM WAV of
// voice-like syllables (a gliding tone with its overtones, each syllable
// faded in and out), generated the same way every time.
class SampleVoiceNote
{
public:
    static constexpr int SampleRate = 16000;

    static QByteArray wav(int milliseconds = 2000);
};
