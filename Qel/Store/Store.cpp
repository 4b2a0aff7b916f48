#include "Qel/Store/Store.hpp"

#include <cstdio>

#include "Qel/Samplers/GpuHolders.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {

Store::Store(StoreServices services)
    : context_(*services.clock, *services.main, *services.defaults),
      systemSource_(std::move(services.system)),
      processSource_(std::move(services.processes)),
      trafficSource_(std::move(services.traffic)),
      trafficPause_(services.trafficPause),
      navigation_(context_, services.toastsWaitToBeSeen),
      live_(context_, systemSource_ ? systemSource_->chip() : ChipInfo{}),
      processes_(context_, trafficSource_ && trafficSource_->everyAccount()),
      taming_(context_, processes_, navigation_, std::move(services.quitProgram)),
      alerts_(context_, live_, processes_, navigation_),
      settings_(context_, live_, alerts_, navigation_),
      insights_(context_, live_, processes_, alerts_, navigation_, std::move(services.packageVersions),
                std::move(services.serviceCgroup), std::move(services.busStarted)),
      day_(context_, live_, processes_, insights_, settings_),
      shownDay_(context_, live_, processes_, day_),
      sleep_(context_, live_, processes_, settings_, day_, shownDay_, std::move(services.sleepLog), services.watchSleep),
      stretches_(context_, live_, processes_, insights_, settings_, shownDay_, navigation_),
      readers_(context_.aside, [this](std::function<void()> work) { context_.onMain(std::move(work)); }) {
  context_.apps = services.apps;
  day_.whenDaysRead([this] { shownDay_.letGoOfGoneDay(); });
  if (services.openHistory)
    context_.history = services.openHistory([this](const HistoryProblem& problem) { reportHistoryProblem(problem); });
  registerReaders(services);
}

// The readers besides the tick's sampling, each at its pace: one read out at a time, its result
// taken on the main thread.
void Store::registerReaders(StoreServices& services) {
  if (services.bluetooth)
    readers_.add<std::vector<BTDevice>>({.every = 10,
                                         .read = std::move(services.bluetooth),
                                         .take = [this](auto devices) { live_.setBluetooth(std::move(devices)); }});
  if (services.ports)
    portsReader_ = &readers_.add<PortReading>(
        {.every = 5,
         .whileOut = WhileReadOut::skip,
         .wanted = [this] { return navigation_.page() == Page::net; },
         .read = std::move(services.ports),
         .take = [this](auto ports) { processes_.takePorts(std::move(ports)); }});
  // Only the pids asked about last are kept, so gone processes don't pile up. A candidate not
  // asked about yet is asked about at once, so a process that starts drawing waits no longer
  // than one scan.
  if (auto holds = std::move(services.holdsGpu))
    readers_.add<GpuHolders>({.every = 5,
                              .whileOut = WhileReadOut::holdCount,
                              .wanted = [this] { return navigation_.page() == Page::gpu; },
                              .job = [this, holds]() -> ReadJob<GpuHolders> {
                                std::vector<std::int32_t> pids = gpuCandidates(live_.gpu(), processes_.procs());
                                if (pids.empty()) return {};
                                const bool unseen = std::any_of(pids.begin(), pids.end(), [this](std::int32_t pid) {
                                  return !processes_.gpuHolders().contains(pid);
                                });
                                return {[holds, pids = std::move(pids)] {
                                          GpuHolders answers;
                                          for (const std::int32_t pid : pids) answers.emplace(pid, holds(pid));
                                          return answers;
                                        },
                                        unseen};
                              },
                              .take = [this](GpuHolders answers) { processes_.takeGpuHolders(std::move(answers)); }});
}

Store::~Store() {
  taming_.releaseOnExit();
  context_.aside.stop();
  queue_.stop();
  insights_.stopAppVersions();
  context_.history.reset();  // may still report a problem: the parts that needs are alive until here
}

void Store::start() {
  settings_.start();
  alerts_.start();
  day_.loadDay();
  sampleOnce();
  taming_.start();
  sleep_.start();
  day_.startMarkWatch();
  stretches_.load();
}

void Store::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  taming_.releaseOnExit();
  day_.saveLastTime();
  insights_.flushApps();
  insights_.finishAppVersions();
  if (context_.history) context_.history->close();
}

void Store::lastWords() {
  taming_.continuePaused();
  if (context_.history) context_.history->close(std::chrono::seconds(2));
}

void Store::setSetting(const SettingDeclaration& setting, SettingValue value) {
  // The figures on show follow the prune at once rather than at the next change of day.
  if (settings_.set(setting, std::move(value)) && &setting == &Setting::keepDays && day_.pruneHistory())
    day_.refreshHistoryInfo();
}

void Store::refreshPorts(std::chrono::milliseconds after) {
  if (portsReader_) context_.onMainAfter(after, [this] { portsReader_->readNow(); });
}

void Store::eraseHistory() {
  if (!context_.history) {
    navigation_.show(L("History could not be erased"));
    return;
  }
  // Memory is cleared once the rows are: a failed erase keeps everything as it was, and says
  // so, rather than reporting success over a history that is still there.
  context_.history->eraseAll([this](const HistoryErase& outcome) {
    context_.onMain([this, outcome] {
      if (outcome.erased)
        forgetHistory(outcome.note);
      else
        navigation_.show(L("History could not be erased"));
    });
  });
}

void Store::forgetHistory(const std::string& note) {
  day_.forgetHistory();
  shownDay_.forgetHistory();
  insights_.forgetHistory();
  stretches_.forgetHistory();
  sleep_.forgetHistory();
  context_.changed(Concern::all);
  day_.refreshHistoryInfo();
  navigation_.show(note.empty() ? L("History erased")
                                : L("History erased, but traces of it may remain in the file: %@", {note}));
}

void Store::historyOpened() {
  day_.historyOpened();
  stretches_.load();
}

void Store::reportHistoryProblem(const HistoryProblem& problem) {
  // Called on the history queue: the toast goes up on the main thread.
  std::string text;
  switch (problem.kind) {
    case HistoryProblem::Kind::opened:
      // Nothing more to tell: the user heard at the start that the history waits for room.
      context_.onMain([this] { historyOpened(); });
      return;
    case HistoryProblem::Kind::movedAside:
      text = L("The history file could not be used. It was kept as %@ and a new one started.",
               {problem.movedTo.string()});
      break;
    case HistoryProblem::Kind::tooNew:
      text = L("History is not saved this run: the history file is from a newer version of Qel and is left as it is.");
      break;
    case HistoryProblem::Kind::openFailed:
      text = L("History can't be saved: %@", {problem.detail});
      break;
    case HistoryProblem::Kind::waiting:
      text = L("History can't be saved for now: %@. Qel keeps it and saves it once the disk has room again.",
               {problem.detail});
      break;
    case HistoryProblem::Kind::writeFailed:
    case HistoryProblem::Kind::notSaved:
      text = L("History could not be saved: %@", {problem.detail});
      break;
    case HistoryProblem::Kind::readFailed:
      text = L("History could not be read: %@", {problem.detail});
      break;
  }
  // The terminal or the journal hears it too: a toast is gone in seconds, and none is seen
  // while quitting.
  std::fprintf(stderr, "qel: %s\n", text.c_str());
  context_.onMain([this, text = std::move(text)]() mutable { navigation_.show(std::move(text)); });
}

}  // namespace qel
