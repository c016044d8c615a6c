#pragma once

#include "framework/text/JsonLookup.h"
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
    /// A kind named by a name that this build does not know is read as one that is none of the members, as a number
    /// that is none would be, so that the shop refuses that product alone and loads the others.
    friend void from_json(const Json& json, VNProductConfig& config)
    {
        ObjectJson::Require(json.is_object(), json, "an object");
        Json entries = json.value("products", Json::array());
        ObjectJson::Require(entries.is_array(), entries, "an array");
        using Type = VNProductConfigEntry::VNProductType;
        for (Json& entry : entries) {
            if (const auto type = TextAt(entry, "/productType"); type && !ParseEnum<Type>(*type))
                entry["productType"] = -1;
        }
        config.products = FromJson<std::vector<VNProductConfigEntry>>(entries);
    }

    friend void to_json(Json& json, const VNProductConfig& config) { json = {{"products", ToJson(config.products)}}; }

    std::vector<VNProductConfigEntry> products;
};

} // namespace VNCore
