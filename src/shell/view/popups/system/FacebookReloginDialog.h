#pragma once
// The social network wants a new login: Continue logs in again, Support opens
// the support dialog, which takes this one's place for good. At most one is
// open however often the network asks; its background spans the application
// (see the double-login dialog's product variant for the same rule).

#include <memory>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "engine/events/EventDispatcher.h"
#include "view/popups/system/BackgroundFit.h"

class FacebookReloginDialog : public DialogOf<FacebookReloginDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::FacebookReloginDialog";
    static constexpr const char* LIBRARY = "Messages";
    static constexpr const char* SUPPORT_DIALOG = "view.popups.system::SupportDialog";

    explicit FacebookReloginDialog(bool flag);
    ~FacebookReloginDialog() override;

    // Called by the popup queue (fromPopupManager) or by an opener: an opener's
    // call while one is open does nothing.
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onShowFunction() override;
    void onResize() override;
    void continuePressed();
    void supportPressed();

    bool dialogShowed = false;

private:
    rt::vector::DisplayObjectPtr part(const char* name) const;
    BackgroundFit fit_;
};
