#pragma once
// An asset whose content is an artwork library (data only: symbols, shapes,
// images, texts; nothing in it ever runs as code), looked up by class name.

#include "engine/managers/assetsloader/Asset.h"
#include "rt/library/ArtworkLibrary.h"

class MovieAsset : public Asset {
public:
    MovieAsset(std::string id = "", std::string url = "", std::string urlAlt = "", std::string group = "",
               std::shared_ptr<rt::Bytes> bytes = nullptr);

    std::any content() const override { return library_ ? std::any(library_) : std::any(); }
    rt::library::ArtworkLibraryPtr library() const { return library_; }
    void dispose() override;

protected:
    void onDownloaded(rt::Bytes bytes) override;
    void onLoadedFromByteArray() override;

private:
    rt::library::ArtworkLibraryPtr library_;
};
