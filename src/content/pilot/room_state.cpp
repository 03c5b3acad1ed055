/*
 * Builds a snapshot of the online room from the live scene, keeping nothing between calls.
 * RoomState drives it: it turns every NetPlayer into an entry through CarJson, which asks the
 * helpers above it for paint colours and name plate, and then joins on the room list, chat, gates,
 * race and critters. A helper that finds its piece of the scene absent answers null or an empty
 * array, so the keys of the result stay the same whatever the scene holds.
 */
#include "content/pilot/room_state.h"

#include "content/pilot/gates_state.h"
#include "content/pilot/race_state.h"
#include "content/pilot/room_critters.h"
#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/paint/paint.h"
#include "garage/wheels/kor_car_description.h"
#include "online/room/avatar3d.h"
#include "online/room/net_player.h"
#include "online/room/talvyn_network_manager.h"
#include "online/room/user_avatar.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/hud/control.h"
#include "world/hud/user_message.h"

namespace talvyn::pilot {

namespace {

// The colour that a kind of paint under `under` shows, as the stores write paint colours; null without one.
nlohmann::json PaintColor(const platform::Object& under, PaintPartType kind) {
  // The first paint of the wanted kind decides; later ones of that kind under the same object are
  // not looked at.
  for (Paint* paint : under.GetComponentsInChildren<Paint>()) {
    if (paint->partType != kind) continue;
    return T4::ColorToHex(platform::ToColor32(paint->GetActiveColor()));
  }
  return nullptr;
}

// The suit of the car's driver while he is out on foot; null while he sits in the car.
nlohmann::json SuitColor(const NetPlayer& car) {
  // `tr_racer` doubles as the sign that the driver is out: a car without a controller, or whose
  // controller has none set, gives null.
  const auto* controller = car.GetComponent<AxisCarController>();
  const platform::Transform* driver = controller ? controller->tr_racer.get() : nullptr;
  return driver ? PaintColor(driver->object(), PaintPartType::ptRacer) : nullptr;
}

// What the car's name plate follows: "driver" while he is out on foot, "car" otherwise; null without a plate.
nlohmann::json PlateFollows(const NetPlayer& car) {
  platform::Object* plate = car.avatar.get();
  if (!plate) return nullptr;
  const platform::Transform* followed = nullptr;
  // A plate is either of two components, and both name the transform they follow in `carpos`;
  // should an object carry both, the UserAvatar's wins.
  if (const auto* plate3d = plate->GetComponent<Avatar3D>()) followed = plate3d->carpos.get();
  if (const auto* plate2d = plate->GetComponent<UserAvatar>()) followed = plate2d->carpos.get();
  const auto* controller = car.GetComponent<AxisCarController>();
  // `followed` must be tested first: a plate that follows nothing would otherwise equal an unset
  // `tr_racer` and be reported as following the driver.
  if (followed && controller && followed == controller->tr_racer.get()) return "driver";
  if (followed == &car.transform()) return "car";
  // Also reached when the plate follows nothing, or something other than this car and its driver.
  return nullptr;
}

nlohmann::json PlateText(const NetPlayer& car) {
  platform::Object* plate = car.avatar.get();
  if (!plate) return nullptr;
  // An Avatar3D without its text object does not end the search; the UserAvatar is still tried
  // before null is given.
  if (const auto* plate3d = plate->GetComponent<Avatar3D>(); plate3d && plate3d->text) return plate3d->text->text();
  if (const auto* plate2d = plate->GetComponent<UserAvatar>(); plate2d && plate2d->lbUsername) {
    return plate2d->lbUsername->text();
  }
  return nullptr;
}

nlohmann::json CarJson(NetPlayer& car) {
  const glm::vec3 at = car.transform().position();
  constexpr float kKmhPerMetrePerSecond = 3.6f;
  const float frame = car.world().time().deltaTime;
  // Speed comes from the distance moved in the last frame, so it is never negative, even in
  // reverse: 0.5 m in a frame of 0.02 s is 25 m/s, shown as 90. A frame of zero length gives 0
  // instead of a division by zero.
  const float speed = frame > 0 ? glm::length(car.FrameDisplacement()) / frame * kKmhPerMetrePerSecond : 0;
  const auto* description = car.GetComponent<KorCarDescription>();
  return {{"id", car.id},
          {"nick", car.nick},
          {"own", car.isLocalPlayer()},
          {"template", description ? description->car_name : std::string()},
          {"position", {at.x, at.y, at.z}},
          {"speed_kmh", speed},
          {"wheels", car.wheels_name},
          {"parts", car.ustring},
          {"body_color", PaintColor(car.object(), PaintPartType::ptBody)},
          {"suit_color", SuitColor(car)},
          {"rpm", car.state_rpm()},
          {"throttle", car.state_throttle()},
          {"driver_out", car.playerOut},
          {"plate", PlateText(car)},
          {"plate_follows", PlateFollows(car)}};
}

nlohmann::json ChatLines(platform::World& world) {
  nlohmann::json lines = nlohmann::json::array();
  const auto* hud = world.Find<Control>(Control::kObjectName);
  // Without a HUD or its message container the answer is an empty array, so a reader can treat it
  // as a chat with no lines.
  if (!hud || !hud->userMessagesContent) return lines;
  for (UserMessage* line : hud->userMessagesContent->object().GetComponentsInChildren<UserMessage>()) {
    if (line->text) lines.push_back(line->text->text());
  }
  return lines;
}

}  // namespace

std::size_t RemoteCarCount(platform::World& world) {
  std::size_t count = 0;
  for (NetPlayer* car : world.FindObjectsOfType<NetPlayer>()) count += car->isLocalPlayer() ? 0 : 1;
  return count;
}

nlohmann::json RoomState(platform::World& world) {
  const auto* client = world.Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
  nlohmann::json cars = nlohmann::json::object();
  for (NetPlayer* car : world.FindObjectsOfType<NetPlayer>()) {
    // The key changes from object name to nick once the nick is known. Cars that share a key share
    // one entry, the one read last replacing the others.
    cars[car->nick.empty() ? car->object().name() : car->nick] = CarJson(*car);
  }
  const auto* hub = world.Find<garage>(garage::kObjectName);
  nlohmann::json listed = nlohmann::json::array();
  // Without a network manager the list stays empty and `in_room` is false; likewise an account id
  // of 0 stands for a scene without a garage.
  if (client) {
    for (const LobbyUtils::RoomInfo& room : client->ListedRooms()) listed.push_back(room.roomName);
  }
  return {{"in_room", client && client->inRoom},
          {"list", std::move(listed)},
          {"account_id", hub ? hub->AccountId() : 0},
          {"cars", std::move(cars)},
          {"chat", ChatLines(world)},
          {"gates", GatesState(world)},
          {"race", RaceState(world)},
          {"critters", RoomCritters(world)}};
}

}  // namespace talvyn::pilot
