/*
 * Builds the product catalog from configuration, sells products for credits and keeps count of the
 * purchases across runs. Initialize reads the stored counts and then makes the products with them.
 * In a purchase the product itself takes the payment; the manager then copies the new count into
 * its map and stores it. The flags isCatalogLoaded and keepsUnreadable decide whether ForcePersist
 * writes, so the order in which they change matters.
 */
#include "modules/shop/ShopManager.h"

#include "engine/core/RunState.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/utilities/Extensions.h"
#include "modules/VNApp.h"
#include "modules/shop/VNProductConfig.h"

namespace VNCore {

std::shared_ptr<ShopManager> ShopManager::Create(const std::shared_ptr<ICredits>& creditsManager)
{
    Extensions::ThrowIfNull(creditsManager, "creditsManager");
    return std::make_shared<ShopManager>();
}

std::shared_ptr<IShop> ShopManager::Instance()
{
    return VNApp::Shop();
}

Event<VNProductProtected&, ShopManager::PurchaseAttemptedEventType>& ShopManager::PurchaseAttemptedEvent()
{
    return RunState<Event<VNProductProtected&, PurchaseAttemptedEventType>>();
}

void ShopManager::Initialize()
{
    // Has to precede the products, since AddProduct hands each one its count.
    LoadPurchaseCounts();
    for (const VNProductConfig& config : LoadConfigs<VNProductConfig>(PRODUCTS_CONFIGS_PATH)) {
        for (const VNProductConfigEntry& entry : config.products)
            AddProduct(entry);
    }
    if (products.empty()) {
        Extensions::LogError(
            this, "When using the Product Manager must have at least one product configuration at Resources/VNShop.");
    }
    // Set even for an empty catalog, which is only logged: the module then still counts as
    // initialised and may store its counts.
    isCatalogLoaded = true;
}

void ShopManager::Shutdown()
{
    // Has to run while the flag is set and the counts are filled; after the lines below it would
    // store nothing.
    ForcePersist();
    isCatalogLoaded = false;
    products.clear();
    productPurchaseCount.clear();
}

void ShopManager::ForcePersist()
{
    // Without the catalog the counts are empty, and storing them would wipe the real ones; counts that could not be
    // read stay until a purchase has something to store.
    if (isCatalogLoaded && !keepsUnreadable)
        VNObjectSerializer::Instance()->SerializeAndSave(PERSISTENT_PURCHASE_COUNT, productPurchaseCount);
}

std::shared_ptr<VNProduct> ShopManager::GetProduct(const std::string& name) const
{
    const auto found = std::ranges::find(products, name, &VNProduct::Name);
    return found == products.end() ? nullptr : *found;
}

bool ShopManager::BuyWithCredits(VNProduct& product, const VNProduct::VNProductPrice& paymentMethod)
{
    // The cast throws std::bad_cast for a product that is not a VNProductProtected. When the
    // product refuses, nothing is counted or stored here.
    if (!dynamic_cast<VNProductProtected&>(product).BuyWithCredits(paymentMethod))
        return false;

    product.IncrementCounter();
    // The map is what gets stored, so the product's own counter has to be copied into it.
    productPurchaseCount[product.Name()] = product.PurchaseCount();
    // Cleared before ForcePersist, which would otherwise skip this purchase. From here on the new
    // counts replace the stored ones that could not be read.
    keepsUnreadable = false;
    // Stored together, or a crash could leave a product counted as bought without what it granted.
    VNApp::Credits()->ForcePersist();
    ForcePersist();
    return true;
}

void ShopManager::LoadPurchaseCounts()
{
    auto counts = VNObjectSerializer::Instance()->TryReadAndDeserialize<decltype(productPurchaseCount)>(
        PERSISTENT_PURCHASE_COUNT);
    // Without a readable result the shop goes on with empty counts, and the flag keeps them from
    // overwriting what is stored.
    keepsUnreadable = !counts;
    productPurchaseCount = std::move(counts).value_or(decltype(productPurchaseCount)());
}

void ShopManager::AddProduct(const VNProductConfigEntry& entry)
{
    using enum VNProductConfigEntry::VNProductType;
    // The first entry of a name wins, across all configurations. A second product of that name
    // would share its count, and GetProduct would never find it.
    if (GetProduct(entry.Name))
        return Extensions::LogWarning(this, "Repeated item name");

    // A name without a stored count starts at 0.
    const int count = productPurchaseCount[entry.Name];
    if (entry.productType == VNConsumable)
        products.push_back(std::make_shared<ProductConsumable>(entry, count));
    else if (entry.productType == VNNonConsumable)
        products.push_back(std::make_shared<ProductNonConsumable>(entry, count));
    else
        Extensions::LogError(this, "Invalid Product Type loaded");
}

IShop::ProductList ShopManager::Filter(bool isPurchasable) const
{
    // The list is a copy, but its products are the shared ones. They are asked afresh at each
    // call, and the catalog's order is kept.
    ProductList matching = products;
    std::erase_if(matching, [=](const auto& product) { return product->IsPurchasable() != isPurchasable; });
    return matching;
}

} // namespace VNCore
