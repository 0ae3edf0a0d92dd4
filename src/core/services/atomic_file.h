#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and replacements for the settings file. A replacement never
// leaves a half-written file behind: the new contents go to a temporary file in the
// same folder, reach the disk, and only then take the old file's name.

enum class FileReadStatus { Read, Missing, Failed };

struct FileContents {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
};

// Missing when nothing exists at the path (or a parent is not a folder);
// Failed when something is there but cannot be read as a regular file.
FileContents ReadWholeFile(const std::filesystem::path& file);

// Creates the folder when needed. Returns false, with the old file untouched and
// no temporary file left, when any step fails. Leftovers of earlier replacements
// are removed first (see RemoveStaleTemporaries).
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The folder in which ReplaceFileAtomically puts this file (a link to it is followed);
// empty when that cannot be told.
std::filesystem::path FolderOfReplacement(const std::filesystem::path& file);

// A process killed during a replacement leaves its temporary file behind. Removes
// the file's own temporaries (".<name>.tmp-<pid>-...") whose writer no longer runs,
// and any so old that no replacement can still be at work on it; another running
// process's replacement in progress is left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file);
