#pragma once
// A scroll area the page shows through: no frame, no ground of its own, its content as long as
// it is across and scrolling the other way only (up and down unless told sideways). The columns,
// lists and strips of the pages that may need more room than the window has sit in one.
#include <QScrollArea>

namespace qel {

// A clear scroll area holding `content` (none yet when null: `holdClear` puts it in later),
// scrolling `along` only.
QScrollArea* clearScroller(QWidget* content, QWidget* parent = nullptr, Qt::Orientation along = Qt::Vertical);

// Puts `content` in `scroll`, keeping its ground clear: taking it in turns that ground on.
void holdClear(QScrollArea* scroll, QWidget* content);

}  // namespace qel
