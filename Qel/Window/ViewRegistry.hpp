#pragma once
// What the main window is built from: a factory per page, the tab bar, the items of the top
// bar, and the sheets with the store property that presents each. The window may not include
// the other feature folders (the pages, the process views, the sheets), so App fills it with
// their views; a page or sheet left without a factory (as a test may leave one) is shown by
// its stand-in (a page's headline) or not at all (a sheet, whose request is kept).
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Qel/Store/Enums.hpp"
#include "Qel/Store/Parts/ViewContext.hpp"

namespace qel {

using ViewFactory = std::function<QWidget*(const ViewContext&, QWidget* parent)>;

struct SheetEntry {
  std::string name;
  // The sheet's request: none while it is not asked for; a value while it is, which changes
  // when another item is asked for (another process, another incident).
  std::function<std::optional<std::string>(const NavigationState&)> request;
  // Withdraws the request (the sheet was closed).
  std::function<void(Navigator&)> clear;
  // The sheet's content; empty until the sheet is built.
  ViewFactory factory;
  // For a request read outside the store: calls `recheck` on each change of its source for as
  // long as `host` lives. The store's own changes are followed without it.
  std::function<void(QObject* host, std::function<void()> recheck)> watch;
};

class ViewRegistry {
 public:
  void setPage(Page page, ViewFactory factory) { pages_[page] = std::move(factory); }
  // The page's factory; null when the page has none yet.
  const ViewFactory* page(Page page) const;

  void setTabBar(ViewFactory factory) { tabBar_ = std::move(factory); }
  const ViewFactory& tabBar() const { return tabBar_; }

  // A named place inside a page that a view of another feature folder fills (the overview's
  // finding card, its process table); a place without a view shows nothing.
  void setSlot(const std::string& name, ViewFactory factory) { slots_[name] = std::move(factory); }
  // The slot's view, made now; null when nothing fills the slot.
  QWidget* makeSlot(const std::string& name, const ViewContext& context, QWidget* parent) const;

  // Items of the top bar before its replay button, leading to trailing.
  void addTopBarItem(ViewFactory factory) { topBarItems_.push_back(std::move(factory)); }
  const std::vector<ViewFactory>& topBarItems() const { return topBarItems_; }

  // Adds a sheet, or replaces the one of the same name (keeping its place).
  void addSheet(SheetEntry sheet);
  // In priority order: of two asked for at once, the earlier opens first.
  const std::vector<SheetEntry>& sheets() const { return sheets_; }

  // The replay of the last sixty seconds ("What just happened").
  void setReplay(std::function<void()> replay) { replay_ = std::move(replay); }
  void replay() const {
    if (replay_) replay_();
  }

  // Why the replay key can't be had, in words; empty while it is grabbed for the whole desktop
  // (and where nobody says). The key is grabbed once the tray is connected, after the window is
  // built: `replayKeyChanged` then tells the views that name it.
  void setReplayKeyProblem(std::function<QString()> problem) { replayKeyProblem_ = std::move(problem); }
  QString replayKeyProblem() const { return replayKeyProblem_ ? replayKeyProblem_() : QString(); }
  bool replayKeyHeld() const { return replayKeyProblem().isEmpty(); }
  void replayKeyChanged();
  // Calls `heard` after each change of the replay key for as long as `receiver` lives.
  void followReplayKey(QObject* receiver, std::function<void()> heard) const;

 private:
  std::map<Page, ViewFactory> pages_;
  ViewFactory tabBar_;
  std::map<std::string, ViewFactory> slots_;
  std::vector<ViewFactory> topBarItems_;
  std::vector<SheetEntry> sheets_;
  std::function<void()> replay_;
  std::function<QString()> replayKeyProblem_;
  // Following it changes nothing the registry holds, so views that hold it read-only may.
  mutable Notice replayKey_;
};

}  // namespace qel
