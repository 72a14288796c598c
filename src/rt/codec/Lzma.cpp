/*
 * Packs and unpacks LZMA data behind a 13-byte header, using liblzma. compress writes the header
 * by hand and lets a raw encoder produce the stream after it; decompress reads the declared size
 * itself to set its limit, then gives the whole input, header included, to the library's decoder.
 * Failures in compress give empty bytes, in decompress a reason.
 */
#include "rt/codec/Lzma.h"

#include <lzma.h>

#include <algorithm>

namespace rt::lzma {
namespace {

// The decoder's dictionary is the one large allocation a header can ask for.
constexpr uint64_t kMemLimit = uint64_t{256} << 20;

std::string lzmaError(lzma_ret rc) {
    switch (rc) {
        case LZMA_MEM_ERROR: return "lzma: out of memory";
        case LZMA_MEMLIMIT_ERROR: return "lzma: dictionary larger than allowed";
        case LZMA_FORMAT_ERROR: return "lzma: not LZMA data";
        case LZMA_OPTIONS_ERROR: return "lzma: unsupported header";
        case LZMA_DATA_ERROR: return "lzma: corrupt data";
        case LZMA_BUF_ERROR: return "lzma: data ends before the stream does";
        default: return "lzma: error " + std::to_string(static_cast<int>(rc));
    }
}

}  // namespace

Bytes compress(std::span<const uint8_t> data, uint32_t preset) {
    lzma_options_lzma opt{};
    // The call returns true when the preset is not supported.
    if (lzma_lzma_preset(&opt, preset)) return {};
    opt.ext_flags = 0;  // no end marker: the size in the header ends the stream
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&s, filters) != LZMA_OK) return {};

    Bytes out(kHeaderSize);
    // Three settings packed in one byte: pb 2, lp 0 and lc 3 give (2 * 5 + 0) * 9 + 3 = 93.
    out[0] = static_cast<uint8_t>((opt.pb * 5 + opt.lp) * 9 + opt.lc);
    for (int i = 0; i < 4; ++i) out[1 + i] = static_cast<uint8_t>(opt.dict_size >> (8 * i));
    uint64_t size = data.size();
    for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(size >> (8 * i));

    // Only a first guess at the room needed; the loop doubles it when it fills up.
    out.resize(kHeaderSize + data.size() + data.size() / 8 + 1024);
    s.next_in = data.data();
    s.avail_in = data.size();
    size_t produced = kHeaderSize;
    lzma_ret rc;
    // All input is supplied at once, so LZMA_OK means more output is to come and any other code
    // ends the loop.
    do {
        if (produced == out.size()) out.resize(out.size() * 2);
        s.next_out = out.data() + produced;
        s.avail_out = out.size() - produced;
        rc = lzma_code(&s, LZMA_FINISH);
        produced = out.size() - s.avail_out;
    } while (rc == LZMA_OK);
    lzma_end(&s);
    if (rc != LZMA_STREAM_END) return {};
    out.resize(produced);
    return out;
}

Decoded decompress(std::span<const uint8_t> data, size_t maxOutput) {
    if (data.size() < kHeaderSize) return Decoded::failure("lzma: shorter than its header");
    uint64_t declared = 0;
    // The size lies in bytes 5 to 12, lowest byte first.
    for (int i = 0; i < 8; ++i) declared |= static_cast<uint64_t>(data[5 + i]) << (8 * i);
    bool known = declared != UINT64_MAX;
    if (known && declared > maxOutput)
        return Decoded::failure("lzma: declared size " + std::to_string(declared) + " larger than " +
                                std::to_string(maxOutput) + " bytes");

    lzma_stream s = LZMA_STREAM_INIT;
    lzma_ret rc = lzma_alone_decoder(&s, kMemLimit);
    if (rc != LZMA_OK) return Decoded::failure(lzmaError(rc));

    // Grow toward the declared size as data arrives, not all at once.
    size_t target = known ? static_cast<size_t>(declared) : maxOutput;
    // An input of 1000 bytes that declares 1 MiB starts with 65536 bytes and reaches its target
    // after four doublings.
    Bytes out(std::min(target, std::max<size_t>(data.size() * 8, 64 * 1024)));
    s.next_in = data.data();
    s.avail_in = data.size();
    size_t produced = 0;
    while (true) {
        if (produced == out.size() && out.size() < target) out.resize(std::min(target, out.size() * 2));
        // At the target a spare byte lets the decoder either end or show
        // that the stream holds more than it may.
        uint8_t spare = 0;
        // The buffer has just been grown if it could be, so a full one here has reached the
        // target. A declared size of 0 gets here on the first pass.
        bool atTarget = produced == out.size();
        s.next_out = atTarget ? &spare : out.data() + produced;
        s.avail_out = atTarget ? 1 : out.size() - produced;
        size_t before = s.avail_out;
        rc = lzma_code(&s, LZMA_FINISH);
        size_t got = before - s.avail_out;
        // A byte landing in the spare is one too many, whether the limit was declared or came from
        // maxOutput.
        if (atTarget && got > 0) {
            lzma_end(&s);
            return Decoded::failure(known ? "lzma: more data than the declared size"
                                          : "lzma: decoded data larger than " + std::to_string(maxOutput) + " bytes");
        }
        if (!atTarget) produced += got;
        if (rc == LZMA_STREAM_END) break;
        if (rc != LZMA_OK) {
            lzma_end(&s);
            return Decoded::failure(lzmaError(rc));
        }
        // Without this check, input that stops early could go round again with nothing left to
        // read or write.
        if (got == 0 && s.avail_in == 0) {
            lzma_end(&s);
            return Decoded::failure(lzmaError(LZMA_BUF_ERROR));
        }
    }
    lzma_end(&s);
    // A stream may end cleanly and still hold less than its header promised.
    if (known && produced != declared) return Decoded::failure("lzma: data ends before the declared size");
    out.resize(produced);
    return Decoded::success(std::move(out));
}

}  // namespace rt::lzma
