#pragma once
// The store's readers on this machine: the real samplers behind its tick's sources and its
// occasional readers.
#include <memory>

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Proc/SysRoot.hpp"
#include "Qel/Store/StoreServices.hpp"

namespace qel {

// Fills the readers of `services` with the machine's own; `apps` (may be null) names the
// applications processes belong to (and the store's app names) and must outlive the store.
void useMachineSources(StoreServices& services, AppRegistry* apps);

}  // namespace qel
