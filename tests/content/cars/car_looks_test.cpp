// The looks table and what the looks build: every car has a row, every piece the car's components look
// for is there under its name, and the meshes face the way they are seen from.
#include "content/cars/car_looks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/cars/car_looks_meshes.h"
#include "content/cars/car_rows.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "support/logged_errors.h"
#include "vehicle/effects/skidmarks.h"

namespace {

using talvyn::content::BuildCarLooks;
using talvyn::content::CarLooks;
using talvyn::content::CarLooksRow;
using talvyn::content::CarRow;
using talvyn::content::CarRows;
using talvyn::content::ReadCarLooksTable;
using testing::HasSubstr;

const std::vector<CarLooksRow>& LooksRows() {
  static const std::vector<CarLooksRow> rows = ReadCarLooksTable().value_or(std::vector<CarLooksRow>{});
  return rows;
}

TEST(CarLooksTable, HasARowForEveryCarAndNoOther) {
  ASSERT_EQ(CarRows().size(), 45u);
  std::set<std::string> cars, looks;
  for (const CarRow& car : CarRows()) cars.insert(car.name);
  for (const CarLooksRow& row : LooksRows()) looks.insert(row.name);
  EXPECT_EQ(looks, cars);
  EXPECT_EQ(LooksRows().size(), 45u);
}

TEST(CarLooksTable, ARowStartsFromItsBaseAndOverridesWhatItGives) {
  const CarLooksRow* vesta = talvyn::content::FindCarLooks(LooksRows(), "Vesta");
  const CarLooksRow* racer = talvyn::content::FindCarLooks(LooksRows(), "VestaWtcc");
  ASSERT_TRUE(vesta && racer);
  EXPECT_EQ(racer->head_lamps, vesta->head_lamps);
  EXPECT_FLOAT_EQ(racer->windscreen_run, vesta->windscreen_run);
  EXPECT_EQ(racer->spoiler, talvyn::content::SpoilerStyle::kWing);
  EXPECT_EQ(vesta->spoiler, talvyn::content::SpoilerStyle::kNone);
}

// A bad row names its table, row and field, and the whole table is refused.
TEST(CarLooksTable, RefusesBadRowsNamingTheField) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "car-looks-bad.json";
  const struct {
    const char* rows;
    const char* message;
  } cases[] = {
      {R"([{"name": "A", "head_lamps": "square"}])", "field \"head_lamps\" is \"square\", not one of"},
      {R"([{"name": "A", "base": "B"}])", "field \"base\" names no earlier row"},
      {R"([{"name": "A"}, {"name": "A"}])", "field \"name\" is used by an earlier row"},
      {R"([{"name": "A", "roof_end": 1.5}])", "field \"roof_end\" is 1.5, out of 0..1"},
      {R"([{"name": "A", "head_lamp_size": [0.3, 5]}])", "field \"head_lamp_size\" has a size out of"},
      {R"([{"name": "A", "wheel_count": 4}])", "field \"wheel_count\" is not a field of this table"},
  };
  for (const auto& c : cases) {
    std::ofstream(file) << c.rows;
    EXPECT_FALSE(ReadCarLooksTable(file.string()).has_value()) << c.rows;
    const auto errors = test_support::CurrentErrors().Take();
    ASSERT_EQ(errors.size(), 1u) << c.rows;
    EXPECT_THAT(errors[0], HasSubstr(c.message));
  }
  std::filesystem::remove(file);
}

platform::Object* Find(platform::Object& root, const std::string& path) {
  platform::Transform* found = root.transform().Find(path);
  return found ? &found->object() : nullptr;
}

// Every name that the car's components and the garage look up on a car.
const char* const kNamedPieces[] = {
    "Body",
    "Body/Paint",
    "Body/Glass",
    "Body/Trim",
    "Body/Chrome",
    "Body/Lamps",
    "BodyFar",
    "Cabin",
    "DashBoard",
    "SteeringColumn/SteeringWheel",
    "SteeringColumn/Hands",
    "Mirror",
    "Intake",
    "pas0",
    "racer",
    "Cameras/CarCam",
    "CamP1",
    "CamP2",
    "CamP3",
    "CamPivot",
    "CamPivot/CamRotator",
    "Shadow",
    "car_ao",
    "Neon",
    "FrontLights",
    "BackLights",
    "Spotlight",
    "SpotlightFar",
    "Engine",
    "Wheel",
    "Exhaust",
    "Xenon",
    "Gearbox",
    "Suspension",
    "Lightening",
    "Brakes",
    "Manifold",
    "Styling",
    "Emotor",
    "Wires",
    "Battery",
};

