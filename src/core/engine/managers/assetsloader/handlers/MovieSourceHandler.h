#pragma once
// An artwork library whose named classes join the class registry; its file is
// kept in the device cache. Names the library lacks are passed over.

#include <vector>

#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "rt/library/ArtworkLibrary.h"

class MovieSourceHandler : public SourceHandler {
public:
    MovieSourceHandler(std::string uri, std::string uriAlt, std::string movieName, std::vector<std::string> classes)
        : SourceHandler(std::move(uri), std::move(uriAlt)),
          movieName(std::move(movieName)),
          classes(std::move(classes)) {}

    std::string movieName;
    std::vector<std::string> classes;

protected:
    AssetPtr createAsset(const std::string& id, const std::string& url, const std::string& urlAlt,
                         std::shared_ptr<rt::Bytes> bytes) const override;
    long long measuredLength(const AssetPtr& loaded) const override;
    void processSource(const AssetPtr& loaded) override;
    // What the kind does with the loaded library.
    virtual void useLibrary(const rt::library::ArtworkLibraryPtr& library);
};
