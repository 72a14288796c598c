#pragma once
// The product's updating dialog: its background "bg" spans the application's
// width from the left edge when shown and on "fullScreen", and the stage's
// width in design units (at most Scene::WIDTH_169), centred where it first
// stood, on "resize".

#include "view/popups/system/GameUpdatingDialog.h"

class GameUpdatingDialogTandrimo : public GameUpdatingDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::GameUpdatingDialogTandrimo";

    explicit GameUpdatingDialogTandrimo(bool flag);
    ~GameUpdatingDialogTandrimo() override;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void onShowFunction() override;
    void onHide(bool fromPopupManager = false) override;
    void onResize() override;

private:
    void fitToApplication();
    EventToken fullScreenToken_;
    bool listening_ = false;
    double bgWidth0_ = -1, bgX0_ = 0;
};
