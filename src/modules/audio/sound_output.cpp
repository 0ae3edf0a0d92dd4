#include "sound_output.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kClientName = "tablewise";
constexpr const char* kStreamName = "sound effect";
// The server grants only part of the buffer asked for; asking twice the clip gets the
// whole clip queued at once (they are small), so no refill is ever late.
constexpr std::size_t kBufferPerClipByte = 2;

// The server's own name for a stream's sample layout.
using SampleLayout = pa_sample_spec;

SampleLayout LayoutOf(const TClipFormat& clip) {
    SampleLayout layout{};
    layout.format = clip.BitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    layout.rate = static_cast<std::uint32_t>(clip.SampleRate);
    layout.channels = static_cast<std::uint8_t>(clip.Channels);
    return layout;
}

// A clip the server can take: some samples a second, and a channel count it knows.
bool Playable(const SampleLayout& layout) {
    return layout.rate > 0 && layout.channels > 0 && layout.channels <= PA_CHANNELS_MAX;
}

struct SimpleStreamDeleter {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using SimpleStream = std::unique_ptr<pa_simple, SimpleStreamDeleter>;

}  // namespace

struct TSoundOutput::TVoice {
    TVoice(std::vector<char> samples, const TClipFormat& clip, TOverlap overlap)
        : Overlap(overlap), Samples(std::move(samples)), Layout(LayoutOf(clip)) {
        Worker = std::thread([this] { PlayOut(); });
    }

    ~TVoice() {
        RequestStop();
        Worker.join();
    }

    void RequestStop() {
        {
            const std::lock_guard lock(StopMutex);
            Stop = true;
        }
        StopRequested.notify_all();
    }

    void PlayOut() {
        if (Playable(Layout) && !Samples.empty()) {
            pa_buffer_attr buffer{};
            buffer.maxlength = static_cast<std::uint32_t>(-1);
            buffer.tlength = static_cast<std::uint32_t>(Samples.size() * kBufferPerClipByte);
            buffer.prebuf = static_cast<std::uint32_t>(-1);
            buffer.minreq = static_cast<std::uint32_t>(-1);
            buffer.fragsize = static_cast<std::uint32_t>(-1);
            const SimpleStream stream(pa_simple_new(nullptr, kClientName, PA_STREAM_PLAYBACK, nullptr, kStreamName,
                                                    &Layout, nullptr, &buffer, nullptr));
            if (stream && !Stop && pa_simple_write(stream.get(), Samples.data(), Samples.size(), nullptr) == 0)
                WaitHeardOrStopped(stream.get());
        }
        Finished = true;
    }

    // The clip is queued whole; until the server has played it, a stop drops the rest.
    void WaitHeardOrStopped(pa_simple* stream) {
        const auto length = std::chrono::microseconds(pa_bytes_to_usec(Samples.size(), &Layout));
        bool stopped = false;
        {
            std::unique_lock lock(StopMutex);
            stopped = StopRequested.wait_for(lock, length, [this] { return Stop.load(); });
        }
        if (stopped)
            pa_simple_flush(stream, nullptr);
        else
            pa_simple_drain(stream, nullptr);
    }

    const TOverlap Overlap;
    std::atomic<bool> Stop = false;
    std::mutex StopMutex;
    std::condition_variable StopRequested;
    std::atomic<bool> Finished = false;
    const std::vector<char> Samples;
    const SampleLayout Layout;
    // Started last, once everything it reads is in place.
    std::thread Worker;
};

TSoundOutput::TSoundOutput() = default;
TSoundOutput::~TSoundOutput() = default;

void TSoundOutput::Play(std::vector<char> samples, const TClipFormat& clip, TOverlap overlap) {
    // A background sound still playing is replaced by the new one. A sound the
    // program waited out may still have some milliseconds queued in the server (the
    // wait ends with the clip's length, not when it has been heard); the latest such
    // one is let finish, so quick repeats (undo after undo, a paced deal) are not clipped.
    const TVoice* draining = Latest && Latest->Overlap == TOverlap::WaitedOut ? Latest : nullptr;
    for (const auto& voice : Voices)
        if (voice.get() != draining) voice->RequestStop();
    // Voices that have ended are let go; a stopped one ends as soon as its stream is flushed.
    std::erase_if(Voices, [&](const auto& voice) { return voice->Finished && voice.get() != draining; });
    Latest = Voices.emplace_back(std::make_unique<TVoice>(std::move(samples), clip, overlap)).get();
}
