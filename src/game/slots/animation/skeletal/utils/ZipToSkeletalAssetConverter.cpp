#include "slots/animation/skeletal/utils/ZipToSkeletalAssetConverter.h"

#include <zip.h>

#include "engine/debug/Debug.h"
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
    auto keep = shared_from_this();
    rt::Bytes texture;
    std::string loadedError;
    std::string zipError = readZip(bytes, texture, loadedError);
    if (!zipError.empty()) return fail(std::string(kCls) + "onZipError - " + zipError);
    if (!loadedError.empty()) return fail(std::string(kCls) + "onZipLoaded - " + loadedError);

    decoder_ = std::make_unique<rt::ImageDecoder>();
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
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return why.empty() ? "Invalid event of error" : why;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        std::string why = zip_error_strerror(&zerr);
        zip_source_free(src);
        zip_error_fini(&zerr);
        return why.empty() ? "Invalid event of error" : why;
    }
    zip_error_fini(&zerr);

    bundle_ = std::make_shared<SkeletalAssetBundle>();
    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count != 3) {
        zip_discard(za);
        loadedError = "Insufficient number of files in zip-archive";
        return "";
    }
    std::string problem;
    bool haveTexture = false, haveAtlas = false, haveJson = false;
    size_t total = 0;
    for (zip_int64_t i = 0; i < count && problem.empty(); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            problem = "entry " + std::to_string(i) + " cannot be read";
            break;
        }
        std::string entry = st.name;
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
        if (st.size > MAX_ENTRY_BYTES || total + st.size > MAX_TOTAL_BYTES) {
            problem = "entry " + entry + " is too large (" + std::to_string(st.size) + " bytes)";
            break;
        }
        zip_file_t* f = zip_fopen_index(za, i, 0);
        if (!f) {
            problem = "entry " + entry + " cannot be opened: " + zip_strerror(za);
            break;
        }
        rt::Bytes data(static_cast<size_t>(st.size));
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        if (got < 0 || static_cast<size_t>(got) != data.size()) {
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
    zip_discard(za);
    if (!problem.empty()) return problem;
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
    inProgress_ = false;
    dispatchEventWith(ERROR);
}

void ZipToSkeletalAssetConverter::onDecoded(rt::PixelBuffer& pixels) {
    auto keep = shared_from_this();
    if (!bundle_) return;  // cleaned meanwhile
    bundle_->bitmap = rt::Texture::fromPixels(std::move(pixels));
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
