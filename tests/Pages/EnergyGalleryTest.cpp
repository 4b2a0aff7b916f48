// Screenshots of the energy page in the main window, light and dark: on the recorded laptop and
// on this machine, for people to look at (under the build's artifacts/gallery). The recorded
// laptop's page shows its devices and what keeps it awake.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include "Qel/Kit/Style/Fonts.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Pages/Energy/DeviceBatteries.hpp"
#include "Qel/Pages/Energy/EnergyPage.hpp"
#include "Qel/Pages/Energy/WakeRow.hpp"
#include "Qel/Store/MachineSources.hpp"
#include "Qel/Updates/Updater.hpp"
#include "Qel/Window/RootView.hpp"
#include "tests/Pages/LaptopFixture.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;
using namespace qel::test;

namespace {

class EnergyGallery : public LaptopPageTest {
 protected:
  EnergyGallery() {
    Fonts::load();
  }

  void shoot(const char* name) { shootPage(Page::energy, name); }
};

}  // namespace

TEST_F(EnergyGallery, recordedLaptop) {
  useLaptop(14);
  // A long app name in the runtime gains ends in "…" with its whole name as the tip; nothing else is cut.
  EXPECT_EQ(shootPage(Page::energy, "energy-laptop"), std::vector<std::string>());
  showPage(Page::energy, [](RootView& root) {
    const auto* page = root.findChild<EnergyPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->findChild<DeviceBatteries*>()->isVisible());  // the headphones, the keyboard and the mouse
    EXPECT_FALSE(page->findChildren<WakeRow*>().isEmpty());  // the video keeping the laptop awake
    // No note in their place.
    EXPECT_FALSE(labelStartingWith(*page, "Nothing is preventing sleep"));
    EXPECT_FALSE(labelStartingWith(*page, "What is preventing sleep"));
  });
}

TEST_F(EnergyGallery, laptopPageCutsNothingOffAtTheSmallestWindow) {
  useLaptop(14);
  EXPECT_EQ(clippedAtSmallestWindow(Page::energy), QStringList());
}

TEST_F(EnergyGallery, theHeadlineKeepsThePlaceItHasOnEveryPage) {
  // The same height everywhere (the GPU page keeps its headline in its right column).
  const int top = kickerPlace(Page::cpu).y();
  ASSERT_GE(top, 0);
  for (const Page page : allPages) {
    if (page == Page::overview || page == Page::cpu) continue;  // the overview has no headline
    EXPECT_EQ(kickerPlace(page).y(), top) << int(page);
  }
  // However full the energy page becomes: a battery, its devices, its forecast.
  useLaptop(14);
  EXPECT_EQ(kickerPlace(Page::energy).y(), top);
}

TEST_F(EnergyGallery, thisMachine) {
  sampleThisMachine(/*withBluetooth=*/true);
  EXPECT_GE(store->live().tick(), 2);
  shoot("energy-live");
}
