#pragma once
// A product variant of a system dialog whose background "bg" follows the
// screen (BackgroundFit): the application's width when shown and on
// "fullScreen", the stage's on "resize".

#include <memory>

#include "rt/vector/Container.h"
#include "view/popups/system/BackgroundFit.h"

template <class Base>
class FullScreenFitted : public Base {
public:
    using Base::Base;

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override {
        Base::initialize(mc, customSprite);
        fit_.forget();
    }
    void onShowFunction() override {
        Base::onShowFunction();
        fit_.follow(*this);
    }
    void onHide(bool fromPopupManager = false) override {
        fit_.stop();
        Base::onHide(fromPopupManager);
    }
    void onResize() override {
        Base::onResize();
        if (this->isVisible()) fit_.toStage(this->MC.list);
    }

private:
    BackgroundFit fit_;
};
