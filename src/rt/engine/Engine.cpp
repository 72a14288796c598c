/*
 * Runs the display: once started, the runtime's frame event drives frame, which makes a pending
 * root, advances the clock, the stage and the vector layer, then paints or merely walks the tree.
 * Painting goes through two frame records: the new frame is recorded first, compared with the one
 * the target holds, and replayed where they differ. SDL events, polled when there is a window, are
 * turned into stage and renderer positions through pointerMapping and handed to the router, the
 * system layer, the vector layer or the stage. Offscreen pictures are drawn with a renderer of
 * their own and leave the records alone.
 */
#include "rt/engine/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "rt/core/Log.h"
#include "rt/engine/FrameRecord.h"
#include "rt/engine/VectorLayer.h"
#include "rt/input/Keyboard.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/Mouse.h"
#include "rt/render/NullRenderer.h"
#include "rt/render/SoftwareRenderer.h"
#include "rt/render/WindowRenderer.h"
#include "rt/res/Texture.h"
#include "rt/scene/Painter.h"
#include "rt/scene/RenderTexture.h"
#include "rt/ui/Scroller.h"

namespace rt {

namespace {
// Every engine alive, oldest first: engines may go in any order, so the
// current one is always the newest still alive, never one already destroyed.
std::vector<Engine*>& liveEngines() {
    // Built on first use, so it exists whenever the first engine is made. With A, B and C alive,
    // destroying B leaves C current; destroying C then makes it A.
    static std::vector<Engine*> engines;
    return engines;
}

SDL_SystemCursor cursorFor(const std::string& kind) {
    if (kind == Mouse::HAND || kind == Mouse::BUTTON) return SDL_SYSTEM_CURSOR_HAND;
    if (kind == Mouse::IBEAM) return SDL_SYSTEM_CURSOR_IBEAM;
    return SDL_SYSTEM_CURSOR_ARROW;
}
}  // namespace

Engine::Engine(Runtime& runtime, const Options& o)
    : runtime_(runtime),
      headless_(o.headless),
      deviceScreen_(o.deviceScreen),
      stage_(make<Stage>(o.width, o.height, o.color)),
      clock_(std::make_shared<FrameClock>()),
      touches_(*stage_),
      router_(touches_),
      last_(std::make_unique<FrameRecord>()),
      next_(std::make_unique<FrameRecord>()) {
    if (!headless_) {
        auto w = std::make_unique<WindowRenderer>(o.title, o.width, o.height, o.deviceScreen);
        if (w->ok()) {
            renderer_ = std::move(w);
            Mouse::setApplier([](const std::string& kind) {
                // The cursors are made on first use and kept, so going back to a kind makes no new
                // one.
                static SDL_Cursor* cursors[SDL_NUM_SYSTEM_CURSORS] = {};
                SDL_SystemCursor id = cursorFor(kind);
                if (!cursors[id]) cursors[id] = SDL_CreateSystemCursor(id);
                if (cursors[id]) SDL_SetCursor(cursors[id]);
            });
        } else {
            Log::warn("Engine - no window, drawing off screen");
            // From here on the engine counts as headless: start adds no event poller, frames are
            // painted only for readers, and the destructor leaves the cursor applier alone.
            headless_ = true;
        }
    }
    if (!renderer_) renderer_ = std::make_unique<SoftwareRenderer>(o.width, o.height);
    router_.setSystemLayer(&system_);
    system_.setSize(renderer_->width(), renderer_->height());
    liveEngines().push_back(this);
}

Engine::~Engine() {
    // Both subscriptions hold lambdas that capture this, so they are cancelled before anything
    // else is torn down.
    stop();
    if (!headless_) Mouse::setApplier(nullptr);
    auto& engines = liveEngines();
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

Engine* Engine::current() {
    const auto& engines = liveEngines();
    return engines.empty() ? nullptr : engines.back();
}

void Engine::start() {
    // A second start while running would subscribe again and advance each frame twice.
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
    // The layer is not owned: frames, drawing and input use this pointer, so pass null here before
    // the layer is destroyed.
    vector_ = layer;
    router_.setVectorLayer(layer);
}

void Engine::frame(double seconds) {
    if (rootFactory_) {
        // The factory is taken out before it runs, so it is called once, and a setRoot made from
        // inside it is kept for the next frame. The explicit null is needed because a moved-from
        // function is left in an unspecified state.
        auto factory = std::move(rootFactory_);
        rootFactory_ = nullptr;
        root_ = factory();
        if (root_) stage_->addChild(root_);
        // Listeners find the root already on the stage, and hear of it before the clock first
        // advances with it there.
        dispatchEventWith(Event::ROOT_CREATED);
    }
    clock_->advanceTime(seconds);
    stage_->advanceTime(seconds);
    if (vector_) vector_->advanceTime(seconds);
    if (paintsFrames())
        render();
    else
        walk();
}

std::shared_ptr<void> Engine::readFrames() {
    // The handle is a mere token. The engine keeps a weak reference, so the reader ends its
    // reading by dropping the last copy, with no call back to the engine.
    auto handle = std::make_shared<char>(0);
    readers_.push_back(handle);
    return handle;
}

bool Engine::paintsFrames() {
    // Expired handles are cleared here, at the question itself, so a reader that has just gone no
    // longer causes painting.
    std::erase_if(readers_, [](const std::weak_ptr<void>& r) { return r.expired(); });
    return !headless_ || paintEveryFrame_ || !readers_.empty();
}

void Engine::walk() {
    auto start = std::chrono::steady_clock::now();
    // The nodes' own upkeep while drawn (a scroller placing its items, a text
    // laid out) runs as on a painted frame; filters and the vector layer wait
    // for a frame that is read. The last painted record stays what the
    // target holds, so the next paint compares with it.
    NullRenderer none(renderer_->width(), renderer_->height());
    Painter painter(none);
    painter.setWalkOnly(true);
    painter.drawNode(*stage_, stageMatrix());
    renderer_->dropDeadTextures();
    ++framesDrawn_;
    lastRenderMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Engine::render() {
    auto start = std::chrono::steady_clock::now();
    // The alpha is forced to opaque: a stage colour of 0x112233 clears with 0xff112233.
    uint32_t clear = 0xff000000 | stage_->color();
    next_->reset(renderer_->width(), renderer_->height(), clear);
    // The drawing calls go into the record and not to the renderer, so an unchanged frame costs
    // the recording and the comparison but no rasterising.
    drawInto(*next_);
    if (paintEveryFrame_ || repaint_ || !next_->sameAs(*last_)) {
        // Over the last frame still held, only where this one differs.
        std::optional<std::vector<Rect>> changed;
        // A partial paint needs the last picture intact in the target. If a full repaint is due,
        // or the renderer does not keep its frame, changed stays without a value and the whole
        // frame is replayed.
        if (!paintEveryFrame_ && !repaint_ && renderer_->keepsFrame())
            changed = next_->changedSince(*last_, *renderer_);
        if (!changed) {
            renderer_->begin(clear);
            next_->replay(*renderer_);
        } else {
            ++framesPaintedInPart_;
        }
        for (const Rect& area : changed ? *changed : std::vector<Rect>()) {
            renderer_->beginWithin(clear, area);
            // The whole record is replayed once per area, so three changed areas mean three
            // replays.
            next_->replay(*renderer_);
        }
        renderer_->end();
        // Cleared only after painting, so a request for a full repaint lasts until a frame has met
        // it.
        repaint_ = false;
        ++framesPainted_;
        // last_ must describe what the target now holds. The older record becomes next_ and is
        // reset before its next use. When nothing is painted there is no swap, since last_ still
        // matches the target.
        std::swap(last_, next_);
    } else {
        renderer_->dropDeadTextures();
    }
    ++framesDrawn_;
    lastRenderMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Matrix Engine::stageMatrix() const {
    // An empty viewport or a stage without size gives the identity, which also keeps the division
    // below from dividing by zero. Otherwise a viewport 500 wide over a stage 1000 wide scales by
    // 0.5.
    if (viewport_.isEmpty() || stage_->stageWidth() <= 0 || stage_->stageHeight() <= 0) return Matrix();
    return Matrix::translation(viewport_.x, viewport_.y) *
           Matrix::scaling(viewport_.width / stage_->stageWidth(), viewport_.height / stage_->stageHeight());
}

void Engine::drawInto(Renderer& target) {
    Painter painter(target);
    // The order is the stacking: the stage lowest, the vector layer over it, the system layer on
    // top.
    painter.drawNode(*stage_, stageMatrix());
    if (vector_) vector_->render(target);
    system_.draw(painter, target.width(), target.height());
}

PixelBuffer Engine::drawToPixels(double scale) { return drawOffscreen(scale, true); }

PixelBuffer Engine::drawStage(double scale) { return drawOffscreen(scale, false); }

PixelBuffer Engine::drawOffscreen(double scale, bool withLayers) {
    if (scale <= 0) scale = 1;
    // Fractions are cut off and a side is at least one pixel: 1138 at scale 0.1 gives 113.
    int w = std::max(1, static_cast<int>(stage_->stageWidth() * scale));
    int h = std::max(1, static_cast<int>(stage_->stageHeight() * scale));
    SoftwareRenderer off(w, h);
    PixelBuffer out;
    // The buffer returned here is still empty, which stageTexture and writeScreenshot test for to
    // notice the failure.
    if (!off.ok()) return out;
    off.begin(0xff000000 | stage_->color());
    Painter painter(off);
    painter.drawNode(*stage_, Matrix::scaling(scale, scale));
    // The layers above the GPU tree are drawn at the stage's own size only.
    if (withLayers && scale == 1) {
        if (vector_) vector_->render(off);
        system_.draw(painter, w, h);
    }
    off.end();
    off.readPixels(out);
    return out;
}

namespace {
// Each output pixel the average of the input pixels it covers (premultiplied).
PixelBuffer reduce(const PixelBuffer& in, int w, int h) {
    PixelBuffer out(w, h);
    double fx = double(in.width()) / w, fy = double(in.height()) / h;
    for (int y = 0; y < h; ++y) {
        // The covered span runs from y0 up to but not including y1. Reducing 5 rows to 2 gives a
        // factor of 2.5, so row 0 takes input rows 0 and 1, and row 1 takes 2 to 4. The span holds
        // at least one row, even when the output is larger than the input.
        int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
        for (int x = 0; x < w; ++x) {
            int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < y1 && sy < in.height(); ++sy)
                for (int sx = x0; sx < x1 && sx < in.width(); ++sx, ++n) {
                    uint32_t p = in.pixel(sx, sy);
                    double a = (p >> 24) / 255.0;
                    // Colours are weighted by alpha so that transparent pixels do not tint the
                    // result. An opaque pixel with red 255 beside a fully transparent one gives
                    // red 255 / 1 = 255 and alpha 1 / 2 * 255, rounded to 128.
                    acc[0] += ((p >> 16) & 0xff) * a, acc[1] += ((p >> 8) & 0xff) * a, acc[2] += (p & 0xff) * a;
                    acc[3] += a;
                }
            // Without any alpha there is no colour to divide out, so the output pixel stays as the
            // new buffer had it.
            if (n == 0 || acc[3] <= 0) continue;
            auto c = [&](int i) { return static_cast<uint32_t>(std::lround(acc[i] / acc[3])) & 0xff; };
            uint32_t a = static_cast<uint32_t>(std::lround(acc[3] / n * 255)) & 0xff;
            out.setPixel(x, y, (a << 24) | (c(0) << 16) | (c(1) << 8) | c(2));
        }
    }
    return out;
}
}  // namespace

TexturePtr Engine::stageTexture(double scale) {
    if (scale <= 0) scale = 0.5;
    PixelBuffer full = drawStage(1);
    if (full.empty()) return nullptr;
    int w = std::max(1, static_cast<int>(full.width() * scale));
    int h = std::max(1, static_cast<int>(full.height() * scale));
    // At full size the pixels are handed over as they are, without a pass through reduce.
    return Texture::fromPixels(w == full.width() && h == full.height() ? std::move(full) : reduce(full, w, h));
}

bool Engine::writeScreenshot(const std::string& path) {
    PixelBuffer px = drawToPixels(1);
    if (px.empty() || !px.writePng(path)) {
        Log::error("Engine - cannot write the screenshot " + path);
        return false;
    }
    return true;
}

bool Engine::setFullScreen(bool on) {
    auto* w = dynamic_cast<WindowRenderer*>(renderer_.get());
    if (!w) return true;  // off screen there is nothing to change
    // A phone's full screen only hides its system bars, which the window has
    // not; asking SDL anyway gives it the monitor's size while, without a
    // window manager, the window keeps its own, and the picture slips.
    if (deviceScreen_) return true;
    // Read before the switch, because afterwards SDL may report the full screen size, and the
    // fallback below needs the old one.
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(w->window(), &windowW, &windowH);
    if (SDL_SetWindowFullscreen(w->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!on || w->coversDisplay()) return true;
    // The window system kept the window's size (no window manager): SDL would
    // draw for the monitor into the smaller window, so the window stays a
    // window and the stage takes its size again at once.
    SDL_SetWindowFullscreen(w->window(), 0);
    SDL_SetWindowSize(w->window(), windowW, windowH);
    Log::warn("Engine - the window system left the window at its size; it stays a window");
    const int sw = renderer_->width(), sh = renderer_->height();
    if (sw > 0 && sh > 0) {
        stage_->setSize(sw, sh);
        dispatchEventWith(WINDOW_RESIZED, false, Value::object({{"width", sw}, {"height", sh}}));
    }
    return false;
}

void Engine::deviceReset() {
    // The commands may be the same as before the reset, and without this flag the comparison in
    // render would then skip the painting. The GPU copies go before the render textures are
    // redrawn, and the stage is told last, so its listeners run after the restoring.
    repaint_ = true;
    renderer_->releaseTextures();
    RenderTexture::restoreAll();
    stage_->dispatchEventWith(Event::CONTEXT_RESTORED);
}

void Engine::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleSdlEvent(e);
}

void Engine::key(bool down, int32_t sdlKey, uint16_t mods) {
    uint32_t code = Keyboard::fromSdl(sdlKey);
    // Printable ASCII keys, 32 to 126, carry their own code as the character, and other keys carry
    // 0. SDL's key symbol ignores Shift, so the A key gives 97 with or without it.
    uint32_t ch = (sdlKey >= 32 && sdlKey < 127) ? static_cast<uint32_t>(sdlKey) : 0;
    // A system sheet keeps the keys while it is up.
    if (system_.active()) {
        if (down) system_.keyDown(code);
        return;
    }
    // A focused vector text field keeps its editing keys.
    if (down && vector_ && vector_->keyDown(code, (mods & KMOD_CTRL) != 0, (mods & KMOD_SHIFT) != 0)) return;
    KeyboardEvent ev(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code, ch, (mods & KMOD_CTRL) != 0,
                     (mods & KMOD_SHIFT) != 0, (mods & KMOD_ALT) != 0);
    stage_->dispatchEvent(ev);
}

PointerMapping Engine::pointerMapping() const {
    // Put together afresh at each call, so a resize or a new viewport counts from the next pointer
    // event on.
    PointerMapping m;
    m.outputWidth = renderer_->width();
    m.outputHeight = renderer_->height();
    m.windowWidth = m.outputWidth, m.windowHeight = m.outputHeight;  // off screen: no window units
    if (auto* w = dynamic_cast<WindowRenderer*>(renderer_.get())) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w->window(), &ww, &wh);
        m.windowWidth = ww, m.windowHeight = wh;
        // SDL hands a scaled window's pointer positions over in device pixels already.
        if (w->scaled()) m.windowWidth = m.outputWidth, m.windowHeight = m.outputHeight;
    }
    m.viewport = viewport_;
    m.stageWidth = stage_->stageWidth();
    m.stageHeight = stage_->stageHeight();
    return m;
}

bool Engine::wheel(const Point& stagePoint, int delta) {
    // The search climbs from the object hit through its parents. The nearest scroller decides the
    // result: if it returns false, scrollers further out are not asked.
    for (DisplayObject* o = stage_->hitTest(stagePoint); o; o = o->parent())
        if (auto* scroller = dynamic_cast<Scroller*>(o)) return scroller->wheel(delta);
    return false;
}

void Engine::pointerDown(const PointerMapping::Place& at, int id) {
    double x = at.native.x, y = at.native.y;
    // Listeners are told before the router sees the press, with the position in renderer pixels.
    // Mouse and finger presses both come through here.
    dispatchEventWith(POINTER_DOWN, false,
                      Value::object({{"x", x}, {"y", y}, {"onObject", vector_ && vector_->objectUnderPoint(x, y)}}));
    router_.pointer({PointerEvent::Type::Down, x, y, id}, at.stage);
}

void Engine::finger(int type, int64_t fingerId, float fx, float fy) {
    // Finger positions come as parts of the window (0..1).
    PointerMapping::Place at = pointerMapping().fromFraction(fx, fy);
    auto it = fingers_.find(fingerId);
    if (type == SDL_FINGERDOWN) {
        if (it == fingers_.end()) {
            // Ids are reused: with fingers 1 and 2 down, lifting 1 gives the next finger id 1
            // again. A repeated down event for a known finger keeps its id.
            int id = 1;  // the smallest free one
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; })) ++id;
            it = fingers_.emplace(fingerId, id).first;
        }
        pointerDown(at, it->second);
        return;
    }
    if (it == fingers_.end()) return;  // a finger that went down before we listened
    // The id is copied first, as erasing the entry on an up event invalidates the iterator.
    int id = it->second;
    if (type == SDL_FINGERUP) fingers_.erase(it);
    auto kind = type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move;
    router_.pointer({kind, at.native.x, at.native.y, id}, at.stage);
}

