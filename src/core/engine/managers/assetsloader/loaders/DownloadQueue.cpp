/*
 * Runs named downloads side by side up to a limit and reports each item and the end of the round.
 * start() calls pump(), which fills the free connections; each finished or failed item comes back
 * through checkFinished(), which pumps again or closes the round. Item states drive all of this,
 * and the counts are taken from them afresh each time. The queue must be owned by a shared_ptr,
 * because the downloads' callbacks reach it through a weak pointer.
 */
#include "engine/managers/assetsloader/loaders/DownloadQueue.h"

#include <algorithm>

// At least one connection: with 0 or less pump() would never start an item.
DownloadQueue::DownloadQueue(std::string name, int maxConnections, bool skipFailed)
    : name_(std::move(name)), maxConnections_(std::max(1, maxConnections)), skipFailed_(skipFailed) {}

DownloadQueue::~DownloadQueue() {
    for (auto& item : items_)
        if (item->download) item->download->cancel();
}

// Only appends. On an idle queue the item waits for start(); while others run it is picked up when
// one of them ends.
void DownloadQueue::add(const std::string& url, const std::string& name, const std::string& urlAlt) {
    auto item = std::make_unique<Item>();
    item->url = url;
    item->urlAlt = urlAlt;
    item->name = name;
    items_.push_back(std::move(item));
}

void DownloadQueue::start() {
    paused_ = false;
    pump();
}

void DownloadQueue::pause() {
    paused_ = true;
    for (auto& item : items_) {
        if (item->state != Item::State::Running) continue;
        item->download->cancel();
        item->download.reset();
        // Back to Waiting with no bytes loaded, as the next start() makes a new download from the
        // beginning. Finished items keep their state and are not fetched again.
        item->state = Item::State::Waiting;
        item->loaded = 0;
    }
}

void DownloadQueue::removeAll() {
    for (auto& item : items_)
        if (item->download) item->download->cancel();
    items_.clear();
    failedRound_ = false;
}

size_t DownloadQueue::waiting() const {
    return static_cast<size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i->state == Item::State::Waiting; }));
}

size_t DownloadQueue::running() const {
    return static_cast<size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i->state == Item::State::Running; }));
}

// Sized items share one byte fraction, weighted by their number. With one item done at 100 bytes,
// one at 50 of 100 and one of unknown length, known is 150/200 = 0.75 and the result is (0.75 * 2
// + 0) / 3 = 0.5. A failed item counts as finished, so the round can still reach 1.
double DownloadQueue::progress() const {
    if (items_.empty()) return 0;
    // Items whose length is not known yet count as one share each.
    double done = 0;
    uint64_t loaded = 0, total = 0;
    size_t unknown = 0;
    for (const auto& i : items_) {
        if (i->state == Item::State::Done || i->state == Item::State::Failed) {
            loaded += i->total;
            total += i->total;
            // Ended without a size: it has no bytes to weigh, so it adds a whole share and is left
            // out of the sized items.
            if (i->total == 0) done += 1, ++unknown;
        } else if (i->total > 0) {
            loaded += i->loaded;
            total += i->total;
        } else {
            ++unknown;
        }
    }
    double known = total > 0 ? double(loaded) / double(total) : 0;
    size_t sized = items_.size() - unknown;
    return (known * double(sized) + done) / double(items_.size());
}

std::string DownloadQueue::toString() const {
    return "[DownloadQueue name=" + name_ + ", items=" + std::to_string(items_.size()) +
           ", running=" + std::to_string(running()) + ", waiting=" + std::to_string(waiting()) + "]";
}

// Starts waiting items in the order they were added; with a limit of 3 and two running, one more
// starts. A download must not report before its start() returns, because the handlers can clear
// items_ while this loop walks it.
void DownloadQueue::pump() {
    if (paused_) return;
    size_t busy = running();
    for (auto& owned : items_) {
        if (busy >= static_cast<size_t>(maxConnections_)) break;
        // The callbacks keep this raw pointer. It stays valid when items_ grows, since the vector
        // holds unique_ptrs, and removeAll() cancels the downloads before it frees the items.
        Item* item = owned.get();
        if (item->state != Item::State::Waiting) continue;
        item->state = Item::State::Running;
        ++busy;
        std::weak_ptr<DownloadQueue> weak = weak_from_this();
        AssetDownload::Handlers h;
        h.progress = [weak, item](double) {
            if (auto self = weak.lock()) self->onProgress(item);
        };
        h.complete = [weak, item](rt::Bytes bytes) {
            if (auto self = weak.lock()) self->onDone(item, std::move(bytes));
        };
        h.fail = [weak, item](const std::string& error) {
            if (auto self = weak.lock()) self->onFailed(item, error);
        };
        item->download = std::make_shared<AssetDownload>(item->url, item->urlAlt, item->name, std::move(h));
        item->download->start();
    }
}

void DownloadQueue::onProgress(Item* item) {
    item->loaded = item->download->bytesLoaded();
    item->total = item->download->bytesTotal();
    if (handlers_.progress) handlers_.progress(progress());
}

void DownloadQueue::onDone(Item* item, rt::Bytes bytes) {
    item->state = Item::State::Done;
    // The real size replaces the announced one, so the item counts as complete in progress().
    item->loaded = item->total = bytes.size();
    // Copied because the progress handler runs first and may free the item.
    std::string name = item->name;
    // The handlers may add, pause or empty the queue: the item is not touched afterwards.
    std::weak_ptr<DownloadQueue> weak = weak_from_this();
    if (handlers_.progress) handlers_.progress(progress());
    if (!weak.lock()) return;
    if (handlers_.childComplete) handlers_.childComplete(name, std::move(bytes));
    if (auto self = weak.lock()) self->checkFinished();
}

void DownloadQueue::onFailed(Item* item, const std::string& error) {
    item->state = Item::State::Failed;
    std::string name = item->name;
    std::weak_ptr<DownloadQueue> weak = weak_from_this();
    if (handlers_.childFail) handlers_.childFail(name, error);
    auto self = weak.lock();
    if (!self) return;
    // Only the first failure of a round is reported as its error. The name is looked up again
    // because childFail may have emptied the queue, and then there is no round left to fail.
    if (!skipFailed_ && !failedRound_ &&
        std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return i->name == name; })) {
        failedRound_ = true;
        if (handlers_.error) handlers_.error(name + ": " + error);
    }
    checkFinished();
}

void DownloadQueue::checkFinished() {
    if (paused_) return;
    if (waiting() > 0 || running() > 0) {
        pump();
        return;
    }
    // A handler emptied the queue: nothing was finished, so "complete" is not reported.
    if (items_.empty()) return;
    // Read before the reset below. The state is cleared before the handler runs, so that handler
    // can add items and start a new round. With skipFailed_ set, failures leave this false and the
    // round still ends with "complete".
    bool failed = failedRound_;
    // The round is over: its items go, so the next round counts afresh.
    items_.clear();
    failedRound_ = false;
    if (!failed && handlers_.complete) handlers_.complete();
}
