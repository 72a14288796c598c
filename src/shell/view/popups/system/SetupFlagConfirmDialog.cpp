/*
 * Asks the player to keep or change the country flag. Initialization does nearly all the work: it
 * fills the doubled captions, adjusts the change button's label to its text height, adds the
 * user's flag and binds the buttons. Every step after the base call needs the artwork list and is
 * skipped without it.
 */
#include "view/popups/system/SetupFlagConfirmDialog.h"

#include "Framework.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/PopupManager.h"
#include "engine/user/User.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/ChooseCountry.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{SetupFlagConfirmDialog::QUALIFIED_NAME, &SetupFlagConfirmDialog::instance};

SetupFlagConfirmDialog::SetupFlagConfirmDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) { rootFolder = "popups"; }

void SetupFlagConfirmDialog::initialize(const rt::vector::DisplayObjectPtr& mc,
                                        const std::shared_ptr<rt::vector::Container>& customSprite) {
    LeaderboardPopup::initialize(mc, customSprite);
    if (!MC.list) return;
    twin("title", Locale::T("yourFlag"));
    twin("txtContent", Locale::T("confirmYourFlag"));
    twin("txtYes", Locale::T("yes"));
    twin("txtSetupFlag", Locale::T("changeFlag"));
    for (const char* label : {"txtYes", "txtYesColor", "txtSetupFlag", "txtSetupFlagColor"}) passTaps(label);
    if (auto field = std::dynamic_pointer_cast<rt::vector::TextField>(part("txtSetupFlag"))) {
        // The height is measured after the translated text is set above. A height of 37 still
        // counts as one line and gives y 419, while 38 gives 406; the coloured twin must take the
        // same y to stay aligned.
        const double y = field->textHeight() > ONE_LINE_HEIGHT ? TWO_LINES_Y : ONE_LINE_Y;
        field->setY(y);
        if (auto shadow = part("txtSetupFlagColor")) shadow->setY(y);
    }
    if (auto holder = part("flag")) Framework::user().addUserSprite(holder);
    // Yes and the close button share one handler, so dismissing the dialog has the same effect as
    // confirming.
    auto close = bound(&SetupFlagConfirmDialog::close);
    button("btnClosed", close);
    button("btnYes", close);
    button("btnSetupFlag", bound(&SetupFlagConfirmDialog::onSetupFlag));
}

void SetupFlagConfirmDialog::onSetupFlag() {
    PopupManager::showPopup(ChooseCountry::QUALIFIED_NAME);
    hide();
}
