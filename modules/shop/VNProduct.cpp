/*
 * Builds a product's credit amounts from its configuration and keeps count of its purchases.
 * Payment methods are numbered by their position in the configuration, and a price handed in later
 * is matched by that number alone. Each change of the count is announced through PropertyChanged.
 */
#include "modules/shop/VNProduct.h"

#include "modules/VNApp.h"
#include "modules/shop/VNProductConfig.h"

namespace VNCore {

static CreditAmounts AmountsOf(const std::vector<VNSerialCredit>& credits)
{
    CreditAmounts amounts;
    for (const VNSerialCredit& credit : credits) {
        // emplace keeps the first entry and yields false for a name already present, so a repeated
        // credit throws instead of being dropped unnoticed.
        if (!amounts.emplace(credit.Name, double(credit.Value)).second)
            throw ArgumentException(fmt::format("The credit \"{}\" is listed twice", credit.Name));
    }
    return amounts;
}

VNProduct::VNProduct(const VNProductConfigEntry& config, int count)
    : creditsToReceive(AmountsOf(config.creditsToReceive)), bonusToReceive(AmountsOf(config.bonusToReceive)),
      name(config.Name), purchaseCount(count), hidden(config.hidden)
{
    if (count < 0)
        throw ArgumentOutOfRangeException("purchaseCount");
    // The size is read before the push, so the first bundle gets Id 0 and the second Id 1;
    // PaymentExists and GetPaymentMethod rely on Id being the index.
    for (const VNCreditBundle& bundle : config.paymentMethods)
        paymentMethods.push_back({int(paymentMethods.size()), AmountsOf(bundle.credits)});
}

bool VNProduct::AlreadyOwns() const
{
    // True for an empty list as well; the bonus plays no part.
    return std::ranges::all_of(creditsToReceive,
                               [](const auto& credit) { return VNApp::Credits()->GetCreditValue(credit.first) > 0; });
}

void VNProduct::IncrementCounter()
{
    ++purchaseCount;
    OnPropertyChanged(std::nullopt);
}

bool VNProduct::PaymentExists(const VNProductPrice& price) const
{
    // With two methods, 0 and 1 exist, while -1 and 2 do not.
    return price.Id >= 0 && price.Id < std::ssize(paymentMethods);
}

CreditAmounts VNProduct::GetPaymentMethod(const VNProductPrice& price) const
{
    return PaymentExists(price) ? paymentMethods[std::size_t(price.Id)].Credits : CreditAmounts();
}

void VNProduct::OnPropertyChanged(const std::optional<std::string>& propertyName)
{
    PropertyChanged.Raise(*this, propertyName);
}

} // namespace VNCore
