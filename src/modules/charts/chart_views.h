#pragma once

#include <QRect>
#include <QString>
#include <cstddef>

#include "shell/statistics/chart_entry.h"

class QChartView;
class QWidget;

// The two charts of the statistics dialog, built on Qt Charts. Each is a plain
// chart view that the dialog fills with the numbers it read; the look (fonts,
// colours, margins) is decided here so the dialog only deals with data. Both are
// made at their place in the parent; the legend areas are in the chart's own
// coordinates.
namespace chart_views {

// A pie with its legend in the given area at the top of a left-hand column; the
// pie keeps to the right of that column.
QChartView* MakePie(QWidget* parent, const QRect& place, const QRect& legendArea);
// Replaces the slices: each labelled with its share, each listed in the legend
// with its value. A negative value (a damaged count) is listed but takes no share.
void ShowPieSlices(QChartView& view, const ChartEntry* slices, std::size_t count);

// Horizontal bars under a title, labelled with their values, with a legend of the
// bar names in the given area at the right, without axes and deaf to the mouse.
QChartView* MakeBars(QWidget* parent, const QRect& place, const QString& title, const QRect& legendArea);
// Replaces the bars, the first one at the top.
void ShowBars(QChartView& view, const ChartEntry* bars, std::size_t count);

}  // namespace chart_views
