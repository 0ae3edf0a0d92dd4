/*
 * Edits INI text line by line. The bytes are split into lines that keep their own terminators,
 * each line is classified as a section header, a key line or other text, and Locate finds where a
 * key is or where it would go. Edited copies every line unchanged except the key's own, adding a
 * new key or section where needed. IniContents works on bytes in memory; IniFile reads the file on
 * each call and, for a write, holds the settings lock from the load to the atomic replacement.
 */
#include "services/ini_file.h"

#include <vector>

#include "services/atomic_file.h"
#include "services/settings_lock.h"

namespace {

// The blanks the Windows functions trim around names and values; Ctrl-Z is the old
// end-of-file mark some editors leave behind.
constexpr std::string_view kBlanks = " \t\r\f\v\x1a";
constexpr std::string_view kDefaultLineEnd = "\n";
constexpr char kCommentMark = ';';

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    const auto last = text.find_last_not_of(kBlanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// One physical line: its text without the terminator, and the terminator itself
// ("\n", "\r\n", or empty for a last line without one), so untouched lines are
// written back byte for byte.
struct RawLine {
    std::string_view text;
    std::string_view end;
};

// Only '\n' ends a line, and a '\r' just before it joins the terminator: "a\r\nb" gives ("a",
// "\r\n") and ("b", ""). Empty input gives no lines.
std::vector<RawLine> SplitLines(std::string_view contents) {
    std::vector<RawLine> lines;
    while (!contents.empty()) {
        const auto newline = contents.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({contents, {}});
            break;
        }
        std::size_t textLength = newline;
        if (textLength > 0 && contents[textLength - 1] == '\r') --textLength;
        lines.push_back({contents.substr(0, textLength), contents.substr(textLength, newline + 1 - textLength)});
        contents.remove_prefix(newline + 1);
    }
    return lines;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

ParsedLine Parse(std::string_view text) {
    text = TrimLeft(text);
    // Blank lines, lines whose first non-blank is ';', and '[' lines without any ']' all count as
    // Other.
    if (text.empty() || text.front() == kCommentMark) return {};
    if (text.front() == '[') {
        // The last ']' closes the name, so "[a]b]" names the section "a]b", and any text after it
        // is ignored.
        const auto close = text.rfind(']');
        if (close == std::string_view::npos) return {};
        return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    // Only the first '=' splits, so "k = a=b" gives key "k" and value "a=b".
    return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a key lives in the file, or where it would go.
struct KeyPlace {
    std::optional<std::size_t> keyLine;       // the first line holding the key
    std::optional<std::size_t> sectionLine;   // the first header of the section
    std::size_t insertAfter = 0;              // the last key (or the header) of that section
};

// Keys are searched under every header matching the section, and the first match wins. A new key
// goes only into the first such section, after its last key line, so comments after that line stay
// after the new key.
KeyPlace Locate(const std::vector<RawLine>& lines, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine line = Parse(lines[i].text);
        if (line.kind == LineKind::Section) {
            inSection = SameName(line.name, section);
            inFirstSection = inSection && !place.sectionLine;
            if (inFirstSection) {
                place.sectionLine = i;
                place.insertAfter = i;
            }
        } else if (line.kind == LineKind::Key && inSection) {
            if (inFirstSection) place.insertAfter = i;
            if (SameName(line.name, key)) {
                place.keyLine = i;
                return place;
            }
        }
    }
    return place;
}

std::string_view DominantLineEnd(const std::vector<RawLine>& lines) {
    for (const RawLine& line : lines) {
        // The first terminator found is used for added lines; an empty file, or one of a single
        // unterminated line, gets '\n'.
        if (!line.end.empty()) return line.end;
    }
    return kDefaultLineEnd;
}

bool HasAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// Names that would not read back as written, or would break the lines, are refused.
bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::string_view kLineBreaks = "\r\n";
    // A section holding ']', or a key starting with '[' or ';' or holding '=', would parse back
    // differently, and outer blanks would be trimmed away on reading.
    const bool sectionOk = !section.empty() && Trim(section) == section && !HasAny(section, kLineBreaks) &&
                           section.find(']') == std::string_view::npos;
    const bool keyOk = !key.empty() && Trim(key) == key && !HasAny(key, kLineBreaks) && key.front() != '[' &&
                       key.front() != kCommentMark && key.find('=') == std::string_view::npos;
    return sectionOk && keyOk && !HasAny(value, kLineBreaks);
}

std::string Edited(std::string_view contents, std::string_view section, std::string_view key,
                   std::string_view value) {
    const std::vector<RawLine> lines = SplitLines(contents);
    const KeyPlace place = Locate(lines, section, key);
    const std::string_view lineEnd = DominantLineEnd(lines);
    std::string out;
    out.reserve(contents.size() + section.size() + key.size() + value.size() + 8);
    auto appendKey = [&](std::string_view name) { out.append(name).append("=").append(value).append(lineEnd); };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (place.keyLine == i) {
            // The stored spelling of the key is kept; only its value changes.
            out.append(Parse(lines[i].text).name).append("=").append(value);
            out.append(lines[i].end);
            continue;
        }
        out.append(lines[i].text).append(lines[i].end);
        // The key goes right after the section's last key. When that line had no terminator, as
        // the file's last line, one is added first: "[A]\nx=1" with A, y, 2 gives
        // "[A]\nx=1\ny=2\n".
        if (!place.keyLine && place.sectionLine && place.insertAfter == i) {
            if (lines[i].end.empty()) out.append(lineEnd);
            appendKey(key);
        }
    }
    // A missing section is appended at the end, after a blank line unless the file already ends in
    // one: "x=1\n" with B, k, v gives "x=1\n\n[B]\nk=v\n"; an empty file gives just "[B]\nk=v\n".
    if (!place.sectionLine) {
        if (!lines.empty()) {
            if (lines.back().end.empty()) out.append(lineEnd);
            if (!Trim(lines.back().text).empty()) out.append(lineEnd);
        }
        out.append("[").append(section).append("]").append(lineEnd);
        appendKey(key);
    }
    return out;
}

// Editors that save UTF-8 may put a byte-order mark before the first section.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view contents) {
    if (contents.starts_with(kByteOrderMark)) contents.remove_prefix(kByteOrderMark.size());
    return contents;
}

}  // namespace

