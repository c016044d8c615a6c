#pragma once

#include "engine/testing/Harness.h"

#include <random>

/// Someone who taps, drags, types, presses back and looks away without any plan, on frames of changing length.
class RandomPlayer {
public:
    /// The same seed makes the same choices in the same game.
    RandomPlayer(Engine::Harness& harness, std::uint32_t seed) : game(harness), dice(seed) {}

    /// Does one thing, which takes from a few frames to a few seconds.
    void Act();
    void PlayFor(double seconds);
    /// Taps something that can be tapped and has one of these names, or any name if none is given.
    /// False when there is no such thing.
    bool TapOneOf(const std::vector<std::string_view>& names = {});

    /// From 0 up to but not including the count.
    int Roll(int count) { return int(dice() % std::uint32_t(count)); }
    const auto& OneOf(const auto& choices) { return std::data(choices)[Roll(int(std::size(choices)))]; }

    /// Every action goes to standard error, between the game's own complaints.
    static void Note(std::string_view action);

private:
    void TapSomething();
    void TapInAHurry();
    void TapAnywhere();
    void Drag();
    void Type();
    void PressBack();
    void LookAway();
    void Wait();

    std::optional<QPointF> PickTarget(const std::vector<std::string_view>& names);
    QPointF AnyPoint();
    void Click(QPointF point);

    Engine::Harness& game;
    /// Apart from the game's own generator, which starts over with every restart.
    std::mt19937 dice;
};
