#pragma once
// One conversion of a skeletal archive (a zip of exactly three entries: an
// atlas, a skeleton JSON and a PNG texture) into a SkeletalAssetBundle. The
// zip is read at once; the texture is decoded on a worker and the result
// comes on a later turn of the loop. Dispatches "converted" or, after logging
// why, "convertingError", once, on itself.

#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/event/EventDispatcher.h"
#include "rt/render/ImageDecoder.h"
#include "slots/animation/skeletal/vo/SkeletalAssetBundle.h"

class ZipToSkeletalAssetConverter : public rt::EventDispatcher,
                                    public std::enable_shared_from_this<ZipToSkeletalAssetConverter> {
public:
    static constexpr const char* CONVERTED = "converted";
    static constexpr const char* ERROR = "convertingError";
    // Limits on what a downloaded archive may ask for (uncompressed bytes).
    static constexpr size_t MAX_ENTRY_BYTES = 32u << 20;
    static constexpr size_t MAX_TOTAL_BYTES = 64u << 20;

    ZipToSkeletalAssetConverter(std::string name, bool preload) : name_(std::move(name)), preload_(preload) {}

    const std::string& name() const { return name_; }
    bool preload() const { return preload_; }
    const SkeletalAssetBundlePtr& bundle() const { return bundle_; }
    bool inProgress() const { return inProgress_; }

    void convert(const rt::Bytes& bytes);
    // Stops the decoder and forgets the bundle (without emptying it) and the name.
    void clean();

protected:
    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

private:
    // Reads the archive's entries into the bundle; the texture bytes go to `texture`.
    // Returns the text of the reader's failure, empty on success.
    std::string readZip(const rt::Bytes& bytes, rt::Bytes& texture, std::string& loadedError);
    void fail(const std::string& text);
    void onDecoded(rt::PixelBuffer& pixels);

    std::string name_;
    bool preload_;
    bool inProgress_ = false;
    SkeletalAssetBundlePtr bundle_;
    std::unique_ptr<rt::ImageDecoder> decoder_;
};

using ZipToSkeletalAssetConverterPtr = std::shared_ptr<ZipToSkeletalAssetConverter>;
