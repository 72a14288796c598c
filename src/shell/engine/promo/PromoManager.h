#pragma once
// The promotion scheduler: one promotion instance per code of the server's
// promo list, found through the promotion classes' registry. At each place of
// the game it picks at most one promotion whose ten condition bits hold (the
// highest priority group first, a random one within it), shows it and reports
// the show; it reports completions and never-again choices, keeps the
// eligible promotions' banners in the event center and reloads the list
// every 300 s (30 s outside production). Not started before initPromos.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/transport/HttpCallback.h"
#include "rt/core/Random.h"
#include "rt/core/Value.h"

class IPromo;

class PromoManager {
public:
    static constexpr double SHOW_FREQUENCY = 900;
    static constexpr double UPDATE_INTERVAL = 300000;
    static constexpr double UPDATE_INTERVAL_DEBUG = 30000;
    static constexpr double LOBBY_DELAY_MS = 2000;
    static constexpr const char* EVENT_COMPLETE_PROMO = "complete_promo";
    static constexpr const char* EVENT_INFO_OF_PRODUCT = "info of product and price";

    static constexpr const char* PLACE_LOGIN = "login";
    static constexpr const char* PLACE_LOBBY = "lobby";
    static constexpr const char* PLACE_100_SPIN = "100spin";
    static constexpr const char* PLACE_WIN_X10 = "win_x10";
    static constexpr const char* PLACE_OUT_OF_CREDITS = "out_of_credits";
    static constexpr const char* PLACE_OUT_OF_CREDITS_CLOSE = "out_of_credits_close";
    static constexpr const char* PLACE_KASSA_CLOSE_WITHOUT_PURCHASE = "kassa_close_without_purchase";
    static constexpr const char* PLACE_HOURLY_BONUS_COMPLETE = "hourly_bonus_complete";
    static constexpr const char* PLACE_DAILY_BONUS_COMPLETE = "daily_bonus_complete";
    static constexpr const char* PLACE_LEVEL_UP = "level_up";
    static constexpr const char* PLACE_PURCHASE_FAILED = "purchase_failed";
    static constexpr const char* PLACE_PURCHASE_DISMISSED = "purchase_dismissed";
    static constexpr const char* PLACE_PURCHASE_SUCCESS = "purchase_success";
    static constexpr const char* BEFORE_START_LEVEL_WINDOW = "before_start_level_window";
    static constexpr const char* PLACE_ROUND_END = "round_end";
    static constexpr const char* PLACE_ROUND_END_WIN = "round_end_win";
    static constexpr const char* PLACE_ROUND_END_LOSE = "round_end_lose";
    static constexpr const char* PLACE_CHOOSE_CARDS = "choose_cards";
    static constexpr const char* PLACE_OUT_OF_COINS = "out_of_coins";
    static constexpr const char* PLACE_OUT_OF_COINS_CLOSE = "out_of_coins_close";

    // The promotion of that id is known and active.
    static bool isActiveById(int32_t id);

    static void initPromos();
    static void loadPromos();
    static bool inited() { return inited_; }

    static bool isPromoActive(const std::string& code);
    static bool isPromoExists(const std::string& code);
    static std::shared_ptr<IPromo> getPromoInstanceByCode(const std::string& code);
    static std::shared_ptr<IPromo> getPromoInstanceById(int32_t id);
    // The codes of the current list, in scan order.
    static std::vector<std::string> activeCodes();

    // The bit sum of a code at a place (all checks run).
    static unsigned conditionsOf(const std::string& code, const std::string& place);
    static std::optional<std::string> getNextPromoCode(const std::string& place);
    // Without a list all ten bits; with one, the listed bits.
    static bool isPromoCanShow(const std::string& code, const std::string& place,
                               const std::optional<std::vector<unsigned>>& conditions = std::nullopt);
    static std::optional<std::string> showNextPromo(const std::string& place);

    static void setPromoAsShowed(const std::string& code, HttpCallback callback = {});
    static void setPromoAsCompleted(const std::string& code, HttpCallback callback = {},
                                    const rt::Value& additionalData = nullptr);
    static void sendCompleteStatistic(const std::string& code, const rt::Value& additionalData = nullptr);
    static void setPromoDontShowAgain(const std::string& code, HttpCallback callback = {});

    static void tryToShowPromosOnLogin();
    static void showPromoPopup(const std::string& code);
    static bool showPromo(const std::string& code);
    static void setPlace(const std::string& place) { PLACE_ = place; }
    static const std::string& place() { return PLACE_; }

    // The pick's source (tests seed it).
    static rt::Random& random();

    static void reset();

private:
    static std::shared_ptr<IPromo> instanceOfCode(const std::string& code);
    static void updatePromos();
    static void replaceHistory(const rt::Value& reply);
    static void checkBanner(const std::string& code);
    // Reports a promotion done with (completed, or not to be shown again); the answer is the new history.
    static void askAndCheckBanner(const char* action, const std::string& code, HttpCallback callback);
    static void runShow(const std::string& code, const std::string& place);
    static void runLoginRequest();
    static void onPurchaseEvent(const std::string& place, const rt::Value& result);

    static inline std::string PLACE_;
    static inline bool inited_ = false;
};
