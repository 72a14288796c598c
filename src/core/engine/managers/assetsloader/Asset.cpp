/*
 * Runs the loading common to all assets: bytes already at hand go to the decoding step through a
 * posted task, otherwise a download starts and its events are passed on. Both ways need the asset
 * to be owned by a shared_ptr, since the callbacks hold weak links made with shared_from_this and
 * do nothing once it is gone.
 */
#include "engine/managers/assetsloader/Asset.h"

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"

Asset::Asset(std::string id, std::string url, std::string urlAlt, std::string group, std::shared_ptr<rt::Bytes> bytes)
    : bytes_(std::move(bytes)),
      id_(std::move(id)),
      url_(std::move(url)),
      urlAlt_(std::move(urlAlt)),
      group_(std::move(group)) {}

Asset::~Asset() { releaseDownload(); }

void Asset::prepareDownload() {
    // Handlers reach the asset through a weak link set when loading starts; the
    // download exists (with its addresses) from construction.
    download_ = std::make_shared<AssetDownload>(url_, urlAlt_, id_, AssetDownload::Handlers{});
}

void Asset::load() {
    // Bytes that are present but empty still take this way and end in "fail"; no download is tried
    // instead.
    if (bytes_) {
        loadFromByteArray();
        return;
    }
    startDownload();
}

void Asset::startDownload() {
    // A download released earlier is made anew from the current addresses.
    if (!download_) prepareDownload();
    std::weak_ptr<Asset> weak = shared_from_this();
    AssetDownload::Handlers h;
    h.progress = [weak](double) {
        if (auto self = weak.lock()) self->announce(PROGRESS);
    };
    h.complete = [weak](rt::Bytes bytes) {
        if (auto self = weak.lock()) self->onDownloaded(std::move(bytes));
    };
    h.fail = [weak](const std::string&) {
        if (auto self = weak.lock()) self->announce(FAIL);
    };
    download_->setHandlers(std::move(h));
    download_->start();
}

void Asset::releaseDownload() {
    // Cancelled before the reference is dropped, as resetting the pointer alone frees the download
    // only if nobody else holds it.
    if (download_) download_->cancel();
    download_.reset();
}

void Asset::loadFromByteArray() {
    if (!bytes_ || bytes_->empty()) {
        onError("Empty byteArray loaded.");
        return;
    }
    // The content loader reports later, as the platform's loader does.
    std::weak_ptr<Asset> weak = shared_from_this();
    rt::Runtime::current().post([weak] {
        if (auto self = weak.lock()) self->onLoadedFromByteArray();
    });
}

void Asset::onError(const std::string& text) {
    Debug::error(text);
    announce(FAIL);
}
