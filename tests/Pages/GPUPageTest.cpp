// The GPU page, its hive and its rules against a store fed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "Qel/Pages/SegmentBar.hpp"
#include "Qel/Kit/Charts/Sparkline.hpp"
#include "Qel/Kit/IconCache.hpp"
#include "Qel/Kit/Widgets/BaselineRow.hpp"
#include "Qel/Kit/Widgets/PageHead.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "Qel/Pages/GPU/GPUHiveGeometry.hpp"
#include "Qel/Pages/GPU/GPUHiveView.hpp"
#include "Qel/Pages/GPU/GPUPage.hpp"
#include "Qel/Pages/GPU/GpuUserList.hpp"
#include "Qel/Pages/RollingFigure.hpp"
#include "Qel/Pages/StatItem.hpp"
#include "tests/Pages/PageFixture.hpp"
#include "tests/Window/Probe.hpp"
#include "tests/support/ShownText.hpp"

using namespace qel;
using namespace qel::test;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double root3 = 1.7320508075688772;

GPUSample gpuAt(double util, std::optional<int> cores = std::nullopt) {
  return GPUSample{.util = util, .memory = 512ull << 20, .cores = cores};
}

}  // namespace

TEST(GPUHive, laysCellsOutFromTheCentreInGenerationOrder) {
  const auto ten = hiveLayout(10);
  ASSERT_EQ(ten.size(), 10u);
  const std::vector<QPointF> expected{{0, 0},
                                      {-root3, 0},            // left
                                      {-root3 / 2, 1.5},      // lower left
                                      {-root3 / 2, -1.5},     // upper left
                                      {root3 / 2, 1.5},       // lower right
                                      {root3 / 2, -1.5},      // upper right
                                      {root3, 0},             // right
                                      {-1.5 * root3, 1.5},    // (q, r) = (−2, 1)
                                      {-1.5 * root3, -1.5},   // (−1, −1)
                                      {0, 3}};                // (−1, 2)
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(ten[i].x(), expected[i].x(), 1e-12) << i;
    EXPECT_NEAR(ten[i].y(), expected[i].y(), 1e-12) << i;
  }
  EXPECT_EQ(hiveLayout(500).size(), 225u);
  EXPECT_TRUE(hiveLayout(-3).empty());

  EXPECT_EQ(hiveCellCount(gpuAt(0, 10)), 10);
  for (auto cores : {std::optional<int>(3), std::optional<int>(81), std::optional<int>()})
    EXPECT_EQ(hiveCellCount(gpuAt(0, cores)), 37);
  EXPECT_EQ(hiveCellCount(std::nullopt), 37);
  EXPECT_EQ(hiveCellCount(gpuAt(0, 4)), 4);
  EXPECT_EQ(hiveCellCount(gpuAt(0, 80)), 80);

  const auto hex = hexagon({10, 10}, 2);
  EXPECT_NEAR(hex[0].x(), 10 + 0.8660254 * 2, 1e-12);
  EXPECT_DOUBLE_EQ(hex[0].y(), 9);
  EXPECT_DOUBLE_EQ(hex[2].y(), 12);  // bottom corner
  EXPECT_DOUBLE_EQ(hex[5].y(), 8);   // top corner
}

