#pragma once
// What every dialog class writes alike, between it and its base:
// `class BuyFailedDialog : public DialogOf<BuyFailedDialog, PopupDisplayList>`
// gives it the typed getInstance (its product variant when one is
// registered), keeps the base's named getInstance in view, takes the base's
// constructors (so the class initializes `DialogOf(flag, QUALIFIED_NAME)`)
// and answers MOVIE_LIB_NAME with the class's LIBRARY where it names one.

#include <memory>
#include <string>

#include "engine/display/UIContainer.h"

template <class Self, class Base>
class DialogOf : public Base {
public:
    using Base::Base;

    static std::shared_ptr<Self> getInstance() { return UIContainer::getInstance<Self>(); }
    using UIContainer::getInstance;

    // The artwork library: the class's LIBRARY, else its base's.
    std::string MOVIE_LIB_NAME() const override {
        if constexpr (requires { Self::LIBRARY; }) {
            return Self::LIBRARY;
        } else {
            return Base::MOVIE_LIB_NAME();
        }
    }
};