void Engine::handleSdlEvent(const SDL_Event& e) {
    auto mouse = [this](PointerEvent::Type kind, int x, int y) {
        PointerMapping::Place at = pointerMapping().fromWindow(x, y);
        if (kind == PointerEvent::Type::Down)
            pointerDown(at, TouchProcessor::MOUSE);
        else
            router_.pointer({kind, at.native.x, at.native.y, TouchProcessor::MOUSE}, at.stage);
    };
    switch (e.type) {
        case SDL_QUIT: runtime_.stop(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = renderer_->width(), h = renderer_->height();
                // The stage and the system layer get their new size before the event goes out, so
                // listeners can already read it. A size of zero neither reaches the stage nor
                // raises the event.
                if (w > 0 && h > 0) stage_->setSize(w, h);
                system_.setSize(w, h);
                if (w > 0 && h > 0)
                    dispatchEventWith(WINDOW_RESIZED, false, Value::object({{"width", w}, {"height", h}}));
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window's content may be lost although the commands have not changed, so the
                // next painted frame must be a full one.
                repaint_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases may go unseen while another window has the focus, so touches in
                // progress are cancelled here. With the ids forgotten, further moves of those
                // fingers are ignored until they go down again.
                touches_.cancelAll();
                fingers_.clear();
                dispatchEventWith(WINDOW_FOCUS, false, false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                dispatchEventWith(WINDOW_FOCUS, false, true);
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: deviceReset(); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(e.type, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y); break;
        // SDL also reports a finger as the mouse; the finger events serve.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse(PointerEvent::Type::Down, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse(PointerEvent::Type::Up, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse(PointerEvent::Type::Move, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL: {
            // While a system sheet is up the wheel moves nothing beneath it.
            if (system_.active()) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float lx = static_cast<float>(mx), ly = static_cast<float>(my);
            auto* w = dynamic_cast<WindowRenderer*>(renderer_.get());
            // SDL_GetMouseState answers in window units, whereas mouse events of a scaled window
            // arrive already converted. This brings the position to the same units, which
            // pointerMapping expects.
            if (w && w->scaled()) SDL_RenderWindowToLogical(w->sdl(), mx, my, &lx, &ly);
            PointerMapping::Place at = pointerMapping().fromWindow(lx, ly);
            // The vector layer lies above the stage, so an object of it under the pointer takes
            // the wheel before the stage's scrollers.
            if (vector_ && vector_->objectUnderPoint(at.native.x, at.native.y))
                vector_->wheel(at.native.x, at.native.y, e.wheel.y);
            else
                wheel(at.stage, e.wheel.y);
            break;
        }
        case SDL_TEXTINPUT:
            if (vector_ && !system_.active()) vector_->textInput(e.text.text);
            break;
        case SDL_KEYDOWN: key(true, e.key.keysym.sym, e.key.keysym.mod); break;
        case SDL_KEYUP: key(false, e.key.keysym.sym, e.key.keysym.mod); break;
        default: break;
    }
}

}  // namespace rt