TEST(GPUHive, lightsCellsAndWedgesAsMeasured) {
  auto hive = gpuHive(gpuAt(0.5), {}, 400);
  ASSERT_EQ(hive.cells.size(), 37u);
  EXPECT_DOUBLE_EQ(hive.outer, 170);
  EXPECT_DOUBLE_EQ(hive.inner, 0.86 * 170);
  for (std::size_t k = 0; k < 37; ++k) {
    const double expected = k < 18 ? 0.95 : k == 18 ? 0.515 : 0.08;
    EXPECT_NEAR(hive.cells[k].opacity, expected, 1e-12) << k;
    EXPECT_EQ(hive.cells[k].tone, HiveTone::gpu);
  }
  const double scale = 0.72 * 170 / (3 * root3 + 1.1);  // the farthest of 37 cells is 3√3 out
  EXPECT_NEAR(hive.cells[0].radius, 0.9 * scale, 1e-9);
  EXPECT_TRUE(hive.wedges.empty());

  EXPECT_EQ(gpuHive(gpuAt(0.9), {}, 400).cells[0].tone, HiveTone::hot);
  EXPECT_EQ(gpuHive(gpuAt(0.9), {}, 400).cells[36].tone, HiveTone::gpu);  // unlit cells stay pink
  EXPECT_EQ(gpuHive(gpuAt(0.8999), {}, 400).cells[0].tone, HiveTone::gpu);
  EXPECT_DOUBLE_EQ(gpuHive(gpuAt(std::nan("")), {}, 400).cells[0].opacity, 0.08);
  EXPECT_DOUBLE_EQ(gpuHive(std::nullopt, {}, 400).cells[0].opacity, 0.08);

  const double one[] = {0.5};
  hive = gpuHive(gpuAt(0.5), one, 400);
  ASSERT_EQ(hive.wedges.size(), 1u);
  EXPECT_NEAR((hive.wedges[0].from + hive.wedges[0].to) / 2, pi / 2, 1e-12);
  EXPECT_NEAR(hive.wedges[0].to - hive.wedges[0].from, 0.66 * 2 * pi, 1e-12);
  EXPECT_DOUBLE_EQ(hive.wedges[0].opacity, 0.3);

  std::vector<double> minute(60, 0.1);
  minute[1] = 0.7;
  minute[2] = 0.88;
  minute[3] = 0.6999;
  minute[4] = std::nan("");
  minute[5] = -1;
  hive = gpuHive(gpuAt(0.5), minute, 400);
  ASSERT_EQ(hive.wedges.size(), 60u);
  EXPECT_NEAR((hive.wedges[0].from + hive.wedges[0].to) / 2, -pi / 2 + pi / 60, 1e-12);
  EXPECT_NEAR((hive.wedges[59].from + hive.wedges[59].to) / 2, 3 * pi / 2 - pi / 60, 1e-12);
  EXPECT_DOUBLE_EQ(hive.wedges[59].opacity, 1.0);
  EXPECT_EQ(hive.wedges[1].tone, HiveTone::warn);
  EXPECT_EQ(hive.wedges[2].tone, HiveTone::strain);
  EXPECT_EQ(hive.wedges[3].tone, HiveTone::gpu);
  const double stub = hive.inner + (hive.outer - hive.inner) * 0.05;
  EXPECT_DOUBLE_EQ(hive.wedges[4].outer, stub);
  EXPECT_DOUBLE_EQ(hive.wedges[5].outer, stub);

  EXPECT_TRUE(gpuHive(gpuAt(1), minute, 60).cells.empty());  // no ring left
  EXPECT_TRUE(gpuHive(gpuAt(1), minute, std::nan("")).wedges.empty());
}

