/*
 * Runs one on-screen element from set-up to touch. LoadElement finds the owning HUD, sizes and
 * places the element from its scheme entry, then does what its kind needs, such as choosing a
 * steering mode or loading the gate's handle. Pointer events become actions or one-shot commands
 * on the HUD, FixedUpdate repeats a held press, and Update paints the fade. Touches and painting
 * hang on two switches: the element's own active flag and the active number of the HUD.
 */
#include "world/hud/control_event_handler.h"

#include "core/ads/kor_ads.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/input_field.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/hud/control.h"
#include "world/hud/hud_formulas.h"
#include "world/hud/hud_links.h"

namespace talvyn {

namespace {

using ActionType = Control::ControlActionType;

constexpr glm::vec2 kScreenDefSize{806, 476};
constexpr glm::vec2 kGateSlits{0.72f, 0.775f};  // the slots' spacing as shares of the gate picture
constexpr float kDefaultTransparency = 0.3f;
constexpr float kChatRefill = 0.5f;     // of the chat's cool-down picture per second: 2 s
constexpr float kChatOpenFill = 0.99f;  // the input opens once the picture is this full
constexpr glm::vec3 kOffScreen{-10000, -10000, 0};

platform::Color WithAlpha(platform::Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

// These two kinds only set a mode on the car when loaded, so Awake looks up no image for them and
// Update has nothing to paint.
bool HasNoPicture(ceType kind) { return kind == ceType::ceTilt || kind == ceType::ceAutomaticGearbox; }

}  // namespace

// False until a HUD is linked, which also guards the uses of c that follow this test.
bool ControlEventHandler::HudActive() const { return c && c->active == 1; }

// --- Wake and start ---

void ControlEventHandler::Awake() {
  // LoadElement may get here first. A second run would take the already zoomed size for the
  // starting size.
  if (awake) return;
  small_sizes = world().settings().GetInt("small_elements", 0);
  ScreenDefSize = kScreenDefSize;
  if (eType == ceType::ceChat) {
    platform::Transform* front = transform().Find("imChatFront");
    image = front ? front->object().GetComponent<platform::Image>() : nullptr;
    chatBackImage = GetComponent<platform::Image>();
  } else if (!HasNoPicture(eType)) {
    image = GetComponent<platform::Image>();
    if (image) image->color = WhiteColor;
  }
  rt = &platform::RectTransform::Of(object());
  startSizeDelta = rt->sizeDelta();
  auto* canvas = object().GetComponentInParent<platform::Canvas>();
  // A size of 100 under a root canvas scaled by 2 gives 200; without a canvas the factor is 1.
  defSize = startSizeDelta * (canvas ? canvas->rootCanvas().scaleFactor() : 1.0f);
  zoom = small_sizes == 1 ? kSmallZoom : 1;
  if (eType == ceType::ceGearboxAll) slits = kGateSlits * zoom;
  awake = true;
}

void ControlEventHandler::Start() {
  TransparentColor = {0, 0, 0, 0};
  WhiteColor = {1, 1, 1, 0};
  BlackColor = {1, 1, 1, kDefaultTransparency};
  // The gate replaces the size from Awake with that of its drawn rectangle; rt is null if Awake
  // has not run.
  if (eType == ceType::ceGearboxAll && rt) defSize = rt->PixelAdjustedRect().size();
  if (eType == ceType::ceManControl) downPos.clear();
}

// --- Set-up from the scheme ---

void ControlEventHandler::LoadElement() {
  // Read again because Awake runs only once and the setting may have changed since.
  small_sizes = world().settings().GetInt("small_elements", 0);
  if (!awake) Awake();
  const bool handle = eType == ceType::ceGearBoxHandle;
  platform::Transform* parent = transform().parent();
  platform::Transform* grandparent = parent ? parent->parent() : nullptr;
  cs = grandparent ? grandparent->object().GetComponent<platform::CanvasScaler>() : nullptr;
  // The gate's handle sits one level deeper than the other elements, so its HUD is the
  // grandparent. For the others the grandparent is the canvas whose size goes into rr.
  platform::Transform* hud = handle ? grandparent : parent;
  c = hud ? hud->object().GetComponent<Control>() : nullptr;
  auto* canvas_rect = grandparent ? grandparent->object().GetComponent<platform::RectTransform>() : nullptr;
  rr = canvas_rect ? canvas_rect->rect().size() : glm::vec2(0);
  load_time = static_cast<float>(world().time().time);
  zoom = small_sizes == 1 ? kSmallZoom : 1;
  if (const ControlScheme* scheme = c ? c->ActiveScheme() : nullptr) {
    for (const ControlElement& entry : scheme->element) {
      // The loop does not stop at a match: if a scheme lists a kind twice, the last entry decides
      // the place.
      if (entry.type != eType) continue;
      // A stored opacity of 0 counts as unset and becomes 0.3.
      transparency = c->opacity != 0 ? c->opacity : kDefaultTransparency;
      // Scaled from the size kept by Awake, so loading again does not apply the zoom twice.
      rt->SetSizeDelta(zoom * startSizeDelta);
      if (!handle) Place(entry);
      active = true;
    }
  }
  BlackColor = {1, 1, 1, transparency};
  // Follows the loop because it may override active and transparency, and precedes AcceptTouches,
  // which needs the final flag.
  if (eType == ceType::ceEvacuate) SetUpEvacuation();
  AcceptTouches();
  if (!active) return;
  SetUpKind();
}

void ControlEventHandler::Place(const ControlElement& entry) {
  // The entry's width and height carry the pivot, while x and y are shares of the canvas: x = 0.1
  // on a canvas 800 wide is an offset of 80.
  rt->SetPivot({entry.position.width, entry.position.height});
  const glm::vec2 offset = rr * glm::vec2(entry.position.x, entry.position.y);
  if (!entry.Anchor) {
    rt->SetAnchoredPosition(offset);
    return;
  }
  // Corners run bottom-left, top-left, top-right, bottom-right.
  const std::array<glm::vec3, 4> corners = entry.Anchor->GetWorldCorners();
  int corner = -1;
  if (entry.AnchorPos == ControlElement::kBottomLeft) corner = 0;
  if (entry.AnchorPos == ControlElement::kTopLeft) corner = 1;
  if (entry.AnchorPos == ControlElement::kTopRight) corner = 2;
  if (entry.AnchorPos == ControlElement::kBottomRight) corner = 3;
  // An unknown corner name leaves the element where it was, with only its pivot changed.
  if (corner < 0) return;
  const glm::vec3 at = corners[static_cast<std::size_t>(corner)];
  transform().SetPosition({at.x + offset.x, at.y + offset.y, 0});
}

void ControlEventHandler::SetUpEvacuation() {
  platform::log::Info("ControlElement.ceType.ceEvacuate is loading.1");
  // Online the element stays as the scheme set it, since evacuation then needs no video.
  if (!c || c->online) return;
  platform::World& w = world();
  if (w.settings().GetInt("ActiveVersion", 0) != 0) {
    if (auto* level = w.Find<HudLevel>("GameControl")) level->SetEvacuateButton(*this);
  }
  // Off unless a rewarded video is loaded; without an ads object it stays off and invisible.
  active = false;
  transparency = 0;
  if (auto* ads = w.Find<KorAds>(KorAds::kObjectName)) {
    active = ads->RewardedIsLoaded();
    transparency = active ? c->opacity : 0;
    platform::log::Info("ControlElement.ceType.ceEvacuate is loading.2, active = {}", active ? "True" : "False");
  }
}

void ControlEventHandler::SetUpKind() {
  switch (eType) {
    case ceType::ceRule:
      SetUpWheel();
      break;
    case ceType::ceTilt:
      // Tilt and the left and right buttons each write the car's steering mode as they load, so if
      // a scheme lists both, the later entry decides.
      c->SetHyroSteering();
      break;
    case ceType::ceLeft:
    case ceType::ceRight:
      c->SetButtonsSteering();
      break;
    case ceType::ceGearboxAll:
      if (transform().childCount() > 0) {
        // The first child is taken for the handle, so the order of the gate's children matters.
        platform::Object& child = transform().child(0).object();
        rt_handle = &platform::RectTransform::Of(child);
        if (auto* handle = child.GetComponent<ControlEventHandler>()) handle->LoadElement();
        child.SetActive(true);
      }
      break;
    case ceType::ceAutomaticGearbox:
      c->SetAutoGearbox();
      break;
    case ceType::ceIgnitionKey:
      if (c->dt && c->dt->electric) object().SetActive(false);
      break;
    case ceType::ceChat:
      object().SetActive(c->online);
      break;
    default:
      break;
  }
}

void ControlEventHandler::SetActive(bool bActive, float newTransparency) {
  active = bActive;
  // Stands ahead of the image test, so that an element without an image still updates whether it
  // takes touches.
  AcceptTouches();
  if (!image) return;
  // Zero keeps the present transparency; the HUD's mode switch passes it.
  if (newTransparency > 0) transparency = newTransparency;
  // The evacuation element rests invisible while no video is ready; shown later, it takes the HUD's opacity
  // so that it can be seen.
  if (bActive && transparency <= 0 && c) transparency = c->opacity > 0 ? c->opacity : kDefaultTransparency;
  // Switching off leaves the colour alone, and the next Update clears it.
  if (bActive) image->color = {1, 1, 1, transparency};
}

void ControlEventHandler::AcceptTouches() {
  // An inactive element lets touches through to whatever lies under it; the gate's handle passes them to
  // the gate.
  if (auto* own = GetComponent<platform::Image>()) own->raycastTarget = active && eType != ceType::ceGearBoxHandle;
}

void ControlEventHandler::HideElement() { transform().SetPosition(kOffScreen); }

void ControlEventHandler::UpdateImageTransparency() {
  if (image) image->color = {1, 1, 1, transparency};
}

bool ControlEventHandler::GetPositionOnImage01(const platform::Image& picture, glm::vec2 screen_point, glm::vec2& out) {
  return picture.ScreenPointToPicture01(screen_point, out);
}

// --- Pointer events ---

void ControlEventHandler::OnPointerDown(const platform::PointerEventData& event) {
  if (!active || !HudActive()) return;
  if (image) image->color = WithAlpha(kPressedTint, image->color.a);
  pressed = true;
  // For a held kind such as the handbrake this writes off; the write that turns it on comes from
  // FixedUpdate.
  c->CallAction(eType, ActionType::caDown);
  if (eType == ceType::ceRule) wheelPrevAngle = ScaledFingerAngle(event.position);
  if (eType == ceType::ceGearboxAll) GrabGate(event.position);
}

void ControlEventHandler::OnPointerUp(const platform::PointerEventData& event) {
  if (!active) return;
  // RunPointerUpCommand has no case for this kind, so going on below does not leave a second time.
  if (eType == ceType::ceExit) {
    // Leaving works even while the HUD as a whole is switched off.
    pressed = false;
    if (c) c->ExitGame();
  }
  if (!HudActive()) return;
  if (image) image->color = WithAlpha(platform::kWhite, image->color.a);
  pressed = false;
  // The release reaches the car before any one-shot command runs.
  c->CallAction(eType, ActionType::caUp);
  if (eType == ceType::ceGearboxAll) DropGate(event.position);
  RunPointerUpCommand();
}

void ControlEventHandler::RunPointerUpCommand() {
  switch (eType) {
    case ceType::ceRule:
      c->StopSteer();
      break;
    case ceType::ceCamera:
      if (c->cam) c->cam->NeedSwitchView = true;
      break;
    case ceType::ceLight:
      c->SwitchLight();
      break;
    case ceType::ceGearBoxUp:
      c->SwitchGear(1);
      break;
    case ceType::ceGearBoxDown:
      c->SwitchGear(-1);
      break;
    case ceType::ceIgnitionKey:
      c->CallAction(ceType::ceIgnitionKey, ActionType::caUp);
      break;
    case ceType::ceEvacuate:
      c->Evacuate();
      break;
    case ceType::ceCarExit:
    case ceType::ceCarEnter:
      c->RacerSwitch();
      break;
    default:
      break;
  }
}

void ControlEventHandler::OnDrag(const platform::PointerEventData& event) {
  if (!active) return;
  glm::vec2 relative{0};
  // Without an image the point stays zero, and so does dx.
  if (image) GetPositionOnImage01(*image, event.position, relative);
  dx = relative.x;
  if (eType == ceType::ceRule) DragWheel(event.position);
  if (eType == ceType::ceGearboxAll && dragGear) ShowHandlePos(relative);
  // The on-foot area reads its fingers on the physics steps; its drag writes nothing.
}

// --- Every frame: the fade ---

void ControlEventHandler::Update() {
  if (!active || !HudActive()) {
    if (image) image->color = TransparentColor;
    if (chatBackImage) chatBackImage->color = TransparentColor;
    return;
  }
  if (HasNoPicture(eType) || eType == ceType::ceManControl) return;
  // Fade goes first, because PaintChat copies the alpha it leaves in the image.
  Fade();
  if (eType == ceType::ceRule) WheelFrame();
  if (eType == ceType::ceChat) PaintChat();
}

void ControlEventHandler::Fade() {
  if (!image) return;
  const float t = static_cast<float>(world().time().time) - load_time;
  const std::optional<float> alpha = hud::FadeAlpha(t, transparency);
  // No value means there is nothing to write, and the colour set elsewhere stays.
  if (!alpha) return;
  // Red and blue take the tint's red while green stays full, so an element pressed during the fade
  // keeps its tint.
  const float g = pressed ? kPressedTint.r : 1;
  image->color = {g, 1, g, *alpha};
}

void ControlEventHandler::PaintChat() {
  if (!image) return;
  if (chatBackImage) chatBackImage->color = {0, 0, 0, image->color.a};
  // One second after the last entry the picture is half full, and the input opens after 1.98 s.
  // Activation sets the same time, so the input also waits after the HUD wakes.
  const float since = static_cast<float>(world().time().time) - c->lastChatEnterTime;
  image->SetFillAmount(since * kChatRefill);
  if (chatBackImage) chatBackImage->SetFillAmount(1 - image->fillAmount());
  if (c->input) c->input->SetInteractable(image->fillAmount() > kChatOpenFill);
}

// --- Every physics step ---

void ControlEventHandler::FixedUpdate() {
  if (!active || !HudActive()) return;
  // Sent on every step of a hold. The pedals ignore it, having acted on the pointer down.
  if (pressed) c->CallAction(eType, ActionType::caPressed);
  // Left out during a drag, when the handle follows the finger; otherwise each step would pull it
  // back to the current gear.
  if (eType == ceType::ceGearboxAll && !dragGear && c->dt) ShowGearPos(c->dt->gear);
  if (eType == ceType::ceManControl) ReadFingers();
}

}  // namespace talvyn
