#pragma once
// The room chat against the test server: the profile popup's world (game API,
// a social player "100|fb" named Robin at level 3, other players by id) with
// the demo content's "Chat" library registered and the chat endpoint on the
// same server.

#include <memory>
#include <string>
#include <vector>

#include "model/common/Urls.h"
#include "rt/core/Value.h"
#include "support/DemoLibrary.h"
#include "testserver/ChatServer.h"
#include "view/popups/profile/ProfileFixture.h"

class ChatFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto lib = testsupport::registerDemoLibrary("Chat");
        ASSERT_TRUE(lib->ok()) << lib->error();
        libraries.push_back(lib);
        chat = std::make_unique<testserver::ChatServer>(server);
        Urls::CHAT_URL = chat->url();
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        chat.reset();
    }

    std::vector<rt::Value> posts(const std::string& act) const { return chat->posts(act); }
    // Runs until the chat server holds `count` posts of the request and the client has the replies.
    void chatPosted(const std::string& act, size_t count) {
        ASSERT_TRUE(
            pumpUntil(run, [&] { return posts(act).size() >= count && rt::HttpClient::current().pending() == 0; }))
            << act << " x" << count;
        settle();
    }
    // Lets every request in flight finish.
    void drained() {
        ASSERT_TRUE(pumpUntil(run, [&] { return rt::HttpClient::current().pending() == 0; }));
        settle();
    }

    std::unique_ptr<testserver::ChatServer> chat;
};
