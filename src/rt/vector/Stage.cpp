/*
 * Runs the root of the vector display list: input, focus, frame ticks and the composed picture.
 * Pointer and wheel calls find a target with pick(), key calls use focus(), and events are
 * dispatched from there. advanceTime() moves the movie clips on and then sends ENTER_FRAME.
 * render() checks the revision counter; when it has moved, compose() records the parts of the new
 * picture and redraws the rectangles where they differ from the last one, and these are copied
 * into the texture. Listeners may change the tree during a dispatch, so targets are held by shared
 * pointers and looked up again afterwards.
 */
#include "rt/vector/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "rt/core/Log.h"
#include "rt/input/Keyboard.h"
#include "rt/input/Mouse.h"
#include "rt/render/Renderer.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/Revision.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "rt/vector/VectorPainter.h"

namespace rt::vector {

namespace {
// Takes a snapshot, parents before children, that owns its objects: scripts and listeners can then
// add or remove children without disturbing the walk.
void collect(DisplayObject& n, std::vector<DisplayObjectPtr>& clips, std::vector<DisplayObjectPtr>& listeners) {
    if (dynamic_cast<MovieClip*>(&n)) clips.push_back(n.self());
    if (n.hasEventListener(Event::ENTER_FRAME)) listeners.push_back(n.self());
    if (auto* c = dynamic_cast<Container*>(&n))
        for (auto& k : c->children()) collect(*k, clips, listeners);
}

// The object and its ancestors, innermost first, without the stage itself.
std::vector<DisplayObject*> chain(DisplayObject* n) {
    std::vector<DisplayObject*> out;
    for (; n && !dynamic_cast<Stage*>(n); n = n->parent()) out.push_back(n);
    return out;
}

// A hidden, masking or clipped-out object leaves out its whole subtree. Parents go in before their
// children, so the list runs from bottom to top.
void under(DisplayObject& n, const Point& local, std::vector<DisplayObjectPtr>& out) {
    if (!n.visible() || n.isMask() || !n.insideClips(local)) return;
    Point content = n.scrollRect() ? Point(local.x + n.scrollRect()->x, local.y + n.scrollRect()->y) : local;
    if (n.hitContent(content)) out.push_back(n.self());
    if (auto* c = dynamic_cast<Container*>(&n))
        for (auto& k : c->children()) under(*k, k->matrix().inverted().transform(content), out);
}
}  // namespace

// A size of at least 1 keeps the divisions by width and height in exact() defined.
Stage::Stage(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) { setName("stage"); }

void Stage::setSize(int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    if (w == width_ && h == height_) return;
    width_ = w, height_ = h;
    bumpRevision();
    dispatchEventWith(Event::RESIZE);
}

InteractiveObject* Stage::focus() const {
    auto f = focus_.lock();
    // An object that has left this stage reads as no focus, even while focus_ still points to it.
    // The cast below relies on setFocus() storing nothing but InteractiveObjects.
    if (!f || f->stage() != this) return nullptr;
    return static_cast<InteractiveObject*>(f.get());
}

void Stage::setFocus(InteractiveObject* object) {
    if (object && object->stage() != this) object = nullptr;
    // Taken from focus_ and not from focus(), so an object that has already left the stage still
    // gets its FOCUS_OUT.
    auto oldPtr = focus_.lock();
    InteractiveObject* old = static_cast<InteractiveObject*>(oldPtr.get());
    if (old == object) return;
    auto keepOld = strong(old), keepNew = strong(object);
    focus_ = keepNew;
    if (old) {
        FocusEvent e(FocusEvent::FOCUS_OUT, object);
        old->dispatchEvent(e);
    }
    // A FOCUS_OUT listener may have moved the focus again; FOCUS_IN is sent only if the object
    // still has it.
    if (object && focus() == object) {
        FocusEvent e(FocusEvent::FOCUS_IN, old);
        object->dispatchEvent(e);
    }
    // The platform's text entry (composition, soft keyboard) follows the focus.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        auto* tf = dynamic_cast<TextField*>(focus());
        if (tf && tf->isInput())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    bumpRevision();
}

InteractiveObject* Stage::pick(Container& c, const Point& local) {
    if (!c.visible() || c.isMask() || !c.insideClips(local)) return nullptr;
    // A scroll rectangle shifts the content under its window: with its x at 100, local x 10 is
    // content x 110.
    Point content = c.scrollRect() ? Point(local.x + c.scrollRect()->x, local.y + c.scrollRect()->y) : local;
    const auto kids = c.children();
    // The last child is drawn on top, so the search runs backwards and the first hit wins.
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
        DisplayObject& ch = *kids[i];
        if (!ch.visible() || ch.isMask()) continue;
        Point p = ch.matrix().inverted().transform(content);
        if (auto* cc = dynamic_cast<Container*>(&ch)) {
            // With mouseChildren off the container answers for everything inside it; if it is not
            // mouse enabled either, the search goes on to the siblings below.
            if (!cc->mouseChildren()) {
                if (cc->mouseEnabled() && cc->hitDeep(p)) return cc;
                continue;
            }
            if (InteractiveObject* r = pick(*cc, p)) return r;
            continue;
        }
        if (auto* io = dynamic_cast<InteractiveObject*>(&ch)) {
            if (io->mouseEnabled() && io->hitDeep(p)) return io;
            continue;
        }
        // A shape or bitmap makes its container the target.
        if (ch.hitDeep(p)) {
            // When the container cannot be the target, the hit is passed over and lower children
            // are still tried.
            if (c.mouseEnabled() && &c != this) return &c;
        }
    }
    // The container's own drawing lies under its children, so it is tested last.
    if (&c != this && c.mouseEnabled() && c.hitContent(content)) return &c;
    return nullptr;
}

