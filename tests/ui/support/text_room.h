#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Whether the labels and buttons of a window have room for their whole text at the
// fonts they are shown in. A text that needs more than its control has is cut off on
// the screen while its accessible text stays whole, so nothing else notices.
//
// Across, a text needs its advance. Down, it needs room for its ink: a line box is
// taller than the letters in it (the font's internal leading), and Qt centres the box,
// so a box a pixel or two taller than the control loses nothing but blank rows.

namespace text_room {

// Where a control sits, for the message: its window's title and the object names
// from the window down to it.
inline std::string PathOf(const QWidget& control) {
    QString path = control.objectName().isEmpty()
                       ? QString::fromLatin1(control.metaObject()->className())
                       : control.objectName();
    for (const QWidget* above = control.parentWidget(); above != nullptr && !above->isWindow();
         above = above->parentWidget())
        if (!above->objectName().isEmpty()) path = above->objectName() + "/" + path;
    return "[" + control.window()->windowTitle().toStdString() + "] " + path.toStdString();
}

inline std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The text as drawn: a mnemonic's '&' is not drawn, "&&" is one '&'.
inline QString WithoutMnemonic(QString text) {
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

inline QStringList LinesOf(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

// The rows of ink that fall outside a room `roomHeight` high when `lines` lines of
// `text` are laid out in it as Qt lays out text: the block of line boxes placed by the
// vertical alignment, every glyph drawn on its line's baseline, which lands on a whole
// device pixel.
inline int InkRowsCut(const QFontMetricsF& metrics, const QString& text, int lines,
                      qreal roomHeight, Qt::Alignment alignment, qreal pixelRatio) {
    QRectF ink;
    for (const QString& line : LinesOf(text)) ink = ink.united(metrics.tightBoundingRect(line));
    const qreal block = (lines - 1) * metrics.lineSpacing() + metrics.height();
    qreal top = 0;
    if (alignment & Qt::AlignBottom)
        top = roomHeight - block;
    else if (alignment & Qt::AlignVCenter)
        top = (roomHeight - block) / 2;
    const auto onDevicePixel = [pixelRatio](qreal y) {
        return std::round(y * pixelRatio) / pixelRatio;
    };
    const qreal inkTop = onDevicePixel(top + metrics.ascent()) + ink.top();
    const qreal lastBaseline = top + metrics.ascent() + (lines - 1) * metrics.lineSpacing();
    const qreal inkBottom = onDevicePixel(lastBaseline) + ink.bottom();
    return static_cast<int>(std::ceil(std::max({0.0, -inkTop, inkBottom - roomHeight})));
}

inline std::string Describe(const QWidget& control, const QString& text, int widthNeeded,
                            int widthHad, int inkRowsCut) {
    std::string what = PathOf(control) + " \"" + text.toStdString() + "\"";
    if (widthNeeded > widthHad)
        what += " needs " + std::to_string(widthNeeded) + " pixels across, has " +
                std::to_string(widthHad);
    if (inkRowsCut > 0)
        what += " loses " + std::to_string(inkRowsCut) + " rows of its letters' height";
    return what;
}

// A control that reaches past the edge of anything it lies in is cut there, whatever
// its own size.
inline std::optional<std::string> ReachesPastAnEdge(const QWidget& control, const QWidget& window) {
    const QRect shown(control.mapTo(&window, QPoint(0, 0)), control.size());
    for (const QWidget* around = control.parentWidget(); around != nullptr;
         around = around->parentWidget()) {
        const QRect room(around->mapTo(&window, QPoint(0, 0)), around->size());
        if (!room.contains(shown))
            return PathOf(control) + " at " + SizeText(shown.size()) +
                   " reaches past the edge of " + PathOf(*around);
        if (around == &window) break;
    }
    return std::nullopt;
}

// A label lays its text out itself: across, its size hint is the room the text takes
// with the label's frame, margins, indent and mnemonic. A wrapped label fits its lines
// to its width; it needs no single word wider than a line, and the height of the lines.
// Rich text is held to the label's own measure, line boxes and all.
inline std::optional<std::string> LabelCut(const QLabel& label) {
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    if (!plain) {
        const QSize needs = label.wordWrap()
                                ? QSize(label.width(), label.heightForWidth(label.width()))
                                : label.sizeHint();
        if (needs.width() > label.width() || needs.height() > label.height())
            return Describe(label, text, needs.width(), label.width(),
                            needs.height() - label.height());
        return std::nullopt;
    }
    const QFontMetricsF metrics(label.font(), &label);
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QString drawn = label.buddy() != nullptr ? WithoutMnemonic(text) : text;
    int widthNeeded = 0;
    int widthHad = room.width();
    int lines = static_cast<int>(LinesOf(drawn).size());
    if (label.wordWrap()) {
        for (const QString& word :
             drawn.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widthNeeded =
                std::max(widthNeeded, static_cast<int>(std::ceil(metrics.horizontalAdvance(word))));
        const QRectF laidOut = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6),
                                                    Qt::TextWordWrap | label.alignment(), drawn);
        const long extraLines =
            std::lround((laidOut.height() - metrics.height()) / metrics.lineSpacing());
        lines = std::max(1, static_cast<int>(extraLines) + 1);
    } else {
        widthNeeded = label.sizeHint().width();
        widthHad = label.width();
    }
    const int rowsCut = InkRowsCut(metrics, drawn, lines, room.height(), label.alignment(),
                                   label.devicePixelRatioF());
    if (widthNeeded > widthHad || rowsCut > 0)
        return Describe(label, text, widthNeeded, widthHad, rowsCut);
    return std::nullopt;
}

// A button draws its text in the part of it that its style leaves for the label:
// inside the frame, or beside the indicator of a check box or radio button.
inline std::optional<std::string> ButtonCut(const QAbstractButton& button) {
    const QString text = button.text();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        contents = QStyle::SE_PushButtonContents;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (push->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        return std::nullopt;  // the program's tool buttons show pictures, not text
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QFontMetricsF metrics(button.font(), &button);
    const QString drawn = WithoutMnemonic(text);
    int widthNeeded = static_cast<int>(std::ceil(metrics.horizontalAdvance(drawn)));
    constexpr int kIconToTextGap = 4;
    if (!option.icon.isNull() && contents == QStyle::SE_PushButtonContents)
        widthNeeded += option.iconSize.width() + kIconToTextGap;
    const int rowsCut =
        InkRowsCut(metrics, drawn, 1, room.height(), Qt::AlignVCenter, button.devicePixelRatioF());
    if (widthNeeded > room.width() || rowsCut > 0)
        return Describe(button, text, widthNeeded, room.width(), rowsCut);
    return std::nullopt;
}

// Every text of the window as shown now that does not fit where it is shown.
inline std::vector<std::string> TextsCut(const QWidget& window) {
    std::vector<std::string> cut;
    const auto check = [&](const QWidget& control, const QString& text, auto measure) {
        if (!control.isVisibleTo(&window) || control.window() != &window ||
            text.trimmed().isEmpty())
            return;
        if (std::optional<std::string> finding = measure()) cut.push_back(*finding);
        if (std::optional<std::string> past = ReachesPastAnEdge(control, window))
            cut.push_back(*past);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(*label, label->text(), [label] { return LabelCut(*label); });
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(*button, button->text(), [button] { return ButtonCut(*button); });
    return cut;
}

}  // namespace text_room
