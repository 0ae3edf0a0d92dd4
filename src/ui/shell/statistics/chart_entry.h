#pragma once

#include <QColor>
#include <QString>

// One slice of the won/lost pie or one bar of the streak chart.
struct ChartEntry {
    QString name;
    int value = 0;
    QColor color;
};
