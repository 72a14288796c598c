#include "view/popups/common/GiftCenterDialogTandrimo.h"

// The product's variant joins the class list here; ProductVariants chooses it.
static const LibraryClass::Join joinClass{GiftCenterDialogTandrimo::QUALIFIED_NAME,
                                          &UIContainer::make<GiftCenterDialogTandrimo>};

const GiftCenterDialog::Params& GiftCenterDialogTandrimo::params() const {
    static const Params p = [] {
        Params v;
        v.listWidth = 925, v.listHeight = 490;
        v.rowHeight = 113;
        v.leftMargin = 15;
        v.acceptLit = "acceptText", v.acceptDark = "acceptTextDark";
        v.sendLit = "sendText", v.sendDark = "sendTextDark";
        v.acceptLabels = {"txtBtnAccept"};
        v.avatarWidth = 50, v.avatarGap = 5;
        v.avatarsX = 110, v.avatarsY = 48;
        v.ignoreShift = 30;
        v.shiftPicture = false;
        v.rowScale = 1;
        v.giftPicture = false;
        return v;
    }();
    return p;
}

void GiftCenterDialogTandrimo::prepareDialogView(int linesCounter) {
    GiftCenterDialog::prepareDialogView(linesCounter);
    disableTextFields();
}

// Asks for credits as the send page's request button does, without its click.
void GiftCenterDialogTandrimo::onClickBtnSendGift() { requestHelp("credits"); }
