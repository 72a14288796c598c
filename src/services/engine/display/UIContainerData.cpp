/*
 * Takes a stored callback out of its holder before calling it, so the callback can store another.
 */
#include "engine/display/UIContainerData.h"

void UIContainerData::runCallback() {
    if (!callback) return;
    Callback fn = std::move(callback);
    std::vector<rt::Value> args = std::move(callbackArgs);
    callback = nullptr;
    callbackArgs.clear();
    fn(args);
}
