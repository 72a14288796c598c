/*
 * Shows a splash picture while the application's entry object is made and put on the stage, then
 * takes itself away. The start is a chain of steps, most of them handed to the next frame: full
 * screen, splash, art library and entry, a wait for a usable stage size, and removal. The picture
 * is read alongside the first steps, and steps still pending when the loader dies are dropped. The
 * loaded art is held outside the object, so it outlives the loader until reset.
 */
#include "android_splash_loader.h"

#include <algorithm>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/utils/MobileUtils.h"
#include "rt/core/StaticState.h"
#include "rt/engine/RuntimeStage.h"
#include "rt/io/Storage.h"
#include "rt/library/ArtworkLibrary.h"
#include "rt/library/ClassRegistry.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Stage.h"
#include "slots_mobile.h"
#include "view/gui/mobile/MobileArt.h"

namespace {
// The loaded screens' art lives as long as the run.
rt::library::ArtworkLibraryPtr& loadedArt() {
    static rt::library::ArtworkLibraryPtr art;
    return art;
}
const rt::StaticState::Join joinReset{"android_splash_loader", &android_splash_loader::reset};

std::string installed(const std::string& path) { return rt::Storage::installDir() + "/" + path; }

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The splash picture from the installed package; why not, when it cannot be had.
struct SplashRead {
    bool ok = false;
    rt::PixelBuffer picture;
    std::string why;
};
SplashRead readSplash(const std::string& path) {
    SplashRead r;
    auto bytes = rt::Storage::readFile(path);
    if (!bytes)
        r.why = std::string("missing ") + android_splash_loader::SPLASH_PICTURE;
    else
        r.ok = rt::PixelBuffer::decode(bytes->data(), bytes->size(), r.picture, r.why);
    return r;
}

// The window's size, else the vector stage's.
std::pair<int, int> stageSize() {
    // The vector stage is asked only when there is no framework stage; a framework stage that
    // still reports 0 by 0 is returned as it is, and the caller waits.
    if (const auto& stage = Framework::stage()) return {stage->stageWidth(), stage->stageHeight()};
    if (auto* list = MobileArt::stage()) return {list->stageWidth(), list->stageHeight()};
    return {0, 0};
}
}  // namespace

struct android_splash_loader::Splash : SplashRead {};

android_splash_loader::android_splash_loader() {
    setName("android_splash_loader");
    // A loader made when already on the stage would get no further event, so the chain starts at
    // once.
    if (stage()) {
        onStage();
    } else {
        stageListener_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
            if (e.target() == static_cast<rt::EventDispatcher*>(this)) onStage();
        });
    }
}

android_splash_loader::~android_splash_loader() { *alive_ = false; }

// The part may stand anywhere in the id, and ".local" is tested first: "a.local.dev" gives
// MODULE_LOCAL, "a.dev.b" gives MODULE_DEV, and an id with neither gives MODULE_RELEASE.
std::string android_splash_loader::moduleFor(const std::string& appId) {
    if (has(appId, ".local")) return MODULE_LOCAL;
    if (has(appId, ".dev")) return MODULE_DEV;
    return MODULE_RELEASE;
}

void android_splash_loader::nextFrame(std::function<void()> step) {
    if (!rt::Runtime::hasCurrent()) {
        Debug::error("android_splash_loader - no runtime loop: the start stops at the splash");
        return;
    }
    // The steps capture this as a plain pointer. The check is whether the flag object still
    // exists, not its value, so no longer-lived owner may hold a strong copy of alive_.
    std::weak_ptr<bool> alive = alive_;
    rt::Runtime::current().nextFrame([alive, step = std::move(step)] {
        if (alive.lock()) step();
    });
}

// Dropping the listener first keeps a later re-adding from starting the chain twice. The picture
// job captures only its path, so it touches no member from another thread.
void android_splash_loader::onStage() {
    if (stageListener_) removeEventListener(stageListener_);
    stageListener_ = 0;
    const std::string appId = MobileUtils::getInstance().APP_ID();
    // The runtime keeps the device awake by itself while it draws (no idle mode to set).
    loaderUrl_ = moduleFor(appId);
    // Where no thread can be started it is decoded when the splash is made.
    splashJob_ = std::make_shared<std::future<Splash>>(
        std::async(std::launch::async | std::launch::deferred,
                   [path = installed(SPLASH_PICTURE)] { return Splash{readSplash(path)}; }));
    if (const auto& stage = Framework::stage()) {
        stage->align = "TL";
        stage->scaleMode = "noScale";
    }
    nextFrame([this] { doFullscreen(); });
}

void android_splash_loader::doFullscreen() {
    if (const auto& stage = Framework::stage()) {
        // A refused full screen is only logged; the splash must follow either way.
        try {
            stage->setDisplayState(rt::RuntimeStage::FULL_SCREEN_INTERACTIVE);
        } catch (const std::exception& e) {
            Debug::warn(std::string("android_splash_loader::doFullscreen - ") + e.what());
        }
    }
    nextFrame([this] { createSplash(); });
}

