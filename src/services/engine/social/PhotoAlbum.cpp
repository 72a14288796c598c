#include "engine/social/PhotoAlbum.h"

#include <memory>

#include "SocialNetwork.h"
#include "engine/debug/Debug.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/social/SocialNetworkEvents.h"
#include "framework/SeamCheck.h"
#include "framework/SeamList.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"PhotoAlbum", &PhotoAlbum::reset};
const SeamList::Join joinSeam{
    "PhotoAlbum", [] { return StaticSeamCheck()("requestPermission", PhotoAlbum::requestPermission).names(); }};

std::string idText(const rt::Value& v) { return v.isString() ? v.toString() : v.isNil() ? "" : v.toString(); }
}  // namespace

void PhotoAlbum::reset() {
    rt::Singleton<PhotoAlbum>::reset();
    requestPermission = nullptr;
}

PhotoAlbum::PhotoAlbum() {
    using E = SocialNetworkEvents;
    EventDispatcherFW::addEventListener(
        E::GET_ALBUMS_LIST_SUCCESS, [this](const FwEvent& e) { onAlbumsList(e.data); }, this);
    EventDispatcherFW::addEventListener(
        E::ALBUM_CREATE_SUCCESS, [this](const FwEvent& e) { onAlbumCreated(e.data); }, this);
    EventDispatcherFW::addEventListener(
        E::UPLOAD_PHOTO_TO_ALBUM_SUCCESS, [this](const FwEvent&) { onPublished(); }, this);
    for (std::string_view fail : {E::GET_ALBUMS_LIST_FAIL, E::ALBUM_CREATE_FAIL, E::UPLOAD_PHOTO_TO_ALBUM_FAIL})
        EventDispatcherFW::addEventListener(
            fail, [this](const FwEvent& e) { onError(e.type); }, this);
}

PhotoAlbum::~PhotoAlbum() {
    EventDispatcherFW::removeEventListeners(this);
    if (wait_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(wait_);
}

void PhotoAlbum::publish(const rt::vector::BitmapDataPtr& photo, const std::string& message) {
    if (inProgress_) {
        EventDispatcherFW::dispatchEventWith(FwEventType::PHOTO_PUBLISH_IN_PROGRESS);
        return;
    }
    inProgress_ = true;
    currentPhoto_ = photo;
    currentMessage_ = message;
    unsigned serial = ++serial_;
    armWait();
    auto listAlbums = [serial](bool) {
        // An answer that comes after this publication ended asks for nothing.
        if (!exists() || getInstance().serial_ != serial || !getInstance().inProgress_) return;
        SocialNetwork::getAlbumsList();
    };
    if (requestPermission)
        requestPermission(PERMISSIONS, listAlbums);
    else
        listAlbums(true);
}

void PhotoAlbum::armWait() {
    if (!rt::Runtime::hasCurrent()) return;
    rt::Runtime& run = rt::Runtime::current();
    if (wait_) run.clearTimer(wait_);
    wait_ = run.setTimeout(STEP_WAIT_MS, [this] {
        wait_ = 0;
        if (inProgress_) onError("no answer within " + std::to_string(static_cast<int>(STEP_WAIT_MS)) + " ms");
    });
}

void PhotoAlbum::onAlbumsList(const rt::Value& reply) {
    if (!inProgress_) {
        // Outside a publication a late list only tells the album's id.
        Debug::log("PhotoAlbum::onAlbumsList - no publication runs");
        return;
    }
    rt::Value data = reply.get("data");
    if (!data.isArray()) {
        onError(std::string(SocialNetworkEvents::GET_ALBUMS_LIST_SUCCESS) + " without a data list");
        return;
    }
    for (size_t i = 0; i < data.size(); ++i) {
        rt::Value album = data[i];
        if (album.get("name").isString() && album.get("name").toString() == ALBUM_TITLE) {
            std::string id = idText(album.get("id"));
            if (!id.empty()) {
                albumID_ = id;
                break;
            }
        }
    }
    if (albumID_.empty()) {
        armWait();
        SocialNetwork::createAlbum(rt::Value(std::string(ALBUM_TITLE)));
        return;
    }
    upload();
}

void PhotoAlbum::onAlbumCreated(const rt::Value& reply) {
    std::string id = idText(reply.get("id"));
    if (!id.empty()) albumID_ = id;
    if (!inProgress_) return;
    if (id.empty()) {
        onError(std::string(SocialNetworkEvents::ALBUM_CREATE_SUCCESS) + " without an id");
        return;
    }
    upload();
}

void PhotoAlbum::upload() {
    if (!currentPhoto_) return;
    armWait();
    const rt::PixelBuffer pixels = currentPhoto_->toPixels();
    const uint8_t* first = pixels.data();
    rt::Bytes bytes;
    if (first) bytes.assign(first, first + static_cast<size_t>(pixels.width()) * pixels.height() * 4);
    rt::Value bitmap = rt::Value::object(
        {{"width", pixels.width()}, {"height", pixels.height()}, {"pixels", rt::Value::bytes(std::move(bytes))}});
    SocialNetwork::uploadPhotoToAlbum(rt::Value(albumID_),
                                      rt::Value::object({{"bitmap", bitmap}, {"message", currentMessage_}}));
}

void PhotoAlbum::onPublished() {
    if (!inProgress_) return;
    cleanUp();
    EventDispatcherFW::dispatchEventWith(FwEventType::PHOTO_PUBLISHED);
}

void PhotoAlbum::onError(const std::string& why) {
    if (!inProgress_) {
        Debug::log("PhotoAlbum - " + why + " outside a publication");
        return;
    }
    cleanUp();
    Debug::warn("onPhotoPublishError::" + why);
    EventDispatcherFW::dispatchEventWith(FwEventType::PHOTO_PUBLISH_ERROR);
}

void PhotoAlbum::cleanUp() {
    inProgress_ = false;
    currentMessage_.clear();
    if (wait_ && rt::Runtime::hasCurrent()) rt::Runtime::current().clearTimer(wait_);
    wait_ = 0;
    if (currentPhoto_) {
        currentPhoto_->dispose();
        currentPhoto_.reset();
    }
}
