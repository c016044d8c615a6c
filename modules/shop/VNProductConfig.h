#pragma once

#include "modules/credits/VNCreditConfig.h"

namespace VNCore {

/// One way to pay for a product.
struct VNCreditBundle {
    static void Members(auto& self, auto member) { member("credits", self.credits); }

    std::vector<VNSerialCredit> credits;
};

/// A product as it is configured.
struct VNProductConfigEntry {
    enum class VNProductType { VNConsumable = 0, VNNonConsumable = 1 };

    friend EnumNames<VNProductType> NamesOf(VNProductType) { return {"VNConsumable", "VNNonConsumable"}; }

    static void Members(auto& self, auto member)
    {
        member("productType", self.productType);
        member("Name", self.Name);
        member("paymentMethods", self.paymentMethods);
        member("creditsToReceive", self.creditsToReceive);
        member("bonusToReceive", self.bonusToReceive);
        member("hidden", self.hidden);
    }

    VNProductType productType = VNProductType::VNConsumable;
    std::string Name;
    std::vector<VNCreditBundle> paymentMethods;
    std::vector<VNSerialCredit> creditsToReceive;
    std::vector<VNSerialCredit> bonusToReceive;
    bool hidden = false;
};

/// A part of the catalog.
struct VNProductConfig {
    static void Members(auto& self, auto member) { member("products", self.products); }

    std::vector<VNProductConfigEntry> products;
};

} // namespace VNCore
