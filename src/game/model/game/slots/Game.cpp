/*
 * Turns request time-outs and server error codes into dialogs and events, and answers questions
 * about halls from one process-wide registry. initHalls has to run before a lookup can find
 * anything. Its indexes share the same HallData objects, so a hall marked bought through one is
 * bought in all of them. setDefaultHall ties the parts together: it marks the bought halls, then
 * picks the game model's current hall from the start room or the player's level.
 */
#include "model/game/slots/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Framework.h"
#include "GameMembers.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/FwUserItem.h"
#include "engine/user/FwUserItems.h"
#include "engine/user/User.h"
#include "model/common/CommonVariables.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/HallData.h"
#include "model/game/slots/SetupTables.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"Game", &Game::reset};

std::string T(const std::string& token) { return SlotOpenServices::get().text(token); }

// False when there is no model or no state yet, so handleError's test for not being in the lobby
// then counts as outside it.
bool inState(const char* state) {
    GameModel* model = GameMembers::model();
    return model && model->state() && *model->state() == state;
}
}  // namespace

bool Game::isNoobRound() {
    if (!noobRoundEnabled) return false;
    if (noobRoundRunning) return true;
    const int count = Framework::user().get("noobRoundsCount").toInt();
    return count == 0 || count == 1;
}

void Game::listenRequestTimeout() {
    EventDispatcherFW::addEventListener(IHttpServer::REQUEST_TIMEOUT_COMPLETED,
                                        [](const FwEvent& e) { onRequestTimeOutCompleted(e); });
}

void Game::onRequestTimeOutCompleted(const FwEvent& event) {
    auto& ui = ServerUiLinks::get();
    // A dialog already on screen stands for the earlier time-out, so further ones change nothing
    // until clearRequestTimeout hides it.
    if (ui.timeoutDialogVisible()) return;
    ui.hideBusyIndicator();
    if (Settings::MOBILE)
        EventDispatcherFW::dispatchEventWith(FwEventType::HTTP_IO_ERROR, event.data);
    else
        ui.showTimeoutDialog();
    if (inState(GameState::GAME)) SharedObjectManager::setData("connectionLost", true);
}

void Game::clearRequestTimeout(const rt::Value& answer) {
    if (answer.isObject() && answer["error"].isObject() && answer["error"]["code"].toString() == QUEUE_TIMEOUT_CODE)
        return;
    if (IHttpServer* http = GameMembers::httpServer()) http->stopRequestTimeout();
    auto& ui = ServerUiLinks::get();
    // A late answer proves the connection works again, so the dialog raised by the time-out is
    // withdrawn.
    if (ui.timeoutDialogVisible()) ui.hideTimeoutDialog();
}

// Several requests can fail with the same code at once, so the double-login, blocked and updating
// branches stop when their dialog is already up. A code without a branch, or one paired with
// another request name, does nothing.
void Game::handleError(const std::string& code, const std::string& requestName) {
    auto& ui = ServerUiLinks::get();
    if (code == "0110") {
        ui.updateUserData();
    } else if (code == "0111") {
        // Tested before anything else, so a repeated code cannot leave for the lobby a second
        // time.
        if (ui.doubleLoginVisible()) return;
        if (!inState(GameState::LOBBY)) ui.exitToLobby();
        ui.hideBusyIndicator();
        ui.showDoubleLogin();
        if (IHttpServer* http = GameMembers::httpServer()) http->stopRequestTimeout();
    } else if (code == "0102") {
        // The mark is set even when a message is already showing; only the log-out and the new
        // message are skipped then.
        ui.markUserBlocked();
        if (ui.messageVisible()) return;
        ui.logOut(true);
        ui.hideBusyIndicator();
        ui.showMessage(T("systemdialog_user_blocked_description"), "");
    } else if (code == "1101") {
        if (ui.gameUpdatingVisible()) return;
        ui.hideBusyIndicator();
        ui.showGameUpdating();
    } else if ((code == "0001" || code == "0004") && requestName == "bingo") {
        ui.showMessage(T("systemdialog_no_more_bingo_description"), T("systemdialog_no_more_bingo_title"));
    } else if (code == "0002" && requestName == "getCards") {
        ui.logOutToWaitingRoom();
    }
}

// ---- the hall registry ----

