/*
 * Drives the album's information panel through the clip it is given: show writes the award of the
 * chosen episode into the text and plays the animation, hide and the panel's own clicks put it
 * away again. The award is looked up inside show, so setData has to come first; a code set while
 * the panel is open appears at the next show.
 */
#include "view/popups/common/profile/ProfilePuzzleInfo.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/managers/MouseManager.h"
#include "model/common/CommonVariables.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/MovieClip.h"
#include "rt/vector/TextField.h"

namespace {
// Null when the clip has no such child, so callers test it. The pointer is not an owning one: use
// it at once and don't keep it.
rt::vector::MovieClip* anim(const std::shared_ptr<rt::vector::Container>& clip) {
    return DialogArt::child<rt::vector::MovieClip>(clip, "anim").get();
}
}  // namespace

ProfilePuzzleInfo::ProfilePuzzleInfo(std::shared_ptr<rt::vector::Container> clip, const std::string& hallName)
    : clip_(std::move(clip)) {
    (void)hallName;
    if (!clip_) return;
    clip_->setVisible(false);
    if (auto* a = anim(clip_)) a->gotoAndStop(1);
    // The handler is stored on children of this clip, so a shared pointer here would make the clip
    // keep itself alive. It doesn't capture this either, and so still works if the panel object
    // goes before its clip.
    std::weak_ptr<rt::vector::Container> weak = clip_;
    auto hideOnClick = [weak](rt::Event&) {
        auto c = weak.lock();
        if (!c) return;
        c->setVisible(false);
        if (auto* a = anim(c)) a->gotoAndStop(1);
    };
    for (const char* name : {"btnInfo", "btnClose"})
        if (auto b = clip_->getChildByName(name)) {
            MouseManager::addDefaultMouseListenersForButton(b, {rt::vector::MouseEvent::CLICK});
            b->addEventListener(rt::vector::MouseEvent::CLICK, hideOnClick);
        }
    if (auto shadow = clip_->getChildByName("shadow"))
        shadow->addEventListener(rt::vector::MouseEvent::CLICK, hideOnClick);
}

void ProfilePuzzleInfo::show() {
    if (!clip_) return;
    clip_->setVisible(true);
    if (auto* a = anim(clip_)) a->play();
    // Without the table, the record or its award the text falls back to "+0 " and the label; an
    // award of 5 gives "+5 " and the label.
    const rt::Value record =
        CommonVariables::Collections.isObject() ? CommonVariables::Collections.get(collectionCode_) : rt::Value();
    const rt::Value award = record.isObject() ? record.get("award") : rt::Value();
    if (auto* t = dynamic_cast<rt::vector::TextField*>(clip_->getChildByName("countDailyBonus").get()))
        t->setText("+" + (award.isNull() || award.isUndefined() ? std::string("0") : award.toString()) + " " +
                   Locale::T("dailyBonusText"));
}

void ProfilePuzzleInfo::hide() {
    if (!clip_) return;
    clip_->setVisible(false);
    if (auto* a = anim(clip_)) a->gotoAndStop(1);
}
