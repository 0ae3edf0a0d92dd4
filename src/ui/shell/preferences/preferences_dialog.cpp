/*
 * Holds the program's preferences as the inherited PreferenceValues fields and keeps the controls,
 * the card imagery, the tray and the shared PreferenceModel in line with them. Constructing the
 * dialog runs FormCreate, which reads the settings file, puts bad values back in range and applies
 * everything before any control exists. The controls are built lazily by Built(), either on first
 * show or when an accessor asks for them, and ShowValues then copies the fields into them. Every
 * close goes through done and FormClose, which read the controls back (when built), write the
 * profile and update the model. Because of this lazy build, any helper that touches a control
 * first checks PagesBuilt().
 */
#include "shell/preferences/preferences_dialog.h"
#include "shell/preferences/preference_model.h"

#include "games/game_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWindow>

#include "cards/card_imagery.h"
#include "games/shell_services.h"
#include "games/table_colour.h"
#include "services/custom_colors.h"
#include "shell/widgets/colour_swatch.h"
#include "shell/launcher/display_probe.h"
#include "shell/preferences/preferences_prompts.h"
#include "shell/widgets/radio_group.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/sound/sound_manager.h"

namespace {

const char* const kSection = "Preferences";
const char* const kCustomColorsKey = "CustomColors";
constexpr int kTextPixels = 12;
constexpr int kBackCount = 4;
constexpr int kCustomBackIndex = CardImagery::kCustomBackIndex;
constexpr int kFirstBack = 0;
// These values are also the item indexes of the card-size radio group, where small comes first.
constexpr int kSmallCards = 0;
constexpr int kLargeCards = 1;
// These counts match the items of the background-type group (three) and the gradient-direction
// group (two).
constexpr int kBackgroundTypeCount = 3;
constexpr int kGradientDirectionCount = 2;

// A QPointer clears itself when the dialog is deleted, so PreferencesDlg() returns null afterwards
// instead of a dangling pointer.
QPointer<TPreferencesDlg>& TheDialog() {
    static QPointer<TPreferencesDlg> dialog;
    return dialog;
}

// For a count of 4, only 0 to 3 pass; negative values fail too.
bool InRange(int value, int count) {
    return value >= 0 && value < count;
}

int CustomColourSlots() {
    // Capping at the smaller of the two sizes keeps the slot index inside both Qt's custom colours
    // and the CustomColorSet.
    return std::min(QColorDialog::customCount(), static_cast<int>(CustomColorSet().size()));
}

}  // namespace

TPreferencesDlg::TPreferencesDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      profile_(kSection, Shell().settingsFile) {
    setObjectName(QStringLiteral("PreferencesDlg"));
    setWindowTitle(QStringLiteral("Tablewise Preferences"));
    // The controls are placed at fixed coordinates, so the dialog size is fixed to match them.
    setFixedSize(kClientWidth, kClientHeight);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(kTextPixels);
    setFont(arial);
    // This is set before FormCreate runs, so PreferencesDlg() already finds this dialog while the
    // stored preferences are being applied.
    TheDialog() = this;
    FormCreate();
}

// The model goes back to its defaults with the preferences that set it.
TPreferencesDlg::~TPreferencesDlg() { Preferences() = {}; }

void TPreferencesDlg::FormCreate() {
    // Reads and applies the stored preferences; the controls show them once built.
    static_cast<PreferenceValues&>(*this) =
        ReadPreferences(profile_, DesktopDisplay().desktopWidth());

    // A back or size the program does not have would show face-down cards as nothing
    // or open no game at all: such values read as the defaults.
    if (!InRange(BackIndex, kBackCount)) BackIndex = kFirstBack;
    // The back index is applied at once, so face-down cards are right even if the dialog is never
    // opened.
    CardImagery::SetBackIndex(BackIndex);

    // Any value other than 0 reads as large; for example, a stored 7 becomes 1.
    if (CardSize != kSmallCards) CardSize = kLargeCards;
    Preferences().cardSize = PreferredCardSize(CardSize);
    // The card imagery takes its size from the model, so the two agree.
    CardImagery::SetCardSize(Preferences().cardSize);

    if (!InRange(BackgroundIndex, kBackgroundTypeCount)) BackgroundIndex = 0;
    if (!InRange(GradientIndex, kGradientDirectionCount)) GradientIndex = 0;
    ApplyTrayMode();

    ReadCustomColours();
    // At start-up the custom back is chosen only if it was the stored back. Its picture is rebuilt
    // from the stored path even when another back is chosen, so it can still be picked later.
    if (CustomImage && !CustomImage->empty())
        LoadCustomBack(QString::fromStdString(*CustomImage), BackIndex == kCustomBackIndex, true);
    // The custom back was chosen but none could be made: the first built-in back stands in.
    if (BackIndex == kCustomBackIndex && !customBackUsable_) ChooseBack(kFirstBack);
    if (BackgroundImage && !BackgroundImage->empty())
        LoadBackgroundImage(QString::fromStdString(*BackgroundImage));

    PlayOpeningSound();
}

