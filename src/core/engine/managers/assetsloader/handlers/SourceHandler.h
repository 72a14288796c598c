#pragma once
// One request of the sources manager, from its addresses to a usable result:
// the identifier, an asset in memory or on its way, else one from the device
// cache or for download; the length check with its one switch to the
// alternate address; then what the kind needs, and the callback (1 ready,
// 0 failed), at most once per load.

#include <functional>
#include <memory>
#include <string>

#include "engine/managers/assetsloader/Asset.h"

class RawDataAsset;
class SourceHandler;
using SourceHandlerPtr = std::shared_ptr<SourceHandler>;

class SourceHandler : public std::enable_shared_from_this<SourceHandler> {
public:
    static constexpr int STATUS_FAILED = 0;
    static constexpr int STATUS_READY = 1;
    using Callback = std::function<void(const SourceHandlerPtr& handler, int status)>;

    SourceHandler(std::string uri, std::string uriAlt, std::string name = "");
    virtual ~SourceHandler();
    SourceHandler(const SourceHandler&) = delete;
    SourceHandler& operator=(const SourceHandler&) = delete;

    void load(Callback callback = nullptr);

    // The address without the content root and query.
    virtual std::string localUri() const;
    virtual AssetPtr assetLoader() const { return asset; }
    const std::string& md5() const { return md5Source; }
    const std::string& url() const { return uri; }

    std::string name;
    bool useAltURL = false;

    // The identifier of a source at an address: the MD5 of the address
    // without the content root and query.
    static std::string identifierOf(const std::string& uri);
    static std::string rootless(const std::string& uri);

protected:
    // Makes the asset of this kind.
    virtual AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                                 std::shared_ptr<rt::Bytes> bytes) const;
    virtual void processSource(const AssetPtr& loaded);
    // The length the check compares, or -1 for none.
    virtual long long measuredLength(const AssetPtr& loaded) const;
    // The first step of every processSource: true when the handler switched
    // to the alternate address (then it waits for that asset).
    bool switchedOnLength(const AssetPtr& loaded);
    void sourceReady();
    void sourceFailed();
    void onSourceLoaded(const AssetPtr& loaded);
    void onSourceLoadingError(const AssetPtr& loaded);
    // Saves bytes in the device cache under the identifier, never overwriting.
    void keepInCache(const rt::Bytes& bytes) const;
    // Bytes kept in the cache as they came (zip archives, compressed textures).
    void processBytes(const AssetPtr& loaded);
    // XML kept in the cache as its UTF-8 text (atlas and bitmap-font descriptions).
    void processXml(const AssetPtr& loaded);
    // The end of both: the asset's bytes kept and ready, or failed when it has none.
    void keepAndFinish(const std::shared_ptr<RawDataAsset>& raw);
    void subscribe(const AssetPtr& a);

    std::string md5Source, uri, uriAlt;
    AssetPtr asset;
    Callback callback;
    // The asset in use was made from the device cache's copy.
    bool fromCache_ = false;
};