InteractiveObject* Stage::targetAt(double x, double y) { return pick(*this, Point(x, y)); }

bool Stage::objectUnderPoint(double x, double y) const { return const_cast<Stage*>(this)->targetAt(x, y) != nullptr; }

std::vector<DisplayObjectPtr> Stage::getObjectsUnderPoint(const Point& p) {
    std::vector<DisplayObjectPtr> out;
    for (auto& k : children()) under(*k, k->matrix().inverted().transform(p), out);
    return out;
}

// Sends the events of a target change in order: MOUSE_OUT, ROLL_OUT from the inside outwards,
// ROLL_OVER from the outside inwards, MOUSE_OVER. Ancestors common to both targets get no roll
// events: moving between two buttons of one panel rolls out of the first and over the second, and
// the panel hears neither.
void Stage::hover(InteractiveObject* target) {
    auto old = over_.lock();
    DisplayObject* oldRaw = old.get();
    if (oldRaw == target) return;
    auto keep = strong(target);
    // Stored before any dispatch, so a listener that leads back here compares with the new target.
    over_ = keep;
    auto local = [&](DisplayObject* n) { return n->globalToLocal(mouse_); };
    if (oldRaw && oldRaw->stage() == this) {
        MouseEvent out(MouseEvent::MOUSE_OUT, true, mouse_, local(oldRaw), 0, target, buttonDown_);
        oldRaw->dispatchEvent(out);
    }
    // The stage is checked again because a MOUSE_OUT listener may have removed the old target.
    auto oldChain = oldRaw && oldRaw->stage() == this ? chain(oldRaw) : std::vector<DisplayObject*>();
    auto newChain = chain(target);
    for (DisplayObject* n : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), n) != newChain.end()) continue;
        auto k = n->self();
        MouseEvent e(MouseEvent::ROLL_OUT, false, mouse_, local(n), 0, target, buttonDown_);
        n->dispatchEvent(e);
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (std::find(oldChain.begin(), oldChain.end(), *it) != oldChain.end()) continue;
        auto k = (*it)->self();
        MouseEvent e(MouseEvent::ROLL_OVER, false, mouse_, local(*it), 0, oldRaw, buttonDown_);
        (*it)->dispatchEvent(e);
    }
    if (target) {
        MouseEvent over(MouseEvent::MOUSE_OVER, true, mouse_, local(target), 0, oldRaw, buttonDown_);
        target->dispatchEvent(over);
    }
}