class EveryCarLooks : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryCarLooks, HasEveryNamedPieceWiredToItsHandle) {
  const CarRow& car = CarRows()[GetParam()];
  const CarLooksRow* row = talvyn::content::FindCarLooks(LooksRows(), car.name);
  ASSERT_TRUE(row) << car.name;
  platform::World world;
  platform::Object& root = world.CreateObject(car.name);
  const CarLooks looks = BuildCarLooks(root, car.measures, car.kind, *row);
  for (const char* path : kNamedPieces) EXPECT_TRUE(Find(root, path)) << car.name << ": " << path;
  EXPECT_EQ(Find(root, "DashBoard"), looks.dashboard);
  EXPECT_EQ(Find(root, "SteeringColumn/SteeringWheel"), looks.steering_wheel);
  EXPECT_EQ(Find(root, "Intake"), looks.intake);
  EXPECT_EQ(Find(root, "Cameras/CarCam"), looks.car_cam);
  ASSERT_TRUE(looks.speedo_needle && looks.tacho_needle) << car.name;
  EXPECT_EQ(looks.boost_needle != nullptr, row->dials == talvyn::content::DialLayout::kThreeRound);
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(looks.wheel_models[i]) << car.name;
    EXPECT_EQ(looks.wheel_renderers[i].size(), 2u);
    EXPECT_TRUE(looks.wheel_low_poly[i] && !looks.wheel_low_poly[i]->enabled());
  }
  EXPECT_EQ(looks.upgrade_points.size(), 14u);
  // The outside set and the cabin set are apart: no renderer is in both.
  for (platform::MeshRenderer* outside : looks.outside_meshes) {
    EXPECT_THAT(looks.inside_meshes, testing::Not(testing::Contains(outside)));
  }
  EXPECT_FALSE(looks.far_body->enabled());
  EXPECT_TRUE(looks.head_lamp_material && looks.brake_lamp_material && looks.neon_material);
  EXPECT_NE(looks.head_lamp_material, looks.tail_lamp_material);
}

// The signed volume of a closed surface is positive when its triangles face outwards (front faces wind
// clockwise seen from outside, so cross(b - a, c - a) points out).
float SignedVolume(const platform::Mesh& mesh) {
  double volume = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<std::uint32_t>& t = mesh.triangles(s);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const glm::vec3 a = mesh.vertices()[t[i]], b = mesh.vertices()[t[i + 1]], c = mesh.vertices()[t[i + 2]];
      volume += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
    }
  }
  return static_cast<float>(volume);
}

// The share of triangles whose shading normals lean against their face: light would fall on the wrong side.
float ShareShadedAgainstTheirFace(const platform::Mesh& mesh) {
  int against = 0, all = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<std::uint32_t>& t = mesh.triangles(s);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const glm::vec3 a = mesh.vertices()[t[i]], b = mesh.vertices()[t[i + 1]], c = mesh.vertices()[t[i + 2]];
      const glm::vec3 face = glm::cross(b - a, c - a);
      if (glm::length(face) < 1e-9f) continue;
      const glm::vec3 shading = mesh.normals()[t[i]] + mesh.normals()[t[i + 1]] + mesh.normals()[t[i + 2]];
      ++all;
      if (glm::dot(face, shading) <= 0.0f) ++against;
    }
  }
  return all ? static_cast<float>(against) / static_cast<float>(all) : 1.0f;
}

TEST_P(EveryCarLooks, MeshesFaceOutwardsAndTheCabinShellInwards) {
  const CarRow& car = CarRows()[GetParam()];
  const CarLooksRow* row = talvyn::content::FindCarLooks(LooksRows(), car.name);
  ASSERT_TRUE(row);
  const auto model = talvyn::content::BuildCarMeshes(car.measures, car.kind, *row);
  // The body's renderers together make closed solids; the wheels and the cabin furniture are closed too.
  float body = 0;
  for (const auto& part : {model->paint, model->glass, model->trim, model->chrome, model->lamps, model->mirror_glass})
    body += SignedVolume(*part);
  // A lorry's cab and bed fill less of their box than a car's body does.
  const float box = car.measures.length * car.measures.width * car.measures.height *
                    (car.kind == talvyn::content::CarKind::kLorry ? 0.4f : 1.0f);
  EXPECT_GT(body, 0.3f * box) << car.name;
  EXPECT_LT(body, box) << car.name;
  EXPECT_GT(SignedVolume(*model->far), 0.3f * box) << car.name;
  EXPECT_LT(SignedVolume(*model->shell), -0.3f * box) << car.name;
  for (const auto& part : {model->tyre, model->furniture, model->steering_wheel, model->seated_racer})
    EXPECT_GT(SignedVolume(*part), 0) << car.name;
  for (const auto& part : {model->paint, model->glass, model->trim, model->lamps, model->shell, model->far, model->rim,
                           model->seated_racer})
    EXPECT_LT(ShareShadedAgainstTheirFace(*part), 0.01f) << car.name << " " << part->name();
  // Flat pieces face the one who looks at them: dials and mirror towards the driver, the shadow up.
  EXPECT_GT(model->shadow->normals()[0].y, 0.99f);
  EXPECT_GT(model->speedo_face->normals()[0].z, 0.99f);
  EXPECT_LT((model->cabin.dial_tilt * glm::vec3(0, 0, 1)).z, -0.9f) << car.name;
}

