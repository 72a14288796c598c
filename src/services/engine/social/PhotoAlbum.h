#pragma once
// Publishes one picture with a message into the player's album titled
// ALBUM_TITLE on the social network: the album is found in the player's list
// or created, and its id is kept for the run. One publication at a time; the
// outcome goes out on the framework bus. A step that never answers ends the
// publication after STEP_WAIT_MS with the error event.

#include <functional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Singleton.h"
#include "rt/vector/BitmapData.h"

class PhotoAlbum : public rt::Singleton<PhotoAlbum> {
public:
    static constexpr const char* ALBUM_TITLE = "Velmaran HD - Photos";
    static constexpr const char* PERMISSIONS = "publish_actions,user_photos";
    // How long one step (permissions and list, creation, upload) may take.
    static constexpr double STEP_WAIT_MS = 90000;

    // The permission manager's request (permissions, answer: granted). Unset,
    // the publication goes on as if answered.
    static inline std::function<void(const std::string& permissions, std::function<void(bool granted)> answer)>
        requestPermission;

    ~PhotoAlbum();

    void publish(const rt::vector::BitmapDataPtr& photo, const std::string& message = "");

    bool inProgress() const { return inProgress_; }
    const std::string& albumID() const { return albumID_; }
    const rt::vector::BitmapDataPtr& currentPhoto() const { return currentPhoto_; }

    static void reset();

private:
    friend class rt::Singleton<PhotoAlbum>;
    PhotoAlbum();
    void onAlbumsList(const rt::Value& reply);
    void onAlbumCreated(const rt::Value& reply);
    void upload();
    void onPublished();
    void onError(const std::string& why);
    void cleanUp();
    void armWait();

    bool inProgress_ = false;
    std::string albumID_;
    rt::vector::BitmapDataPtr currentPhoto_;
    std::string currentMessage_;
    rt::TimerId wait_ = 0;
    unsigned serial_ = 0;  // the publication a permission answer belongs to
};
