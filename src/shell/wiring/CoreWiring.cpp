#include "wiring/CoreWiring.h"

#include "Framework.h"
#include "FrameworkGpu.h"
#include "GameApi.h"
#include "GameFacade.h"
#include "SocialNetwork.h"
#include "engine/display/SimpleButtonGpu.h"
#include "engine/display/UIContainerGpu.h"
#include "engine/managers/AssetsPacksManager.h"
#include "engine/managers/MouseManager.h"
#include "engine/managers/assetsloader/SourcesManager.h"
#include "engine/managers/assetsloader/handlers/SourceHandlerRegistry.h"
#include "engine/mobile/Statistic.h"
#include "engine/social/SocialLinks.h"
#include "engine/sound/SoundManager.h"

void CoreWiring::wire() {
    // The core: the sources manager's kinds of handler (SourceHandlerMakers).
    SourceHandlerRegistry::install();
    // The services: the game API behind the error reports and the version
    // check (Exception::links, Versions::links); the social layer's player,
    // game API, readiness, full screen and the probes' network (SocialLinks,
    // Ping); the framework behind the transport, the device data, the error
    // reports' additional data, the sources, the fonts and the time bonuses
    // (TransportLinks, CapabilitiesFW, Scene, Statistic, Exception::links,
    // ExternalInterfaceManager, SourcesManager, Locale, TimeBonusLinks); the
    // GPU controls (GpuInputLinks).
    GameApi::install();
    SocialNetwork::installLinks(SocialLinks::get());
    Framework::installLinks();
    FrameworkGpu::installInputLinks();
    // The GPU dialogs' close buttons get the default click handler, which the
    // application sets to the click sound (UIContainerGpu).
    UIContainerGpu::addDefaultMouseListeners = [](const rt::DisplayObjectPtr& button) {
        MouseManager::addDefaultMouseListenersForButtonGpu(button, {SimpleButtonGpu::CLICK});
    };
    // The sounds the sources load fill the sound manager's records and run the
    // plays that waited for them (SourcesManager).
    SourcesManager::soundRecord = &SoundManager::soundRecord;
    SourcesManager::onSoundLoaded = &SoundManager::onSoundLoaded;
    // The room packs' loading steps (AssetsPacksManager).
    AssetsPacksManager::addLoadingStep = [](int step) { Statistic::addEventToQueue(step, "loading"); };
    // The game: the scenes' player, machine code and forced clean (SceneLinks).
    GameFacade::installLinks();
}
