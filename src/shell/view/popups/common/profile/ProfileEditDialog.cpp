/*
 * Lets the player edit their own nickname, age, location, status, gender and profile visibility.
 * Building the look wires the taps and field events; each opening then loads working copies from
 * Framework::user(), the events change those copies, and hide writes them back to the user and
 * sends them. Visibility takes another path: a pick calls the game at once, and the answer decides
 * what is stored. An empty age, location or status shows a localised placeholder, which is told
 * from typed text by comparing strings.
 */
#include "view/popups/common/profile/ProfileEditDialog.h"

#include "Framework.h"
#include "GameApi.h"
#include "engine/classes/Locale.h"
#include "engine/display/DialogArt.h"
#include "engine/display/DialogClasses.h"
#include "engine/managers/MouseManager.h"
#include "engine/social/SocialNetworkUtils.h"
#include "engine/user/User.h"
#include "engine/utils/StringUtils.h"
#include "model/common/Settings.h"
#include "rt/core/StaticState.h"
#include "rt/tween/Tweens.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/TextField.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/ComboBox.h"
#include "view/popups/common/profile/Profile.h"

// Joins the dialogs by name, as the lobby's lists make them.
static const DialogClasses::Join joinDialog{ProfileEditDialog::QUALIFIED_NAME, &ProfileEditDialog::instance};

namespace {
using rt::vector::Container;
using rt::vector::DisplayObjectPtr;
using rt::vector::TextField;

// Index 0 to 3 follows Field: nickname, age, location, status. There is no bounds check. The same
// name with "btnX" in front finds the field's clear button, for example "btnXstatusHolder".
const char* fieldName(int f) {
    static const char* names[] = {"fullnameHolder", "gameAgeHolder", "gameCurrentLocationHolder", "statusHolder"};
    return names[f];
}

// The token shown while the field is empty ("" for the nickname, which has none).
const char* placeholderOf(int f) {
    static const char* tokens[] = {"", "age", "current_location", "statusMesage"};
    return tokens[f];
}

// The nickname shown after a clear; storeAndSend compares against the same string, so both must
// build it alike.
std::string socialName(User& u) { return u.firstName() + " " + u.lastName(); }

// An empty LANGUAGE setting counts as "en", so this is true for "jp" alone.
bool isJapanese() {
    std::string lang = Settings::getSetting("LANGUAGE").toString();
    return (lang.empty() ? "en" : lang) == "jp";
}
}  // namespace

const std::vector<std::string>& ProfileEditDialog::storedFields() {
    static const std::vector<std::string> fields{"gameBirthday", "gameCurrentLocation", "gameStatus", "gameNickname",
                                                 "gameSex"};
    return fields;
}

// Accepts 0, 1 or 2, as a number or as a one-character string; the rest gives nullopt. So 2 and
// "2" both give 2, while 1.5, "3", "01" and "" are refused. NaN is refused too, since it differs
// from all three values.
std::optional<int> ProfileEditDialog::visibilityOf(const rt::Value& v) {
    double n;
    if (v.isNumber()) {
        n = v.toNumber();
    } else if (v.isString()) {
        const std::string s = v.toString();
        if (s.size() != 1 || s[0] < '0' || s[0] > '9') return std::nullopt;
        n = s[0] - '0';
    } else {
        return std::nullopt;
    }
    if (n != 0 && n != 1 && n != 2) return std::nullopt;
    return static_cast<int>(n);
}

ProfileEditDialog::ProfileEditDialog(bool flag) : DialogOf(flag, QUALIFIED_NAME) {}

DisplayObjectPtr ProfileEditDialog::part(const std::string& name) const { return DialogArt::find(MC.list, name); }

// Layout numbers can be overridden by the dialog's custom parameters; the fallback is used when
// there are no parameters or the named one isn't a number.
double ProfileEditDialog::custom(const char* name, double fallback) const {
    auto params = dialogParameters();
    if (!params) return fallback;
    rt::Value v = params->custom.get(name);
    return v.isNumber() ? v.toNumber() : fallback;
}

