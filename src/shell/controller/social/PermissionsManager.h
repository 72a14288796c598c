#pragma once
// Asks the social network for a permission that is missing, first explaining
// why in one of two explainers, and answers each caller once with whether
// every named permission is granted. Requests run one at a time: one for the
// same permissions as the pending one is answered with it, another waits its
// turn. The network's answer is awaited for WAIT_MS at most.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class PermissionsManager {
public:
    using Callback = std::function<void(bool granted)>;
    static constexpr double WAIT_MS = 60000;

    enum class Explainer { ShareFriends, JoinFriends };
    // Shows an explainer; its OK runs `ok`, its close `no`. Unset (no
    // explainer can be shown), the request answers as the close would.
    static inline std::function<void(Explainer, std::function<void()> ok, std::function<void()> no)> showExplainer;

    static void requestPermission(const std::string& permissions, Callback callback = nullptr);
    // Whether a request is being asked, and how many wait behind it.
    static bool pending();
    static int waiting();

    static void reset();

private:
    static void start();
    static void askNetwork(unsigned serial);
    static void answer(unsigned serial);
};
