#pragma once
// The main window's pages and sheets as the program has them: each view built so far is
// registered here, and every sheet the store can ask for is known with its property.
#include "Qel/Store/Parts/ViewContext.hpp"

namespace qel {

class Store;
class Updater;
class ViewRegistry;

// What every view is made with, the main window's, the tray panel's and the settings sheet's: the
// store's parts, and the parts and the store as their doors.
ViewContext viewContext(Store& store);

// The views and sheets that name the replay key ask `registry` whether it is held.
void registerMainViews(ViewRegistry& registry, Updater& updater);

}  // namespace qel
