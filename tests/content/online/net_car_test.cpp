// The networked car on the game's real car templates: its state on the wire, the hooks that make another
// player's copy look like the owner's car, the wheel poses, and the car driven offline.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/cars/car_template.h"
#include "content/people/racer_figure.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "garage/led/led_controller.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_setup.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/wheels/kor_car_description.h"
#include "online/room/avatar3d.h"
#include "online/room/byte_utils.h"
#include "online/room/net_physic.h"
#include "online/room/net_player.h"
#include "online/room/user_avatar.h"
#include "online/web/room_player_objects.h"
#include "platform/log/log.h"
#include "platform/net/net_body_sync.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/wheel/wheel.h"
#include "world/hud/hud_links.h"

namespace talvyn {
namespace {

using platform::Object;

constexpr const char* kCar = "Uaz";
constexpr float kFrame = 0.02f;  // s

// std::byte does not convert to a number by itself; as plain bytes the message can be compared
// with a literal list.
std::vector<std::uint8_t> Bytes(const platform::NetWriter& out) {
  std::vector<std::uint8_t> bytes;
  for (std::byte b : out.bytes()) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

// The driver's suit: the racer paints under `object`, and the colour each piece is drawn in.
std::vector<Paint*> Suit(const Object& object) {
  // The `true` takes in inactive objects as well, so pieces that are hidden at the moment are
  // still found.
  std::vector<Paint*> suit;
  for (Paint* paint : object.GetComponentsInChildren<Paint>(true)) {
    if (paint->partType == PaintPartType::ptRacer) suit.push_back(paint);
  }
  return suit;
}
platform::Color Drawn(const Paint& piece) {
  return piece.GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetColor("_Color");
}

// The garage hub as the car asks it: whose device this is.
class Account : public platform::Component, public HudAccount {
 public:
  // Tests set `id` to say whose device this is; a car whose networked id equals it counts as the
  // device's own.
  int AccountId() const override { return id; }
  int id = 0;
};

// The wheel sets fitted, in order, as the wheel fitting reports them.
class FittedSets : public platform::log::Sink {
 public:
  void Receive(platform::log::Level, std::string_view line) override {
    // What follows the mark is kept as the set's name: a line ending in the mark and "mesh12" adds
    // "mesh12", and one that ends at the mark adds an empty name, which still counts as a fitting.
    constexpr std::string_view kMark = "InstallWheels</color>";
    if (const auto at = line.find(kMark); at != std::string_view::npos) {
      sets.emplace_back(line.substr(at + kMark.size()));
    }
  }
  std::vector<std::string> sets;
};

class NetCarTest : public ::testing::Test {
 protected:
  // The templates must be registered before a car is made, as must those of both name plates,
  // which a copy creates when its owner's id arrives. The world is online from the start; tests of
  // the offline car switch that off before they make one.
  NetCarTest() {
    content::RegisterCarTemplates(world);
    content::RegisterRacer(world);
    world.resources().AddTemplate(Avatar3D::kTemplate, [](Object& root) { root.AddComponent<Avatar3D>(); });
    world.resources().AddTemplate(UserAvatar::kTemplate, [](Object& root) { root.AddComponent<UserAvatar>(); });
    T4::SetOnline(true);
  }

  // A car as the library makes it on a client, before its state arrives.
  NetPlayer& Car() {
    // No frame has run when this returns. Tests that need the car started, with its wheels and
    // controller ready, run one frame themselves.
    Object* car = world.Instantiate(kCar);
    return *car->GetComponent<NetPlayer>();
  }
  // Hands `from`'s state to `to` as a state update would: in full, or the changes since the last send.
  static void Deliver(NetPlayer& from, NetPlayer& to, bool initial) {
    // Clearing the sender's dirty bits after writing makes the next partial delivery carry just
    // what changed since this one. The reader must end exactly at the last byte: a value left over
    // or read twice would mean that the two sides disagree on the layout.
    platform::NetWriter out;
    from.OnSerialize(out, initial);
    from.ClearAllDirtyBits();
    platform::NetReader in(out.bytes());
    to.OnDeserialize(in, initial);
    EXPECT_TRUE(in.atEnd());
  }
  void Run(float seconds) {
    // The small margin keeps rounding in the summed time from adding a frame: 0.26 s is 13 frames
    // of 0.02 s, not 14.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
  }
  static Upgradable& Parts(NetPlayer& car) {
    return *car.transform().Find("Upgradable")->object().GetComponent<Upgradable>();
  }
  // Cars made from the same template list their parts in the same order, so a part's index on one
  // car names the same part on another.
  static std::vector<Upgrade*> PartList(NetPlayer& car) {
    return Parts(car).object().GetComponentsInChildren<Upgrade>(true);
  }

  // The world is declared before the scope that refers to it, so it is built first and destroyed
  // last. The scope stands by the time the constructor's body calls the static helpers.
  platform::World world{{.fixedDeltaTime = kFrame}};
  GameScope scope{world};
};

// A partial update opens with an eight-byte mask, lowest byte first. The third byte is 0x02, which
// is 0x20000 or bit 17: the last of the eighteen slots counted from 0. The value itself follows in
// one byte.
TEST_F(NetCarTest, AStateByteAloneIsItsMaskAndTheByte) {
  NetPlayer& car = Car();
  car.ClearAllDirtyBits();
  car.Networkbyte_state(0xC8);
  car.Networkbyte_state(0xC8);  // the same value again marks nothing more
  EXPECT_EQ(car.syncVarDirtyBits(), NetPlayer::kByteStateBit);
  platform::NetWriter out;
  car.OnSerialize(out, false);
  EXPECT_EQ(Bytes(out), (std::vector<std::uint8_t>{0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8}));
}

// A full state has no mask: six values, eight paint texts, three placement numbers and the state
// byte follow one another. The order is part of the wire format, so moving a slot means changing
// writer, reader and this list together.
TEST_F(NetCarTest, TheFullStateCarriesAllEighteenInSlotOrder) {
  NetPlayer& car = Car();
  car.Networkid(42);
  car.Networknick("Ann");
  car.NetworkuseSpacers(true);
  car.Networkwheels_name("w");
  car.Networkustring(",p");
  car.Networkled_controller_mode(3);
  const std::string paints[] = {"rims", "body", "chrome", "windows", "shade1", "shade2", "neon", "racer"};
  // Each paint text is its own kind, "rims" in paint_rims_setup and so on, so two swapped slots
  // show up when they are read back.
  for (const std::string& kind : paints) car.SetPaintSyncedString("paint_" + kind + "_setup", kind);
  car.SetPlacement(0.01f, 0.02f, 0.03f);
  car.Networkbyte_state(0x20);

  platform::NetWriter out;
  car.OnSerialize(out, true);
  platform::NetReader in(out.bytes());
  EXPECT_EQ(in.ReadInt(), 42);
  EXPECT_EQ(in.ReadString(), "Ann");
  EXPECT_TRUE(in.ReadBool());
  EXPECT_EQ(in.ReadString(), "w");
  EXPECT_EQ(in.ReadString(), ",p");
  EXPECT_EQ(in.ReadInt(), 3);
  for (const std::string& kind : paints) EXPECT_EQ(in.ReadString(), kind);
  EXPECT_FLOAT_EQ(in.ReadFloat(), 0.01f);
  EXPECT_FLOAT_EQ(in.ReadFloat(), 0.02f);
  EXPECT_FLOAT_EQ(in.ReadFloat(), 0.03f);
  EXPECT_EQ(in.ReadByte(), 0x20);
  EXPECT_TRUE(in.atEnd());
}

// The order of the hooks matters here. The spacers' hook fits wheels before the name has arrived,
// and the name's hook then fits the named set over them, so a full state with both gives two
// fittings.
TEST_F(NetCarTest, ACopyFitsTheOwnSetForTheSpacersThenTheNamedSetAndNothingForRepeats) {
  NetPlayer& owner = Car();
  NetPlayer& copy = Car();
  const std::string own = copy.GetComponent<KorCarDescription>()->default_wheels;
  owner.NetworkuseSpacers(true);
  owner.Networkwheels_name("mesh12");
  FittedSets fitted;
  {
    // The sink listens inside this block alone, so each list holds the fittings of one delivery.
    platform::log::ScopedSink listen(fitted);
    Deliver(owner, copy, true);
  }
  // The spacers' hook runs first and sees no wheel set yet: the car's own.
  EXPECT_EQ(fitted.sets, (std::vector<std::string>{"", "mesh12"}));
  EXPECT_EQ(Parts(copy).useSpacers, 1);

  fitted.sets.clear();
  {
    platform::log::ScopedSink listen(fitted);
    // The setters mark nothing when the value is unchanged, so the bits are set by hand to put the
    // same values on the wire again. The copy has to notice the repeat itself.
    owner.SetSyncVarDirtyBit(NetPlayer::kUseSpacersBit | NetPlayer::kWheelsNameBit);
    Deliver(owner, copy, false);  // the same values again
  }
  EXPECT_TRUE(fitted.sets.empty());

  // A name of one character is the car's own set; the parts' record of the fitted set is cleared.
  Parts(copy).installed_wheel_name = "b";
  {
    platform::log::ScopedSink listen(fitted);
    owner.Networkwheels_name("x");
    Deliver(owner, copy, false);
  }
  EXPECT_EQ(fitted.sets, (std::vector<std::string>{own}));
  EXPECT_EQ(Parts(copy).installed_wheel_name, "");

  // A set this game does not have is not fitted (and logs no missing template).
  fitted.sets.clear();
  {
    platform::log::ScopedSink listen(fitted);
    owner.Networkwheels_name("from_a_newer_game");
    Deliver(owner, copy, false);
  }
  EXPECT_TRUE(fitted.sets.empty());
}

// The id decides how a copy treats what it receives. Equal to the garage's account, 7, the car is
// the device's own and takes no parts from the wire; with 8 it is another player's, becomes a
// shadow, puts on the parts and gets a name plate.
TEST_F(NetCarTest, PartsArriveOnOtherPlayersCopiesOnlyAndAreNeverTakenOff) {
  world.CreateObject("garage").AddComponent<Account>().id = 7;
  NetPlayer& owner = Car();
  NetPlayer& mine = Car();    // this device's own car
  NetPlayer& theirs = Car();  // another player's
  const std::vector<Upgrade*> parts = PartList(theirs);
  ASSERT_GE(parts.size(), 2u);
  const std::string first = parts[0]->object().name(), second = parts[1]->object().name();

  owner.Networkid(7);
  owner.Networkustring("," + first);
  Deliver(owner, mine, true);
  EXPECT_FALSE(PartList(mine)[0]->installed);
  EXPECT_FALSE(mine.netshadow);
  EXPECT_EQ(mine.object().name(), "car_7");

  // The same sender now stands for another player. The state is sent in full, so the parts text
  // set above goes along with the new id.
  owner.Networkid(8);
  Deliver(owner, theirs, true);
  EXPECT_TRUE(parts[0]->installed);
  EXPECT_TRUE(theirs.netshadow);
  EXPECT_EQ(theirs.object().name(), "car_8");
  ASSERT_TRUE(theirs.avatar);
  EXPECT_EQ(theirs.avatar->name(), "avatar3d_8");
  EXPECT_FALSE(mine.avatar);  // the own car carries no plate

  owner.Networkustring("," + second);  // a later text without the first part
  // The text now names the second part alone. Installing adds to what is there, so the first part
  // stays on.
  Deliver(owner, theirs, false);
  EXPECT_TRUE(parts[0]->installed);
  EXPECT_TRUE(parts[1]->installed);
}

TEST_F(NetCarTest, TheLedProgramChangesOnlyACarWithTheLedPart) {
  NetPlayer& owner = Car();
  NetPlayer& with = Car();
  NetPlayer& without = Car();
  platform::Transform* holder = without.transform().Find("Upgradable");
  // The part is taken off before the state arrives, to show below that a program number for a
  // missing part neither fails nor creates the part.
  if (platform::Transform* led = holder->Find(LEDController::kPartName)) world.DestroyImmediate(led->object());
  platform::Transform* led = with.transform().Find("Upgradable")->Find(LEDController::kPartName);
  ASSERT_NE(led, nullptr) << kCar << " takes the LED part";

  owner.Networkled_controller_mode(2);
  Deliver(owner, with, true);
  Deliver(owner, without, true);
  EXPECT_EQ(led->object().GetComponent<LEDController>()->mode, 2);
  EXPECT_EQ(holder->Find(LEDController::kPartName), nullptr);
  EXPECT_TRUE(without.object().GetComponentsInChildren<LEDController>(true).empty());
}

TEST_F(NetCarTest, PlacementThatIsNotANumberIsDropped) {
  NetPlayer& owner = Car();
  NetPlayer& copy = Car();
  // The three numbers are judged one by one: the good first one is kept, while the other two leave
  // the copy at its starting 0.
  owner.SetPlacement(0.02f, NAN, INFINITY);
  Deliver(owner, copy, true);
  EXPECT_FLOAT_EQ(copy.et, 0.02f);
  EXPECT_EQ(copy.front_sh, 0);
  EXPECT_EQ(copy.rear_sh, 0);
}

// The five poses keep their places while the driver is out: 0 is where he stands, 1 tells how he
// walks, 2 and 3 remain the rear wheels, and 4 is left at zero. A copy reads them by the same
// places, so both sides must change together.
TEST_F(NetCarTest, WithTheDriverOutTheOwnerSendsHimInPlaceOfTheFrontWheels) {
  NetPlayer& car = Car();
  Run(kFrame);
  car.netshadow = false;  // the own car, as binding leaves it
  AxisCarController& controller = *car.GetComponent<AxisCarController>();
  controller.ShowRacer(true);
  ASSERT_TRUE(controller.tr_racer);
  Run(0.3f);  // past one send interval

  ASSERT_EQ(car.wheels.size(), 4u);
  ASSERT_EQ(car.wheelsPos.size(), 5u);
  const platform::Transform& driver = *controller.tr_racer;
  EXPECT_LT(glm::distance(car.wheelsPos[0].position, driver.position()), 0.05f);
  // glm::quat takes w first, so this is no rotation at all. With a zero position beside it, it
  // says that he is standing still.
  EXPECT_EQ(car.wheelsPos[1].rotation, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(car.wheelsPos[1].position.x, 0);
  for (std::size_t k = 2; k < 4; ++k) {
    EXPECT_EQ(car.wheelsPos[k].position, car.wheels[k]->wheelOnlinePos) << k;
  }
  EXPECT_EQ(car.wheelsPos[4].position, glm::vec3(0));
  // Four zeros are not a rotation, unlike the identity in place 1; the unused place is plainly
  // blank.
  EXPECT_EQ(car.wheelsPos[4].rotation, glm::quat(0, 0, 0, 0));
}

TEST_F(NetCarTest, ACopyEasesEachWheelToTheNewestPoseOverOneIntervalAndHoldsItWhenLate) {
  NetPlayer& copy = Car();
  Run(kFrame);
  ASSERT_TRUE(copy.netshadow && copy.online_game);
  auto poses = [](glm::vec3 at, float spin_degrees) {
    const glm::quat spin = glm::angleAxis(glm::radians(spin_degrees), glm::vec3(1, 0, 0));
    return std::vector<NetPos>(5, NetPos{at, spin});
  };
  // The first poses get more than a full interval, 13 frames or 0.26 s against 0.25 s, so that the
  // next easing starts from a settled height of 0.3 and no spin.
  copy.RpcSetWheelsPos(0, poses({0, 0.3f, 0}, 0));
  Run(0.26f);
  copy.RpcSetWheelsPos(0, poses({0, 0.5f, 0}, 90));
  const platform::Transform& model = *copy.wheels[0]->modelTransform;
  // Six frames are 0.12 s, or 48% of the interval: the height is about 0.3 + 0.48 * 0.2 = 0.396
  // and the spin about 43 degrees, both inside the margins below.
  Run(0.12f);
  EXPECT_NEAR(model.localPosition().y, 0.4f, 0.01f);  // half way, a frame either side
  EXPECT_NEAR(glm::degrees(glm::angle(model.localRotation())), 45, 5);
  // This makes 0.26 s since the second poses, past the interval, so the wheel has arrived. It must
  // then stay there and not run on beyond the last pose it was sent.
  Run(0.14f);
  EXPECT_FLOAT_EQ(model.localPosition().y, 0.5f);
  Run(1);  // the next poses are late
  EXPECT_FLOAT_EQ(model.localPosition().y, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(model.localRotation())), 90, 0.5f);
}

TEST_F(NetCarTest, ACopysDriverGetsOutBesideTheCarAndFollowsHisSentPoseOnlyAfterHalfASecond) {
  NetPlayer& owner = Car();
  NetPlayer& copy = Car();
  Run(kFrame);
  owner.Networkbyte_state(ByteUtils::kPlayerOutBit);
  Deliver(owner, copy, false);
  // The byte's arrival alone does not put the driver out; the copy acts on it in its next frame.
  Run(kFrame);
  AxisCarController& controller = *copy.GetComponent<AxisCarController>();
  ASSERT_TRUE(controller.racerOut);
  ASSERT_TRUE(controller.tr_racer);
  const glm::vec3 beside = controller.tr_racer->position();
  EXPECT_LT(glm::distance(beside, controller.getPos0()), 0.01f);

  std::vector<NetPos> poses(5);
  // The target is ten metres from where he stands, far enough to tell waiting from moving without
  // a fine margin.
  poses[0] = {beside + glm::vec3(0, 0, 10), glm::quat(1, 0, 0, 0)};
  poses[1] = {{0, 0, 1}, glm::quat(1, 0, 0, 0)};  // walking
  copy.RpcSetWheelsPos(0, poses);
  // About 0.42 s have passed since he got out, still short of the half second; the next run takes
  // it to about 0.92 s.
  Run(0.4f);
  EXPECT_LT(glm::distance(controller.tr_racer->position(), beside), 0.01f);  // still standing where he got out
  Run(0.5f);
  EXPECT_GT(glm::distance(controller.tr_racer->position(), beside), 1.0f);
  // He set out ten metres from the sent pose, so any smaller distance shows that he went towards
  // it.
  EXPECT_LT(glm::distance(controller.tr_racer->position(), poses[0].position), 10);
}

// The seated figure and the one on foot are separate objects. Unless the first is hidden while the
// second is out, the same driver is seen twice.
TEST_F(NetCarTest, ACopysSeatedFigureBehindSeeThroughWindowsHidesWhileHisDriverIsOut) {
  NetPlayer& owner = Car();
  NetPlayer& copy = Car();
  owner.Networkid(7);
  Deliver(owner, copy, false);
  auto& seated = *copy.transform().Find("racer")->object().GetComponent<platform::MeshRenderer>();
  Run(kFrame);
  EXPECT_TRUE(seated.enabled());

  owner.Networkbyte_state(ByteUtils::kPlayerOutBit);
  Deliver(owner, copy, false);
  Run(kFrame);
  EXPECT_FALSE(seated.enabled());

  owner.Networkbyte_state(0);
  Deliver(owner, copy, false);
  Run(kFrame);
  EXPECT_TRUE(seated.enabled());
}

TEST_F(NetCarTest, ACopysNamePlateFollowsHisDriverOnFootAndTheCarAgainOnceHeIsBackIn) {
  for (const bool flat : {false, true}) {
    // The two passes share one world and plates are named after their owner, so each pass takes an
    // id of its own.
    const int owner_id = flat ? 9 : 8;
    // The setting picks the kind of plate and is read when the plate is made, so it must be in
    // place before the id is delivered.
    world.settings().SetInt("ava2D", flat ? 1 : 0);
    NetPlayer& owner = Car();
    NetPlayer& copy = Car();
    owner.Networkid(owner_id);
    Deliver(owner, copy, true);
    Run(kFrame);
    const std::string plateName = room_objects::Name(flat ? room_objects::kPlate : room_objects::kPlate3D, owner_id);
    // A missing plate compares as an empty name, so the test stops here with a message and does
    // not go on to use a null avatar.
    ASSERT_EQ(copy.avatar ? copy.avatar->name() : "", plateName);
    auto followed = [&]() -> const platform::Transform* {
      if (flat) return copy.avatar->GetComponent<UserAvatar>()->carpos.get();
      return copy.avatar->GetComponent<Avatar3D>()->carpos.get();
    };
    EXPECT_EQ(followed(), &copy.transform()) << plateName;

    owner.Networkbyte_state(ByteUtils::kPlayerOutBit);
    Deliver(owner, copy, false);
    Run(kFrame);
    const AxisCarController& controller = *copy.GetComponent<AxisCarController>();
    ASSERT_TRUE(controller.tr_racer);
    EXPECT_EQ(followed(), controller.tr_racer.get()) << plateName;

    owner.Networkbyte_state(0);
    Deliver(owner, copy, false);
    Run(kFrame);
    // The figure on foot is gone once he is back in, so the plate has to be handed back to the car
    // or it would have nothing to follow.
    EXPECT_FALSE(controller.tr_racer);
    EXPECT_EQ(followed(), &copy.transform()) << plateName;
  }
}

TEST_F(NetCarTest, TheSuitPaintedInTheGarageIsStoredAndWornByTheNextDriverAndInTheCabin) {
  // Offline the painted suit goes through the device's own settings: saved under the car's name,
  // then read by the next figure made for the same car model.
  T4::SetOnline(false);
  constexpr platform::Color kBlue{0, 0, 1, 1};
  Object& car = *world.Instantiate(kCar);
  AxisCarController& controller = *car.GetComponent<AxisCarController>();
  Run(kFrame);
  controller.ShowRacer(true);
  Run(kFrame);
  ASSERT_TRUE(controller.tr_racer);
  const std::vector<Paint*> suit = Suit(controller.tr_racer->object());
  ASSERT_GE(suit.size(), 9u) << "the torso, both arms and both legs";
  for (Paint* piece : suit) {  // as the paint page colours a part
    // The three calls build on one another: the colour is set, then drawn on the piece, then
    // stored. The pieces share one stored entry, so they all save the same value.
    piece->MaterialSetColor("_Color", kBlue);
    piece->PaintMesh();
    piece->Save();
  }
  // The colour is stored as red, green, blue and alpha in two hex digits each: blue 1 and alpha 1
  // give FF in the last two pairs.
  EXPECT_EQ(world.plainSettings().GetString("Uaz_racer_Color", ""), "0000FFFF");
  EXPECT_EQ(world.plainSettings().GetString("Uaz_racer_type", ""), "ctRacer");
  for (Paint* piece : suit) EXPECT_EQ(Drawn(*piece), kBlue) << piece->transform().parent()->object().name();

  controller.ShowRacer(false);
  Object& next = *world.Instantiate(kCar);
  AxisCarController& nextController = *next.GetComponent<AxisCarController>();
  Run(kFrame);
  nextController.ShowRacer(true);
  Run(kFrame);
  for (Paint* piece : Suit(nextController.tr_racer->object())) EXPECT_EQ(Drawn(*piece), kBlue);
  // Four pieces are found under the car although its driver is out with a whole suit, so the
  // figure on foot is not a child of the car and has to be searched through tr_racer.
  const std::vector<Paint*> sleeves = Suit(next);
  ASSERT_EQ(sleeves.size(), 4u) << "both arms of the driver at the wheel";
  nextController.RefreshHands(true);
  Run(kFrame);
  for (Paint* sleeve : sleeves) EXPECT_EQ(Drawn(*sleeve), kBlue);
}

TEST_F(NetCarTest, ACopysDriverGetsOutInTheSuitItsOwnerPublished) {
  PaintSetup green{.partType = static_cast<int>(PaintPartType::ptRacer),
                   .paintType = "ctRacer",
                   .material_name = "Racer",
                   .color = T4::ColorToInt({0, 1, 0, 1})};
  NetPlayer& owner = Car();
  NetPlayer& copy = Car();
  // The suit arrives while there is no figure on foot to wear it. The copy must hold on to it
  // until the driver gets out and dress him then.
  owner.Networkpaint_racer_setup(green.ToJson());
  Deliver(owner, copy, true);
  Run(kFrame);
  owner.Networkbyte_state(ByteUtils::kPlayerOutBit);
  Deliver(owner, copy, false);
  Run(kFrame);
  const AxisCarController& controller = *copy.GetComponent<AxisCarController>();
  ASSERT_TRUE(controller.tr_racer);
  const std::vector<Paint*> suit = Suit(controller.tr_racer->object());
  ASSERT_FALSE(suit.empty());
  for (Paint* piece : suit) EXPECT_EQ(Drawn(*piece), platform::Color(0, 1, 0, 1));
  EXPECT_TRUE(world.plainSettings().GetString("Uaz_racer_Color", "").empty()) << "another's suit is never stored";

  green.color = T4::ColorToInt({1, 1, 0, 1});  // repainted while he is out
  owner.Networkpaint_racer_setup(green.ToJson());
  // No frame runs between this delivery and the check, so the figure already outside is repainted
  // by the arrival itself.
  Deliver(owner, copy, false);
  for (Paint* piece : suit) EXPECT_EQ(Drawn(*piece), platform::Color(1, 1, 0, 1));
}

TEST(CaliperTurn, FollowsTheSteeringNotTheSpinAndFacesOutOnTheLeft) {
  for (float steer : {0.0f, 20.0f, -35.0f}) {
    for (float spin : {0.0f, 75.0f, 160.0f}) {
      const glm::quat steering = glm::angleAxis(glm::radians(steer), glm::vec3(0, 1, 0));
      // The spin is applied first, about the axle, and the steering after it. The caliper's turn
      // has to recover the steering from this product whatever the spin.
      const glm::quat wheel = steering * glm::angleAxis(glm::radians(spin), glm::vec3(1, 0, 0));
      const glm::quat right = NetPlayer::yRotation(1, wheel);
      const glm::quat left = NetPlayer::yRotation(-1, wheel);
      const glm::quat half_turn = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
      // A quaternion and its negative are the same rotation, so the dot product is compared by
      // size: 1 means equal turns. The left side is compared with the steering plus a half turn
      // about the vertical.
      EXPECT_NEAR(std::abs(glm::dot(right, steering)), 1, 1e-5f) << steer << " " << spin;
      EXPECT_NEAR(std::abs(glm::dot(left, steering * half_turn)), 1, 1e-5f) << steer << " " << spin;
    }
  }
}

TEST_F(NetCarTest, OfflineTheCarDropsItsNetworkPartsAndDrivesAsBefore) {
  T4::SetOnline(false);
  Object& car = *world.Instantiate(kCar);
  // The part has to be there at first, or finding it gone after two frames would prove nothing.
  ASSERT_NE(car.GetComponent<NetPlayer>(), nullptr);
  Run(2 * kFrame);
  EXPECT_EQ(car.GetComponent<NetPlayer>(), nullptr);
  EXPECT_EQ(car.GetComponent<platform::NetIdentity>(), nullptr);
  EXPECT_EQ(car.GetComponent<platform::NetBodySync>(), nullptr);
  EXPECT_FALSE(car.GetComponent<AxisCarController>()->netshadow);
  // The wheels carry a shadow mark of their own; left set on one of them, it would contradict a
  // car that drives itself.
  for (Wheel* wheel : car.GetComponentsInChildren<Wheel>()) EXPECT_FALSE(wheel->netshadow);
}

}  // namespace
}  // namespace talvyn
