#pragma once
// The product's language chooser: its own order of the known languages, the
// rows packed without gaps straight into the look's "container", and "ok" on
// the first Done label.

#include "view/popups/system/ChooseLanguageDialog.h"

class ChooseLanguageDialogTandrimo : public ChooseLanguageDialog {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::ChooseLanguageDialogTandrimo";

    explicit ChooseLanguageDialogTandrimo(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;

protected:
    std::shared_ptr<rt::vector::Container> makeRowsHolder() override;
    double gridGap() const override { return 0; }
};
