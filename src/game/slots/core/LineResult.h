#pragma once
// The result of one line that yields something: a plain typed record, so the
// check step and the payout simulation read pays without dynamic values. Every
// list in it is held inline: making, copying and dropping a record never
// allocates. `toValue` gives the wire and dialog form.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "rt/core/Value.h"

// Up to N values of a plain type, held inline. Only the used part is copied;
// the rest is left unset, so an empty list costs one store to make. Values
// beyond N are dropped (the capacities below cover every machine).
template <class T, size_t N>
class InlineList {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    static constexpr size_t kCapacity = N;

    InlineList() {}
    InlineList(std::initializer_list<T> v) { assign(v.begin(), v.end()); }
    InlineList(const std::vector<T>& v) { assign(v.begin(), v.end()); }
    InlineList(const InlineList& o) : n_(o.n_) { std::uninitialized_copy_n(o.v_, n_, v_); }
    InlineList& operator=(const InlineList& o) {
        if (this != &o) {
            n_ = o.n_;
            std::uninitialized_copy_n(o.v_, n_, v_);
        }
        return *this;
    }
    InlineList& operator=(std::initializer_list<T> v) {
        assign(v.begin(), v.end());
        return *this;
    }
    InlineList& operator=(const std::vector<T>& v) {
        assign(v.begin(), v.end());
        return *this;
    }

    template <class It>
    void assign(It first, It last) {
        n_ = 0;
        for (; first != last && n_ < N; ++first) std::construct_at(v_ + n_++, *first);
    }
    void push_back(const T& v) {
        if (n_ < N) std::construct_at(v_ + n_++, v);
    }
    // A new value at the end; null when the list is full.
    T* emplace_back() { return n_ < N ? std::construct_at(v_ + n_++) : nullptr; }
    // Copies `o` by its whole storage, a few wide moves instead of a call; for
    // a small list of plain values whose every slot was once set (as lists
    // made by a table are).
    void copyWhole(const InlineList& o) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) * N <= 64);
        n_ = o.n_;
        std::memcpy(static_cast<void*>(v_), static_cast<const void*>(o.v_), sizeof(v_));
    }
    void clear() { n_ = 0; }
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    const T& operator[](size_t i) const { return v_[i]; }
    T& operator[](size_t i) { return v_[i]; }
    const T* data() const { return v_; }
    T* data() { return v_; }
    const T* begin() const { return v_; }
    const T* end() const { return v_ + n_; }
    T* begin() { return v_; }
    T* end() { return v_ + n_; }
    // `count` slots (at most N) of a plain type, to be filled by the caller.
    T* resize(size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        n_ = std::min(count, N);
        return v_;
    }
    bool operator==(const std::vector<T>& o) const { return o.size() == n_ && std::equal(begin(), end(), o.begin()); }
    bool operator==(const InlineList& o) const { return o.n_ == n_ && std::equal(begin(), end(), o.begin()); }
    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

private:
    size_t n_ = 0;
    union {
        T v_[N];
    };
};

// Cell numbers of a line (cell index + 1), one per reel; a reel's stops.
using LineCells = InlineList<int, 16>;
using LineStops = InlineList<int, 16>;

// What a line yields on one grid: everything but the respins.
struct LineOutcome {
    // Made by a constructor of its own, so that value-initialising a record
    // (optional::emplace()) does not zero its unused list space first.
    LineOutcome() {}

    int id = 0;              // line number: line index + 1
    LineCells line;          // the line's cells as cell numbers from 1, in reel order
    double rew = 0;          // pay, a multiple of the bet
    int group = 0;           // group that matched, 100 for a multiplier-only pay; 0: none
    int64_t multiplier = 0;  // product of the multiplier factors; 0: absent

    // Bonus wheel.
    bool bonus = false;
    int winSector = 0;
    double bRew = 0;

    // Respins: the count (the entries are the result's `respins`).
    int respinCount = 0;
    // The stops of a respin entry.
    LineStops spinResult_1_line;

    // Rewinds: the count (0: none) and the two-decimal draw that chose it.
    int rewindCount = 0;
    double rewind = 0;

    bool hasGroup() const { return group != 0; }
    bool hasMultiplier() const { return multiplier != 0; }
};

struct LineResult : LineOutcome {
    LineResult() {}

    // A line that wins respins holds at most this many (the machines grant 3).
    static constexpr size_t kMaxRespins = 4;
    // The line evaluated again after each respin, each entry with its stops.
    InlineList<LineOutcome, kMaxRespins> respins;
    // Scatter cells (no engine of this product sets them).
    InlineList<int, 48> scatters;

    // Back to a fresh record's pays, as SpinPays reads them (for a record
    // used again; its numbers and the rest stay as they were).
    void clearPays() {
        rew = 0;
        group = 0;
        multiplier = 0;
        bonus = false;
        bRew = 0;
        respinCount = 0;
        respins.clear();
    }
};

// {id, line, rew, group?, multiplier?, bonus?, winSector?, bRew?, respinCount?,
//  respins?, spinResult_1_line?, rewindCount?, rewind?, scatters?}
rt::Value toValue(const LineResult& r);
// A respin entry's form: the same without respins and scatters.
rt::Value toValue(const LineOutcome& r);
