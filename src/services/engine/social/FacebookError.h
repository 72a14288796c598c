#pragma once
// The social layer's own failure reports, filed with the game server through
// the general action "graphproxy" (error = true) without waiting for an
// answer. Report data never carry an access token.

#include "rt/core/Value.h"

class FacebookError {
public:
    static constexpr int PAGE_ANSWER = 103;      // a page-SDK answer with an error, or a callback that threw
    static constexpr int EMPTY_USER_ID = 111;    // the own-id reply is empty
    static constexpr int FEED_WITHOUT_ID = 112;  // a feed answer without an id
    static constexpr int FRIENDS_WITHOUT_DATA = 113;
    static constexpr int INVITABLE_WITHOUT_DATA = 114;

    static void handle(int subCode, const rt::Value& data);
};
