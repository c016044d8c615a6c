#pragma once

#include <string>

/// The engine's small key-value store in the data folder. Changes are written at the end of their frame.
/// A key that holds another type reads as absent.
namespace Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes any changes now.
void Save();

} // namespace Engine::Preferences
