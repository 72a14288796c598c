#pragma once
// The slot screen's layers, bottom to top: back animations, the reel field,
// the panels, animations and the swap layer. It stands in for the game view
// until the slot screen is built: it places the field and the panels and
// records the machine animations asked of it (their bundles come with the
// machines' content).

#include <string>
#include <vector>

#include "rt/scene/Sprite.h"

class FieldView;

class GameScreen : public rt::Sprite {
public:
    GameScreen();

    const rt::SpritePtr& backAnimationLayer() const { return back_; }
    const rt::SpritePtr& fieldLayer() const { return field_; }
    const rt::SpritePtr& panelLayer() const { return panels_; }
    const rt::SpritePtr& animationLayer() const { return animations_; }
    const rt::SpritePtr& swapLayer() const { return swap_; }

    // The field onto the field layer; the back-animation layer goes into it.
    void addField(const std::shared_ptr<FieldView>& field);
    // A panel onto the panel layer at a position.
    void addPanel(const rt::DisplayObjectPtr& panel, double x, double y);

    void playWinAnimation(const std::string& name, bool big);
    void playIntrigueAnimation(const std::string& name);
    void playStartRespinAnimation(const std::string& name);
    void playWinRespinAnimation(const std::string& name);
    void playRewindAnimation(const std::string& name);
    void stopAnimation();

    // "win slot_1 big", "intrigue slot_1", "stop", ... in order.
    const std::vector<std::string>& animations() const { return played_; }

private:
    rt::SpritePtr back_, field_, panels_, animations_, swap_;
    std::vector<std::string> played_;
};
