// Start-up of the program as the player sees it: the entry itself, ended once the
// launcher has painted. Run it under a stopwatch to time process start to the first
// picture; it also prints the time from its own main() to that paint.
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

#include "first_paint.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/launcher/tablewise_app.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    std::unique_ptr<QuitAfterFirstPaint> quit;
    const int result = RunTablewise(argc, argv, [&](TSolitaireForm& launcher) {
        quit = std::make_unique<QuitAfterFirstPaint>(launcher);
    });
    std::printf("main() to the launcher's first paint: %lld ms\n", static_cast<long long>(sinceMain.elapsed()));
    return result;
}
