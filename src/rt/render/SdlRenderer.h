#pragma once
// Draws through an SDL_Renderer (a window's, accelerated where the machine has
// it, or a software one on a surface). Textures are uploaded on first use and
// again whenever their pixels change or the device was reset.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "rt/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    void begin(uint32_t clearArgb) override;
    void setClip(const std::optional<Rect>& clip) override;
    void draw(const DrawQuad& quad) override;
    void end() override;
    void releaseTextures() override;
    void dropDeadTextures() override;
    SDL_Renderer* sdl() const { return renderer_; }
    // Number of textures held on the device (tests, statistics).
    size_t textureCount() const { return cache_.size(); }

protected:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void destroyRenderer();
    SDL_Renderer* renderer_ = nullptr;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int width = 0, height = 0;
        // The pixels it copies: once they are gone the copy goes too.
        std::weak_ptr<const TextureData> owner;
        bool owned = false;
    };
    SDL_Texture* textureFor(const TextureData& data, int& w, int& h);
    SDL_Texture* white();
    bool applyBlend(SDL_Texture* t, const std::string& mode);

    std::unordered_map<uint64_t, Cached> cache_;
    SDL_Texture* white_ = nullptr;
    uint64_t frame_ = 0;
    std::set<std::string> refusedModes_;
};

}  // namespace rt
