#pragma once
// The promotion windows that tell the player about something: a newly allowed
// album episode, the profile's spotters page for a player without spotters,
// the e-mail prompt, and the two prompts that ask for push notifications (the
// reminder with the countdown to the next daily bonus).

#include <memory>
#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "view/popups/promos/OfferPromo.h"

class UnlockEpisodePromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::UnlockEpisodePromo";
    static constexpr const char* CODE = "unlock_episode";
    static constexpr const char* ACTION = "episodeShowed";

    using UIContainer::getInstance;
    static std::shared_ptr<UnlockEpisodePromo> getInstance() { return getInstance<UnlockEpisodePromo>(); }

    explicit UnlockEpisodePromo(bool flag);

    std::string code() const override { return CODE; }
    // Finds an album episode above the first that the player may open now and was not told of.
    bool isConditionsFulfilled(const std::string& place) override;
    // The collection record the last check found (null when none).
    const rt::Value& episode() const { return episode_; }
    // The album on the episode's hall, through the queue; the notice hides.
    void openAlbum();

protected:
    void setUp() override;

private:
    rt::Value episode_;
    std::string hallCode_;
    // The hall the window shows: a later check may clear the remembered record while it is open.
    std::string shownHall_;
    int number_ = 0;
};

class SpottersPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::SpottersPromo";
    static constexpr const char* CODE = "spotters";

    using UIContainer::getInstance;
    static std::shared_ptr<SpottersPromo> getInstance() { return getInstance<SpottersPromo>(); }

    explicit SpottersPromo(bool flag);

    std::string code() const override { return CODE; }
    // The player owns neither spotter ("daub" nor "bingo").
    bool isConditionsFulfilled(const std::string& place) override;

protected:
    void setUp() override;
};

class GetEmailPromo : public OfferPromo {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::GetEmailPromo";
    static constexpr const char* CODE = "get_email";
    static constexpr const char* ACTION = "updateUserEmail";
    static constexpr const char* FIELD = "enterEmail";
    static constexpr double MONTH_MS = 2592000000.0;  // 30 days

    using UIContainer::getInstance;
    static std::shared_ptr<GetEmailPromo> getInstance() { return getInstance<GetEmailPromo>(); }

    explicit GetEmailPromo(bool flag);

    std::string code() const override { return CODE; }
    // No verified address, or its verification has expired.
    bool isConditionsFulfilled(const std::string& place) override;
    // Whether a verification of that date has expired after the record's "expireMonths".
    bool expired(const std::string& verifyDate) const;
    // A date "year-month-day[ hours:minutes[:seconds]]" (or with "/") in the device's time zone, as
    // epoch milliseconds; none when it does not read.
    static std::optional<double> localDateMs(const std::string& text);

    // Sends the typed address to the server; a taken address hides the window.
    void send();
    // The typed address ("" while the field shows its placeholder).
    std::string typed() const;

protected:
    void setUp() override;

private:
    void onFieldClick();
    void onFieldFocusOut();
    void onSent(const rt::Value& answer);
    bool sending_ = false;
};

// What the two push prompts share: their condition and the registration.
class PushPrompt : public OfferPromo {
public:
    static constexpr const char* CLOSE_COUNT = "close_count";
    using OfferPromo::OfferPromo;
    // Push not enabled yet; no history entry, or its show count at most "close_count".
    bool isConditionsFulfilled(const std::string& place) override;
    // Asks the push service to register, completes and hides.
    void turnOn();
};

class PushNotificationPermissionPromo : public PushPrompt {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::PushNotificationPermissionPromo";
    static constexpr const char* CODE = "push_notification_permission";

    using UIContainer::getInstance;
    static std::shared_ptr<PushNotificationPermissionPromo> getInstance() {
        return getInstance<PushNotificationPermissionPromo>();
    }

    explicit PushNotificationPermissionPromo(bool flag);
    std::string code() const override { return CODE; }

protected:
    void setUp() override;
};

class RemindPromo : public PushPrompt {
public:
    static constexpr const char* QUALIFIED_NAME = "view.popups.promos::RemindPromo";
    static constexpr const char* CODE = "remind";

    using UIContainer::getInstance;
    static std::shared_ptr<RemindPromo> getInstance() { return getInstance<RemindPromo>(); }

    explicit RemindPromo(bool flag);
    ~RemindPromo() override;
    std::string code() const override { return CODE; }

    // The daily bonus's countdown into "h", "m", "s"; the window hides once the bonus is ready.
    void updateCountdown();

protected:
    void setUp() override;

private:
    EventToken tickToken_;
};
