/*
 * Runs the album's coin purchases and collection exchanges against the game API and brings the
 * screen up to date afterwards. A purchase checks the price, shows a preloader, calls the server
 * and, on a non-empty reply, registers a USER_DATA_UPDATED listener before asking the application
 * for fresh user data. That event reaches onTransactionSuccess, which removes the listener,
 * refreshes the money displays and rebuilds the album. An exchange takes the same path, except
 * that the refresh is requested by the callbacks of its success message. Both share
 * userDataToken_, so one listener serves whatever is waiting.
 */
#include "view/popups/common/profile/ProfilePageCollection.h"

#include <cmath>

#include "Framework.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "IFwApplication.h"
#include "engine/billing/ProductFactory.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/events/FwEventType.h"
#include "engine/managers/PopupManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/game/slots/GameModel.h"
#include "view/gui/common/GamePreloader.h"
#include "view/gui/lobby/StatusBarLobby.h"
#include "view/popups/common/BuyDoneDialog.h"
#include "view/popups/common/GotCollectionDialog.h"
#include "view/popups/common/profile/Episode.h"
#include "view/popups/common/profile/Profile.h"
#include "view/popups/system/Message.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfilePageCollection::QUALIFIED_NAME,
                                            [] { return ProfilePageCollection::getInstance(); }};

namespace {
// Falsy answers: what the game API gives at once while offline, or a refusal.
bool isEmptyReply(const rt::Value& v) {
    if (v.isNull() || v.isUndefined()) return true;
    if (v.isBool()) return !v.asBool();
    if (v.isNumber()) return v.asNumber() == 0;
    if (v.isString()) return v.asString().empty();
    // An object without keys counts as empty too; one key is enough to pass, whatever its value.
    if (v.isObject()) return v.keys().empty();
    return false;
}

// Cuts fractions toward zero, so 3.9 gives 3 and -3.9 gives -3. Strings are converted by toInt;
// NaN, infinities and other types give 0, which lets callers pass missing fields straight in.
long long integer(const rt::Value& v) {
    if (v.isNumber() && std::isfinite(v.asNumber())) return static_cast<long long>(std::trunc(v.asNumber()));
    if (v.isString()) return rt::Value(v.asString()).toInt();
    return 0;
}
}  // namespace

std::shared_ptr<ProfilePageCollection> ProfilePageCollection::getInstance() {
    return UIContainer::getInstance<ProfilePageCollection>();
}

ProfilePageCollection::ProfilePageCollection(bool flag, std::string qualifiedName)
    : UIContainerDisplayList(flag, std::move(qualifiedName)) {}

// Takes the listener out of the dispatcher; its callback holds a weak pointer and would do nothing
// from here on.
ProfilePageCollection::~ProfilePageCollection() { stopListening(); }

long long ProfilePageCollection::priceOf(const std::string& collectionCode, const std::string& itemIdInCollection) {
    // Each level of the lookup is tested before the next one is read, so an unknown collection or
    // item ends as an undefined value and a price of 0.
    const rt::Value record =
        CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(collectionCode) : rt::Value();
    const rt::Value items = record.isObject() ? record.get("items") : rt::Value();
    const rt::Value item = items.isObject() ? items.get(itemIdInCollection) : rt::Value();
    // The copies the payer holds: the own player, whoever's profile is on screen.
    const rt::Value held = Framework::user().collections();
    const rt::Value entry = held.isObject() ? held.get(collectionCode) : rt::Value();
    const rt::Value heldItems = entry.isObject() ? entry.get("items") : rt::Value();
    // Stays 1 when the player holds no entry for the item. With a price of 50 and a count of 2 the
    // multiplier is 3 and the result 150.
    long long multiplier = 1;
    if (heldItems.isObject() && heldItems.has(itemIdInCollection))
        multiplier = integer(heldItems.get(itemIdInCollection).get("count")) + 1;
    return integer(item.isObject() ? item.get("price") : rt::Value()) * multiplier;
}

