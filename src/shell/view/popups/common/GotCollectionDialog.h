#pragma once
// The collection-complete popup: continue, exchange the collection for
// credits, or share it. No control of its look is tied to the three actions
// in this product; it closes through the dialog base's close buttons.

#include <memory>
#include <string>

#include "engine/display/PopupDisplayList.h"

class GotCollectionDialog : public PopupDisplayList {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::GotCollectionDialog";
    static constexpr const char* SYMBOL = "Popup_dialog_GotCollectionDialog";

    static std::shared_ptr<GotCollectionDialog> getInstance() {
        return UIContainer::getInstance<GotCollectionDialog>();
    }
    using UIContainer::getInstance;

    explicit GotCollectionDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME)
        : PopupDisplayList(flag, std::move(qualifiedName)) {
        sourceClasses = {SYMBOL};
    }

    std::string MOVIE_LIB_NAME() const override { return "Popup"; }
    void setData(const std::string& collectionCode) { _collectionCode = collectionCode; }
    const std::string& collectionCode() const { return _collectionCode; }

    void onContinueClick();
    void onExchangeClick();
    void onShareClick();

private:
    std::string _collectionCode;
};
