/*
 * Draws a modal purchase sheet and reports one yes-or-no answer. `open` puts it on a system layer,
 * `layout` places the parts and stores the button areas, and pointer or key input is tested
 * against them. The first answer takes the sheet off the layer before the callback runs.
 */
#include "rt/platform/StoreSheet.h"

#include <algorithm>

#include "rt/input/Keyboard.h"

namespace rt {

namespace {

TextFieldPtr label(const std::string& text, uint32_t colour, bool bold) {
    TextFormat f;
    f.font = "_sans";
    f.color = colour;
    f.bold = bold;
    auto t = make<TextField>(100, 20, text, f);
    t->setAutoScale(true);
    t->setTouchable(false);
    return t;
}

void place(const TextFieldPtr& t, const Rect& r, double size) {
    TextFormat f = t->format();
    f.size = size;
    t->setFormat(f);
    t->setPosition(r.x, r.y);
    t->setWidth(r.width);
    t->setHeight(r.height);
}

}  // namespace

// The labels read `words_`, not the parameter, which has already been moved from; `words_` must
// therefore be initialised before them.
StoreSheet::StoreSheet(Words words, Answer answer)
    : words_(std::move(words)),
      answer_(std::move(answer)),
      root_(make<Sprite>()),
      dim_(make<Quad>(1, 1, 0x000000)),
      panel_(make<Quad>(1, 1, 0xf4f4f6)),
      buyFace_(make<Quad>(1, 1, 0x1a73e8)),
      cancelFace_(make<Quad>(1, 1, 0xdadce0)),
      heading_(label(words_.heading, 0x202124, true)),
      product_(label(words_.product, 0x202124, false)),
      price_(label(words_.price, 0x202124, true)),
      buyText_(label(words_.buy, 0xffffff, true)),
      cancelText_(label(words_.cancel, 0x202124, true)) {
    root_->setName("storeSheet");
    dim_->setAlpha(0.55);
    // Children added later draw on top: the dimming first, then the panel, with the button faces
    // before their texts.
    for (const DisplayObjectPtr& o : std::initializer_list<DisplayObjectPtr>{
             dim_, panel_, heading_, product_, price_, cancelFace_, buyFace_, cancelText_, buyText_})
        root_->addChild(o);
}

std::shared_ptr<StoreSheet> StoreSheet::open(SystemLayer& layer, Words words, Answer answer) {
    auto sheet = std::make_shared<StoreSheet>(std::move(words), std::move(answer));
    // A plain pointer, so the layer must outlive the open sheet.
    sheet->layer_ = &layer;
    layer.add(sheet);
    return sheet;
}

void StoreSheet::layout(int width, int height) {
    const double w = width, h = height;
    dim_->setSize(w, h);
    // A sheet of the same shape at every size, as large as a phone's sheet on a 1138 x 640 screen.
    const double k = std::clamp(std::min(w / 1138, h / 640), 0.4, 4.0);
    // The 16 leaves a margin of 8 on each side when the screen is small. At 1138 x 640, `k` is 1
    // and the panel is 600 x 330 at (269, 155).
    const double pw = std::min(w - 16, 600 * k), ph = std::min(h - 16, 330 * k);
    const double px = (w - pw) / 2, py = (h - ph) / 2;
    panel_->setSize(pw, ph);
    panel_->setPosition(px, py);
    const double pad = 24 * k;
    place(heading_, Rect(px + pad, py + pad, pw - 2 * pad, 44 * k), 30 * k);
    place(product_, Rect(px + pad, py + pad + 64 * k, pw - 2 * pad, 60 * k), 26 * k);
    place(price_, Rect(px + pad, py + pad + 130 * k, pw - 2 * pad, 50 * k), 34 * k);
    // Three pads and two equal buttons fill the width: (600 - 72) / 2 = 264, putting cancel at x
    // 293 and buy at 581.
    const double bw = (pw - 3 * pad) / 2, bh = 64 * k, by = py + ph - pad - bh;
    cancel_ = Rect(px + pad, by, bw, bh);
    buy_ = Rect(px + 2 * pad + bw, by, bw, bh);
    cancelFace_->setSize(cancel_.width, cancel_.height);
    cancelFace_->setPosition(cancel_.x, cancel_.y);
    buyFace_->setSize(buy_.width, buy_.height);
    buyFace_->setPosition(buy_.x, buy_.y);
    place(cancelText_, cancel_, 28 * k);
    place(buyText_, buy_, 28 * k);
}

void StoreSheet::pointer(const PointerEvent& e) {
    const int at = buy_.contains(e.x, e.y) ? 1 : cancel_.contains(e.x, e.y) ? 2 : 0;
    switch (e.type) {
        case PointerEvent::Type::Down: pressed_ = at; break;
        case PointerEvent::Type::Move: break;
        case PointerEvent::Type::Up: {
            // A press counts only if it begins and ends on the same button; sliding off or across
            // to the other does nothing.
            const int began = pressed_;
            pressed_ = 0;
            if (at != 0 && at == began) answer(at == 1);
            break;
        }
    }
}

void StoreSheet::keyDown(uint32_t keyCode) {
    if (keyCode == Keyboard::BACK || keyCode == Keyboard::ESCAPE) answer(false);
}

void StoreSheet::answer(bool buy) {
    if (!answer_) return;
    // Taking the callback out first makes a second answer, even one arriving during removal,
    // return at the top.
    Answer done = std::move(answer_);
    answer_ = nullptr;
    // The layer may hold the last reference, so this one keeps the sheet alive until the function
    // ends.
    auto keep = shared_from_this();
    if (layer_) layer_->remove(this);
    layer_ = nullptr;
    done(buy);
}

}  // namespace rt