TEST(GPURules, verdictMemoryAndLikelyUsers) {
  EXPECT_TRUE(
      QString::fromStdString(gpuSubline(std::nullopt)).startsWith("GPU usage isn't available on this computer."));
  EXPECT_EQ(gpuSubline(gpuAt(0.85)),
            "The GPU is close to full load. That's normal while rendering, exporting video or gaming.");
  EXPECT_EQ(gpuSubline(gpuAt(0.8499)), "The GPU is working, with headroom left.");
  EXPECT_EQ(gpuSubline(gpuAt(0.4)), "The GPU is working, with headroom left.");
  EXPECT_EQ(gpuSubline(gpuAt(0.3999)), "The GPU is mostly idle.");

  const MemSample mem{.total = 1000, .app = 200, .wired = 100, .compressed = 0, .pressure = 0, .swapUsed = 0};
  auto big = gpuAt(0.5);
  big.memory = 800;
  const auto u = unifiedMemory(big, mem);
  EXPECT_DOUBLE_EQ(u.others, 0);
  EXPECT_DOUBLE_EQ(u.free, 700);
  EXPECT_DOUBLE_EQ(unifiedMemory(std::nullopt, MemSample{}).total, 1);
  EXPECT_DOUBLE_EQ(unifiedMemory(std::nullopt, mem).others, 300);

  std::vector<ProcInfo> procs{PageTest::proc(1, "a", 0, 1.0),      PageTest::proc(2, "b", 0, 2.0),
                              PageTest::proc(3, "c", 0, 1.0),      PageTest::proc(4, "d", 0, 3.0),
                              PageTest::proc(5, "e", 0, 0.5),      PageTest::proc(6, "f", 0, 0.7),
                              PageTest::proc(7, "sys", 0, 9, true), PageTest::proc(8, "tiny", 0, 0.05),
                              PageTest::proc(9, "closed", 0, 5),    PageTest::proc(10, "unread", 0, 6)};
  const GpuHolderCheck holds = [](const ProcInfo& p) -> std::optional<bool> {
    if (p.pid == 9) return false;
    if (p.pid == 10) return std::nullopt;
    return true;
  };
  const auto pids = [](const std::vector<ProcInfo>& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p.pid);
    return out;
  };
  EXPECT_TRUE(likelyGpuUsers(gpuAt(0.049), procs, holds, std::nullopt).empty());
  EXPECT_TRUE(likelyGpuUsers(std::nullopt, procs, holds, std::nullopt).empty());
  EXPECT_TRUE(likelyGpuUsers(gpuAt(std::nan("")), procs, holds, std::nullopt).empty());
  // Six qualify, five show; the two at 1 W keep their order; the unreadable one only when in front.
  EXPECT_EQ(pids(likelyGpuUsers(gpuAt(0.05), procs, holds, std::nullopt)), (std::vector<int>{4, 2, 1, 3, 6}));
  EXPECT_EQ(pids(likelyGpuUsers(gpuAt(0.05), procs, holds, 10)), (std::vector<int>{10, 4, 2, 1, 3}));
}

// Only an integrated GPU shares the computer's memory; a card has its own; with no reading the
// GPU's part is unknown, not nothing.
TEST(GPURules, memoryPanelSaysWhereTheGPUsMemoryIs) {
  const MemSample mem{.total = 16ull << 30, .app = 4ull << 30, .wired = 2ull << 30, .compressed = 0, .pressure = 0,
                      .swapUsed = 0};
  const auto none = gpuMemoryPanel(std::nullopt, mem);
  EXPECT_EQ(none.title, "Memory");
  EXPECT_EQ(none.note, "16.0 GB in the computer");
  EXPECT_EQ(none.text, "How much memory the GPU uses isn't available. Other apps use 6.0 GB, with 10.0 GB left.");
  EXPECT_DOUBLE_EQ(none.gpuShare, 0);

  const GPUSample integrated{.util = 0.3, .memory = 2ull << 30, .sharesSystemMemory = true};
  const auto shared = gpuMemoryPanel(integrated, mem);
  EXPECT_EQ(shared.title, "Unified memory");
  EXPECT_EQ(shared.note, "GPU and CPU share 16.0 GB");
  EXPECT_EQ(shared.text, "The GPU is using 2.0 GB, other apps 4.0 GB, with 10.0 GB left.");
  EXPECT_DOUBLE_EQ(shared.gpuShare, 0.125);

  const GPUSample card{.util = 0.3, .memory = 3ull << 30, .memoryTotal = 8ull << 30};
  const auto own = gpuMemoryPanel(card, mem);
  EXPECT_EQ(own.title, "Graphics card memory");
  EXPECT_EQ(own.note, "8.0 GB on the card");
  EXPECT_EQ(own.text, "The GPU is using 3.0 GB of its own memory, with 5.0 GB left.");
  EXPECT_DOUBLE_EQ(own.gpuShare, 0.375);
  EXPECT_DOUBLE_EQ(own.othersShare, 0);  // the computer's memory is not this card's

  const auto untold = gpuMemoryPanel(GPUSample{.util = 0.3, .memory = 3ull << 30}, mem);
  EXPECT_EQ(untold.text, "The GPU is using 3.0 GB of its own memory.");
  EXPECT_FALSE(untold.bar);
  EXPECT_EQ(gpuMemoryPanel(GPUSample{.memory = 9ull << 30, .memoryTotal = 8ull << 30}, mem).gpuShare, 1.0);
}

class GPUPageTest : public PageTest {};

