#pragma once
// The product's updating dialog: its background "bg" spans the application's
// width from the left edge when shown and on "fullScreen", and the stage's
// width in design units (at most Scene::WIDTH_169), centred where it first
// stood, on "resize".

#include "view/popups/system/FullScreenFitted.h"
#include "view/popups/system/GameUpdatingDialog.h"

class GameUpdatingDialogTandrimo : public FullScreenFitted<GameUpdatingDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::GameUpdatingDialogTandrimo";

    explicit GameUpdatingDialogTandrimo(bool flag);
};
