/*
 * Drives one machine's load as a chain of callbacks: loadSlot asks for the pack, onPackReady moves
 * on to the binaries, and countDown starts the pictures and then checkComplete once the last
 * answer of a stage is in. The stages share stage_, counter_ and generation_, and answers to file
 * requests are tested through stillIn before they touch anything. Atlas descriptions gathered with
 * the binaries wait in preparedAssets_ until their pictures arrive, so the binaries must come
 * first. A failed file does not break the chain: it clears the shared resourcesReady mark, which
 * checkComplete reads to choose between LOAD_COMPLETE and fail.
 */
#include "model/game/slots/SlotLoader.h"

#include "FrameworkGpu.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/ImageAsset.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/XMLAsset.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "model/common/ApplicationAssetsConfig.h"
#include "model/game/slots/SlotAssetsLoader.h"
#include "model/game/slots/SlotConfig.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/Runtime.h"
#include "rt/res/AssetManager.h"
#include "rt/res/Texture.h"
#include "rt/res/TextureAtlas.h"
#include "rt/vector/BitmapData.h"
#include "slots/animation/skeletal/utils/SkeletalParser.h"

namespace {
constexpr const char* kSharedAnims = "SlotAnims";

// Puts the machine's id in place of the first "{0}": with id 12, "Slot{0}Anim" becomes
// "Slot12Anim". Text without the mark comes back unchanged.
std::string replaceId(std::string s, int id) {
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, std::to_string(id));
    return s;
}
}  // namespace

SlotLoader::SlotLoader() = default;

// The bus listener captures this, so it has to go before the members do. Answers that arrive later
// find alive_ expired and stop there.
SlotLoader::~SlotLoader() {
    listenSources(false);
    if (assetsLoader_) assetsLoader_->stop();
}

void SlotLoader::loadSlot(const SlotConfig& config) {
    if (assetsLoader_) {
        // Moved out first, so assetsLoader_ is already null while the old loader stops.
        auto old = std::move(assetsLoader_);
        old->stop();
    }
    listenSources(false);
    // Makes the answers and retry buttons of earlier loads void. If load 3 failed and load 4
    // starts here, failedGeneration_ is still 3 and retry() refuses.
    ++generation_;
    config_ = &config;
    loading_ = true;
    counter_ = 0;
    preparedAssets_.clear();
    pendingImages_.clear();
    SlotOpenServices::get().showBusy(BUSY_ACTION);
    EventDispatcherFW::dispatchEventWith(FwEventType::HALL_LOADING_REQUESTED);
    // Set before the pack is requested: the callback compares stage_ with Stage::Pack, and would
    // be dropped if it ran while another stage was set.
    stage_ = Stage::Pack;
    assetsLoader_ = SlotAssetsLoader::create(
        config.code,
        [this, current = stillIn(Stage::Pack)](bool ready) {
            if (current()) onPackReady(ready);
        },
        true);
}

// Captures the generation at the time of the call and compares it when the answer comes. The alive
// test stands first because the other two read members, which must not happen once the loader is
// destroyed.
std::function<bool()> SlotLoader::stillIn(Stage stage) const {
    return [this, alive = std::weak_ptr<bool>(alive_), gen = generation_, stage] {
        return !alive.expired() && gen == generation_ && stage_ == stage;
    };
}

void SlotLoader::onPackReady(bool ready) {
    if (!ready) {
        // The pack loader told the player already; the box holds one message, so this shows once.
        auto& s = SlotOpenServices::get();
        s.showMessage(s.loadFailed());
        // The state is settled before LOAD_FAILED goes out, so a listener sees loading() as false.
        // failedGeneration_ is left as it was, so retry() does nothing for a load that failed in
        // its pack.
        stage_ = Stage::None;
        loading_ = false;
        s.hideBusy(BUSY_ACTION);
        dispatchEventWith(LOAD_FAILED, rt::Value::object({{"retry", false}}));
        return;
    }
    // Switched on ahead of the pictures, but the listener ignores what it hears until stage_ is
    // Images.
    listenSources(true);
    loadBinaries();
}

