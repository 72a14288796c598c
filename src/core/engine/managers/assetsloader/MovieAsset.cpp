#include "engine/managers/assetsloader/MovieAsset.h"

MovieAsset::MovieAsset(std::string id, std::string url, std::string urlAlt, std::string group,
                       std::shared_ptr<rt::Bytes> bytes)
    : Asset(std::move(id), std::move(url), std::move(urlAlt), std::move(group), std::move(bytes)) {
    if (!bytes_) prepareDownload();
}

void MovieAsset::onDownloaded(rt::Bytes bytes) {
    // The library file's bytes are loaded as if they had been given.
    bytes_ = std::make_shared<rt::Bytes>(std::move(bytes));
    load();
}

void MovieAsset::onLoadedFromByteArray() {
    releaseDownload();
    rt::library::ArtworkLibraryPtr library = rt::library::ArtworkLibrary::load(*bytes_, id());
    if (!library || !library->ok()) {
        onError("MovieAsset: the artwork library cannot be read: " + url() +
                (library ? " (" + library->error() + ")" : ""));
        return;
    }
    library_ = std::move(library);
    announce(COMPLETE);
}

void MovieAsset::dispose() {
    releaseDownload();
    // The library's classes stay registered where the caller put them.
    library_.reset();
    removed();
}