std::optional<std::string> IniContents::Read(std::string_view section, std::string_view key) const {
    const std::vector<RawLine> lines = SplitLines(WithoutByteOrderMark(bytes_));
    const KeyPlace place = Locate(lines, section, key);
    if (!place.keyLine) return std::nullopt;
    return std::string(Parse(lines[*place.keyLine].text).value);
}

bool IniContents::Write(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanStore(section, key, value)) return false;
    const std::string_view text = WithoutByteOrderMark(bytes_);
    // The byte-order mark, when present, is copied ahead of the edited text, so it is kept while
    // the edit itself never sees it.
    std::string edited(bytes_, 0, bytes_.size() - text.size());
    edited += Edited(text, section, key, value);
    // When the edit yields the same bytes, as for a key line already written "k=v" and value v,
    // changed_ stays false and Store skips the file.
    if (edited != bytes_) {
        bytes_ = std::move(edited);
        changed_ = true;
    }
    return true;
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const auto contents = Load();
    return contents ? contents->Read(section, key) : std::nullopt;
}

bool IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const SettingsLock lock(file_);
    auto contents = Load();
    // The lock covers the load, the edit and the replacement, so no other copy of the program can
    // replace the file in between and have its write lost.
    return contents && contents->Write(section, key, value) && Store(*contents);
}

std::optional<IniContents> IniFile::Load() const {
    FileContents file = ReadWholeFile(file_);
    if (file.status == FileReadStatus::Failed) return std::nullopt;
    // A missing file loads as empty contents, so the first write creates the file with the new
    // section.
    return IniContents(std::move(file.bytes));
}

bool IniFile::Store(const IniContents& contents) {
    return !contents.Changed() || ReplaceFileAtomically(file_, contents.Bytes());
}
