/*
 * Draws quads through an SDL renderer and keeps their textures on the device between frames. A
 * frame opens with begin or one or more beginWithin calls, takes setClip and draw, and closes with
 * end, which evicts old copies. draw takes the first way that fits: a copy scaled in advance, a
 * 1:1 copy in pieces that leaves out clear parts, or two triangles. The maps cache_, cuts_ and
 * scaled_ hold device copies, their pieces and scaled copies; frame_ marks their last use, and the
 * texture's version tells when they are stale.
 */
#include "rt/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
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

// 0: every alpha 0, 1: every alpha 255, 2: mixed; over a rectangle of RGBA rows.
uint8_t kindOf(const uint8_t* px, int pitch, int x0, int y0, int w, int h) {
    // A pixel can only turn these off. With both off the answer is mixed and the remaining rows
    // are not read; an area without pixels keeps both and counts as clear.
    bool clear = true, opaque = true;
    for (int y = y0; y < y0 + h && (clear || opaque); ++y) {
        const uint8_t* p = px + static_cast<size_t>(y) * pitch + static_cast<size_t>(x0) * 4 + 3;
        for (int x = 0; x < w; ++x, p += 4) clear = clear && *p == 0, opaque = opaque && *p == 255;
    }
    return clear ? 0 : opaque ? 1 : 2;
}

// Runs of one kind along a line of n cells; runs shorter than `least` count as mixed.
template <class KindAt>
std::vector<std::pair<int, uint8_t>> runs(int n, int least, KindAt kindAt) {
    std::vector<std::pair<int, uint8_t>> out;  // (start, kind)
    std::vector<uint8_t> k(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) k[i] = kindAt(i);
    for (int i = 0; i < n;) {
        int j = i;
        while (j < n && k[j] == k[i]) ++j;
        if (k[i] != 2 && j - i < least)
            for (int m = i; m < j; ++m) k[m] = 2;
        i = j;
    }
    // Neighbours that became mixed join here. With least 2, the kinds 0 0 2 1 2 2 turn into 0 0 2
    // 2 2 2 and give (0, 0) and (2, 2).
    for (int i = 0; i < n; ++i)
        if (out.empty() || out.back().second != k[i]) out.emplace_back(i, k[i]);
    return out;
}

