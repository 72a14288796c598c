#pragma once
// What the device set-up drives of parts that live above it: the native-events
// router, the setup-server client's choice of behaviour, the own player and the
// font manager. Those parts wire these hooks when they exist; until then (and
// in tests) the defaults below record what they are given. reset() restores them.

#include <functional>
#include <string>
#include <vector>

class SetupLinks {
public:
    // `getInstance` of the native-events router `MobileEvents`.
    std::function<void()> startNativeEvents;
    // `init` of the setup-server client (`SetupApi`): it chooses its online or
    // offline behaviour just before the configuration store is replaced.
    std::function<void()> initSetupClient;
    // The own player: no field local, no field updatable after a network change.
    std::function<void()> clearOwnPlayerFieldFlags;
    std::function<void(const std::string& externalId)> initUserVO;
    std::function<void(const std::string& externalId)> reReadUserVO;
    // The own player's `externalID` setter (it also writes the device setting).
    std::function<void(const std::string& externalId)> setOwnPlayerExternalId;
    // `registerApplicationFont` of the font manager.
    std::function<void(const std::string& fontName)> registerApplicationFont;

    static SetupLinks& get();
    static void reset();

    // What the default hooks recorded, in call order ("initUserVO ", "font Font_X", ...).
    static std::vector<std::string>& record();

private:
    SetupLinks();
};
