/*
 * Works out an episode's states once, in the constructor, from its record in
 * CommonVariables::Collections, its hall and the players' collections. The picture comes later: a
 * request parks the target in a waiting slot, listens for SOURCE_LOADED and asks SourcesManager
 * for the image. onArrival cuts the bitmap into parts and serves whoever still waits, while
 * onFailure drops them; both take down the listener and the busy indicator. Once picture_ is set,
 * later requests are answered from picture_ and parts_ without loading.
 */
#include "view/popups/common/profile/Episode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Framework.h"
#include "engine/debug/Debug.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/ImageSourceHandlerDispatcher.h"
#include "engine/managers/assetsloader/handlers/SourceHandler.h"
#include "engine/user/FwUser.h"
#include "engine/user/User.h"
#include "engine/utils/GraphicUtils.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/Game.h"
#include "model/game/slots/HallData.h"
#include "rt/core/Numeric.h"
#include "view/gui/common/GamePreloader.h"
#include "view/popups/common/profile/Profile.h"

namespace {
// Framework::user() is the process's own player, which lives for the run.
std::shared_ptr<User> ownPlayer() {
    // The deleter does nothing because the pointer only wraps a reference; a normal one would
    // delete the framework's player when the last copy goes.
    return std::shared_ptr<User>(&Framework::user(), [](User*) {});
}

bool recordEnabled(const rt::Value& record) { return record.isObject() && record.get("enabled").toNumber() == 1; }

rt::Value recordOf(const std::string& code) {
    return CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(code) : rt::Value();
}

size_t itemCount(const rt::Value& v) {
    const rt::Value items = v.isObject() ? v.get("items") : rt::Value();
    return items.isContainer() ? items.keys().size() : 0;
}

}  // namespace

std::shared_ptr<User> Episode::viewedPlayer() { return Profile::currentUser ? Profile::currentUser : ownPlayer(); }

std::string Episode::codeOf(const std::string& hallCode, int index) {
    return hallCode + "_episode" + std::to_string(index);
}

Episode::Episode(std::string hallCode, int index, std::shared_ptr<User> viewed)
    : code_(codeOf(hallCode, index)), hallCode_(std::move(hallCode)), index_(index) {
    if (!viewed) viewed = viewedPlayer();
    const rt::Value record = recordOf(code_);
    // A missing or disabled record sets both flags and leaves minLevel_ at -1, so a page that asks
    // isSoon() first can tell "coming soon" from a plain lock.
    if (!recordEnabled(record)) {
        isLocked_ = isSoon_ = true;
        return;
    }
    minLevel_ = minLevelOf(hallCode_, index_);
    // Episode 1 needs only its enabled record here; the hall, level and previous-episode checks in
    // isAllowed apply to the later ones.
    if (index_ == 1 || isAllowed(hallCode_, index_))
        isOpened_ = true;
    else
        isLocked_ = true;
    const rt::Value collections = viewed->collections();
    const rt::Value entry = collections.isObject() ? collections.get(code_) : rt::Value();
    // Complete means opened by the own player's rules and exactly 24 entries in the viewed
    // player's collection.
    isComplete_ = isOpened_ && entry.isObject() && entry.get("items").isContainer() &&
                  entry.get("items").keys().size() == static_cast<size_t>(STICKERS_PER_EPISODE);
}

std::unique_ptr<Episode> Episode::getByCode(const std::string& code, std::shared_ptr<User> viewed) {
    const size_t at = code.find("_episode");
    // A code without the marker is taken whole as the hall code, with index 0. Otherwise the 8
    // characters of "_episode" are skipped: "abc_episode2" gives hall "abc" and index 2.
    if (at == std::string::npos) return std::make_unique<Episode>(code, 0, std::move(viewed));
    const int index = rt::Value(code.substr(at + 8)).toInt();
    return std::make_unique<Episode>(code.substr(0, at), index, std::move(viewed));
}

int Episode::minLevelOf(const std::string& hallCode, int index) {
    const Game::HallPtr hall = Game::getHallByCode(hallCode);
    const rt::Value record = recordOf(codeOf(hallCode, index));
    if (!hall || !record.isObject()) return NO_LEVEL;
    if (hall->openForAll() && index == 1) return 1;
    // An offset out of the levels' range is refused: the episode opens with its hall.
    const auto offset = rt::checkedInteger<int32_t>(record.get("openLevelOffset"), "Episode - openLevelOffset");
    if (!offset) return 0;
    // Added in 64 bits so the sum cannot overflow, then clamped to int: level 10 with offset
    // 2147483647 makes 2147483657, which comes back as NO_LEVEL.
    const long long level = static_cast<long long>(hall->allowed_level()) + *offset;
    return static_cast<int>(std::clamp<long long>(level, -2147483647LL - 1, NO_LEVEL));
}

bool Episode::isAllowed(const std::string& hallCode, int index) {
    const Game::HallPtr hall = Game::getHallByCode(hallCode);
    if (!hall || !hall->enabled()) return false;
    if (!recordEnabled(recordOf(codeOf(hallCode, index)))) return false;
    User& own = Framework::user();
    if (minLevelOf(hallCode, index) > own.level()) return false;
    // From the second episode on, the own player must hold at least 24 items of the one just
    // before: index 3 looks at the hall's "_episode2" entry.
    if (index > 1) {
        const rt::Value collections = own.collections();
        const rt::Value previous = collections.isObject() ? collections.get(codeOf(hallCode, index - 1)) : rt::Value();
        if (!previous.isObject() || itemCount(previous) < static_cast<size_t>(STICKERS_PER_EPISODE)) return false;
    }
    return true;
}

Episode::~Episode() { stopListening(); }

