// The settings-file engine fed any bytes as the file, then a script of writes taken
// from the same input: no crash, no hang, a written value reads back (trimmed as the
// reader trims), every other value stays as it was, and the text parses again to the
// same values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "services/ini_file.h"

namespace {

constexpr std::size_t kMostWrites = 8;
constexpr std::size_t kMostProbes = 12;
constexpr std::size_t kLongestName = 24;
// The blanks the reader trims around a value.
constexpr std::string_view kTrimmed = " \t\r\f\v\x1a";

struct Name {
    std::string section, key;
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kTrimmed);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kTrimmed);
    return std::string(text.substr(first, last - first + 1));
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool SameName(const Name& a, const Name& b) {
    return SameIgnoringAsciiCase(a.section, b.section) && SameIgnoringAsciiCase(a.key, b.key);
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<Name> probes;
    const std::size_t probeCount = input.ConsumeIntegralInRange<std::size_t>(0, kMostProbes);
    for (std::size_t i = 0; i < probeCount; ++i)
        probes.push_back({input.ConsumeRandomLengthString(kLongestName), input.ConsumeRandomLengthString(kLongestName)});
    struct Edit {
        Name name;
        std::string value;
    };
    std::vector<Edit> edits;
    const std::size_t editCount = input.ConsumeIntegralInRange<std::size_t>(0, kMostWrites);
    for (std::size_t i = 0; i < editCount; ++i) {
        Edit edit{{input.ConsumeRandomLengthString(kLongestName), input.ConsumeRandomLengthString(kLongestName)},
                  input.ConsumeRandomLengthString(kLongestName * 2)};
        probes.push_back(edit.name);
        edits.push_back(std::move(edit));
    }
    IniContents contents(input.ConsumeRemainingBytesAsString());

    std::vector<std::optional<std::string>> seen;
    for (const Name& probe : probes) seen.push_back(contents.Read(probe.section, probe.key));

    for (const Edit& edit : edits) {
        if (!contents.Write(edit.name.section, edit.name.key, edit.value)) continue;
        Check(contents.Read(edit.name.section, edit.name.key) == Trimmed(edit.value));
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (SameName(probes[i], edit.name)) seen[i] = Trimmed(edit.value);
            Check(contents.Read(probes[i].section, probes[i].key) == seen[i]);
        }
    }

    // What was written parses again, from nothing but its bytes, to the same values.
    const IniContents again(contents.Bytes());
    for (std::size_t i = 0; i < probes.size(); ++i) Check(again.Read(probes[i].section, probes[i].key) == seen[i]);
    return 0;
}