TPreferencesDlg& TPreferencesDlg::Built() {
    // PagesBuilt turns true as soon as BuildPages creates the tab control, so the build runs only
    // once.
    if (!PagesBuilt()) {
        BuildPages();
        // Without this, the new controls would show their design defaults instead of the fields.
        ShowValues();
    }
    return *this;
}

void TPreferencesDlg::ShowValues() {
    // The swatches hold their design colours until now, and the built-in backs are
    // rounded as they are drawn.
    CheckBack(BackIndex);
    // The custom back's radio button can be picked only when a custom back could be made.
    backButtons_[kCustomBackIndex]->setEnabled(customBackUsable_);
    if (customBackPreview_.isNull())
        images_[kCustomBackIndex]->clear();
    else
        images_[kCustomBackIndex]->setPixmap(customBackPreview_);
    radioGroup1_->SetItemIndex(CardSize);
    radioGroup2_->SetItemIndex(BackgroundIndex);
    // The settings page follows the type, because the stacked pages are in the same order as the
    // type items.
    ShowBackgroundType(BackgroundIndex);
    radioGroup3_->SetItemIndex(GradientIndex);
    swatches_[0]->SetColour(ColorFromTableValue(BackgroundColor));
    swatches_[1]->SetColour(ColorFromTableValue(GradientStartColor));
    swatches_[2]->SetColour(ColorFromTableValue(GradientEndColor));
    checkBox5_->setChecked(DoAnimation);
    checkBox1_->setChecked(DoSound);
    checkBox2_->setChecked(MinimizeToTray);
    // Called last, after the background type has set which stacked page shows.
    ShowBackgroundPicture();
}

void TPreferencesDlg::setVisible(bool visible) {
    // Every way of showing the dialog, including exec(), passes through here, so the controls
    // always exist before they are seen.
    if (visible) Built();
    QDialog::setVisible(visible);
}

void TPreferencesDlg::FormClose() {
    // The size is recorded before the controls are read, so the check at the end can compare
    // against it.
    const int openedWith = CardSize;
    // Controls never built show the fields as they are.
    BackIndex = CheckedBack();
    CardImagery::SetBackIndex(BackIndex);
    if (PagesBuilt()) {
        DoAnimation = checkBox5_->isChecked();
        DoSound = checkBox1_->isChecked();
        MinimizeToTray = checkBox2_->isChecked();
    }
    ApplyTrayMode();
    // The radio group is read only when built; any index other than small counts as large.
    if (PagesBuilt()) CardSize = radioGroup1_->ItemIndex() == kSmallCards ? kSmallCards : kLargeCards;
    Preferences().cardSize = PreferredCardSize(CardSize);
    // The profile is written whatever the close result, since the dialog has no cancel.
    WritePreferences(profile_, *this);
    // The flag is only ever set here, never cleared, so it stays set for the rest of the run.
    if (CardSize != openedWith) CardSizeChanged = true;
}

void TPreferencesDlg::done(int result) {
    // FormClose runs before QDialog::done, so the fields are saved while the dialog still holds
    // them.
    FormClose();
    QDialog::done(result);
}

void TPreferencesDlg::ApplyTrayMode() const {
    // The launcher hides its taskbar button while the tray icon stands in for it.
    if (TSolitaireForm* launcher = SolitaireForm()) launcher->SetTrayMode(MinimizeToTray);
}

void TPreferencesDlg::PlayOpeningSound() const {
    TSolitaireForm* launcher = SolitaireForm();
    // Opening the audio device takes a moment: let the launcher paint first.
    const auto playOpen = [] {
        if (TSoundManager* sounds = SoundManager()) sounds->PlayOpen();
    };
    // With no launcher, nothing is waiting to paint, so the sound plays at once.
    if (launcher != nullptr)
        launcher->AfterFirstPaint(playOpen);
    else
        playOpen();
}

