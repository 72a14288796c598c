/*
 * Holds RGBA pixels that copies share, gives a writer a store of its own, and converts between
 * pixels and PNG or JPEG bytes through stb. Reading goes through the const data, which makes
 * deferred pixels on the way; setPixel and fill go through own, which parts from other copies
 * first. Decoding may refuse at each step: probe checks the header, pngChunksFit the chunk
 * lengths, and after both stb decompresses.
 */
#include "rt/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>

#include "rt/core/Log.h"

namespace rt {

// The one-time maker shared by the copies of a deferred buffer. Threads may call get together:
// call_once lets one run make while the others wait for pixels. made is a separate atomic so that
// pending can ask without starting the work or waiting for it.
struct PixelBuffer::Deferred {
    std::shared_ptr<const Origin> make;
    int width = 0, height = 0;
    std::once_flag once;
    std::atomic<bool> made{false};
    std::shared_ptr<std::vector<uint8_t>> pixels;

    const std::shared_ptr<std::vector<uint8_t>>& get() {
        std::call_once(once, [this] {
            PixelBuffer px = make ? (*make)() : PixelBuffer();
            if (px.width() == width && px.height() == height) {
                // make may give a buffer that shares its store or is deferred itself; own turns it
                // into a plain store held by px alone before it is taken.
                px.own();
                pixels = std::move(px.pixels_);
            } else {
                Log::error("PixelBuffer - a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                           " could not be made; drawn as missing");
                pixels = PixelBuffer(width, height, 0xffff00ff).pixels_;
            }
            make.reset();
            made = true;
        });
        return pixels;
    }
};

PixelBuffer PixelBuffer::deferred(int width, int height, std::shared_ptr<const Origin> make) {
    PixelBuffer p;
    if (width <= 0 || height <= 0) return p;
    p.width_ = width;
    p.height_ = height;
    p.origin_ = make;
    p.deferred_ = std::make_shared<Deferred>();
    p.deferred_->make = std::move(make);
    p.deferred_->width = width;
    p.deferred_->height = height;
    return p;
}

const uint8_t* PixelBuffer::data() const {
    if (pixels_) return pixels_->data();
    return deferred_ ? deferred_->get()->data() : nullptr;
}

size_t PixelBuffer::byteSize() const {
    if (pixels_) return pixels_->size();
    // Follows from the sides, so asking does not make the pixels: a deferred 100x50 gives 20000.
    return deferred_ ? static_cast<size_t>(width_) * height_ * 4 : 0;
}

bool PixelBuffer::sharesPixels() const {
    return (pixels_ && pixels_.use_count() > 1) || (deferred_ && deferred_.use_count() > 1);
}

bool PixelBuffer::pending() const { return !pixels_ && deferred_ && !deferred_->made.load(); }

PixelBuffer::PixelBuffer(int width, int height, uint32_t argb)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * 4)) {
    // The vector starts zeroed, which already is colour 0.
    if (argb) fill(argb);
}

std::vector<uint8_t>& PixelBuffer::own() {
    // The origin and the blank mark describe pixels nobody has changed, so both go before a
    // writable reference is given out.
    origin_.reset();
    clearIsBlank_ = false;
    if (deferred_) {
        // Now the record and this buffer both hold the store, a count of 2. If this was the
        // record's last buffer the count falls back to 1 and no copy is made below; otherwise it
        // stays above 1 and the store is copied.
        pixels_ = deferred_->get();
        // The last holder takes the pixels over rather than copying them.
        if (deferred_.use_count() == 1) deferred_->pixels.reset();
        deferred_.reset();
    }
    if (!pixels_)
        pixels_ = std::make_shared<std::vector<uint8_t>>();
    else if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<std::vector<uint8_t>>(*pixels_);
    return *pixels_;
}

uint32_t PixelBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void PixelBuffer::setPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = data() + (static_cast<size_t>(y) * width_ + x) * 4;
    // Stored as R, G, B, A: 0x80ff4020 becomes the bytes ff, 40, 20, 80.
    p[0] = (argb >> 16) & 0xff;
    p[1] = (argb >> 8) & 0xff;
    p[2] = argb & 0xff;
    p[3] = argb >> 24;
}

void PixelBuffer::fill(uint32_t argb) {
    uint8_t c[4] = {static_cast<uint8_t>((argb >> 16) & 0xff), static_cast<uint8_t>((argb >> 8) & 0xff),
                    static_cast<uint8_t>(argb & 0xff), static_cast<uint8_t>(argb >> 24)};
    uint8_t* d = data();
    for (size_t i = 0, n = byteSize(); i < n; i += 4) std::memcpy(d + i, c, 4);
}

