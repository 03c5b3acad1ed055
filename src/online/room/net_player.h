#pragma once
// The networked car, on the root of every car template. In a room every player's car exists on every client
// and on the room server: the owner drives his copy, and every other copy is a net shadow that only shows what
// the network says of it. NetPlayer carries the car's synced state (whose car it is, its parts, wheels, LED
// program, paint, wheel placement and the engine state byte), applies each change on the copies through a
// change hook, binds the own car to the level, sends the wheel poses four times a second and eases the copies'
// wheels between the poses it receives. Offline it removes itself with the car's network components.
//
// The work is split by concern: net_player_state.cpp (the synced variables, their hooks, binding and start),
// net_player_wheels.cpp (the frame's work: the state byte, the wheel poses and the driver on foot) and
// net_player_calls.cpp (the commands and client calls with their wire ids).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "garage/paint/paint_kinds.h"
#include "garage/paint/paint_links.h"
#include "garage/parts/car_hosts.h"
#include "online/room/lobby_utils.h"
#include "online/room/room_car.h"
#include "online/room/room_player_links.h"
#include "platform/net/net_behaviour.h"
#include "platform/scene/handle.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/driver/foot.h"
#include "vehicle/sound/networked_car_engine.h"

namespace platform {
class Collider;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Axles;
class Drivetrain;
class NetPhysic;
class TalvynNetworkManager;
class Upgradable;
class Wheel;
class garage;

class NetPlayer : public platform::NetBehaviour,
                  public NetworkedCar,
                  public NetworkedDriverSuit,
                  public NetworkedCarEngine,
                  public NetCarLook,
                  public NetworkedPaintCar,
                  public MovingNetworkedCar,
                  public RoomPlayerCar,
                  public RoomCar {
 public:
  // Wakes before the car's controller, wheels and parts, so that they wake as the copy they are.
  static constexpr int kExecutionOrder = -50;

  // The dirty bit of each synced variable; the bits' order is the order on the wire.
  enum SyncBit : std::uint64_t {
    kIdBit = 0x1,
    kNickBit = 0x2,
    kUseSpacersBit = 0x4,
    kWheelsNameBit = 0x8,
    kUstringBit = 0x10,
    kLedModeBit = 0x20,
    kPaintRimsBit = 0x40,
    kPaintBodyBit = 0x80,
    kPaintChromeBit = 0x100,
    kPaintWindowsBit = 0x200,
    kPaintShade1Bit = 0x400,
    kPaintShade2Bit = 0x800,
    kPaintNeonBit = 0x1000,
    kPaintRacerBit = 0x2000,
    kEtBit = 0x4000,
    kFrontShBit = 0x8000,
    kRearShBit = 0x10000,
    kByteStateBit = 0x20000,
  };
  static constexpr int kSyncedCount = 18;

  // The wire ids of the car's commands and client calls.
  enum CallId : std::uint16_t {
    kCmdSetWheelsPos = 0x6165,
    kRpcSetWheelsPos = 0x0C24,
    kCmdSendImpulse = 0xE4E8,
    kCmdSendForce = 0x16A1,
    kCmdNeedPaintSettings = 0x3B67,
    kRpcGetPaintSettings = 0x809C,
    kServerSendPaintSettings = 0x8218,
    kClientGetPaintSettings = 0xB03C,
    kCmdInstallLEDControllerModeRemotely = 0x86CD,
    kRpcInstallLEDControllerModeRemotely = 0x3654,
    kCmdInstallUpgradesRemotely = 0x49DB,
    kCmdInstallSettingsRemotely = 0xA107,
    kRpcInstallSettingsRemotely = 0xA95C,
    kCmdInstallWheelsRemotely = 0xB8CD,
    kRpcInstallWheelsRemotely = 0x5B4E,
  };
  // A pose array longer than this is no car's: it is dropped rather than passed on.
  static constexpr std::size_t kMaxPoses = 16;

  // --- Engine callbacks ---
  void Awake() override;
  void Start() override;
  void Update() override;
  // The own car takes a race bonus it drives into.
  void OnTriggerEnter(platform::Collider& other) override;

  // --- The networking library's callbacks ---
  void OnSerialize(platform::NetWriter& writer, bool initial_state) override;
  void OnDeserialize(platform::NetReader& reader, bool initial_state) override;
  void OnStartServer() override;
  void OnStartClient() override;
  void OnStartLocalPlayer() override;
  bool Weaved() const override { return true; }
  std::span<const platform::NetCall> calls() const override;

  // --- Synced properties: store the value and mark it for the next state update ---
  void Networkid(int value);
  void Networknick(std::string value);
  void NetworkuseSpacers(bool value);
  void Networkwheels_name(std::string value);
  void Networkustring(std::string value);
  void Networkled_controller_mode(int value);
  void Networkpaint_rims_setup(std::string value);
  void Networkpaint_body_setup(std::string value);
  void Networkpaint_chrome_setup(std::string value);
  void Networkpaint_windows_setup(std::string value);
  void Networkpaint_shade1_setup(std::string value);
  void Networkpaint_shade2_setup(std::string value);
  void Networkpaint_neon_setup(std::string value);
  void Networkpaint_racer_setup(std::string value);
  void Networket(float value);
  void Networkfront_sh(float value);
  void Networkrear_sh(float value);
  void Networkbyte_state(std::uint8_t value);

  // --- Change hooks (old value, new value) ---
  void SetId(int oldValue, int newValue);
  void SetNick(const std::string& oldValue, const std::string& newValue);
  void SetUseSpacers(bool oldValue, bool newValue);
  void SetWheelsName(const std::string& oldValue, const std::string& newValue);
  void SetUpgrades(const std::string& oldValue, const std::string& newValue);
  void SetLedControllerMode(int oldValue, int newValue);
  void SetRimsPaints(const std::string& oldValue, const std::string& newValue);
  void SetBodyPaints(const std::string& oldValue, const std::string& newValue);
  void SetChromePaints(const std::string& oldValue, const std::string& newValue);
  void SetWindowsPaints(const std::string& oldValue, const std::string& newValue);
  void SetShade1Paints(const std::string& oldValue, const std::string& newValue);
  void SetShade2Paints(const std::string& oldValue, const std::string& newValue);
  void SetNeonPaints(const std::string& oldValue, const std::string& newValue);
  void SetRacerPaints(const std::string& oldValue, const std::string& newValue);
  void SetEt(float oldValue, float newValue);
  void SetFrontSh(float oldValue, float newValue);
  void SetRearSh(float oldValue, float newValue);

  // --- Name plates ---
  // Marks the copy as another player's or the own car by id and gives another player's car its name plate.
  void InitAvatar();
  // The drag zones' race place in front of the owner's name.
  void SetAvatarTextWithPlace(const std::string& place) override;

  // --- Wheel poses (net_player_wheels.cpp) ---
  void InitWheels();
  void NetPosToWheelLerp(const NetPos& netPos, Wheel& wheel, float v_lerp);
  // q reduced to its turn about the vertical; turned half round more for a left-hand wheel (side < 0).
  static glm::quat yRotation(float side, const glm::quat& q);
  static NetPos WheelToNetPos(const Wheel& wheel);
  static NetPos TransformToNetPos(const platform::Transform& transform);
  static void NetPosToTransform(const NetPos& pose, platform::Transform& transform);
  static void NetPosToTransformLerp(const NetPos& pose, platform::Transform& transform, float v_lerp);
  // A push from the room: the car's NetPhysic takes it and leaves the car as it is.
  void TargetApplyForce(int idTarget, glm::vec3 point, glm::vec3 force) override;

  // --- Commands (sent to the room server) and client calls (sent by it to every client) ---
  void CmdSetWheelsPos(int id, std::span<const NetPos> wheelsArray);
  void RpcSetWheelsPos(int id, std::span<const NetPos> wheelsArray);
  void CmdSendImpulse(std::uint32_t hitObj, int id, glm::vec3 point, glm::vec3 velocity, int mass);
  void CmdSendForce(std::uint32_t hitObj, int id, glm::vec3 point, glm::vec3 force);
  void CmdNeedPaintSettings(int ToClientId, int aboutClientId, int partType);
  void RpcGetPaintSettings(int ToClientId, int aboutClientId, int partType);
  void ServerSendPaintSettings(int ToClientId, int aboutClientId, int partType, const std::string& settings);
  void ClientGetPaintSettings(int ToClientId, int aboutClientId, int partType, const std::string& settings);
  void CmdInstallLEDControllerModeRemotely(int lcm, int id);
  void RpcInstallLEDControllerModeRemotely(int lcm, int id);
  void CmdInstallUpgradesRemotely(const std::string& ua, int id);
  void CmdInstallSettingsRemotely(int version, float et, float front_sh, float rear_sh, int id);
  void RpcInstallSettingsRemotely(int version, float et, float front_sh, float rear_sh, int id);
  void CmdInstallWheelsRemotely(const std::string& uws, bool useSpacers, int id);
  void RpcInstallWheelsRemotely(const std::string& uws, bool useSpacers, int id);

  // --- What the layers below ask of the networked car ---
  int PlayerId() const override { return id; }
  int PaintDriverSuit(platform::Object& driver) const override;
  bool IsLocalPlayersCar() const override { return isLocalPlayer(); }
  float state_rpm() const override { return state_rpm_; }
  bool state_throttle() const override { return state_throttle_; }
  bool IsLocalPlayer() const override { return isLocalPlayer(); }
  void SetUseSpacers(int use_spacers) override { NetworkuseSpacers(use_spacers != 0); }
  void SetUpgradeString(const std::string& value) override { Networkustring(value); }
  void SetWheelsName(const std::string& value) override { Networkwheels_name(value); }
  void SetPlacement(float et, float front_sh, float rear_sh) override;
  bool paintNetshadow() const override { return netshadow; }
  bool paintIsLocalPlayer() const override { return isLocalPlayer(); }
  void SetPaintSyncedString(std::string_view field, std::string value) override;
  glm::vec3 FrameDisplacement() const override { return frame_displacement_; }
  // The room server's copy takes its owner's values before it is spawned.
  void TakePlayerCreation(const LobbyUtils::CreatePlayer& message) override;
  int ownerId() const override { return id; }
  std::string ownerNick() const override { return nick; }

  // --- Synced variables, in slot order ---
  int id = 0;  // the owner's user id
  std::string nick;
  bool useSpacers = false;
  std::string wheels_name;  // 0 or 1 character: the car's own set
  std::string ustring;      // the installed-parts string
  int led_controller_mode = 0;
  std::string paint_rims_setup, paint_body_setup, paint_chrome_setup, paint_windows_setup, paint_shade1_setup,
      paint_shade2_setup, paint_neon_setup, paint_racer_setup;  // one paint record (JSON) per part kind
  float et = 0, front_sh = 0, rear_sh = 0;                      // m, wheel offset and ride heights
  std::uint8_t byte_state = 0;                                  // throttle, lights, driver out, engine level

  // --- Not synced ---
  bool netshadow = true;  // another player's copy; cleared on the own car
  bool online_game = false;
  float WHEEL_UPDATE_INTERVAL = 0.25f;  // s between two pose sends
  double wheels_update_last_time = 0;   // s of the game clock: the owner's last send, a copy's last arrival
  std::vector<platform::Handle<Wheel>> wheels;
  std::vector<NetPos> wheelsPos;  // one per wheel and one more
  bool wheelsInited = false;
  double racerInOut_time = 0;  // s of the game clock
  bool playerOut = false;
  bool state_light = false;
  platform::Handle<platform::Object> avatar;  // the name plate made for this car
  platform::Handle<AxisCarController> ac;
  platform::Handle<Drivetrain> dt;
  platform::Handle<Axles> ax;
  platform::Handle<garage> _g;
  platform::Handle<TalvynNetworkManager> roomClient;

 private:
  template <class T>
  struct Slot;
  struct Slots;
  template <std::size_t I, class T>
  void SetSynced(T value);
  template <class T>
  void RunHook(std::uint64_t bit, const Slot<T>& slot, const T& oldValue);

  // Stages of the frame.
  void OwnerFrame();
  void SendWheelPoses();
  void CopyFrame();
  void FollowDriver();
  void PoseWheels(std::size_t first, float t);
  void UpdateFrameDisplacement();

  // A host's copy reads no state of its own: the hooks run for what differs from the template.
  void RunSpawnHooks();
  // Stages of the engine's start and of binding.
  void RemoveOffline();
  void BindOwnCar();
  void FindScene();

  // Helpers of the hooks.
  Upgradable* Parts() const;
  platform::Object* LedPart() const;
  // This client's user id, from the garage hub; 0 without one.
  int AccountId() const;
  bool IsOwnCarById() const;
  bool IsHost() const;
  // The number of paints of that kind under `under` that took the record; 0 when the record does not read.
  int ApplyPaint(PaintPartType kind, const std::string& text, platform::Object& under) const;
  void ApplyPaintKind(PaintPartType kind, const std::string& text);
  void ApplyPlacement();
  std::string DefaultWheels() const;
  // Whether this game has the wheel set a peer names; a set it lacks is not fitted.
  bool KnownWheelSet(const std::string& name) const;

  float state_rpm_ = 0;  // rpm, smoothed; the sound of a copy's engine
  bool state_throttle_ = false;
  std::uint64_t hooks_running_ = 0;  // bit per slot: its hook is running, so that a write back does not recurse
  glm::vec3 last_position_{0};
  glm::vec3 frame_displacement_{0};  // m the car moved in the last frame
};

}  // namespace talvyn
