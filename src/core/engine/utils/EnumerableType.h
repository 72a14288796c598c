#pragma once
// The base of the id-numbered enumerations: one id, fixed when the entry is built.

class EnumerableType {
public:
    explicit EnumerableType(int id) : id_(id) {}
    virtual ~EnumerableType() = default;
    int id() const { return id_; }

private:
    int id_;
};
