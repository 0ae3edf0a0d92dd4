// The child of the settings kill and sharing tests: starts as the program does, then
// records finished games through the real statistics path until it is killed, or
// until it has recorded as many as it was asked for. It reports "started" once its
// start-up is done, then the number of games recorded after each game that has landed,
// one per line.
//   settings_writer SETTINGS_FILE [GAMES]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/atomic_file.h"
#include "support/planned_games.h"

namespace {

void Report(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: settings_writer SETTINGS_FILE [GAMES]\n");
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const long games = argc == 3 ? std::strtol(argv[2], nullptr, 10) : -1;
    RemoveStaleTemporaries(file);
    Report("started");
    for (long recorded = 0; games < 0 || recorded < games; ++recorded) Report(std::to_string(RecordNextGame(file)));
    return 0;
}
