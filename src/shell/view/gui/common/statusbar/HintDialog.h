#pragma once
// A bubble under (or over) a status-bar button that says what the button is
// for, hidden again 3000 ms after the last request. The hint and the bubble's
// kind come from the pressed button's name; a name it does not know keeps
// the hint and kind of the request before, until a hide clears them. Built
// with its (empty) layer at construction; the layer takes no taps. The
// product variant (HintDialogTandrimo) is the instance getInstance gives.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/UIContainerDisplayList.h"
#include "rt/core/Runtime.h"
#include "view/popups/PopupTimer.h"

class HintDialog : public UIContainerDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common.statusbar::HintDialog";
    static constexpr double HIDE_MS = 3000;
    static constexpr const char* BUBBLE_NAME = "popupHintMC";

    // The product variant's instance.
    static std::shared_ptr<HintDialog> getInstance();

    explicit HintDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string MOVIE_LIB_NAME() const override { return "StatusBar"; }
    bool interactive() const override { return false; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    void showMessageHintDialog(const rt::vector::DisplayObjectPtr& button);
    // The same for a button of the GPU tree, by its name and its bounds on the stage.
    void showMessageHintDialog(const std::string& name, const rt::Rect& stageBounds);
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    // The hint: a token, or with ifTxtMessage plain text; none after a hide.
    std::optional<std::string> messageTxt;
    bool ifTxtMessage = false;
    const std::string& typeDialogPrefix() const { return typeDialogPrefix_; }
    bool hideTimerRunning() const { return hideHintTimeout_.pending(); }

    // The layer's and the bubbles' symbols (its movie "popups/HintDialog" holds them).
    static const std::vector<std::string>& symbols();

protected:
    // Builds at once when the artwork is there, else when its movie arrives.
    void afterConstruction() override;
    virtual void prepare(const rt::vector::DisplayObjectPtr& button);
    void initHint(const std::string& kind, const std::string& message, const rt::vector::DisplayObjectPtr& button);
    void initHint(const std::string& kind, const std::string& message, const rt::Rect& b);
    void starHideTimeout();
    void clearHideTimeout();
    std::string typeDialogPrefix_;

private:
    PopupTimer hideHintTimeout_;
};
