#pragma once
// How the user looks through the processes and the ports: the table's search, order and choice,
// the ports' search.
#include <cstdint>
#include <set>
#include <string>

#include "Qel/Store/Enums.hpp"

namespace qel {

class ProcessBrowsing {
 public:
  virtual ~ProcessBrowsing() = default;

  virtual void setSort(SortKey key) = 0;
  virtual void setQuery(std::string query) = 0;
  virtual void setSelection(std::set<std::int32_t> selection) = 0;
  virtual void setPortQuery(std::string query) = 0;
};

}  // namespace qel
