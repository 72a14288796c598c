#pragma once
// The toasts: short notices stacked near the bottom of the screen that leave
// by themselves, the oldest first (3000 ms after the first arrives, then every
// 2000 ms; a pointer over the stack holds them, leaving it lets the oldest go
// 2000 ms later). At most three are placed, the newest on the base line, the
// others above it; later ones wait unseen below it. A toast closed by one of
// its buttons goes at once, and the others keep leaving on their timers.
// The stack is never queued, casts nothing and has no effects; its container
// is built on the first toast and torn down with the last.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/UIContainerDisplayList.h"
#include "rt/core/Runtime.h"
#include "view/popups/PopupTimer.h"

class InformationPopup : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::InformationPopup";
    static constexpr const char* TOAST_SYMBOL = "cl_InformationPopup";
    static constexpr int MAX_SHOWN = 3;
    static constexpr double BASE_Y = 500;
    static constexpr int FIRST_REMOVAL_MS = 3000;
    static constexpr int NEXT_REMOVAL_MS = 2000;
    static constexpr double MOVE_SECONDS = 0.5;
    static constexpr double TALL_TEXT = 45;

    // The stack (its product variant when registered).
    static std::shared_ptr<InformationPopup> getInstance();
    // A toast of that text on the one stack, when its class is registered.
    static void showText(const std::string& text);
    using UIContainer::getInstance;
    // The toast the scenes show (start-up).
    static void install();
    // What the refill and ask-friends buttons open: the cashier's "coins" tab
    // and the promotion "ask_for_coins"; nothing until those are installed.
    static inline std::function<void()> openCashierCoins;
    static inline std::function<void()> showAskForCoins;

    explicit InformationPopup(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~InformationPopup() override;

    std::string MOVIE_LIB_NAME() const override { return "Messages"; }

    // Adds one toast: a text, or a token array. Nothing for a player without
    // experience points unless forced.
    void showInformationPopup(const rt::Value& message = "", const std::string& typeItem = "",
                              const std::string& idUser = "", bool forceShowing = false, bool useButton = false);
    // Removes the toast holding the pressed button, or the oldest without one.
    void hideInformationPopup(const rt::vector::DisplayObject* pressed = nullptr);
    // Sets a toast up for its kind before it joins the stack.
    virtual void prepare(const std::shared_ptr<rt::vector::Container>& toast, const std::string& typeItem,
                         const std::string& idUser, bool forceShowing);
    void onHide(bool fromPopupManager = false) override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    // The pointer over the stack holds the removals; leaving it schedules one.
    void pointerOver();
    void pointerOut();

    // Runs once after the next removal.
    std::function<void()> customClickFunction;

    // The toasts, the oldest first.
    std::vector<std::shared_ptr<rt::vector::Container>> toasts() const;
    bool removalPending() const;

protected:
    // Makes a child a button whose click runs the handler with the child.
    void onClick(const rt::vector::DisplayObjectPtr& button, std::function<void(rt::vector::DisplayObject*)> handler);
    // The message of a toast as shown.
    std::string shownText(const std::shared_ptr<rt::vector::Container>& toast) const;

private:
    std::shared_ptr<rt::vector::Container> container() const;
    void setButtons(const std::shared_ptr<rt::vector::Container>& toast, bool useButton);
    void schedule(int ms);
    void cancel();
    void reposition();

    PopupTimer timer_;
};
