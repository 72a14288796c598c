#pragma once
// The locked table of attribution event ids: thirteen ids handed out in order
// when the table is built, and the event name of each, registered by the
// product's table, which then locks it. Callers pass an id, never a name.

#include <optional>
#include <string>
#include <vector>

class SetupAppsFlyer {
public:
    static constexpr int SIZE = 13;

    virtual ~SetupAppsFlyer() = default;

    // The next id; throws std::logic_error("SetupAppsFlyer, enumerator locked") once locked.
    int next();
    // The event name of an id; nullopt with a warning when it has none.
    std::optional<std::string> getCode(int index) const;

private:
    // Before the ids: members are built in declaration order and the ids read these.
    int enumerator_ = 0;
    bool locked_ = false;
    std::vector<std::string> codes_ = std::vector<std::string>(SIZE);

public:
    const int event_token_first_click = next();
    const int event_token_loaded = next();
    const int event_token_pay_cancel = next();
    const int event_token_pay_error = next();
    const int event_token_pay_initiated_checkout = next();
    const int event_token_pay_success = next();
    const int event_token_revenue = next();
    const int event_token_tutorial_complete = next();
    const int event_token_level = next();
    const int event_token_content_view = next();
    const int event_token_platform_ios = next();
    const int event_token_platform_android = next();
    const int event_token_platform_amazon = next();

protected:
    void lock() { locked_ = true; }
    void registerType(int index, const std::string& code);
};
