#pragma once
// The update prompt: an offer that can be declined, or a critical update
// without a close button. The caller sets `critical`, `functionOK` and
// `functionNO` before each showing; OK runs functionOK and then hides, close
// hides and then runs functionNO, and either clears both. Shown directly
// over a dark backdrop, not through the popup queue.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class PermissionsTimeForUpdateDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsTimeForUpdateDialog";

    static std::shared_ptr<PermissionsTimeForUpdateDialog> getInstance() {
        return UIContainer::getInstance<PermissionsTimeForUpdateDialog>();
    }
    template <class T>
    static std::shared_ptr<T> getInstance() {
        return UIContainer::getInstance<T>();
    }
    // The update prompt; a critical one offers no close.
    static void ask(bool critical, std::function<void()> update, std::function<void()> close);

    explicit PermissionsTimeForUpdateDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void showPopup(int showType = 1) override;
    void show(bool fromPopupManager = false) override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void closeBtnHandler(rt::Event& e) override;
    void okPressed();

    bool critical = false;
    std::function<void()> functionOK, functionNO;

protected:
    rt::vector::DisplayObjectPtr part(const char* name) const;
};
