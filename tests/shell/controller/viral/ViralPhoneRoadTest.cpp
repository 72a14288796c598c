// The queue against the real phone processor and the scripted desktop kit's
// game-request dialog: an app request and an invitation from the queue to
// the dialog and back, with the ids completed and the invitation saved.

#include "controller/viral/ViralManager.h"
#include "engine/social/FacebookFixture.h"
#include "engine/social/Friends.h"
#include "model/generated/BuiltinGameData.h"

namespace {

using DialogOutcome = rt::SocialSdkService::DialogOutcome;

// Puts the queue in its phone setting, mobile and not standalone, with user 42 logged in to the
// scripted kit. The login holds no publishing permission, and the requests below succeed without
// one.
class ViralPhoneRoadTest : public FacebookTest {
protected:
    void SetUp() override {
        FacebookTest::SetUp();
        Settings::MOBILE = true;
        Settings::STANDALONE = false;
        ViralManager::init(BuiltinGameData::viralTexts());
        sdk().logInAs("42", "tok-42", {"public_profile", "user_friends"});
    }
    // The callback keeps a reference to the vector, so the vector has to outlive every request
    // still waiting for its answer.
    ViralManager::Callback keep(std::vector<ViralResponse>& into) {
        return [&into](const ViralResponse& r) { into.push_back(r); };
    }
    // A value that is not a list gives an empty result, so a wrong answer shows up as a failed
    // comparison.
    static std::vector<std::string> texts(const rt::Value& list) {
        std::vector<std::string> out;
        if (const auto* items = list.items())
            for (const auto& v : *items) out.push_back(v.toString());
        return out;
    }
};

TEST_F(ViralPhoneRoadTest, AnAppRequestAndAnInvitationThroughTheKitsDialog) {
    // The dialog's outcome is scripted before the request that opens it. The kit answers with bare
    // ids, "5" and "6", and the queue hands them back completed as "5|fb" and "6|fb".
    sdk().answerDialog(DialogOutcome::Completed, {"5", "6"}, "req-1");
    std::vector<ViralResponse> answers;
    ViralManager::appRequest(rt::Value::array({"5|fb", "6|fb"}), rt::Value::array(), {"gift", "credits"}, nullptr,
                             nullptr, "", keep(answers));
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].status, "success");
    EXPECT_EQ(texts(answers[0].receivers), (std::vector<std::string>{"5|fb", "6|fb"}));
    ASSERT_EQ(sdk().dialogsShown().size(), 1u);
    EXPECT_EQ(sdk().dialogsShown()[0].title, "A gift for you!");

    sdk().answerDialog(DialogOutcome::Completed, {"8"}, "req-2");
    // No receivers are named, so the friend chosen in the dialog, "8", is the one that comes back
    // as "8|fb".
    ViralManager::invite(nullptr, nullptr, "", keep(answers));
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].status, "success");
    EXPECT_EQ(texts(answers[1].receivers), std::vector<std::string>{"8|fb"});
    EXPECT_TRUE(sdk().dialogsShown().back().appNonUsers);
    EXPECT_EQ(Friends::invitedFriends(), std::vector<std::string>{"8|fb"});
    // Saving the invitation is a server call of its own, so it is waited for separately from the
    // answer.
    ASSERT_TRUE(waitFor([&] { return !api->calls("game", "saveInvites").empty(); }));

    // A cancelled dialog fails the request.
    sdk().answerDialog(DialogOutcome::Cancelled);
    ViralManager::appRequest(rt::Value::array({"5|fb"}), rt::Value::array(), {"gift", "coins"}, nullptr, nullptr, "",
                             keep(answers));
    ASSERT_TRUE(waitFor([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2].status, "failed");
}

}  // namespace
