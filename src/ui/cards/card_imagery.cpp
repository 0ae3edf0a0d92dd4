/*
 * Keeps the program-wide card picture lists in one function-local state and builds them on demand.
 * Each entry is a deferred render of a resource name such as "FSCARD100" or "sFSCARD100". The face
 * and back lists are made together, while the mark list is made on its own. Drawing calls load
 * whatever they need on first use, and a size change frees everything and reloads at the new size.
 * A cleanup routine registered with Qt drops the lists before the application object goes.
 */
#include "cards/card_imagery.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "cards/card_artwork.h"

namespace {

constexpr int kFirstFaceNumber = 100;
constexpr int kFirstBackNumber = 153;
constexpr int kRecycleMarkNumber = 156;
constexpr int kCrossMarkNumber = 157;
// Magenta is the colour the face and back lists make transparent; the mark list gets no key.
const QColor kTransparentKey(255, 0, 255);

struct Imagery {
    // The size that EnsureLoaded and the mark list build at; only SetCardSize changes it.
    _CardSize size = CZ_LARGE;
    int backIndex = 0;
    // Covers faces and backs only; the marks are tracked by their own pointer.
    bool loaded = false;
    std::unique_ptr<ImageList> faces;
    std::unique_ptr<ImageList> backs;
    std::unique_ptr<ImageList> marks;
    // Stops repeated loads from registering the same post routine again.
    bool cleanupRegistered = false;
};

Imagery& State() {
    static Imagery imagery;
    return imagery;
}

QImage Rendered(const QString& name) { return RenderCardResource(name, CardImagery::DevicePixelRatio()); }

QString ResourceName(_CardSize size, int number) {
    // For example, the small size and 127 give "sFSCARD127", the only spelling the artwork parser
    // accepts for it.
    return QString::asprintf(size == CZ_SMALL ? "sFSCARD%d" : "FSCARD%d", number);
}

QSize LogicalSizeOf(_CardSize size) {
    const CardDimensions d = DimensionsOf(size);
    return {d.width, d.height};
}

void RegisterCleanup() {
    // Pixmaps must go before the application object does.
    Imagery& s = State();
    // With no application object yet, the flag stays false, so the next load tries again.
    if (s.cleanupRegistered || QCoreApplication::instance() == nullptr) return;
    qAddPostRoutine(&CardImagery::FreeCardBitmaps);
    s.cleanupRegistered = true;
}

// Each picture is drawn the first time a card shows it.
std::unique_ptr<ImageList> NewList(_CardSize size, int firstNumber, int count, std::optional<QColor> key) {
    auto list = std::make_unique<ImageList>(LogicalSizeOf(size));
    for (int number = firstNumber; number < firstNumber + count; ++number)
        list->AddDeferred([name = ResourceName(size, number)] { return Rendered(name); }, key);
    return list;
}

void LoadLists(_CardSize size) {
    Imagery& s = State();
    // Existing lists stay whatever size is asked for; they must be freed first, as SetCardSize
    // does.
    if (s.loaded) return;
    RegisterCleanup();
    // kFaceCount 53 covers 100–152 with the joker, and kBuiltInBackCount 3 covers 153–155.
    s.faces = NewList(size, kFirstFaceNumber, CardImagery::kFaceCount, kTransparentKey);
    s.backs = NewList(size, kFirstBackNumber, CardImagery::kBuiltInBackCount, kTransparentKey);
    s.loaded = true;
}

}  // namespace

void CardImagery::LoadCardBitmaps() { LoadLists(CZ_LARGE); }

void CardImagery::LoadSmallCardBitmaps() { LoadLists(CZ_SMALL); }

void CardImagery::FreeCardBitmaps() {
    Imagery& s = State();
    s.faces.reset();
    s.backs.reset();
    s.marks.reset();
    // Clearing the flag makes the next EnsureLoaded rebuild the lists; the cleanup stays
    // registered.
    s.loaded = false;
}

void CardImagery::EnsureLoaded() {
    if (State().loaded) return;
    if (State().size == CZ_SMALL) LoadSmallCardBitmaps(); else LoadCardBitmaps();
}

void CardImagery::SetCardSize(_CardSize size) {
    Imagery& s = State();
    if (size == s.size) return;
    // Freeing first is what lets EnsureLoaded rebuild, since LoadLists does nothing while lists
    // exist.
    FreeCardBitmaps();
    s.size = size;
    EnsureLoaded();
    // The marks are rebuilt even if none had been loaded before the change.
    LoadPileBitmaps();
}

_CardSize CardImagery::GetCardSize() { return State().size; }

QSize CardImagery::CardLogicalSize() { return LogicalSizeOf(State().size); }

void CardImagery::SetBackIndex(int index) { State().backIndex = index; }

int CardImagery::GetBackIndex() { return State().backIndex; }

ImageList* CardImagery::GetCardImageList() { return State().faces.get(); }

ImageList* CardImagery::GetBackImageList() { return State().backs.get(); }

ImageList* CardImagery::GetPileImageList() { return State().marks.get(); }

void CardImagery::DrawCardOnCanvas(QPainter& painter, QPoint at, const TCard& card) {
    EnsureLoaded();
    const Imagery& s = State();
    // Face-up cards draw from the face list by their face index; face-down cards draw the shared
    // back index.
    if (card.FaceUp) s.faces->Draw(painter, at, card.FaceIndex()); else s.backs->Draw(painter, at, s.backIndex);
}

QPixmap CardImagery::GetCardBitmap(const TCard& card) {
    EnsureLoaded();
    return State().faces->Pixmap(card.FaceIndex());
}

void CardImagery::RenderPicturesOf(const std::vector<const TCard*>& cards) {
    EnsureLoaded();
    std::vector<int> shown;
    for (const TCard* card : cards)
        if (card->FaceUp) shown.push_back(card->FaceIndex());
    State().faces->RenderNow(shown);
}

void CardImagery::LoadPileBitmaps() {
    Imagery& s = State();
    if (s.marks) return;
    RegisterCleanup();
    // Two entries, 156 and 157, with no colour key, so no colour in them becomes transparent.
    s.marks = NewList(s.size, kRecycleMarkNumber, kCrossMarkNumber - kRecycleMarkNumber + 1, std::nullopt);
}

void CardImagery::DrawPileMark(QPainter& painter, QPoint at, int markIndex) {
    LoadPileBitmaps();
    State().marks->Draw(painter, at, markIndex);
}

void CardImagery::InstallCustomBack(const QPixmap& back) {
    EnsureLoaded();
    ImageList& backs = *State().backs;
    const QImage image = back.toImage();
    // With the 3 built-in backs the count is 3, so the first install appends at index 3 and every
    // later one replaces it.
    if (backs.Count() > kCustomBackIndex) {
        backs.ReplaceMasked(kCustomBackIndex, image, kTransparentKey);
    } else {
        backs.AddMasked(image, kTransparentKey);
    }
}

QImage CardImagery::ResourceImage(const QString& name) { return Rendered(name); }

qreal CardImagery::DevicePixelRatio() {
    qreal ratio = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) ratio = screen->devicePixelRatio();
    // A screen that reports a ratio below 1 still renders at 1.
    return ratio < 1.0 ? 1.0 : ratio;
}