void TPreferencesDlg::ShowModal(QWidget* parent) {
    // Kept above the window that asked, without becoming its child: the dialog lives
    // for the whole run and must not go with a game window.
    QWindow* owner = parent != nullptr ? parent->window()->windowHandle() : nullptr;
    if (owner != nullptr) {
        // winId() makes the native window, which is what gives windowHandle() something to return
        // here.
        winId();
        if (QWindow* own = windowHandle()) own->setTransientParent(owner);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    // The link to the owner is dropped after closing, so the long-lived dialog is not left tied to
    // a window that may close.
    if (QWindow* own = windowHandle()) own->setTransientParent(nullptr);
    // The piles keep pictures of their cards: a new back must show at once, everywhere.
    RefreshOpenGameWindows();
}

void TPreferencesDlg::showEvent(QShowEvent* event) {
    // This runs on every show; ShowBuiltInBacks itself returns early once the backs have been
    // drawn.
    ShowBuiltInBacks();
    QDialog::showEvent(event);
}

void TPreferencesDlg::keyPressEvent(QKeyEvent* event) {
    // F1 opens help and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1) {
        HelpBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPreferencesDlg::HelpBtnClick() {
    Shell().showHelp(kHelpTopic);
}

int TPreferencesDlg::CheckedBack() const {
    // Before the controls exist, the field is the only record of the choice.
    if (!PagesBuilt()) return BackIndex;
    for (int index = 0; index < kBackCount; ++index)
        if (backButtons_[static_cast<std::size_t>(index)]->isChecked()) return index;
    // If no button is checked, the first back is used.
    return kFirstBack;
}

// Calls made before the build, or with an index out of range, check no button.
void TPreferencesDlg::CheckBack(int index) {
    if (PagesBuilt() && InRange(index, kBackCount)) backButtons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void TPreferencesDlg::ChooseBack(int index) {
    CheckBack(index);
    // The field and the card imagery change even when no control exists yet.
    BackIndex = index;
    CardImagery::SetBackIndex(index);
}

void TPreferencesDlg::ISGRadioList1Click() {
    BackgroundIndex = radioGroup2_->ItemIndex();
    ShowBackgroundType(BackgroundIndex);
}

void TPreferencesDlg::ShowBackgroundType(int index) {
    if (PagesBuilt() && InRange(index, pageControl2_->count())) pageControl2_->setCurrentIndex(index);
}

void TPreferencesDlg::ISGRadioList2Click() {
    GradientIndex = radioGroup3_->ItemIndex();
}

void TPreferencesDlg::ColorButtonClick(ColourSwatch& swatch) {
    // The rest of the method runs even when the prompt gives no colour. Custom colours edited in
    // the colour dialog are stored either way, and the field gets the swatch's current colour.
    const std::optional<QColor> chosen = PreferencePrompts().chooseColour(this, swatch.Colour());
    if (chosen && chosen->isValid()) swatch.SetColour(chosen->toRgb());
    const std::uint32_t colour = TableValueFromColor(swatch.Colour());
    // The swatch is matched by address to decide which field it sets.
    if (&swatch == swatches_[0]) BackgroundColor = colour;
    if (&swatch == swatches_[1]) GradientStartColor = colour;
    if (&swatch == swatches_[2]) GradientEndColor = colour;
    StoreCustomColours();
}

void TPreferencesDlg::StoreCustomColours() {
    CustomColorSet colours;
    for (int slot = 0; slot < CustomColourSlots(); ++slot)
        colours[static_cast<std::size_t>(slot)] =
            TableValueFromColor(QColorDialog::customColor(slot));
    const std::string text = TextFromCustomColors(colours);
    // The field changes only when the profile write succeeds, so it never claims colours that were
    // not saved.
    if (profile_.WriteText(kCustomColorsKey, text)) CustomColors = text;
}

void TPreferencesDlg::ReadCustomColours() {
    // With no stored text, Qt's custom colours stay as they are. Slots with no stored value are
    // skipped as well.
    if (!CustomColors) return;
    const CustomColorSet colours = CustomColorsFromText(*CustomColors);
    for (int slot = 0; slot < CustomColourSlots(); ++slot)
        if (const auto colour = colours[static_cast<std::size_t>(slot)])
            QColorDialog::setCustomColor(slot, ColorFromTableValue(*colour));
}

QWidget* TPreferencesDlg::MessageParent() {
    // While the dialog is hidden, for example during start-up loading, messages get no parent
    // rather than an invisible one.
    return isVisible() ? this : nullptr;
}

TPreferencesDlg* PreferencesDlg() {
    return TheDialog().data();
}
