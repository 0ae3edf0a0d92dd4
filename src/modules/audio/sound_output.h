#pragma once

#include <memory>
#include <vector>

// The PCM layout of one clip.
struct TClipFormat {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;  // 8 (unsigned) or 16 (signed)
};

// The audio device end of the sound effects, a stream on the sound server for each
// sound. Creating one touches no audio system; every Play connects anew, so the
// server's default output at that moment is used (a headset plugged in mid-game
// plays the next sound). Without a sound server every Play is silently nothing.
class TSoundOutput {
public:
    enum class TOverlap {
        Replaceable,  // plays on in the background; the next sound cuts it off
        WaitedOut,    // the caller waits for its length; only the device's queued tail is left
    };

    TSoundOutput();
    // Stops every sound and waits for their streams to close.
    ~TSoundOutput();
    TSoundOutput(const TSoundOutput&) = delete;
    TSoundOutput& operator=(const TSoundOutput&) = delete;

    void Play(std::vector<char> samples, const TClipFormat& format, TOverlap overlap);

private:
    struct TVoice;

    // Each sound plays on a thread of its own, which connects, queues the whole
    // clip and waits for it to be heard, or drops it when told to stop; the
    // program's thread never waits on the server.
    std::vector<std::unique_ptr<TVoice>> Voices;
    TVoice* Latest = nullptr;
};
