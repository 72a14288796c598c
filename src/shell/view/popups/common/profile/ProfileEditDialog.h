#pragma once
// Edits the profile fields the game keeps beside the social profile: the
// nickname, age, location, status line and gender are copied in at every
// opening and written to the own player and sent at every closing; the
// visibility goes to the server at once through the drop-down. Nothing in the
// product opens it.

#include <memory>
#include <optional>
#include <string>

#include "engine/display/DialogOf.h"
#include "engine/display/PopupDisplayList.h"
#include "rt/vector/TextFormat.h"

class ComboBox;

class ProfileEditDialog : public DialogOf<ProfileEditDialog, PopupDisplayList> {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.common.profile::ProfileEditDialog";
    static constexpr const char* LIBRARY = "Profile";
    static constexpr uint32_t INACTIVE_COLOR = 0x6699FF;
    static constexpr uint32_t ACTIVE_AGE_COLOR = 0xFFFFFF;
    static constexpr double SLIDE_SECONDS = 0.25;
    static constexpr int AGE_MAX_CHARS = 2;
    // The fields sent at every closing.
    static const std::vector<std::string>& storedFields();
    // A "setProfileState" answer as a visibility (0, 1 or 2); none for anything else.
    static std::optional<int> visibilityOf(const rt::Value& answer);

    explicit ProfileEditDialog(bool flag);

    void initialize(const rt::vector::DisplayObjectPtr& mc,
                    const std::shared_ptr<rt::vector::Container>& customSprite = nullptr) override;
    void show(bool fromPopupManager = false) override;
    void hide(bool fromPopupManager = false) override;

    void showGenderPicker();
    void hideGenderPicker();
    void chooseGender(int sex);
    void changeVisibility(int value);

    rt::vector::DisplayObjectPtr part(const std::string& name) const;
    std::shared_ptr<ComboBox> visibility() const { return combo_; }

    // The working copies.
    std::string nickname, age, location, status;
    int sex = 0;

private:
    enum class Field { Nickname, Age, Location, Status };
    void opening();
    void wireField(Field f);
    void fieldClick(Field f);
    void fieldChanged(Field f);
    void fieldFocusOut(Field f);
    void clearField(Field f);
    void showPlaceholder(Field f);
    void setGenderLabel(int sex);
    void storeAndSend();
    double custom(const char* name, double fallback) const;

    rt::vector::TextFormat active_, inactive_, activeAge_, inactiveAge_;
    std::shared_ptr<ComboBox> combo_;
};
