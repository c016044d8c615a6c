/*
 * Keeps a volume in decibels for each exposed parameter and turns a group's chain of parents into
 * one factor. SetFloat and Glide write the parameters. Gain reads them afresh on each call, so a
 * transition is heard while it runs.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

#include <cmath>

namespace Engine {

constexpr float SilentDecibels = -80;

AudioMixer::AudioMixer(const Json& groupsByName)
{
    for (const auto& [name, group] : groupsByName.items()) {
        groups[name] = {group.value("parent", ""), group.value("volume", "")};
        if (group.contains("volume"))
            parameters[groups[name].parameter] = 0;
    }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels)
{
    const auto found = parameters.find(parameter);
    if (found != parameters.end())
        found->second = decibels;
    return found != parameters.end();
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const
{
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

void AudioMixer::TransitionTo(const std::map<std::string, float>& snapshot, float seconds)
{
    // Glides still running would go on writing the same parameters.
    StopAllRoutines();
    for (const auto& [parameter, target] : snapshot)
        Glide(parameter, target, seconds);
}

Task<> AudioMixer::Glide(std::string parameter, float target, float seconds)
{
    const float start = GetFloat(parameter).value_or(0);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetFloat(parameter, std::lerp(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends short of the target, and a time of 0 skips it, so the exact value is set here.
    SetFloat(parameter, target);
}

float AudioMixer::Gain(const std::string& group) const
{
    const auto found = groups.find(group);
    if (found == groups.end())
        return 1;

    const float decibels = GetFloat(found->second.parameter).value_or(0);
    // Factors multiply along the chain: -20 in a group and -20 in its parent give 0.1 * 0.1 =
    // 0.01. At -80 or below the result is exactly 0.
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20) * Gain(found->second.parent);
}

} // namespace Engine
