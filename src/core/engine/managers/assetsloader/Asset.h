#pragma once
// The base of the five kinds of asset. An asset is made with its download
// prepared (or with cached bytes), loaded once, and ends with "complete" or
// "fail"; dispose releases it and announces "removed".

#include <memory>
#include <string>

#include "engine/managers/assetsloader/interfaces/IAsset.h"
#include "engine/managers/assetsloader/loaders/AssetDownload.h"
#include "rt/core/Value.h"
#include "rt/event/EventDispatcher.h"

class Asset;
using AssetPtr = std::shared_ptr<Asset>;

class Asset : public rt::EventDispatcher, public IAsset, public std::enable_shared_from_this<Asset> {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* REMOVED = "removed";

    Asset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
          std::shared_ptr<rt::Bytes> bytes = nullptr);
    ~Asset() override;

    const std::string& id() const override { return id_; }
    void setId(std::string id) override { id_ = std::move(id); }
    const std::string& url() const override { return url_; }
    void setUrl(std::string url) override { url_ = std::move(url); }
    const std::string& urlAlt() const override { return urlAlt_; }
    void setUrlAlt(std::string url) override { urlAlt_ = std::move(url); }
    const std::string& group() const override { return group_; }
    void setGroup(std::string group) override { group_ = std::move(group); }
    // The cached copy of the file, when the requester found one (null otherwise).
    const std::shared_ptr<rt::Bytes>& bytes() const { return bytes_; }
    void setBytes(std::shared_ptr<rt::Bytes> bytes) { bytes_ = std::move(bytes); }

    double progress() const override { return download_ ? download_->progress() : 0; }
    std::any content() const override { return {}; }
    bool isLoaded() const override { return content().has_value(); }
    std::string toString() const { return "[Asset id=" + id_ + ", url=" + url_ + "]"; }
    // Disposed: released, and never to be stored again.
    bool isDisposed() const { return disposed_; }
    // The cached bytes go to the content loader; without them the download starts.
    void load() override;

protected:
    std::shared_ptr<rt::Bytes> bytes_;
    std::shared_ptr<AssetDownload> download_;

    // Prepares the download (the constructors of assets made without bytes).
    void prepareDownload();
    // Starts the prepared download; its progress and failure are announced again.
    void startDownload();
    // What the concrete asset does with a finished download.
    virtual void onDownloaded(rt::Bytes bytes) = 0;
    // Hands the bytes to the content loader: after this frame's work, once decoded.
    void loadFromByteArray();
    virtual void onLoadedFromByteArray() {}
    // Logs the text at error level and announces "fail".
    void onError(const std::string& text);
    void announce(const char* type) { dispatchEventWith(type); }
    // The end of every dispose.
    void removed() {
        disposed_ = true;
        announce(REMOVED);
    }
    void releaseDownload();

private:
    std::string id_, url_, urlAlt_, group_;
    bool disposed_ = false;
};
