/*
 * Builds the about box as a fixed-size dialog whose children sit at absolute positions. It holds a
 * heading with a rule, the jester and illustration pictures, credit texts and two link labels. The
 * constructor draws the three jester poses and builds the heading before the texts. It then starts
 * a timer whose Timer1Timer steps through the dance kept in file-level state, so a new box resumes
 * the dance where the last one stopped. Escape closes the box, and closing deletes it.
 */
#include "shell/help/info_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "cards/card_imagery.h"
#include "platform/fitting_font.h"
#include "shell/art/shell_artwork.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/url_label.h"

namespace {

// Every rectangle below is in the box's logical pixels and lies within these 539 x 316.
const QSize kClientSize(539, 316);
const QRect kVersionPlace(0, 4, 539, 24);
// A 2-pixel-high strip, drawn as a sunken horizontal line under the version heading.
const QRect kRulePlace(8, 30, 523, 2);
const QRect kJesterPlace(10, 40, 66, 90);
// Sized as the 306 x 279 ABOUT picture so it shows unscaled; 225 + 306 = 531 leaves 8 pixels to
// the right edge.
const QRect kIllustrationPlace(225, 35, 306, 279);
const QRect kCreditsPlace(86, 40, 131, 90);
const QRect kThanksPlace(10, 138, 207, 80);
const QRect kInvitationPlace(10, 220, 207, 34);
const QRect kWebLinkPlace(10, 254, 207, 17);
const QRect kMailLinkPlace(10, 272, 207, 17);
const QRect kNoticePlace(10, 296, 207, 16);
constexpr int kTextPixels = 13;
constexpr int kVersionPixels = 19;
constexpr int kNoticePixels = 11;
const QColor kMaroon(128, 0, 0);

const char* const kWebAddress = "https://tablewise.example.org";
const char* const kMailAddress = "mailto:support@tablewise.example.org";

// The dance: JESTER3, JESTER2, JESTER1, JESTER2, and again.
constexpr std::array<int, 4> kDancePoses{3, 2, 1, 2};
// Shared by every box rather than kept per box, so closing a box does not restart the dance;
// JesterStep reports it.
int jesterStep = 0;

QFont ArialFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Makes a word-wrapped label anchored top-left in a fixed rectangle, then has FitLabelFont adjust
// its font to that rectangle.
QLabel* Text(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitLabelFont(*label);
    return label;
}

}  // namespace

TInfoBox::TInfoBox(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    // Closing frees the box and all its children, so nothing may keep pointers to them past close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("About Tablewise!"));
    setFixedSize(kClientSize);
    setFont(ArialFont(kTextPixels, false));
    const qreal ratio = CardImagery::DevicePixelRatio();
    // Index pose - 1, so jesters_[0] to jesters_[2] hold JESTER1 to JESTER3.
    for (int pose = 1; pose <= 3; ++pose)
        jesters_[pose - 1] = QPixmap::fromImage(RenderShellPicture(QStringLiteral("JESTER%1").arg(pose), ratio));

    // Must follow the drawing of the jesters, because BuildHeading shows pose 2 and samples its
    // corner pixel.
    BuildHeading();
    BuildTexts();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kJesterInterval);
    connect(timer1_, &QTimer::timeout, this, &TInfoBox::Timer1Timer);
    // Started at construction, so the dance runs from the moment the box exists, not from when it
    // is shown.
    timer1_->start();

    // The size is already fixed, so rect() is final and the box can be centred on the primary
    // screen before it is shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (TSoundManager* sounds = SoundManager()) sounds->PlayJester();
}

TInfoBox::~TInfoBox() = default;

void TInfoBox::BuildHeading() {
    auto* version = new QLabel(QStringLiteral("Tablewise Version 1.03"), this);
    version->setObjectName(QStringLiteral("Memo1"));
    version->setGeometry(kVersionPlace);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setFont(ArialFont(kVersionPixels, true));
    QPalette ink = version->palette();
    ink.setColor(QPalette::WindowText, kMaroon);
    version->setPalette(ink);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Panel1"));
    rule->setGeometry(kRulePlace);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(kJesterPlace);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // jesters_[1] is JESTER2, the centred pose, which stays until the first tick.
    image1_->setPixmap(jesters_[1]);
    // The box stands on the colour behind the jester.
    QPalette colours = palette();
    // The jester's top-left pixel gives its background colour, and auto-filling with it makes the
    // whole box that colour.
    colours.setColor(QPalette::Window, jesters_[1].toImage().pixelColor(0, 0));
    setPalette(colours);
    setAutoFillBackground(true);

    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(kIllustrationPlace);
    // Drawn fresh each time a box opens, at the card imagery's ratio, with no baked lookup.
    image2->setPixmap(QPixmap::fromImage(RenderShellPicture(QStringLiteral("ABOUT"), CardImagery::DevicePixelRatio())));
}

void TInfoBox::BuildTexts() {
    Text(this, "Label1", kCreditsPlace,
         QStringLiteral("<b>Tablewise</b><br>Twelve patience games for one player, written with Qt 6."));
    Text(this, "Label2", kThanksPlace,
         QStringLiteral("With thanks to the free software it builds on: Qt, GoogleTest, GraphicsMagick "
                        "and Debian, and to all the people who make them."));
    Text(this, "Label3", kInvitationPlace,
         QStringLiteral("Visit our web site, and send us your suggestions:"));
    // Kept as members so the accessors can reach the links.
    urlLabel1_ = new TUrlLabel(QStringLiteral("tablewise.example.org"), QUrl(QLatin1String(kWebAddress)), this);
    urlLabel1_->setObjectName(QStringLiteral("URLLabel1"));
    urlLabel1_->setGeometry(kWebLinkPlace);
    urlLabel2_ = new TUrlLabel(QStringLiteral("support@tablewise.example.org"), QUrl(QLatin1String(kMailAddress)), this);
    urlLabel2_->setObjectName(QStringLiteral("URLLabel2"));
    urlLabel2_->setGeometry(kMailLinkPlace);
    QLabel* notice = Text(this, "Label4", kNoticePlace, QStringLiteral("Free software: play it, share it, enjoy it."));
    // The text was fitted with the 13-pixel face; after the 11-pixel font is set, it is fitted
    // again so the fit matches the smaller face.
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setFont(ArialFont(kNoticePixels, false));
    FitLabelFont(*notice);
}

void TInfoBox::Timer1Timer() {
    // Steps 0 to 3 show JESTER3, JESTER2, JESTER1, JESTER2; after step 3 the counter wraps to 0.
    const int pose = kDancePoses[static_cast<std::size_t>(jesterStep)];
    image1_->setPixmap(jesters_[static_cast<std::size_t>(pose - 1)]);
    jesterStep = (jesterStep + 1) % static_cast<int>(kDancePoses.size());
}

// close() with WA_DeleteOnClose also frees the box.
void TInfoBox::OKButtonClick() { close(); }

void TInfoBox::keyPressEvent(QKeyEvent* event) {
    // Escape closes the box here, since a plain QWidget dialog has no reject slot; other keys go
    // to the base handler.
    if (event->key() == Qt::Key_Escape) {
        OKButtonClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

int JesterStep() { return jesterStep; }
