#pragma once
// Draws through an SDL_Renderer (a window's, accelerated where the machine has
// it, or a software one on a surface). Textures are uploaded on first use and
// again whenever their pixels change or the device was reset. The part of
// a picture a quad draws is cut once into bands: the opaque ones are copied,
// not blended, the clear ones skipped (drawn 1:1 in upright quads).
// Drawing on the CPU (SoftwareRenderer), a quad drawn at a scale is scaled
// once and the copy kept while the picture and the size stay.

#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace rt {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    void begin(uint32_t clearArgb) override;
    void beginWithin(uint32_t clearArgb, const Rect& area) override;
    bool cutExactly(const DrawQuad& quad, const std::optional<Rect>& clip) const override;
    void setClip(const std::optional<Rect>& clip) override;
    void draw(const DrawQuad& quad) override;
    void end() override;
    void releaseTextures() override;
    void dropDeadTextures() override;
    SDL_Renderer* sdl() const { return renderer_; }
    // Number of textures held on the device, scaled copies among them (tests, statistics).
    size_t textureCount() const { return cache_.size() + scaled_.size(); }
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
    // A texture made from a picture's pixels, kept while it is drawn.
    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int width = 0, height = 0;
        // The pixels it copies: once they are gone the copy goes too.
        std::weak_ptr<const TextureData> owner;
    };
    struct Cached : Copy {
        bool owned = false;
    };
    // A rectangle of a drawn part (relative to it): clear, opaque or mixed.
    struct Piece {
        int x, y, w, h;
        uint8_t kind;
    };
    // A part of a picture (its id, the part's x, y, w, h); scaled, one of two sizes kept (slot).
    struct ScaledKey {
        uint64_t id;
        int sx, sy, sw, sh;
        int slot = 0;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled : Copy {
        std::vector<Piece> pieces;
    };
    struct Cut {
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        std::vector<Piece> pieces;  // empty: drawn whole
    };
    SDL_Texture* textureFor(const TextureData& data, int& w, int& h);
    static std::vector<Piece> cutIntoPieces(const uint8_t* px, int pitch, int x0, int y0, int w, int h);
    const std::vector<Piece>& piecesFor(const TextureData& data, const ScaledKey& part);
    Scaled* scaledFor(const TextureData& data, const ScaledKey& key, int w, int h);
    // Draws the part at s (texture pixels) to d (target pixels, the same size) piece by piece.
    void drawPieces(SDL_Texture* t, const std::vector<Piece>& pieces, const int s[4], const int d[4],
                    const SDL_Color& col);
    // Whether SDL would draw the upright rectangle d (target pixels) whole
    // under the clip (x, y, w, h; null for none), scaling the part into a
    // scratch copy first.
    bool drawnWhole(const int d[4], const int* clip) const;
    // Whether the quad is drawn from a copy scaled once (s, d: its source and target rectangles).
    bool prescaled(const DrawQuad& q, int s[4], int d[4], const int* clip) const;
    // The clip rectangle SDL is given for a clip (x, y, w, h).
    static void clipPixels(const Rect& clip, int out[4]);
    void evict(bool unused);
    SDL_Texture* white();
    bool applyBlend(SDL_Texture* t, const std::string& mode);

    std::unordered_map<uint64_t, Cached> cache_;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
    std::unordered_map<ScaledKey, Cut, ScaledKeyHash> cuts_;
    // The clip rectangle asked for (x, y, w, h), when one is set.
    bool clipped_ = false;
    int clip_[4] = {0, 0, 0, 0};
    // A frame painted only within the area (x, y, w, h), which limits every clip.
    bool within_ = false;
    int area_[4] = {0, 0, 0, 0};
    // What SDL may paint now (left, top, right, bottom): a quad wholly outside is not handed to it.
    int limit_[4] = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    bool reaches(int l, int t, int r, int b) const {
        return l < limit_[2] && r > limit_[0] && t < limit_[3] && b > limit_[1];
    }
    bool shortcuts_ = true;
    SDL_Texture* white_ = nullptr;
    uint64_t frame_ = 0;
    std::set<std::string> refusedModes_;
};

}  // namespace rt
