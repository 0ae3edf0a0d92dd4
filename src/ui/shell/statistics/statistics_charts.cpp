/*
 * Each chart call looks up its entry point in the charts module by name on its first use, then
 * forwards to it with the dialog's values passed as pointers and the entries as a pointer and a
 * count. A failed lookup leaves the entry null: the makers then give null and the show calls do
 * nothing. ChartWidget only converts the view to the widget it derives from.
 */
#include "shell/statistics/statistics_charts.h"

// Only the class's shape is used here (the widget it derives from); every call into
// Qt Charts is made by the module.
#include <QChartView>

#include "platform/module_loader.h"

namespace {

using MakePieEntry = QChartView* (*)(QWidget*, const QRect*, const QRect*);
using MakeBarsEntry = QChartView* (*)(QWidget*, const QRect*, const QString*, const QRect*);
using ShowEntry = void (*)(QChartView*, const ChartEntry*, std::size_t);

// The cast does not check the symbol's real signature, so the type aliases above must match what
// the module exports.
template <typename Entry>
Entry Resolve(const char* symbol) {
    return reinterpret_cast<Entry>(ResolveModuleSymbol(kChartsModule, symbol));
}

}  // namespace

QChartView* MakePieChartView(QWidget* parent, const QRect& place, const QRect& legendArea) {
    // The static local is set on the first call only, so a lookup that fails stays null for the
    // rest of the run and this maker always gives null afterwards.
    static const auto make = Resolve<MakePieEntry>("tablewise_make_pie_chart");
    return make ? make(parent, &place, &legendArea) : nullptr;
}

void ShowPieSlices(QChartView& view, const std::vector<ChartEntry>& slices) {
    static const auto show = Resolve<ShowEntry>("tablewise_show_pie_slices");
    if (show) show(&view, slices.data(), slices.size());
}

QChartView* MakeBarChartView(QWidget* parent, const QRect& place, const QString& title,
                             const QRect& legendArea) {
    static const auto make = Resolve<MakeBarsEntry>("tablewise_make_bar_chart");
    return make ? make(parent, &place, &title, &legendArea) : nullptr;
}

void ShowBars(QChartView& view, const std::vector<ChartEntry>& bars) {
    static const auto show = Resolve<ShowEntry>("tablewise_show_bars");
    if (show) show(&view, bars.data(), bars.size());
}

QWidget* ChartWidget(QChartView* view) { return view; }
