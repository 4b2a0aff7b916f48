#pragma once
// The "What is this" card of a process: what the glossary says it is and what to do about it,
// and, when the glossary can't tell, a button that searches the web for it in the browser.
#include <QUrl>
#include <QWidget>

#include <functional>

#include "Qel/Samplers/ProcInfo.hpp"
#include "Qel/Store/Parts/ProcessState.hpp"

namespace qel {

class ProcessNoteView : public QWidget {
  Q_OBJECT

 public:
  // Opens the web look-up (the desktop's browser, in the program).
  using Open = std::function<bool(const QUrl&)>;

  // `processes` serves only to name the process's application.
  ProcessNoteView(const ProcessState& processes, const ProcInfo& proc, Open open, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Open open_;
};

}  // namespace qel
