/*
 * Connects the hooks used during the start to the functions that serve them. wire() only stores
 * pointers and lambdas, and the stored functions run later, when their owners call them. The
 * groups write to separate slots, so none undoes another's work.
 */
#include "wiring/BootWiring.h"

#include "ApplicationLinks.h"
#include "FWapplication.h"
#include "Font_BigNoodleTitling.h"
#include "FrameworkLinks.h"
#include "controller/mobile/MobileEvents.h"
#include "engine/debug/Debug.h"
#include "engine/display/orientation/AmazonOrientationFix.h"
#include "engine/managers/FontManager.h"
#include "engine/setup/SetupApi.h"
#include "engine/setup/SetupLinks.h"
#include "engine/sound/SoundManager.h"
#include "mobile_boot.h"
#include "model/common/Settings.h"
#include "view/gui/mobile/MobilePopups.h"

void BootWiring::wire(std::function<void()> createApplication) {
    boot();
    if (createApplication) mobile_boot::createApplication = std::move(createApplication);
    setupClient();
    nativeEvents();
    titleFace();
    device();
}

void BootWiring::boot() {
    FrameworkLinks& links = FrameworkLinks::get();
    links.setPreloaderProgress = &mobile_boot::showPreloaderProgress;
    links.removePreloader = &mobile_boot::removePhonePreloader;
    MobilePopups::onSetupErrorFunction = &mobile_boot::onSetupFailed;
}

void BootWiring::setupClient() { Settings::initSetupClient = &SetupApi::init; }

void BootWiring::nativeEvents() {
    // The instance is fetched for the effect of creating it, and its result is dropped. The lambda
    // puts that off until the set-up asks for it.
    SetupLinks::get().startNativeEvents = [] { MobileEvents::getInstance(); };
}

void BootWiring::titleFace() {
    // The start registers the embedded face already, so this only fills in a
    // face a start went without.
    SetupLinks::get().registerApplicationFont = [](const std::string& name) {
        // This test comes before the name is compared, so a registered face of any name returns
        // quietly; the warning is left for names that are neither registered nor the alias.
        if (FontManager::isFontRegistered(name)) return;
        if (name == Font_BigNoodleTitling::ALIAS)
            FontManager::registerApplicationFont(Font_BigNoodleTitling::font(), name);
        else
            Debug::warn("SetupLinks::registerApplicationFont - no font class " + name);
    };
}

void BootWiring::device() {
    // ApplicationWiring::application() fills other members of the same phone group, so neither
    // overwrites the other.
    ApplicationLinks::get().phone.applyAmazonOrientationFix = &AmazonOrientationFix::apply;
    SoundManager::determineSoundsLocale = &FWapplication::runningSoundsLocale;
}
