#pragma once
// An RGBA image in memory (8 bits per channel, straight alpha, rows top down).
// Decodes PNG and JPEG bytes and encodes PNG and JPEG. Copies share the pixels
// until one of them is written (the writing accessors take a copy first), so a
// picture handed on, to a texture for one, costs no second image. Pixels
// decoded from a file may carry their origin, which makes them again once
// they were let go; writing them drops it. A deferred buffer knows its size
// and makes its pixels when they are first read, once for all its copies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class PixelBuffer {
public:
    // The largest side of an image taken from outside (decoded, or sized by a file).
    static constexpr int kMaxSide = 16384;
    // The most pixels a decoded picture may have: 64 MB of RGBA, so one picture
    // from outside cannot take the program past its memory target.
    static constexpr long long kMaxPixels = 4096LL * 4096;

    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t argb = 0);

    // Makes these very pixels again (decoding the file they came from); an
    // empty buffer when it cannot.
    using Origin = std::function<PixelBuffer()>;

    // Pixels of a known size that `make` gives on the first read of any copy
    // (from any thread). Pixels that do not come, or come in another size,
    // read as magenta of this size (logged). `make` is also the origin.
    static PixelBuffer deferred(int width, int height, std::shared_ptr<const Origin> make);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // For writing: this buffer's own pixels (a shared store is copied first).
    // The pointer is good until the buffer is copied or assigned.
    uint8_t* data() { return own().data(); }
    // Makes deferred pixels on the way.
    const uint8_t* data() const;
    size_t byteSize() const;
    // Whether another buffer shares these pixels.
    bool sharesPixels() const;
    // Whether the pixels are still to be made (a deferred buffer none of whose copies was read).
    bool pending() const;

    const std::shared_ptr<const Origin>& origin() const { return origin_; }
    void setOrigin(std::shared_ptr<const Origin> origin) { origin_ = std::move(origin); }
    // Whether every clear pixel is known to hold no colour (0, 0, 0, 0), so
    // no one needs to look; writing drops it.
    bool clearIsBlank() const { return clearIsBlank_; }
    void markClearIsBlank() { clearIsBlank_ = true; }

    // 0xAARRGGBB; outside the image gives 0.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    void fill(uint32_t argb);

    // The size a PNG or JPEG header gives, without decoding; the size checks
    // decode makes before it starts, sides and pixel budget (false and error
    // when one fails).
    static bool probe(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error);
    // The same and every refusal decode makes before it starts (a PNG's chunks
    // running past the end): what is left to fail is the compressed data.
    static bool precheck(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error);
    // Decodes PNG or JPEG; on failure returns false and sets error. A PNG with
    // a chunk that runs past the end of the bytes is refused before decoding.
    static bool decode(const uint8_t* bytes, size_t size, PixelBuffer& out, std::string& error);
    std::vector<uint8_t> encodePng() const;
    // Baseline JPEG, quality 1 to 100 (clamped); the alpha channel is dropped.
    std::vector<uint8_t> encodeJpeg(int quality = 90) const;
    bool writePng(const std::string& path) const;
    // Nearest-neighbour scaled copy (screenshots at a scale).
    PixelBuffer scaled(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t>& own();

    struct Deferred;
    std::shared_ptr<std::vector<uint8_t>> pixels_;  // R, G, B, A
    std::shared_ptr<Deferred> deferred_;            // instead of pixels_ until written
    std::shared_ptr<const Origin> origin_;
    bool clearIsBlank_ = false;
};

}  // namespace rt
