#pragma once

#include "modules/shop/VNProduct.h"

namespace VNCore {

/// The catalog of what credits can buy. Lists are in the order of the configuration.
class IShop {
public:
    using ProductList = std::vector<std::shared_ptr<VNProduct>>;

    virtual ~IShop() = default;

    virtual ProductList Products() const = 0;
    virtual ProductList PurchasableProducts() const = 0;
    virtual ProductList UnpurchasableProducts() const = 0;
    /// Null when there is none of that name.
    virtual std::shared_ptr<VNProduct> GetProduct(const std::string& name) const = 0;

    /// False when the player cannot pay or may not have it. Throws for a price that the product lacks.
    virtual bool BuyWithCredits(VNProduct& product, const VNProduct::VNProductPrice& paymentMethod) = 0;
};

} // namespace VNCore
