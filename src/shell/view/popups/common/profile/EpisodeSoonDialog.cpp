/*
 * Hides the clip it is given and lets a click on its OK button or backdrop hide it again; show and
 * hide only switch visibility and do nothing without a clip.
 */
#include "view/popups/common/profile/EpisodeSoonDialog.h"

#include "engine/managers/MouseManager.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

EpisodeSoonDialog::EpisodeSoonDialog(std::shared_ptr<rt::vector::Container> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    clip_->setVisible(false);
    auto ok = clip_->getChildByName("btnOk");
    // Keeps the label from becoming the mouse target in place of the button around it.
    if (auto* c = dynamic_cast<rt::vector::Container*>(ok.get()))
        if (auto* label = dynamic_cast<rt::vector::TextField*>(c->getChildByName("btnOkText").get()))
            label->setMouseEnabled(false);
    // The listeners live on the clip's own children, so a strong pointer here would be a cycle
    // that keeps the clip alive.
    std::weak_ptr<rt::vector::Container> weak = clip_;
    auto hideOnClick = [weak](rt::Event&) {
        if (auto c = weak.lock()) c->setVisible(false);
    };
    if (ok) {
        MouseManager::addDefaultMouseListenersForButton(ok, {rt::vector::MouseEvent::CLICK});
        ok->addEventListener(rt::vector::MouseEvent::CLICK, hideOnClick);
    }
    if (auto shadow = clip_->getChildByName("shadow"))
        shadow->addEventListener(rt::vector::MouseEvent::CLICK, hideOnClick);
}

void EpisodeSoonDialog::show() {
    if (clip_) clip_->setVisible(true);
}

void EpisodeSoonDialog::hide() {
    if (clip_) clip_->setVisible(false);
}
