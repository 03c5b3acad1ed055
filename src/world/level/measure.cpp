/*
 * Times a run along the strip and shows the results as text. Activate looks up the level's car
 * once and opens the gate that FixedUpdate and Update check. FixedUpdate watches for the start and
 * the top speed, while Update advances the clock, refreshes the labels and then records marks, so
 * a new result appears on the next frame. The first 0-100 km/h result of a run also goes to the
 * settings store, from which lbResult100kmh reads it.
 */
#include "world/level/measure.h"

#include <array>
#include <cmath>

#include "platform/math/number_format.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr float kMsToKmh = 3.6f;
// The speed marks are rounded slightly down: 27.77 m/s times 3.6 is 99.97 km/h, so a mark trips
// just before the round figure.
constexpr float k100Kmh = 27.77f;      // m/s
constexpr float k150Kmh = 41.655f;     // m/s
constexpr float k200Kmh = 55.54f;      // m/s
constexpr float kQuarterMile = 400;    // m along the strip
constexpr float kKilometre = 1000;     // m
constexpr int kFirstForwardGear = 2;   // gear indices: 0 reverse, 1 neutral
constexpr float kImplausibleBest = 3;  // s: a stored best below it counts as none
constexpr const char* kMenuScene = "menu";

// One result row, held as pointers to members, so that a single loop can serve every label of
// whichever Measure it runs on.
struct ResultLabel {
  platform::Text* Measure::*label;
  const char* english;
  const char* russian;
  bool Measure::*recorded;  // null: always counts as recorded
  float Measure::*value;
  const char* format;
  Measure::mUnit unit;
};

constexpr std::array<ResultLabel, 7> kLabels{{
    {&Measure::la100kmh, "Accel 0-100 km/h:", "Разгон 0-100 км/ч:", &Measure::score100kmh, &Measure::result_100kmh,
     ".00", Measure::mUnit::muSeconds},
    {&Measure::la100200kmh, "Accel 100-200 km/h:", "Разгон 100-200 км/ч:", &Measure::score100200kmh,
     &Measure::result_100200kmh, ".00", Measure::mUnit::muSeconds},
    {&Measure::la150kmh, "Accel 0-150 km/h:", "Разгон 0-150 км/ч:", &Measure::score150kmh, &Measure::result_150kmh,
     ".00", Measure::mUnit::muSeconds},
    {&Measure::la200kmh, "Accel 0-200 km/h:", "Разгон 0-200 км/ч:", &Measure::score200kmh, &Measure::result_200kmh,
     ".00", Measure::mUnit::muSeconds},
    {&Measure::laMaxSpeed, "Max Speed:", "Макс. скорость:", nullptr, &Measure::result_maxspeed, "0.",
     Measure::mUnit::muKmh},
    {&Measure::la400m, "Time 0-400 m:", "Время 0-400 м:", &Measure::score400m, &Measure::result_400m, ".00",
     Measure::mUnit::muSeconds},
    {&Measure::la1000m, "Time 0-1000 m:", "Время 0-1000 м:", &Measure::score1000m, &Measure::result_1000m, ".00",
     Measure::mUnit::muSeconds},
}};

// A missing or implausibly low record reads as a huge time, so the next real run beats it: a
// stored 2.5 s gives 1000000 s, a stored 6.4 s stays 6.4 s.
float ReadBest(const platform::SettingsStore& store) {
  float best = store.GetFloat("result_100kmh", kNoBestTime);
  return best < kImplausibleBest ? kNoBestTime : best;
}

void SetShown(platform::Text* label, bool shown) {
  if (label) label->object().SetActive(shown);
}

}  // namespace

// Must run before anything is measured. Without a level controller or a car the pointers stay null
// and the component still counts as inited; the later steps check for null themselves.
void Measure::Activate() {
  gc = world().Find<GameControl>(GameControl::kObjectName);
  lang = world().plainSettings().GetString("Lang", "EN");
  car = gc ? gc->car : nullptr;
  dt = car ? car->GetComponent<Drivetrain>() : nullptr;
  inited = true;
}

// Without a car or a rigidbody the speed is zero, which neither starts the clock nor passes a
// speed mark.
glm::vec3 Measure::CarVelocity() const {
  auto* body = car ? car->GetComponent<platform::Rigidbody>() : nullptr;
  return body ? body->velocity() : glm::vec3(0);
}

void Measure::FixedUpdate() {
  if (!inited) return;
  float vz = CarVelocity().z;
  // Rolling forward in neutral or reverse does not start the clock; a forward gear must be engaged
  // as well. Once set, started is not cleared here, so a later stop does not restart the run.
  if (!started && vz > 0 && dt && dt->gear >= kFirstForwardGear) {
    started = true;
    start_time = static_cast<float>(world().time().timeSinceLevelLoad);
    ShowResultLabels();
  }
  // Takes the size of the speed along z alone, so sideways motion adds nothing: a vz of 50 m/s
  // counts as 180 km/h.
  if (started) result_maxspeed = std::max(result_maxspeed, std::abs(vz) * kMsToKmh);
}

