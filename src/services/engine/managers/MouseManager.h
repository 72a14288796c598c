#pragma once
// The default handlers of a button's pointer events, one replaceable slot per
// event. A button is wired with the handler its slot holds at that moment, so
// replacing a slot changes only buttons wired afterwards, and a remove after a
// replacement leaves the handler wired before it in place. The same slots
// serve buttons of the vector list ("click", "rollOver", ...) and the GPU
// buttons (SimpleButtonGpu's events).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"

class MouseManager {
public:
    using Handler = std::shared_ptr<const std::function<void(rt::Event&)>>;
    static Handler handler(std::function<void(rt::Event&)> fn);

    static inline Handler defaultFunctionClick;
    static inline Handler defaultFunctionRollOver;
    static inline Handler defaultFunctionRollOut;
    static inline Handler defaultFunctionMouseOver;
    static inline Handler defaultFunctionMouseOut;
    static inline Handler defaultFunctionMouseUp;
    static inline Handler defaultFunctionMouseDown;
    // Stops the event at once; never attached by the manager itself.
    static inline Handler defaultStopFunction;

    // Objects of the vector list; names the table does not map attach nothing.
    static void addDefaultMouseListenersForButton(const std::shared_ptr<rt::EventDispatcher>& object,
                                                  const std::vector<std::string>& events);
    static void removeDefaultMouseListenersForButton(const std::shared_ptr<rt::EventDispatcher>& object,
                                                     const std::vector<std::string>& events);
    // Buttons of the GPU tree, by SimpleButtonGpu's event names.
    static void addDefaultMouseListenersForButtonGpu(const std::shared_ptr<rt::EventDispatcher>& object,
                                                     const std::vector<std::string>& events);
    static void removeDefaultMouseListenersForButtonGpu(const std::shared_ptr<rt::EventDispatcher>& object,
                                                        const std::vector<std::string>& events);

    static void reset();

private:
    static Handler* slotFor(const std::string& event, bool gpu);
    static void attach(const std::shared_ptr<rt::EventDispatcher>& object, const std::vector<std::string>& events,
                       bool gpu);
    static void detach(const std::shared_ptr<rt::EventDispatcher>& object, const std::vector<std::string>& events,
                       bool gpu);
};
