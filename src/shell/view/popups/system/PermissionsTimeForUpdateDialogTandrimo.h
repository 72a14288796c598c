#pragma once
// The product's update prompt: while the stage is windowed its background
// "bg" spans the application's width from x 0; in full screen (always on a
// phone) it is 1100 wide, centred on the application's width. The icon stands
// 20 units left of where the title's centred text begins.

#include "view/popups/system/BackgroundFit.h"
#include "view/popups/system/PermissionsTimeForUpdateDialog.h"

class PermissionsTimeForUpdateDialogTandrimo : public PermissionsTimeForUpdateDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsTimeForUpdateDialogTandrimo";
    static constexpr double FULL_SCREEN_WIDTH = 1100;
    static constexpr double ICON_GAP = 20;

    explicit PermissionsTimeForUpdateDialogTandrimo(bool flag);
    ~PermissionsTimeForUpdateDialogTandrimo() override;

    void onShowFunction() override;
    void onHide(bool fromPopupManager = false) override;

private:
    void fitBackground();
    void placeIcon();
    BackgroundFit fit_;
};
