/*
 * Builds and shows the modal dialog that tells why a game cannot open on this display. The
 * constructor registers the dialog where SysRequirementsForm() finds it. It then lays out a raised
 * panel with the jester, a shadowed title, a word-wrapped message and a row of three buttons.
 * ShowMessage fills in the text, hides the Preferences button for that one showing when asked, and
 * blocks until the dialog closes. Preferences, OK and Escape close it, and F1 or Help opens help.
 */
#include "shell/launcher/sys_requirements_form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "cards/card_imagery.h"
#include "games/shell_services.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/art/shell_artwork.h"

namespace {

const QSize kClientSize(313, 297);
const QRect kPanelPlace(8, 8, 297, 249);
const QRect kJesterPlace(12, 10, 72, 104);
const QRect kTitlePlace(88, 18, 204, 84);
const QRect kMessagePlace(8, 132, 281, 97);
constexpr int kTitlePixels = 32;
constexpr int kTextPixels = 12;
constexpr int kButtonTop = 265;
constexpr int kButtonWidth = 91;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
const QColor kTitleColour(0x22, 0x46, 0x8E);
// A soft grey, a step down and right of the title.
const QColor kTitleShadowColour(0xA8, 0xA8, 0xA8);
constexpr int kTitleShadowOffset = 2;

// A function-local QPointer becomes null by itself when the dialog is destroyed, so
// SysRequirementsForm() never hands out a dangling pointer.
QPointer<TSysRequirementsForm>& TheDialog() {
    static QPointer<TSysRequirementsForm> dialog;
    return dialog;
}

QFont ArialFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

// The default window hints are turned off and only the title hint is kept, which asks for a title
// bar without the usual window buttons.
TSysRequirementsForm::TSysRequirementsForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // If a second dialog is made later, it replaces the first as the one the accessor returns.
    TheDialog() = this;
    setObjectName(QStringLiteral("SysRequirementsForm"));
    setWindowTitle(QStringLiteral("Tablewise!"));
    setFixedSize(kClientSize);
    setFont(ArialFont(kTextPixels, false));
    BuildPanel();
    BuildButtons();
    // Centres the dialog on the primary screen's free area. Without a primary screen, it stays
    // where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TSysRequirementsForm::~TSysRequirementsForm() = default;

void TSysRequirementsForm::BuildPanel() {
    const QPixmap jester =
        QPixmap::fromImage(ShellPicture(QStringLiteral("JESTER1"), CardImagery::DevicePixelRatio()));
    QPalette colours = palette();
    // The window takes the colour of the jester's top-left pixel, so the picture's background
    // blends into the dialog.
    colours.setColor(QPalette::Window, jester.toImage().pixelColor(0, 0));
    setPalette(colours);
    setAutoFillBackground(true);

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setGeometry(kPanelPlace);
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* image1 = new QLabel(panel1_);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(kJesterPlace);
    image1->setAlignment(Qt::AlignCenter);
    image1->setPixmap(jester);

    // The title's shadow is its own text in grey a step down and right, painted like
    // any label: a graphics effect needs an alpha channel that a 256-colour display
    // does not have, and crashed there.
    const QString titleText = QStringLiteral("System\r\nRequirements").remove(QLatin1Char('\r'));
    auto* shadow = new QLabel(titleText, panel1_);
    shadow->setObjectName(QStringLiteral("RxLabel1Shadow"));
    shadow->setGeometry(kTitlePlace.translated(kTitleShadowOffset, kTitleShadowOffset));
    shadow->setFont(ArialFont(kTitlePixels, false));
    shadow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette shade = shadow->palette();
    shade.setColor(QPalette::WindowText, kTitleShadowColour);
    shadow->setPalette(shade);

    auto* title = new QLabel(titleText, panel1_);
    title->setObjectName(QStringLiteral("RxLabel1"));
    title->setGeometry(kTitlePlace);
    title->setFont(ArialFont(kTitlePixels, false));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette ink = title->palette();
    ink.setColor(QPalette::WindowText, kTitleColour);
    title->setPalette(ink);

    // Plain text only, so a message is never read as markup; long messages wrap inside the fixed
    // box.
    messageLabel_ = new QLabel(panel1_);
    messageLabel_->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel_->setGeometry(kMessagePlace);
    messageLabel_->setTextFormat(Qt::PlainText);
    messageLabel_->setWordWrap(true);
    messageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TSysRequirementsForm::BuildButtons() {
    const auto place = [](QPushButton* button, int slot) {
        // Slots sit 100 pixels apart, at 8, 108 and 208 across, each 91 wide. The last one ends at
        // 299, inside the 313-pixel client area.
        button->setGeometry(kButtonGap + slot * (kButtonWidth + kButtonGap + 1), kButtonTop, kButtonWidth,
                            kButtonHeight);
    };
    prefButton_ = new QPushButton(QStringLiteral("Preferences..."), this);
    prefButton_->setObjectName(QStringLiteral("PrefButton"));
    place(prefButton_, 0);
    connect(prefButton_, &QPushButton::clicked, this, &TSysRequirementsForm::PrefButtonClick);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    place(okButton_, 1);
    connect(okButton_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    helpBtn_ = new QPushButton(QStringLiteral("&Help"), this);
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    place(helpBtn_, 2);
    connect(helpBtn_, &QPushButton::clicked, this, &TSysRequirementsForm::HelpBtnClick);
}

void TSysRequirementsForm::ShowMessage(const QString& message, bool offerPreferences) {
    messageLabel_->setText(message);
    // The button is hidden for this showing only. exec() blocks until a button or key closes the
    // dialog, and the button is shown again afterwards so the next caller starts from the usual
    // layout.
    prefButton_->setVisible(offerPreferences);
    // Focus goes to the default OK button, so Enter closes the message.
    okButton_->setFocus();
    exec();
    prefButton_->setVisible(true);
}

void TSysRequirementsForm::PrefButtonClick() {
    if (TPreferencesDlg* preferences = PreferencesDlg()) preferences->ShowModal(this);
    // The requirements dialog closes as rejected once the preferences dialog returns, and also
    // when there is no preferences dialog.
    done(QDialog::Rejected);
}

void TSysRequirementsForm::HelpBtnClick() { Shell().showHelp(kHelpTopic); }

void TSysRequirementsForm::keyPressEvent(QKeyEvent* event) {
    // F1 is taken before QDialog sees it; every other key, Escape included, keeps the base
    // handling.
    if (event->key() == Qt::Key_F1) {
        HelpBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Null when no dialog has been made or the last one has been destroyed.
TSysRequirementsForm* SysRequirementsForm() { return TheDialog().data(); }
