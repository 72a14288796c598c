#pragma once
// One download of an asset: the primary address, once more on the alternate
// address when the primary fails, then a failure. The address is requested as
// it is given; an "app:/" address is read from the installed application's
// folder. Progress, completion and failure come on the loop.

#include <functional>
#include <memory>
#include <string>

#include "rt/core/Value.h"
#include "rt/net/HttpClient.h"

class AssetDownload : public std::enable_shared_from_this<AssetDownload> {
public:
    struct Handlers {
        std::function<void(double fraction)> progress;
        std::function<void(rt::Bytes bytes)> complete;
        std::function<void(const std::string& error)> fail;
    };

    AssetDownload(std::string url, std::string urlAlt, std::string name, Handlers handlers);
    ~AssetDownload();
    AssetDownload(const AssetDownload&) = delete;
    AssetDownload& operator=(const AssetDownload&) = delete;

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    void start();
    // Stops the transfer; no handler runs afterwards.
    void cancel();
    double progress() const { return progress_; }
    // Bytes of the running or finished transfer, and its announced length (0 unknown).
    uint64_t bytesLoaded() const { return bytesLoaded_; }
    uint64_t bytesTotal() const { return bytesTotal_; }
    const std::string& name() const { return name_; }
    bool running() const { return id_ != 0 || local_; }

private:
    void send(const std::string& url, bool alternate);
    void readInstalled(const std::string& url, bool alternate);

    std::string url_, urlAlt_, name_;
    Handlers handlers_;
    rt::HttpClient::RequestId id_ = 0;
    rt::HttpClient* client_ = nullptr;
    double progress_ = 0;
    uint64_t bytesLoaded_ = 0, bytesTotal_ = 0;
    bool local_ = false;  // a read of the installed folder is pending
};
