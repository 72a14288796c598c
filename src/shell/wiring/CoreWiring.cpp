/*
 * Joins the engine's lower layers to the framework, game and network code above them, by filling
 * static slots that the lower layers call through. wire() goes through the groups once, and what
 * it stores runs later, on demand. No slot is written by two groups, so the groups do not rely on
 * their order among themselves. Most slots take a function's address; a lambda stands where a
 * value must be read afresh or a call needs fixed arguments.
 */
#include "wiring/CoreWiring.h"

#include "Framework.h"
#include "FrameworkGpu.h"
#include "FrameworkHooks.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "engine/classes/Locale.h"
#include "engine/debug/Exception.h"
#include "engine/display/GpuInputLinks.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/display/scene/Scene.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourceHandlerMakers.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"
#include "engine/mobile/Statistic.h"
#include "engine/scene/SceneLinks.h"
#include "engine/social/SocialLinks.h"
#include "engine/sound/SoundManager.h"
#include "engine/transport/Ping.h"
#include "engine/transport/TransportLinks.h"
#include "engine/utils/CapabilitiesFW.h"
#include "engine/utils/ExternalInterfaceManager.h"
#include "model/common/TimeBonusLinks.h"
#include "model/common/Versions.h"
#include "model/game/slots/HallModel.h"
#include "slots/core/CombinationEngine.h"

void CoreWiring::wire() {
    sourceHandlers();
    gameApi();
    social();
    framework();
    gpuInput();
    // The GPU dialogs' close buttons get the default click handler, which the
    // application sets to the click sound (UIContainerGpu).
    UIContainerGpu::addDefaultMouseListeners = [](const rt::DisplayObjectPtr& button) {
        // CLICK is the sole event in the list, so this call asks for no other default listener on
        // the button.
        MouseManager::addDefaultMouseListenersForButtonGpu(button, {SimpleButtonGpu::CLICK});
    };
    // The sounds the sources load fill the sound manager's records and run the
    // plays that waited for them (SourcesManager).
    SourcesManager::soundRecord = &SoundManager::soundRecord;
    SourcesManager::onSoundLoaded = &SoundManager::onSoundLoaded;
    // The room packs' loading steps (AssetsPacksManager).
    AssetsPacksManager::addLoadingStep = [](int step) { Statistic::addEventToQueue(step, "loading"); };
    // The step number is the caller's, while the "loading" group is fixed here, so the packs'
    // manager need not know how statistics are named.
    scenes();
    engines();
}

// Gives the loader one maker for each kind of source. A new kind needs its slot in
// SourceHandlerMakers and a line here, or the slot stays as it was by default.
void CoreWiring::sourceHandlers() {
    SourceHandlerMakers& m = SourceHandlerMakers::get();
    m.imageByCode = &SourceHandlerRegistry::imageByCode;
    m.imageInVector = &SourceHandlerRegistry::imageInVector;
    m.imageOnGpu = &SourceHandlerRegistry::imageOnGpu;
    m.atf = &SourceHandlerRegistry::atf;
    m.zip = &SourceHandlerRegistry::zip;
    m.xml = &SourceHandlerRegistry::xml;
    m.fnt = &SourceHandlerRegistry::fnt;
    m.sound = &SourceHandlerRegistry::sound;
    m.pack = &SourceHandlerRegistry::pack;
    m.movie = &SourceHandlerRegistry::movie;
    m.movieFont = &SourceHandlerRegistry::movieFont;
}

void CoreWiring::gameApi() {
    // Exception's links are filled in two places: the sending call here, the additional data in
    // framework(). Dropping either group leaves the error reports' links half set.
    Exception::links().callGeneral = &GameApi::sendException;
    Versions::links().getClientVersions = &GameApi::getClientVersions;
}

void CoreWiring::social() {
    SocialLinks& links = SocialLinks::get();
    links.ownUser = &Framework::sharedUser;
    links.callGame = &GameApi::callGame;
    links.callGeneral = &GameApi::callGeneral;
    // Reads the flag at every call. Storing its value instead would freeze it as it stood during
    // wiring.
    links.applicationIsReady = [] { return Framework::applicationIsReady; };
    links.fullscreenModeOff = &Framework::fullscreenModeOff;
    links.makeFacebookProcessor = &SocialNetwork::makeFacebookProcessor;
    // The latency probes pick their game server by the player's network.
    Ping::isFacebook = &SocialNetworkBase::isFacebook;
}

// Some slots go straight to Framework and others to FrameworkHooks, so look at the right-hand side
// before moving a function between the two. A changed signature shows up here as a failed
// assignment, not in the layer that makes the call.
void CoreWiring::framework() {
    TransportLinks::authKey = &FrameworkHooks::authKey;
    TransportLinks::appIsActive = &Framework::appIsActive;
    CapabilitiesFW::stageSize = &FrameworkHooks::stageSize;
    CapabilitiesFW::onDeviceInfoLoaded = &FrameworkHooks::deviceInfoLoaded;
    CapabilitiesFW::onDeviceKnown = &FrameworkHooks::deviceKnown;
    Scene::applicationStage = &FrameworkHooks::applicationStage;
    Statistic::restartIdleWatch = &Framework::updateStatisticTimeout;
    Exception::links().additionalData = &FrameworkHooks::errorAdditionalData;
    ExternalInterfaceManager::onApplicationReady = &Framework::removePreloader;
    // The scenes get this same function in scenes(), so a change to it affects both the sources
    // and the scenes.
    SourcesManager::forcedClean = &FrameworkHooks::forcedClean;
    SourcesManager::registerLibraryClass = &FrameworkHooks::registerLibraryClass;
    SourcesManager::registerApplicationFont = &FrameworkHooks::registerApplicationFont;
    Locale::requestFontMovie = &FrameworkHooks::requestFontMovie;
    // The time bonus reaches the player's data through this group of slots: it reads and writes
    // fields, asks for updates and calls the game without including the framework itself.
    TimeBonusLinks::playerField = &FrameworkHooks::playerField;
    TimeBonusLinks::setPlayerField = &FrameworkHooks::setPlayerField;
    TimeBonusLinks::updatePlayer = &FrameworkHooks::updatePlayer;
    TimeBonusLinks::updateUserData = &FrameworkHooks::updateUserData;
    TimeBonusLinks::callGame = &FrameworkHooks::callGame;
    TimeBonusLinks::addEventToQueue = &FrameworkHooks::addEventToQueue;
}

// All three slots come from FrameworkGpu, which lets the GPU input code ask about textures and
// about the vector layer under the pointer without depending on it.
void CoreWiring::gpuInput() {
    GpuInputLinks::textureStore = &FrameworkGpu::textureStore;
    GpuInputLinks::vectorObjectUnderPointer = &FrameworkGpu::vectorObjectUnderPointer;
    GpuInputLinks::takeDisplayListClicked = &FrameworkGpu::takeDisplayListClicked;
}

void CoreWiring::scenes() {
    SceneLinks& links = SceneLinks::get();
    // Turns the reference from user() into the pointer the slot returns, and asks again at each
    // call, so the scenes do not hold on to a user fetched during wiring.
    links.user = [] { return &Framework::user(); };
    links.currentHallCode = &GameFacade::currentHallCode;
    links.forcedClean = &FrameworkHooks::forcedClean;
}

// The hall model gets its engines through this one maker, which keeps the choice by ID inside
// CombinationEngine.
void CoreWiring::engines() { HallModel::setEngineMaker(&CombinationEngine::getCombinationEngineByID); }
