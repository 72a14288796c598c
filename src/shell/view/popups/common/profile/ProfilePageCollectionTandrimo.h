#pragma once
// The product's album page: a row of the halls' albums with the viewed
// player's sticker progress, closed halls marked with the level they need
// or as coming soon, and the overall count. A tap on an open hall remembers
// it (the next build starts scrolled to it); a tap on the centred closed
// hall shakes its lock.

#include <memory>
#include <string>

#include "view/popups/common/profile/ProfilePageCollection.h"

class ListWithScrollingHorisontal;

class ProfilePageCollectionTandrimo : public ProfilePageCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageCollectionTandrimo";
    static constexpr double indentItems = 101;
    static constexpr double CELL_Y = 16;

    explicit ProfilePageCollectionTandrimo(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void createElemCollectionHalls() override;
    // A tap on the row (the list calls it for a tap that did not drag).
    void onBtnViewHallsHandler();
    void showLockAnimation(const std::string& hallCode);
    void showPuzzle(bool loaded = false);

    int getCollectionsItemsCount(const std::string& hallCode) override;
    int getTotalCollectionsItemsCount(const std::string& hallCode);
    int getOpenCollectionItemsCount(const std::string& hallCode) override;

    // The hall chosen last (-1: none); the next build starts there.
    int showCollectionAfterOpen = -1;
    std::shared_ptr<ListWithScrollingHorisontal> list() const { return list_; }
    std::shared_ptr<rt::vector::Container> page() const { return page_; }
    std::shared_ptr<rt::vector::Container> tabCollections() const { return tabCollections_; }

private:
    bool isOpen(const Game::HallPtr& hall) const;
    std::shared_ptr<rt::vector::Container> page_, tabCollections_, tabItems_;
    std::shared_ptr<ListWithScrollingHorisontal> list_;
    int lastOpen_ = -1;
};
