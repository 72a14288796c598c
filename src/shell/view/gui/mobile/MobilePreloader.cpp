/*
 * Shows loading progress by moving a bar clip to the frame that equals the percentage and writing
 * the same number in its text field. Callers either set the value directly or start a fake run, a
 * tween on fakeProgress_ whose update callback feeds the same setProgress. The bar starts at 1 and
 * hidden until showProgressMc reveals it. Bar and text are looked up by name at each use rather
 * than stored.
 */
#include "view/gui/mobile/MobilePreloader.h"

#include <algorithm>
#include <cmath>

#include "Font_BigNoodleTitling.h"
#include "engine/classes/Locale.h"
#include "engine/display/scene/Scene.h"
#include "rt/core/StaticState.h"
#include "rt/time/Easing.h"
#include "rt/time/NamedProperties.h"
#include "rt/tween/Tweens.h"
#include "view/gui/mobile/MobileArt.h"

namespace {
std::shared_ptr<MobilePreloader>& instance() {
    static std::shared_ptr<MobilePreloader> p;
    return p;
}
const rt::StaticState::Join joinReset{"MobilePreloader", &MobilePreloader::reset};
}  // namespace

MobilePreloader::MobilePreloader(Key) {
    setName("MobilePreloader");
    art_ = MobileArt::create(ART);
    art_->setName(ART);
    addChild(art_);
    Locale::applyFont(txtLoading(), Font_BigNoodleTitling::ALIAS, &Font_BigNoodleTitling::font());
    double s = MobileArt::fullHeight() / Scene::HEIGHT_169;
    // Catches NaN as well as zero or less, so an unusable screen height leaves the art at its
    // design size.
    if (!(s > 0)) s = 1;
    setScale(s);
    // On a screen narrower than the scaled art x turns negative and both sides are cropped
    // equally: 1000 against 1200 gives -100.
    setX((MobileArt::fullWidth() - Scene::WIDTH_169 * s) / 2);
    hideProgressMc();
    setProgress(1);
}

const std::shared_ptr<MobilePreloader>& MobilePreloader::getInstance() {
    auto& p = instance();
    if (!p) p = rt::vector::make<MobilePreloader>(Key{});
    return p;
}

bool MobilePreloader::exists() { return instance() != nullptr; }

rt::vector::MovieClipPtr MobilePreloader::indicator() const { return MobileArt::clip(art_, "indicator"); }

std::shared_ptr<rt::vector::TextField> MobilePreloader::txtLoading() const {
    return std::dynamic_pointer_cast<rt::vector::TextField>(MobileArt::child(indicator(), "txtLoading"));
}

void MobilePreloader::setProgress(int value) {
    value = std::min(value, 100);
    if (auto bar = indicator()) bar->gotoAndStop(value);
    // The field is looked up after the move: a frame may hold its own.
    if (auto txt = txtLoading()) txt->setText(std::to_string(value) + "%");
}

void MobilePreloader::showFakeProgress(double from, double to) {
    // The tween starts from the property's current value, so the field is set before the tween is
    // made.
    fakeProgress_ = from;
    auto self = std::static_pointer_cast<MobilePreloader>(shared_from_this());
    std::weak_ptr<MobilePreloader> weak = self;
    rt::tween::TweenVars vars;
    vars.set("fakeProgress", to).withEase(rt::Easing::quadOut);
    vars.onUpdate = [weak] {
        // Rounded down, so 37.9 still shows 37% and a number appears only once it is reached.
        if (auto p = weak.lock()) p->setProgress(static_cast<int>(std::floor(p->fakeProgress_)));
    };
    rt::tween::Tweens::to(self, FAKE_PROGRESS_SECONDS, std::move(vars));
}

// The tween is cut off, not finished, so the bar stays at the last value shown.
void MobilePreloader::stopFakeProgress() { rt::tween::Tweens::killTweensOf(this); }

void MobilePreloader::showProgressMc(const std::function<void()>& callback) {
    if (auto bar = indicator()) bar->setVisible(true);
    // Called at once, before this method returns, and even when the art has no bar.
    if (callback) callback();
}

void MobilePreloader::hideProgressMc() {
    if (auto bar = indicator()) bar->setVisible(false);
}

void MobilePreloader::addShadow() {
    if (auto shadow = getChildByName("shadow")) shadow->setVisible(true);
}

void MobilePreloader::removeShadow() {
    if (auto shadow = getChildByName("shadow")) removeChild(shadow.get());
}

void MobilePreloader::removePreloader() {
    if (auto* p = parent()) p->removeChild(this);
}

int MobilePreloader::shownFrame() const {
    auto bar = indicator();
    return bar ? bar->currentFrame() : 0;
}

std::string MobilePreloader::shownText() const {
    auto txt = txtLoading();
    return txt ? txt->text() : std::string();
}

bool MobilePreloader::progressVisible() const {
    auto bar = indicator();
    return bar && bar->visible();
}

bool MobilePreloader::tweenProperty(const std::string& name, Getter& get, Setter& set) {
    // The table is shared by all calls, so its accessors take the object as an argument. The name
    // must match the one showFakeProgress sets; other names go on to Sprite.
    static const rt::NamedProperties<MobilePreloader> properties{
        {"fakeProgress", [](MobilePreloader& p) { return p.fakeProgress_; },
         [](MobilePreloader& p, double v) { p.fakeProgress_ = v; }},
    };
    return properties.bind(*this, name, get, set) || Sprite::tweenProperty(name, get, set);
}

void MobilePreloader::reset() {
    // Uses instance() rather than getInstance(), so a reset never creates a preloader just to
    // discard it.
    auto& p = instance();
    if (p) {
        rt::tween::Tweens::killTweensOf(p.get());
        p->removePreloader();
    }
    p.reset();
}