void ProfileEditDialog::initialize(const DisplayObjectPtr& mc, const std::shared_ptr<Container>& customSprite) {
    PopupDisplayList::initialize(mc, customSprite);
    // Dropped before the look is tested, so a combo box made for an earlier look doesn't outlive
    // it.
    combo_.reset();
    if (!MC.list) return;
    User& own = Framework::user();
    own.addUserSprite(MC.list, true);
    std::weak_ptr<UIContainer> weak = weak_from_this();
    // The handlers hold the dialog weakly: they don't keep it alive, and one that runs after it is
    // gone does nothing.
    auto self = [weak] { return std::static_pointer_cast<ProfileEditDialog>(weak.lock()); };
    for (int f = 0; f < 4; ++f) {
        const Field field = static_cast<Field>(f);
        DialogArt::tap(part(std::string("btnX") + fieldName(f)), [self, field] {
            if (auto s = self()) s->clearField(field);
        });
        wireField(field);
    }
    DialogArt::tap(part("btnGenderNotActiv"), [self] {
        if (auto s = self()) s->showGenderPicker();
    });
    DialogArt::tap(part("btnHideGender"), [self] {
        if (auto s = self()) s->hideGenderPicker();
    });
    DialogArt::tap(part("male"), [self] {
        if (auto s = self()) s->chooseGender(2);
    });
    DialogArt::tap(part("female"), [self] {
        if (auto s = self()) s->chooseGender(1);
    });
    DialogArt::tap(part("photoHolder"), [] {
        if (auto profile = Profile::getInstance()) profile->showChooseAvatar();
    });
    // The status field's format serves as the model for nickname, location and status; the
    // inactive copy differs from it in colour alone. Age has its own pair below.
    if (auto status = std::dynamic_pointer_cast<TextField>(part("statusHolder"))) {
        active_ = status->defaultTextFormat();
        inactive_ = active_;
        inactive_.color = INACTIVE_COLOR;
    }
    if (auto ageField = std::dynamic_pointer_cast<TextField>(part("gameAgeHolder"))) {
        activeAge_ = ageField->defaultTextFormat();
        activeAge_.color = ACTIVE_AGE_COLOR;
        inactiveAge_ = ageField->defaultTextFormat();
        inactiveAge_.color = INACTIVE_COLOR;
        ageField->setRestrict(std::string("0-9"));
        ageField->setMaxChars(AGE_MAX_CHARS);
        ageField->setTextFormat(activeAge_);
        ageField->setDefaultTextFormat(activeAge_);
    }
    if (auto cb = part("cbVisibility")) {
        combo_ = ComboBox::create(cb);
        // The box starts on the user's present visibility. The numbers are the values sent to the
        // game, and they match the range visibilityOf accepts.
        combo_->init(own.publicProfile(), {{1, "public"}, {2, "friends"}, {0, "onlyMe"}});
        combo_->onSelectCallBack([self](int value) {
            if (auto s = self()) s->changeVisibility(value);
        });
    }
}

void ProfileEditDialog::wireField(Field f) {
    auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(static_cast<int>(f))));
    if (!field) return;
    // One line each: Enter adds no line and changes no copy.
    field->setMultiline(false);
    // Tab walks the fields in their order: nickname, age, location, status.
    field->setTabIndex(static_cast<int>(f));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    field->addEventListener(rt::vector::MouseEvent::CLICK, [weak, f](rt::Event& e) {
        e.stopPropagation();
        if (auto s = std::static_pointer_cast<ProfileEditDialog>(weak.lock())) s->fieldClick(f);
    });
    // Each edit of the field stands for the key release that made it.
    field->addEventListener(rt::Event::CHANGE, [weak, f](rt::Event&) {
        if (auto s = std::static_pointer_cast<ProfileEditDialog>(weak.lock())) s->fieldChanged(f);
    });
    // Nickname has no placeholder to bring back, so leaving it empty triggers nothing.
    if (f != Field::Nickname)
        field->addEventListener(rt::vector::FocusEvent::FOCUS_OUT, [weak, f](rt::Event&) {
            if (auto s = std::static_pointer_cast<ProfileEditDialog>(weak.lock())) s->fieldFocusOut(f);
        });
}