TEST_F(GPUPageTest, withoutAReadoutSaysSoAndShowsDashes) {
  auto* page = new GPUPage(store->live(), store->processes(), store->desktop());
  Host host(page, {1092, 700});
  store->apply(Snapshot{});
  store->apply(Snapshot{});
  settle();
  // The history says there is nothing to draw rather than drawing an idle GPU; the memory panel
  // stays, with nothing for the GPU.
  EXPECT_FALSE(page->findChild<Sparkline*>(QStringLiteral("usageHistory"))->isVisible());
  EXPECT_TRUE(labelStartingWith(*page, "Nothing to draw: GPU usage isn't available."));
  EXPECT_TRUE(page->findChild<SegmentBar*>(QStringLiteral("memoryBar"))->isVisible());
  const PageHead* head = page->findChild<PageHead*>();
  EXPECT_EQ(head->figure()->runs()[0].text, "—");
  EXPECT_EQ(head->figure()->runs()[1].text, "");
  EXPECT_TRUE(head->subLabel()->text().startsWith("GPU usage isn't available on this computer."));
  EXPECT_EQ(statFigure(*page, "gpuMemoryStat"), "—");
  EXPECT_EQ(statFigure(*page, "coresStat"), "—");
  EXPECT_EQ(statFigure(*page, "thermalStat"), "Normal");
  EXPECT_FALSE(sectionUnder(*page, "Likely GPU users")->isVisible());
  // Under the memory bar: no made-up 0 MB for the GPU.
  EXPECT_TRUE(labelStartingWith(*page, "How much memory the GPU uses isn't available."));
  EXPECT_FALSE(labelStartingWith(*page, "The GPU is using"));
}

TEST_F(GPUPageTest, showsTheReadoutAndTheAppsWithTheGPUOpen) {
  auto* page = new GPUPage(store->live(), store->processes(), store->desktop());
  store->processes().takeGpuHolders({{1, true}, {2, false}, {3, true}});
  Host host(page, {1092, 700});
  Snapshot s;
  s.gpu = GPUSample{.util = 0.62, .memory = 3ull << 30, .cores = 10};
  s.procs = {proc(1, "player", 1, 2.5), proc(2, "editor", 1, 4.0), proc(3, "game", 1, 3.0)};
  store->apply(s);
  settle();
  EXPECT_EQ(page->findChild<PageHead*>()->figure()->runs()[0].text, "62");
  EXPECT_EQ(statFigure(*page, "gpuMemoryStat"), "3.0 GB");
  EXPECT_EQ(statFigure(*page, "coresStat"), "10");
  ASSERT_TRUE(sectionUnder(*page, "Likely GPU users")->isVisible());
  EXPECT_TRUE(page->findChild<Sparkline*>(QStringLiteral("usageHistory"))->isVisible());
  EXPECT_FALSE(labelStartingWith(*page, "Nothing to draw"));
  // Two rows, the game's first: its row is what a list of the game alone draws.
  GpuUserList* users = page->findChild<GpuUserList*>();
  ASSERT_EQ(users->sizeHint().height(), 2 * GpuUserList::kRow);
  IconCache icons(store->processes().apps());
  auto* game = new GpuUserList(icons);
  game->setUsers({*store->processes().proc(3)}, std::nullopt);
  Host alone(game, {users->width(), GpuUserList::kRow});
  EXPECT_EQ(users->grab(QRect(0, 0, users->width(), GpuUserList::kRow)).toImage(), game->grab().toImage());
}

TEST_F(GPUPageTest, hiveDrawsWhereTheGeometrySays) {
  useAppearance("light");
  auto* hive = new GPUHiveView(store->live());
  Host host(hive, {400, 400});
  Snapshot s;
  s.gpu = gpuAt(1.0);
  store->apply(s);
  hive->refresh();
  const QImage image = host.image();
  EXPECT_TRUE(near(image.pixelColor(200, 200), over(Qt::white, Palette::rgb(0xFFE0EF), 0.95), 6));
  // The newest second, at full load, sits just before twelve o'clock.
  const double inner = 0.86 * 170;
  const double a = 3 * pi / 2 - pi / 60;
  const QPoint newest(int(std::lround(200 + (inner + 1.5) * std::cos(a))),
                      int(std::lround(200 + (inner + 1.5) * std::sin(a))));
  EXPECT_TRUE(near(image.pixelColor(newest), Palette::strain(), 20));
}
