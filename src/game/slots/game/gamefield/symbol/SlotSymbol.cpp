/*
 * Builds one symbol from up to three images and swaps or fades them as the reel asks. The blurred
 * copy is rendered once in the constructor, and blurOn then exchanges it with the normal image.
 * changeType works on the normal image's alpha, with the foggy image laid beneath to show through.
 * Fades run on the engine's clock, so each look change first removes the tweens of the one before.
 */
#include "slots/game/gamefield/symbol/SlotSymbol.h"

#include <cmath>

#include "rt/engine/Engine.h"
#include "rt/filter/BlurFilter.h"

namespace {
// Null when no engine is current; changeType then sets the final alpha at once instead of fading.
rt::FrameClock* frameClock() {
    rt::Engine* e = rt::Engine::current();
    return e ? &e->clock() : nullptr;
}

constexpr double kFadeSeconds = 0.3;
constexpr double kBlinkLeg = 0.25;
// Eight legs of 0.25 s last 2 seconds. Keep the count even: an odd one would end on a leg to alpha
// 0.
constexpr int kBlinkLegs = 8;
}  // namespace

SlotSymbol::SlotSymbol(const rt::AssetManager& assets, SymbolModel model) : model_(model) {
    setTouchable(false);
    std::string name = model_.getTextureName();
    if (name.empty()) return;
    rt::TexturePtr normal = assets.getTexture(name);
    if (!normal) return;
    normal_ = rt::make<rt::Image>(normal);
    // The foggy key is the normal name plus "s": type 5 uses "s_5" and "s_5s", the scatter "s_s"
    // and "s_ss".
    if (rt::TexturePtr foggy = assets.getTexture(name + "s")) foggy_ = rt::make<rt::Image>(foggy);
    addChild(normal_);
    // Rounded up so that a fractional size is not cut: a width of 100.4 gives 101 pixels.
    blurTexture_ = rt::RenderTexture::create(static_cast<int>(std::ceil(normal->width())),
                                             static_cast<int>(std::ceil(normal->height())));
    if (!blurTexture_) return;
    drawBlur();
    // A lost device clears the copy; draw it again through the same blur.
    std::weak_ptr<rt::Image> weakNormal = normal_;
    blurTexture_->setRestore([weakNormal](rt::RenderTexture& rt) {
        auto img = weakNormal.lock();
        if (!img) return;
        rt.clear();
        img->setFilter(std::make_shared<rt::BlurFilter>(0, 2, 0.5));
        rt.draw(*img);
        img->setFilter(nullptr);
    });
    blurred_ = rt::make<rt::Image>(blurTexture_->texture());
    blurred_->setTouchable(false);
}

SlotSymbol::~SlotSymbol() = default;

void SlotSymbol::drawBlur() {
    // The filter sits on the displayed image only for this draw; left on, the resting symbol would
    // be blurred too.
    normal_->setFilter(std::make_shared<rt::BlurFilter>(0, 2, 0.5));
    blurTexture_->draw(*normal_);
    normal_->setFilter(nullptr);
}

void SlotSymbol::blurOn(bool on) {
    if (!normal_ || !blurred_) return;
    if (on == blurred()) return;
    rt::ImagePtr out = on ? normal_ : blurred_;
    rt::ImagePtr in = on ? blurred_ : normal_;
    // The new image takes the child index of the old one, so a foggy image at index 0 stays
    // underneath.
    int index = getChildIndex(out.get());
    if (index < 0) index = numChildren();
    removeChild(out);
    addChildAt(in, index);
}

void SlotSymbol::layFoggy() {
    if (foggy_ && foggy_->parent() != this) addChildAt(foggy_, 0);
}

void SlotSymbol::changeType(const std::string& look) {
    if (!normal_) return;
    rt::FrameClock* c = frameClock();
    if (c) c->removeTweens(normal_);
    look_ = look;
    if (look == TYPE_FOGGY) {
        layFoggy();
        if (c)
            c->tween(normal_, kFadeSeconds, {{"alpha", 0.0}});
        else
            normal_->setAlpha(0);
    } else if (look == TYPE_WIN) {
        layFoggy();
        normal_->setAlpha(1);
        // Four blinks: legs to 0 and back to 1, ending at full alpha.
        if (c) {
            rt::TweenOptions o;
            o.repeatCount = kBlinkLegs;
            o.reverse = true;
            c->tween(normal_, kBlinkLeg, {{"alpha", 0.0}}, o);
        }
    } else {
        // Any other string ends here too, so look() reports "normal" for it.
        look_ = TYPE_NORMAL;
        // Held weakly, so the tween's callback does not keep the foggy image alive.
        std::weak_ptr<rt::Image> foggy = foggy_;
        auto takeFoggy = [foggy] {
            if (auto f = foggy.lock()) f->removeFromParent();
        };
        if (c) {
            rt::TweenOptions o;
            // The foggy image goes only after the fade, or the half-transparent symbol would have
            // nothing behind it.
            o.onComplete = takeFoggy;
            c->tween(normal_, kFadeSeconds, {{"alpha", 1.0}}, o);
        } else {
            normal_->setAlpha(1);
            takeFoggy();
        }
    }
}

void SlotSymbol::resetState() {
    if (!normal_) return;
    if (rt::FrameClock* c = frameClock()) c->removeTweens(normal_);
    normal_->setAlpha(1);
    if (foggy_) foggy_->removeFromParent();
    look_ = TYPE_NORMAL;
}

void SlotSymbol::dispose() {
    if (normal_) {
        if (rt::FrameClock* c = frameClock()) c->removeTweens(normal_);
    }
    // The images not on this sprite are not its children; dispose them apart.
    for (auto& img : {normal_, foggy_, blurred_})
        if (img && img->parent() != this) img->dispose();
    blurTexture_.reset();
    rt::Sprite::dispose();
}
