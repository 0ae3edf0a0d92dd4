/*
 * Reads and writes single settings values through IniFile, going to the file on each call unless a
 * ProfileUpdate is active, in which case both go to the profile's gathered copy instead.
 * ProfileUpdate loads that copy under the settings lock, and Commit replaces the file with it in
 * one step.
 */
#include "services/profile.h"

#include <utility>

#include "services/ini_file.h"
#include "services/value_codec.h"

TProfile::TProfile(std::string section, std::filesystem::path file)
    : FileName(std::move(file)), Section(std::move(section)) {}

bool TProfile::IsAddressed() const { return !Section.empty() && !Entry.empty() && !FileName.empty(); }

std::string TProfile::GetText() {
    if (!IsAddressed()) {
        text_.clear();
        return text_;
    }
    if (updating_) {
        // During an update whose file could not be read, every read gives DefaultText.
        text_ = gathered_ ? gathered_->Read(Section, Entry).value_or(DefaultText) : DefaultText;
    } else {
        text_ = IniFile(FileName).Read(Section, Entry).value_or(DefaultText);
    }
    return text_;
}

bool TProfile::SetText(std::string_view text) {
    if (!IsAddressed()) return false;
    // During an update whose file could not be read, every write fails and nothing is gathered.
    const bool written = updating_ ? gathered_ && gathered_->Write(Section, Entry, text)
                                   : IniFile(FileName).Write(Section, Entry, text);
    if (!written) return false;
    text_ = text;
    return true;
}

int TProfile::GetValue() { return IntegerFromText(GetText()); }

bool TProfile::SetValue(int value) { return SetText(TextFromInteger(value)); }

bool TProfile::GetState() { return BooleanFromText(GetText()); }

bool TProfile::SetState(bool state) { return SetText(TextFromBoolean(state)); }

std::optional<std::string> TProfile::ReadText(std::string_view key) {
    Entry = key;
    std::string text = GetText();
    // With the default DefaultText, a missing key and a key holding "None" both give nothing;
    // Entry keeps this key afterwards.
    if (text == kAbsentText) return std::nullopt;
    return text;
}

std::optional<int> TProfile::ReadInteger(std::string_view key) {
    const auto text = ReadText(key);
    if (!text) return std::nullopt;
    return IntegerFromText(*text);
}

std::optional<bool> TProfile::ReadBoolean(std::string_view key) {
    const auto text = ReadText(key);
    if (!text) return std::nullopt;
    return BooleanFromText(*text);
}

bool TProfile::WriteText(std::string_view key, std::string_view text) {
    Entry = key;
    return SetText(text);
}

bool TProfile::WriteInteger(std::string_view key, int value) {
    Entry = key;
    return SetValue(value);
}

bool TProfile::WriteBoolean(std::string_view key, bool value) {
    Entry = key;
    return SetState(value);
}

bool TProfile::WriteNone(std::string_view key) { return WriteText(key, kAbsentText); }

ProfileUpdate::ProfileUpdate(TProfile& profile) : profile_(profile) {
    // The lock is taken before the load, so no other copy of the program can replace the file
    // between this read and Commit.
    lock_.emplace(profile_.FileName);
    profile_.updating_ = true;
    profile_.gathered_ = IniFile(profile_.FileName).Load();
}

// Without Commit the gathered writes are dropped; the lock is released when lock_ is destroyed.
ProfileUpdate::~ProfileUpdate() {
    profile_.updating_ = false;
    profile_.gathered_.reset();
}

bool ProfileUpdate::Commit() {
    const bool stored = profile_.gathered_ && IniFile(profile_.FileName).Store(*profile_.gathered_);
    profile_.updating_ = false;
    // After Commit the profile writes straight to the file again, and a second Commit returns
    // false since nothing is gathered.
    profile_.gathered_.reset();
    lock_.reset();
    return stored;
}
