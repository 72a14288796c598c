#pragma once
// Decodes PNG or JPEG bytes on a worker thread, so a large image does not
// stall the frame loop. The result arrives on the loop (a poller of the
// Runtime current at `decode`), never from inside `decode`. `stop` drops a
// pending result; destroying the decoder waits for a running worker. Where no
// thread can be started the decode runs on the calling thread, and its result
// still arrives on the loop.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/render/PixelBuffer.h"

namespace rt {

class ImageDecoder {
public:
    // Larger images are refused (each side, in pixels).
    static constexpr int MAX_SIDE = 8192;

    using Done = std::function<void(PixelBuffer&)>;
    using Failed = std::function<void(const std::string& error)>;

    struct Result {
        bool ok = false;
        PixelBuffer pixels;
        std::string error;
    };
    // Runs the work on a thread of its own; throws std::system_error when
    // none can be started (as std::async does).
    using Launcher = std::function<std::future<Result>(std::function<Result()> work)>;

    explicit ImageDecoder(Launcher launch = nullptr);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // False (and nothing else happens) while a decode is pending.
    bool decode(std::vector<uint8_t> bytes, Done done, Failed failed);
    bool loading() const { return static_cast<bool>(poll_); }
    // Nothing more is reported; a stop while idle does nothing.
    void stop();

private:
    void check();

    Launcher launch_;

    std::future<Result> pending_;
    Subscription poll_;
    Done done_;
    Failed failed_;
};

}  // namespace rt
