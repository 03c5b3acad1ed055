#pragma once
// The room messages between the game and the room server, and the two records that go with them: NetPos, one
// pose of a networked car's wheel poses, and RoomInfo, one room of the web room list (which never travels on
// the room connection). Messages are plain values; their fields go on the wire in declaration order
// (lobby_codecs.h), so the order here is the wire's.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace talvyn {

struct NetPos {
  glm::vec3 position{0};
  glm::quat rotation{0, 0, 0, 0};  // a pose never written stays all zero on the wire
};

struct LobbyUtils {
  // --- Kinds of the general messages ---
  enum class MessageToServerKind : std::int32_t {
    ClientNeedPaintSettings = 0,
    ClientSendPaintSettings = 1,
    ClientSendChatMessageToServer = 2,
    ClientSendLockCommand = 3,
  };
  enum class MessageToClientKind : std::int32_t {
    SendPaintSettingsToServer = 0,
    SendPaintSettingsToClient = 1,
    RetranslateClientChatMessage = 2,
    ServerSendLockCommand = 3,
  };

  // --- From the game to the room server ---
  struct CreatePlayer {
    std::int32_t id = 0;  // the player's user id
    glm::vec3 pos{0};     // the chosen start point
    std::string prefab_name, upgrades, nick, wheels_name;
    std::int32_t led_controlller_mode = 0;
    std::string paint_body_setup, paint_chrome_setup, paint_rims_setup, paint_windows_setup, paint_shade_setup,
        paint_shade2_setup, paint_neon_setup, paint_ao_setup, paint_racer_setup;
  };
  struct DoorGetStatusToServer {
    std::int32_t doorId = 0, playerId = 0;
  };
  struct LockGetStatusToServer {
    std::int32_t lockId = 0, playerId = 0;
  };
  struct LockActionToServer {
    std::int32_t lockId = 0, actionPos = 0, playerId = 0;
  };
  struct PlayerNeedAllBonusPos {
    std::int32_t idTarget = 0;
  };
  struct PlayerGetBonusToServer {
    std::int32_t bonusNumber = 0, newBonusPos = 0;
  };
  struct PlayerGetChickenToServer {
    std::int32_t chickenId = 0;
  };
  struct TalvynMessageToServer {
    std::int32_t messsageKind = 0;  // a MessageToServerKind
    std::int32_t ClientId = 0;
    std::string value;
  };

  // --- From the room server to the game ---
  struct SetRoomTime {
    double roomTime = 0;  // s
  };
  struct PlayerGetBonusToClients {
    std::int32_t bonusNumber = 0, newBonusPos = 0;
  };
  struct AllBonusPos {
    glm::vec3 pos1{0}, pos2{0}, pos3{0};
  };
  struct PlayerHitChicken {
    glm::vec3 pos{0};
  };
  struct ChickenPosToClient {
    std::uint8_t id = 0;        // 0 to 2
    float x = 0, y = 0, z = 0;  // m
    float a = 0;                // degrees about the vertical
  };
  struct BallPosToClient {
    float x = 0, y = 0, z = 0;
  };
  struct DoorGetStatusToClient {
    std::int32_t doorId = 0, playerId = 0;
    bool isOpened = false;
  };
  struct LockGetStatusToClient {
    std::int32_t lockId = 0, actionPos = 0, playerId = 0;
  };
  struct LockActionToClient {
    std::int32_t lockId = 0, actionPos = 0, excludePlayerId = 0;
  };
  struct PlayerLeaveRoom {
    std::int32_t playerId = 0;
  };
  struct ServerStopping {
    std::string messageEN, messageRU;
  };
  struct TalvynMessageToClient {
    std::int32_t messsageKind = 0;  // a MessageToClientKind
    std::int32_t ClientId = 0;
    std::string value;
  };
  struct HitForce {
    std::int32_t idTarget = 0;
    glm::vec3 point{0}, force{0};
  };
  struct HitImpulse {
    std::int32_t idTarget = 0;
    glm::vec3 point{0}, velocity{0};
    std::int32_t mass = 0;
  };

  // Declared with their codecs; neither sent nor handled.
  struct NetImpulse {
    glm::vec3 impulse{0};
  };
  struct NetForce {
    glm::vec3 force{0};
  };

  // One room of the web room list.
  struct RoomInfo {
    int id = 0;
    std::string address;
    int port = 0;
    int players = 0;
    int maxPlayers = 0;
    int map = 0;  // index into the garage's online map list
    std::string roomName;
    std::string password;
    int version = 0;  // the game version times 100
  };
};

}  // namespace talvyn
