#pragma once
// What every dialog class writes alike, between it and its base:
// `class BuyFailedDialog : public DialogOf<BuyFailedDialog, PopupDisplayList>`
// gives it the typed getInstance (its product variant when one is
// registered), keeps the base's named getInstance in view, takes the base's
// constructors (so the class initializes `DialogOf(flag, QUALIFIED_NAME)`)
// and answers MOVIE_LIB_NAME with the class's LIBRARY where it names one.
// Its pressButton is the one-action button most dialogs of the vector list
// have.

#include <memory>
#include <string>

#include "engine/display/UIContainer.h"
#include "engine/managers/MouseManager.h"
#include "rt/vector/MouseEvent.h"

template <class Self, class Base>
class DialogOf : public Base {
public:
    using Base::Base;

    static std::shared_ptr<Self> getInstance() { return UIContainer::getInstance<Self>(); }
    using UIContainer::getInstance;
    // The maker a class joins the dialogs by name with, from its own file:
    // `static const DialogClasses::Join joinDialog{X::QUALIFIED_NAME, &X::instance};`
    static UIContainer::Ptr instance() { return getInstance(); }

    // The artwork library: the class's LIBRARY, else its base's.
    std::string MOVIE_LIB_NAME() const override {
        if constexpr (requires { Self::LIBRARY; }) {
            return Self::LIBRARY;
        } else {
            return Base::MOVIE_LIB_NAME();
        }
    }

protected:
    // `button` runs `press` while the dialog lives, with the standard pointer
    // effects, and leaves the dialog open; nothing without a button.
    void pressButton(const rt::vector::DisplayObjectPtr& button, void (Self::*press)()) {
        if (!button) return;
        this->makeButton(button, false);
        MouseManager::addDefaultMouseListenersForButton(button, {rt::vector::MouseEvent::CLICK});
        std::weak_ptr<UIContainer> weak = this->weak_from_this();
        button->addEventListener(rt::vector::MouseEvent::CLICK, [weak, press](rt::Event&) {
            if (auto self = std::static_pointer_cast<Self>(weak.lock())) ((*self).*press)();
        });
    }
};
