#pragma once
// The room chat's server at /chat/: form posts whose "act" names the request.
// Every post is kept with its fields decoded, oldest first.
//
//   saveMessage      keeps the message {id, idExternal, nickName, message} and
//                    answers the messages after "lmID"
//   getMessages      answers the newest 50 messages
//   reportUser       answers like getMessages
//   ignoreUser, unIgnoreUser   edit the sender's ignore list
//   getIgnoredUsers  answers the sender's ignore list, a JSON array
//   auth, blockUser  answer {"result":"ok"}
//
// A message answer is a JSON object keyed by message id in the order of the
// ids. A test may script the next answers as raw texts (not JSON, empty...).

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "rt/core/Value.h"
#include "testserver/TestServer.h"

namespace testserver {

class ChatServer {
public:
    static constexpr const char* PATH = "/chat/";
    static constexpr int KEPT = 50;

    explicit ChatServer(TestServer& server);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    std::string url() const;
    // Every post's fields, oldest first.
    std::vector<rt::Value> posts() const;
    std::vector<rt::Value> posts(const std::string& act) const;
    // A message as another player sent it; returns its id.
    int addMessage(const std::string& idExternal, const std::string& nickName, const std::string& message);
    // The next answer, whatever the request, is this text instead.
    void answerNext(const std::string& body);

private:
    Reply answer(const rt::Value& fields);
    std::string messagesAfter(int id) const;

    TestServer& server_;
    mutable std::mutex mu_;
    std::vector<rt::Value> posts_;
    std::map<int, rt::Value> messages_;
    int nextId_ = 1;
    std::map<std::string, std::set<std::string>> ignored_;
    std::deque<std::string> scripted_;
};

}  // namespace testserver
