#pragma once

#include <QString>

// A share in percent as "##0.#" then " %": at least one integer digit, one
// decimal only when it is not zero, halves rounded away from zero, with the
// locale's decimal point. 100 / 3 gives "33.3 %", 50 gives "50 %".
QString PercentText(double percent);
