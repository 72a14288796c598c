#pragma once
// The confirmation after friends were invited: the artwork's own texts and
// one continue button that closes it.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class ExcellentDialog : public DialogOf<ExcellentDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::ExcellentDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_ExcellentDialog";

    explicit ExcellentDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : DialogOf(flag, std::move(qualifiedName)) {
        sourceClasses = {SYMBOL};
    }

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
};
