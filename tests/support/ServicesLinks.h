#pragma once
// The seams below the shell that the services fill in the program's wiring,
// filled the same way for the tests of the layers that do not link the
// shell: the game API behind the error reports and the version check, the
// social layer's player, game API and processors, and the framework's hooks.

#include "Framework.h"
#include "FrameworkHooks.h"
#include "GameApi.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Exception.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialLinks.h"
#include "engine/transport/Ping.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/TimeBonusLinks.h"
#include "model/common/Versions.h"

namespace testsupport {

inline void gameApiLinks() {
    Exception::links().callGeneral = &GameApi::sendException;
    Versions::links().getClientVersions = &GameApi::getClientVersions;
}

inline void socialLinks() {
    SocialLinks& links = SocialLinks::get();
    links.ownUser = &Framework::sharedUser;
    links.callGame = &GameApi::callGame;
    links.callGeneral = &GameApi::callGeneral;
    links.applicationIsReady = [] { return Framework::applicationIsReady; };
    links.fullscreenModeOff = &Framework::fullscreenModeOff;
    links.makeFacebookProcessor = &SocialNetwork::makeFacebookProcessor;
    Ping::isFacebook = &SocialNetworkBase::isFacebook;
}

inline void frameworkLinks() {
    TransportLinks::authKey = &FrameworkHooks::authKey;
    TransportLinks::appIsActive = &Framework::appIsActive;
    CapabilitiesFW::stageSize = &FrameworkHooks::stageSize;
    CapabilitiesFW::onDeviceInfoLoaded = &FrameworkHooks::deviceInfoLoaded;
    CapabilitiesFW::onDeviceKnown = &FrameworkHooks::deviceKnown;
    Scene::applicationStage = &FrameworkHooks::applicationStage;
    Statistic::restartIdleWatch = &Framework::updateStatisticTimeout;
    Exception::links().additionalData = &FrameworkHooks::errorAdditionalData;
    ExternalInterfaceManager::onApplicationReady = &Framework::removePreloader;
    SourcesManager::forcedClean = &FrameworkHooks::forcedClean;
    SourcesManager::registerLibraryClass = &FrameworkHooks::registerLibraryClass;
    SourcesManager::registerApplicationFont = &FrameworkHooks::registerApplicationFont;
    Locale::requestFontMovie = &FrameworkHooks::requestFontMovie;
    TimeBonusLinks::playerField = &FrameworkHooks::playerField;
    TimeBonusLinks::setPlayerField = &FrameworkHooks::setPlayerField;
    TimeBonusLinks::updatePlayer = &FrameworkHooks::updatePlayer;
    TimeBonusLinks::updateUserData = &FrameworkHooks::updateUserData;
    TimeBonusLinks::callGame = &FrameworkHooks::callGame;
    TimeBonusLinks::addEventToQueue = &FrameworkHooks::addEventToQueue;
}

}  // namespace testsupport
