#include "CompositionRoot.h"

#include "ProductVariants.h"
#include "engine/debug/Debug.h"
#include "framework/SeamList.h"
#include "view/popups/common/InformationPopup.h"
#include "wiring/ApplicationWiring.h"
#include "wiring/BootWiring.h"
#include "wiring/CoreWiring.h"
#include "wiring/EconomyWiring.h"
#include "wiring/LobbyWiring.h"
#include "wiring/MachineWiring.h"
#include "wiring/PromotionsWiring.h"
#include "wiring/SocialWiring.h"
#include "wiring/SystemDialogsWiring.h"

void CompositionRoot::wire(std::function<void()> createApplication) {
    // Lowest layer first; within the shell, each area after the ones it reaches.
    CoreWiring::wire();
    BootWiring::wire(std::move(createApplication));
    LobbyWiring::wire();
    SystemDialogsWiring::wire();
    MachineWiring::wire();
    ApplicationWiring::wire();
    PromotionsWiring::wire();
    EconomyWiring::wire();
    SocialWiring::wire();
    // Dialogs and promotions join their registries from their own files; the
    // product's variants take their bases' places here, before any dialog is
    // made, and the toast answers by its short name.
    ProductVariants::install();
    InformationPopup::install();
}

std::vector<std::string> CompositionRoot::unfilled() { return SeamList::unfilled(); }

void CompositionRoot::reportUnfilled() {
#ifndef NDEBUG
    const std::vector<std::string> names = unfilled();
    if (names.empty()) return;
    std::string line = "CompositionRoot - seams still on their stand-ins:";
    for (const auto& n : names) line += " " + n;
    Debug::log(line);
#endif
}