// The driver seen in his seat from outside: his helmet under the roof, his eyes where the cabin view sees from,
// and the figure among the body's renderers, which the controller hides while he is out.
TEST_P(EveryCarLooks, ItsDriverSitsUnderTheRoofWithHisEyesWhereTheCabinViewSees) {
  const CarRow& car = CarRows()[GetParam()];
  const CarLooksRow* row = talvyn::content::FindCarLooks(LooksRows(), car.name);
  ASSERT_TRUE(row);
  const auto model = talvyn::content::BuildCarMeshes(car.measures, car.kind, *row);
  const std::vector<glm::vec3>& points = model->seated_racer->vertices();
  ASSERT_FALSE(points.empty());
  float top = points[0].y, nearest_to_eyes = glm::distance(points[0], model->cabin.eye);
  for (const glm::vec3& p : points) {
    top = std::max(top, p.y);
    nearest_to_eyes = std::min(nearest_to_eyes, glm::distance(p, model->cabin.eye));
  }
  EXPECT_LT(top, model->profile.roof_height - 0.03f) << car.name;
  EXPECT_LT(nearest_to_eyes, 0.15f) << car.name;  // the visor is just ahead of them

  platform::World world;
  platform::Object& root = world.CreateObject(car.name);
  const CarLooks looks = BuildCarLooks(root, car.measures, car.kind, *row);
  ASSERT_TRUE(looks.seated_racer);
  EXPECT_EQ(&looks.seated_racer->object(), Find(root, "racer"));
  EXPECT_THAT(looks.outside_meshes, testing::Contains(looks.seated_racer));
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCarLooks, testing::Range<std::size_t>(0, 45), [](const auto& info) {
  return CarRows().size() > info.param ? CarRows()[info.param].name : std::to_string(info.param);
});

}  // namespace

namespace {

// The wheel sends out each puff of smoke itself; the template's system only carries them. The skid-mark
// layer draws its marks through the decal material.
TEST(CarEffects, SmokeWaitsForTheWheelAndMarksHaveTheirMaterial) {
  platform::World world;
  talvyn::content::RegisterCarEffects(world);
  platform::Object* smoke = world.Instantiate(talvyn::content::kTireSmokeTemplate);
  ASSERT_TRUE(smoke);
  auto* particles = smoke->GetComponent<platform::ParticleSystem>();
  ASSERT_TRUE(particles && particles->material);
  world.RunFrame(0.5f);
  EXPECT_EQ(particles->particleCount(), 0);
  particles->Emit(1);
  world.RunFrame(0.1f);
  EXPECT_EQ(particles->particleCount(), 1);

  platform::Object* marks = world.Instantiate(talvyn::content::kSkidmarksTemplate);
  ASSERT_TRUE(marks);
  EXPECT_TRUE(marks->GetComponent<talvyn::Skidmarks>());
  auto* renderer = marks->GetComponent<platform::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->sharedMaterial());
  EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "decal");
}

}  // namespace

namespace {

// Two cars of one model share their meshes, made once, but each has its own paint and lamps, so that painting
// one car or lighting its lamps leaves the other alone.
TEST(CarLooksSharing, MeshesAreSharedAndMaterialsAreEachCarsOwn) {
  const CarRow* car = talvyn::content::FindCarRow("Vesta");
  const CarLooksRow* row = talvyn::content::FindCarLooks(LooksRows(), "Vesta");
  ASSERT_TRUE(car && row);
  platform::World world;
  const CarLooks a = BuildCarLooks(world.CreateObject("a"), car->measures, car->kind, *row);
  const CarLooks b = BuildCarLooks(world.CreateObject("b"), car->measures, car->kind, *row);
  EXPECT_EQ(a.paint->sharedMesh, b.paint->sharedMesh);
  EXPECT_EQ(a.wheel_renderers[0][0]->sharedMesh, b.wheel_renderers[3][0]->sharedMesh);
  EXPECT_EQ(a.model, b.model);
  EXPECT_NE(a.paint_material, b.paint_material);
  EXPECT_NE(a.brake_lamp_material, b.brake_lamp_material);
  EXPECT_EQ(a.paint->sharedMaterial(), a.paint_material);
  EXPECT_EQ(a.paint_material->color(), row->paint);
}

}  // namespace
