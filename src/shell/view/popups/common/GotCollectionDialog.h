#pragma once
// The collection-complete popup: continue, exchange the collection for
// credits, or share it. No control of its look is tied to the three actions
// in this product; it closes through the dialog base's close buttons.

#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"

class GotCollectionDialog : public DialogOf<GotCollectionDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::GotCollectionDialog";
    static constexpr const char* LIBRARY = "Popup";
    static constexpr const char* SYMBOL = "Popup_dialog_GotCollectionDialog";

    explicit GotCollectionDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : DialogOf(flag, std::move(qualifiedName)) {
        sourceClasses = {SYMBOL};
    }

    void setData(const std::string& collectionCode) { _collectionCode = collectionCode; }
    const std::string& collectionCode() const { return _collectionCode; }

    void onContinueClick();
    void onExchangeClick();
    void onShareClick();

private:
    std::string _collectionCode;
};
