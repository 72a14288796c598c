#pragma once
// A notice after a first purchase with an OK button and two arrows whose
// steps a product variant may fill. Built at every show.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class BuyRoomDialog : public DialogOf<BuyRoomDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::BuyRoomDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_BuyRoomDialog";

    explicit BuyRoomDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

protected:
    virtual void onButtonLeftClick() {}
    virtual void onButtonRightClick() {}
};
