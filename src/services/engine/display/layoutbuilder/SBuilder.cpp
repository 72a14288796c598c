/*
 * Keeps one layout builder together with the host it asks for textures. Both are made on the first
 * uiBuilder() call and dropped by reset(), after which the next call makes a new pair.
 */
#include "engine/display/layoutbuilder/SBuilder.h"

#include "FrameworkGpu.h"
#include "rt/core/StaticState.h"

namespace {
// The builder is constructed on a reference to the host, so the host must outlive it. Members are
// destroyed in reverse order, and reset() follows the same order by hand.
struct State {
    std::unique_ptr<SBuilder> host;
    std::unique_ptr<rt::layout::LayoutBuilder> builder;
};
State& st() {
    static State s;
    return s;
}
static const rt::StaticState::Join joinReset{"SBuilder", &SBuilder::reset};
}  // namespace

rt::layout::LayoutBuilder& SBuilder::uiBuilder() {
    auto& s = st();
    if (!s.builder) {
        s.host = std::make_unique<SBuilder>();
        s.builder = std::make_unique<rt::layout::LayoutBuilder>(*s.host);
    }
    return *s.builder;
}

bool SBuilder::exists() { return static_cast<bool>(st().builder); }

rt::TexturePtr SBuilder::getTexture(const std::string& name) {
    return FrameworkGpu::assetManager ? FrameworkGpu::assetManager->getTexture(name) : nullptr;
}

void SBuilder::getTextures(const std::string& prefix, std::vector<rt::TexturePtr>& into) {
    if (!FrameworkGpu::assetManager) return;
    for (auto& t : FrameworkGpu::assetManager->getTextures(prefix)) into.push_back(t);
}

std::vector<rt::TexturePtr> SBuilder::getTextures(const std::string& prefix) {
    std::vector<rt::TexturePtr> out;
    getTextures(prefix, out);
    return out;
}

void SBuilder::reset() {
    auto& s = st();
    s.builder.reset();
    s.host.reset();
}
