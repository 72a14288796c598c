/*
 * Builds a fixed stack of sprite layers, puts the field and panels onto their layers, and turns
 * each animation request into a line of text in played_ instead of playing it.
 */
#include "slots/game/controller/GameScreen.h"

#include "slots/game/gamefield/FieldView.h"

GameScreen::GameScreen() {
    // The order of this list is the drawing order, since a later child is drawn above an earlier
    // one.
    for (auto* layer : {&back_, &field_, &panels_, &animations_, &swap_}) {
        *layer = rt::make<rt::Sprite>();
        addChild(*layer);
    }
    back_->setName("backAnimationLayer");
    field_->setName("fieldLayer");
    panels_->setName("panelLayer");
    animations_->setName("animationLayer");
    swap_->setName("swapLayer");
}

// The screen keeps its own pointer to back_, so backAnimationLayer() still answers after the field
// has been given the layer.
void GameScreen::addField(const std::shared_ptr<FieldView>& field) {
    field_->addChild(field);
    field->addBackAnimationLayer(back_);
}

void GameScreen::addPanel(const rt::DisplayObjectPtr& panel, double x, double y) {
    panel->setPosition(x, y);
    panels_->addChild(panel);
}

void GameScreen::playWinAnimation(const std::string& name, bool big) { played_.push_back("win " + name + (big ? " big" : "")); }
void GameScreen::playIntrigueAnimation(const std::string& name) { played_.push_back("intrigue " + name); }
void GameScreen::playStartRespinAnimation(const std::string& name) { played_.push_back("respin start " + name); }
void GameScreen::playWinRespinAnimation(const std::string& name) { played_.push_back("respin win " + name); }
void GameScreen::playRewindAnimation(const std::string& name) { played_.push_back("rewind " + name); }
void GameScreen::stopAnimation() { played_.push_back("stop"); }