namespace {
// The lists keep rows that share a code, while byCode holds only the last of them. inTableOrder is
// never sorted, which is what makes "the first hall of that id" mean the first row of the table.
struct Registry {
    bool filled = false;
    std::map<std::string, Game::HallPtr> byCode;
    std::map<std::string, Game::HallList> byTypeAndOrderId;
    std::map<std::string, Game::HallList> byTypeAndLevel;
    Game::HallList byLevel;
    Game::HallList inTableOrder;
};
Registry& registry() {
    static Registry r;
    return r;
}

// An id given as a number or as text; NaN for anything else.
double idValue(const rt::Value& id) {
    // 3.7 gives 3, the text "12abc" gives 12 and "abc" gives NaN. NaN equals nothing, so callers
    // can compare the result directly and an unreadable id simply matches no hall.
    if (id.isNumber()) return std::trunc(id.asNumber());
    if (!id.isString()) return NAN;
    const std::string& s = id.asString();
    char* end = nullptr;
    const long long n = std::strtoll(s.c_str(), &end, 10);
    return end == s.c_str() ? NAN : static_cast<double>(n);
}
}  // namespace

const std::map<std::string, Game::HallPtr>* Game::halls() { return registry().filled ? &registry().byCode : nullptr; }

void Game::initHalls() {
    Registry& r = registry();
    if (r.filled) return;
    // Set before the rows are read, so an empty table also counts as filled: halls() then returns
    // an empty map, not null, and the table is not read again until reset().
    r.filled = true;
    for (const rt::Value& row : SetupTables::rows(CommonVariables::Halls)) {
        if (!row.isObject()) continue;
        auto hall = std::make_shared<HallData>(row);
        r.byCode[hall->code()] = hall;
        r.byLevel.push_back(hall);
        r.inTableOrder.push_back(hall);
        r.byTypeAndOrderId[hall->type()].push_back(hall);
        r.byTypeAndLevel[hall->type()].push_back(hall);
    }
    auto byLevel = [](const HallPtr& a, const HallPtr& b) { return a->allowed_level() < b->allowed_level(); };
    // The walk in getMaxAllowedHallByLevel relies on this order. The sort is stable, so halls with
    // equal levels keep their table order: A, B, C with levels 5, 1, 5 become B, A, C.
    std::stable_sort(r.byLevel.begin(), r.byLevel.end(), byLevel);
    for (auto& [type, list] : r.byTypeAndLevel) std::stable_sort(list.begin(), list.end(), byLevel);
    for (auto& [type, list] : r.byTypeAndOrderId)
        std::stable_sort(list.begin(), list.end(),
                         [](const HallPtr& a, const HallPtr& b) { return a->order_id() < b->order_id(); });
}

Game::HallPtr Game::getHallById(const rt::Value& id) {
    const Registry& r = registry();
    const double wanted = idValue(id);
    for (const HallPtr& hall : r.inTableOrder)
        if (hall->id() == wanted) return hall;
    for (const HallPtr& hall : r.inTableOrder)
        if (hall->id() == 1) return hall;
    return nullptr;
}

Game::HallPtr Game::getHallByCode(const std::string& code) {
    const Registry& r = registry();
    if (!r.filled) return nullptr;
    if (auto it = r.byCode.find(code); it != r.byCode.end()) return it->second;
    return getHallById(1);
}

Game::HallList Game::getHallsByType(const std::string& type) {
    const Registry& r = registry();
    // The list is returned as a copy, so a caller may reorder it without disturbing the registry,
    // but the halls in it are the shared ones.
    auto it = r.byTypeAndOrderId.find(type);
    return it == r.byTypeAndOrderId.end() ? HallList{} : it->second;
}

Game::HallPtr Game::getFirstHallByType(const std::string& type) {
    HallList list = getHallsByType(type);
    return list.empty() ? nullptr : list.front();
}

Game::HallPtr Game::getMaxAllowedHallByLevel(int level, const std::string& type) {
    const Registry& r = registry();
    const HallList* list = &r.byLevel;
    if (!type.empty()) {
        auto it = r.byTypeAndLevel.find(type);
        if (it == r.byTypeAndLevel.end()) return nullptr;
        list = &it->second;
    }
    HallPtr last;
    for (const HallPtr& hall : *list) {
        // Disabled halls are skipped before the level test, so a disabled one can neither be
        // chosen nor end the walk. With halls at 1, 5 and 10 of which isAllowedNow refuses only
        // the last, the hall at 5 is returned.
        if (!hall->enabled()) continue;
        if (!hall->isAllowedNow(level)) break;
        last = hall;
    }
    return last;
}

