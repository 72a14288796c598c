#pragma once
// The result of one purchase request, handed to every receiver of it.

#include <memory>
#include <string>

#include "engine/billing/Product.h"
#include "rt/core/Value.h"

class PayResult {
public:
    static constexpr const char* STATUS_DEFAULT = "default";
    static constexpr const char* STATUS_COMPLETED = "completed";
    static constexpr const char* STATUS_FAILED = "failed";
    static constexpr const char* STATUS_DISMISSED = "dismissed";
    static constexpr const char* STATUS_NO_INTERNET = "no_internet";

    explicit PayResult(ProductPtr product = nullptr, int quantity = 1)
        : quantity(quantity), product_(std::move(product)) {}

    // May be null (a purchase request without product).
    const ProductPtr& product() const { return product_; }
    int quantity;
    std::string status = STATUS_DEFAULT;
    std::string message;
    // {code, message} of the server's or the store's reply, or undefined.
    rt::Value error;

    // {product: the product's record or null, quantity, status, message, error},
    // the form the bus and the statistics carry.
    rt::Value record() const;

private:
    ProductPtr product_;
};

using PayResultPtr = std::shared_ptr<PayResult>;
