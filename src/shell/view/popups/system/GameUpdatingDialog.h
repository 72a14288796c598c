#pragma once
// The game server is being updated: the updating form shows a spinner and no
// button (the player waits; the host page's menu buttons are ignored), the
// updated form a button that closes it on a phone and reloads the page on the
// web, then runs the caller's callback once. Shown above every open popup,
// with the popup layers darkened too.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class GameUpdatingDialog : public DialogOf<GameUpdatingDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::GameUpdatingDialog";
    static constexpr const char* LIBRARY = "Messages";

    explicit GameUpdatingDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void showGameUpdatingMessage();
    void showGameUpdatedMessage(std::function<void()> callback);
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void onShowFunction() override;
    void press();

    std::string title, body;
    bool buttonShown = false, spinnerShown = false;
    std::function<void()> customClickFunction;

protected:
    rt::vector::DisplayObjectPtr part(const char* name) const;

private:
    void showForm(const std::string& titleText, const std::string& bodyText);
    void refresh();
};
