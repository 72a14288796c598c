/*
 * Offers a file's bytes as content, either those given at construction or those a download brings;
 * both ways end in COMPLETE.
 */
#include "engine/managers/assetsloader/RawDataAsset.h"

RawDataAsset::RawDataAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                           std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    if (!bytes_) prepareDownload();
}

std::any RawDataAsset::content() const { return data_ ? std::any(data_) : std::any(); }

void RawDataAsset::load() {
    if (bytes_) {
        // Shared, not copied: both pointers lead to one buffer, so dispose has to let go of both.
        data_ = bytes_;
        announce(COMPLETE);
        return;
    }
    startDownload();
}

void RawDataAsset::onDownloaded(rt::Bytes bytes) {
    data_ = std::make_shared<rt::Bytes>(std::move(bytes));
    announce(COMPLETE);
}

void RawDataAsset::dispose() {
    releaseDownload();
    data_.reset();
    bytes_.reset();
    removed();
}
