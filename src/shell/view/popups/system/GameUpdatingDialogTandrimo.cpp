#include "view/popups/system/GameUpdatingDialogTandrimo.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{GameUpdatingDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<GameUpdatingDialogTandrimo>};

GameUpdatingDialogTandrimo::GameUpdatingDialogTandrimo(bool flag) : FullScreenFitted(flag, QUALIFIED_NAME) {}
