#include "shell/statistics/percent_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// A share like 1 of 2000 is 0.05 % in decimal but a hair below it in binary;
// it must still round up as the decimal does.
constexpr double kRoundingNoise = 1e-9;

}  // namespace

QString PercentText(double percent) {
    if (!std::isfinite(percent)) percent = 0;
    const double tenths = std::abs(percent) * 10;
    const auto rounded =
        static_cast<long long>(std::floor(tenths + 0.5 + kRoundingNoise * std::max(1.0, tenths)));
    QString text = rounded != 0 && percent < 0 ? QStringLiteral("-") : QString();
    text += QString::number(rounded / 10);
    if (rounded % 10 != 0) text += QLocale().decimalPoint() + QString::number(rounded % 10);
    return text + QStringLiteral(" %");
}
