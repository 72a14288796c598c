/*
 * Fills one of five panels with a leaderboard result and, on the main button, publishes the place
 * if the share tick is showing. The result in `winnersData` has to be set before `initialize`,
 * which reads its "state" to choose the panel and writes all texts at once. The state names double
 * as the names of the panels in the artwork. The tick has no field of its own: its visibility is
 * the setting, switched by `onTick` and read by `onShare`.
 */
#include "view/popups/common/CongratulationDialog.h"

#include "Framework.h"
#include "SocialNetwork.h"
#include "controller/viral/Virality.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/user/User.h"
#include "engine/utils/ObjectUtils.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/leaderboard/PlaceMarks.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{CongratulationDialog::QUALIFIED_NAME, &CongratulationDialog::instance};

namespace {
// Each entry is both a value of "state" and the name of a panel, so the two have to match the
// artwork letter for letter.
const char* const kStates[] = {"user", "country", "userMoveUp", "countryMoveUp", "battle"};

}  // namespace

// Cuts the nth word out of a text parted by bars. With "first|second|third" and place 2, the first
// pass finds the bar at 5 and moves the start to 6, the second returns "second". The last word
// runs to the end of the text. A place below 1 or beyond the last word gives an empty text.
std::string CongratulationDialog::placeWord(const rt::Value& place) {
    const long long n = PlaceMarks::wholePlace(place);
    const std::string words = Locale::T("places");
    size_t start = 0;
    for (long long i = 1;; ++i) {
        const size_t bar = words.find('|', start);
        if (i == n) return words.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (bar == std::string::npos || n < 1) return {};
        start = bar + 1;
    }
}

std::string CongratulationDialog::amount(const rt::Value& value) const {
    // "topBongos" is the spelling compared with the result data; every other type of top counts as
    // score. The unit is joined on without a space, so any gap has to come from the localized
    // text.
    const bool bingos = ObjectUtils::textOf(winnersData.get("typeOfTop")) == "topBongos";
    return ObjectUtils::textOf(value) + Locale::T(bingos ? "bingos" : "score");
}

void CongratulationDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                      const std::shared_ptr<rt::vector::Container>& customSprite) {
    LeaderboardPopup::initialize(mc, customSprite);
    if (!MC.list) return;
    if (auto closed = part("btnClosed")) {
        MouseManager::addDefaultMouseListenersForButton(closed, {rt::vector::MouseEvent::CLICK});
        makeButton(closed);
    }
    button("btnLeaderBoard", bound(&CongratulationDialog::onShare));
    button("checkShare/checkbox", bound(&CongratulationDialog::onTick));
    // Sharing is on at the start; the player has to take the tick away to decline.
    if (auto tick = part("checkShare/checkbox/checked")) tick->setVisible(true);

    const std::string state = ObjectUtils::textOf(winnersData.get("state"));
    // At most one panel is left showing, and a state outside the list hides all five.
    for (const char* s : kStates)
        if (auto panel = part(s)) panel->setVisible(s == state);
    fill(state);

    twin("txtLeaderboard", Locale::T("leaderboard"));
    passTaps("txtLeaderboard");
    passTaps("txtLeaderboardColor");
    const auto group = part("checkShare");
    twin(group, "txtShare", Locale::T("shareText"));
    if (auto share = std::dynamic_pointer_cast<rt::vector::TextField>(childAt(group, "txtShare"))) {
        // The field is fitted to the localized text with 8 to spare, so a text 100 wide gets 108.
        // The coloured double takes the same width to stay in line with it.
        const double width = share->textWidth() + 8;
        share->setWidth(width);
        if (auto* shadow = dynamic_cast<rt::vector::TextField*>(childAt(group, "txtShareColor").get()))
            shadow->setWidth(width);
    }
    // Has to follow the resizing above, since the group's width depends on it. A group 162 wide
    // goes to 68 + (662 - 162) / 2 = 318.
    if (group) group->setX(SHARE_BAND_X + (SHARE_BAND_WIDTH - group->width()) / 2);
}

void CongratulationDialog::flagInto(const rt::vector::DisplayObjectPtr& panel) {
    auto holder = std::dynamic_pointer_cast<rt::vector::Container>(childAt(panel, "mcFlagHolder"));
    const std::string code = ObjectUtils::textOf(winnersData.get("iso3code"));
    // Without a holder in the panel or a country code in the result no picture is asked for.
    if (holder && !code.empty())
        SourcesManager::getInstance().getImage(SourcesManager::ImageTarget(holder), "countries/" + code + ".png");
}