void ProfilePageCollection::buyCollectionItemByCoins(const std::string& collectionCode,
                                                     const std::string& itemIdInCollection) {
    // Taken once, before the call: the statistic sent after the reply must carry the price of this
    // purchase, while a later priceOf would already count the new copy.
    const long long price = priceOf(collectionCode, itemIdInCollection);
    // A balance equal to the price is enough. With too few coins the method ends before the
    // preloader appears, and nothing is sent.
    if (Framework::user().coins() < static_cast<double>(price)) return;
    GamePreloader::preloaderShowForAction(BUY_COLLECTION_ITEM);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(
        ACTION_BUY, rt::Value::object({{"collectionCode", collectionCode}, {"itemIdInCollection", itemIdInCollection}}),
        [weak, collectionCode, itemIdInCollection, price](const rt::Value& reply) {
            // The page may have been destroyed while the call was under way. The steps that need
            // it test self; the data refresh, the dialogs and the statistic go ahead without it.
            auto self = std::static_pointer_cast<ProfilePageCollection>(weak.lock());
            if (isEmptyReply(reply)) {
                // No user data update follows a refusal, so the preloader has to be taken down
                // here; after a success onTransactionSuccess does it.
                GamePreloader::preloaderHideForAction(BUY_COLLECTION_ITEM);
                return;
            }
            // Registered before the refresh is requested, so an update that arrives at once is not
            // missed.
            if (self) self->listenForUserData();
            if (IFwApplication* app = Framework::application()) app->updateUserData();
            // The product code joins both ids with an underscore: collection "abc" and item "7"
            // give "abc_7".
            auto product = ProductFactory::createProduct(rt::Value::object(
                {{"type", "item"}, {"group", "collection_item"}, {"code", collectionCode + "_" + itemIdInCollection}}));
            if (auto done = BuyDoneDialog::getInstance(); done && product) done->showSuccess(product);
            if (self && self->infoCollection) self->infoCollection->setVisible(false);
            // The comparison picks the bought collection, but the dialog concerns the hall being
            // played: its code selects the entry and is handed to the dialog. An empty
            // completingCollectionCode skips the whole step.
            if (!completingCollectionCode.empty() && collectionCode == completingCollectionCode)
                if (GameModel* model = GameFacade::model(); model && model->currentHallData) {
                    const std::string hall = model->currentHallData->code();
                    const rt::Value own = Framework::user().collections();
                    const rt::Value entry = own.isObject() ? own.get(hall) : rt::Value();
                    // A count that is neither number nor string reads as 0 and passes as well; a
                    // player without any entry for the hall gets no dialog.
                    if (entry.isObject() && integer(entry.get("count")) <= 1) {
                        auto got = GotCollectionDialog::getInstance();
                        got->setData(hall);
                        Statistic::registerDialogRequest(GotCollectionDialog::QUALIFIED_NAME);
                        PopupManager::pushPopup(*got);
                    }
                }
            // The payer is the own player, whoever's profile is on screen.
            Statistic::addEventToQueue(rt::Value::object({{"eid", Framework::user().externalID()},
                                                          {"cost", static_cast<double>(price)},
                                                          {"collectionCode", collectionCode},
                                                          {"itemIdInCollection", itemIdInCollection}}),
                                       Statistic::EVENT_TYPE_SEND, STAT_BUY);
        });
}

void ProfilePageCollection::exchangeCollection(const std::string& collectionCode) {
    GamePreloader::preloaderShowForAction(EXCHANGE_COLLECTION);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    GameApi::callGame(
        ACTION_EXCHANGE, rt::Value::object({{"collectionCode", collectionCode}}), [weak](const rt::Value& reply) {
            // Comes down for every reply, before the award is examined, so a refusal does not
            // leave it standing.
            GamePreloader::preloaderHideForAction(EXCHANGE_COLLECTION);
            const double award = reply.isObject() ? rt::Value(reply.get("award")).toNumber() : 0;
            // A reply that is no object, or an award of 0 or one that is not finite, ends here
            // without a message or a refresh.
            if (!std::isfinite(award) || award == 0) return;
            // The listener is in place before the message opens, because the refresh starts from
            // the message's callbacks; the album is rebuilt once that data has come in.
            if (auto self = std::static_pointer_cast<ProfilePageCollection>(weak.lock())) self->listenForUserData();
            std::vector<std::string> forms;
            const std::string credits = Locale::T("credits");
            // Splits the word forms at the bars: "a|b|c" gives three forms, and a text without a
            // bar gives one. The last piece is taken with a length of npos, which means up to the
            // end, so the vector has at least one entry.
            for (size_t from = 0;;) {
                const size_t bar = credits.find('|', from);
                forms.push_back(credits.substr(from, bar == std::string::npos ? bar : bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            auto refresh = [] {
                if (IFwApplication* app = Framework::application()) app->updateUserData();
            };
            // The same refresh is passed for both callbacks, so the new balance is fetched
            // whichever of them the message calls.
            Message::showMessage(Locale::TEx("exchangeCollectionSuccessText", Locale::applyNumberSuffix(award, forms)),
                                 "", refresh, refresh);
        });
}

void ProfilePageCollection::listenForUserData() {
    // A token that is set means a listener is already waiting; a second one would rebuild the
    // album twice for one update.
    if (userDataToken_) return;
    std::weak_ptr<UIContainer> weak = weak_from_this();
    userDataToken_ = EventDispatcherFW::addEventListener(FwEventType::USER_DATA_UPDATED, [weak](const FwEvent&) {
        if (auto self = std::static_pointer_cast<ProfilePageCollection>(weak.lock())) self->onTransactionSuccess();
    });
}

void ProfilePageCollection::stopListening() {
    EventDispatcherFW::stopListening(FwEventType::USER_DATA_UPDATED, userDataToken_);
}

// Handles one update and then stops listening, so later user data events that no transaction asked
// for do not rebuild the album. The purchase preloader is hidden after an exchange too, where it
// was not shown by that operation.
void ProfilePageCollection::onTransactionSuccess() {
    GamePreloader::preloaderHideForAction(BUY_COLLECTION_ITEM);
    stopListening();
    if (auto profile = Profile::getInstance()) profile->updateUserMoney();
    if (auto bar = StatusBarLobby::getInstance()) bar->updateUserInfo();
    // Virtual, with an empty body in this class; a page that draws the collections overrides it.
    createProfileCollections(currentHallName);
}
