#include "Qel/Store/Parts/NavigationState.hpp"

namespace qel {

NavigationState::NavigationState(StoreContext& context, bool toastsWaitToBeSeen)
    : StorePart(context), toastsWaitToBeSeen_(toastsWaitToBeSeen) {}

void NavigationState::show(std::string toast) {
  state_.toast = toast;
  mark();
  toastWaiting_ = toastsWaitToBeSeen_ && toastViewers_.empty();
  if (!toastWaiting_) clearToastLater(toast);
}

void NavigationState::clearToastLater(const std::string& toast) {
  // Clears only its own text: a newer toast is not cut short, the same one is not extended.
  context_.onMainAfter(std::chrono::milliseconds(2200), [this, toast] {
    if (state_.toast == toast) {
      state_.toast.reset();
      mark();
    }
  });
}

void NavigationState::setToastViewer(const void* viewer, bool onScreen) {
  if (onScreen)
    toastViewers_.insert(viewer);
  else
    toastViewers_.erase(viewer);
  if (toastWaiting_ && !toastViewers_.empty() && state_.toast) {
    toastWaiting_ = false;
    clearToastLater(*state_.toast);
  }
}

}  // namespace qel
