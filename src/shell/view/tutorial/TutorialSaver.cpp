/*
 * Sends tutorial states one after another and keeps at most one waiting. Each send gets a number,
 * and over uses it to tell the current save's answer from a late one.
 */
#include "view/tutorial/TutorialSaver.h"

#include <utility>

#include "GameApi.h"
#include "engine/transport/HttpChecker.h"
#include "rt/core/Json.h"
#include "rt/core/StaticState.h"

void TutorialSaver::save(const rt::Value& state) {
    std::string text = rt::json::stringify(state);
    if (busy()) {
        // Replaces a text already waiting, so only the newest is sent.
        waiting_ = std::move(text);
        return;
    }
    send(std::move(text));
}

void TutorialSaver::send(std::string text) {
    const uint64_t save = next_++;
    sent_ = save;
    GameApi::callGame(
        GameApi::GAME__SAVE_TUTORIAL_STATE, rt::Value::object({{"tutorialState", rt::Value(text)}}),
        [save](const rt::Value&) { over(save); }, [save](const rt::Value&) { over(save); });
    // With the gate closed the call was answered at once or not sent at all:
    // either way nothing will answer it later.
    if (!HttpChecker::connectionAvailable()) over(save);
}

void TutorialSaver::over(uint64_t save) {
    // If save 2 is under way, a late answer to save 1 is ignored.
    if (save != sent_) return;
    sent_ = 0;
    if (!waiting_) return;
    std::string next = std::move(*waiting_);
    // Emptied before the send, which may call over again before it returns.
    waiting_.reset();
    send(std::move(next));
}

void TutorialSaver::reset() {
    sent_ = 0;
    waiting_.reset();
}

static const rt::StaticState::Join joinReset{"TutorialSaver", &TutorialSaver::reset};