void Stage::updateCursor(InteractiveObject* target) {
    std::string want = Mouse::AUTO;
    // The nearest match going up from the target wins, so an input field inside a button shows the
    // text beam and not the hand.
    for (DisplayObject* n = target; n; n = n->parent()) {
        if (auto* tf = dynamic_cast<TextField*>(n); tf && tf->isInput()) {
            want = Mouse::IBEAM;
            break;
        }
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->buttonMode() && s->useHandCursor()) {
            want = Mouse::HAND;
            break;
        }
    }
    if (want == cursor_) return;
    cursor_ = want;
    Mouse::setCursor(want);
}

void Stage::pointer(const PointerEvent& e) {
    // Set first, since hover() builds its events from mouse_.
    mouse_ = Point(e.x, e.y);
    InteractiveObject* target = targetAt(e.x, e.y);
    auto keep = strong(target);
    // With nothing under the pointer the stage itself gets the event.
    DisplayObject* at = target ? static_cast<DisplayObject*>(target) : this;
    auto keepAt = at->self();
    Point local = at->globalToLocal(mouse_);
    using T = PointerEvent::Type;
    switch (e.type) {
        case T::Move: {
            hover(target);
            MouseEvent m(MouseEvent::MOUSE_MOVE, true, mouse_, local, 0, nullptr, buttonDown_);
            at->dispatchEvent(m);
            break;
        }
        case T::Down: {
            // Comes before buttonDown_ is set, so the roll events still report the button as it
            // was before the press.
            hover(target);
            buttonDown_ = true;
            press_ = keepAt;
            // A press on something that does not take the focus clears it, unless that object
            // already has it.
            if (target && target->takesFocus())
                setFocus(target);
            else if (focus() != target)
                setFocus(nullptr);
            MouseEvent d(MouseEvent::MOUSE_DOWN, true, mouse_, local, 0, nullptr, true);
            at->dispatchEvent(d);
            break;
        }
        case T::Up: {
            buttonDown_ = false;
            MouseEvent u(MouseEvent::MOUSE_UP, true, mouse_, local, 0);
            at->dispatchEvent(u);
            auto pressed = press_.lock();
            // Cleared before the events below go out; the local pointer keeps the pressed object
            // alive for them.
            press_.reset();
            // CLICK follows MOUSE_UP and needs press and release on the same object. Otherwise the
            // pressed object, if still on the stage, is told of the release with the pointer in
            // its own coordinates.
            if (pressed && pressed.get() == at) {
                MouseEvent c(MouseEvent::CLICK, true, mouse_, local, 0);
                at->dispatchEvent(c);
            } else if (pressed && pressed->stage() == this) {
                MouseEvent r(MouseEvent::RELEASE_OUTSIDE, true, mouse_, pressed->globalToLocal(mouse_), 0);
                pressed->dispatchEvent(r);
            }
            // Picked again, as the listeners above may have moved or removed what was under the
            // pointer.
            hover(targetAt(e.x, e.y));
            break;
        }
    }
    updateCursor(targetAt(e.x, e.y));
}

void Stage::wheel(double x, double y, int delta) {
    mouse_ = Point(x, y);
    InteractiveObject* target = targetAt(x, y);
    DisplayObject* at = target ? static_cast<DisplayObject*>(target) : this;
    auto keep = at->self();
    MouseEvent w(MouseEvent::MOUSE_WHEEL, true, mouse_, at->globalToLocal(mouse_), delta, nullptr, buttonDown_);
    at->dispatchEvent(w);
}

