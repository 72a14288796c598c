#pragma once
// Artwork symbols by library and symbol name. A symbol is registered as
// library + "_" + name (+ "_" + skin); a symbol drawn for one language holds
// "_" + language in its name. The lookup falls back from the skinned symbol
// to the plain one, and from the current language's to the language-free and
// the English symbol, then to the name without its library.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/library/ClassRegistry.h"
#include "rt/vector/Container.h"

class ResourceManager {
public:
    // Localizes a new instance (describe name, skin modifier); set by the
    // localization of clips, nothing until then.
    using Localizer = std::function<void(const rt::vector::DisplayObjectPtr&, const std::string&, const std::string&)>;
    static inline Localizer localizeContainer;

    static ResourceManager& getInstance();
    // Only getInstance makes one; anything else throws.
    explicit ResourceManager(bool fromGetInstance);

    // The nine candidate names, in the order they are tried.
    static std::vector<std::string> candidateNames(const std::string& library, const std::string& symbol,
                                                   const std::string& skin = "");
    // The first registered candidate; none otherwise, reported as "general"
    // when a report header is given.
    static rt::library::ClassRef getSkinnedClassReference(const std::string& library, const std::string& symbol,
                                                          const std::string& skin = "",
                                                          const std::string& reportHeader = "");

    // A new localized instance: an image symbol comes wrapped in a bitmap
    // without smoothing; a container gets its mouse input off and cacheAsBitmap.
    rt::vector::DisplayObjectPtr getSourceByClass(const std::string& symbol, const std::string& library,
                                                  const std::string& skin = "", bool cacheAsBitmap = false,
                                                  bool reportOnError = true);
    // Builds, optionally fits (the smaller ratio) and centres an instance in
    // the parent, as its topmost child; false when no symbol was found.
    bool AddSourceByClass(const std::shared_ptr<rt::vector::Container>& parent, const std::string& library,
                          const std::string& symbol, const std::string& skin = "", bool fit = false,
                          bool centre = false);

    static void reset();

private:
    static rt::vector::DisplayObjectPtr create(const rt::library::ClassRef& cls, const std::string& describeName,
                                               const std::string& skin);
};
