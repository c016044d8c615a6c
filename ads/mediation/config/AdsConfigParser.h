#pragma once

#include "ads/mediation/config/AdsConfig.h"

#include <memory>
#include <vector>

namespace VNCore::Ads {

/// Checks a configuration before it is read, on the JSON that the parser read from its text once.
class IJsonValidator {
public:
    virtual ~IJsonValidator() = default;

    /// What is wrong with it; empty when it is valid.
    virtual std::vector<std::string> Validate(const Engine::Json& root) const = 0;
};

namespace Mediation::Json::Validation {

/// Refuses a configuration that holds members but none that a configuration has, such as an error that a server
/// sent in its place. Damage of other kinds is left to the parser.
class JsonValidator : public IJsonValidator {
public:
    std::vector<std::string> Validate(const Engine::Json& root) const override;
};

} // namespace Mediation::Json::Validation

namespace Mediation::Json::Parse {

/// Turns a configuration text into the model, with every default filled in.
class AdsConfigParser {
public:
    /// The bound on the locations of a type never leaves out the `requested` ones, which the game asks for by name.
    explicit AdsConfigParser(std::shared_ptr<IJsonValidator> jsonValidator = std::make_shared<JsonValidator>(),
                             std::vector<AdLocation> requested = {});

    /// None when the text is not a valid configuration, which is logged.
    std::optional<AdsConfig> Parse(const std::string& json) const;
    /// The same, but what is wrong with a text that is none goes to `why` rather than to the log.
    std::optional<AdsConfig> Parse(const std::string& json, std::string& why) const;

private:
    std::optional<AdsConfig> Read(const std::string& json, std::vector<std::string>& errors) const;

    std::shared_ptr<IJsonValidator> validator;
    std::vector<AdLocation> requestedLocations;
};

} // namespace Mediation::Json::Parse
} // namespace VNCore::Ads
