/*
 * Runs PixelBuffer::decode away from the frame loop and brings the result back through a poller.
 * decode stores the callbacks, launches the work and adds the poller; check looks at the future on
 * each poll and reports once it is ready. poll_ is also what loading reports, so after stop a new
 * decode is accepted, though it first waits for the old worker.
 */
#include "rt/render/ImageDecoder.h"

#include <chrono>
#include <system_error>

#include "rt/core/Log.h"

namespace rt {

ImageDecoder::ImageDecoder(Launcher launch) : launch_(std::move(launch)) {
    if (!launch_)
        launch_ = [](std::function<Result()> work) { return std::async(std::launch::async, std::move(work)); };
}

ImageDecoder::~ImageDecoder() {
    stop();
    if (pending_.valid()) pending_.wait();
}

bool ImageDecoder::decode(std::vector<uint8_t> bytes, Done done, Failed failed) {
    if (loading()) return false;
    if (pending_.valid()) pending_.wait();  // a stopped worker still finishing
    done_ = std::move(done);
    failed_ = std::move(failed);
    // The bytes sit behind a shared pointer because std::function needs a callable that can be
    // copied, and because work is still needed below when the launch throws.
    auto work = [bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes))] {
        Result r;
        r.ok = PixelBuffer::decode(bytes->data(), bytes->size(), r.pixels, r.error);
        if (r.ok && (r.pixels.width() > MAX_SIDE || r.pixels.height() > MAX_SIDE)) {
            r.ok = false;
            r.error = "image of " + std::to_string(r.pixels.width()) + "x" + std::to_string(r.pixels.height()) +
                      " is larger than " + std::to_string(MAX_SIDE) + " pixels a side";
            r.pixels = PixelBuffer();
        }
        if (r.ok) r.error.clear();
        return r;
    };
    try {
        pending_ = launch_(work);
    } catch (const std::system_error& e) {
        Log::warn(std::string("ImageDecoder - no thread to decode on (") + e.what() + "); decoding here");
        std::promise<Result> here;
        here.set_value(work());
        pending_ = here.get_future();
    }
    poll_ = Runtime::current().addPoller([this] { check(); });
    return true;
}

void ImageDecoder::check() {
    // A wait of zero seconds just asks for the state, so the loop does not block here.
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Result r = pending_.get();
    poll_.cancel();
    // The callbacks may destroy this decoder: take them first.
    auto done = std::move(done_);
    auto failed = std::move(failed_);
    done_ = nullptr;
    failed_ = nullptr;
    if (r.ok) {
        if (done) done(r.pixels);
    } else if (failed) {
        failed(r.error.empty() ? "the image does not decode" : r.error);
    }
}

void ImageDecoder::stop() {
    poll_.cancel();
    done_ = nullptr;
    failed_ = nullptr;
}

}  // namespace rt
