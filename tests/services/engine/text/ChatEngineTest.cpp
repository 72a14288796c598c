// The chat renderer: which messages it holds, how it cuts them into elements
// and where their lines go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/ChatEngine.h"
#include "rt/core/Value.h"
#include "rt/vector/TextLine.h"

namespace {

rt::Value record(const std::string& id, const std::string& nick, const std::string& text) {
    return rt::Value::object({{"id", id},
                              {"idExternal", "p" + id + "|gst"},
                              {"nickName", nick},
                              {"message", text},
                              {"textDescriptorLoginExtraY", 5.8},
                              {"nickNameTextFormat", ChatEngine::textFormatValue({})}});
}

rt::Value batch(const std::vector<std::string>& ids) {
    rt::Value v = rt::Value::object();
    for (auto& id : ids) v.set(id, record(id, "Ann", "hello " + id));
    return v;
}

ChatEnginePtr engine(double width = 300, bool onTop = false) {
    return rt::vector::make<ChatEngine>(ChatEngine::Dictionary{}, rt::vector::ElementFormat{}, width, onTop);
}

std::vector<std::string> ids(const ChatEngine& chat) {
    std::vector<std::string> out;
    for (auto& e : chat.messages()) out.push_back(e.id);
    return out;
}

}  // namespace

TEST(ChatEngineTest, KeysAreTakenInNumericOrderAndOnlyOnce) {
    auto chat = engine();
    chat->addMessages(batch({"3", "1", "2"}));
    EXPECT_EQ(ids(*chat), (std::vector<std::string>{"1", "2", "3"}));
    chat->addMessages(batch({"2", "4"}));
    EXPECT_EQ(ids(*chat), (std::vector<std::string>{"1", "2", "3", "4"}));
    ASSERT_EQ(chat->numChildren(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(chat->getChildAt(k)->name(), std::to_string(k) + "_0");
        EXPECT_DOUBLE_EQ(chat->getChildAt(k)->y(), k * chat->linePitch());
    }
}