namespace {
// Shown objects with a tab index that take the focus, in list order.
void collectTabStops(Container& c, std::vector<InteractiveObject*>& out) {
    for (const auto& k : c.children()) {
        // Hiding a container takes its whole subtree out of the tab order; one without a tab index
        // is still searched.
        if (!k->visible()) continue;
        auto* io = dynamic_cast<InteractiveObject*>(k.get());
        if (io && io->tabIndex() >= 0 && io->takesFocus() && io->mouseEnabled()) out.push_back(io);
        if (auto* cc = dynamic_cast<Container*>(k.get())) collectTabStops(*cc, out);
    }
}
}  // namespace

bool Stage::moveFocus(bool backward) {
    std::vector<InteractiveObject*> stops;
    collectTabStops(*this, stops);
    if (stops.empty()) return false;
    // Stable, so equal tab indices keep their list order.
    std::stable_sort(stops.begin(), stops.end(), [](const InteractiveObject* a, const InteractiveObject* b) {
        return a->tabIndex() < b->tabIndex();
    });
    const auto at = std::find(stops.begin(), stops.end(), focus());
    const long n = static_cast<long>(stops.size());
    long next = 0;
    // A focus outside the stops enters at the first one, or at the last going backward. Otherwise
    // the step wraps: with 3 stops, going backward from index 0 gives (0 + 2) % 3 = 2.
    if (at == stops.end())
        next = backward ? n - 1 : 0;
    else
        next = ((at - stops.begin()) + (backward ? n - 1 : 1)) % n;
    setFocus(stops[static_cast<size_t>(next)]);
    return true;
}

bool Stage::keyDown(uint32_t keyCode, bool ctrl, bool shift) {
    // With no tab stops this returns false and the key counts as not handled.
    if (keyCode == Keyboard::TAB && !ctrl) return moveFocus(shift);
    auto* tf = dynamic_cast<TextField*>(focus());
    if (!tf) return false;
    auto keep = tf->self();
    return tf->keyDown(keyCode, ctrl, shift);
}

bool Stage::textInput(const std::string& utf8) {
    auto* tf = dynamic_cast<TextField*>(focus());
    if (!tf || !tf->isInput()) return false;
    auto keep = tf->self();
    return tf->typeText(utf8);
}

// One call is one frame; the elapsed time is not used. Clips move before the ENTER_FRAME listeners
// run, and clips added by a frame script wait for the next call because both lists are already
// taken.
void Stage::advanceTime(double) {
    ++framesUnseen_;
    std::vector<DisplayObjectPtr> clips, listeners;
    for (auto& k : children()) collect(*k, clips, listeners);
    if (hasEventListener(Event::ENTER_FRAME)) listeners.push_back(self());
    // An earlier clip's script may have taken this one off the stage; it then stays on its frame.
    for (auto& c : clips)
        if (c->stage() == this) static_cast<MovieClip*>(c.get())->advanceFrame();
    for (auto& l : listeners) l->dispatchEventWith(Event::ENTER_FRAME);
}

