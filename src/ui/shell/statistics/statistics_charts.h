#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "shell/statistics/chart_entry.h"
#include "shell/statistics/percent_text.h"

class QChartView;
class QWidget;

// The two charts of the statistics dialog. Qt Charts lives in a module of its own,
// loaded by the first chart made, so that start-up neither maps nor initialises it.
// Without the module no chart is made: the makers give null, and the dialog shows
// its numbers without the pictures.

// Both charts are made at their place in the parent; the legend areas are in
// the chart's own coordinates.

// A pie with its legend in the given area at the top of a left-hand column; the
// pie keeps to the right of that column, leaving the rest of it to whatever the
// caller lays over the chart.
QChartView* MakePieChartView(QWidget* parent, const QRect& place, const QRect& legendArea);
// Replaces the slices: each labelled with its share (see PercentText), each
// listed in the legend with its value. A negative value (a damaged count) is
// listed but takes no share.
void ShowPieSlices(QChartView& view, const std::vector<ChartEntry>& slices);

// Horizontal bars under a title, labelled with their values, with a legend of
// the bar names in the given area at the right, without axes and deaf to the
// mouse.
QChartView* MakeBarChartView(QWidget* parent, const QRect& place, const QString& title,
                             const QRect& legendArea);
// Replaces the bars, the first one at the top.
void ShowBars(QChartView& view, const std::vector<ChartEntry>& bars);

// The chart as the widget it is, for laying controls over it.
QWidget* ChartWidget(QChartView* view);
