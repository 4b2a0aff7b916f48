#pragma once
// For measuring the window from outside (bench/ui-cost, bench/footprint): when QEL_PAINT_COUNT_FILE
// names a file, every paint of the root view is counted there as one line "<paints> <page>", the
// file of that name with ".tabs" added tells where each page's tab is, so the benchmark can click
// it, and the one with ".list" added where the process list is, so it can rest the pointer on it;
// otherwise this does nothing beyond one check of the environment.
#include <QRect>

#include <utility>
#include <vector>

#include "Qel/Store/Enums.hpp"

class QWidget;

namespace qel::PaintCounter {

// One more paint, with the page the window shows.
void count(Page shown);

// Whether the benchmark asked for the counts.
bool active();

// Where the tabs are, in their window's coordinates: one line "<page> <x> <y> <width> <height>"
// each, the file rewritten whole only when a place changed.
void placeTabs(const std::vector<std::pair<Page, QRect>>& tabs);

// Where the process list under `root` is while it is shown, as one line "processes <x> <y>
// <width> <height>" in its window's coordinates; looked for by its name once, then followed.
void placeProcessList(const QWidget& root);

}  // namespace qel::PaintCounter
