// The preferences' pictures: the custom card back, the tiled table picture and the
// open dialog that finds them.
#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "cards/card_imagery.h"
#include "shell/preferences/custom_back.h"
#include "shell/pictures/picture_loader.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/preferences/preferences_prompts.h"
#include "shell/widgets/radio_group.h"

namespace {

// Settings keys for the two picture paths. StorePicturePath tells them apart by their text, so any
// key other than kCustomImageKey updates BackgroundImage.
const char* const kCustomImageKey = "CustomImage";
const char* const kBackgroundImageKey = "BackgroundImage";
// The two filters the open dialog offers; BrowseButtonClick preselects one by the stored file's
// extension.
const QLatin1String kImagesFilter("Images (*.bmp;*.jpeg;*.jpg;*.pcx)");
const QLatin1String kAllFilesFilter("All Files (*.*)");
const QLatin1String kGifRefusal("GIF images are not supported.");
constexpr int kCustomBack = CardImagery::kCustomBackIndex;
constexpr int kFirstBack = 0;
constexpr int kSolidColour = 0;
// Indexes into images_ of the labels that preview the custom back and the background picture.
constexpr std::size_t kCustomBackImage = 3;
constexpr std::size_t kBackgroundImage = 4;

// The extensions the "Images" filter is chosen for, exactly as written.
bool OffersImagesFilter(const QString& fileName) {
    // The comparison is case-sensitive, so "back.Jpg" gets the All Files filter. A name with no
    // dot gives -1 and false. "a.tar.bmp" is judged by ".bmp" alone.
    static const QStringList extensions{".BMP", ".bmp", ".JPEG", ".jpeg",
                                        ".JPG", ".jpg", ".PCX",  ".pcx"};
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && extensions.contains(fileName.mid(dot));
}

}  // namespace

void TPreferencesDlg::LoadCustomBack(const QString& path, bool select, bool atStartUp) {
    if (!QFileInfo::exists(path)) {
        DropCustomBack();
        PreferencePrompts().warning(MessageParent(), QStringLiteral("The custom card back image ") +
                                                         path + QStringLiteral(" was not found."));
        return;
    }
    // A GIF chosen in the dialog is refused with an error and leaves the current back in place.
    // One met at start-up is dropped without a message.
    if (IsGifPath(path)) {
        if (atStartUp) {
            DropCustomBack();
        } else {
            PreferencePrompts().error(MessageParent(), kGifRefusal);
        }
        return;
    }
    // A picture that fails to load or render is dropped without a message.
    if (!BuildCustomBack(path, select)) DropCustomBack();
}

bool TPreferencesDlg::BuildCustomBack(const QString& path, bool select) {
    // The steps run in this order: render, install into CardImagery, update the preview, store the
    // path, then select. A failure at any step before installing leaves the previously installed
    // back in use.
    const PictureResult loaded = LoadPicture(path);
    if (!loaded) return false;
    // The preview is always a large card; the back the cards use has the size the card
    // imagery holds now, which is the size the next game window opens with.
    const QImage preview = BackOnBlankCard(loaded.picture, CZ_LARGE);
    const _CardSize size = CardImagery::GetCardSize();
    const QImage back = MaskedCardBack(
        size == CZ_LARGE ? preview : BackOnBlankCard(loaded.picture, CZ_SMALL), size);
    if (preview.isNull() || back.isNull()) return false;
    CardImagery::InstallCustomBack(QPixmap::fromImage(back));

    // The preview is laid onto the dialog's window colour, and its corners are rounded to that
    // same colour.
    const QColor face = palette().color(QPalette::Window);
    QImage shown = OnDialogFace(preview, face);
    RoundCorners(shown, face);
    customBackPreview_ = QPixmap::fromImage(shown);
    customBackUsable_ = true;
    // Widgets are touched only once the pages exist; before that only customBackPreview_ and
    // customBackUsable_ record the result.
    if (PagesBuilt()) {
        images_[kCustomBackImage]->setPixmap(customBackPreview_);
        backButtons_[kCustomBack]->setEnabled(true);
    }

    // The path is stored only after a successful build, so a failed load never records its path.
    StorePicturePath(kCustomImageKey, path);
    // select is true when browsing, and from RefreshCustomBack only while the custom back is the
    // current one.
    if (select) ChooseBack(kCustomBack);
    return true;
}

void TPreferencesDlg::DropCustomBack() {
    customBackPreview_ = QPixmap();
    customBackUsable_ = false;
    if (PagesBuilt()) {
        images_[kCustomBackImage]->clear();
        backButtons_[kCustomBack]->setEnabled(false);
    }
    // The setting and the in-memory value are cleared together, so neither keeps the dropped path.
    profile_.WriteNone(kCustomImageKey);
    CustomImage.reset();
    // A disabled button must not stay checked, or closing would choose a back that is gone.
    if (BackIndex == kCustomBack || CheckedBack() == kCustomBack) ChooseBack(kFirstBack);
}

