#pragma once

#include "engine/core/Json.h"
#include "framework/VNCore.h"

#include <string>
#include <vector>

namespace VNCore {

/// From a credit's name to an amount, in the order of insertion.
using CreditAmounts = Engine::OrderedMap<std::string, double>;

/// The player's soft currencies, kept on the device. A placement or source tells analytics where a change happened.
///
/// A name without a balance throws std::out_of_range, an amount that is not above 0 ArgumentOutOfRangeException, and
/// a balance that would fall below 0 std::logic_error.
class ICredits {
public:
    virtual ~ICredits() = default;

    virtual void ForcePersist() = 0;

    virtual std::vector<std::string> CreditKeys() const = 0;
    virtual double GetCreditValue(const std::string& creditName) const = 0;
    virtual bool PlayerHasCredits(const CreditAmounts& credits) const = 0;

    /// One transaction. When an entry throws, those before it stand.
    virtual void AddCredits(const CreditAmounts& credits, const std::string& placement) = 0;
    virtual void SubtractCredits(const CreditAmounts& credits, const std::string& placement) = 0;

    void AddCredits(const std::string& creditName, double value, const std::string& placement)
    {
        AddCredits({{creditName, value}}, placement);
    }

    void SubtractCredits(const std::string& creditName, double value, const std::string& placement)
    {
        SubtractCredits({{creditName, value}}, placement);
    }

    /// Also takes 0, and a name that has no balance yet.
    virtual void SetCredits(const std::string& creditName, double value, const std::string& placement) = 0;
    /// Grants and spends all or nothing; false when the player cannot pay.
    virtual bool ExchangeCredits(const CreditAmounts& toSpend, const CreditAmounts& toReceive,
                                 const std::string& source) = 0;

    /// Raised with the name of the credit.
    Event<const std::string&> CreditChangedEvent;
};

/// Resets for developers, which send neither analytics nor change events.
class IDevCredits {
public:
    virtual ~IDevCredits() = default;

    virtual void LoadDefaultConfigs() = 0;
    /// Leaves the other credits as they are.
    virtual void LoadDefaultCreditValue(const std::string& creditName) = 0;
    virtual void LoadAndWriteDatabaseValues() = 0;
};

} // namespace VNCore
