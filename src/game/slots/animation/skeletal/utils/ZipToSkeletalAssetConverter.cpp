/*
 * Unpacks a skeletal archive and has its texture decoded. `convert` reads the zip in the calling
 * thread through `readZip`, which leaves the atlas and JSON in the bundle and hands the PNG bytes
 * back for the decoder. Success ends in `onDecoded`, which adds the texture and dispatches
 * CONVERTED; failures end in `fail`, which logs and dispatches ERROR, for a bad archive while
 * `convert` is still running.
 */
#include "slots/animation/skeletal/utils/ZipToSkeletalAssetConverter.h"

#include "engine/debug/Debug.h"
#include "rt/codec/Zip.h"
#include "rt/res/Texture.h"

namespace {
const char* const kCls = "ZipToSkeletalAssetConverter::";
}

void ZipToSkeletalAssetConverter::convert(const rt::Bytes& bytes) {
    if (inProgress_) {
        Debug::warn(std::string(kCls) + "convert - Converter is still in progress");
        return;
    }
    inProgress_ = true;
    // Holds the converter through `fail`, whose listeners may drop the last other reference.
    auto keep = shared_from_this();
    rt::Bytes texture;
    std::string loadedError;
    std::string zipError = readZip(bytes, texture, loadedError);
    if (!zipError.empty()) return fail(std::string(kCls) + "onZipError - " + zipError);
    if (!loadedError.empty()) return fail(std::string(kCls) + "onZipLoaded - " + loadedError);

    decoder_ = std::make_unique<rt::ImageDecoder>();
    // The converter owns the decoder, so callbacks with a strong reference could keep both alive
    // through each other.
    std::weak_ptr<ZipToSkeletalAssetConverter> weak = keep;
    decoder_->decode(
        std::move(texture),
        [weak](rt::PixelBuffer& px) {
            if (auto self = weak.lock()) self->onDecoded(px);
        },
        [weak](const std::string& error) {
            auto self = weak.lock();
            if (!self) return;
            self->decoder_->stop();
            self->fail(std::string(kCls) + "onLoaderError - " + error);
        });
}

std::string ZipToSkeletalAssetConverter::readZip(const rt::Bytes& bytes, rt::Bytes& texture, std::string& loadedError) {
    if (bytes.empty()) return "the archive is empty";
    rt::ZipArchive zip(bytes);
    // An empty return means success, so a failure without a text needs one put in.
    if (!zip.ok()) return zip.why().empty() ? "Invalid event of error" : zip.why();

    bundle_ = std::make_shared<SkeletalAssetBundle>();
    int64_t count = zip.count();
    if (count != 3) {
        loadedError = "Insufficient number of files in zip-archive";
        return "";
    }
    std::string problem;
    bool haveTexture = false, haveAtlas = false, haveJson = false;
    size_t total = 0;
    for (int64_t i = 0; i < count && problem.empty(); ++i) {
        std::string entry;
        uint64_t size = 0;
        if (!zip.stat(i, entry, size)) {
            problem = "entry " + std::to_string(i) + " cannot be read";
            break;
        }
        // The first match anywhere in the name decides: "hero.atlas.png" counts as an atlas, and
        // "HERO.PNG" as Other.
        enum {
            Atlas,
            Json,
            Png,
            Other
        } kind = entry.find(".atlas") != std::string::npos  ? Atlas
                 : entry.find(".json") != std::string::npos ? Json
                 : entry.find(".png") != std::string::npos  ? Png
                                                            : Other;
        if (kind == Other) continue;
        // Tested on the declared size before the entry is read. One entry may have 32 MiB and all
        // together 64 MiB: after two of 30 MiB, one of 5 MiB is refused, as 65 exceeds 64.
        if (size > MAX_ENTRY_BYTES || total + size > MAX_TOTAL_BYTES) {
            problem = "entry " + entry + " is too large (" + std::to_string(size) + " bytes)";
            break;
        }
        rt::Bytes data;
        rt::ZipArchive::Read r = zip.read(i, size, data);
        if (r == rt::ZipArchive::Read::CannotOpen) {
            problem = "entry " + entry + " cannot be opened: " + zip.lastError();
            break;
        }
        if (r == rt::ZipArchive::Read::Truncated) {
            problem = "entry " + entry + " is truncated";
            break;
        }
        total += data.size();
        // A later entry of the same kind replaces an earlier one.
        if (kind == Atlas) {
            bundle_->atlas = std::move(data);
            haveAtlas = true;
        } else if (kind == Json) {
            bundle_->json = std::move(data);
            haveJson = true;
        } else {
            texture = std::move(data);
            haveTexture = true;
        }
    }
    if (!problem.empty()) return problem;
    // Three entries do not prove three kinds: an atlas, a JSON and a text file end up here with no
    // texture.
    if (!haveTexture)
        loadedError = "No file of texture in zip-archive";
    else if (!haveAtlas)
        loadedError = "No file of atlas in zip-archive";
    else if (!haveJson)
        loadedError = "No file of json in zip-archive";
    return "";
}

void ZipToSkeletalAssetConverter::fail(const std::string& text) {
    Debug::error(text);
    // Cleared before the dispatch, so a listener finds the converter free.
    inProgress_ = false;
    dispatchEventWith(ERROR);
}

void ZipToSkeletalAssetConverter::onDecoded(rt::PixelBuffer& pixels) {
    auto keep = shared_from_this();
    if (!bundle_) return;  // cleaned meanwhile
    bundle_->bitmap = rt::Texture::fromPixels(std::move(pixels));
    // Stopped before the dispatch, because a listener may call `clean`, which destroys the
    // decoder.
    decoder_->stop();
    inProgress_ = false;
    dispatchEventWith(CONVERTED);
}

void ZipToSkeletalAssetConverter::clean() {
    // May run inside the decoder's own report: the decoder touches nothing after it.
    if (decoder_) decoder_->stop();
    decoder_.reset();
    bundle_.reset();
    name_.clear();
}