namespace {
using Part = VectorPainter::Part;

// Rectangles that only share an edge or a corner count as touching, so neighbours are merged too.
bool touches(const IntRect& a, const IntRect& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
IntRect unite(const IntRect& a, const IntRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
long long areaOf(const IntRect& r) { return r.empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

// A handful of rectangles: ones that meet become one; past the limit the two
// whose union wastes least are joined.
void addRect(std::vector<IntRect>& rects, IntRect r) {
    if (r.empty()) return;
    // A grown rectangle can reach ones already passed, so the scan restarts after each merge. In
    // the end no two in the list touch.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i)
            if (touches(rects[i], r)) {
                r = unite(r, rects[i]);
                rects.erase(rects.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
    }
    rects.push_back(r);
    constexpr size_t kMaxRects = 6;
    while (rects.size() > kMaxRects) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Two 10 by 10 squares 10 apart in a row waste 300 - 100 - 100 = 100. Listed
                // rectangles never overlap, so waste is not negative and -1 can mean that no pair
                // was seen yet.
                long long waste = areaOf(unite(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
                if (best < 0 || waste < best) best = waste, bi = i, bj = j;
            }
        IntRect u = unite(rects[bi], rects[bj]);
        // bj is the larger index, so it goes first and bi stays valid.
        rects.erase(rects.begin() + static_cast<long>(bj));
        rects.erase(rects.begin() + static_cast<long>(bi));
        addRect(rects, u);
    }
}

// Where two pictures differ: the old and new places of every part that
// changed, moved in the drawing order, came or went.
std::vector<IntRect> changedRects(const std::vector<Part>& before, const std::vector<Part>& now) {
    std::unordered_map<uint64_t, size_t> at;
    at.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) at.emplace(before[i].node, i);
    std::vector<bool> kept(before.size(), false);
    std::vector<IntRect> rects;
    for (size_t i = 0; i < now.size(); ++i) {
        const Part& p = now[i];
        auto it = at.find(p.node);
        if (it != at.end() && !kept[it->second]) {
            size_t j = it->second;
            const Part& o = before[j];
            // The part drawn just before stands for the place in the order, with 0 for none. From
            // A, B, C to A, C, B, both B and C get a new predecessor and are redrawn, while A is
            // kept.
            uint64_t prevNow = i ? now[i - 1].node : 0, prevBefore = j ? before[j - 1].node : 0;
            kept[j] = true;
            if (o.signature == p.signature && o.area.x0 == p.area.x0 && o.area.y0 == p.area.y0 &&
                o.area.x1 == p.area.x1 && o.area.y1 == p.area.y1 && prevNow == prevBefore)
                continue;
            addRect(rects, o.area);
        }
        addRect(rects, p.area);
    }
    for (size_t j = 0; j < before.size(); ++j)
        if (!kept[j]) addRect(rects, before[j].area);
    // A masked or filtered group is composed whole wherever it is touched: a
    // filter's pass near a cut edge would not be the same.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Part& p : now)
            if (p.group)
                for (const IntRect& r : rects)
                    if (!r.intersect(p.area).empty() &&
                        (r.x0 > p.area.x0 || r.y0 > p.area.y0 || r.x1 < p.area.x1 || r.y1 < p.area.y1)) {
                        addRect(rects, p.area);
                        grown = true;
                        break;
                    }
    }
    return rects;
}
}  // namespace

namespace {
// A corner the renderer's float texture coordinates give back as the same
// pixel (v / size * size, in floats); moved outwards until it does.
bool exact(int v, int size) {
    float u = static_cast<float>(static_cast<double>(v) / size);
    return u * static_cast<float>(size) == static_cast<float>(v);
}
// Each loop ends at the picture's edge at the latest, so the result stays within w by h.
IntRect exactCorners(IntRect r, int w, int h) {
    while (r.x0 > 0 && !exact(r.x0, w)) --r.x0;
    while (r.y0 > 0 && !exact(r.y0, h)) --r.y0;
    while (r.x1 < w && !exact(r.x1, w)) ++r.x1;
    while (r.y1 < h && !exact(r.y1, h)) ++r.y1;
    return r;
}
}  // namespace

// Paints all children from the bottom up; the canvas clip set by compose() limits what is written.
void Stage::draw(Canvas& canvas) {
    VectorPainter painter(canvas);
    painter.setBase(Matrix());
    for (auto& k : children()) painter.drawChild(*k, Matrix(), ColorTransform());
}

// Draws twice: first on a measuring canvas that only records the parts, then for real in each
// rectangle that differs from drawn_. Returns those rectangles, and none when the revision moved
// but the picture did not change.
std::vector<IntRect> Stage::compose(bool whole) {
    std::vector<Part> now;
    Canvas probe = Canvas::measuring(width_, height_);
    VectorPainter survey(probe);
    survey.setBase(Matrix());
    survey.recordInto(&now);
    for (auto& k : children()) survey.drawChild(*k, Matrix(), ColorTransform());

    const IntRect all{0, 0, width_, height_};
    std::vector<IntRect> rects;
    if (whole || canvas_.width() != width_ || canvas_.height() != height_) {
        canvas_ = Canvas(width_, height_);
        rects.push_back(all);
    } else {
        for (const IntRect& r : changedRects(drawn_, now))
            if (IntRect c = r.intersect(all); !c.empty()) rects.push_back(c);
    }
    drawn_ = std::move(now);
    for (const IntRect& r : rects) {
        // Cleared first, since blending over the old pixels would leave the previous picture
        // showing through.
        canvas_.clearRect(r);
        canvas_.setClip(r);
        draw(canvas_);
    }
    canvas_.resetClip();
    return rects;
}

PixelBuffer Stage::drawToPixels() {
    // A canvas of its own leaves canvas_ and drawn_ as they are, so the next compose() still
    // compares with what the texture shows.
    Canvas whole(width_, height_);
    draw(whole);
    return whole.toPixels();
}

void Stage::render(Renderer& renderer) {
    bool anything = std::any_of(children().begin(), children().end(), [](auto& c) { return c->visible(); });
    // Leaves framesUnseen_ counting, so a change after a long hidden spell composes the picture
    // whole.
    if (!anything) return;
    bool fresh =
        !texture_ || texture_->data()->pixels.width() != width_ || texture_->data()->pixels.height() != height_;
    // After frames nobody looked at, what changed on the way is not tracked:
    // the picture is composed whole, as if it were the first.
    bool unseen = framesUnseen_ > 1;
    framesUnseen_ = 0;
    if (fresh || drawnRevision_ != revision()) {
        drawnRevision_ = revision();
        lastComposed_ = compose(fresh || unseen);
        if (!lastComposed_.empty()) ++compositions_;
        if (fresh) {
            texture_ = Texture::fromPixels(canvas_.toPixels());
        } else if (!lastComposed_.empty()) {
            TextureData& data = *texture_->data();
            // Only the changed rectangles are copied into the texture's pixels, but they are
            // reported as one rectangle around them all.
            IntRect bound = lastComposed_.front();
            for (const IntRect& r : lastComposed_) {
                canvas_.toPixels(data.pixels, r);
                bound = unite(bound, r);
            }
            data.changedIn(bound.x0, bound.y0, bound.x1 - bound.x0, bound.y1 - bound.y0);
        }
    }
    // Only where something is drawn: the rest of the picture is clear.
    IntRect box;
    // Uses the recorded parts, which stay valid on frames where nothing was composed.
    for (const auto& p : drawn_)
        if (!p.area.empty()) box = box.empty() ? p.area : unite(box, p.area);
    box = box.intersect(IntRect{0, 0, width_, height_});
    if (box.empty()) return;
    box = exactCorners(box, width_, height_);
    DrawQuad q;
    q.pos[0] = Point(box.x0, box.y0), q.pos[1] = Point(box.x1, box.y0), q.pos[2] = Point(box.x1, box.y1),
    q.pos[3] = Point(box.x0, box.y1);
    // The picture is as large as the stage, so texture positions in pixels equal the stage
    // positions.
    for (int i = 0; i < 4; ++i) q.uv[i] = q.pos[i];
    q.texture = texture_->data().get();
    renderer.draw(q);
}

// Drops the stage's references into a subtree. Losing the focus goes through setFocus() and so
// sends FOCUS_OUT, while the hover and press targets are dropped without events. An expired
// pointer counts as outside.
void Stage::forget(const DisplayObject* subtree) {
    auto within = [&](const std::weak_ptr<DisplayObject>& w) {
        auto p = w.lock();
        return p && p->isDescendantOf(subtree);
    };
    if (within(focus_)) setFocus(nullptr);
    if (within(over_)) over_.reset();
    if (within(press_)) press_.reset();
}

}  // namespace rt::vector
