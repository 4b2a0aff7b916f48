#pragma once
// What every part of the store shares: the context it works in and the notice of its changes.
// A view is given a part to read and follow; the store and the doors change it.
#include <utility>

#include "Qel/Store/Notice.hpp"
#include "Qel/Store/Parts/StoreContext.hpp"

namespace qel {

template <Notice::Topics kConcern>
class StorePart {
 public:
  explicit StorePart(StoreContext& context) : context_(context) {}
  StorePart(const StorePart&) = delete;
  StorePart& operator=(const StorePart&) = delete;

  // Heard once per main-loop turn in which this part changed.
  Notice::Part changed() const { return {context_.notice, kConcern}; }

 protected:
  ~StorePart() = default;
  // Marks this part (or these parts) changed.
  void mark(Notice::Topics concerns = kConcern) { context_.changed(concerns); }
  template <class T>
  void assign(T& field, T value, Notice::Topics concerns = kConcern) {
    if (field == value) return;
    field = std::move(value);
    mark(concerns);
  }

  StoreContext& context_;
};

}  // namespace qel