// No underscore before "episode", unlike codeOf: hall "abc" with index 2 gives
// "collection::abcepisode2". onArrival looks for this same text, so the two must stay in step.
std::string Episode::imageCode() const { return "collection::" + hallCode_ + "episode" + std::to_string(index_); }

std::string Episode::imagePath() const {
    return "collection/" + hallCode_ + "/episode" + std::to_string(index_) + ".png";
}

void Episode::place(const rt::vector::DisplayObjectPtr& image, const std::shared_ptr<rt::vector::Container>& target) {
    if (!image || !target) return;
    // The target's own size, whatever it is scaled to; an empty target leaves the picture as it is.
    const double sx = target->scaleX(), sy = target->scaleY();
    // width() includes the target's scale, while a child is sized in unscaled units: 300 wide at
    // scale 0.5 gives 600. A zero scale gives 0, which skips the sizing.
    const double w = sx != 0 ? target->width() / std::abs(sx) : 0, h = sy != 0 ? target->height() / std::abs(sy) : 0;
    if (image->parent()) image->parent()->removeChild(image.get());
    // Clears the scale left by an earlier placing; with an empty target the picture then stays at
    // its natural size.
    image->setScale(1);
    if (w > 0 && h > 0) {
        image->setWidth(w);
        image->setHeight(h);
    }
    target->addChild(image);
}

void Episode::addImageTo(const std::shared_ptr<rt::vector::Container>& target) {
    if (!target) return;
    // There is one picture object, so placing it again moves it out of the container that had it.
    if (picture_) {
        place(picture_, target);
        return;
    }
    waitingTarget_ = target;
    // The flag pairs one show with one hide, however many calls come in before the picture
    // arrives.
    if (!busyShown_) {
        busyShown_ = true;
        if (auto busy = GamePreloader::getInstance()) busy->show();
    }
    request();
}

void Episode::addImagePartTo(const std::shared_ptr<rt::vector::Container>& target, int partIndex) {
    if (!target || partIndex < 0 || partIndex >= STICKERS_PER_EPISODE) return;
    if (picture_) {
        if (static_cast<size_t>(partIndex) < parts_.size()) place(parts_[partIndex], target);
        return;
    }
    // Parts queue up side by side, unlike the single waiting target, and raise no busy indicator.
    waitingParts_.emplace_back(target, partIndex);
    request();
}

void Episode::request() {
    if (!arrivalToken_) {
        std::weak_ptr<Episode*> weak = alive_;
        arrivalToken_ = EventDispatcherFW::addEventListener(FwEventType::SOURCE_LOADED, [weak](const FwEvent& e) {
            if (auto self = weak.lock()) (*self)->onArrival(e);
        });
    }
    std::weak_ptr<Episode*> weak = alive_;
    SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(imageCode()), imagePath(), false, false, false,
                                           [weak](const SourceHandlerPtr&, int status) {
                                               // A ready status needs nothing here, as the picture
                                               // itself is delivered through SOURCE_LOADED; this
                                               // callback only reports failures.
                                               if (status == SourceHandler::STATUS_READY) return;
                                               if (auto self = weak.lock()) (*self)->onFailure();
                                           });
}

void Episode::stopListening() { EventDispatcherFW::stopListening(FwEventType::SOURCE_LOADED, arrivalToken_); }

void Episode::onFailure() {
    // A failure reported after the picture is in must not disturb it.
    if (picture_) return;
    Debug::error("Episode - the picture " + imagePath() + " did not load");
    stopListening();
    waitingTarget_.reset();
    waitingParts_.clear();
    if (busyShown_) {
        busyShown_ = false;
        if (auto busy = GamePreloader::getInstance()) busy->hide();
    }
}

void Episode::onArrival(const FwEvent& e) {
    if (picture_ || !e.data.isObject()) return;
    const rt::Value& code = e.data["code"];
    // The event announces every loaded source, so arrivals that do not carry this picture's code
    // are passed over.
    if (!code.isString() || code.toString().find(imageCode()) == std::string::npos) return;
    stopListening();
    rt::vector::BitmapDataPtr data = ImageSourceHandlerDispatcher::bitmapOf(e.data["content"]);
    // picture_ is still null here, so onFailure gets past its own guard and cleans up. The size
    // check also keeps zero-sized slices out of the cutting below.
    if (!data || data->width() <= 0 || data->height() <= 0) {
        onFailure();
        return;
    }
    picture_ = std::make_shared<rt::vector::Bitmap>(data, true);
    // Divided as doubles to keep fractions: a 620 x 400 bitmap gives parts of about 103.33 x 100.
    parts_ = GraphicUtils::sliceImage(picture_, data->width() / static_cast<double>(COLUMNS),
                                      data->height() / static_cast<double>(ROWS));
    for (auto& part : parts_)
        if (part) part->setSmoothing(true);
    if (auto target = waitingTarget_.lock()) place(picture_, target);
    waitingTarget_.reset();
    if (busyShown_) {
        busyShown_ = false;
        if (auto busy = GamePreloader::getInstance()) busy->hide();
    }
    // The queue is moved to a local and the member emptied before any container is touched.
    // Targets destroyed meanwhile fail to lock and are skipped.
    auto queued = std::move(waitingParts_);
    waitingParts_.clear();
    for (auto& [weakTarget, index] : queued)
        if (auto target = weakTarget.lock(); target && static_cast<size_t>(index) < parts_.size())
            place(parts_[index], target);
}

void Episode::dispose() {
    // Only the pixels go; the pointers stay set, so pictureLoaded() still answers true afterwards.
    if (picture_ && picture_->bitmapData()) picture_->bitmapData()->dispose();
    for (auto& part : parts_)
        if (part && part->bitmapData()) part->bitmapData()->dispose();
}
