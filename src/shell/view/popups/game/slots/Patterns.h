#pragma once
// The winning patterns of the bingo room with the number of ways to win in
// the current hall, and a check box for whether the player wants to see the
// patterns, kept on the server ("setPatternsState").

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/event/EventDispatcher.h"

class Patterns : public DialogOf<Patterns, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.game::Patterns";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_Patterns";
    static constexpr const char* PICTURE = "cl_variants_default_bingo";
    static constexpr const char* PATTERNS_PAGE = "pagePatterns";
    static constexpr const char* INFO_PAGE = "pageInfo";

    explicit Patterns(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~Patterns() override;

    static void showPatternsDialod(const std::string& page = PATTERNS_PAGE);
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void onShowFunction();
    void initDispatchListeners();
    void updateText(int which);
    void removeDispatchListener();
    void setPatternsState(int state);

    std::string currentPage = PATTERNS_PAGE;

protected:
    // Starts the valentine texts and plays their animation from the start.
    void playValentineAnimation();

private:
    rt::vector::DisplayObjectPtr valentineAnimation() const;
    void stopListening();
    std::vector<rt::ListenerId> valentineListeners_;
    std::weak_ptr<rt::vector::DisplayObject> listenedOn_;
};
