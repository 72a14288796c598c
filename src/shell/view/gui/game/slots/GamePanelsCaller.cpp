#include "view/gui/game/slots/GamePanelsCaller.h"