void TPreferencesDlg::LoadBackgroundImage(const QString& path) {
    // A missing file resets the whole choice to the solid colour. A picture that exists but fails
    // to load only clears the picture and path; BackgroundIndex is left as is, and BackgroundFor
    // then paints that as the plain colour.
    if (!QFileInfo::exists(path)) {
        ClearBackgroundPicture();
        profile_.WriteNone(kBackgroundImageKey);
        BackgroundImage.reset();
        BackgroundIndex = kSolidColour;
        // The radio group is synced only once built, while ShowBackgroundType runs either way.
        if (PagesBuilt()) radioGroup2_->SetItemIndex(kSolidColour);
        ShowBackgroundType(kSolidColour);
        PreferencePrompts().warning(MessageParent(), QStringLiteral("The game background image ") +
                                                         path + QStringLiteral(" was not found."));
        return;
    }
    // A refused GIF leaves the current picture and path untouched.
    if (IsGifPath(path)) {
        PreferencePrompts().error(MessageParent(), kGifRefusal);
        return;
    }
    const PictureResult loaded = LoadPicture(path);
    if (!loaded) {
        ClearBackgroundPicture();
        profile_.WriteNone(kBackgroundImageKey);
        BackgroundImage.reset();
        return;
    }
    backgroundPicture_ = QPixmap::fromImage(loaded.picture);
    StorePicturePath(kBackgroundImageKey, path);
    ShowBackgroundPicture();
}

void TPreferencesDlg::ClearBackgroundPicture() {
    backgroundPicture_ = QPixmap();
    ShowBackgroundPicture();
}

void TPreferencesDlg::ShowBackgroundPicture() {
    if (!PagesBuilt()) return;
    if (backgroundPicture_.isNull()) {
        images_[kBackgroundImage]->clear();
        // label6_ is visible exactly while there is no picture to show.
        label6_->show();
    } else {
        images_[kBackgroundImage]->setPixmap(backgroundPicture_);
        label6_->hide();
    }
}

void TPreferencesDlg::StorePicturePath(const char* key, const QString& path) {
    const std::string text = path.toStdString();
    // Which optional field mirrors the setting is chosen by the key's text.
    std::optional<std::string>& field =
        std::string_view(key) == kCustomImageKey ? CustomImage : BackgroundImage;
    // A path the settings file cannot hold (a line break in a file name) must not
    // leave an older path behind to be loaded next time.
    if (profile_.WriteText(key, text)) {
        field = text;
    } else {
        profile_.WriteNone(key);
        field.reset();
    }
}

void TPreferencesDlg::BrowseButtonClick(const QPushButton& button) {
    const bool cardBack = &button == browseButton_;
    const char* key = cardBack ? kCustomImageKey : kBackgroundImageKey;
    // The defaults are the home folder, no file name and the Images filter. For example, a stored
    // "/pics/back.PCX" that is still a file turns these into folder "/pics", file "back.PCX" and
    // the Images filter.
    PictureRequest request{QStringLiteral("Open"),
                           QDir::homePath(),
                           QString(),
                           {kImagesFilter, kAllFilesFilter},
                           kImagesFilter};
    if (const auto stored = profile_.ReadText(key)) {
        const QFileInfo file(QString::fromStdString(*stored));
        // A stored path that is gone or names a folder keeps the defaults.
        if (file.isFile()) {
            request.folder = file.absolutePath();
            request.fileName = file.fileName();
            request.chosenFilter =
                OffersImagesFilter(file.fileName()) ? kImagesFilter : kAllFilesFilter;
        }
    }
    const QString chosen = PreferencePrompts().choosePicture(this, request);
    // An empty result is the player cancelling.
    if (chosen.isEmpty()) return;
    // Browsing selects the new back and is never at start-up, so a GIF gets the error message.
    if (cardBack)
        LoadCustomBack(chosen, true, false);
    else
        LoadBackgroundImage(chosen);
}

void TPreferencesDlg::RefreshCustomBack() {
    // The back is rebuilt only after the card size changed, so it is rendered at the new size. It
    // stays selected only if it was the current back.
    if (!CardSizeChanged) return;
    const auto stored = profile_.ReadText(kCustomImageKey);
    if (!stored || stored->empty()) return;
    LoadCustomBack(QString::fromStdString(*stored), BackIndex == kCustomBack, false);
}

const QPixmap* TPreferencesDlg::GetBackgroundPicture() const {
    // A null picture is reported as a null pointer. The pointer stays valid only while this dialog
    // and backgroundPicture_ are unchanged.
    return backgroundPicture_.isNull() ? nullptr : &backgroundPicture_;
}
