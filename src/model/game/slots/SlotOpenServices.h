#pragma once
// What opening a machine needs of the rest of the game: the online gate, the
// packs registry, the system message box and token texts. The gate is
// HttpChecker's; the game facade wires the others to the real services; until
// then (and in tests) no pack is installed, no message box shows and a token's
// text is the token itself.

#include <functional>
#include <string>

class SlotOpenServices {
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
    // `T` of the localization.
    std::function<std::string(const std::string& token)> text;

    static SlotOpenServices& get();
    static void reset();

private:
    SlotOpenServices();
};
