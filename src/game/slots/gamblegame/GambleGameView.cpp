/*
 * Shows the state of GambleGameModel and turns button presses into events, leaving the outcome of
 * a guess to its listeners. The constructor finds the layout's elements and wires the buttons;
 * update() and showWin() then copy the model's figures into the texts. The model is held by
 * reference and must outlive the view.
 */
#include "slots/gamblegame/GambleGameView.h"

#include "engine/debug/Debug.h"
#include "model/generated/BuiltinFiles.h"
#include "rt/event/Event.h"
#include "slots/gamblegame/model/GambleGameModel.h"

std::string GambleGameView::layout() {
    auto f = builtinFile("layout_gamble.json");
    return f ? std::string(*f) : std::string();
}

GambleGameView::GambleGameView(GambleGameModel& model) : UISpriteSB(layout(), true, "gamble"), model_(model) {
    if (!MC) return;
    addChild(MC);
    historyTf = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("historyLbl"));
    if (historyTf) historyTf->setText("");
    if (auto win = getDialogElement("winTable")) win->setVisible(false);
    wire("redBtn", RED_OR_BLACK_CLICK, GambleGameModel::STATE_RED);
    wire("blackBtn", RED_OR_BLACK_CLICK, GambleGameModel::STATE_BLACK);
    wire("collectBtn", COLLECT_CLICK, nullptr);
    wire("closeBtn", CLOSE_CLICK, nullptr);
}

// dispose() empties the list, so a view disposed earlier has nothing left to remove here.
GambleGameView::~GambleGameView() {
    for (auto& [b, id] : buttons_) b->removeEventListener(id);
}

void GambleGameView::wire(const std::string& name, const char* type, const char* state) {
    auto b = getDialogElement(name);
    if (!b) {
        Debug::error("GambleGameView - the layout has no " + name);
        return;
    }
    std::string t = type;
    rt::Value data = state ? rt::Value::object({{"state", state}}) : rt::Value();
    auto id = b->addEventListener(rt::Event::TRIGGERED, [this, t, data](rt::Event&) {
        // Checked at each press, not when wiring, so the buttons work again as soon as the model
        // clears the flag.
        if (model_.waitEndAnim) return;
        dispatchEventWith(t, false, data);
    });
    // The listener captures this, so button and id are kept to remove it before the view is gone.
    buttons_.emplace_back(b, id);
}

void GambleGameView::update() {
    if (auto bank = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("bankLbl")))
        bank->setText(GambleGameModel::amountText(model_.curWin()));
    if (auto next = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("pbankLbl")))
        next->setText(GambleGameModel::amountText(model_.nextWin()));
    // Both depend on isLost alone, so exactly one of the two shows.
    if (auto collect = getDialogElement("collectBtn")) collect->setVisible(!model_.isLost);
    if (auto close = getDialogElement("closeBtn")) close->setVisible(model_.isLost);
}

void GambleGameView::showWin() {
    auto table = getDialogElement("winTable");
    if (!table) return;
    table->setVisible(true);
    // Searched inside the panel, because the main screen uses the same name for the next bank.
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(getDialogElement("pbankLbl", table)))
        tf->setText(GambleGameModel::amountText(model_.curWin()));
}

void GambleGameView::fitStage(double stageWidth, double stageHeight) {
    // Each axis has its own factor, so proportions may change: a 2256 x 600 stage gives 2 and 1.
    setScaleX(stageWidth / WIDTH);
    setScaleY(stageHeight / HEIGHT);
}

void GambleGameView::dispose() {
    for (auto& [b, id] : buttons_) b->removeEventListener(id);
    buttons_.clear();
    historyTf.reset();
    UISpriteSB::dispose();
}
