#pragma once
// The host of the one layout builder: it answers the builder's texture
// questions from the shared GPU texture store, and answers no XML, object or
// external layout, so layout files cannot reach other sources.

#include <memory>
#include <string>
#include <vector>

#include "rt/layout/AssetMediator.h"
#include "rt/layout/LayoutBuilder.h"

class SBuilder : public rt::layout::AssetMediator {
public:
    // The builder of the system; made (with its host) on first use.
    static rt::layout::LayoutBuilder& uiBuilder();
    static bool exists();

    rt::TexturePtr getTexture(const std::string& name) override;
    void getTextures(const std::string& prefix, std::vector<rt::TexturePtr>& into) override;
    std::vector<rt::TexturePtr> getTextures(const std::string& prefix = "");

    static void reset();
};
