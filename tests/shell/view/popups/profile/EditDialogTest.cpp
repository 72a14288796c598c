// The profile edit dialog against the test server: the text fields and their
// placeholders, clear buttons, the age's limits, Enter, the Japanese form, the
// five fields sent at every closing, the gender picker and the visibility
// drop-down.

#include "engine/display/DialogArt.h"
#include "engine/managers/PopupManager.h"
#include "rt/core/Json.h"
#include "rt/input/Keyboard.h"
#include "rt/vector/TextField.h"
#include "support/ReferenceImage.h"
#include "view/popups/common/FriendGrid.h"
#include "view/popups/common/profile/ComboBox.h"
#include "view/popups/common/profile/ProfileEditDialog.h"
#include "view/popups/profile/ProfileFixture.h"

namespace {

// Opens the edit dialog, works its fields as a player would and reads what the closing sent. The
// helpers look parts up by name on each call instead of keeping them. Typing needs a tap first
// because text and keys go to the field that has the focus.
class EditDialogTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Together with the fixture's first name this makes the social name Robin Hood, which the
        // full name falls back to when there is no nickname.
        Framework::user().set("lastName", "Hood");
        PopupManager::addPopup<ProfileEditDialog>();
    }
    std::shared_ptr<ProfileEditDialog> dialog() { return ProfileEditDialog::getInstance(); }
    rt::vector::DisplayObjectPtr part(const std::string& name) { return dialog()->part(name); }
    std::shared_ptr<rt::vector::TextField> field(const std::string& name) {
        return std::dynamic_pointer_cast<rt::vector::TextField>(part(name));
    }
    void open() {
        PopupManager::showPopup(*dialog());
        settle();
        frames(30);
        ASSERT_TRUE(dialog()->isVisible());
    }
    // Closes with the close button and waits for the five fields to arrive.
    rt::Value closeAndSent() {
        // Earlier closings leave their updates in the list, so the count is taken before the tap.
        // Without it a second closing in the same test would return the previous update at once.
        const size_t before = profiles->updates(KEY).size();
        ProfileFixture::tap(part("btnClose"));
        EXPECT_FALSE(dialog()->isVisible());
        EXPECT_TRUE(pumpUntil(run, [&] { return profiles->updates(KEY).size() > before; }));
        settle();
        auto all = profiles->updates(KEY);
        // Calling back() on an empty vector is undefined, so a closing that sent nothing gives an
        // empty value and the failed wait above is what the test reports.
        return all.empty() ? rt::Value() : all.back().get(OWN);
    }
    // Inserts without selecting, so it suits fields that are empty or show their placeholder; a
    // field with real text needs replaceIn().
    void typeInto(const std::string& name, const std::string& text) {
        ProfileFixture::tap(part(name));
        list->textInput(text);
        settle();
    }
    void replaceIn(const std::string& name, const std::string& text) {
        ProfileFixture::tap(part(name));
        auto f = field(name);
        // With the whole text selected, the input replaces it instead of being added to it.
        f->setSelection(0, f->length());
        list->textInput(text);
        settle();
    }
    // Empties the field by selecting its text and pressing Backspace, since typing an empty text
    // would not stand for any key a player can press.
    void clearIn(const std::string& name) {
        ProfileFixture::tap(part(name));
        auto f = field(name);
        f->setSelection(0, f->length());
        list->keyDown(rt::Keyboard::BACKSPACE, false, false);
        settle();
    }
    // A press somewhere on the dialog's ground, taking the focus from the fields.
    void tapGround() {
        // The point is derived from the photo's place so that it follows the layout: 4 to the
        // right of its left edge and 30 below its bottom. A holder at 100, 50 with a height of 80
        // gives 104, 160.
        const rt::Rect b = part("photoHolder")->getBounds(list.get());
        engine->input().mouseMove(b.x + 4, b.y + b.height + 30);
        engine->input().mouseDown(b.x + 4, b.y + b.height + 30);
        engine->input().mouseUp(b.x + 4, b.y + b.height + 30);
        settle();
    }
};

