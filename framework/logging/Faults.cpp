#include "framework/logging/Faults.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>

namespace VNCore::Faults {
namespace {

constexpr std::string_view Left = "…";
constexpr std::size_t LongestWord = 64;

bool IsUpper(char character)
{
    return character >= 'A' && character <= 'Z';
}

/// Letters of other scripts count as letters.
bool IsLetter(char character)
{
    return IsUpper(character) || (character >= 'a' && character <= 'z') || (character & 0x80) != 0;
}

/// What separates words, and stays in the form as it is.
bool IsBetweenWords(char character)
{
    return std::string_view(" \t\r\n()[]{}<>,;=|\"'").find(character) != std::string_view::npos;
}

/// Ends a sentence or a clause rather than belonging to the word before it: "retrying.", "Screen:".
bool IsPunctuation(char character)
{
    return std::string_view(".:!?%").find(character) != std::string_view::npos;
}

/// A plain word is kept; any other word, a number or a name, is left out.
std::string_view FormOfWord(std::string_view word)
{
    if (word.size() > LongestWord)
        return Left;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (!IsLetter(word[at]) || (at > 0 && IsUpper(word[at])))
            return Left;
    }
    return word;
}

} // namespace

std::string MessageForm(std::string_view message)
{
    std::string form;
    std::size_t at = 0;
    while (at < message.size() && form.size() < MaxFormBytes) {
        const char character = message[at];
        // A quote opens only where no word goes on before it, as an apostrophe does: "can't", "players'".
        const bool opensQuote =
            (character == '"' || character == '\'') &&
            (at == 0 || (!IsLetter(message[at - 1]) && !std::isdigit(static_cast<unsigned char>(message[at - 1]))));
        if (const std::size_t close = opensQuote ? message.find(character, at + 1) : std::string_view::npos;
            close != std::string_view::npos) {
            form += Left;
            at = close + 1;
            continue;
        }
        if (IsBetweenWords(character)) {
            form += character;
            ++at;
            continue;
        }

        std::size_t end = at;
        while (end < message.size() && !IsBetweenWords(message[end]))
            ++end;
        std::string_view word = message.substr(at, end - at);
        std::size_t lead = 0;
        while (lead < word.size() && IsPunctuation(word[lead]))
            ++lead;
        std::size_t trail = word.size();
        while (trail > lead && IsPunctuation(word[trail - 1]))
            --trail;
        form += word.substr(0, lead);
        form += FormOfWord(word.substr(lead, trail - lead));
        form += word.substr(trail);
        at = end;
    }
    if (form.size() > MaxFormBytes)
        form.resize(MaxFormBytes);
    return form;
}

std::string FaultOf(std::string_view message, std::string_view stack)
{
    // FNV-1a, which every build and platform computes alike.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&hash](std::string_view text) {
        for (const char character : text)
            hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    };
    add(MessageForm(message));
    add("\n");
    add(stack);
    return fmt::format("{:016x}", hash);
}

} // namespace VNCore::Faults
