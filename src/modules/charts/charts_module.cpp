// The statistics charts as a module: Qt Charts is loaded with it the first time the
// statistics dialog shows its numbers, not when the program starts.
#include <QChartView>

#include "chart_views.h"

extern "C" {

Q_DECL_EXPORT QChartView* tablewise_make_pie_chart(QWidget* parent, const QRect* place, const QRect* legendArea) {
    return chart_views::MakePie(parent, *place, *legendArea);
}

Q_DECL_EXPORT void tablewise_show_pie_slices(QChartView* view, const ChartEntry* slices, std::size_t count) {
    chart_views::ShowPieSlices(*view, slices, count);
}

Q_DECL_EXPORT QChartView* tablewise_make_bar_chart(QWidget* parent, const QRect* place, const QString* title,
                                                   const QRect* legendArea) {
    return chart_views::MakeBars(parent, *place, *title, *legendArea);
}

Q_DECL_EXPORT void tablewise_show_bars(QChartView* view, const ChartEntry* bars, std::size_t count) {
    chart_views::ShowBars(*view, bars, count);
}

}
