#pragma once

#include <string>
#include <string_view>

/// Tells which crash reports stand for one fault: those whose stacks name the same functions and whose messages have
/// the same form, whatever ids, counts and names they carry.
namespace VNCore::Faults {

/// A message with what changes from one time of a fault to the next left out: each word that is not a plain word,
/// and each text in quotes, becomes "…". A plain word is letters alone, of which only the first may be a capital, and
/// of at most 64 bytes. So numbers ("retrying. 503", "retrying. 500"; "0x7f3a", "12:05:09.123"), ids and hashes ("s12",
/// "3f2a9c1e-4b5d"), names shaped as our code shapes them ("PawnShopTimersDAO", "defaultScreen", "read_only"), paths
/// and files ("~/x", "VNDatabase.db.damaged-2"), types ("System.Int32"), addresses and long runs merge; all that stands
/// between words (spaces, brackets, commas) is kept, and so are plain words: a name written as one ("b", "shop",
/// "vungle") still keeps the reports of its messages apart, and a fault whose every time names another such name files
/// a report each time, up to the bound on faults in a run (VNDebug.cpp). Only the first MaxFormBytes of the form
/// count, so messages that differ only past them are one fault.
std::string MessageForm(std::string_view message);

inline constexpr std::size_t MaxFormBytes = 512;

/// The fault of a report: sixteen hexadecimal digits made from the message's form and the stack's lines, which name
/// functions (StackTraceSanitizer.h). The same on every run and device of one build.
std::string FaultOf(std::string_view message, std::string_view stack);

} // namespace VNCore::Faults
