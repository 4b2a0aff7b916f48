// The network page: the order of the apps online, the star map's geometry, hits and timer,
// and the page as a whole against a store fed by fixed readers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <numbers>

#include "Qel/App/MainViews.hpp"
#include "Qel/Pages/Network/NetAddressCard.hpp"
#include "Qel/Pages/Network/NetCard.hpp"
#include "Qel/Pages/Network/NetPage.hpp"
#include "Qel/Pages/Network/NetTalkers.hpp"
#include "Qel/Pages/Network/StarMapGeometry.hpp"
#include "Qel/Pages/Network/StarMapView.hpp"
#include "Qel/Pages/StatItem.hpp"
#include "Qel/Pages/RollingFigure.hpp"
#include "Qel/Pages/SectionTitle.hpp"
#include "Qel/Pages/Legend.hpp"
#include "Qel/Kit/Widgets/BaselineRow.hpp"
#include "Qel/Kit/Widgets/PageHead.hpp"
#include "Qel/Kit/Widgets/PlainLabel.hpp"
#include "tests/Pages/NetFixture.hpp"
#include "tests/support/ShownText.hpp"
#include "tests/support/HandMovedFrames.hpp"

using namespace qel;
using namespace qel::test;

namespace {

ProcInfo node(std::int32_t pid, double rate, std::uint64_t total, std::string name = "app") {
  return NetTest::app(pid, std::move(name), rate, 0, total);
}

std::vector<std::int32_t> pids(const std::vector<ProcInfo>& procs) {
  std::vector<std::int32_t> out;
  for (const auto& p : procs) out.push_back(p.pid);
  return out;
}

bool anyInk(QWidget& w) {
  QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  w.render(&image, {}, {}, QWidget::DrawChildren);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

}  // namespace

TEST(NetTalkers, ordersByTrafficNowThenByTotal) {
  const std::vector<ProcInfo> procs{node(1, 0, 900),  node(2, 100, 10), node(3, 500, 0),  node(4, 100, 50),
                                    node(5, 100, 50), node(6, 0, 1),    node(7, NAN, 5), node(8, 2000, 5)};
  const auto talkers = netTalkers(procs);
  // Traffic now but no total: left out. Equal on both keys: the sample's order.
  EXPECT_EQ(pids(talkers), (std::vector<std::int32_t>{8, 4, 5, 2, 1, 7, 6}));
  EXPECT_EQ(onlineCount(talkers), 4);
  EXPECT_TRUE(netTalkers({node(1, 100, 0)}).empty());
}

TEST(StarMap, needsRoomForItsOuterRing) {
  const std::vector<ProcInfo> one{node(7, 0, 100)};
  EXPECT_FALSE(starFrame(one, {332, 193}, 0).drawn);
  EXPECT_FALSE(starFrame(one, {333, 192}, 0).drawn);
  const auto f = starFrame(one, {333, 193}, 0);
  ASSERT_TRUE(f.drawn);
  EXPECT_DOUBLE_EQ(f.outer, 56.5);
  ASSERT_EQ(f.guides.size(), 3u);
  EXPECT_DOUBLE_EQ(f.guides[2], 56.5);
}

TEST(StarMap, placesDotsOnTheirSpokes) {
  const QSizeF size(800, 600);  // centre (400, 300), outer radius 260
  // One node: straight below, its label centred 14 beyond the dot. The largest total sits at
  // 36 + 0.15 (R − 36).
  auto f = starFrame({node(7, 0, 1000)}, size, 0);
  ASSERT_EQ(f.dots.size(), 1u);
  const double d = 36 + 0.15 * 224;
  EXPECT_NEAR(f.dots[0].centre.x(), 400, 1e-9);
  EXPECT_NEAR(f.dots[0].centre.y(), 300 + d, 1e-9);
  EXPECT_EQ(f.dots[0].anchor, LabelAnchor::centre);
  EXPECT_NEAR(f.dots[0].labelPoint.y(), 300 + d + 3 + 14, 1e-9);

  // Two nodes: the lower pid on the right, whatever order they come in.
  f = starFrame({node(9, 0, 10), node(3, 0, 10)}, size, 0);
  EXPECT_EQ(f.dots[0].pid, 3);
  EXPECT_GT(f.dots[0].centre.x(), 400);
  EXPECT_EQ(f.dots[0].anchor, LabelAnchor::leading);
  EXPECT_LT(f.dots[1].centre.x(), 400);
  EXPECT_EQ(f.dots[1].anchor, LabelAnchor::trailing);

  // Totals of 1 everywhere: all on the outer guide.
  f = starFrame({node(1, 0, 1), node(2, 0, 1), node(3, 0, 1)}, size, 0);
  for (const auto& dot : f.dots) EXPECT_NEAR(std::hypot(dot.centre.x() - 400, dot.centre.y() - 300), 260, 1e-9);
}

TEST(StarMap, dotsLeaveTheMachinesNameClear) {
  // A small map: the busiest app straight below the middle would sit on "This computer".
  const QSizeF size(333, 260), label(90, 14);
  std::vector<ProcInfo> nodes;
  for (int i = 0; i < 11; ++i) nodes.push_back(node(i + 1, i == 5 ? 1.5e6 : 2000, i == 5 ? 5'000'000'000 : 1'000'000));
  const auto f = starFrame(nodes, size, 0, label);
  const QRectF name = starCentreLabel(f.centre, label);
  for (const auto& dot : f.dots) {
    const double dx = std::max({name.left() - dot.centre.x(), 0.0, dot.centre.x() - name.right()});
    const double dy = std::max({name.top() - dot.centre.y(), 0.0, dot.centre.y() - name.bottom()});
    EXPECT_GE(std::hypot(dx, dy), dot.radius + kStarLabelClearance - 0.5) << dot.pid;
  }
  // Where the name is far from it, a dot keeps its place on its spoke.
  const auto far = starFrame({node(7, 0, 1000)}, {800, 600}, 0, label);
  EXPECT_NEAR(far.dots[0].centre.y(), 300 + 36 + 0.15 * 224, 1e-9);
}

TEST(StarMap, sizesDotsAndPulsesByTrafficNow) {
  const auto dotFor = [](double rate) { return starFrame({node(1, rate, 10)}, {800, 600}, 0.5).dots.at(0); };
  EXPECT_EQ(dotFor(512).pulses.size(), 0u);
  EXPECT_DOUBLE_EQ(dotFor(512).opacity, 0.45);
  EXPECT_EQ(dotFor(513).pulses.size(), 2u);
  EXPECT_DOUBLE_EQ(dotFor(513).opacity, 1);
  EXPECT_EQ(dotFor(400000).pulses.size(), 4u);
  EXPECT_EQ(dotFor(800000).pulses.size(), 6u);
  EXPECT_EQ(dotFor(5e9).pulses.size(), 6u);
  EXPECT_DOUBLE_EQ(dotFor(0).radius, 3);
  EXPECT_DOUBLE_EQ(dotFor(1024).radius, 3.5);
  EXPECT_DOUBLE_EQ(dotFor(802816).radius, 17);
  EXPECT_DOUBLE_EQ(dotFor(NAN).radius, 3);
  EXPECT_DOUBLE_EQ(dotFor(-5000).radius, 3);

  // Pulses run from the dot towards the centre, fading on the way.
  const auto dot = dotFor(1000);
  EXPECT_NEAR(dot.pulseOpacity[0], 1 - 0.6 * 0.175, 1e-9);  // phase 0.35 · 0.5
  EXPECT_NEAR(dot.pulseOpacity[1], 1 - 0.6 * 0.675, 1e-9);

  EXPECT_EQ(starLabel(QStringLiteral("sixteen-chars-ok")), QStringLiteral("sixteen-chars-ok"));
  EXPECT_EQ(starLabel(QStringLiteral("seventeen-chars-x")), QStringLiteral("seventeen-chars") + QChar(0x2026));
}

TEST(StarMap, aClickFindsTheNearestDotWithinSixPoints) {
  std::vector<StarDot> dots(2);
  dots[0].pid = 3;
  dots[0].centre = {100, 100};
  dots[0].radius = 3;
  dots[1].pid = 9;
  dots[1].centre = {110, 100};
  dots[1].radius = 3;
  EXPECT_EQ(starHit(dots, {92, 100}), 3);                // 8 from the dot of radius 3
  EXPECT_EQ(starHit(dots, {91, 100}), std::nullopt);     // 9: outside
  EXPECT_EQ(starHit(dots, {107, 100}), 9);               // both within reach: the nearer wins
  EXPECT_EQ(starHit(dots, {105, 100}), 3);               // halfway: the lower pid
  EXPECT_EQ(starHit({}, {0, 0}), std::nullopt);
}

class NetPageTest : public NetTest {};

TEST_F(NetPageTest, starMapDrawsOnlyWithRoomAndAnimatesOnlyWhileShown) {
  StarMapView map{store->processes(), store->navigation()};
  map.setNodes({node(4, 0, 10)});
  // Where the dot would be: without room there is none to click, with room a click opens it.
  const QPoint place = starFrame({node(4, 0, 10)}, {333, 193}, 0).dots.at(0).centre.toPoint();
  map.resize(332, 192);
  EXPECT_FALSE(anyInk(map));
  click(&map, place);
  EXPECT_EQ(store->navigation().detailPID(), std::nullopt);
  map.resize(333, 193);
  EXPECT_TRUE(anyInk(map));
  click(&map, place);
  EXPECT_EQ(store->navigation().detailPID(), 4);
  store->navigation().setDetailPID(std::nullopt);

  std::optional<test::HandMovedFrames> frames(std::in_place);
  map.resize(800, 600);
  map.show();
  settle();
  // Whether the map, the one view here, asks for frames.
  const auto animating = [&] { return frames->waiting() > 0; };
  EXPECT_FALSE(animating());  // nothing sends pulses: nothing moves
  map.setNodes({node(4, 5000, 10)});
  EXPECT_TRUE(animating());
  frames->advance(1000);
  EXPECT_TRUE(animating());
  map.hide();
  EXPECT_FALSE(animating());
  map.show();
  EXPECT_TRUE(animating());
  map.hide();
  frames.reset();

  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  map.render(&image);
  const QPointF dot = starFrame({node(4, 5000, 10)}, map.size(), 0).dots.at(0).centre;
  click(&map, (dot + QPointF(0, 8)).toPoint());
  EXPECT_EQ(store->navigation().detailPID(), 4);
}

TEST_F(NetPageTest, aDotsToolTipNamesItsAppAsWritten) {
  StarMapView map{store->processes(), store->navigation()};
  map.setNodes({node(4, 0, 10, "<u>Firefox<u><!--")});
  map.resize(800, 600);
  map.show();
  settle();
  const QPoint dot = starFrame({node(4, 0, 10, "<u>Firefox<u><!--")}, map.size(), 0).dots.at(0).centre.toPoint();
  QHelpEvent help(QEvent::ToolTip, dot, map.mapToGlobal(dot));
  QApplication::sendEvent(&map, &help);
  EXPECT_EQ(test::shownToolTip(QToolTip::text()).toStdString(), "<u>Firefox<u><!--");
  QToolTip::hideText();
}

TEST_F(NetPageTest, showsTheFirstAppsInTheMapAndTheStrip) {
  std::vector<ProcInfo> procs;
  for (int i = 0; i < 20; ++i) procs.push_back(node(100 + i, i < 7 ? 1000.0 * (i + 1) : 0, 1000 + i));
  build(procs, std::vector<PortEntry>{});
  apply(procs, {}, 2048, 1024);
  const ViewContext c = viewContext(*store);
  NetPage page{c.live, c.processes, c.navigator, c.processBrowsing, c.processActions, c.portActions};
  page.resize(1100, 700);
  page.show();
  settle();
  // The map holds the twelve first apps: the seven with traffic now, then the largest totals;
  // a click on each of their dots opens that app.
  auto* map = page.findChild<StarMapView*>();
  EXPECT_EQ(map->accessibleDescription(), QStringLiteral("12 apps online"));
  std::vector<ProcInfo> first(procs.begin(), procs.begin() + 7);
  first.insert(first.end(), procs.end() - 5, procs.end());
  for (const StarDot& dot : starFrame(first, map->size(), 0).dots) {
    click(map, dot.centre.toPoint());
    EXPECT_EQ(store->navigation().detailPID(), dot.pid);
  }
  store->navigation().setDetailPID(std::nullopt);
  const auto cards = rowsIn<NetCard>(page);
  EXPECT_EQ(cards.size(), 16u);
  EXPECT_EQ(statFigure(page, "onlineStat"), QStringLiteral("7 apps"));
  EXPECT_TRUE(page.findChild<Legend*>(QStringLiteral("starMapLegend"))->text().startsWith(QStringLiteral("Each dot is an app")));
  EXPECT_TRUE(page.findChild<Legend*>(QStringLiteral("starMapLegend"))->text().contains(QStringLiteral("TCP")));
  EXPECT_EQ(cards[0]->rateText(), QStringLiteral("↓ 7 KB/s  ↑ 0 KB/s"));
  cards[1]->click();
  EXPECT_EQ(store->navigation().detailPID(), 105);

  // Data moving without an IPv4 address (an IPv6-only network, say) is no "Not connected".
  const auto card = [&page] { return test::shownLabels(*page.findChild<NetAddressCard*>()); };
  EXPECT_EQ(card(), (std::vector<QString>{"No local address",
                                          "Data is moving, but no network interface has an IPv4 address."}));
  apply(procs, {}, 0, 0);
  EXPECT_EQ(card(), (std::vector<QString>{"Not connected", "No network interface with an IP address was found."}));
  apply(procs, {{"eth0", "192.168.1.20"}, {"wlan0", "10.0.0.7"}});
  // The title, then each interface with its address; no message.
  EXPECT_EQ(card(), (std::vector<QString>{"Local address", "eth0", "192.168.1.20", "wlan0", "10.0.0.7"}));
}

TEST_F(NetPageTest, noConnectionOfTheUsersOwnIsSaidAsSuchNotAsAFailure) {
  build({}, std::vector<PortEntry>{});  // the reader works and finds no connection
  apply({node(5, 900, 0)}, {}, 4096, 0);
  const ViewContext c = viewContext(*store);
  NetPage page{c.live, c.processes, c.navigator, c.processBrowsing, c.processActions, c.portActions};
  page.resize(1100, 700);
  page.show();
  settle();
  EXPECT_TRUE(store->processes().netPerApp());
  EXPECT_TRUE(page.findChild<Legend*>(QStringLiteral("starMapLegend"))->text().startsWith(QStringLiteral("Each dot is an app that is online.")));
  EXPECT_EQ(page.findChild<StarMapView*>()->emptyText(), QStringLiteral("None of your apps has a TCP connection right now"));
}

TEST_F(NetPageTest, runAsRootItSpeaksOfEveryAccountsProcesses) {
  const auto strip = [](const NetPage& page) {
    for (const auto* title : page.findChildren<SectionTitle*>())
      if (title->runs().front().text == "Who's online") return title->runs().back().text.toStdString();
    return std::string();
  };
  build({}, std::vector<PortEntry>{});
  const ViewContext c = viewContext(*store);
  EXPECT_EQ(strip(NetPage{c.live, c.processes, c.navigator, c.processBrowsing, c.processActions, c.portActions}),
            "Only processes under your account. Scroll sideways for more.");
  build({}, PortReading{.everyUser = true});
  const ViewContext root = viewContext(*store);  // the new store's
  NetPage page{root.live, root.processes, root.navigator, root.processBrowsing, root.processActions, root.portActions};
  EXPECT_EQ(strip(page), "Every account's processes, as Qel runs as root. Scroll sideways for more.");
  EXPECT_EQ(page.findChild<StarMapView*>()->emptyText().toStdString(), "No app has a TCP connection right now");
}

TEST_F(NetPageTest, saysSoWhenPerAppTrafficCantBeHad) {
  build({}, std::nullopt, false);
  apply({node(5, 900, 0)}, {}, 4096, 0);
  const ViewContext c = viewContext(*store);
  NetPage page{c.live, c.processes, c.navigator, c.processBrowsing, c.processActions, c.portActions};
  page.resize(1100, 700);
  page.show();
  settle();
  EXPECT_EQ(page.findChild<StarMapView*>()->accessibleDescription(), QStringLiteral("0 apps online"));
  EXPECT_TRUE(rowsIn<NetCard>(page).empty());
  EXPECT_EQ(statFigure(page, "onlineStat"), QStringLiteral("0 apps"));
  EXPECT_TRUE(page.findChild<Legend*>(QStringLiteral("starMapLegend"))->text().startsWith(QStringLiteral("Per-app traffic isn't available")));
  EXPECT_EQ(page.findChild<StarMapView*>()->emptyText(), QStringLiteral("Per-app traffic unavailable"));
}

TEST_F(NetPageTest, theUploadReadsUnderTheBigFigureAndTheStatsStayPut) {
  const std::vector<ProcInfo> procs{node(100, 1000, 5000)};
  build(procs, std::vector<PortEntry>{});
  apply(procs, {}, 2048, 1024);
  const ViewContext c = viewContext(*store);
  NetPage page{c.live, c.processes, c.navigator, c.processBrowsing, c.processActions, c.portActions};
  page.resize(1040, 700);
  page.show();
  settle();
  const PageHead* head = page.findChild<PageHead*>();
  PlainLabel* sub = head->subLabel();
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->text(), QStringLiteral("Upload 1 KB/s"));
  EXPECT_GE(sub->y(), head->figure()->geometry().bottom());
  const auto statAt = [&page] { return page.findChild<StatItem*>(QStringLiteral("downloadStat"))->mapTo(&page, QPoint()).x(); };
  const int statsAt = statAt();
  const int lines = sub->height();

  // The longest upload line takes no more room: the stats keep their place, the line its one line.
  apply(procs, {}, 2048, 1023.9 * 1048576);
  settle();
  EXPECT_EQ(sub->text(), QStringLiteral("Upload 1023.9 MB/s"));
  EXPECT_EQ(statAt(), statsAt);
  EXPECT_EQ(sub->height(), lines);
}
