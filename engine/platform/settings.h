#pragma once

#include <string>
#include <string_view>

/// Values by key that last from one run to the next. Every change is saved at once, in the data folder;
/// without one they live in memory only. A key has one type: reading it as another gives the fallback.
namespace Settings {

/// Forgets every value and reads the data folder's file, if there is one. A file that cannot be understood
/// is set aside under another name. A reset of the world does this too.
void Load();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace Settings
