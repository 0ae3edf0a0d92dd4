#pragma once

// What the in-process benchmarks share: medians, a quiet shell on a settings file of
// the run's own, and the one line each prints for the table `make bench` gathers.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "games/shell_services.h"

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Milliseconds one call takes.
template <typename Work>
double MillisecondsOf(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Sound and deal animation off, the win window answered at once, and a settings file
// that no other run shares; the folder goes when the benchmark ends.
class QuietShell {
public:
    explicit QuietShell(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("tablewise-" + name + "-" + std::to_string(static_cast<long>(getpid())))) {
        std::filesystem::create_directories(folder_);
        ShellServices& shell = Shell();
        shell.settingsFile = folder_ / "Solitaire.ini";
        shell.play = [](Sound) {};
        shell.dealAnimation = [] { return false; };
        shell.showWinWindow = [](QWidget*) { return int(WIN_OK); };
    }
    ~QuietShell() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    QuietShell(const QuietShell&) = delete;
    QuietShell& operator=(const QuietShell&) = delete;

private:
    std::filesystem::path folder_;
};

// The line bench/run-all gathers into its table: the row, the figure, and the figure
// against the reference or the budget it names.
inline void ReportRow(const char* row, const std::string& figure, const std::string& against) {
    std::printf("bench-row %s | %s | %s\n", row, figure.c_str(), against.c_str());
    std::fflush(stdout);
}

inline std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}