TEST(EditDialogAnswers, OnlyAVisibilityCountsAsTheStatesAnswer) {
    struct Case {
        rt::Value answer;
        std::optional<int> state;
    };
    // Whole numbers from 0 to 2 count, also as text. Neighbours such as 3 and -1, the fraction
    // 1.5, true and the text 12 do not. The empty braces build an optional without a value, which
    // differs from the valid state 0.
    const Case cases[] = {{rt::Value(1), 1},         {rt::Value(0), 0},     {rt::Value(2), 2},     {rt::Value("2"), 2},
                          {rt::Value(3), {}},        {rt::Value(1.5), {}},  {rt::Value(true), {}}, {rt::Value(""), {}},
                          {rt::Value::object(), {}}, {rt::Value("12"), {}}, {rt::Value(), {}},     {rt::Value(-1), {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ProfileEditDialog::visibilityOf(c.answer), c.state) << rt::json::stringify(c.answer);
}

TEST_F(EditDialogTest, OpeningAndClosingWithoutAnEditSendsTheFiveFields) {
    Framework::user().set("gameStatus", "Lucky today");
    Framework::user().set("gameAge", "33");
    Framework::user().set("gameSex", 2);
    open();
    EXPECT_EQ(field("fullnameHolder")->text(), "Robin Hood");
    EXPECT_EQ(field("statusHolder")->text(), "Lucky today");
    EXPECT_EQ(field("gameAgeHolder")->text(), "33");
    // The stored number 2 shows as male. The gender test below covers the other two: 1 is female,
    // and 0 leaves the general caption in place.
    EXPECT_EQ(textOf(part("genderTxt")), Locale::T("male"));
    EXPECT_FALSE(part("editGender")->visible());
    EXPECT_EQ(field("gameCurrentLocationHolder")->text(), Locale::T("current_location")) << "the placeholder";
    const rt::Value sent = closeAndSent();
    ASSERT_TRUE(sent.isObject());
    for (const auto& name : ProfileEditDialog::storedFields()) EXPECT_TRUE(sent.has(name)) << name;
    EXPECT_EQ(sent.get("gameStatus").toString(), "Lucky today");
    // The field shows Robin Hood, yet the nickname sent is empty. Storing the shown text would
    // freeze the social name as a nickname on a mere open and close.
    EXPECT_EQ(sent.get("gameNickname").toString(), "") << "the social name is no nickname";
    EXPECT_EQ(sent.get("gameSex").toInt(), 2);
    EXPECT_EQ(sent.get("gameCurrentLocation").toString(), "");
    // This holds for text of at least four characters; the year itself is not compared.
    EXPECT_EQ(sent.get("gameBirthday").toString().substr(0, 4).size(), 4u);
    EXPECT_NE(sent.get("gameBirthday").toString(), "");
    // And again on the next closing.
    open();
    // Nothing was edited between the two closings, so the sending does not depend on a change.
    EXPECT_TRUE(closeAndSent().isObject());
}

TEST_F(EditDialogTest, TheNicknameIsStoredTrimmedAndAnEmptyOrSocialNameClearsIt) {
    struct Case {
        const char* name;
        const char* before;
        const char* typed;  // null: the clear button
        const char* stored;
    };
    // The pointer typed has three meanings: null presses the clear button, an empty text empties
    // the field by key, and other text replaces the content. Four blanks are trimmed to nothing
    // and so clear the nickname Ace, just as an emptied field does.
    const Case cases[] = {
        {"typed with blanks", "", "   Ace  ", "Ace"},
        {"emptied", "Ace", "", ""},
        {"clear button with a nickname", "Ace", nullptr, ""},
        {"blanks only", "Ace", "    ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framework::user().setGameNickname(c.before);
        open();
        if (!c.typed) {
            ProfileFixture::tap(part("btnXfullnameHolder"));
            // Clearing shows the name as it is still stored, the nickname Ace with the last name.
            // The nickname itself goes when the dialog closes, as the checks after closeAndSent()
            // show.
            EXPECT_EQ(field("fullnameHolder")->text(), std::string(c.before) + " Hood");
        } else if (*c.typed) {
            replaceIn("fullnameHolder", c.typed);
        } else {
            clearIn("fullnameHolder");
        }
        const rt::Value sent = closeAndSent();
        EXPECT_EQ(sent.get("gameNickname").toString(), c.stored);
        EXPECT_EQ(Framework::user().gameNickname(), c.stored);
    }
    EXPECT_EQ(Framework::user().fullName(), "Robin Hood") << "the names fall back to the social ones";
}

TEST_F(EditDialogTest, TheAgeTakesTwoDigitsOnlyAndAnEmptyOrZeroAgeStoresNoBirthday) {
    open();
    EXPECT_EQ(field("gameAgeHolder")->text(), Locale::T("age"));
    // Letters are dropped and the field is full after two digits: from a4b27 the 4 and the 2 stay,
    // and the 7 finds no room.
    typeInto("gameAgeHolder", "a4b27");
    EXPECT_EQ(field("gameAgeHolder")->text(), "42");
    EXPECT_EQ(dialog()->age, "42");
    rt::Value sent = closeAndSent();
    // The age travels as a birthday, so a valid age shows up here as a birthday that is not empty.
    EXPECT_NE(sent.get("gameBirthday").toString(), "");
    EXPECT_EQ(Framework::user().gameAge(), "42");

    struct Case {
        const char* name;
        bool zero;
    };
    for (const Case& c : {Case{"emptied", false}, Case{"zero", true}}) {
        SCOPED_TRACE(c.name);
        // The age is set again in both rounds because closing with an empty or zero age removes
        // the birthday that belongs to it.
        Framework::user().setGameAge("42");
        open();
        if (c.zero)
            replaceIn("gameAgeHolder", "0");
        else
            clearIn("gameAgeHolder");
        // The placeholder returns when the field loses the focus, so the press outside has to come
        // before the check. A typed 0 is left out of that check, as it is judged by the birthday
        // alone.
        tapGround();
        if (!c.zero) {
            EXPECT_EQ(field("gameAgeHolder")->text(), Locale::T("age")) << "the placeholder comes back";
        }
        sent = closeAndSent();
        EXPECT_EQ(sent.get("gameBirthday").toString(), "");
    }
}

TEST_F(EditDialogTest, ClearButtonsAndEmptiedFieldsShowTheirPlaceholdersAndClearTheCopies) {
    Framework::user().set("gameStatus", "Lucky");
    Framework::user().set("gameCurrentLocation", "Lyon, France");
    Framework::user().set("gameAge", "30");
    open();
    struct Case {
        const char* field;
        const char* token;
    };
    for (const Case& c : {Case{"statusHolder", "statusMesage"}, Case{"gameCurrentLocationHolder", "current_location"},
                          Case{"gameAgeHolder", "age"}}) {
        SCOPED_TRACE(c.field);
        ProfileFixture::tap(part(std::string("btnX") + c.field));
        EXPECT_EQ(field(c.field)->text(), Locale::T(c.token));
        // The text alone can't tell a placeholder from the same words typed by the player, so the
        // colour is checked too.
        EXPECT_EQ(field(c.field)->defaultTextFormat().color.value_or(0), ProfileEditDialog::INACTIVE_COLOR);
    }
    // The dialog keeps a copy of each field's text apart from what the field displays. The copies
    // must be empty while placeholders show, or closing would send the placeholder as the player's
    // status, location or age.
    EXPECT_EQ(dialog()->status, "");
    EXPECT_EQ(dialog()->location, "");
    EXPECT_EQ(dialog()->age, "");
    // A click into a field showing its placeholder empties it; typing fills the copy.
    typeInto("statusHolder", "Back again");
    // An exact match shows that the placeholder was gone before the first letter arrived.
    EXPECT_EQ(field("statusHolder")->text(), "Back again");
    const rt::Value sent = closeAndSent();
    EXPECT_EQ(sent.get("gameStatus").toString(), "Back again");
    EXPECT_EQ(sent.get("gameBirthday").toString(), "");
    // The location derives from the social city again once it is empty; none is known here.
    EXPECT_EQ(sent.get("gameCurrentLocation").toString(), "");
}

TEST_F(EditDialogTest, EnterAddsNoLineAndChangesNoCopy) {
    Framework::user().set("gameStatus", "Lucky");
    open();
    for (const char* name : {"fullnameHolder", "statusHolder", "gameCurrentLocationHolder", "gameAgeHolder"}) {
        SCOPED_TRACE(name);
        ProfileFixture::tap(part(name));
        const std::string before = field(name)->text();
        // The four copies are joined into one text, so a line break added to whichever copy
        // belongs to the field changes the result.
        const std::string copies = dialog()->nickname + dialog()->status + dialog()->location + dialog()->age;
        // Enter can reach a field as a key and as a line break in typed text, so both routes are
        // tried.
        list->keyDown(rt::Keyboard::ENTER, false, false);
        list->textInput("\n");
        settle();
        EXPECT_EQ(field(name)->text(), before);
        EXPECT_EQ(dialog()->nickname + dialog()->status + dialog()->location + dialog()->age, copies);
    }
}

TEST_F(EditDialogTest, TabAndShiftTabWalkNicknameAgeLocationStatus) {
    open();
    ProfileFixture::tap(part("fullnameHolder"));
    auto focused = [&] {
        auto* f = dynamic_cast<rt::vector::TextField*>(list->focus());
        return f ? f->name() : std::string();
    };
    EXPECT_EQ(focused(), "fullnameHolder");
    // The walk ends where it began, so the order is a ring: nickname, age, location, status and
    // back to the nickname.
    for (const char* next : {"gameAgeHolder", "gameCurrentLocationHolder", "statusHolder", "fullnameHolder"}) {
        list->keyDown(rt::Keyboard::TAB, false, false);
        EXPECT_EQ(focused(), next);
    }
    // The last argument is the shift key, which reverses the walk. From the nickname it wraps to
    // the status, and three more steps pass location and age to the nickname again.
    list->keyDown(rt::Keyboard::TAB, false, true);
    EXPECT_EQ(focused(), "statusHolder");
    list->keyDown(rt::Keyboard::TAB, false, true);
    list->keyDown(rt::Keyboard::TAB, false, true);
    list->keyDown(rt::Keyboard::TAB, false, true);
    ASSERT_EQ(focused(), "fullnameHolder");
    // What is typed after the tabs goes to the field they reached.
    auto f = field("fullnameHolder");
    // The old name is selected first, so the nickname sent is just the typed word and not the word
    // joined to Robin Hood.
    f->setSelection(0, f->length());
    list->textInput("Tabby");
    settle();
    EXPECT_EQ(closeAndSent().get("gameNickname").toString(), "Tabby");
}

TEST_F(EditDialogTest, InJapaneseTheTextFieldsAreLockedButEveryFieldIsStored) {
    // The language is set before the opening, since the dialog must already be in its locked form
    // when it appears.
    Settings::setSetting("LANGUAGE", "jp");
    Framework::user().set("gameStatus", "Lucky");
    Framework::user().set("gameCurrentLocation", "Osaka");
    open();
    for (const char* name : {"fullnameHolder", "statusHolder", "gameCurrentLocationHolder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(field(name)->mouseEnabled());
        EXPECT_FALSE(part(std::string("btnX") + name)->visible());
    }
    EXPECT_EQ(field("statusHolder")->text(), Locale::T("COMING_SOON"));
    EXPECT_EQ(field("gameCurrentLocationHolder")->text(), Locale::T("COMING_SOON"));
    const rt::Value sent = closeAndSent();
    // The fields show the notice COMING_SOON, but the values sent are the player's own. Storing
    // the displayed text here would overwrite the status and the location with that notice.
    EXPECT_EQ(sent.get("gameStatus").toString(), "Lucky");
    EXPECT_EQ(sent.get("gameCurrentLocation").toString(), "Osaka");
    for (const auto& name : ProfileEditDialog::storedFields()) EXPECT_TRUE(sent.has(name)) << name;
}

TEST_F(EditDialogTest, TheGenderPickerSlidesOpenAndAChoiceIsStoredOnClosing) {
    open();
    EXPECT_EQ(textOf(part("genderTxt")), Locale::T("gender"));
    EXPECT_FALSE(DialogArt::find(part("genderBg"), "label")->visible());
    ProfileFixture::tap(part("btnGenderNotActiv"));
    // The picker slides, so its end position is read after 30 frames; 15 is the open place and -82
    // the closed one checked further down.
    frames(30);
    ASSERT_TRUE(part("editGender")->visible());
    EXPECT_DOUBLE_EQ(part("genderBg")->y(), 15);
    ProfileFixture::tap(part("female"));
    EXPECT_EQ(textOf(part("genderTxt")), Locale::T("female"));
    // The caption follows the tap at once, and the label moves to mark the chosen entry before the
    // slide has ended.
    EXPECT_DOUBLE_EQ(DialogArt::find(part("genderBg"), "label")->y(), 53);
    frames(30);
    EXPECT_FALSE(part("editGender")->visible()) << "closed after the slide";
    EXPECT_DOUBLE_EQ(part("genderBg")->y(), -82);
    // The tap changes the dialog alone; the player keeps 0, no gender, until the closing sends 1.
    EXPECT_EQ(Framework::user().gameSex(), 0) << "stored only on closing";
    EXPECT_EQ(closeAndSent().get("gameSex").toInt(), 1);
}

TEST_F(EditDialogTest, TheVisibilityIsSentAtOnceAndTheDropDownClosesOnPressesOutside) {
    open();
    auto combo = dialog()->visibility();
    ASSERT_TRUE(combo);
    auto cb = part("cbVisibility");
    EXPECT_EQ(textOf(DialogArt::child(cb, "label")), Locale::T("public"));
    // The list is moved and not hidden: y -140 is closed and 0 is open, which is why the checks
    // pair isOpen() with the position.
    EXPECT_DOUBLE_EQ(DialogArt::child(cb, "list")->y(), -140);
    // Open, then a press outside closes it.
    ProfileFixture::tap(DialogArt::child(cb, "btnShow"));
    frames(30);
    EXPECT_TRUE(combo->isOpen());
    EXPECT_DOUBLE_EQ(DialogArt::child(cb, "list")->y(), 0);
    tapGround();
    frames(30);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_DOUBLE_EQ(DialogArt::child(cb, "list")->y(), -140);
    // A press inside ends the watch: a later outside press leaves it open.
    ProfileFixture::tap(DialogArt::child(cb, "btnShow"));
    frames(30);
    // This press lands on the drop-down itself, so it does not close it and also stops the
    // listening for presses elsewhere.
    ProfileFixture::tap(DialogArt::child(cb, "label"));
    tapGround();
    frames(30);
    EXPECT_TRUE(combo->isOpen());
    // A choice: marked, shown, sent at once, stored from the answer.
    ProfileFixture::tap(DialogArt::child(DialogArt::child(cb, "list"), "btn1"));
    answered("setProfileState", 1);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(textOf(DialogArt::child(cb, "label")), Locale::T("friends"));
    EXPECT_TRUE(combo->items()[1].selected());
    EXPECT_FALSE(combo->items()[0].selected());
    // Unlike the five text and gender fields, the choice goes out without closing the dialog, and
    // a single entry shows that it was sent once.
    EXPECT_EQ(profiles->states(KEY), std::vector<int>{2});
    EXPECT_EQ(Framework::user().publicProfile(), 2);
    // An answer that is no visibility leaves it; the same entry is sent again.
    api->answer("game", "setProfileState", "true");
    ProfileFixture::tap(DialogArt::child(cb, "btnShow"));
    frames(30);
    ProfileFixture::tap(DialogArt::child(DialogArt::child(cb, "list"), "btn1"));
    // The number passed to answered() grows by one with each choice, so reaching 2 proves that
    // picking the entry already selected is sent again.
    answered("setProfileState", 2);
    EXPECT_EQ(Framework::user().publicProfile(), 2);
    ProfileFixture::tap(DialogArt::child(cb, "btnShow"));
    frames(30);
    ProfileFixture::tap(DialogArt::child(DialogArt::child(cb, "list"), "btn2"));
    answered("setProfileState", 3);
    EXPECT_EQ(Framework::user().publicProfile(), 2) << "the scripted answer is no state";
    // The label follows the player's choice while the stored state follows the server's answer, so
    // the two differ after an answer that is no state.
    EXPECT_EQ(textOf(DialogArt::child(cb, "label")), Locale::T("onlyMe"));
}

TEST_F(EditDialogTest, TheEditDialogOnScreen) {
    Framework::user().set("gameStatus", "Feeling lucky");
    Framework::user().set("gameAge", "29");
    Framework::user().set("gameSex", 1);
    open();
    // The picture is taken with the drop-down open, so it covers the list as well as the fields;
    // the frames let the list finish its slide.
    ProfileFixture::tap(DialogArt::child(part("cbVisibility"), "btnShow"));
    frames(40);
    EXPECT_TRUE(matchesReference(engine->drawToPixels(1), "profile_edit_dialog"));
}

}  // namespace
