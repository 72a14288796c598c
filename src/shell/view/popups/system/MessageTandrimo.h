#pragma once
// The product's message box: no close buttons (a message is answered only by
// its own buttons), the current form revealed on every show with its title
// and body fading in, and the background "bg" as wide as the stage in design
// units (at most Scene::WIDTH_169), centred where it first stood.

#include "view/popups/system/BackgroundFit.h"
#include "view/popups/system/Message.h"

class MessageTandrimo : public Message {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.system::MessageTandrimo";
    static constexpr double TEXT_FADE_SECONDS = 0.2;

    explicit MessageTandrimo(bool flag);

    void show(bool fromPopupManager = false) override;
    void onResize() override;
    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void resizeBackground();

    bool usesYesNo() const { return yesNo_; }
    bool colourFlag() const { return flag_; }

protected:
    // An OK message makes the OK form the current one; the show reveals it.
    void revealSimpleForm() override { yesNo_ = false; }
    void beginYesNo(bool flagSystemDialog) override;
    void revealYesNoForm(bool flagSystemDialog) override;

private:
    bool yesNo_ = false;
    bool flag_ = true;
    BackgroundFit fit_;
};