namespace {

// stb grows its buffer of compressed data to an IDAT chunk's declared length
// before it reads the chunk, so a PNG of a few dozen bytes can make it take
// 2 GiB. A PNG decodes only through an IEND, so refusing a chunk whose data
// runs past the end refuses nothing that would decode, and bounds what stb
// gathers by the file's length. A CRC is not asked for: stb checks none, and
// decodes a PNG whose last one is missing.
bool pngChunksFit(const uint8_t* bytes, size_t size, std::string& error) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Bytes without the PNG signature, a JPEG for one, have no chunks to check and pass.
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return true;
    size_t at = sizeof kSignature;
    while (at < size) {
        if (size - at < 8) {
            error = "PNG chunk at byte " + std::to_string(at) + " is cut short by the end of the file (" +
                    std::to_string(size) + " bytes)";
            return false;
        }
        const uint8_t* c = bytes + at;
        uint32_t length = uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | c[3];
        std::string type(reinterpret_cast<const char*>(c + 4), 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap. In a file of 60 bytes
        // the chunk at 8 may declare up to 44.
        if (length > size - at - 8) {
            // The type comes from the file, so bytes outside printable ASCII are replaced before
            // they reach the error text.
            for (char& ch : type)
                if (ch < 0x20 || ch > 0x7e) ch = '?';
            error = "PNG chunk " + type + " at byte " + std::to_string(at) + " declares " + std::to_string(length) +
                    " bytes, past the end of the file (" + std::to_string(size) + " bytes)";
            return false;
        }
        if (type == "IEND") break;
        // An IHDR at 8 with 13 bytes of data leads to 8 + 8 + 13 + 4 = 33. A last chunk without
        // its CRC puts at past size, which ends the loop and passes.
        at += 8 + size_t(length) + 4;  // and its CRC
    }
    return true;
}

}  // namespace

bool PixelBuffer::probe(const uint8_t* bytes, size_t size, int& w, int& h, std::string& error) {
    if (!bytes || size == 0) {
        error = "no image data";
        return false;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (size > 0x7fffffff) {
        error = "image data too large";
        return false;
    }
    int n = 0;
    w = h = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n)) {
        const char* why = stbi_failure_reason();
        error = why ? why : "unknown image format";
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "image size out of range: " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    // Multiplied as long long. Two sides of 16384 pass the check above but make 268435456 pixels,
    // over the budget of 16777216.
    if (static_cast<long long>(w) * h > kMaxPixels) {
        error = "image of " + std::to_string(w) + "x" + std::to_string(h) + " is over the budget of " +
                std::to_string(kMaxPixels) + " pixels";
        return false;
    }
    return true;
}

bool PixelBuffer::precheck(const uint8_t* bytes, size_t size, int& w, int& h, std::string& error) {
    return probe(bytes, size, w, h, error) && pngChunksFit(bytes, size, error);
}

bool PixelBuffer::decode(const uint8_t* bytes, size_t size, PixelBuffer& out, std::string& error) {
    int w = 0, h = 0, n = 0;
    if (!precheck(bytes, size, w, h, error)) return false;
    unsigned char* px = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!px) {
        const char* why = stbi_failure_reason();
        error = why ? why : "cannot decode image";
        return false;
    }
    // out is replaced after decoding has worked, so a failure leaves the caller's buffer as it
    // was.
    out = PixelBuffer(w, h);
    std::memcpy(out.data(), px, out.byteSize());
    stbi_image_free(px);
    return true;
}

namespace {
// stb may hand over one image in several parts, so each call appends to the vector behind ctx.
void appendBytes(void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<uint8_t*>(data);
    v->insert(v->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> PixelBuffer::encodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, data(), width_ * 4);
    return out;
}

std::vector<uint8_t> PixelBuffer::encodeJpeg(int quality) const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    stbi_write_jpg_to_func(appendBytes, &out, width_, height_, 4, data(), std::clamp(quality, 1, 100));
    return out;
}

bool PixelBuffer::writePng(const std::string& path) const {
    auto bytes = encodePng();
    // Checked before the file is opened, so an empty picture does not truncate a file already
    // there.
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

PixelBuffer PixelBuffer::scaled(int width, int height) const {
    PixelBuffer out(width, height);
    if (empty() || out.empty()) return out;
    uint8_t* d = out.data();
    const uint8_t* s = data();
    for (int y = 0; y < out.height_; ++y) {
        // The centre of a target row picks the source row: from 4 rows to 2, row 0 takes 0.5 * 4 /
        // 2 = 1 and row 1 takes 3. The min keeps the index on the last row at most.
        int sy = std::min(height_ - 1, static_cast<int>((y + 0.5) * height_ / out.height_));
        for (int x = 0; x < out.width_; ++x) {
            int sx = std::min(width_ - 1, static_cast<int>((x + 0.5) * width_ / out.width_));
            std::memcpy(d + (static_cast<size_t>(y) * out.width_ + x) * 4,
                        s + (static_cast<size_t>(sy) * width_ + sx) * 4, 4);
        }
    }
    return out;
}

}  // namespace rt
