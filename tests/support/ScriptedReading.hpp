#pragma once
// A reading a test sets while the store reads it on a queue of its own: what the next read finds.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace qel::test {

template <class T>
class ScriptedReading {
 public:
  explicit ScriptedReading(T value = {}) : shared_(std::make_shared<Shared>(std::move(value))) {}

  void set(T value) {
    std::lock_guard l(shared_->m);
    shared_->value = std::move(value);
  }
  // The reader to give the store; it may outlive this.
  std::function<T()> reader() const {
    return [shared = shared_] {
      std::lock_guard l(shared->m);
      return shared->value;
    };
  }

 private:
  struct Shared {
    explicit Shared(T v) : value(std::move(v)) {}
    std::mutex m;
    T value;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace qel::test
