#pragma once
// The product's toast kinds: plain, "photo" (a friend's picture; the body
// opens the gift centre unless the text is the hidden-profile notice),
// "return_game" (a play-now button that clears the lobby's popups and the
// whole stack) and item codes (the icon at the frame of that code). Every
// toast has a close button.

#include "view/popups/common/InformationPopup.h"

class InformationPopupTandrimo : public InformationPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common::InformationPopupTandrimo";

    // What the body of a friend's toast opens: the gift centre on its
    // "CollectGift" tab; nothing until it is installed.
    static inline std::function<void(const std::string& tab)> openGiftCenter;

    explicit InformationPopupTandrimo(bool flag);

    void prepare(const std::shared_ptr<rt::vector::Container>& toast, const std::string& typeItem,
                 const std::string& idUser, bool forceShowing) override;
};
