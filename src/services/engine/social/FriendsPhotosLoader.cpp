#include "engine/social/FriendsPhotosLoader.h"

#include <exception>

#include "engine/debug/Debug.h"
#include "rt/core/Runtime.h"
#include "rt/core/StaticState.h"
#include "rt/render/PixelBuffer.h"
#include "rt/vector/Shape.h"

namespace {
const rt::StaticState::Join joinReset{"FriendsPhotosLoader", &FriendsPhotosLoader::reset};
constexpr const char* kPrefix = "photo_";
}  // namespace

FriendsPhotosLoader::FriendsPhotosLoader() {
    // A failed photo is passed over: its row keeps the empty holder.
    photoQueue = std::make_shared<DownloadQueue>("FriendsPhotosLoader", MAX_CONNECTIONS, true);
    DownloadQueue::Handlers h;
    h.childComplete = [this](const std::string& name, rt::Bytes bytes) { onPhotoLoaded(name, bytes); };
    h.childFail = [](const std::string& name, const std::string& error) {
        Debug::log("FriendsPhotosLoader - " + name + " not loaded: " + error);
    };
    photoQueue->setHandlers(std::move(h));
    photoQueue->pause();
}

FriendsPhotosLoader::~FriendsPhotosLoader() { cancelTick(); }

void FriendsPhotosLoader::addUserToQueue(const std::string& uid, double x, double y, double width, double height,
                                         double parentX, double parentY) {
    auto& record = usersPhotos[uid];
    if (!record) record = std::make_shared<FriendPhotoVO>(uid);
    record->setX(x + 20);
    record->setY(y + 4.5);
    record->setWidth(width);
    record->setHeight(height);
    record->setParentX(parentX);
    record->setParentY(parentY);
}

void FriendsPhotosLoader::loadPhoto(const std::string& url, const std::string& uid) {
    auto it = usersPhotos.find(uid);
    if (it != usersPhotos.end() && it->second->photo()) {
        usersPhotosQueueArray.push_back(uid);
        return;
    }
    photoQueue->add(url, kPrefix + uid);
    if (!photoQueue->paused()) photoQueue->start();
}

void FriendsPhotosLoader::onPhotoLoaded(const std::string& name, const rt::Bytes& bytes) {
    try {
        std::string uid = name.rfind(kPrefix, 0) == 0 ? name.substr(std::string(kPrefix).size()) : name;
        auto it = usersPhotos.find(uid);
        if (it == usersPhotos.end()) return;
        rt::PixelBuffer pixels;
        std::string error;
        if (!rt::PixelBuffer::decode(bytes.data(), bytes.size(), pixels, error)) {
            Debug::error("FriendsPhotosLoader - " + name + "|" + error);
            return;
        }
        it->second->setPhoto(rt::vector::BitmapData::fromPixels(std::move(pixels)));
        usersPhotosQueueArray.push_back(uid);
    } catch (const std::exception& e) {
        Debug::error("FriendsPhotosLoader - " + name + "|" + e.what());
    }
}

void FriendsPhotosLoader::resume() {
    photoQueue->start();
    usersPhotosQueueResume();
}

void FriendsPhotosLoader::pause() {
    if (!photoQueue->paused()) photoQueue->pause();
    usersPhotosQueuePause();
}

void FriendsPhotosLoader::cancelTick() {
    if (usersPhotosQueueTimeout != -1 && rt::Runtime::hasCurrent())
        rt::Runtime::current().clearTimer(static_cast<rt::TimerId>(usersPhotosQueueTimeout));
    usersPhotosQueueTimeout = -1;
}

void FriendsPhotosLoader::usersPhotosQueue() {
    cancelTick();
    if (!usersPhotosQueueArray.empty()) {
        std::string uid = usersPhotosQueueArray.front();
        usersPhotosQueueArray.pop_front();
        drawUserPhoto(uid);
    }
    if (!rt::Runtime::hasCurrent()) return;
    usersPhotosQueueTimeout = static_cast<int64_t>(rt::Runtime::current().setTimeout(DRAW_INTERVAL_MS, [this] {
        usersPhotosQueueTimeout = -1;
        usersPhotosQueue();
    }));
}

void FriendsPhotosLoader::usersPhotosQueuePause() { cancelTick(); }

void FriendsPhotosLoader::usersPhotosQueueResume() { usersPhotosQueue(); }

void FriendsPhotosLoader::drawUserPhoto(const std::string& uid) {
    if (!container) return;
    auto it = usersPhotos.find(uid);
    if (it == usersPhotos.end() || !it->second->photo()) return;
    const FriendPhotoVO& record = *it->second;
    const rt::vector::BitmapDataPtr& photo = record.photo();
    if (photo->width() <= 0 || photo->height() <= 0) return;
    double scale =
        photo->height() > photo->width() ? record.height() / photo->height() : record.width() / photo->width();
    auto row = std::dynamic_pointer_cast<rt::vector::Container>(container->getChildByName(uid));
    if (!row) return;
    auto holder = std::dynamic_pointer_cast<rt::vector::Container>(row->getChildByName("photoHolder"));
    if (!holder) return;
    double w = photo->width() * scale, h = photo->height() * scale;
    auto body = std::make_shared<rt::vector::Shape>();
    body->setName("photoBody");
    body->graphics().beginFill(0xffffff);
    body->graphics().drawRect(0, 0, w, h);
    body->graphics().endFill();
    body->graphics().beginBitmapFill(photo, rt::Matrix(scale, 0, 0, scale, 0, 0), false, true);
    body->graphics().drawRect(0, 0, w, h);
    body->graphics().endFill();
    body->setX((record.width() - w) / 2);
    body->setY((record.height() - h) / 2);
    holder->addChild(body);
}
