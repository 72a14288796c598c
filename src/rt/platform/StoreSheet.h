#pragma once
// The store stand-in's purchase confirmation, drawn by the runtime over the
// game as a phone's store sheet comes over an app: what is bought, its price,
// Buy and Cancel. It answers once (Buy, Cancel, or the back key as Cancel)
// and leaves the screen before it answers.

#include <functional>
#include <memory>
#include <string>

#include "rt/engine/SystemLayer.h"
#include "rt/geom/Rect.h"
#include "rt/scene/Quad.h"
#include "rt/text/TextField.h"

namespace rt {

class StoreSheet : public SystemLayer::Panel, public std::enable_shared_from_this<StoreSheet> {
public:
    struct Words {
        std::string heading = "Confirm your purchase";
        std::string product;
        std::string price;
        std::string buy = "Buy";
        std::string cancel = "Cancel";
    };
    using Answer = std::function<void(bool buy)>;

    StoreSheet(Words words, Answer answer);

    // Puts the sheet on the layer; it takes itself off when answered.
    static std::shared_ptr<StoreSheet> open(SystemLayer& layer, Words words, Answer answer);

    const Words& words() const { return words_; }
    // Not answered yet.
    bool waiting() const { return static_cast<bool>(answer_); }
    // Where the two buttons stand, in the target's pixels.
    Rect buyBounds() const { return buy_; }
    Rect cancelBounds() const { return cancel_; }
    void answer(bool buy);

    DisplayObjectPtr node() override { return root_; }
    void layout(int width, int height) override;
    void pointer(const PointerEvent& event) override;
    void keyDown(uint32_t keyCode) override;

private:
    Words words_;
    Answer answer_;
    SystemLayer* layer_ = nullptr;
    SpritePtr root_;
    QuadPtr dim_, panel_, buyFace_, cancelFace_;
    TextFieldPtr heading_, product_, price_, buyText_, cancelText_;
    Rect buy_, cancel_;
    int pressed_ = 0;  // 1 Buy, 2 Cancel: the button a press began on
};

}  // namespace rt
