#pragma once

#include "framework/app/IVNAppComponent.h"
#include "modules/shop/IShop.h"
#include "modules/shop/VNProductProtected.h"

namespace VNCore {

/// The shop module, which also remembers how often each product was bought.
class ShopManager final : public IShop, public IVNAppComponent {
public:
    static constexpr auto PRODUCTS_CONFIGS_PATH = "VNShop";
    static constexpr auto PERSISTENT_PURCHASE_COUNT = "_VNProductCount";

    enum class PurchaseAttemptedEventType { Success = 0, NotPurchasable = 1, NotEnoughCurrency = 2 };

    /// Products reach the credits through VNApp; asking for the module keeps the shop from being made without it.
    static std::shared_ptr<ShopManager> Create(const std::shared_ptr<ICredits>& creditsManager);
    static std::shared_ptr<IShop> Instance();
    /// Raised before the purchase is counted.
    static Event<VNProductProtected&, PurchaseAttemptedEventType>& PurchaseAttemptedEvent();

    void Initialize() override;
    bool Initialized() const override { return isCatalogLoaded; }
    void Shutdown() override;
    void NotifyAppPause() override { ForcePersist(); }
    void ForcePersist() override;

    ProductList Products() const override { return products; }
    ProductList PurchasableProducts() const override { return Filter(true); }
    ProductList UnpurchasableProducts() const override { return Filter(false); }
    std::shared_ptr<VNProduct> GetProduct(const std::string& name) const override;
    bool BuyWithCredits(VNProduct& product, const VNProduct::VNProductPrice& paymentMethod) override;

private:
    void LoadPurchaseCounts();
    void AddProduct(const VNProductConfigEntry& entry);
    ProductList Filter(bool isPurchasable) const;

    ProductList products;
    /// Also of products that are no longer configured.
    Engine::OrderedMap<std::string, int> productPurchaseCount;
    bool isCatalogLoaded = false;
    /// The stored counts could not be read, and no purchase has been made since.
    bool keepsUnreadable = false;
};

} // namespace VNCore
