#include "content/traffic/traffic_models.h"

namespace talvyn::content {
namespace {

using platform::Color;
using Style = KorCarNumber::CarNumberStyle;

TrafficModel Saloon() {
  TrafficModel m{.name = "Saloon", .shape = kit::SampleSaloon()};
  m.axles = {-1.35f, 1.35f};
  m.paints = {{0.62f, 0.07f, 0.06f, 1}, {0.86f, 0.87f, 0.88f, 1}, {0.1f, 0.2f, 0.45f, 1}};
  return m;
}

// A short car with a steep tailgate.
TrafficModel Hatchback() {
  TrafficModel m{.name = "Hatchback"};
  m.shape = {.top = {{-1.95f, 0.9f},
                     {-1.9f, 1.22f},
                     {-1.65f, 1.42f},
                     {0.35f, 1.44f},
                     {0.95f, 1.02f},
                     {1.75f, 0.86f},
                     {1.95f, 0.74f}},
             .bottom = {{-1.95f, 0.35f}, {-1.7f, 0.22f}, {1.7f, 0.22f}, {1.95f, 0.35f}},
             .belt = {{-1.95f, 0.98f}, {-1.65f, 1.0f}, {0.95f, 0.98f}, {1.95f, 0.74f}},
             .half_width = {{-1.95f, 0.72f}, {-1.75f, 0.83f}, {1.65f, 0.84f}, {1.95f, 0.7f}},
             .arches = {{.z = -1.22f, .centre_height = 0.3f}, {.z = 1.22f, .centre_height = 0.3f}},
             .side_glass = {-1.7f, 0.9f},
             .windscreen = {0.35f, 0.95f},
             .rear_window = {-1.92f, -1.66f},
             .pillars = {{-0.5f, -0.4f}}};
  m.wheel.radius = 0.3f;
  m.track = 0.72f;
  m.axles = {-1.22f, 1.22f};
  m.min_kmh = 55;
  m.max_kmh = 85;
  m.paints = {{0.95f, 0.72f, 0.1f, 1}, {0.18f, 0.45f, 0.25f, 1}, {0.12f, 0.12f, 0.13f, 1}};
  return m;
}

// A tall delivery van: short bonnet, windows only beside the cab.
TrafficModel Van() {
  TrafficModel m{.name = "Van"};
  m.shape = {
      .top =
          {{-2.45f, 1.0f}, {-2.42f, 1.95f}, {-2.3f, 2.04f}, {0.85f, 2.04f}, {1.4f, 1.3f}, {2.2f, 1.0f}, {2.45f, 0.85f}},
      .bottom = {{-2.45f, 0.42f}, {-2.2f, 0.3f}, {2.2f, 0.3f}, {2.45f, 0.42f}},
      .belt = {{-2.45f, 1.2f}, {0.85f, 1.2f}, {1.4f, 1.12f}, {2.45f, 0.85f}},
      .half_width = {{-2.45f, 0.9f}, {-2.3f, 0.97f}, {2.0f, 0.97f}, {2.45f, 0.84f}},
      .roof_narrowing = 0.94f,
      .arches = {{.z = -1.6f, .centre_height = 0.33f, .radius = 0.4f},
                 {.z = 1.5f, .centre_height = 0.33f, .radius = 0.4f}},
      .side_glass = {0.25f, 1.3f},
      .windscreen = {0.85f, 1.4f},
      .rear_window = {-2.45f, -2.43f},
      .end_rounding = 0.1f};
  m.wheel = {.radius = 0.33f, .width = 0.21f, .rim_radius = 0.21f};
  m.track = 0.83f;
  m.axles = {-1.6f, 1.5f};
  m.min_kmh = 50;
  m.max_kmh = 80;
  m.power = 80;
  m.mass = 2000;
  m.paints = {{0.93f, 0.93f, 0.92f, 1}, {0.2f, 0.38f, 0.68f, 1}};
  return m;
}

// A lorry: a flat-fronted cab over the front wheels and a box body on two rear axles.
TrafficModel Lorry() {
  TrafficModel m{.name = "Lorry"};
  m.shape = {.top = {{1.95f, 1.3f}, {2.0f, 2.7f}, {2.15f, 2.85f}, {3.7f, 2.85f}, {3.9f, 1.9f}, {4.0f, 1.35f}},
             .bottom = {{1.95f, 0.75f}, {4.0f, 0.75f}},
             .belt = {{1.95f, 1.75f}, {3.8f, 1.75f}, {4.0f, 1.35f}},
             .half_width = {{1.95f, 1.18f}, {3.85f, 1.2f}, {4.0f, 1.1f}},
             .roof_narrowing = 0.95f,
             .arches = {{.z = 3.05f, .centre_height = 0.5f, .radius = 0.58f}},
             .side_glass = {2.5f, 3.65f},
             .windscreen = {3.7f, 3.9f},
             .rear_window = {1.95f, 1.95f},
             .end_rounding = 0.08f,
             .fittings = {.bumper_height = 0.62f, .bumper_thickness = 0.24f, .lamp_size = {0.3f, 0.16f}}};
  m.wheel = {.radius = 0.5f, .width = 0.3f, .rim_radius = 0.3f, .spokes = 8, .hub_radius = 0.1f};
  m.track = 1.2f;
  m.axles = {-2.5f, -1.2f, 3.05f};
  m.cargo = CargoBox{.size = {2.44f, 2.7f, 6.0f}, .centre = {0, 2.5f, -1.1f}};
  m.min_kmh = 50;
  m.max_kmh = 70;
  m.power = 60;
  m.mass = 3000;
  m.paints = {{0.85f, 0.3f, 0.08f, 1}, {0.15f, 0.35f, 0.2f, 1}};
  return m;
}

// A city bus: one long glasshouse with pillars between its windows.
TrafficModel Bus() {
  TrafficModel m{.name = "Bus"};
  m.shape = {.top = {{-5.5f, 0.8f}, {-5.45f, 3.0f}, {-5.3f, 3.1f}, {5.2f, 3.1f}, {5.42f, 2.95f}, {5.5f, 0.8f}},
             .bottom = {{-5.5f, 0.45f}, {-5.3f, 0.38f}, {5.3f, 0.38f}, {5.5f, 0.45f}},
             .belt = {{-5.5f, 1.3f}, {5.5f, 1.2f}},
             .half_width = {{-5.5f, 1.2f}, {-5.3f, 1.26f}, {5.3f, 1.26f}, {5.5f, 1.2f}},
             .roof_narrowing = 0.97f,
             .arches = {{.z = -3.0f, .centre_height = 0.48f, .radius = 0.56f},
                        {.z = 3.7f, .centre_height = 0.48f, .radius = 0.56f}},
             .side_glass = {-5.1f, 5.2f},
             .windscreen = {5.35f, 5.5f},
             .rear_window = {-5.5f, -5.47f},
             .pillars = {{-3.4f, -3.25f}, {-1.6f, -1.45f}, {0.2f, 0.35f}, {2.0f, 2.15f}, {3.8f, 3.95f}},
             .end_rounding = 0.2f,
             .stations = 120,
             .fittings = {.bumper_height = 0.55f, .bumper_thickness = 0.22f, .lamp_size = {0.3f, 0.15f}}};
  m.wheel = {.radius = 0.48f, .width = 0.3f, .rim_radius = 0.3f, .spokes = 8, .hub_radius = 0.1f};
  m.track = 1.22f;
  m.axles = {-3.0f, 3.7f};
  m.min_kmh = 45;
  m.max_kmh = 70;
  m.power = 70;
  m.mass = 3200;
  m.paints = {{0.95f, 0.78f, 0.12f, 1}, {0.75f, 0.1f, 0.12f, 1}};
  m.plate = Style::cnsBlatnoy;
  return m;
}

// A black official saloon with a special plate.
TrafficModel Official() {
  TrafficModel m = Saloon();
  m.name = "Official";
  m.min_kmh = 80;
  m.max_kmh = 110;
  m.power = 140;
  m.paints = {{0.04f, 0.04f, 0.05f, 1}};
  m.plate = Style::cnsPravitelstvo;
  return m;
}

}  // namespace

const std::vector<TrafficModel>& TrafficModels() {
  static const std::vector<TrafficModel> models = {Saloon(), Hatchback(), Van(), Lorry(), Bus(), Official()};
  return models;
}

}  // namespace talvyn::content
