#pragma once
// One mail message: the eleven fields of a server record. It travels to the
// server as the JSON of its code, actions and tokens values only.

#include <cstdint>
#include <string>

#include "rt/core/Value.h"

class MessageObject {
public:
    explicit MessageObject(std::string code = "", rt::Value actions = nullptr, rt::Value tokensValues = nullptr);

    // Copies the keys of a server record that name a field, each converted to
    // the field's type; other keys are ignored, absent ones stay as they are.
    void parseObject(const rt::Value& record);
    // {"code", "actions", "tokensValues"} as JSON text.
    std::string getJSON() const;
    // A deep copy of the eleven fields by name.
    rt::Value getObject() const;

    int32_t id() const { return id_; }
    void id(int32_t v) { id_ = v; }
    const std::string& code() const { return code_; }
    void code(const std::string& v) { code_ = v; }
    const std::string& type() const { return type_; }
    void type(const std::string& v) { type_ = v; }
    const std::string& tokenId() const { return tokenId_; }
    void tokenId(const std::string& v) { tokenId_ = v; }
    const rt::Value& tokensValues() const { return tokensValues_; }
    void tokensValues(const rt::Value& v) { tokensValues_ = v; }
    const std::string& from() const { return from_; }
    void from(const std::string& v) { from_ = v; }
    const rt::Value& actions() const { return actions_; }
    void actions(const rt::Value& v) { actions_ = v; }
    int32_t readed() const { return readed_; }
    void readed(int32_t v) { readed_ = v; }
    int32_t removable() const { return removable_; }
    void removable(int32_t v) { removable_ = v; }
    double added() const { return added_; }
    void added(double v) { added_ = v; }
    double sendTime() const { return sendTime_; }
    void sendTime(double v) { sendTime_ = v; }

private:
    int32_t id_ = 0;
    std::string code_;
    std::string type_;
    std::string tokenId_;
    rt::Value tokensValues_ = nullptr;
    std::string from_;
    rt::Value actions_ = nullptr;
    int32_t readed_ = 0;
    int32_t removable_ = 0;
    double added_ = 0;
    double sendTime_ = 0;
};