// Destroys and forgets the copies that `drop` picks.
template <class Map, class Pred>
void dropCopies(Map& copies, Pred drop) {
    for (auto it = copies.begin(); it != copies.end();) {
        if (drop(it->second)) {
            // An entry whose texture could not be created stays in its map with a null pointer.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

// Bands of rows, and in a mixed band runs of columns: what is worth copying or
// skipping. Few pieces, or none where the whole part is mixed.
std::vector<SdlRenderer::Piece> SdlRenderer::cutIntoPieces(const uint8_t* px, int pitch, int x0, int y0, int w, int h) {
    constexpr int kLeast = 8;
    constexpr size_t kMostPieces = 24;
    std::vector<Piece> out;
    // A 64x64 icon with 10 clear rows above and below gives the bands 0 to 10, 10 to 54 and 54 to
    // 64; the middle one, if mixed, is then cut by columns. A single clear or opaque row counts as
    // mixed.
    auto rows = runs(h, 2, [&](int y) { return kindOf(px, pitch, x0, y0 + y, w, 1); });
    for (size_t r = 0; r < rows.size(); ++r) {
        int top = rows[r].first, bottom = r + 1 < rows.size() ? rows[r + 1].first : h;
        if (rows[r].second != 2) {
            out.push_back({0, top, w, bottom - top, rows[r].second});
            continue;
        }
        // Columns are judged over this band's height alone, so a column that is mixed over the
        // whole picture can still be clear here.
        auto cols = runs(w, kLeast, [&](int x) { return kindOf(px, pitch, x0 + x, y0 + top, 1, bottom - top); });
        for (size_t c = 0; c < cols.size(); ++c) {
            int left = cols[c].first, right = c + 1 < cols.size() ? cols[c + 1].first : w;
            out.push_back({left, top, right - left, bottom - top, cols[c].second});
        }
    }
    bool gain = false;
    for (const auto& p : out) gain = gain || p.kind != 2;
    // An empty list tells the caller to draw the part in one go. That is the answer when no piece
    // is clear or opaque, and when there are more than kMostPieces.
    if (!gain || out.size() > kMostPieces) out.clear();
    return out;
}

namespace {

// The source and target rectangles SDL's CPU path takes for an upright quad
// (it converts the corners to whole pixels by truncating, in floats), as
// x, y, w, h; false for a quad that is turned, mirrored or empty.
bool uprightRects(const DrawQuad& q, int tw, int th, int s[4], int d[4]) {
    const Point *p = q.pos, *u = q.uv;
    // Corners run top left, top right, bottom right, bottom left, so each edge of an upright quad
    // has two equal coordinates. The test is exact: the slightest turn sends the quad to the
    // general path.
    if (p[0].y != p[1].y || p[1].x != p[2].x || p[2].y != p[3].y || p[3].x != p[0].x) return false;
    if (u[0].y != u[1].y || u[1].x != u[2].x || u[2].y != u[3].y || u[3].x != u[0].x) return false;
    if (!(p[0].x < p[1].x && p[0].y < p[3].y && u[0].x < u[1].x && u[0].y < u[3].y)) return false;
    // Divided by the texture size here and multiplied again below, in floats, because SDL gets
    // normalised coordinates. Truncating u and v directly could land on another pixel.
    const float u0 = static_cast<float>(u[0].x / tw), v0 = static_cast<float>(u[0].y / th);
    const float u1 = static_cast<float>(u[2].x / tw), v1 = static_cast<float>(u[2].y / th);
    s[0] = static_cast<int>(u0 * static_cast<float>(tw));
    s[1] = static_cast<int>(v0 * static_cast<float>(th));
    s[2] = static_cast<int>(u1 * static_cast<float>(tw) - static_cast<float>(s[0]));
    s[3] = static_cast<int>(v1 * static_cast<float>(th) - static_cast<float>(s[1]));
    const float x0 = static_cast<float>(p[0].x), y0 = static_cast<float>(p[0].y);
    const float x1 = static_cast<float>(p[2].x), y1 = static_cast<float>(p[2].y);
    d[0] = static_cast<int>(x0), d[1] = static_cast<int>(y0);
    // The size is the truncated difference, not the difference of truncated corners: from 10.6 to
    // 20.4 the left edge is 10 and the width is 9, not 10.
    d[2] = static_cast<int>(x1 - x0), d[3] = static_cast<int>(y1 - y0);
    // Truncation can leave a thin quad with no pixels, so sizes are tested again, and the source
    // must lie inside the texture.
    return s[2] > 0 && s[3] > 0 && d[2] > 0 && d[3] > 0 && s[0] >= 0 && s[1] >= 0 && s[0] + s[2] <= tw &&
           s[1] + s[3] <= th;
}
}  // namespace

// Multiplying before each value is mixed in makes the order count, so parts with the same numbers
// in other places spread out. slot takes part because the two sizes kept for one part are entries
// of their own.
size_t SdlRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<uint64_t>()(k.id);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.slot}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

SdlRenderer::~SdlRenderer() { releaseTextures(); }

void SdlRenderer::destroyRenderer() {
    // SDL frees a renderer's textures along with it, so the copies are destroyed and forgotten
    // first, while their pointers still hold.
    releaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRenderer::releaseTextures() {
    for (auto& [id, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    cache_.clear();
    for (auto& [key, c] : scaled_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    scaled_.clear();
    // cuts_ holds pieces and no textures, so clearing it is enough.
    cuts_.clear();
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
    within_ = false;
    // limit_ is left, top, right, bottom. Half the int range stands for no limit and leaves room
    // for sums without overflow.
    limit_[0] = limit_[1] = INT_MIN / 2, limit_[2] = limit_[3] = INT_MAX / 2;
}

void SdlRenderer::beginWithin(uint32_t clearArgb, const Rect& area) {
    if (!renderer_) return;
    // frame_ grows once for all areas of a frame; otherwise the ages that evict compares would
    // depend on how many areas were painted.
    if (!within_) ++frame_;  // the frame's first area
    within_ = true;
    // Rounded outward so that the whole rectangle is covered: from 10.2 to 20.5 becomes 10 to 21,
    // a width of 11.
    const int l = static_cast<int>(std::floor(area.x)), t = static_cast<int>(std::floor(area.y));
    const int r = static_cast<int>(std::ceil(area.right())), b = static_cast<int>(std::ceil(area.bottom()));
    area_[0] = l, area_[1] = t, area_[2] = std::max(0, r - l), area_[3] = std::max(0, b - t);
    // A clear would ignore the clip: the area is filled instead.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (clearArgb >> 16) & 0xff, (clearArgb >> 8) & 0xff, clearArgb & 0xff,
                           clearArgb >> 24);
    const SDL_Rect fill{area_[0], area_[1], area_[2], area_[3]};
    if (fill.w > 0 && fill.h > 0) SDL_RenderFillRect(renderer_, &fill);
    // With within_ set, lifting the clip means clipping to area_, which protects the pixels kept
    // around it. Both must therefore be set before this call.
    setClip(std::nullopt);
}

void SdlRenderer::setClip(const std::optional<Rect>& clip) {
    if (!renderer_) return;
    clipped_ = static_cast<bool>(clip);
    // clip_ keeps the caller's clip without cutting it by the area. draw passes it to prescaled,
    // so a quad is scaled the same way whether the frame is painted whole or within areas.
    if (clipped_) clipPixels(*clip, clip_);
    if (!clipped_ && !within_) {
        limit_[0] = limit_[1] = INT_MIN / 2, limit_[2] = limit_[3] = INT_MAX / 2;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int c[4] = {clip_[0], clip_[1], clip_[2], clip_[3]};
    if (!clipped_) std::copy(area_, area_ + 4, c);
    // The device gets the overlap: a clip from 10 to 30 in an area from 25 to 55 leaves 25 to 30,
    // a width of 5.
    if (clipped_ && within_) {
        const int l = std::max(c[0], area_[0]), t = std::max(c[1], area_[1]);
        const int r = std::min(c[0] + c[2], area_[0] + area_[2]), b = std::min(c[1] + c[3], area_[1] + area_[3]);
        c[0] = l, c[1] = t, c[2] = std::max(0, r - l), c[3] = std::max(0, b - t);
    }
    SDL_Rect rect{c[0], c[1], c[2], c[3]};
    if (rect.w == 0 || rect.h == 0) rect = SDL_Rect{-2, -2, 1, 1};  // nothing of the clip is in the area
    limit_[0] = rect.x, limit_[1] = rect.y, limit_[2] = rect.x + rect.w, limit_[3] = rect.y + rect.h;
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::clipPixels(const Rect& clip, int out[4]) {
    // Edges are rounded, not sizes, so two clips that share an edge meet without gap or overlap. A
    // clip at 0.4 with width 10.4 runs from 0 to 11.
    int l = static_cast<int>(std::lround(clip.x)), t = static_cast<int>(std::lround(clip.y));
    int r = static_cast<int>(std::lround(clip.right())), b = static_cast<int>(std::lround(clip.bottom()));
    out[0] = l, out[1] = t, out[2] = std::max(0, r - l), out[3] = std::max(0, b - t);
    // SDL treats an empty clip as none: clip to a pixel outside the target instead.
    if (out[2] == 0 || out[3] == 0) out[0] = -2, out[1] = -2, out[2] = 1, out[3] = 1;
}

// One white pixel, made on first need. Multiplied by a vertex colour it gives that colour, so
// solid quads take the same triangle path as textured ones. When creation fails white_ stays null
// and the next call tries again.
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
    // Data not held by a shared_ptr has no weak reference to give. Such an entry stays unowned,
    // and evict then removes it by age alone, since an expired owner would say nothing about it.
    if (!c.owned) {
        c.owner = data.weak_from_this();
        c.owned = !c.owner.expired();
    }
    // A picture let go is decoded again only when it has to be uploaded.
    const int pw = data.width(), ph = data.height();
    if (c.texture && (c.version != data.version || c.width != pw || c.height != ph)) {
        if (c.width == pw && c.height == ph) {
            const PixelBuffer& px = data.read();
            SDL_Rect r{data.dirtyX, data.dirtyY, data.dirtyW, data.dirtyH};
            // The dirty rectangle covers the step from the version before, so it serves a copy
            // exactly one version behind. At version 7 a copy of version 6 takes the rectangle,
            // while one of version 5 takes the full picture, as does a rectangle reaching outside
            // it.
            bool part = data.dirtyVersion == data.version && c.version + 1 == data.version && r.x >= 0 && r.y >= 0 &&
                        r.w > 0 && r.h > 0 && r.x + r.w <= px.width() && r.y + r.h <= px.height();
            if (part)
                SDL_UpdateTexture(c.texture, &r, px.data() + (static_cast<size_t>(r.y) * px.width() + r.x) * 4,
                                  px.width() * 4);
            else
                SDL_UpdateTexture(c.texture, nullptr, px.data(), px.width() * 4);
            c.version = data.version;
        } else {
            // An SDL texture cannot change its size, so the copy is dropped here and made anew by
            // the block below.
            SDL_DestroyTexture(c.texture);
            c.texture = nullptr;
        }
    }
    // Runs for a first use and after a change of size. A failed creation leaves the texture null,
    // so the next draw of this picture tries again.
    if (!c.texture && pw > 0 && ph > 0) {
        const PixelBuffer& px = data.read();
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
    // The size of the device copy, by which draw divides the texture corners.
    w = c.width;
    h = c.height;
    return c.texture;
}

const std::vector<SdlRenderer::Piece>& SdlRenderer::piecesFor(const TextureData& data, const ScaledKey& part) {
    auto [it, fresh] = cuts_.try_emplace(part);
    Cut& c = it->second;
    c.lastFrame = frame_;
    // Pieces depend on the pixels and the part alone, so they are cut once a version. In between
    // the pixels are not read, and a picture that was let go need not be decoded again. The
    // returned reference holds until the entry is erased.
    if (fresh || c.version != data.version) {
        c.version = data.version;
        const PixelBuffer& px = data.read();
        c.pieces = cutIntoPieces(px.data(), px.width() * 4, part.sx, part.sy, part.sw, part.sh);
    }
    return c.pieces;
}

bool SdlRenderer::drawnWhole(const int d[4], const int* clip) const {
    // A target rectangle reaching off the surface is scaled into a scratch
    // copy and that copy is cut; one on it is scaled as cut by the clip.
    if (d[0] < 0 || d[1] < 0 || d[0] + d[2] > width() || d[1] + d[3] > height()) return true;
    if (!clip) return true;
    return d[0] >= clip[0] && d[1] >= clip[1] && d[0] + d[2] <= clip[0] + clip[2] && d[1] + d[3] <= clip[1] + clip[3];
}

// Decides whether a quad is drawn from a copy scaled in advance, and fills s and d with its
// rectangles. draw and cutExactly both ask here, so they agree. The picture's sides are tested
// before uprightRects divides by them, and equal sizes are left to the 1:1 path. A target the clip
// would cut before scaling is refused, since its pixels would be sampled otherwise.
bool SdlRenderer::prescaled(const DrawQuad& q, int s[4], int d[4], const int* clip) const {
    return q.texture && shortcuts_ && prescale_ && q.texture->smoothing && q.texture->width() > 0 &&
           q.texture->height() > 0 && uprightRects(q, q.texture->width(), q.texture->height(), s, d) &&
           (s[2] != d[2] || s[3] != d[3]) && drawnWhole(d, clip);
}

bool SdlRenderer::cutExactly(const DrawQuad& q, const std::optional<Rect>& clip) const {
    // Copied 1:1, or from a copy scaled once, a quad paints each pixel alone;
    // SDL scaling it as cut by the clip would sample it otherwise.
    if (!q.texture) return false;
    if (q.alpha <= 0) return true;  // paints nothing
    int c[4] = {};
    if (clip) clipPixels(*clip, c);
    int s[4] = {}, d[4] = {};
    if (prescaled(q, s, d, clip ? c : nullptr)) return true;
    int tw = q.texture->width(), th = q.texture->height();
    if (auto it = cache_.find(q.texture->id); it != cache_.end() && it->second.texture)
        tw = it->second.width, th = it->second.height;
    // What remains exact is an upright quad copied 1:1. A turned or mirrored one, or one scaled
    // under a cutting clip, gives false.
    return tw > 0 && th > 0 && uprightRects(q, tw, th, s, d) && s[2] == d[2] && s[3] == d[3];
}

SdlRenderer::Scaled* SdlRenderer::scaledFor(const TextureData& data, const ScaledKey& part, int w, int h) {
    // Two sizes kept a part (a quad at a fractional place moving is one pixel
    // more or less now and then); a quad that keeps changing size is scaled
    // every time, as SDL would.
    ScaledKey key = part;
    key.slot = 0;
    auto first = scaled_.find(key);
    key.slot = 1;
    auto second = scaled_.find(key);
    auto fits = [&](auto it) { return it != scaled_.end() && it->second.width == w && it->second.height == h; };
    // The key stands at slot 1 here. A slot that already has this size is used; otherwise slot 0
    // if it is free, then slot 1 if that is free, then the one used longer ago, with a tie going
    // to slot 0.
    if (fits(first))
        key.slot = 0;
    else if (!fits(second) && (first == scaled_.end() ||
                               (second != scaled_.end() && first->second.lastFrame <= second->second.lastFrame)))
        key.slot = 0;
    auto [it, fresh] = scaled_.try_emplace(key);
    Scaled& c = it->second;
    c.lastFrame = frame_;
    if (c.texture && c.version == data.version && c.width == w && c.height == h) return &c;
    if (fresh) c.owner = data.weak_from_this();
    // A copy of another size must be made anew; one of the right size but an older version keeps
    // its texture and is refilled below.
    if (c.texture && (c.width != w || c.height != h)) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    const PixelBuffer& px = data.read();
    // The very scaling SDL does into its scratch copy, done once.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), px.width(), px.height(), 32,
                                                          px.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect area{key.sx, key.sy, key.sw, key.sh};
    // src points at the bytes of px without copying them, so px has to outlive it. The stretch
    // just reads src, which is why casting the const away above does no harm.
    bool ok = src && dst && SDL_SoftStretchLinear(src, &area, dst, nullptr) == 0;
    if (ok && !c.texture) {
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        ok = c.texture != nullptr;
    }
    if (ok) {
        SDL_LockSurface(dst);
        ok = SDL_UpdateTexture(c.texture, nullptr, dst->pixels, dst->pitch) == 0;
        // Cut from the scaled pixels, not taken from the source: smoothing mixes clear and opaque
        // neighbours, so the edges of the pieces move.
        c.pieces = cutIntoPieces(static_cast<const uint8_t*>(dst->pixels), dst->pitch, 0, 0, w, h);
        SDL_UnlockSurface(dst);
        c.version = data.version, c.width = w, c.height = h;
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    // A failed entry is removed rather than kept half filled. draw gets null and goes on with the
    // unscaled texture.
    if (!ok) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        scaled_.erase(it);
        return nullptr;
    }
    return &c;
}

void SdlRenderer::drawPieces(SDL_Texture* t, const std::vector<Piece>& pieces, const int s[4], const int d[4],
                             const SDL_Color& col) {
    SDL_SetTextureColorMod(t, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t, col.a);
    for (const Piece& p : pieces) {
        if (p.kind == 0) continue;  // clear: blending it leaves the target as it is
        // Over an opaque piece blending gives the piece itself.
        SDL_SetTextureBlendMode(t, p.kind == 1 && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Pieces count from the corner of their part, so the same offset is added on both sides.
        // This holds because s and d have equal sizes here: nothing is scaled.
        SDL_Rect from{s[0] + p.x, s[1] + p.y, p.w, p.h}, to{d[0] + p.x, d[1] + p.y, p.w, p.h};
        if (!reaches(to.x, to.y, to.x + to.w, to.y + to.h)) continue;
        SDL_RenderCopy(renderer_, t, &from, &to);
    }
    // Colour and alpha modulation stay with an SDL texture after the copy, so they go back to
    // neutral for its next use.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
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
        // The mode's factors apply to the colours. The alpha channel always adds up as source +
        // target * (1 - source), so 0.5 over 0.5 gives 0.75 whatever the mode.
        m = SDL_ComposeCustomBlendMode(sdlFactor(f.src), sdlFactor(f.dst), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    if (SDL_SetTextureBlendMode(t, m) == 0) return true;
    // The software renderer knows only the standard modes: draw such quads normally.
    if (refusedModes_.insert(mode).second)
        Log::warn("SdlRenderer - blend mode " + mode + " not supported here, drawn as normal");
    // The fallback applies to each such quad, while refusedModes_ keeps the warning to one for
    // each mode name.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return false;
}

void SdlRenderer::draw(const DrawQuad& q) {
    if (!renderer_ || q.alpha <= 0) return;
    const bool normal = q.blendMode == BlendMode::NORMAL || q.blendMode == BlendMode::AUTO || q.blendMode.empty();
    // Clamped before the cast, since a value over 255 would not fit a Uint8. An alpha of 0.5 gives
    // 127.5 and is rounded to 128.
    const Uint8 alpha = static_cast<Uint8>(std::lround(std::clamp(q.alpha, 0.0, 1.0) * 255));
    const SDL_Color col{static_cast<Uint8>((q.color >> 16) & 0xff), static_cast<Uint8>((q.color >> 8) & 0xff),
                        static_cast<Uint8>(q.color & 0xff), alpha};
    int s[4] = {}, d[4] = {};
    // Drawn only scaled, a picture needs no copy of its own size on the device.
    if (prescaled(q, s, d, clipped_ ? clip_ : nullptr)) {
        // A null result falls through to the paths below, which draw the same quad from the full
        // texture.
        if (Scaled* c = scaledFor(*q.texture, {q.texture->id, s[0], s[1], s[2], s[3]}, d[2], d[3])) {
            // The scaled copy holds nothing but the part, so its source rectangle starts at 0, 0
            // and is as large as the target.
            const int whole[4] = {0, 0, d[2], d[3]};
            if (normal && !c->pieces.empty()) return drawPieces(c->texture, c->pieces, whole, d, col);
            // Pieces serve normal blending alone. Under "none", for one, a clear pixel overwrites
            // the target, so leaving clear parts out would change the picture.
            applyBlend(c->texture, q.blendMode);
            SDL_SetTextureColorMod(c->texture, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(c->texture, col.a);
            SDL_Rect to{d[0], d[1], d[2], d[3]};
            if (reaches(to.x, to.y, to.x + to.w, to.y + to.h)) SDL_RenderCopy(renderer_, c->texture, nullptr, &to);
            SDL_SetTextureColorMod(c->texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c->texture, 255);
            return;
        }
    }
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    if (q.texture) tex = textureFor(*q.texture, tw, th);
    bool solid = !tex;
    if (solid) {
        if (q.texture) return;  // a texture that failed to upload draws nothing
        tex = white();
        if (!tex) return;
    }
    // textureFor has run by now, so tw and th are the size of the copy to be drawn. Equal source
    // and target sizes mean each texel lands on one pixel, which lets the quad be drawn in pieces.
    if (!solid && shortcuts_ && normal && uprightRects(q, tw, th, s, d) && s[2] == d[2] && s[3] == d[3]) {
        const auto& pieces = piecesFor(*q.texture, {q.texture->id, s[0], s[1], s[2], s[3]});
        if (!pieces.empty()) return drawPieces(tex, pieces, s, d, col);
    }
    applyBlend(tex, q.blendMode);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{static_cast<float>(q.pos[i].x), static_cast<float>(q.pos[i].y)};
        v[i].color = col;
        // A solid quad samples the middle of the single white texel at all four corners; its uv
        // values are not read.
        if (solid)
            v[i].tex_coord = SDL_FPoint{0.5f, 0.5f};
        else
            v[i].tex_coord = SDL_FPoint{static_cast<float>(q.uv[i].x / tw), static_cast<float>(q.uv[i].y / th)};
    }
    // The quad may be turned, so the bounds are taken over all four corners. They are widened by a
    // pixel on each side, so that rounding cannot skip a quad that still touches the limit.
    float l = v[0].position.x, t = v[0].position.y, r = l, b = t;
    for (const SDL_Vertex& c : v)
        l = std::min(l, c.position.x), t = std::min(t, c.position.y), r = std::max(r, c.position.x),
        b = std::max(b, c.position.y);
    if (!reaches(static_cast<int>(std::floor(l)) - 1, static_cast<int>(std::floor(t)) - 1,
                 static_cast<int>(std::ceil(r)) + 1, static_cast<int>(std::ceil(b)) + 1))
        return;
    // Two triangles that share the diagonal from top left to bottom right.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void SdlRenderer::evict(bool unused) {
    // Copies held here, the pictures from files nobody read for a while can go.
    Texture::releaseIdle();
    // At frame 1000 a copy last used in frame 400 is 600 frames old and stays, while one from
    // frame 399 goes. A copy whose owner is gone leaves whatever its age.
    dropCopies(cache_, [&](const Cached& c) {
        return (unused && frame_ - c.lastFrame > kEvictAfterFrames) || (c.owned && c.owner.expired());
    });
    // Must come after the pass over cache_: cuts_ knows no owners and drops the pieces of a
    // texture once its entry there is gone.
    for (auto it = cuts_.begin(); it != cuts_.end();) {
        if ((unused && frame_ - it->second.lastFrame > kEvictAfterFrames) || !cache_.count(it->first.id))
            it = cuts_.erase(it);
        else
            ++it;
    }
    dropCopies(scaled_, [&](const Scaled& c) {
        return (unused && frame_ - c.lastFrame > kEvictAfterFrames) || c.owner.expired();
    });
}

// frame_ does not grow while no frame is drawn, so age says nothing here and dead owners alone
// decide.
void SdlRenderer::dropDeadTextures() { evict(false); }

void SdlRenderer::end() {
    evict(true);
    // Lets the next beginWithin count as the first area of a new frame.
    within_ = false;
}

}  // namespace rt
