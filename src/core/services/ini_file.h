#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// INI text read and edited the way the Windows private-profile functions do: section
// and key names match whatever their case, and values are the raw text after the
// equals sign with surrounding blanks trimmed. A leading UTF-8 byte-order mark, as
// some editors save one, is skipped when reading and kept when writing.
//
// An edit rewrites only the key's own line (or inserts it at the end of its section,
// or appends the section at the end of the file); comments, order and spelling of
// everything else stay as they were.
class IniContents {
public:
    IniContents() = default;
    explicit IniContents(std::string bytes) : bytes_(std::move(bytes)) {}

    // Nothing when the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // False, with nothing changed, when the names cannot be stored (empty, or holding
    // characters that would change the file's structure).
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }
    // Whether any write changed the bytes it started from.
    bool Changed() const { return changed_; }

private:
    std::string bytes_;
    bool changed_ = false;
};

// One INI file. Every call goes to the file, so several owners (and processes) can
// share it without caching. Each store replaces the file atomically: a crash leaves
// either the old file or the new one, never a mixture.
class IniFile {
public:
    explicit IniFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& Path() const { return file_; }

    // Nothing when the file, the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // False when the names cannot be stored, when the file exists but cannot be read,
    // or when the replacement fails; the old file is then left as it was.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    // The whole file for several reads and writes that must land together: empty
    // contents when there is no file yet, nothing when it exists but cannot be read.
    // Hold a SettingsLock from Load to Store, so that no other copy of the program
    // replaces the file in between.
    std::optional<IniContents> Load() const;
    // One replacement for everything written to the contents since Load; nothing is
    // written when nothing changed. False when the replacement fails.
    bool Store(const IniContents& contents);

private:
    std::filesystem::path file_;
};
