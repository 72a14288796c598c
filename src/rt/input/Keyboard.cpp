/*
 * Maps SDL key codes to the Keyboard constants: letters, digits and F-keys by their offset in a
 * contiguous range, the rest one by one, with the left and right modifier keys sharing a code.
 */
#include "rt/input/Keyboard.h"

#include <SDL_keycode.h>

namespace rt {

uint32_t Keyboard::fromSdl(int32_t k) {
    // SDL numbers letter keys by their lower-case character, so SDLK_c, two past SDLK_a, gives 65
    // + 2 = 67, the upper-case code.
    if (k >= SDLK_a && k <= SDLK_z) return A + static_cast<uint32_t>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return NUMBER_0 + static_cast<uint32_t>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return F1 + static_cast<uint32_t>(k - SDLK_F1);
    switch (k) {
        case SDLK_ESCAPE: return BACK;
        case SDLK_AC_BACK: return BACK;
        case SDLK_MENU: return MENU;
        case SDLK_BACKSPACE: return BACKSPACE;
        case SDLK_TAB: return TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return ALTERNATE;
        case SDLK_SPACE: return SPACE;
        case SDLK_LEFT: return LEFT;
        case SDLK_UP: return UP;
        case SDLK_RIGHT: return RIGHT;
        case SDLK_DOWN: return DOWN;
        case SDLK_DELETE: return DELETE;
        default: return 0;
    }
}

}  // namespace rt
