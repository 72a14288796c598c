#pragma once
// Fills the friend lists' rows with the friends' photos: downloads at most
// three at a time, keeps every picture for the run and draws the waiting ones
// into their rows, one every DRAW_INTERVAL_MS. The lists pause it while a list
// is dragged or hidden and resume it when the list shows or comes to rest.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/managers/assetsloader/loaders/DownloadQueue.h"
#include "engine/social/FriendPhotoVO.h"
#include "rt/core/Singleton.h"
#include "rt/vector/Container.h"

class FriendsPhotosLoader : public rt::Singleton<FriendsPhotosLoader> {
public:
    static constexpr double DRAW_INTERVAL_MS = 50;
    static constexpr int MAX_CONNECTIONS = 3;

    ~FriendsPhotosLoader();

    // The current list's rows: children named by the friends' ids, each with a "photoHolder".
    std::shared_ptr<rt::vector::Container> container;
    std::map<std::string, std::shared_ptr<FriendPhotoVO>> usersPhotos;
    std::deque<std::string> usersPhotosQueueArray;
    std::shared_ptr<DownloadQueue> photoQueue;

    void addUserToQueue(const std::string& uid, double x, double y, double width, double height, double parentX,
                        double parentY);
    void loadPhoto(const std::string& url, const std::string& uid);
    void resume();
    void pause();
    void drawUserPhoto(const std::string& uid);
    void usersPhotosQueue();
    void usersPhotosQueuePause();
    void usersPhotosQueueResume();
    bool drawing() const { return usersPhotosQueueTimeout != -1; }

private:
    friend class rt::Singleton<FriendsPhotosLoader>;
    FriendsPhotosLoader();
    void onPhotoLoaded(const std::string& name, const rt::Bytes& bytes);
    void cancelTick();

    int64_t usersPhotosQueueTimeout = -1;
};
