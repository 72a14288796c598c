#pragma once
// The drop-down menu of both status bars: the player's block (avatar, name,
// level bar), in a machine the rows back to the lobby and to the paytable,
// and a scrolling list of rows (sounds, support, fan page, language, the
// social connection on phones, full screen and the phone download
// elsewhere). The rows take no taps of their own: the list hands its clicks
// to the row router, which picks the row by the tap's height and acts only
// between the row's button edges. Built on every show, torn down on every
// hide; the touch variant (MenuStatusBarDialogTouch169) is the one in use.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects/ListWithScrolling.h"
#include "view/popups/system/PanelSettings.h"

class MenuStatusBarDialog : public PanelSettings {
public:
    static constexpr const char* QUALIFIED_NAME = "view.gui.common.statusbar::MenuStatusBarDialog";
    static constexpr const char* CLICK_SOUND = "click";

    // The single menu (the touch variant).
    static std::shared_ptr<MenuStatusBarDialog> getInstance();
    // The connect invitation's caption refresh (BeSocial::onSocialNetworkChanged).
    // The connect caption of the menu, when one was made.
    static void refreshMadeMenu();

    explicit MenuStatusBarDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);
    ~MenuStatusBarDialog() override;

    void initClasses() override {}
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void loadButton() override;
    void doBeforeShow() override;
    void doOnShow() override;
    void clickResume() override;
    void clickLanguage() override;
    void clickMobile() override;
    void onHide(bool fromPopupManager = false) override;
    void onResize() override;
    virtual void additionalInit();
    virtual void updatePositions();

    // The connect caption after a network change (BeSocial calls it too).
    void onSocialNetworkChanged();
    void clickFunPage();
    void clickFacebookConnect();
    void clickCrossMenuVelmaran() {}
    // The lobby row: leaves the machine, or logs out to the lobby in the lobby.
    void clickLobby();
    void clickPaytable();
    void clickProfile();
    // The list's click: the row under the tap.
    void onRowClick();
    void disableButton(const rt::vector::DisplayObjectPtr& button);
    void enableButton(const rt::vector::DisplayObjectPtr& button);

    // In the lobby when the model's state is "Lobby" or none is set.
    static bool inLobby();

    rt::vector::DisplayObjectPtr btnFunPage, btnSoundsSettings, btnCrossMenuVelmaran;
    std::shared_ptr<ListWithScrolling> listWithScrolling;
    rt::vector::SpritePtr container;
    std::vector<std::string> array;
    double rowHeight = 57;
    double btnLeftX = 140;
    double btnRightX = 250;
    std::string sizeSuffix;
    int OFFSET_X = 0;
    int OFFSET_Y = 0;

protected:
    // The touch variant rewrites the sub-buttons' captions after a frame change.
    void writeSoundCaptions();
    rt::vector::DisplayObjectPtr lookChild(const char* path) const;

private:
    void refreshConnectCaption();
    void closeFromBackdrop();
    EventToken loggedOutToken_{};
    bool listeningLoggedOut_ = false;
};
