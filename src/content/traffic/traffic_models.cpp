/*
 * Turns the rows of the traffic table into models. ModelOf gathers one row's body, wheels, driving
 * figures, paints and plate style through the helpers above it. TrafficModels reads the table once
 * and keeps the result; ReadTrafficModels reads it afresh on each call and lets the caller tell a
 * broken table from an empty one.
 */
#include "content/traffic/traffic_models.h"

#include "content/tables/table.h"

namespace talvyn::content {
namespace {

constexpr int kMostPaints = 4;
constexpr float kFar = 20;  // m, the farthest a profile point lies from the car's middle

// A profile of (z, value) points, given as a flat list.
std::vector<glm::vec2> Profile(TableRow& row, std::string_view field, float min, float max) {
  // One pair of limits serves the whole flat list, so it is widened to cover the z values as well
  // as the profile's own.
  std::vector<float> values = row.Numbers(field, std::min(min, -kFar), std::max(max, kFar));
  std::vector<glm::vec2> points;
  // An odd last number is dropped: five numbers give two points. Nothing is sorted here, yet the
  // car builder takes the first point of `top` as the back end and the last as the front, so the
  // table must list z ascending.
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) points.emplace_back(values[i], values[i + 1]);
  return points;
}

kit::ZRange Range(TableRow& row, std::string_view field) {
  glm::vec2 range = row.Vector2(field);
  return {range.x, range.y};
}

kit::BodyShape ShapeOf(TableRow& row) {
  kit::BodyShape shape;
  shape.top = Profile(row, "top", -kFar, kFar);
  shape.bottom = Profile(row, "bottom", -kFar, kFar);
  shape.belt = Profile(row, "belt", -kFar, kFar);
  shape.half_width = Profile(row, "half_width", -kFar, kFar);
  std::vector<float> arches = row.Numbers("arches", -kFar, kFar);
  for (std::size_t i = 0; i + 2 < arches.size(); i += 3) {
    shape.arches.push_back({.z = arches[i], .centre_height = arches[i + 1], .radius = arches[i + 2]});
  }
  shape.side_glass = Range(row, "side_glass");
  shape.windscreen = Range(row, "windscreen");
  shape.rear_window = Range(row, "rear_window");
  // Fields tested with Has are optional: without them the BodyShape default stays.
  if (row.Has("pillars")) {
    for (glm::vec2 pillar : Profile(row, "pillars", -kFar, kFar)) shape.pillars.push_back({pillar.x, pillar.y});
  }
  if (row.Has("roof_narrowing")) shape.roof_narrowing = row.Number("roof_narrowing", 0.3f, 1);
  if (row.Has("end_rounding")) shape.end_rounding = row.Number("end_rounding", 0, 1);
  if (row.Has("stations")) shape.stations = row.Integer("stations", 8, 400);
  if (row.Has("bumper_height")) shape.fittings.bumper_height = row.Number("bumper_height", 0.1f, 2);
  if (row.Has("bumper_thickness")) shape.fittings.bumper_thickness = row.Number("bumper_thickness", 0.02f, 1);
  if (row.Has("lamp_size")) shape.fittings.lamp_size = row.Vector2("lamp_size");
  return shape;
}

kit::WheelShape WheelOf(TableRow& row) {
  return {.radius = row.Number("wheel_radius", 0.15f, 1),
          .width = row.Number("wheel_width", 0.1f, 0.6f),
          .rim_radius = row.Number("rim_radius", 0.1f, 0.8f),
          .spokes = row.Integer("spokes", 3, 12),
          .hub_radius = row.Number("hub_radius", 0.02f, 0.3f)};
}

KorCarNumber::CarNumberStyle PlateOf(TableRow& row) {
  static constexpr std::string_view kStyles[] = {"plain", "special", "official"};
  // The choice is cast straight to the enum, so kStyles has to keep the enumerators' order.
  return static_cast<KorCarNumber::CarNumberStyle>(row.Choice("plate", kStyles));
}

TrafficModel ModelOf(TableRow& row) {
  TrafficModel model{.name = row.String("name"), .shape = ShapeOf(row), .wheel = WheelOf(row)};
  model.track = row.Number("track", 0.4f, 1.6f);
  model.axles = row.Numbers("axles", -kFar, kFar);
  if (row.Has("cargo_size")) model.cargo = CargoBox{row.Vector3("cargo_size"), row.Vector3("cargo_centre")};
  glm::vec2 speeds = row.Vector2("speed_kmh");
  model.min_kmh = speeds.x;
  model.max_kmh = speeds.y;
  model.power = row.Number("power", 1, 10000);
  model.mass = row.Number("mass", 100, 40000);
  // Gaps close up: with only paint0 and paint2 given, paint2 becomes paints[1], and template paths
  // count by that index.
  for (int paint = 0; paint < kMostPaints; ++paint) {
    std::string field = "paint" + std::to_string(paint);
    if (row.Has(field)) model.paints.push_back(row.Colour(field));
  }
  model.plate = PlateOf(row);
  return model;
}

}  // namespace

std::optional<std::vector<TrafficModel>> ReadTrafficModels() { return ReadTable<TrafficModel>(kTrafficTable, ModelOf); }

const std::vector<TrafficModel>& TrafficModels() {
  // The registered mesh and template makers hold references to these models, so the vector must
  // stay in place and unchanged.
  static const std::vector<TrafficModel> models = ReadTrafficModels().value_or(std::vector<TrafficModel>{});
  return models;
}

}  // namespace talvyn::content
