/*
 * Takes a source from its address to a usable asset and reports the outcome through the callback.
 * load() looks in the store, then among the running downloads, then in the device cache, and has
 * the source fetched when none of them has it. Except for an asset that is already loaded, the
 * handler waits for events set up by subscribe(), which lead to processSource(), overridden by the
 * kinds, or to the error path. Both paths can put a new asset in place and wait again, so a new
 * asset is subscribed to before it goes to the loader.
 */
#include "engine/managers/assetsloader/handlers/SourceHandler.h"

#include "engine/managers/CacheManager.h"
#include "engine/managers/assetsloader/RawDataAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/XMLAsset.h"
#include "model/common/Settings.h"
#include "rt/codec/Md5.h"

// The identifier is computed here from the primary address. Code that changes uri later has to
// compute it again, as switchedOnLength() does.
SourceHandler::SourceHandler(std::string uri_, std::string uriAlt_, std::string name_)
    : name(std::move(name_)), uri(std::move(uri_)), uriAlt(std::move(uriAlt_)) {
    md5Source = identifierOf(uri);
}

SourceHandler::~SourceHandler() {
    if (asset) asset->removeListenersOf(this);
}

// Cuts the content root, or else the local root, and then everything from the first '?'. With a
// root of "root/", "root/ui/a.png?v=3" becomes "ui/a.png", so addresses that differ only in their
// query share one identifier and one cached copy. An empty root is skipped, because find() would
// match it at position 0.
std::string SourceHandler::rootless(const std::string& address) {
    std::string local = address;
    const std::string& base = SourcesManager::BASE_URI();
    const std::string& localRoot = SourcesManager::LOCAL_URI();
    if (size_t p = base.empty() ? std::string::npos : local.find(base); p != std::string::npos)
        local.erase(p, base.size());
    else if (size_t q = localRoot.empty() ? std::string::npos : local.find(localRoot); q != std::string::npos)
        local.erase(q, localRoot.size());
    if (size_t query = local.find('?'); query != std::string::npos) local.erase(query);
    return local;
}

std::string SourceHandler::identifierOf(const std::string& address) { return rt::md5::hex(rootless(address)); }

// The identifier does not go through this virtual method: an override changes what the length
// check looks up, not the key of the store and the cache.
std::string SourceHandler::localUri() const { return rootless(uri); }

AssetPtr SourceHandler::createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                    std::shared_ptr<rt::Bytes> bytes) const {
    return std::make_shared<RawDataAsset>(id, url, urlAlt, "", std::move(bytes));
}

// The handler must already be owned by a shared_ptr, or shared_from_this() throws. The listeners
// are registered under this pointer, which is how removeListenersOf(this) finds all three.
void SourceHandler::subscribe(const AssetPtr& a) {
    // The asset holds its waiting handlers (nobody else may): the link goes
    // when the asset completes, fails or is disposed.
    SourceHandlerPtr self = shared_from_this();
    // Weak, because the asset keeps these listeners: a strong pointer here would make the asset
    // own itself.
    std::weak_ptr<Asset> weakAsset = a;
    auto done = [self, weakAsset](bool ok) {
        auto loaded = weakAsset.lock();
        if (!loaded) return;
        ok ? self->onSourceLoaded(loaded) : self->onSourceLoadingError(loaded);
    };
    a->addEventListener(
        Asset::COMPLETE, [done](rt::Event&) { done(true); }, static_cast<const void*>(this));
    a->addEventListener(
        Asset::FAIL, [done](rt::Event&) { done(false); }, static_cast<const void*>(this));
    // Disposed while waited for: it will never complete, so the request fails.
    a->addEventListener(
        Asset::REMOVED, [done](rt::Event&) { done(false); }, static_cast<const void*>(this));
}

