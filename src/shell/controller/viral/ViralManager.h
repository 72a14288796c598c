#pragma once
// The virality queue: every social-network request the game makes for its
// growth (app requests with gifts and help requests, invitations, wall posts,
// stories) becomes a queue of requests run one after another, and the caller
// is answered once with a ViralResponse. It keeps the viral texts of each
// token, fetches the tracking id ("pid") and asks for share awards.
//
// One queue runs at a time, each with its own requests, callback and reached
// receivers: a request operation made while a queue runs waits its turn, and
// a late answer of a queue that has ended reaches nobody.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/messages/MessageSender.h"
#include "controller/viral/ViralObject.h"
#include "controller/viral/ViralResponse.h"
#include "rt/core/Value.h"

class IViralRequest;

class ViralManager {
public:
    using Callback = std::function<void(const ViralResponse&)>;
    static constexpr size_t CHUNK_SIZE = 49;
    // How long a request waits for its tracking id before it goes on without one.
    static constexpr double PID_WAIT_MS = 10000;

    // The chunked sending's app request.
    static void sendAppRequest(const MessageSender::AppRequest& request, MessageSender::AppAnswer answer);

    static void init(const rt::Value& viralTexts);
    static std::shared_ptr<const ViralObject> getViralObject(const std::vector<std::string>& type);

    static void appRequest(rt::Value receivers, const rt::Value& excludedIds, const std::vector<std::string>& type,
                           const rt::Value& tokens = nullptr, const rt::Value& actions = nullptr,
                           const std::string& dialog = "", Callback callback = nullptr);
    static void invite(rt::Value receivers = nullptr, const rt::Value& tokens = nullptr, const std::string& dialog = "",
                       Callback callback = nullptr);
    static void feed(const std::vector<std::string>& type, const rt::Value& tokens = nullptr,
                     const rt::Value& actions = nullptr, const std::string& dialog = "",
                     const std::string& externalIDClean = "me", Callback callback = nullptr);
    static void publishStory(const std::string& action, const std::string& type, const rt::Value& subtype = nullptr,
                             bool explicitShare = false, const std::string& dialog = "", Callback callback = nullptr);

    // The tracking id of a message code, answered once: "" when the action
    // fails or no answer comes within PID_WAIT_MS.
    static void getPid(const std::string& messageCode, std::function<void(const std::string& pid)> callback);
    // Asks for a share award and reloads the user; nothing on iOS devices.
    static void getShareAward(const std::string& shareType);

    // Whether a queue runs, and how many wait behind it (tests).
    static bool running();
    static int waiting();

    static void reset();

private:
    struct Queue;
    static void enqueue(std::shared_ptr<Queue> queue);
    static void startNext();
    static void next(const std::shared_ptr<Queue>& queue, const ViralResponse* result);
    static Callback continuation(const std::shared_ptr<Queue>& queue);
};
