#pragma once
// Which members of a seam still hold their stand-in. A seam of std::function
// members compares each with the same member of a freshly made seam: a
// member is empty or holds the default's own closure type until a neighbour
// installs its function; a plain function in place of the default's plain
// function counts as filled. The seam names its members once, in its
// `unfilled()`; debug builds log the list at start.

#include <functional>
#include <string>
#include <vector>

template <class Seam>
class SeamCheck {
public:
    SeamCheck(const Seam& now, const Seam& standIn) : now_(now), standIn_(standIn) {}

    template <class Fn>
    SeamCheck& operator()(const char* name, std::function<Fn> Seam::*member) {
        return check(name, now_.*member, standIn_.*member);
    }
    // A member of a nested group (`links.busy.show`).
    template <class Fn>
    SeamCheck& check(const char* name, const std::function<Fn>& now, const std::function<Fn>& standIn) {
        if (!now || (now.target_type() == standIn.target_type() && !otherFunction(now, standIn)))
            unfilled_.push_back(name);
        return *this;
    }

    std::vector<std::string> names() const { return unfilled_; }

private:
    template <class Fn>
    static bool otherFunction(const std::function<Fn>& now, const std::function<Fn>& standIn) {
        Fn* const* a = now.template target<Fn*>();
        Fn* const* b = standIn.template target<Fn*>();
        return a && b && *a != *b;
    }

    const Seam& now_;
    const Seam& standIn_;
    std::vector<std::string> unfilled_;
};

// The same for a seam of static members, whose stand-in is no function at
// all. The one list of members also empties them all on reset, so a member
// cannot be checked and left filled from an earlier run, or the reverse.
class StaticSeamCheck {
public:
    template <class Fn>
    StaticSeamCheck& operator()(const char* name, std::function<Fn>& member) {
        if (!member) unfilled_.push_back(name);
        clears_.push_back([&member] { member = nullptr; });
        return *this;
    }
    // A member seen through a const view is only checked.
    template <class Fn>
    StaticSeamCheck& operator()(const char* name, const std::function<Fn>& member) {
        if (!member) unfilled_.push_back(name);
        return *this;
    }
    std::vector<std::string> names() const { return unfilled_; }
    void clear() const {
        for (const auto& c : clears_) c();
    }

private:
    std::vector<std::string> unfilled_;
    std::vector<std::function<void()>> clears_;
};
