#include "view/popups/system/GameUpdatingDialogTandrimo.h"

GameUpdatingDialogTandrimo::GameUpdatingDialogTandrimo(bool flag) : FullScreenFitted(flag, QUALIFIED_NAME) {}
