/*
 * Reads a text of timed input steps and plays them into an engine as SDL events. parse() builds
 * the list sorted by frame; play() walks it with next_ from a runtime callback, handing steps that
 * are due to feed(). Events go straight to the engine's handler and not through SDL's queue. The
 * sort matters to play(), which stops at the first step that is not yet due.
 */
#include "rt/engine/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "rt/engine/Engine.h"
#include "rt/io/Storage.h"

namespace rt {

namespace {

// Returns 0 for an unknown name, which parse() reports. SDL's codes for letters and digits are
// their lowercase ASCII values, so "A" becomes 'a' and is returned as it is.
int32_t keyNamed(std::string name) {
    // The cast matters: tolower() is undefined for negative values other than EOF, which a plain
    // char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "back") return SDLK_ESCAPE;
    if (name == "enter") return SDLK_RETURN;
    if (name == "space") return SDLK_SPACE;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name[0];
    return 0;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

// On failure the list is left empty, with no steps from the good lines before the bad one.
bool InputScript::parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the text.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string frame;
        if (!(in >> frame)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            steps_.clear();
            return false;
        };
        Step s;
        char* end = nullptr;
        long long f = std::strtoll(frame.c_str(), &end, 10);
        // A leftover character refuses forms such as "12x", which strtoll would read as 12.
        if (*end != 0 || f < 1) return fail("the frame must be a whole number from 1");
        s.frame = static_cast<uint64_t>(f);
        std::string kind;
        if (!(in >> kind)) return fail("a step names what happens");
        if (kind == "key") {
            std::string name;
            // keyNamed() gives 0 for a name it does not know, so the assignment doubles as the
            // test.
            if (!(in >> name) || !(s.key = keyNamed(name))) return fail("unknown key");
            s.kind = Step::Kind::Key;
        } else {
            if (kind == "tap")
                s.kind = Step::Kind::Tap;
            else if (kind == "down")
                s.kind = Step::Kind::Down;
            else if (kind == "move")
                s.kind = Step::Kind::Move;
            else if (kind == "up")
                s.kind = Step::Kind::Up;
            else
                return fail("unknown step \"" + kind + "\"");
            if (!(in >> s.x >> s.y) || s.x < 0 || s.y < 0) return fail("a press needs x and y, not negative");
        }
        std::string extra;
        if (in >> extra) return fail("too much on the line");
        steps_.push_back(s);
    }
    // Lines may come in any order: frames 5, 3, 5 play as 3, 5, 5. The stable sort keeps the two
    // steps of frame 5 as written, which a down followed by an up relies on.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    auto text = Storage::readText(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    return parse(*text, error);
}

void InputScript::feed(Engine& engine, const Step& s) {
    switch (s.kind) {
        // Both events arrive between the same two frames, so no frame is drawn with the press
        // held.
        case Step::Kind::Tap:
            engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, s.x, s.y));
            engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, s.x, s.y));
            break;
        case Step::Kind::Down: engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, s.x, s.y)); break;
        case Step::Kind::Up: engine.handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, s.x, s.y)); break;
        case Step::Kind::Move: {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.which = 0;
            e.motion.x = s.x;
            e.motion.y = s.y;
            engine.handleSdlEvent(e);
            break;
        }
        case Step::Kind::Key: {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = s.key;
            engine.handleSdlEvent(e);
            // The same event is sent again with only its type changed, so the release carries the
            // same key.
            e.type = SDL_KEYUP;
            engine.handleSdlEvent(e);
            break;
        }
    }
}

void InputScript::play(Runtime& runtime, Engine& engine) {
    // Starting over lets a parsed script be played more than once.
    next_ = 0;
    // Heard after the engine has drawn the frame: its steps are handled before
    // the next one, as window events between frames are.
    sub_ = runtime.onFrame([this, &runtime, &engine](double) {
        // Steps at or before this frame are due, so starting at frame 10 feeds those for 1 to 10
        // at once. next_ moves on before feed() runs, so remaining() no longer counts the step
        // being handled.
        uint64_t frame = runtime.frameCount();
        while (next_ < steps_.size() && steps_[next_].frame <= frame) feed(engine, steps_[next_++]);
    });
}

}  // namespace rt
