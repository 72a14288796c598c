#pragma once
// The album page of the profile popup and the album's two server operations:
// buying one sticker with coins and exchanging a completed collection for
// credits. The product page (ProfilePageCollectionTandrimo) takes its place
// for getInstance once installed and adds the row of halls.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/UIContainerDisplayList.h"
#include "engine/events/EventDispatcherFW.h"
#include "model/game/slots/Game.h"

class User;

class ProfilePageCollection : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfilePageCollection";
    static constexpr const char* BUY_COLLECTION_ITEM = "BUY_COLLECTION_ITEM";
    static constexpr const char* EXCHANGE_COLLECTION = "EXCHANGE_COLLECTION";
    static constexpr const char* ACTION_BUY = "buyCollectionItemByCoins";
    static constexpr const char* ACTION_EXCHANGE = "exchangeCollection";
    static constexpr const char* STAT_BUY = "deposits.BuyCollectionItem";

    // The page (the product page once installed).
    static std::shared_ptr<ProfilePageCollection> getInstance();
    using UIContainer::getInstance;
    // The one collection whose purchase may complete the current hall's album
    // (empty: none, as in this product).
    static inline std::string completingCollectionCode;

    explicit ProfilePageCollection(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~ProfilePageCollection() override;

    std::string MOVIE_LIB_NAME() const override { return "Profile"; }

    // What a copy of the sticker costs the payer now: its price times the copies held plus one.
    static long long priceOf(const std::string& collectionCode, const std::string& itemIdInCollection);
    void buyCollectionItemByCoins(const std::string& collectionCode, const std::string& itemIdInCollection);
    void exchangeCollection(const std::string& collectionCode);
    void onTransactionSuccess();
    virtual void createProfileCollections(const std::string& hallName) { (void)hallName; }

    int ROOM_WIDTH = 210;
    std::vector<Game::HallPtr> hallsWork;
    std::string currentHallName;

protected:
    virtual void createElemCollectionHalls() {}
    virtual int getCollectionsItemsCount(const std::string& hallCode) {
        (void)hallCode;
        return 0;
    }
    virtual int getOpenCollectionItemsCount(const std::string& hallCode) {
        (void)hallCode;
        return 0;
    }
    // The item information panel, where the page has one.
    rt::vector::DisplayObjectPtr infoCollection;

private:
    void listenForUserData();
    void stopListening();
    EventToken userDataToken_{};
};
