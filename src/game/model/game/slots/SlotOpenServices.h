#pragma once
// What opening a machine needs of the rest of the game: the online gate, the
// packs registry, the system message box, the busy indicator, the
// application's failure mark of the loading batch and token texts. The gate is
// HttpChecker's and the packs registry is SourcesManager's; the message box,
// the busy indicator and the application object install theirs at start-up.
// The other defaults (kept in tests): no message box or busy action shows, the
// failure mark is kept here and a token's text is the token itself.

#include <functional>
#include <string>
#include <vector>

#include "framework/SeamInstance.h"

class SlotOpenServices : public SeamInstance<SlotOpenServices> {
public:
    // The Yes/No form of the system message box.
    struct YesNo {
        std::string message;
        std::string title;
        std::function<void()> onYes;
        std::function<void()> onNo;
        bool systemColors = false;
        std::string yesLabel;
        std::string noLabel;
    };

    // `connectionAvailable` of the online gate (HttpChecker).
    std::function<bool()> connectionAvailable;
    // `isPackLoaded` of the packs registry: the pack is installed at that version or later.
    std::function<bool(const std::string& pack, int version)> isPackLoaded;
    // `showMessageYesNo` of the system message box.
    std::function<void(const YesNo& box)> showMessageYesNo;
    // `showMessage` of the system message box, one-button form: the button
    // (labelled with the text of buttonToken) runs onOk, a dismissal onClose.
    struct Ok {
        std::string message;
        std::string title;
        std::function<void()> onOk;
        std::function<void()> onClose;
        std::string buttonToken = "ok";
    };
    std::function<void(const Ok& box)> showMessage;
    // The box that tells a load failed, in the localization's words.
    Ok loadFailed() const;
    // The busy indicator's named actions (`GamePreloader`).
    std::function<void(const std::string& action)> showBusy;
    std::function<void(const std::string& action)> hideBusy;
    // `resourcesReady` of the application object: false once a file of the
    // batch being loaded failed.
    std::function<bool()> resourcesReady;
    std::function<void(bool)> setResourcesReady;
    // `T` of the localization.
    std::function<std::string(const std::string& token)> text;

    // The members still holding their stand-in (logged at start in debug builds).
    static std::vector<std::string> unfilled();

private:
    friend class SeamInstance<SlotOpenServices>;
    SlotOpenServices();
};
