#include "rt/engine/Engine.h"

#include <SDL.h>

#include "rt/core/Log.h"
#include "rt/engine/VectorLayer.h"
#include "rt/input/Keyboard.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/Mouse.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/render/WindowRenderer.h"
#include "rt/scene/Painter.h"

namespace rt {

namespace {
Engine* currentEngine = nullptr;

SDL_SystemCursor cursorFor(const std::string& kind) {
    if (kind == Mouse::HAND || kind == Mouse::BUTTON) return SDL_SYSTEM_CURSOR_HAND;
    if (kind == Mouse::IBEAM) return SDL_SYSTEM_CURSOR_IBEAM;
    return SDL_SYSTEM_CURSOR_ARROW;
}
}  // namespace

Engine::Engine(Runtime& runtime, const Options& o)
    : runtime_(runtime), headless_(o.headless), stage_(make<Stage>(o.width, o.height, o.color)),
      clock_(std::make_shared<FrameClock>()), touches_(*stage_), router_(touches_) {
    if (!headless_) {
        auto w = std::make_unique<WindowRenderer>(o.title, o.width, o.height);
        if (w->ok()) {
            renderer_ = std::move(w);
            Mouse::setApplier([](const std::string& kind) {
                static SDL_Cursor* cursors[SDL_NUM_SYSTEM_CURSORS] = {};
                SDL_SystemCursor id = cursorFor(kind);
                if (!cursors[id]) cursors[id] = SDL_CreateSystemCursor(id);
                if (cursors[id]) SDL_SetCursor(cursors[id]);
            });
        } else {
            Log::warn("Engine - no window, drawing off screen");
            headless_ = true;
        }
    }
    if (!renderer_) renderer_ = std::make_unique<SoftwareRenderer>(o.width, o.height);
    previous_ = currentEngine;
    currentEngine = this;
}

Engine::~Engine() {
    stop();
    if (!headless_) Mouse::setApplier(nullptr);
    if (currentEngine == this) currentEngine = previous_;
}

Engine* Engine::current() { return currentEngine; }

void Engine::start() {
    if (frameSub_) return;
    frameSub_ = runtime_.onFrame([this](double dt) { frame(dt); });
    if (!headless_) pollSub_ = runtime_.addPoller([this] { pollEvents(); });
}

void Engine::stop() {
    frameSub_.cancel();
    pollSub_.cancel();
}

void Engine::setRoot(std::function<DisplayObjectPtr()> factory) { rootFactory_ = std::move(factory); }

void Engine::setVectorLayer(VectorLayer* layer) {
    vector_ = layer;
    router_.setVectorLayer(layer);
}

void Engine::frame(double seconds) {
    if (rootFactory_) {
        auto factory = std::move(rootFactory_);
        rootFactory_ = nullptr;
        root_ = factory();
        if (root_) stage_->addChild(root_);
        dispatchEventWith(Event::ROOT_CREATED);
    }
    clock_->advanceTime(seconds);
    stage_->advanceTime(seconds);
    render();
}

void Engine::render() {
    renderer_->begin(0xff000000 | stage_->color());
    Painter painter(*renderer_);
    painter.drawNode(*stage_, Matrix());
    if (vector_) vector_->render(*renderer_);
    renderer_->end();
    ++framesDrawn_;
}

PixelBuffer Engine::drawToPixels(double scale) {
    if (scale <= 0) scale = 1;
    int w = std::max(1, static_cast<int>(stage_->stageWidth() * scale));
    int h = std::max(1, static_cast<int>(stage_->stageHeight() * scale));
    SoftwareRenderer off(w, h);
    PixelBuffer out;
    if (!off.ok()) return out;
    off.begin(0xff000000 | stage_->color());
    Painter painter(off);
    painter.drawNode(*stage_, Matrix::scaling(scale, scale));
    if (vector_ && scale == 1) vector_->render(off);
    off.end();
    off.readPixels(out);
    return out;
}

bool Engine::writeScreenshot(const std::string& path) {
    PixelBuffer px = drawToPixels(1);
    if (px.empty() || !px.writePng(path)) {
        Log::error("Engine - cannot write the screenshot " + path);
        return false;
    }
    return true;
}

void Engine::deviceReset() {
    renderer_->releaseTextures();
    stage_->dispatchEventWith(Event::CONTEXT_RESTORED);
}

void Engine::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleSdlEvent(e);
}

void Engine::key(bool down, int32_t sdlKey, uint16_t mods) {
    uint32_t code = Keyboard::fromSdl(sdlKey);
    uint32_t ch = (sdlKey >= 32 && sdlKey < 127) ? static_cast<uint32_t>(sdlKey) : 0;
    KeyboardEvent ev(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code, ch, (mods & KMOD_CTRL) != 0,
                     (mods & KMOD_SHIFT) != 0, (mods & KMOD_ALT) != 0);
    stage_->dispatchEvent(ev);
}

void Engine::handleSdlEvent(const SDL_Event& e) {
    // Window pixels to stage points (they differ on high-density screens).
    auto toStage = [this](int x, int y, double& sx, double& sy) {
        double fx = 1, fy = 1;
        if (auto* w = dynamic_cast<WindowRenderer*>(renderer_.get())) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w->window(), &ww, &wh);
            if (ww > 0 && wh > 0) fx = double(stage_->stageWidth()) / ww, fy = double(stage_->stageHeight()) / wh;
        }
        sx = x * fx;
        sy = y * fy;
    };
    double x = 0, y = 0;
    switch (e.type) {
        case SDL_QUIT: runtime_.stop(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = renderer_->width(), h = renderer_->height();
                if (w > 0 && h > 0) stage_->setSize(w, h);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                touches_.cancelAll();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: deviceReset(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            toStage(e.button.x, e.button.y, x, y);
            router_.mouseDown(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            toStage(e.button.x, e.button.y, x, y);
            router_.mouseUp(x, y);
            break;
        case SDL_MOUSEMOTION:
            toStage(e.motion.x, e.motion.y, x, y);
            router_.mouseMove(x, y);
            break;
        case SDL_KEYDOWN: key(true, e.key.keysym.sym, e.key.keysym.mod); break;
        case SDL_KEYUP: key(false, e.key.keysym.sym, e.key.keysym.mod); break;
        default: break;
    }
}

}  // namespace rt