void android_splash_loader::createSplash() {
    double w = MobileArt::fullWidth(), h = MobileArt::fullHeight();
    if (const auto& stage = Framework::stage(); stage && !(w > 0 && h > 0))
        w = stage->fullScreenWidth(), h = stage->fullScreenHeight();
    logoSprite_ = rt::vector::make<rt::vector::Sprite>();
    logoSprite_->setName("logoSprite");
    logoSprite_->graphics().beginFill(BACKGROUND_COLOR, 1);
    logoSprite_->graphics().drawRect(0, 0, w, h);
    logoSprite_->graphics().endFill();
    // Waits for the read if it is still running, or performs it here if it was deferred. A future
    // gives its result once, so the job is dropped afterwards.
    SplashRead splash = splashJob_ ? SplashRead(splashJob_->get()) : readSplash(installed(SPLASH_PICTURE));
    splashJob_.reset();
    const rt::PixelBuffer& picture = splash.picture;
    if (splash.ok) {
        logoBitmap_ = rt::vector::make<rt::vector::Bitmap>(rt::vector::BitmapData::fromPixels(picture), true);
        double pw = picture.width(), ph = picture.height();
        // The smaller ratio fits the whole picture and the rest is centred: 1000 by 500 on 2000 by
        // 1500 gives min(2, 3) = 2, so it is drawn 2000 by 1000 at (0, 250), with the background
        // colour above and below.
        double scale = std::min(w / pw, h / ph);
        logoBitmap_->setScale(scale);
        logoBitmap_->setPosition((w - pw * scale) / 2, (h - ph * scale) / 2);
        logoSprite_->addChild(logoBitmap_);
    } else {
        Debug::warn("android_splash_loader::createSplash - no splash picture (" + splash.why +
                    "); the background alone");
    }
    addChild(logoSprite_);
    nextFrame([this] { loadApp(); });
}

void android_splash_loader::loadApp() {
    // The module: the screens' art, then its entry, handed over on a later turn as a load would be.
    Debug::log("android_splash_loader::loadApp - module " + loaderUrl_);
    // This load runs within the frame step, which is why the splash was added a frame earlier.
    auto art = rt::library::ArtworkLibrary::loadFile(installed(ART_LIBRARY), "MobileDialogs");
    if (art->ok()) {
        loadedArt() = art;
        rt::library::ClassRegistry::registerLibrary(art);
    } else {
        Debug::error("android_splash_loader::loadApp - the screens' art did not load (" + art->error() +
                     "); the start goes on without it");
    }
    std::string module = loaderUrl_;
    nextFrame([this, module] {
        rt::vector::DisplayObjectPtr entry;
        try {
            // makeEntry, when set, replaces the default entry and receives the module name. If
            // making the entry throws, the chain ends here and the splash stays up.
            entry = makeEntry ? makeEntry(module) : rt::vector::make<slots_mobile>();
        } catch (const std::exception& e) {
            Debug::error(std::string("splashLoader::onComplete - ") + e.what());
            return;
        }
        onComplete(std::move(entry));
    });
}

void android_splash_loader::onComplete(rt::vector::DisplayObjectPtr content) {
    content_ = std::move(content);
    if (!content_) return;
    auto [w, h] = stageSize();
    if (w > 0 && h > 0) {
        addContent();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Checks the size on each frame until both sides are positive. The watch is cancelled before
    // the content is added, so it is added only once.
    sizeWatch_ = rt::Runtime::current().onFrame([this, alive](double) {
        if (!alive.lock()) return;
        auto [fw, fh] = stageSize();
        if (fw > 0 && fh > 0) {
            sizeWatch_.cancel();
            addContent();
        }
    });
}

void android_splash_loader::addContent() {
    try {
        // Listens before adding, since the event can be sent during addChildAt itself. Events
        // aimed at the content's children are ignored.
        contentListener_ = content_->addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
            if (e.target() != static_cast<rt::EventDispatcher*>(content_.get())) return;
            content_->removeEventListener(contentListener_);
            contentListener_ = 0;
            onContentOnStage();
        });
        auto* list = MobileArt::stage();
        if (!list) throw std::runtime_error("no stage to add the module to");
        // Index 0 puts the content beneath what the stage already holds.
        list->addChildAt(content_, 0);
    } catch (const std::exception& e) {
        Debug::error(std::string("splashLoader::onComplete - ") + e.what());
    }
}

void android_splash_loader::onContentOnStage() {
    // Removal waits a frame so that the display list is not changed from inside the adding event.
    nextFrame([this] {
        if (logoSprite_) removeChild(logoSprite_.get());
        if (logoBitmap_ && logoBitmap_->bitmapData()) logoBitmap_->bitmapData()->dispose();
        logoBitmap_.reset();
        logoSprite_.reset();
        // Leaving the parent may release the last other owner; self keeps the loader alive until
        // this step ends, which requires it to be owned by a shared pointer.
        auto self = shared_from_this();
        if (auto* p = parent()) p->removeChild(this);
    });
}

// Clears what outlasts a single loader, so a replaced entry maker or old art does not carry over
// into the next start.
void android_splash_loader::reset() {
    loadedArt().reset();
    makeEntry = nullptr;
}
