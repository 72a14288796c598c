#pragma once
// The sticker album popup: one hall's album like a book. The current
// episode's picture, greyed, carries the viewed player's stickers at a small
// tilt; bookmarks at both edges and swipes turn to the other episodes; a
// sticker or, in a complete episode, the whole picture can be enlarged. When
// it opens on a sticker just received, that sticker arrives, and completing
// the episode plays the completion. Built on every show, dropped on hide.

#include <map>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/geom/Point.h"
#include "rt/tween/Timeline.h"

class Collection;
class Episode;
class EpisodeLockedDialog;
class EpisodeSoonDialog;
class ProfilePuzzleInfo;
class User;

class ProfileCollectionPuzzle : public DialogOf<ProfileCollectionPuzzle, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfileCollectionPuzzle";
    static constexpr const char* LIBRARY = "Profile";
    static constexpr const char* SYMBOL = "Profile_dialog_ProfileCollectionPuzzle";
    static constexpr int STICKERS = 24;
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 4;
    static constexpr double MAX_STICKER_ANGLE = 5;
    static constexpr int EPISODES = 3;

    explicit ProfileCollectionPuzzle(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~ProfileCollectionPuzzle() override;

    // The hall and the sticker just received for the next show; the third argument has no effect.
    void setData(const std::string& hallCode, const std::string& collectionItemId = "",
                 const rt::Value& completeCollection = rt::Value());
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    // The largest pointer movement that still counts as a tap.
    static double dragPrecision();
    // Turns to an episode by number (a bookmark or a swipe).
    void turnTo(int episode);

    bool isZoomedIn = false;
    const std::string& hallCode() const { return hallCode_; }
    const std::string& collectionItem() const { return collectionItem_; }
    Collection* collection() const { return collection_.get(); }
    ProfilePuzzleInfo* info() const { return info_.get(); }
    EpisodeLockedDialog* lockedNotice() const { return locked_.get(); }
    EpisodeSoonDialog* soonNotice() const { return soon_.get(); }
    rt::vector::DisplayObjectPtr zoomedSticker() const { return zoomed_.lock(); }
    // A named part of the look ("container/stickersContainer").
    rt::vector::DisplayObjectPtr part(const std::string& path) const;

private:
    void showEpisode(int n, bool animate);
    void placeBookmarks(int current, bool animate);
    void stick(int part, bool isNew);
    void completion();
    void caption();
    void onInfo();
    void zoomSticker(const rt::vector::DisplayObjectPtr& sticker);
    void zoomStickerOut(const rt::vector::DisplayObjectPtr& sticker);
    void togglePictureZoom();
    void onPress(double stageX, double stageY);
    void onRelease(double stageX, double stageY);
    void stopPress();
    rt::Point stickerPlace(int part) const;
    void killAnimations();

    std::string hallCode_, collectionItem_;
    std::unique_ptr<Collection> collection_;
    std::shared_ptr<User> viewed_;
    std::unique_ptr<ProfilePuzzleInfo> info_;
    std::unique_ptr<EpisodeLockedDialog> locked_;
    std::unique_ptr<EpisodeSoonDialog> soon_;
    std::shared_ptr<rt::vector::Container> container_, picture_, stickers_;
    rt::vector::DisplayObjectPtr border_, shadow_;
    double cellW_ = 0, cellH_ = 0;
    std::weak_ptr<rt::vector::DisplayObject> zoomed_;
    rt::Point press_;
    bool pressed_ = false;
    uint64_t upToken_ = 0;
    std::weak_ptr<rt::vector::DisplayObject> upStage_;
    // Episode code -> part number -> sticker clip, for one show.
    std::map<std::string, std::map<int, rt::vector::DisplayObjectPtr>> cache_;
    std::vector<rt::tween::TimelinePtr> timelines_;
    rt::tween::TweenPtr selfHide_;
};
