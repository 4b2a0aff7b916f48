#pragma once
// A tool tip shows just below the pointer, over what lies there: the sleep line under a status
// chip, a row under the one above. Moved straight there, the next click must reach that control,
// not the tip, which would only close.
class QCoreApplication;

namespace qel {

// From now on a click on a tool tip of `app` closes the tip, as any click does, and goes on to
// the widget beneath it.
void letClicksThroughTips(QCoreApplication& app);

}  // namespace qel
