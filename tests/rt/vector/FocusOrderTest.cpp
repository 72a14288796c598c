// Tab and Shift+Tab move the keyboard focus through the fields that have a
// tab index, in index order, round the end, and typing follows the focus.

#include <gtest/gtest.h>

#include "rt/input/Keyboard.h"
#include "rt/vector/MouseEvent.h"
#include "rt/vector/Sprite.h"
#include "rt/vector/Stage.h"
#include "rt/vector/TextField.h"

using rt::Keyboard;
using namespace rt::vector;

namespace {

struct Form {
    StagePtr stage = make<Stage>(400, 300);
    std::shared_ptr<Sprite> panel = make<Sprite>();
    std::vector<TextFieldPtr> fields;  // by tab index; added to the list in another order

    Form() {
        stage->addChild(panel);
        fields.resize(4);
        for (int index : {2, 0, 3, 1}) {
            auto f = make<TextField>(100, 20);
            f->setType(TextField::INPUT);
            f->setName("field" + std::to_string(index));
            f->setTabIndex(index);
            panel->addChild(f);
            fields[static_cast<size_t>(index)] = f;
        }
    }
    std::string focused() const {
        auto* f = dynamic_cast<TextField*>(stage->focus());
        return f ? f->name() : "";
    }
    void tab(bool shift = false) { stage->keyDown(Keyboard::TAB, false, shift); }
};

}  // namespace

TEST(FocusOrderTest, TabAndShiftTabWalkTheIndexesRoundTheEnds) {
    Form form;
    struct Step {
        bool shift;
        const char* focused;
    };
    // From no focus: Tab takes the first, Shift+Tab the last.
    const Step steps[] = {{false, "field0"}, {false, "field1"}, {false, "field2"}, {false, "field3"}, {false, "field0"},
                          {true, "field3"},  {true, "field2"},  {true, "field1"},  {true, "field0"},  {true, "field3"}};
    for (const auto& s : steps) {
        form.tab(s.shift);
        EXPECT_EQ(form.focused(), s.focused) << (s.shift ? "shift+tab" : "tab");
    }
    form.stage->setFocus(nullptr);
    form.tab(true);
    EXPECT_EQ(form.focused(), "field3");
}

TEST(FocusOrderTest, TypingGoesToTheFieldTheTabReached) {
    Form form;
    form.tab();
    form.stage->textInput("Ann");
    form.tab();
    form.stage->textInput("42");
    EXPECT_EQ(form.fields[0]->text(), "Ann");
    EXPECT_EQ(form.fields[1]->text(), "42");
    EXPECT_EQ(form.fields[1]->text().find('\t'), std::string::npos);
}

TEST(FocusOrderTest, FocusEventsAndWhatIsLeftOut) {
    Form form;
    std::vector<std::string> seen;
    for (auto& f : form.fields) {
        const std::string name = f->name();
        f->addEventListener(FocusEvent::FOCUS_IN, [&seen, name](rt::Event&) { seen.push_back("in " + name); });
        f->addEventListener(FocusEvent::FOCUS_OUT, [&seen, name](rt::Event&) { seen.push_back("out " + name); });
    }
    form.tab();
    form.tab();
    EXPECT_EQ(seen, (std::vector<std::string>{"in field0", "out field0", "in field1"}));

    // A hidden field, a field without index, a static text and a field off the
    // mouse are skipped; Ctrl+Tab moves nothing.
    form.fields[2]->setVisible(false);
    form.fields[3]->setTabIndex(-1);
    auto label = make<TextField>(100, 20);
    label->setSelectable(false);
    label->setTabIndex(5);
    form.panel->addChild(label);
    auto off = make<TextField>(100, 20);
    off->setType(TextField::INPUT);
    off->setTabIndex(6);
    off->setMouseEnabled(false);
    form.panel->addChild(off);
    form.tab();
    EXPECT_EQ(form.focused(), "field0");
    EXPECT_FALSE(form.stage->keyDown(Keyboard::TAB, true, false));
    EXPECT_EQ(form.focused(), "field0");

    // With no stop left, Tab is not taken.
    for (auto& f : form.fields) f->setTabIndex(-1);
    EXPECT_FALSE(form.stage->keyDown(Keyboard::TAB, false, false));
}
