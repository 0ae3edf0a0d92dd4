#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/ini_file.h"
#include "services/settings_lock.h"
#include "services/settings_location.h"

// The text that marks a value as absent: a key holding it reads like a missing key,
// and clearing a value writes it rather than deleting the key.
inline constexpr std::string_view kAbsentText = "None";

// The accessor of one value in the settings file: Entry in Section of FileName.
// Setting the plain properties stores them only; reading or writing Text, Value or
// State goes to the file at once, so every reader sees the latest write from any
// window.
class TProfile {
public:
    explicit TProfile(std::string section = {}, std::filesystem::path file = SettingsFilePath());

    std::string DefaultText{kAbsentText};  // what a missing key reads as
    std::string Entry;
    std::filesystem::path FileName;
    std::string Section;

    // Reads the key (DefaultText when missing); empty when Section, Entry or
    // FileName is empty. The text read is also kept as LastText().
    std::string GetText();
    // Writes only when Section, Entry and FileName are all set; LastText() takes
    // the value only when the write succeeded.
    bool SetText(std::string_view text);
    const std::string& LastText() const { return text_; }

    int GetValue();  // decimal, else 1 or 0 by the boolean rule
    bool SetValue(int value);
    bool GetState();  // "TRUE"/"YES" in any case, or "1"
    bool SetState(bool state);

    // The calling pattern of the whole program: set Entry, read Text, and treat
    // "None" as no value.
    std::optional<std::string> ReadText(std::string_view key);
    std::optional<int> ReadInteger(std::string_view key);
    std::optional<bool> ReadBoolean(std::string_view key);
    bool WriteText(std::string_view key, std::string_view text);
    bool WriteInteger(std::string_view key, int value);
    bool WriteBoolean(std::string_view key, bool value);
    bool WriteNone(std::string_view key);  // clears the value the program's way

private:
    friend class ProfileUpdate;

    bool IsAddressed() const;

    std::string text_;
    // While a ProfileUpdate lives: the file as read at its start with the writes
    // since, or nothing when the file could not be read.
    bool updating_ = false;
    std::optional<IniContents> gathered_;
};

// Gathers every write made through the profile while it lives into one replacement
// of the file, made by Commit: values that belong together (one game's record) land
// together or not at all, also when the program is killed in between. Reads through
// the profile see the gathered writes. Dropped without Commit, it writes nothing.
// While it lives, no other copy of the program changes the file.
class ProfileUpdate {
public:
    explicit ProfileUpdate(TProfile& profile);
    ProfileUpdate(const ProfileUpdate&) = delete;
    ProfileUpdate& operator=(const ProfileUpdate&) = delete;
    ~ProfileUpdate();

    // False when the file could not be read at the start or cannot be replaced; the
    // old file then stays as it was.
    bool Commit();

private:
    TProfile& profile_;
    std::optional<SettingsLock> lock_;
};
