#pragma once
// The product lobby's tables: the dialogs made within a frame budget during the
// start (in order; one class stands twice) and the classes registered with
// the popup queue (in order). The tables are names and options; an entry
// makes (or gives) its one instance through the maker its class joined
// from its own file (DialogClasses); a class the program does not have is a
// PlaceholderDialog under that name.

#include <functional>
#include <string>
#include <vector>

#include "engine/display/UIContainer.h"

class LobbyDialogs {
public:
    struct Entry {
        std::string qualifiedName;
        std::function<UIContainer::Ptr()> instance;
        // Whether the instance is the real class (false: a placeholder).
        bool built = false;
        // Whether the class gives no instance on purpose (no "was not made" error).
        bool givesNone = false;
    };

    static const std::vector<Entry>& dialogList();
    static const std::vector<Entry>& popupRegistrations();
    // The entry of either table with that qualified name, or null.
    static const Entry* find(const std::string& qualifiedName);
};
