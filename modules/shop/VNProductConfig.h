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
    /// A product that cannot be read, a kind named by a name that this build does not know among them, is read as
    /// one of no kind, as a number that is none would be, so that the shop refuses that product alone and loads the
    /// others.
    friend void from_json(const Json& json, VNProductConfig& config)
    {
        ObjectJson::Require(json.is_object(), json, "an object");
        const Json entries = json.value("products", Json::array());
        ObjectJson::Require(entries.is_array(), entries, "an array");
        config.products.clear();
        for (const Json& entry : entries) {
            try {
                // A null would read as a product of the first kind without a name, and a null kind as the first
                // kind, as a missing one does, though it names none.
                ObjectJson::Require(entry.is_object(), entry, "an object");
                const auto type = entry.find("productType");
                ObjectJson::Require(type == entry.end() || !type->is_null(), entry, "a product of a named kind");
                config.products.push_back(FromJson<VNProductConfigEntry>(entry));
            } catch (const FormatException&) {
                const auto name = entry.is_object() ? TextAt(entry, "/Name") : std::nullopt;
                config.products.push_back(
                    {.productType = VNProductConfigEntry::VNProductType(-1), .Name = name.value_or("")});
            }
        }
    }

    friend void to_json(Json& json, const VNProductConfig& config) { json = {{"products", ToJson(config.products)}}; }

    std::vector<VNProductConfigEntry> products;
};

} // namespace VNCore
