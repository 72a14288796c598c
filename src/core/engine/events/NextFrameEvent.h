#pragma once
// Runs a callback with its arguments once, at the start of the next frame of
// the current rt::Runtime. Constructing one is the whole interface:
//     NextFrameEvent(&Lobby::build, lobby, 3);
//     NextFrameEvent([] { ... });
// (Not `NextFrameEvent(name);` with a bare name: C++ reads that as a
// declaration; write `NextFrameEvent{name};`.)

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class NextFrameEvent {
public:
    explicit NextFrameEvent(std::function<void()> callback);

    template <class F, class A0, class... A>
    NextFrameEvent(F&& callback, A0&& arg0, A&&... args)
        : NextFrameEvent(isNull(callback)
                             ? std::function<void()>()
                             : std::function<void()>(
                                   [f = std::forward<F>(callback),
                                    t = std::make_tuple(std::forward<A0>(arg0), std::forward<A>(args)...)]() mutable {
                                       std::apply([&](auto&... a) { std::invoke(f, a...); }, t);
                                   })) {}

private:
    template <class F>
    static bool isNull(const F& f) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || std::is_constructible_v<bool, const F&>)
            return !static_cast<bool>(f);
        else
            return false;
    }
};
