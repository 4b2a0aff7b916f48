#include "Qel/Store/Parts/StoreContext.hpp"

#include "Qel/History/HistoryDB.hpp"
#include "Qel/Platform/Bus/Notifications.hpp"
#include "Qel/Platform/Runtime/Executor.hpp"

namespace qel {

StoreContext::StoreContext(const Clock& clock, Executor& main, Defaults& defaults)
    : clock(clock), defaults(defaults), launchDate(clock.now()), launchBoot(clock.sinceBoot()), main_(main) {}

StoreContext::~StoreContext() { *alive_ = false; }

void StoreContext::changed(Notice::Topics concerns) {
  notice.mark(concerns);
  if (notifyPending_) return;
  notifyPending_ = true;
  onMain([this] {
    notifyPending_ = false;
    notice.publish();
  });
}

void StoreContext::onMain(std::function<void()> work) {
  main_.post([alive = alive_, work = std::move(work)] {
    if (*alive) work();
  });
}

void StoreContext::onMainAfter(std::chrono::milliseconds delay, std::function<void()> work) {
  main_.postAfter(delay, [alive = alive_, work = std::move(work)] {
    if (*alive) work();
  });
}

void StoreContext::notify(std::string title, std::string body) {
  aside.async([title = std::move(title), body = std::move(body)] { postNotification("Qel", title, body); });
}

}  // namespace qel
