/*
 * Fetches one asset over HTTP or from the installed application's folder and reports through the
 * handlers. start() goes to send(), which picks the source by the address; a failure on the
 * primary address calls send() once more with the alternate. id_ and local_ tell which kind of
 * work is pending, and both are cleared before the final handler runs, so that handler sees
 * running() as false. Callbacks hold weak pointers, so the object must be owned by a shared_ptr;
 * without one their lock() fails and nothing is reported.
 */
#include "engine/managers/assetsloader/loaders/AssetDownload.h"

#include "rt/core/Runtime.h"
#include "rt/io/Storage.h"

namespace {
constexpr const char* kAppScheme = "app:/";
}  // namespace

AssetDownload::AssetDownload(std::string url, std::string urlAlt, std::string name, Handlers handlers)
    : url_(std::move(url)), urlAlt_(std::move(urlAlt)), name_(std::move(name)), handlers_(std::move(handlers)) {}

AssetDownload::~AssetDownload() { cancel(); }

// A second call during a transfer does nothing, so progress is not reset halfway.
void AssetDownload::start() {
    if (running()) return;
    progress_ = 0;
    bytesLoaded_ = bytesTotal_ = 0;
    send(url_, false);
}

void AssetDownload::cancel() {
    if (id_ != 0 && client_) client_->cancel(id_);
    id_ = 0;
    // A pending read of the installed folder cannot be taken back from the loop; it finds local_
    // cleared and drops its result.
    local_ = false;
}

void AssetDownload::send(const std::string& url, bool alternate) {
    // rfind() with position 0 tests only the start of the address, so "app:/" further inside does
    // not count.
    if (url.rfind(kAppScheme, 0) == 0) {
        readInstalled(url, alternate);
        return;
    }
    client_ = &rt::HttpClient::current();
    rt::HttpRequestSpec spec;
    spec.url = url;
    std::weak_ptr<AssetDownload> weak = weak_from_this();
    rt::HttpHandlers h;
    h.onProgress = [weak](uint64_t loaded, uint64_t total) {
        auto self = weak.lock();
        if (!self) return;
        self->bytesLoaded_ = loaded;
        self->bytesTotal_ = total;
        // Without an announced length there is no fraction to report, only the byte counts. With
        // one, 50 of 200 bytes give 0.25.
        if (total == 0) return;
        self->progress_ = double(loaded) / double(total);
        if (self->handlers_.progress) self->handlers_.progress(self->progress_);
    };
    h.onComplete = [weak](rt::HttpResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        self->id_ = 0;
        self->progress_ = 1;
        self->bytesLoaded_ = self->bytesTotal_ = r.body.size();
        if (self->handlers_.complete) self->handlers_.complete(std::move(r.body));
    };
    h.onFailure = [weak, alternate](const rt::HttpFailure& f) {
        auto self = weak.lock();
        if (!self) return;
        self->id_ = 0;
        // The alternate flag ends the chain: a failure on the second address is reported, not
        // retried.
        if (!alternate && !self->urlAlt_.empty()) {
            self->send(self->urlAlt_, true);
            return;
        }
        std::string text = f.message.empty() ? "download failed" : f.message;
        // An empty message with status 404 becomes "download failed (status 404)".
        if (f.httpStatus) text += " (status " + std::to_string(f.httpStatus) + ")";
        if (self->handlers_.fail) self->handlers_.fail(text);
    };
    id_ = client_->send(std::move(spec), std::move(h));
}

void AssetDownload::readInstalled(const std::string& url, bool alternate) {
    // "app:/" is the installed application's folder; the path may not leave it.
    std::string relative = url.substr(std::string(kAppScheme).size());
    // The query is no part of a file name: "app:/img/a.png?v=2" is read as "img/a.png".
    if (size_t q = relative.find('?'); q != std::string::npos) relative.erase(q);
    auto path = rt::Storage::resolveInside(rt::Storage::installDir(), relative);
    // A path that does not resolve inside the folder is treated like a missing file, so the
    // alternate address gets its turn.
    std::optional<rt::Bytes> bytes = path ? rt::Storage::readFile(*path) : std::nullopt;
    std::weak_ptr<AssetDownload> weak = weak_from_this();
    // Reported on the loop, as a download would be.
    local_ = true;
    rt::Runtime::current().post([weak, alternate, bytes = std::move(bytes), url]() mutable {
        auto self = weak.lock();
        if (!self || !self->local_) return;
        self->local_ = false;
        if (bytes) {
            self->progress_ = 1;
            self->bytesLoaded_ = self->bytesTotal_ = bytes->size();
            if (self->handlers_.complete) self->handlers_.complete(std::move(*bytes));
        } else if (!alternate && !self->urlAlt_.empty()) {
            self->send(self->urlAlt_, true);
        } else if (self->handlers_.fail) {
            self->handlers_.fail("not in the installed application: " + url);
        }
    });
}
