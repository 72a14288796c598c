#pragma once
// The machines' paytables, one row per machine under the name of the class it
// once was (PaytableDialog<id>SB); a machine without a row shows machine 1's.
// Shows and hides the open machine's paytable on the popup queue.

#include <functional>
#include <map>
#include <string>

#include "engine/display/UIContainer.h"

class PaytableDialogRegistry {
public:
    // The open machine's paytable at the head of the popup queue (registered on its first showing).
    static void showPaytable();
    // Hides the open machine's paytable if it is shown.
    static void hidePaytable();
    // The member id that serves a machine (1 for machines without their own).
    static int memberFor(int gameId);
    static std::string classFor(int gameId);
    // The open machine's id; the game facade's model when unset (tests set it).
    static inline std::function<int()> currentGameId;
    static void reset();

    // The paytables by machine id.
    struct Member {
        std::string qualifiedName;
        std::function<void()> add;
        std::function<UIContainer::Ptr()> instance;
    };
    static const std::map<int, Member>& members();
};
