/*
 * Fills a notice with localized texts and wires its buttons. The base's initialize() runs first,
 * since the lookups that follow all go through MC.list. The arrows call virtual steps that are
 * empty here, so a subclass gives them meaning by overriding them, without wiring anything itself.
 */
#include "view/popups/common/BuyRoomDialog.h"

#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/TextField.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{BuyRoomDialog::QUALIFIED_NAME, &BuyRoomDialog::instance};

BuyRoomDialog::BuyRoomDialog(bool flag, std::string qualifiedName) : DialogOf(flag, std::move(qualifiedName)) {
    sourceClasses = {SYMBOL};
}

void BuyRoomDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                               const std::shared_ptr<rt::vector::Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // A name the art lacks, or one that is not a text field, is passed over, so art with fewer
    // fields still works.
    auto text = [&](const char* name, const char* token) {
        if (auto t = std::dynamic_pointer_cast<rt::vector::TextField>(DialogArt::child(MC.list, name)))
            t->setText(Locale::T(token));
    };
    text("afterFirstPurchaseText", "afterFirstPurchase");
    text("afterFirstPurchaseText2", "afterFirstPurchase");
    text("btnOkText1", "ok");
    text("btnOkText2", "ok");
    // The labels lie over the button; a tap on them is the button's.
    for (const char* name : {"btnOkText1", "btnOkText2"})
        if (auto* label = dynamic_cast<rt::vector::InteractiveObject*>(DialogArt::child(MC.list, name).get()))
            label->setMouseEnabled(false);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // A call through a pointer to a virtual member still picks the override, so a subclass's
    // onButtonLeftClick() runs although the base's is named. The weak pointer keeps a late click
    // from reaching a destroyed dialog.
    auto on = [&](const char* name, void (BuyRoomDialog::*step)()) {
        auto o = DialogArt::child(MC.list, name);
        if (!o) return;
        makeButton(o, false);
        o->addEventListener(rt::vector::MouseEvent::CLICK, [weak, step](rt::Event&) {
            if (auto self = std::static_pointer_cast<BuyRoomDialog>(weak.lock())) ((*self).*step)();
        });
    };
    on("arrowLeft", &BuyRoomDialog::onButtonLeftClick);
    on("arrowRight", &BuyRoomDialog::onButtonRightClick);
    for (const char* name : {"btnClosed", "btnOk"}) makeButton(DialogArt::child(MC.list, name));
}