void Measure::ShowResultLabels() {
  for (const ResultLabel& row : kLabels) SetShown(this->*row.label, true);
  SetShown(laWait, false);
}

void Measure::Update() {
  if (!inited) return;
  // Both times come from the level clock: a start at 4 s and a present time of 11.5 s give a track
  // time of 7.5 s.
  tracktime = static_cast<float>(world().time().timeSinceLevelLoad) - start_time;
  UpdateLabels();
  if (!car) return;
  RecordResults(CarVelocity(), car->transform().position().z);
}

// Each result is taken once, the first frame its mark is passed.
void Measure::RecordResults(glm::vec3 velocity, float z) {
  float speed = std::abs(velocity.z);
  // Returns true only on the call that takes the result, which lets the caller attach a one-time
  // action. The recorded flag keeps later frames from overwriting the time.
  auto record = [this](bool passed, bool& recorded, float& result) {
    if (!passed || recorded) return false;
    recorded = true;
    result = tracktime;
    return true;
  };
  // The result is written before the submit call, which reads it from the member.
  if (record(speed > k100Kmh, score100kmh, result_100kmh)) SubmitScore100kmh();
  record(speed > k150Kmh, score150kmh, result_150kmh);
  record(speed > k200Kmh, score200kmh, result_200kmh);
  // The distance marks compare the car's world z itself, not the way covered since the clock
  // started, so they rely on the strip beginning at z = 0.
  record(z > kQuarterMile, score400m, result_400m);
  record(z > kKilometre, score1000m, result_1000m);
  // Runs after the records above, so the difference is ready in the frame that passes 200 km/h.
  // With 100 km/h at 5.2 s and 200 km/h at 15.7 s it gives 10.5 s.
  if (score100kmh && score200kmh && !score100200kmh) {
    score100200kmh = true;
    result_100200kmh = result_200kmh - result_100kmh;
  }
}

void Measure::UpdateLabels() {
  bool english = lang == "EN";
  // In any other language the labels keep the text they already have.
  if (!english && lang != "RU") return;
  for (const ResultLabel& row : kLabels) {
    platform::Text* label = this->*row.label;
    if (!label) continue;
    bool recorded = row.recorded ? this->*row.recorded : true;
    label->SetText(formatResult(recorded, english ? row.english : row.russian, this->*row.value, row.format, row.unit));
  }
}

// Empty before the start, the prefix with a dash while the mark is still ahead, and then the
// prefix, the number and its unit.
std::string Measure::formatResult(bool recorded, std::string_view prefix, float value, std::string_view format,
                                  mUnit unit) const {
  if (!started) return "";
  if (!recorded) return std::string(prefix) + "-";
  bool english = lang == "EN";
  const char* suffix = unit == mUnit::muSeconds ? (english ? " s" : " с") : (english ? " km/h" : " км/ч");
  return std::string(prefix) + platform::FormatNumber(value, format) + suffix;
}

void Measure::SubmitScore100kmh() {
  auto& store = world().settings();
  // An equal time does not count as better: with 7.4 s stored, 6.9 s is written and another 7.4 s
  // is not.
  if (ReadBest(store) <= result_100kmh) return;
  store.SetFloat("result_100kmh", result_100kmh);
  // The spelling of this key must match the one lbResult100kmh::Start reads, or the label would go
  // on reporting no result.
  store.SetBool("b_result_100mkh", true);
  store.Save();
}

// Driving into the measurement's own body leaves the test ground for the menu.
void Measure::OnCollisionEnter(const platform::Collision&) { world().LoadScene(kMenuScene); }

// Start formats this value, so it has to be read first.
void lbResult100kmh::Awake() { best = world().settings().GetFloat("result_100kmh", kNoBestTime); }

void lbResult100kmh::Start() {
  std::string language = world().plainSettings().GetString("Lang", "EN");
  bool has_best = world().settings().GetBool("b_result_100mkh", false);
  std::string time = platform::FormatNumber(best, "00.00");
  if (language == "EN") {
    SetText(has_best ? "My time: " + time : "My time: no result yet");
  } else if (language == "RU") {
    SetText(has_best ? "Мое время: " + time : "Мое время: пока нет результата");
  } else {
    SetText("");
  }
}

void lbResult100kmh::SetText(const std::string& text) {
  if (auto* label = GetComponent<platform::Text>()) label->SetText(text);
}

}  // namespace talvyn
