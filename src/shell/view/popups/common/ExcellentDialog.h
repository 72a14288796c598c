#pragma once
// The confirmation after friends were invited: the artwork's own texts and
// one continue button that closes it.

#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class ExcellentDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::ExcellentDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_ExcellentDialog";

    static std::shared_ptr<ExcellentDialog> getInstance() { return UIContainer::getInstance<ExcellentDialog>(); }
    using UIContainer::getInstance;

    explicit ExcellentDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : PopupDisplayList(flag, std::move(qualifiedName)) {
        sourceClasses = {SYMBOL};
    }

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
};
