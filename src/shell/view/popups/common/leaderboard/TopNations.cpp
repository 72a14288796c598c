/*
 * Runs a board of two lists fed by two independent replies. initialize builds the empty lists and
 * arms pendingShow_; show spends that flag by asking for the nations and for the own country's
 * players, and the replies land in onCountries and onPlayers. A tap on a country row goes through
 * chooseCountry, which asks again and refills just the players list. onHide releases the lists,
 * and both reply handlers test their list pointer first, so a reply that comes after hiding
 * changes nothing.
 */
#include "view/popups/common/leaderboard/TopNations.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/effects/ListWithScrolling.h"
#include "engine/managers/PopupManager.h"
#include "engine/managers/ResourceManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/User.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "view/popups/common/leaderboard/LeaderboardInfoDialog.h"
#include "view/popups/common/leaderboard/LeaderboardsController.h"
#include "view/popups/common/leaderboard/PlaceMarks.h"
#include "view/popups/common/leaderboard/UserItem.h"
#include "view/popups/common/profile/Profile.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{TopNations::QUALIFIED_NAME, &TopNations::instance};

namespace {
// A missing or non-string field becomes an empty string, so callers test empty() instead of the
// value's type.
std::string textValue(const rt::Value& v) { return v.isString() ? v.asString() : std::string(); }
}  // namespace

