#pragma once
// A named queue of downloads with a limit on parallel connections: each
// item is one AssetDownload (its alternate address tried once). It can be
// paused (running transfers are stopped and start again on resume) and
// emptied. Progress counts bytes over the items of the current round. A
// failed item is reported; unless failures are skipped it also fails the
// round (the error report), which then ends without "complete".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/managers/assetsloader/loaders/AssetDownload.h"

class DownloadQueue : public std::enable_shared_from_this<DownloadQueue> {
public:
    struct Handlers {
        std::function<void(const std::string& name, rt::Bytes bytes)> childComplete;
        std::function<void(const std::string& name, const std::string& error)> childFail;
        std::function<void(double fraction)> progress;
        std::function<void()> complete;
        std::function<void(const std::string& error)> error;
    };

    DownloadQueue(std::string name, int maxConnections, bool skipFailed);
    ~DownloadQueue();
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    void add(const std::string& url, const std::string& name, const std::string& urlAlt = "");
    // Starts (or resumes) the queue.
    void start();
    void pause();
    bool paused() const { return paused_; }
    // Stops and forgets every download.
    void removeAll();

    const std::string& name() const { return name_; }
    int maxConnections() const { return maxConnections_; }
    size_t waiting() const;
    size_t running() const;
    // Byte-based progress of the round, 0 to 1.
    double progress() const;
    std::string toString() const;

private:
    struct Item {
        std::string url, urlAlt, name;
        std::shared_ptr<AssetDownload> download;
        enum class State { Waiting, Running, Done, Failed } state = State::Waiting;
        uint64_t loaded = 0, total = 0;
    };
    void pump();
    void onProgress(Item* item);
    void onDone(Item* item, rt::Bytes bytes);
    void onFailed(Item* item, const std::string& error);
    void checkFinished();

    std::string name_;
    int maxConnections_;
    bool skipFailed_;
    bool paused_ = true;
    bool failedRound_ = false;
    std::vector<std::unique_ptr<Item>> items_;
    Handlers handlers_;
};
