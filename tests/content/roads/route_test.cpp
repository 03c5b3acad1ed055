// The highways as rows and as a route: every row builds, every route point stands on its own highway, and the
// exits join the highways into one ring that every route point can be reached on.
#include "content/roads/route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/roads/highway.h"
#include "content/roads/road_row.h"
#include "core/helpers/t4c.h"

namespace talvyn::content {
namespace {

const std::vector<RoadRow>& Rows() {
  const std::vector<RoadRow>& rows = RoadRows();
  EXPECT_EQ(rows.size(), 19u);
  return rows;
}

const RoadRow* RowOf(const std::string& point) {
  for (const RoadRow& row : Rows()) {
    if (std::find(row.points.begin(), row.points.end(), point) != row.points.end()) return &row;
  }
  return nullptr;
}

TEST(Route, EveryHighwayHasARowAndEveryRowBuildsItsStartsAndExits) {
  std::set<std::string> names;
  for (const RoadRow& row : Rows()) names.insert(row.name);
  for (int k = 1; k <= 19; ++k) EXPECT_TRUE(names.count("way" + std::to_string(k))) << k;
  for (const RoadRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    const Highway highway(row);
    EXPECT_NEAR(highway.course.length(), row.length, Course::kSpacing);
    const std::vector<StartPoint> starts = StartPoints(highway);
    ASSERT_EQ(starts.size(), row.points.size() + (row.points.empty() ? 1 : 1));
    for (std::size_t k = 0; k < row.points.size(); ++k) EXPECT_EQ(starts[k].name, row.points[k]);
    EXPECT_EQ(starts.back().name, kDefaultStart);
    const std::vector<RouteExit> exits = Exits(highway);
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0].goto_point, row.exit_start);
    EXPECT_EQ(exits[1].goto_point, row.exit_end);
    // Start points lie between the exits, so no car starts inside one.
    for (const StartPoint& start : starts) {
      EXPECT_GT(start.s, exits[0].s + 0.5f * exits[0].size.z);
      EXPECT_LT(start.s, exits[1].s - 0.5f * exits[1].size.z);
    }
  }
}

TEST(Route, EveryRoutePointStandsOnTheHighwayItLeadsToAndNoneOnWay12) {
  const std::vector<std::string> all = {"P0",  "P1",  "P2",   "P3",  "P32", "P4",  "P5",  "P6",  "P7",  "P8",  "P9",
                                        "10",  "P25", "P11",  "P12", "P13", "P14", "P15", "P16", "P17", "P18", "P19N",
                                        "P19", "P20", "P20N", "P21", "P22", "P34", "P23", "P24", "P26", "P27", "P28",
                                        "P30", "P31", "P29",  "P33", "P35", "P36", "P37", "P38", "P39", "P40"};
  std::size_t listed = 0;
  for (const RoadRow& row : Rows()) listed += row.points.size();
  EXPECT_EQ(listed, all.size()) << "a point stands on two highways, or one stands nowhere";
  for (const std::string& point : all) {
    const RoadRow* row = RowOf(point);
    ASSERT_NE(row, nullptr) << point;
    EXPECT_EQ(row->name, T4C::WayFromPoint(point)) << point;
  }
  EXPECT_TRUE(FindRoadRow("way12")->points.empty());
}

TEST(Route, ExitsLeadToRoutePointsAndJoinEveryHighwayButWay12IntoOneConnectedMap) {
  // Each exit leads to a route point of another highway.
  std::map<std::string, std::set<std::string>> leads;
  for (const RoadRow& row : Rows()) {
    for (const std::string* target : {&row.exit_start, &row.exit_end}) {
      const RoadRow* to = RowOf(*target);
      ASSERT_NE(to, nullptr) << row.name << " leads to " << *target;
      EXPECT_NE(to->name, row.name);
      EXPECT_NE(to->name, "way12");
      leads[row.name].insert(to->name);
    }
  }
  // From the first highway the exits reach every other one except way12, and lead back again.
  std::set<std::string> reached = {"way1"};
  for (std::vector<std::string> open = {"way1"}; !open.empty();) {
    const std::string at = open.back();
    open.pop_back();
    for (const std::string& next : leads[at]) {
      if (reached.insert(next).second) open.push_back(next);
    }
  }
  EXPECT_EQ(reached.size(), 18u);
  EXPECT_FALSE(reached.count("way12"));
  for (const std::string& way : reached) EXPECT_TRUE(leads[way].size() == 2) << way;
  // Driving the end exits from P0 goes round every highway of the ring and back to P0.
  const std::vector<std::string> order = RouteOrder(Rows());
  EXPECT_EQ(order.size(), 43u);
  EXPECT_EQ(RowOf(RowOf(order.back())->exit_end)->name, "way1");
  // A start-end exit leads back to where the previous highway's end exit came from: its last point.
  for (const RoadRow& row : Rows()) {
    const RoadRow* back = RowOf(row.exit_start);
    if (row.name == "way12") continue;
    EXPECT_EQ(back->points.back(), row.exit_start) << row.name;
  }
}

TEST(Route, TheRouteMapOffersEveryPointOnceAndTheFirstAlways) {
  const std::vector<MapSegment> segments = MapSegments(Rows());
  std::set<std::string> ends;
  for (const MapSegment& segment : segments) EXPECT_TRUE(ends.insert(segment.to).second) << segment.to;
  EXPECT_EQ(ends.size(), 43u);
  ASSERT_FALSE(segments.empty());
  EXPECT_EQ(segments.front().from, "P0");
  EXPECT_EQ(segments.front().to, "P0");
  // Each later segment's far end follows its near end along the route.
  for (std::size_t k = 1; k < segments.size(); ++k) EXPECT_EQ(segments[k].from, segments[k - 1].to);
}

}  // namespace
}  // namespace talvyn::content
