#pragma once
// Draws through an SDL_Renderer (a window's, accelerated where the machine has
// it, or a software one on a surface). Textures are uploaded on first use and
// again whenever their pixels change or the device was reset. A picture
// with no alpha below 255 is copied, not blended, when drawn whole-alpha.
// Drawing on the CPU (SoftwareRenderer), a quad drawn at a scale is scaled
// once and the copy kept while the picture and the size stay.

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
    // Number of scaled copies held (tests).
    size_t scaledCount() const { return scaled_.size(); }
    // Off: every quad is drawn by SDL as it comes (tests compare the two ways).
    void setShortcuts(bool on) { shortcuts_ = on; }

protected:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void destroyRenderer();
    SDL_Renderer* renderer_ = nullptr;
    // Whether quads drawn at a scale are scaled once and kept (CPU drawing).
    bool prescale_ = false;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int width = 0, height = 0;
        // The pixels it copies: once they are gone the copy goes too.
        std::weak_ptr<const TextureData> owner;
        bool owned = false;
        // Whether every pixel is opaque, known for opaqueVersion.
        bool opaque = false;
        uint64_t opaqueVersion = 0;
    };
    // A part of a picture (its id, the part's x, y, w, h), held scaled to one size.
    struct ScaledKey {
        uint64_t id;
        int sx, sy, sw, sh;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int width = 0, height = 0;
        std::weak_ptr<const TextureData> owner;
        bool opaque = false;
    };
    SDL_Texture* textureFor(const TextureData& data, int& w, int& h);
    bool opaque(const TextureData& data);
    SDL_Texture* scaledFor(const TextureData& data, const ScaledKey& key, int w, int h, bool& opaque);
    // Whether SDL would draw the upright rectangle d (target pixels) whole,
    // scaling the part into a scratch copy first.
    bool drawnWhole(const int d[4]) const;
    void evict(bool unused);
    SDL_Texture* white();
    bool applyBlend(SDL_Texture* t, const std::string& mode);

    std::unordered_map<uint64_t, Cached> cache_;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    // The clip rectangle given to SDL (x, y, w, h), when one is set.
    bool clipped_ = false;
    int clip_[4] = {0, 0, 0, 0};
    bool shortcuts_ = true;
    SDL_Texture* white_ = nullptr;
    uint64_t frame_ = 0;
    std::set<std::string> refusedModes_;
};

}  // namespace rt
