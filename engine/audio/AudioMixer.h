#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "engine/flow/Task.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// A tree of groups, each of which may expose its volume in decibels as a named parameter.
class AudioMixer : public Owner {
public:
    /// From {"Master": {"volume": "Volume"}, "Music": {"parent": "Master", "volume": "MusicVolume"}}.
    explicit AudioMixer(const Json& groupsByName);

    bool HasGroup(const std::string& name) const { return groups.contains(name); }

    /// False when no group exposes the parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;
    /// Moves parameters to the values of a snapshot, in real time.
    void TransitionTo(const std::map<std::string, float>& snapshot, float seconds);

    /// What a group and its ancestors multiply a sound by.
    float Gain(const std::string& group) const;

private:
    struct Group {
        std::string parent;
        std::string parameter;
    };

    Task<> Glide(std::string parameter, float target, float seconds);

    std::map<std::string, Group> groups;
    std::map<std::string, float> parameters;
};

} // namespace Engine
