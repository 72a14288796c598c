#pragma once
// The process-wide queue of registered popups: only the head is on screen,
// the rest wait in order. showPopup puts a popup at the head (the one shown
// is hidden and waits second); pushPopup appends. Every hide of a registered
// dialog brings the head to the screen; when the queue runs empty the cast
// behind the popups is undone on the next frame and
// "FwEventType::POPUPS_LIST_IS_CLEAR" is announced.
//
// Popups are named by qualified class name; a product variant (the base's
// name + the product suffix) is found under its base's name.

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/display/UIContainer.h"

class PopupManager {
public:
    static constexpr int PUSH = 0;
    static constexpr int SHOW = 1;
    using Maker = std::function<UIContainer::Ptr()>;

    // While set, every showPopup appends instead.
    static inline bool pushAllPopups = false;

    static bool isNowPopupDisplayed();
    static bool isEnabled();
    static void init();

    static UIContainer::Ptr getPopup(const std::string& name);
    static std::string getPopupName(const UIContainer& popup);

    // Registers a class (a name already registered is kept): its instance is
    // made now, or, without doInitialize, when it first reaches the head.
    static void addPopup(const std::string& qualifiedName, Maker make, bool doInitialize = true);
    template <class T>
    static void addPopup(bool doInitialize = true) {
        addPopup(
            T::QUALIFIED_NAME, [] { return UIContainer::Ptr(T::template getInstance<T>()); }, doInitialize);
    }

    static void showPopup(const std::string& name, UIContainerDataPtr dialogData = nullptr, bool force = false);
    static void showPopup(const UIContainer& popup, UIContainerDataPtr dialogData = nullptr, bool force = false);
    static void pushPopup(const std::string& name, UIContainerDataPtr dialogData = nullptr);
    static void pushPopup(const UIContainer& popup, UIContainerDataPtr dialogData = nullptr);

    static bool check(const std::string& qualifiedName);
    static bool check(const UIContainer& popup) { return check(popup.qualifiedClassName()); }
    static int getIndex(const std::string& qualifiedName);
    static int getIndex(const UIContainer& popup) { return getIndex(popup.qualifiedClassName()); }

    static void stop(bool hideCurrentPopup = true);
    static void start();
    static void clearDisplayList();
    static void sendActionTypeToCurrentPopup(const std::string& actionType, const rt::Value& event = nullptr);
    static void removePopupFromDisplayList(const std::string& name);
    static void removePopupFromDisplayList(const UIContainer& popup);
    static void checkIsDisplayListEmpty();
    static void hideAllPopups();

    // The queue's names, head first (tests, the debug panel).
    static std::deque<std::string> queue();

    static void reset();

private:
    static std::string registeredName(const std::string& qualifiedName);
    static UIContainer::Ptr instanceOf(const std::string& name);
    static void handOver(const std::string& name, const UIContainerDataPtr& dialogData);
    static void showFirstPopup();
    static void onPopupHide(const std::string& qualifiedName);
};
