#pragma once
// A pack: LZMA around one AMF 3 object of entry paths to bytes. Each entry
// goes into the device cache under the MD5 of its path, then the pack is
// recorded as installed. The unpacking runs on a worker thread beside the
// rest of the turn that brought the pack (other packs unpack beside it); the
// next turn of the loop waits for it and installs, so a pack is ready at the
// same point of the start on any machine.

#include "engine/managers/assetsloader/handlers/SourceHandler.h"

class PackSourceHandler : public SourceHandler {
public:
    PackSourceHandler(std::string uri, std::string uriAlt, std::string packName, int version)
        : SourceHandler(std::move(uri), std::move(uriAlt)), packName(std::move(packName)), version(version) {
        name = this->packName;
    }

    std::string packName;
    int version;

    // The pack's object, or null (logged) when the bytes are empty or unreadable.
    rt::Value parseBites(const std::shared_ptr<rt::Bytes>& bytes) const;
    // The same without logging, safe on any thread: the object, or why not (`why`).
    static rt::Value unpack(const rt::Bytes* bytes, std::string& why);
    // True when every entry is in the cache and the pack is recorded.
    bool saveToCache(const rt::Value& pack) const;

protected:
    void processSource(const AssetPtr& loaded) override;

private:
    // The unpacked object (or its failure, logged) installed.
    void install(rt::Value pack, const std::string& why);
    // Drops the downloaded pack from the asset store once it has been read.
    static void release(const AssetPtr& loaded);
};
