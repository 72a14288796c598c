#pragma once
// A request's callback: it takes the answer, or the answer and the request's
// variables (the form object or text the caller passed). Empty does nothing.

#include <functional>
#include <type_traits>
#include <utility>

#include "rt/core/Value.h"

class HttpCallback {
public:
    using One = std::function<void(const rt::Value&)>;
    using Two = std::function<void(const rt::Value&, const rt::Value&)>;

    HttpCallback() = default;
    HttpCallback(std::nullptr_t) {}
    template <class F, std::enable_if_t<std::is_invocable_v<F&, const rt::Value&, const rt::Value&> &&
                                            !std::is_same_v<std::decay_t<F>, HttpCallback>,
                                        int> = 0>
    HttpCallback(F f) : two_(std::move(f)) {}
    template <class F, std::enable_if_t<std::is_invocable_v<F&, const rt::Value&> &&
                                            !std::is_invocable_v<F&, const rt::Value&, const rt::Value&> &&
                                            !std::is_same_v<std::decay_t<F>, HttpCallback>,
                                        int> = 0>
    HttpCallback(F f) : one_(std::move(f)) {}

    explicit operator bool() const { return one_ || two_; }
    // How many parameters the callback declares (0 when empty).
    int arity() const { return two_ ? 2 : one_ ? 1 : 0; }

    void operator()(const rt::Value& answer, const rt::Value& variables) const {
        if (two_)
            two_(answer, variables);
        else if (one_)
            one_(answer);
    }

private:
    One one_;
    Two two_;
};
