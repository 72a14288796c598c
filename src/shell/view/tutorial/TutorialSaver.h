#pragma once
// The player's tutorial state on its way to the server, one save at a time.
// Saves sent side by side may be answered and kept by the server in any
// order, so it could keep an older state than the last one asked; here a save
// goes only once the one before it has been answered or has failed (the
// request's own error and time limits end it), and of the states asked
// meanwhile only the newest goes.

#include <cstdint>
#include <optional>
#include <string>

#include "rt/core/Value.h"

class TutorialSaver {
public:
    // Sends a copy of the state as it is now, or keeps it to send next.
    static void save(const rt::Value& state);
    // A save sent and not yet answered.
    static bool busy() { return sent_ != 0; }
    // The state that goes once the save under way is over.
    static const std::optional<std::string>& waiting() { return waiting_; }
    static void reset();

private:
    static void send(std::string text);
    static void over(uint64_t save);

    static inline uint64_t sent_ = 0;  // the save under way, 0 for none
    static inline uint64_t next_ = 1;  // not reset: an answer from before a reset matches nothing
    static inline std::optional<std::string> waiting_;
};