TopNations::TopNations(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

void TopNations::afterConstruction() {
    LeaderboardPopup::afterConstruction();
    // The rows come with the dialog's own movie.
    addSourceClass(COUNTRY_ROW_SYMBOL);
    addSourceClass(USER_ROW_SYMBOL);
}

// Copes with a repeated call: lists left from an earlier one are detached and their rows forgotten
// before new ones are made. Without MC.list it stops early with pendingShow_ false, so show then
// sends no request.
void TopNations::initialize(const rt::vector::DisplayObjectPtr& mc,
                            const std::shared_ptr<rt::vector::Container>& customSprite) {
    pendingShow_ = false;
    nationsArrived_ = false;
    LeaderboardPopup::initialize(mc, customSprite);
    if (!MC.list) return;
    if (countries_) countries_->removeFromParent();
    if (players_) players_->removeFromParent();
    countryRows_.clear();
    playerRows_.clear();
    playerUsers_.clear();
    countriesHeight_ = playersHeight_ = 0;
    countries_ = makeList("containerCountry", COUNTRY_PLACE_HEIGHT);
    players_ = makeList("containerUsers", USER_PLACE_HEIGHT);

    button("buttonInfo", [] { PopupManager::showPopup(NationsInfoDialog::QUALIFIED_NAME); });
    button("btnBack", bound(&TopNations::close));
    if (part("curCountryTopNations")) {
        takeTapsWhole(part("curCountryTopNations"));
        button("curCountryTopNations", bound(&TopNations::onOwnCountry));
    }
    put(MC.list, "txtTopPlayers",
        Locale::T("topPlayersIn") + ". " + Locale::T("countries_" + Framework::user().gameCountry()));
    // Armed last, after the lists that take the replies have been made.
    pendingShow_ = true;
}

// The base show runs first because isVisible is read after it. A call that finds the dialog still
// hidden keeps the flag for a later show; once the requests are out, another call sends nothing
// until initialize arms the flag again.
void TopNations::show(bool fromPopupManager) {
    LeaderboardPopup::show(fromPopupManager);
    if (!pendingShow_ || !MC.list || !isVisible()) return;
    pendingShow_ = false;
    // The callbacks hold the dialog weakly, so a pending reply neither keeps it alive nor reaches
    // it after its destruction.
    std::weak_ptr<UIContainer> weak = weak_from_this();
    LeaderboardsController::sendRequest("getData", "overall", "nations", "", [weak](const rt::Value& rows) {
        if (auto self = std::static_pointer_cast<TopNations>(weak.lock())) self->onCountries(rows);
    });
    LeaderboardsController::sendRequest("getData", "overall", "credits", Framework::user().gameCountry(),
                                        [weak](const rt::Value& rows) {
                                            if (auto self = std::static_pointer_cast<TopNations>(weak.lock()))
                                                self->onPlayers(rows);
                                        });
}

// Dropping the list pointers is what makes late replies and onOwnCountry return early; the bound
// players are released together with their rows.
void TopNations::onHide(bool fromPopupManager) {
    pendingShow_ = false;
    LeaderboardPopup::onHide(fromPopupManager);
    countries_.reset();
    players_.reset();
    countryRows_.clear();
    playerRows_.clear();
    playerUsers_.clear();
}

// The fixed own-player row passes withChange as false and gets its place without the change mark.
void TopNations::marks(const rt::vector::DisplayObjectPtr& row, const rt::Value& data, bool withChange) {
    PlaceMarks::place(row, data.get("place"));
    if (withChange) PlaceMarks::change(row, data.get("placeChange"), false);
}

// Serves both the new list rows and the fixed own-country row, so it must also work on a row that
// was filled before.
void TopNations::fillCountry(const rt::vector::DisplayObjectPtr& row, const rt::Value& data) {
    const rt::Value credits = data.get("credits");
    // Credits of -1 mark a country without a rank. Missing credits leave the text empty, and any
    // other value is shown as it came.
    const bool unranked = credits.isNumber() && credits.toNumber() == -1;
    put(row, "scores", unranked ? Locale::T("Unranked") : (credits.isNil() ? std::string() : credits.toString()),
        false);
    marks(row, data, true);
    const std::string code = textValue(data.get("country"));
    if (auto holder = std::dynamic_pointer_cast<rt::vector::Container>(childAt(row, "countryFlagHolder"))) {
        // The old flag has to go first, or each refill of the fixed row would stack another one on
        // the holder.
        if (auto old = holder->getChildByName("countryFlag")) holder->removeChild(old.get());
        auto flag = std::make_shared<rt::vector::Sprite>();
        flag->setName("countryFlag");
        // A fully transparent rectangle gives the new sprite the holder's size before any image is
        // in it.
        flag->graphics().beginFill(0x000000, 0);
        flag->graphics().drawRect(0, 0, holder->width(), holder->height());
        flag->graphics().endFill();
        holder->addChild(flag);
        if (!code.empty())
            SourcesManager::getInstance().getImage(
                SourcesManager::ImageTarget(std::shared_ptr<rt::vector::Container>(flag)),
                "countries/" + code + ".png");
    }
    put(row, "countryHolder", Locale::T("countries_" + code));
}

// A nil reply leaves the list as it stands, while any other non-array reply counts as zero rows
// and empties it.
void TopNations::onCountries(const rt::Value& rows) {
    if (!countries_ || rows.isNil()) return;
    countries_->itemsContainer->removeChildren();
    countryRows_.clear();
    const size_t n = rows.isArray() ? rows.size() : 0;
    const std::string own = Framework::user().gameCountry();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    for (size_t i = 0; i < n; ++i) {
        const rt::Value row = rows[i];
        if (!row.isObject()) continue;
        auto mc = ResourceManager::getInstance().getSourceByClass("cl_countryPlace", MOVIE_LIB_NAME());
        if (!mc) continue;
        const std::string code = textValue(row.get("country"));
        mc->setName(code);
        fillCountry(mc, row);
        // The slot follows the reply index, so a skipped entry leaves a gap: index 3 sits at 52 *
        // 3 = 156 whether or not the rows before it were drawn.
        mc->setY(COUNTRY_PLACE_HEIGHT * static_cast<double>(i));
        takeTapsWhole(mc);
        if (auto* s = dynamic_cast<rt::vector::Sprite*>(mc.get())) s->setButtonMode(true);
        mc->addEventListener(rt::vector::MouseEvent::CLICK, [weak, code](rt::Event&) {
            if (auto self = std::static_pointer_cast<TopNations>(weak.lock())) self->chooseCountry(code);
        });
        countries_->itemsContainer->addChild(mc);
        countryRows_.push_back(mc);
        // The own country's entry fills the fixed row as well. When the reply lacks it,
        // userCountryIdx keeps its earlier value.
        if (!own.empty() && code == own) {
            if (auto cur = part("curCountryTopNations")) fillCountry(cur, row);
            userCountryIdx = static_cast<int>(i);
        }
    }
    // Counts reply entries, not drawn rows, to agree with the index-based slots: 10 entries give
    // 520.
    countriesHeight_ = COUNTRY_PLACE_HEIGHT * static_cast<double>(n);
    countries_->clearContainerGraphics();
    countries_->updateContainerHeight(countriesHeight_);
    nationsArrived_ = true;
}

// Does nothing until a nations reply has been drawn, as the index comes from one. Index 3 gives a
// position of -156, which is three rows up.
void TopNations::onOwnCountry() {
    if (!nationsArrived_ || !countries_) return;
    countries_->setPosition(-COUNTRY_PLACE_HEIGHT * userCountryIdx, true);
}

// The old players are cleared at once, so the new heading does not stand over another country's
// rows while the request is under way.
void TopNations::chooseCountry(const std::string& code) {
    if (!MC.list) return;
    put(MC.list, "txtTopPlayers", Locale::T("topPlayersIn") + ". " + Locale::T("countries_" + code));
    if (players_) players_->itemsContainer->removeChildren();
    playerRows_.clear();
    playerUsers_.clear();
    std::weak_ptr<UIContainer> weak = weak_from_this();
    LeaderboardsController::sendRequest("getData", "overall", "credits", code, [weak](const rt::Value& rows) {
        if (auto self = std::static_pointer_cast<TopNations>(weak.lock())) self->onPlayers(rows);
    });
}

// Clearing comes before the check of the reply, so a nil or non-array reply leaves no rows of the
// previous country behind.
void TopNations::onPlayers(const rt::Value& rows) {
    if (!players_) return;
    players_->itemsContainer->removeChildren();
    playerRows_.clear();
    playerUsers_.clear();
    if (rows.isNil() || !rows.isArray()) return;
    User& ownUser = Framework::user();
    const std::string ownId = ownUser.externalID();
    int ownRows = 0;
    rt::Value last;
    for (size_t i = 0; i < rows.size(); ++i) {
        const rt::Value row = rows[i];
        // Taken before the checks below, so it also holds the entry that ends the loop; the fixed
        // own-player row reads its place from it.
        last = row;
        if (!row.isObject()) continue;
        const std::string eid = textValue(row.get("eid"));
        // The own player may come twice, and the second time ends the loop undrawn. With own
        // entries at 4 and 10, rows 0 to 9 are handled and last is entry 10. An entry without a
        // text "eid" does not count as own.
        if (!eid.empty() && eid == ownId && ++ownRows == 2) break;
        auto mc = ResourceManager::getInstance().getSourceByClass("cl_userPlaceTopNations", MOVIE_LIB_NAME());
        if (!mc) continue;
        mc->setName("topNationsRow" + std::to_string(i));
        if (auto player = UserItem::playerOf(row)) {
            player->addUserSprite(mc);
            // Keeps the bound players alive while their rows are up, which matters on a simulated
            // board, where playerOf makes a new User for each row.
            playerUsers_.push_back(player);
        }
        marks(mc, row, true);
        takeTapsWhole(mc);
        // The id is captured by itself, so the tap needs neither the dialog nor the reply.
        const rt::Value id = row.get("eid");
        mc->addEventListener(rt::vector::MouseEvent::CLICK,
                             [id](rt::Event&) { Profile::getInstance()->clickUserPhotoHolder(id); });
        mc->setY(USER_PLACE_HEIGHT * static_cast<double>(i));
        players_->itemsContainer->addChild(mc);
        playerRows_.push_back(mc);
    }
    // An empty array still binds the own player here but leaves the place marks alone, because
    // last was not set.
    if (auto cur = part("curUserPlaceTopNations")) {
        ownUser.addUserSprite(cur);
        if (last.isObject()) marks(cur, last, false);
    }
    const size_t counted = rows.size() - (ownRows == 1 ? 1 : 0);
    playersHeight_ = USER_PLACE_HEIGHT * static_cast<double>(counted);
    players_->clearContainerGraphics();
    players_->updateContainerHeight(playersHeight_);
}
