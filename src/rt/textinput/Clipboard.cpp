/*
 * Stores each text set in a process-local copy and also hands it to SDL once video is up; reading
 * prefers SDL's text.
 */
#include "rt/textinput/Clipboard.h"

#include <SDL.h>

#include "rt/core/StaticState.h"

namespace rt::textinput {

namespace {
std::string& local() {
    static std::string text;
    return text;
}
bool system() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::setText(const std::string& utf8) {
    local() = utf8;
    if (system()) SDL_SetClipboardText(utf8.c_str());
}

std::string Clipboard::text() {
    if (system()) {
        if (char* t = SDL_GetClipboardText()) {
            std::string s(t);
            SDL_free(t);
            // An empty or failed system read falls through to the local copy.
            if (!s.empty()) return s;
        }
    }
    return local();
}

void Clipboard::reset() { local().clear(); }

static const StaticState::Join joinReset{"rt::textinput::Clipboard", &Clipboard::reset};

}  // namespace rt::textinput
