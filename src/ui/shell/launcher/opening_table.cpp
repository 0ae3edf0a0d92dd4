// The opening table of a game, painted for the launcher's preview.
#include <QPainter>
#include <algorithm>
#include <memory>

#include "cards/card_imagery.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "games/shell_services.h"
#include "games/silent_host.h"
#include "games/table_colour.h"
#include "shell/launcher/game_preview.h"

namespace {

// The deal every preview shows, so a game's picture is the same in every run.
constexpr std::uint32_t kPreviewDealSeed = 19960301;
// How many canvas pixels go to each pixel of the miniature, so that shrinking the
// canvas still averages the cards' fine lines.
constexpr qreal kMiniatureDetail = 2.0;
// Felt kept around the cards when the table is cut to them.
constexpr int kCutMargin = 6;
const QColor kEtchShadow(0, 0, 0);
const QColor kEtchLight(128, 128, 128);

// The card pictures of the game windows at the screen's pixel ratio, drawn on the
// large-card table: a window opened next shows many of the same cards, so they are
// made once, and a small-card game never pays for large faces it does not show.
// Small pictures are stretched to the large cards' places; the table is shrunk to a
// miniature afterwards, where the two sizes look alike. The faces on the table are
// made together.
class CardArt {
public:
    explicit CardArt(const SolitaireGame& table)
        : stretched_(CardImagery::GetCardSize() != CZ_LARGE), largeCard_(LargeCardSize()) {
        CardImagery::EnsureLoaded();
        CardImagery::LoadPileBitmaps();
        faces_ = CardImagery::GetCardImageList();
        backs_ = CardImagery::GetBackImageList();
        marks_ = CardImagery::GetPileImageList();
        CardImagery::RenderPicturesOf(CardsShown(table));
    }

    void DrawCard(QPainter& p, QPoint at, const TCard& card) {
        const int back = CardImagery::GetBackIndex();
        if (card.FaceUp)
            Draw(p, at, *faces_, card.FaceIndex());
        else
            Draw(p, at, *backs_, back >= 0 && back < CardImagery::kBuiltInBackCount ? back : 0);
    }

    void DrawMark(QPainter& p, QPoint at, int markIndex) { Draw(p, at, *marks_, markIndex); }

private:
    static QSize LargeCardSize() {
        const CardDimensions large = DimensionsOf(CZ_LARGE);
        return {large.width, large.height};
    }

    void Draw(QPainter& p, QPoint at, const ImageList& list, int index) const {
        if (stretched_)
            p.drawPixmap(QRect(at, largeCard_), list.Pixmap(index));
        else
            list.Draw(p, at, index);
    }

    bool stretched_;
    QSize largeCard_;
    const ImageList* faces_ = nullptr;
    const ImageList* backs_ = nullptr;
    const ImageList* marks_ = nullptr;
};

QRect CardPlace(const TCardPileView& view, int index) {
    const CardDimensions card = view.CardSize();
    return {QPoint(view.Left + view.CardLeft(index), view.Top + view.CardTop(index)), QSize(card.width, card.height)};
}

bool ShowsMark(const TCardPileView& view) {
    return view.Pile.GetCardCount() == 0 && (view.State == FS_RECYCLE || view.State == FS_EMPTY);
}

// What a view paints on the table: its own colour or border, its cards, its mark.
QRect PaintedArea(const TCardPileView& view) {
    const QRect place(view.Left, view.Top, view.Width, view.Height);
    QRect painted = view.HasOwnColor || view.IsBordered ? place : QRect();
    for (int i = 0; i < view.Pile.GetCardCount(); ++i) painted |= CardPlace(view, i);
    if (ShowsMark(view)) painted |= CardPlace(view, 0);
    return painted;
}

void PaintView(QPainter& p, const TCardPileView& view, CardArt& art) {
    const QRect place(view.Left, view.Top, view.Width, view.Height);
    if (view.HasOwnColor) p.fillRect(place, ColorFromTableValue(view.Color));
    if (view.IsBordered) {
        p.setBrush(Qt::NoBrush);
        p.setPen(kEtchShadow);
        p.drawRect(place.adjusted(0, 0, -2, -2));
        p.setPen(kEtchLight);
        p.drawRect(place.adjusted(1, 1, -1, -1));
    }
    for (int i = 0; i < view.Pile.GetCardCount(); ++i)
        art.DrawCard(p, CardPlace(view, i).topLeft(), *view.Pile.CardAt(i));
    if (ShowsMark(view))
        art.DrawMark(p, CardPlace(view, 0).topLeft(),
                     view.State == FS_RECYCLE ? CardImagery::kRecycleMarkIndex : CardImagery::kCrossMarkIndex);
}

}  // namespace

QImage RenderOpeningTable(const GameEntry& game, qreal devicePixelRatio, QSizeF shownIn) {
    const GameLayout* layout = game.LayoutFor(CZ_LARGE);
    if (!game.Playable() || layout == nullptr) return {};
    SilentHost host;
    host.nextDealSeed = kPreviewDealSeed;
    const std::unique_ptr<SolitaireGame> table = game.make(*layout, host, Shell().settingsFile);
    table->Create();

    // Only the part that shows cards or marks is painted, on a canvas of that size.
    const QRect whole(0, 0, layout->clientWidth, layout->clientHeight);
    QRect used;
    for (const auto& view : table->Views())
        if (view->Visible) used |= PaintedArea(*view);
    used = used.isEmpty() ? whole : used.adjusted(-kCutMargin, -kCutMargin, kCutMargin, kCutMargin) & whole;

    // Painted with no more detail than the miniature can use: a canvas the size of the
    // whole table is fresh memory, and fresh memory is slow to touch on first use.
    const qreal fit = std::min(shownIn.width() / used.width(), shownIn.height() / used.height());
    const qreal detail = std::min(1.0, fit * kMiniatureDetail);
    QImage image((QSizeF(used.size()) * devicePixelRatio * detail).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(detail, detail);
        p.translate(-used.topLeft());
        CardArt art(*table);
        for (const auto& view : table->Views())
            if (view->Visible) PaintView(p, *view, art);
    }
    // Logically the whole table, with fewer pixels to each of its points.
    image.setDevicePixelRatio(devicePixelRatio * detail);
    return image;
}
