#pragma once

#include "modules/credits/ICredits.h"

namespace VNCore {

struct VNProductConfigEntry;

/// Something that grants credits and is paid in credits.
class VNProduct {
public:
    /// One way to pay, known by its index.
    struct VNProductPrice {
        int Id = 0;
        CreditAmounts Credits;
    };

    virtual ~VNProduct() = default;

    const std::string& Name() const { return name; }
    int PurchaseCount() const { return purchaseCount; }
    /// For the game's shop screens.
    bool Hidden() const { return hidden; }

    bool AlreadyBought() const { return purchaseCount > 0; }
    /// The player holds some of every credit that it grants.
    bool AlreadyOwns() const;
    bool IsPurchasable() const { return IsPurchasableImplementation(); }

    const CreditAmounts& CreditsToReceive() const { return creditsToReceive; }
    const CreditAmounts& BonusToReceive() const { return bonusToReceive; }
    const std::vector<VNProductPrice>& CreditPaymentMethods() const { return paymentMethods; }

    void IncrementCounter();

    /// Without a name, any property may have changed.
    Event<VNProduct&, const std::optional<std::string>&> PropertyChanged;

protected:
    /// Throws ArgumentException when a list names a credit twice.
    VNProduct(const VNProductConfigEntry& config, int count);

    /// Prices are told apart by their index alone.
    bool PaymentExists(const VNProductPrice& price) const;
    CreditAmounts GetPaymentMethod(const VNProductPrice& price) const;
    void OnPropertyChanged(const std::optional<std::string>& propertyName);

private:
    virtual bool IsPurchasableImplementation() const = 0;

    std::vector<VNProductPrice> paymentMethods;
    CreditAmounts creditsToReceive;
    CreditAmounts bonusToReceive;
    std::string name;
    int purchaseCount;
    bool hidden;
};

} // namespace VNCore
