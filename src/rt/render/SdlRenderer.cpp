#include "rt/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "rt/core/Log.h"
#include "rt/res/Texture.h"

namespace rt {

namespace {
// Textures unused for this many frames leave the device (those whose pixels
// are gone leave at the end of the frame).
constexpr uint64_t kEvictAfterFrames = 600;

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}
}  // namespace

SdlRenderer::~SdlRenderer() { releaseTextures(); }

void SdlRenderer::destroyRenderer() {
    releaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRenderer::releaseTextures() {
    for (auto& [id, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    cache_.clear();
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
}

void SdlRenderer::begin(uint32_t clearArgb) {
    if (!renderer_) return;
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (clearArgb >> 16) & 0xff, (clearArgb >> 8) & 0xff, clearArgb & 0xff,
                           clearArgb >> 24);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(const std::optional<Rect>& clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int l = static_cast<int>(std::lround(clip->x)), t = static_cast<int>(std::lround(clip->y));
    int r = static_cast<int>(std::lround(clip->right())), b = static_cast<int>(std::lround(clip->bottom()));
    SDL_Rect rect{l, t, std::max(0, r - l), std::max(0, b - t)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL treats an empty clip as none; clip to a pixel outside the target instead.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Texture* SdlRenderer::white() {
    if (white_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        uint32_t px = 0xffffffff;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
    }
    return white_;
}

SDL_Texture* SdlRenderer::textureFor(const TextureData& data, int& w, int& h) {
    auto& c = cache_[data.id];
    c.lastFrame = frame_;
    if (!c.owned) {
        c.owner = data.weak_from_this();
        c.owned = !c.owner.expired();
    }
    const PixelBuffer& px = data.pixels;
    if (c.texture && (c.version != data.version || c.width != px.width() || c.height != px.height())) {
        if (c.width == px.width() && c.height == px.height()) {
            SDL_Rect r{data.dirtyX, data.dirtyY, data.dirtyW, data.dirtyH};
            bool part = data.dirtyVersion == data.version && c.version + 1 == data.version && r.x >= 0 && r.y >= 0 &&
                        r.w > 0 && r.h > 0 && r.x + r.w <= px.width() && r.y + r.h <= px.height();
            if (part)
                SDL_UpdateTexture(c.texture, &r, px.data() + (static_cast<size_t>(r.y) * px.width() + r.x) * 4,
                                  px.width() * 4);
            else
                SDL_UpdateTexture(c.texture, nullptr, px.data(), px.width() * 4);
            c.version = data.version;
        } else {
            SDL_DestroyTexture(c.texture);
            c.texture = nullptr;
        }
    }
    if (!c.texture && !px.empty()) {
        c.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width(), px.height());
        if (!c.texture) {
            Log::error(std::string("SdlRenderer - cannot create texture: ") + SDL_GetError());
        } else {
            SDL_UpdateTexture(c.texture, nullptr, px.data(), px.width() * 4);
            SDL_SetTextureScaleMode(c.texture, data.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            c.version = data.version;
            c.width = px.width();
            c.height = px.height();
        }
    }
    w = c.width;
    h = c.height;
    return c.texture;
}

bool SdlRenderer::applyBlend(SDL_Texture* t, const std::string& mode) {
    SDL_BlendMode m;
    if (mode == BlendMode::NORMAL || mode == BlendMode::AUTO || mode.empty()) {
        m = SDL_BLENDMODE_BLEND;
    } else if (mode == BlendMode::ADD) {
        m = SDL_BLENDMODE_ADD;
    } else if (mode == BlendMode::MULTIPLY) {
        m = SDL_BLENDMODE_MUL;
    } else if (mode == BlendMode::NONE) {
        m = SDL_BLENDMODE_NONE;
    } else {
        BlendFactors f = BlendMode::factors(mode);
        m = SDL_ComposeCustomBlendMode(sdlFactor(f.src), sdlFactor(f.dst), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    if (SDL_SetTextureBlendMode(t, m) == 0) return true;
    // The software renderer knows only the standard modes: draw such quads normally.
    if (refusedModes_.insert(mode).second)
        Log::warn("SdlRenderer - blend mode " + mode + " not supported here, drawn as normal");
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return false;
}

void SdlRenderer::draw(const DrawQuad& q) {
    if (!renderer_ || q.alpha <= 0) return;
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    if (q.texture) tex = textureFor(*q.texture, tw, th);
    bool solid = !tex;
    if (solid) {
        if (q.texture) return;  // a texture that failed to upload draws nothing
        tex = white();
        if (!tex) return;
    }
    applyBlend(tex, q.blendMode);
    SDL_Color col{static_cast<Uint8>((q.color >> 16) & 0xff), static_cast<Uint8>((q.color >> 8) & 0xff),
                  static_cast<Uint8>(q.color & 0xff),
                  static_cast<Uint8>(std::lround(std::clamp(q.alpha, 0.0, 1.0) * 255))};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{static_cast<float>(q.pos[i].x), static_cast<float>(q.pos[i].y)};
        v[i].color = col;
        if (solid)
            v[i].tex_coord = SDL_FPoint{0.5f, 0.5f};
        else
            v[i].tex_coord = SDL_FPoint{static_cast<float>(q.uv[i].x / tw), static_cast<float>(q.uv[i].y / th)};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void SdlRenderer::dropDeadTextures() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.owned && it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::end() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastFrame > kEvictAfterFrames || (it->second.owned && it->second.owner.expired())) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
