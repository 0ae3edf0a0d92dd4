#pragma once

#include <filesystem>

// Keeps other copies of the program from changing a settings file between the moment
// this one reads it and the moment it puts its edited copy in place: without it, two
// copies recording games at once each replace the file with their own edit, and one
// record is lost. The lock is an advisory lock on the file's folder (the file itself
// is replaced, so it cannot hold one), and it goes with a process that dies. Within one
// process it nests, and threads take it in turn.
//
// A copy of the program stopped while holding it must not freeze the others: after
// a short wait the edit goes ahead unlocked, as it did before there was a lock.
class SettingsLock {
public:
    explicit SettingsLock(const std::filesystem::path& file);
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    ~SettingsLock();
};