// For an asset that is already loaded the callback can run before load() returns, so the caller
// must have its own state ready first.
void SourceHandler::load(Callback cb) {
    callback = std::move(cb);
    SourcesManager& sources = SourcesManager::getInstance();
    AssetPtr found = sources.assetsStorage()->getAsset(md5Source);
    if (!found) found = sources.assetsLoader()->isAssetNowLoading(md5Source);
    // A stored asset without content (a download that gave nothing usable)
    // would be waited for without end: it goes, and the source is fetched again.
    if (found && !found->isLoaded() && !sources.assetsLoader()->isAssetNowLoading(md5Source)) {
        sources.assetsStorage()->removeAsset(md5Source);
        found = nullptr;
    }
    if (found) {
        asset = found;
        if (found->isLoaded()) {
            processSource(found);
        } else {
            // Another request is already fetching this source; waiting on its asset avoids a
            // second download.
            subscribe(found);
        }
        return;
    }
    std::shared_ptr<rt::Bytes> cached = CacheManager::getInstance().readFileFromCache(md5Source);
    fromCache_ = cached != nullptr;
    // Cached bytes take the same way through the loader as a download, so a copy that fails to
    // decode arrives in onSourceLoadingError().
    asset = createAsset(md5Source, uri, uriAlt, std::move(cached));
    subscribe(asset);
    sources.assetsLoader()->load({asset});
}

void SourceHandler::onSourceLoaded(const AssetPtr& loaded) {
    // The listeners go before processing: a later "removed" from the same asset would otherwise
    // report a failure after the result.
    loaded->removeListenersOf(this);
    processSource(loaded);
}

void SourceHandler::onSourceLoadingError(const AssetPtr& failed) {
    failed->removeListenersOf(this);
    if (fromCache_ && failed == asset) {
        // A cached copy that does not decode is thrown away and fetched again, once.
        fromCache_ = false;
        // keepInCache() does not overwrite, so the bad copy has to go before the fetched bytes can
        // take its place.
        CacheManager::getInstance().removeFilesFromCache({md5Source});
        asset = createAsset(md5Source, uri, uriAlt, nullptr);
        subscribe(asset);
        SourcesManager::getInstance().assetsLoader()->load({asset});
        return;
    }
    sourceFailed();
}

void SourceHandler::sourceReady() {
    if (callback) callback(shared_from_this(), STATUS_READY);
}

void SourceHandler::sourceFailed() {
    if (callback) callback(shared_from_this(), STATUS_FAILED);
}

// An empty but present buffer measures 0 and is still checked; only a missing one gives -1 and
// skips the check.
long long SourceHandler::measuredLength(const AssetPtr& loaded) const {
    auto raw = std::dynamic_pointer_cast<RawDataAsset>(loaded);
    return raw && raw->data() ? static_cast<long long>(raw->data()->size()) : -1;
}

// A true result means that loaded is disposed and the handler waits for another asset, so the
// caller must return at once. useAltURL limits this to one switch: the alternate's own length is
// not checked.
bool SourceHandler::switchedOnLength(const AssetPtr& loaded) {
    if (!Settings::CHECK_SOURCES_LENGTH() || useAltURL) return false;
    long long length = measuredLength(loaded);
    if (length < 0) return false;
    if (SourcesManager::checkSource(localUri(), static_cast<double>(length))) return false;
    if (SourcesManager::onResourcesReady) SourcesManager::onResourcesReady();
    // Must come before dispose(), whose "removed" event would otherwise reach this handler as a
    // loading error.
    loaded->removeListenersOf(this);
    // Disposing announces "removed", so the store drops the primary asset too.
    loaded->dispose();
    useAltURL = true;
    fromCache_ = false;
    uri = uriAlt;
    // The alternate gets its own identifier, so its bytes are not stored under the primary's key.
    md5Source = identifierOf(uri);
    asset = createAsset(md5Source, uriAlt, uriAlt, nullptr);
    subscribe(asset);
    SourcesManager::getInstance().assetsLoader()->load({asset});
    return true;
}

void SourceHandler::processSource(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    sourceReady();
}

void SourceHandler::keepInCache(const rt::Bytes& bytes) const {
    CacheManager::getInstance().saveFileToCache(md5Source, rt::Value::bytes(bytes));
}

void SourceHandler::processBytes(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    keepAndFinish(std::dynamic_pointer_cast<RawDataAsset>(loaded));
}

void SourceHandler::processXml(const AssetPtr& loaded) {
    if (switchedOnLength(loaded)) return;
    keepAndFinish(std::dynamic_pointer_cast<XMLAsset>(loaded));
}

// A null raw also stands for a failed cast in processBytes() or processXml(), that is, an asset of
// another kind. The bytes are saved before the callback runs, under the identifier current at that
// moment, which after a switch is the alternate's.
void SourceHandler::keepAndFinish(const std::shared_ptr<RawDataAsset>& raw) {
    if (!raw || !raw->data()) {
        sourceFailed();
        return;
    }
    keepInCache(*raw->data());
    sourceReady();
}