void SlotLoader::loadBinaries() {
    stage_ = Stage::Binaries;
    // The mark starts true for each attempt, a retry included. Otherwise a failure of the previous
    // attempt would fail this one too.
    SlotOpenServices::get().setResourcesReady(true);
    const auto files = config_->binariesArray();
    // The full count is set before the first request, since an answer may come within the call.
    // With 3 files, an immediate first answer leaves 2 and the stage stays open.
    counter_ = static_cast<int>(files.size());
    if (counter_ == 0) {
        loadImages();
        return;
    }
    const auto current = stillIn(Stage::Binaries);
    for (const auto& f : files) {
        auto done = [this, current, path = f.path](const SourceHandlerPtr& h, int status) {
            if (!current()) return;
            std::shared_ptr<rt::Bytes> bytes;
            std::optional<std::string> xml;
            // A file that is not ready, or is neither XML nor raw data, leaves both values empty,
            // which onBinary takes as a failure.
            if (status == SourceHandler::STATUS_READY && h) {
                auto asset = h->assetLoader();
                if (auto x = std::dynamic_pointer_cast<XMLAsset>(asset)) {
                    rt::Value v = x->xml();
                    if (v.isXml()) xml = v.xmlText();
                } else if (auto raw = std::dynamic_pointer_cast<RawDataAsset>(asset)) {
                    bytes = raw->data();
                }
            }
            onBinary(path, bytes, xml);
        };
        auto& sources = SourcesManager::getInstance();
        if (f.type == SlotConfig::TYPE_XML)
            sources.getXML(f.path, done);
        else
            sources.getZip(f.path, done);
        if (!current()) return;  // finished or replaced within the call
    }
}

// Finds the asset a file belongs to by its path without the leading folder, then registers a
// skeletal archive or keeps an atlas description. A file that loaded but matches no known asset is
// only counted, not treated as a failure.
void SlotLoader::onBinary(const std::string& path, const std::shared_ptr<rt::Bytes>& bytes,
                          const std::optional<std::string>& xml) {
    if (!bytes && !xml) {
        Debug::warn("SlotLoader - cannot load " + path);
        SlotOpenServices::get().setResourcesReady(false);
        // Failures count too, or the counter would never reach zero and the stage would not end.
        countDown();
        return;
    }
    const std::string folder = "Slot" + std::to_string(config_->id) + "/";
    if (path.find(kSharedAnims) != std::string::npos) {
        std::string rest = path;
        const std::string prefix = std::string(kSharedAnims) + "/";
        // Shared animations are looked up without the machine's id, and their code is used as it
        // stands.
        if (auto at = rest.find(prefix); at != std::string::npos) rest.erase(at, prefix.size());
        const ApplicationAsset* a = ApplicationAssetsConfig::getApplicationAssetByPath(rest);
        if (a && a->type() == "skeletal" && bytes) SkeletalParser::parse(a->code(), *bytes);
    } else {
        std::string rest = path;
        // Removes the folder only at the start of the path: for id 12, "Slot12/a.xml" becomes
        // "a.xml".
        if (rest.rfind(folder, 0) == 0) rest.erase(0, folder.size());
        const std::string id = std::to_string(config_->id);
        const ApplicationAsset* a = ApplicationAssetsConfig::getApplicationAssetByPath(rest, id);
        if (a && a->type() == "skeletal" && bytes)
            SkeletalParser::parse(replaceId(a->code(), config_->id), *bytes);
        else if (a && a->type() == "atlas" && a->fileType() == "xml" && xml)
            preparedAssets_[a->code()] = *xml;
    }
    countDown();
}

void SlotLoader::loadImages() {
    stage_ = Stage::Images;
    const auto images = config_->imagesArray();
    counter_ = static_cast<int>(images.size());
    pendingImages_.clear();
    // Filled before any request, because an answer whose code is not in this set is ignored.
    for (const auto& img : images) pendingImages_.insert(img.code);
    if (counter_ == 0) {
        checkComplete();
        return;
    }
    const auto current = stillIn(Stage::Images);
    for (const auto& img : images) {
        auto done = [this, current, code = img.code](const SourceHandlerPtr& h, int status) {
            if (!current()) return;
            if (!pendingImages_.count(code)) return;  // announced and counted already
            rt::vector::BitmapDataPtr bitmap;
            if (status == SourceHandler::STATUS_READY && h)
                if (auto image = std::dynamic_pointer_cast<ImageAsset>(h->assetLoader())) {
                    // The check comes before the cast, since any_cast by value throws on an empty
                    // any.
                    auto c = image->content();
                    if (c.has_value()) bitmap = std::any_cast<rt::vector::BitmapDataPtr>(c);
                }
            if (bitmap)
                onImageLoaded(code, bitmap);
            else
                onImageFailed(code);
        };
        SourcesManager::getInstance().getImage(img.code, img.path, false, false, false, done);
        // An answer within the call may have ended this stage or started another load, so the
        // remaining pictures must not be requested. The test also covers a destroyed loader, as no
        // member is read after it.
        if (!current()) return;
    }
}