// For a player of level 5 and enabled halls of levels 3, 6 and 8 ahead of the current one, the
// result is 2. The count follows order_id, not level, so a locked hall may come before an open one
// and the loop cannot stop early.
int Game::getLockedHallsCountBeforeCurrent(const std::string& hallCode, const std::string& type) {
    const Registry& r = registry();
    auto current = r.byCode.find(hallCode);
    if (current == r.byCode.end() || !current->second->enabled()) return 0;
    const int level = Framework::user().level();
    int locked = 0;
    for (const HallPtr& hall : getHallsByType(type)) {
        if (hall->code() == hallCode) break;
        if (hall->enabled() && hall->allowed_level() > level) ++locked;
    }
    return locked;
}

void Game::updateBuyedHalls() {
    const Registry& r = registry();
    for (const auto& item : Framework::user().items().list) {
        if (!item || item->code() != "room" || !(item->amount() > 0)) continue;
        const double id = idValue(rt::Value(item->subcode()));
        // There is no break, so every hall sharing the id is marked. Marks are only added here,
        // never taken away.
        for (const HallPtr& hall : r.inTableOrder)
            if (hall->id() == id) hall->setBuyed(true);
    }
}

int Game::getCustomDefaultHallId() {
    int id = 1;
    std::string code;
    const rt::Value start = Settings::GAME_DATA.isObject() ? Settings::GAME_DATA.get("startRoom") : rt::Value();
    if (!start.isNil()) code = start.toString();
    // "newRoom" is read after "startRoom" and replaces it when both are given.
    const rt::Value extra = Settings::ADDITIONAL_DATA();
    if (extra.isObject() && extra.has("newRoom") && !extra.get("newRoom").isNil())
        code = extra.get("newRoom").toString();
    const int level = Framework::user().level();
    if (level > 1 && !code.empty()) {
        HallPtr hall = getHallByCode(code);
        // A special hall is accepted once the player reaches the level of the first special hall
        // by order_id, not that of the hall named. Otherwise the id stays 1.
        if (hall && hall->type() == HallData::TYPE_SPECIAL) {
            HallPtr first = getFirstHallByType(HallData::TYPE_SPECIAL);
            if (first && level >= first->allowed_level()) id = hall->id();
        } else if (hall) {
            id = hall->id();
        }
    }
    return id;
}

void Game::selectHallForLevel(int level) {
    HallPtr hall = getMaxAllowedHallByLevel(level, HallData::TYPE_DEFAULT);
    GameModel* model = GameMembers::model();
    if (model && hall) model->currentHallData = hall;
}

void Game::setDefaultHall() {
    // Comes before the early return, so halls bought since the last call are marked even when the
    // default hall has already been chosen.
    updateBuyedHalls();
    if (isDefaultRoomSet) return;
    isDefaultRoomSet = true;
    const int id = getCustomDefaultHallId();
    // Id 1 doubles as "no particular hall asked for", so it leads to the choice by level instead
    // of to hall 1 itself. If nothing is found, the model keeps the hall it has.
    HallPtr hall =
        id == 1 ? getMaxAllowedHallByLevel(Framework::user().level(), HallData::TYPE_DEFAULT) : getHallById(id);
    GameModel* model = GameMembers::model();
    if (model && hall) model->currentHallData = hall;
}

rt::Value Game::getRoomByHallTypeAndRank(const std::string& type, const std::string& rank) {
    return HallData::roomByHallTypeAndRank(type, rank);
}

rt::Value Game::getBoosterDataById(int id) {
    for (const rt::Value& row : SetupTables::rows(CommonVariables::PowerUps))
        if (row.isObject() && !row.get("id").isNil() && idValue(row.get("id")) == id) return row;
    return rt::Value::null();
}

void Game::reset() {
    noobRoundEnabled = true;
    noobRoundRunning = false;
    isDefaultRoomSet = false;
    // Empties every index, and halls() is null again. A HallPtr held elsewhere, such as the
    // model's current hall, stays valid through its shared ownership.
    registry() = Registry{};
}
