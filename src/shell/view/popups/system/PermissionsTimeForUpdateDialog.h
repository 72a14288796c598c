#pragma once
// The update prompt: an offer that can be declined, or a critical update
// without a close button. The caller sets `critical`, `functionOK` and
// `functionNO` before each showing; "btnUpdateNow" answers as the
// explainers' OK does (see PermissionsDialog).

#include <functional>
#include <memory>
#include <string>

#include "engine/display/DialogOf.h"
#include "view/popups/system/PermissionsDialog.h"

class PermissionsTimeForUpdateDialog : public DialogOf<PermissionsTimeForUpdateDialog, PermissionsDialog> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::PermissionsTimeForUpdateDialog";

    // The update prompt; a critical one offers no close.
    static void ask(bool critical, std::function<void()> update, std::function<void()> close);

    explicit PermissionsTimeForUpdateDialog(bool flag, std::string qualifiedName = QUALIFIED_NAME);

    void show(bool fromPopupManager = false) override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

    bool critical = false;

protected:
    rt::vector::DisplayObjectPtr part(const char* name) const;
};