void SlotLoader::onImageLoaded(const std::string& code, const rt::vector::BitmapDataPtr& bitmap) {
    // Erased first, so a second notice of the same picture, from the bus or from the request, is
    // not counted again.
    pendingImages_.erase(code);
    auto texture = rt::Texture::fromPixels(bitmap->toPixels());
    // The texture holds its own pixels: the decoded picture would otherwise stay in
    // the sources' cache long after the machine is closed. The loader stores it only
    // after this announcement, hence the posted call.
    for (const auto& img : config_->imagesArray())
        if (img.code == code && rt::Runtime::hasCurrent())
            rt::Runtime::current().post([path = img.path] { SourcesManager::getInstance().unloadImage(path); });
    auto& store = *FrameworkGpu::assetManager;
    const ApplicationAsset* a = ApplicationAssetsConfig::getApplicationAssetByCode(code);
    // An atlas needs its description from the binaries stage. Without one, the picture is stored
    // as a plain texture under the same code.
    auto xml = preparedAssets_.find(code);
    if (a && a->type() == "atlas" && xml != preparedAssets_.end())
        store.addTextureAtlas(code, std::make_shared<rt::TextureAtlas>(texture, xml->second, code));
    else
        store.addTexture(code, texture);
    // Last, because this may finish the load and run listeners that start another.
    countDown();
}

void SlotLoader::onImageFailed(const std::string& code) {
    pendingImages_.erase(code);
    Debug::warn("SlotLoader - cannot load picture " + code);
    SlotOpenServices::get().setResourcesReady(false);
    countDown();
}

// With 2 files left, the first answer gives 1 and returns; the second gives 0 and moves the load
// on within the same call.
void SlotLoader::countDown() {
    if (--counter_ > 0) return;
    counter_ = 0;
    if (stage_ == Stage::Binaries) {
        loadImages();
    } else if (stage_ == Stage::Images) {
        // The atlases are built by now, and a retry gathers the descriptions again from the
        // binaries.
        preparedAssets_.clear();
        checkComplete();
    }
}

void SlotLoader::checkComplete() {
    auto& s = SlotOpenServices::get();
    // Listening, stage and loading flag are all closed before any event, so a listener may start a
    // new load from its handler.
    listenSources(false);
    stage_ = Stage::None;
    loading_ = false;
    if (!s.resourcesReady()) {
        fail();
        return;
    }
    dispatchEventWith(LOAD_COMPLETE);
    EventDispatcherFW::dispatchEventWith(FwEventType::HALL_LOADED);
    s.hideBusy(BUSY_ACTION);
}

// A file of the binaries or pictures failed: the start is given up (the
// owner releases its guard and restores the screen), and the player may try
// the files again.
void SlotLoader::fail() {
    auto& s = SlotOpenServices::get();
    s.hideBusy(BUSY_ACTION);
    // Names this load as the one retry() accepts.
    failedGeneration_ = generation_;
    dispatchEventWith(LOAD_FAILED, rt::Value::object({{"retry", true}}));
    const uint64_t gen = generation_;
    std::weak_ptr<bool> alive = alive_;
    // The message box may outlive the loader or the load, so the action checks both before calling
    // retry().
    auto again = [this, alive, gen] {
        if (!alive.expired() && gen == generation_) retry();
    };
    SlotOpenServices::Ok box = s.loadFailed();
    box.buttonToken = "try_again";
    box.onOk = again;
    // Dismissing the box also retries. Should both actions run, the second finds failedGeneration_
    // cleared and does nothing.
    box.onClose = again;
    s.showMessage(box);
}

void SlotLoader::retry() {
    if (loading_ || !config_ || failedGeneration_ != generation_) return;
    // A started load has a generation of at least 1, so 0 matches none and a repeated call is
    // refused.
    failedGeneration_ = 0;
    loading_ = true;
    SlotOpenServices::get().showBusy(BUSY_ACTION);
    dispatchEventWith(LOAD_RETRY);
    if (!loading_) return;  // a listener started another load
    listenSources(true);
    loadBinaries();
}

// Drops the previous listener in either case, so switching on twice still leaves one. A picture
// can be reported here as well as to its own request; pendingImages_ lets the first report win.
void SlotLoader::listenSources(bool on) {
    EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, sourceToken_);
    if (!on) return;
    sourceToken_ = EventDispatcherFW::addEventListener(
        FwEventType::SOURCE_LOADED, [this, current = stillIn(Stage::Images)](const FwEvent& e) {
            if (!current()) return;
            const std::string code = e.data["code"].toString();
            if (!pendingImages_.count(code)) return;  // another loader's picture
            auto bitmap = ImageSourceHandlerDispatcher::bitmapOf(e.data["content"]);
            if (bitmap)
                onImageLoaded(code, bitmap);
            else
                onImageFailed(code);
        });
}
