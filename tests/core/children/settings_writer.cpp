// The child of the settings kill test: starts as the program does, then records
// finished games through the real statistics path until it is killed. It reports
// "started" once its start-up is done, then the number of games recorded after each
// game that has landed, one per line.
#include <unistd.h>

#include <cstdio>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer SETTINGS_FILE\n");
        return 2;
    }
    const std::filesystem::path file = argv[1];
    RemoveStaleTemporaries(file);
    Report("started");
    for (;;) Report(std::to_string(RecordNextGame(file)));
}
