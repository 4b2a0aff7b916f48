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
  // `processes` serves only to name the process's application.
  ProcessNoteView(const ProcessState& processes, const ProcInfo& proc, QWidget* parent = nullptr);

  // How the look-up is opened; the desktop's browser unless replaced (tests).
  void setOpener(std::function<bool(const QUrl&)> open) { open_ = std::move(open); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<bool(const QUrl&)> open_;
};

}  // namespace qel
