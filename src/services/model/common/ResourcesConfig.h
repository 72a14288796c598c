#pragma once
// The product's resource configuration: artwork library names, the dialog
// placement table (a record per dialog short name, handed out shared), the
// start-up packs, the text filter styles and the default avatars. The tables
// are data (data/builtin/resources_config.json) read on first use. Making the
// one instance, at framework start and before any dialog, registers the
// product's dialog variants and compiled-in symbols, the program's fonts and
// the blend mode "overlay".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/UIParameters.h"
#include "rt/core/Value.h"
#include "rt/filter/FragmentFilter.h"
#include "rt/res/Texture.h"

class ResourcesConfig {
public:
    static constexpr const char* LIB_MESSAGES = "Messages";
    static constexpr const char* LIB_DIALOGS = "Dialogs";
    static constexpr const char* LIB_TUTORIAL = "Tutorial";
    static constexpr const char* LIB_GAME_PANELS = "GamePanels";
    static constexpr const char* LIB_KASSA = "Kassa";
    static constexpr const char* LIB_STATUS_BAR = "StatusBar";
    static constexpr const char* LIB_BINGO = "Bingo";
    static constexpr const char* LIB_BACKGROUND = "Background";
    static constexpr const char* LIB_CHAT = "Chat";
    static constexpr const char* LIB_FRIENDS_POPUP = "FriendsPopup";
    static constexpr const char* LIB_PROFILE = "Profile";
    static constexpr const char* LIB_DAUBERS = "Daubers";
    static constexpr const char* LIB_PROMOS = "Promos";
    static constexpr const char* LIB_LEADER_BOARD = "LeaderBoard";
    static constexpr const char* LIB_MINIGAMES = "Minigames";
    static constexpr const char* LIB_PULL_TABS = "PullTab";
    static constexpr const char* LIB_POPUPS = "Popup";
    static constexpr const char* ALBUM_NAME = "Velmaran HD - Photos";

    // The library of a dialog that names none.
    static std::string DEFAULT_RESOURCE() { return LIB_DIALOGS; }

    struct StartPack {
        std::string name;
        std::string type;
        int version = 1;
        bool loadLocally = false;
    };
    // A class the constructor registers: qualified name (package with dots,
    // "::", name; the bare name without a package) and whether it is an
    // artwork symbol compiled into the program.
    struct RegisteredClass {
        std::string qualifiedName;
        bool symbol = false;
    };

    ResourcesConfig();

    static const std::map<std::string, UIParametersPtr>& dialogsParameters();
    static const std::vector<StartPack>& resourcesForLoading();
    static const std::vector<RegisteredClass>& registeredClasses();
    // Display-list filter styles by key: ordered lists of filter descriptions
    // ({"type": "bevel" / "dropShadow" / "glow", ...}, angles in degrees).
    static const rt::Value& fontStyles();
    // A new GPU text filter for the style, or null.
    static std::shared_ptr<rt::FragmentFilter> getFontStyle(const std::string& key);

    // The default player pictures.
    static rt::TexturePtr avaMale();
    static rt::TexturePtr avaFemale();

    // A hook of the product; nothing here.
    void registerClientClassesAliases() {}

    static void reset();
};
