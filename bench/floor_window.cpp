// The floor under the memory figure: a Qt Widgets program with nothing of ours drawn
// in it that holds what a game of ours must hold. A list of the twelve games' names; a
// window of the game's size with a popup menu, painted; one picture for every card of a
// deck at the game's card size, as the table's cards need; and a sound played through
// the same sound client. What this costs beside the bare window no build of the program
// can save; run-all prints it beside the memory figure. Run it under a display.
//   floor_window "List name" [small]
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <pulse/simple.h>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "first_paint.h"
#include "games/registry.h"

namespace {

constexpr int kDeckPictures = 53 + 1;  // the faces, the joker's place and a back
constexpr QRect kListPlace(8, 8, 180, 260);
constexpr QSize kLauncherSize(400, 300);

// Connects to the sound server and lets go, on a thread of its own, as a sound does.
void PlaySilence() {
    std::thread([] {
        const pa_sample_spec layout{PA_SAMPLE_S16LE, 22050, 1};
        if (pa_simple* stream = pa_simple_new(nullptr, "floor", PA_STREAM_PLAYBACK, nullptr, "silence", &layout,
                                              nullptr, nullptr, nullptr))
            pa_simple_free(stream);
    }).join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_window \"List name\" [small]\n");
        return 2;
    }
    const GameEntry* game = FindGame(argv[1]);
    const _CardSize size = argc > 2 && std::string(argv[2]) == "small" ? CZ_SMALL : CZ_LARGE;
    if (game == nullptr || game->LayoutFor(size) == nullptr) {
        std::fprintf(stderr, "no game called %s\n", argv[1]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QWidget launcher;
    launcher.resize(kLauncherSize);
    auto* list = new QListWidget(&launcher);
    list->setGeometry(kListPlace);
    for (const GameEntry& entry : GameRegistry()) list->addItem(QString::fromStdString(entry.listText));
    launcher.show();
    PlaySilence();

    const GameLayout& layout = *game->LayoutFor(size);
    const CardDimensions card = DimensionsOf(size);
    std::vector<QImage> pictures;
    for (int i = 0; i < kDeckPictures; ++i) {
        pictures.emplace_back(card.width, card.height, QImage::Format_ARGB32_Premultiplied);
        pictures.back().fill(Qt::white);
    }
    QWidget table;
    table.resize(layout.clientWidth, layout.clientHeight);
    auto* menu = new QMenu(&table);
    for (const char* caption : {"&Undo", "&New Game", "&Restart", "&Statistics...", "&Help", "E&xit"})
        table.addAction(menu->addAction(QString::fromLatin1(caption)));
    QuitAfterFirstPaint quit(table);
    table.show();
    return QApplication::exec();
}
