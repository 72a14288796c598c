#pragma once
// One queued server notification: its code, the server ids it stands for
// (several joined with "," for the summed invitation bonus) and its texts.

#include <string>

class Notification {
public:
    Notification(int code, std::string ids, std::string message = "", std::string title = "")
        : code_(code), ids_(std::move(ids)), message_(std::move(message)), title_(std::move(title)) {}

    int code() const { return code_; }
    const std::string& ids() const { return ids_; }
    const std::string& message() const { return message_; }
    const std::string& title() const { return title_; }

private:
    int code_;
    std::string ids_;
    std::string message_;
    std::string title_;
};
