#pragma once

#include "modules/credits/ShopAnalytics.h"
#include "modules/shop/VNProduct.h"

namespace VNCore {

/// A product as the shop sees it. Games buy through IShop, which also counts the purchase.
class VNProductProtected : public VNProduct {
public:
    VNProductProtected(const VNProductConfigEntry& config, int count) : VNProduct(config, count) {}

    /// Where all products report the purchases that the player could not pay.
    static std::shared_ptr<IShopAnalytics>& shopAnalytics();

    /// Charges the product's own price of that index, and throws when it has none.
    bool BuyWithCredits(const VNProductPrice& price);

private:
    void ReportNoCurrency(const CreditAmounts& cost) const;
};

/// Can be bought again and again.
class ProductConsumable final : public VNProductProtected {
    using VNProductProtected::VNProductProtected;

    bool IsPurchasableImplementation() const override { return true; }
};

/// Can be bought once, by a player who lacks what it grants.
class ProductNonConsumable final : public VNProductProtected {
    using VNProductProtected::VNProductProtected;

    bool IsPurchasableImplementation() const override { return !AlreadyBought() && !AlreadyOwns(); }
};

namespace ShopUtils {

/// A credit that both have gets the sum.
CreditAmounts ConcatCredits(CreditAmounts creditA, const CreditAmounts& creditB);

} // namespace ShopUtils
} // namespace VNCore
