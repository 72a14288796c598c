#pragma once
// Filters applied one after another, the first first (text styles).

#include <memory>
#include <vector>

#include "rt/filter/FragmentFilter.h"

namespace rt {

class FilterChain : public FragmentFilter {
public:
    FilterChain() = default;
    explicit FilterChain(std::vector<std::shared_ptr<FragmentFilter>> filters) : filters_(std::move(filters)) {}

    void addFilter(std::shared_ptr<FragmentFilter> f) {
        if (f) filters_.push_back(std::move(f));
    }
    const std::vector<std::shared_ptr<FragmentFilter>>& filters() const { return filters_; }
    int numFilters() const { return static_cast<int>(filters_.size()); }

    // Each filter's room, added up: a later one works on the earlier's spread.
    int padding() const override {
        int p = 0;
        for (auto& f : filters_) p += f->padding();
        return p;
    }
    PixelBuffer apply(const PixelBuffer& input) const override {
        PixelBuffer px = input;
        for (auto& f : filters_) px = f->apply(px);
        return px;
    }

private:
    std::vector<std::shared_ptr<FragmentFilter>> filters_;
};

}  // namespace rt
