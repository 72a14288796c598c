#include "model/game/slots/Game.h"

#include "Framework.h"
#include "GameMembers.h"
#include "controller/game/slots/server/IHttpServer.h"
#include "controller/game/slots/server/ServerUiLinks.h"
#include "engine/data/SharedObjectManager.h"
#include "engine/events/EventDispatcherFW.h"
#include "engine/events/FwEventType.h"
#include "engine/user/User.h"
#include "model/common/Settings.h"
#include "model/game/slots/GameModel.h"
#include "model/game/slots/GameState.h"
#include "model/game/slots/SlotOpenServices.h"
#include "rt/core/StaticState.h"

namespace {
const rt::StaticState::Join joinReset{"Game", &Game::reset};

std::string T(const std::string& token) { return SlotOpenServices::get().text(token); }

bool inState(const char* state) {
    GameModel* model = GameMembers::model();
    return model && model->state() && *model->state() == state;
}
}  // namespace

void Game::reset() {
    noobRoundEnabled = true;
    noobRoundRunning = false;
    isDefaultRoomSet = false;
}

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
    if (ui.timeoutDialogVisible()) ui.hideTimeoutDialog();
}

void Game::handleError(const std::string& code, const std::string& requestName) {
    auto& ui = ServerUiLinks::get();
    if (code == "0110") {
        ui.updateUserData();
    } else if (code == "0111") {
        if (ui.doubleLoginVisible()) return;
        if (!inState(GameState::LOBBY)) ui.exitToLobby();
        ui.hideBusyIndicator();
        ui.showDoubleLogin();
        if (IHttpServer* http = GameMembers::httpServer()) http->stopRequestTimeout();
    } else if (code == "0102") {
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
