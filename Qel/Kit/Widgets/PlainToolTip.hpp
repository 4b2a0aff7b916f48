#pragma once
// A tooltip shows rich text whenever its text looks like markup; this wraps any text so it is
// always shown exactly as written (names from outside may hold "<" and "&"). A long run without
// spaces (a path) breaks into lines within the tip, and one too long for any screen keeps its two
// ends, so whatever follows it, such as a process's pid, stays in sight.
#include <QString>

namespace qel {

QString plainToolTip(const QString& text);

}  // namespace qel
