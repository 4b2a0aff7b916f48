#include "Qel/Window/SheetHost.hpp"

#include "Qel/Kit/Follow.hpp"
#include "Qel/Window/SheetOverlay.hpp"

namespace qel {

SheetHost::SheetHost(const ViewContext& context, const ViewRegistry& registry, QWidget* owner)
    : QObject(owner), context_(context), registry_(registry), owner_(owner), seen_(registry.sheets().size()) {
  follow(context.navigation.changed(), this, [this] { sync(); });
  for (const SheetEntry& sheet : registry.sheets())
    if (sheet.watch) sheet.watch(this, [this] { sync(); });
  // After the window that holds the sheets is on screen.
  QMetaObject::invokeMethod(this, &SheetHost::sync, Qt::QueuedConnection);
}

SheetHost::~SheetHost() {
  // The window is going, not the user's request: the property stays, and the sheet comes back
  // with the window.
  delete overlay_.data();
}

QWidget* SheetHost::sheet() const { return overlay_ ? overlay_->sheet() : nullptr; }

std::optional<std::string> SheetHost::shownName() const {
  if (!overlay_ || !open_ || *open_ >= registry_.sheets().size()) return std::nullopt;
  return registry_.sheets()[*open_].name;
}

void SheetHost::raiseSheet() {
  if (overlay_) overlay_->keepOnTop();
}

void SheetHost::sync() {
  const auto& sheets = registry_.sheets();
  // Sheets registered after the host was made are new to it, not out of its bounds.
  seen_.resize(sheets.size());
  std::vector<std::optional<std::string>> requests;
  for (const auto& s : sheets) requests.push_back(s.request ? s.request(context_.navigation) : std::nullopt);

  if (open_ && !requests[*open_]) {
    closeSheet();
  } else if (open_ && *requests[*open_] != openRequest_) {
    openRequest_ = *requests[*open_];  // another item of the same sheet
    fill(*open_);
  }

  std::optional<std::size_t> fresh;
  for (std::size_t i = 0; i < sheets.size() && !fresh; ++i)
    if (requests[i] && requests[i] != seen_[i] && i != open_ && sheets[i].factory) fresh = i;
  if (fresh && open_) {
    const std::size_t replaced = *open_;
    closeSheet();
    if (sheets[replaced].clear) sheets[replaced].clear(context_.navigator);
  }
  if (!open_ && !fresh)
    for (std::size_t i = 0; i < sheets.size() && !fresh; ++i)
      if (requests[i] && sheets[i].factory) fresh = i;  // one that waited for the last to close
  seen_ = requests;
  if (fresh) open(*fresh, *requests[*fresh]);
}

void SheetHost::open(std::size_t index, const std::string& request) {
  if (!owner_) return;
  open_ = index;
  openRequest_ = request;
  overlay_ = new SheetOverlay(
      owner_, context_.navigation,
      [this, index] {
        if (open_ == index) fill(index);
      },
      [this] { closedByUser(); });
  fill(index);
}

void SheetHost::fill(std::size_t index) {
  if (!overlay_) return;
  overlay_->setContent(registry_.sheets()[index].factory(context_, overlay_->sheet()));
}

void SheetHost::closeSheet() {
  open_.reset();
  if (!overlay_) return;
  SheetOverlay* overlay = overlay_;
  overlay_ = nullptr;
  overlay->leave();
  overlay->deleteLater();  // the close may come from inside it
}

void SheetHost::closedByUser() {
  if (!open_) return;
  const std::size_t index = *open_;
  closeSheet();
  const auto& sheet = registry_.sheets()[index];
  if (sheet.clear) sheet.clear(context_.navigator);
}

}  // namespace qel
