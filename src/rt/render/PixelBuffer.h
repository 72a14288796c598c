#pragma once
// An RGBA image in memory (8 bits per channel, straight alpha, rows top down).
// Decodes PNG and JPEG bytes and encodes PNG and JPEG.

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class PixelBuffer {
public:
    // The largest side of an image taken from outside (decoded, or sized by a file).
    static constexpr int kMaxSide = 16384;

    PixelBuffer() = default;
    PixelBuffer(int width, int height, uint32_t argb = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }

    // 0xAARRGGBB; outside the image gives 0.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    void fill(uint32_t argb);

    // Decodes PNG or JPEG; on failure returns false and sets error.
    static bool decode(const uint8_t* bytes, size_t size, PixelBuffer& out, std::string& error);
    std::vector<uint8_t> encodePng() const;
    // Baseline JPEG, quality 1 to 100; the alpha channel is dropped.
    std::vector<uint8_t> encodeJpeg(int quality = 90) const;
    bool writePng(const std::string& path) const;
    // Nearest-neighbour scaled copy (screenshots at a scale).
    PixelBuffer scaled(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;  // R, G, B, A
};

}  // namespace rt