void ProfileEditDialog::show(bool fromPopupManager) {
    PopupDisplayList::show(fromPopupManager);
    // The base show may leave the dialog hidden or without a look; the copies are then not loaded.
    if (!MC.list || !isVisible()) return;
    opening();
}

// 1 is female and 2 is male. Any other value shows the neutral "gender" text and hides the marker,
// whose height otherwise picks out the chosen row: 53 for female and 23 for male unless the
// parameters say otherwise.
void ProfileEditDialog::setGenderLabel(int value) {
    auto label = part("genderBg") ? DialogArt::find(part("genderBg"), "label") : nullptr;
    auto text = std::dynamic_pointer_cast<TextField>(part("genderTxt"));
    const char* token = value == 1 ? "t|female" : value == 2 ? "t|male" : "t|gender";
    if (text) Locale::applyText(text, rt::Value::array({token}));
    if (!label) return;
    label->setVisible(value == 1 || value == 2);
    if (value == 1) label->setY(custom("femaleY", 53));
    if (value == 2) label->setY(custom("maleY", 23));
}

void ProfileEditDialog::opening() {
    User& own = Framework::user();
    setGenderLabel(own.gameSex());
    DialogArt::show(part("editGender"), false);
    const bool jp = isJapanese();
    // Age is left out, so its type and clear button stay as they are in every language.
    for (int f : {0, 2, 3}) {
        auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(f)));
        if (field) {
            field->setMouseEnabled(!jp);
            field->setType(jp ? TextField::DYNAMIC : TextField::INPUT);
        }
        DialogArt::show(part(std::string("btnX") + fieldName(f)), !jp);
    }
    if (jp) {
        for (int f : {2, 3})
            if (auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(f))))
                field->setText(Locale::T("COMING_SOON"));
    } else {
        if (own.gameStatus().empty()) showPlaceholder(Field::Status);
        if (own.gameCurrentLocation().empty()) showPlaceholder(Field::Location);
        if (own.gameAge().empty()) showPlaceholder(Field::Age);
    }
    // The copies come from the user and not from the fields, and are taken after the texts above
    // are set. A placeholder or the "coming soon" text therefore doesn't end up in them, and
    // closing without edits writes back the same status, location, gender and age.
    nickname = own.gameNickname();
    status = own.gameStatus();
    location = own.gameCurrentLocation();
    sex = own.gameSex();
    age = own.gameAge();
}

void ProfileEditDialog::showPlaceholder(Field f) {
    auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(static_cast<int>(f))));
    if (!field) return;
    field->setText(Locale::T(placeholderOf(static_cast<int>(f))));
    // Just the text now in the field gets the inactive look; the default format isn't changed
    // here.
    field->setTextFormat(f == Field::Age ? inactiveAge_ : inactive_);
}

void ProfileEditDialog::fieldClick(Field f) {
    // Unless the check for 11.3 passes, full screen is left before the field is edited.
    if (!Framework::checkRunningVersion({11, 3})) Framework::fullscreenModeOff();
    auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(static_cast<int>(f))));
    if (!field) return;
    const rt::vector::TextFormat& format = f == Field::Age ? activeAge_ : active_;
    field->setTextFormat(format);
    field->setDefaultTextFormat(format);
    // A click on a placeholder empties the field for typing; other text stays to be edited.
    if (f != Field::Nickname && field->text() == Locale::T(placeholderOf(static_cast<int>(f)))) field->setText("");
}

void ProfileEditDialog::fieldChanged(Field f) {
    auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(static_cast<int>(f))));
    if (!field) return;
    User& own = Framework::user();
    const std::string text = field->text();
    // While the placeholder is in the field, the copy falls back to the user's stored value, so
    // the placeholder's wording isn't saved as an age, location or status.
    const bool shown = f != Field::Nickname && text == Locale::T(placeholderOf(static_cast<int>(f)));
    switch (f) {
        case Field::Nickname: nickname = text; break;
        case Field::Age: age = shown ? own.gameAge() : text; break;
        case Field::Location: location = shown ? own.gameCurrentLocation() : text; break;
        case Field::Status: status = shown ? own.gameStatus() : text; break;
    }
}

// A field left empty is treated like a tap on its clear button: the placeholder returns and the
// copy is emptied.
void ProfileEditDialog::fieldFocusOut(Field f) {
    auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(static_cast<int>(f))));
    if (!field || !field->text().empty()) return;
    clearField(f);
}

