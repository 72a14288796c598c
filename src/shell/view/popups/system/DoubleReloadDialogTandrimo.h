#pragma once
// The product's double-login dialog: the button reads the token "play"; its
// background "bg" spans the application's width from the left edge when
// shown and on "fullScreen", and the stage's width in design units (at most
// Scene::WIDTH_169), centred where it first stood, on "resize".

#include "view/popups/system/DoubleReloadDialog.h"
#include "view/popups/system/FullScreenFitted.h"

class DoubleReloadDialogTandrimo : public FullScreenFitted<DoubleReloadDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::DoubleReloadDialogTandrimo";

    explicit DoubleReloadDialogTandrimo(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
};