void CongratulationDialog::fill(const std::string& state) {
    const auto panel = part(state);
    if (!panel) return;
    const rt::Value& d = winnersData;
    User& own = Framework::user();
    if (state == "user") {
        // The sentence is put together from four tokens: the place word goes into "{0}", and the
        // location, period and type of top follow. Their values become parts of token names, so a
        // period of "week" looks up "at_week".
        twin(panel, "txtTookPlace",
             StringUtils::replaceAll(Locale::T("tookPlace"), "{0}", placeWord(d.get("place"))) + " " +
                 Locale::T("in" + ObjectUtils::textOf(d.get("typeLocationWin"))) + " " +
                 Locale::T("at_" + ObjectUtils::textOf(d.get("period"))) + " " +
                 Locale::T(ObjectUtils::textOf(d.get("typeOfTop"))));
        twin(panel, "winAmount", amount(d.get("score")));
        own.addUserSprite(panel);
        twin(panel, "userName", own.fullName());
    } else if (state == "country") {
        // The country sentence has its own token and takes just the place word, with no location,
        // period or type.
        twin(panel, "txtTookPlace",
             StringUtils::replaceAll(Locale::T("tookPlaceCountry"), "{0}", placeWord(d.get("place"))));
        put(panel, "winAmount", amount(d.get("winAmount")));
        // The state names the country, not the player.
        twin(panel, "countryName", Locale::T("countries_" + ObjectUtils::textOf(d.get("iso3code"))));
        flagInto(panel);
    } else if (state == "userMoveUp") {
        twin(panel, "txtTookPlace", Locale::T("userMoveUp") + Locale::T(ObjectUtils::textOf(d.get("typeOfTop"))));
        put(panel, "upTo", ObjectUtils::textOf(d.get("upTo")));
        own.addUserSprite(panel);
    } else if (state == "countryMoveUp") {
        twin(panel, "txtTookPlace", Locale::T("countyMoveUp"));
        // A country's rise is shown with a sign, so 3 becomes "+3", while the player's value above
        // is written as it comes.
        put(panel, "upTo", "+" + ObjectUtils::textOf(d.get("upTo")));
        flagInto(panel);
    } else if (state == "battle") {
        twin(panel, "txtYouBeat", Locale::T("youBeat") + ObjectUtils::textOf(d.get("friendsName")));
        put(panel, "userPlace", ObjectUtils::textOf(d.get("userPlace")));
        put(panel, "friendPlace", ObjectUtils::textOf(d.get("friendPlace")));
        put(panel, "txtUserWinAmount", ObjectUtils::textOf(d.get("userScore")));
        put(panel, "txtFriendWinAmount", ObjectUtils::textOf(d.get("friendScore")));
        const std::string network = Settings::NETWORK();
        // Both photos are looked up in the whole look, not inside the panel. Each player is found
        // by id within the current network, and an unknown one leaves the holder as the artwork
        // has it. "iserId" is the key read from the result, so the sender has to use that
        // spelling.
        if (auto holder = part("userPhoto"))
            if (auto u = SocialNetwork::getUser(ObjectUtils::textOf(d.get("iserId")), network))
                u->addUserSprite(holder);
        if (auto holder = part("friendPhoto"))
            if (auto u = SocialNetwork::getUser(ObjectUtils::textOf(d.get("friendId")), network))
                u->addUserSprite(holder);
    }
}

void CongratulationDialog::onTick() {
    if (auto tick = part("checkShare/checkbox/checked")) tick->setVisible(!tick->visible());
}

void CongratulationDialog::onShare() {
    auto tick = part("checkShare/checkbox/checked");
    // A guest on the network "gst" whose tutorial is running does not publish, whatever the tick
    // shows. The dialog still closes below.
    const bool guestInTutorial = Settings::NETWORK() == "gst" && Framework::user().get("tutorialRunning").toBool();
    // Without the tick the player chose not to share.
    if (!guestInTutorial && tick && tick->visible())
        Virality::publishPlaceOnPedestal(static_cast<int>(PlaceMarks::wholePlace(winnersData.get("place"))),
                                         QUALIFIED_NAME);
    hide();
}