// Nickname goes back to the social name, in both field and copy. The others show their placeholder
// first and empty the copy last; if setting the text raised a change event, fieldChanged would put
// the stored value into the copy, and the later clear still wins.
void ProfileEditDialog::clearField(Field f) {
    if (f == Field::Nickname) {
        User& own = Framework::user();
        nickname = socialName(own);
        if (auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(0)))) field->setText(nickname);
        return;
    }
    showPlaceholder(f);
    switch (f) {
        case Field::Age: age.clear(); break;
        case Field::Location: location.clear(); break;
        case Field::Status: status.clear(); break;
        case Field::Nickname: break;
    }
}

void ProfileEditDialog::showGenderPicker() {
    auto bg = part("genderBg");
    DialogArt::show(part("editGender"), true);
    if (!bg) return;
    // A slide still running is stopped first, or a closing one could finish later and hide the
    // picker just opened. The panel then starts from its upper position, by default from -82 down
    // to 15.
    rt::tween::Tweens::killTweensOf(bg.get());
    bg->setY(custom("genderBgYFrom", -82));
    rt::tween::TweenVars vars;
    vars.y(custom("genderBgYTo", 15));
    rt::tween::Tweens::to(bg, SLIDE_SECONDS, std::move(vars));
}

// The reverse slide, from 15 to -82 by default. The picker stays visible until the slide ends and
// is hidden in onComplete; without a panel to move it is hidden at once.
void ProfileEditDialog::hideGenderPicker() {
    auto bg = part("genderBg");
    if (!bg) return DialogArt::show(part("editGender"), false);
    rt::tween::Tweens::killTweensOf(bg.get());
    bg->setY(custom("genderBgYTo", 15));
    rt::tween::TweenVars vars;
    vars.y(custom("genderBgYFrom", -82));
    std::weak_ptr<UIContainer> weak = weak_from_this();
    vars.onComplete = [weak] {
        if (auto s = std::static_pointer_cast<ProfileEditDialog>(weak.lock()))
            DialogArt::show(s->part("editGender"), false);
    };
    rt::tween::Tweens::to(bg, SLIDE_SECONDS, std::move(vars));
}

// Changes the copy and the label; the user object gets the value when the dialog is hidden.
void ProfileEditDialog::chooseGender(int value) {
    sex = value;
    setGenderLabel(value);
    hideGenderPicker();
}

// Sent straight away rather than on hide. The callback doesn't use the dialog, so an answer that
// comes after closing is still applied to the user.
void ProfileEditDialog::changeVisibility(int value) {
    GameApi::callGame(GameApi::GAME__SET_PROFILE_STATE, rt::Value::object({{"state", value}}),
                      [](const rt::Value& answer) {
                          // Only a visibility is stored; the offline empty answer and anything else leave it.
                          if (auto state = visibilityOf(answer)) Framework::user().setPublicProfile(*state);
                      });
}

void ProfileEditDialog::storeAndSend() {
    User& own = Framework::user();
    std::string text = StringUtils::trim(nickname);
    // The field's text takes precedence over the copy, which serves when the look has no nickname
    // field.
    if (auto field = std::dynamic_pointer_cast<TextField>(part(fieldName(0)))) text = StringUtils::trim(field->text());
    // A nickname equal to the social name is stored as empty, meaning none of the player's own.
    // With first name "A" and last name "B", "A B" is stored as "" and "A C" as typed.
    own.setGameNickname(text == socialName(own) ? std::string() : text);
    own.setGameStatus(status);
    own.setGameCurrentLocation(location);
    own.setGameSex(sex);
    own.setGameAge(age);
    // The call is given field names and not values, so the user object has to be updated before
    // it.
    SocialNetworkUtils::updateStoredUserData(std::nullopt, {}, storedFields());
}

void ProfileEditDialog::hide(bool fromPopupManager) {
    // Visibility is tested before the base hide runs; a dialog that isn't on show saves and sends
    // nothing.
    if (isVisible()) storeAndSend();
    combo_.reset();
    PopupDisplayList::hide(fromPopupManager);
}
