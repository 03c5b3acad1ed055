// Pixel checks of the conventions a wrong sign would silently flip: which way is right and up, which faces
// are front, where texture coordinates start, fog, and drawing into a texture.
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using namespace platform;

using Picture = DrawTest;

TEST_F(Picture, PlusXIsOnTheRightAndPlusYAtTheTop) {
  World world;
  AddCamera(world);
  Place(world, Quad(2, 2), Flat(kRed), {1.5f, 0, 5});
  Place(world, Quad(2, 2), Flat(kGreen), {0, 1.5f, 5});
  Texture picture = DrawFrame(world);
  Keep(picture, "handedness");
  EXPECT_TRUE(Near(At(picture, 0.8f, 0.5f), kRed));
  EXPECT_TRUE(Near(At(picture, 0.2f, 0.5f), kBlack));
  EXPECT_TRUE(Near(At(picture, 0.5f, 0.8f), kGreen));
  EXPECT_TRUE(Near(At(picture, 0.5f, 0.2f), kBlack));
}

TEST_F(Picture, BackFacesAreNotDrawnUnlessCullingIsInverted) {
  World world;
  Camera& camera = AddCamera(world);
  // Turned half round, the quad shows its back to the camera.
  Place(world, Quad(4, 4), Flat(kRed), {0, 0, 5}, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kBlack));
  camera.invertCulling = true;
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kRed));
}

TEST_F(Picture, TextureCoordinatesStartAtTheBottomLeft) {
  World world;
  AddCamera(world);
  auto picture = std::make_shared<Texture>(2, 2, TextureOptions{.mipmaps = false, .filter = FilterMode::kPoint});
  picture->Fill(kBlue);
  picture->SetPixel(0, 0, kRed);
  picture->Apply();
  auto material = Flat({1, 1, 1, 1});
  material->SetMainTexture(picture);
  Place(world, Quad(4, 4), material, {0, 0, 1});  // fills the view
  Texture drawn = DrawFrame(world);
  Keep(drawn, "texture-origin");
  EXPECT_TRUE(Near(At(drawn, 0.25f, 0.25f), kRed));
  EXPECT_TRUE(Near(At(drawn, 0.75f, 0.25f), kBlue));
  EXPECT_TRUE(Near(At(drawn, 0.25f, 0.75f), kBlue));
}

// A picture kept as its alpha alone (a page of glyphs) reads as white of that alpha at every level: its red
// is lost, and it covers what is behind it by half, whether drawn large or small.
TEST_F(Picture, AnAlphaOnlyPictureReadsAsWhiteOfItsAlpha) {
  World world;
  AddCamera(world);
  auto coverage = std::make_shared<Texture>(
      16, 16, TextureOptions{.mipmaps = true, .filter = FilterMode::kTrilinear, .alphaOnly = true});
  coverage->Fill({1, 0, 0, 0.5f});
  coverage->Apply();
  auto material = Flat({1, 1, 1, 1}, "text3d");
  material->SetMainTexture(coverage);
  Place(world, Quad(4, 4), material, {0, 0, 1});             // fills the view: the top level
  Place(world, Quad(0.05f, 0.05f), material, {0, 0, 0.5f});  // a few pixels: a smaller level
  const Color half_white{0.5f, 0.5f, 0.5f, 1};
  Texture drawn = DrawFrame(world);
  EXPECT_TRUE(Near(At(drawn, 0.1f, 0.1f), half_white, 0.03f));
  EXPECT_TRUE(Near(At(drawn, 0.5f, 0.5f), {0.75f, 0.75f, 0.75f, 1}, 0.03f));  // half over half
}

struct FogCase {
  const char* name;
  FogMode mode;
  float density, start, end;
};

// A picture that is only drawn lets its pixels go once the card has them, and takes them back, sent again, when
// it is painted anew; a render target holds none until read, and shows white before anything is drawn into it.
TEST_F(Picture, PixelsAreHeldOnlyWhereSomethingReadsThem) {
  World world;
  AddCamera(world);
  auto painted = std::make_shared<Texture>(2, 2, TextureOptions{.mipmaps = false});
  painted->SetKeepReadable(false);
  painted->Fill(kGreen);
  painted->Apply();
  auto material = Flat({1, 1, 1, 1});
  material->SetMainTexture(painted);
  Place(world, Quad(4, 4), material, {0, 0, 1});
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kGreen));
  EXPECT_FALSE(painted->holdsPixels());
  EXPECT_FALSE(painted->isReadable());

  painted->Fill(kRed);
  painted->Apply();
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kRed));

  // A picture with a painter is painted only when it is sent, and anew after each Repaint().
  Color paint = kBlue;
  int paintings = 0;
  painted->SetPainter([&](std::span<Color32> pixels) {
    std::fill(pixels.begin(), pixels.end(), ToColor32(paint));
    ++paintings;
  });
  painted->Repaint();
  EXPECT_FALSE(painted->holdsPixels());
  EXPECT_EQ(paintings, 0);
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kBlue));
  EXPECT_EQ(paintings, 1);
  EXPECT_FALSE(painted->holdsPixels());
  paint = kGreen;
  painted->Repaint();
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.5f, 0.5f), kGreen));
  EXPECT_EQ(paintings, 2);

  World shown;
  AddCamera(shown);
  auto target = std::make_shared<Texture>(8, 8, TextureOptions{.mipmaps = false, .renderTarget = true});
  EXPECT_FALSE(target->holdsPixels());
  auto shows_target = Flat({1, 1, 1, 1});
  shows_target->SetMainTexture(target);
  Place(shown, Quad(4, 4), shows_target, {0, 0, 1});
  EXPECT_TRUE(Near(At(DrawFrame(shown), 0.5f, 0.5f), {1, 1, 1, 1}));
  EXPECT_FALSE(target->holdsPixels());
  renderer_->ReadBack(*target);
  EXPECT_TRUE(target->holdsPixels());
  EXPECT_TRUE(Near(target->GetPixel(4, 4), {1, 1, 1, 1}));
}

TEST_F(Picture, FarObjectsTakeTheFogColourAndNearOnesKeepTheirOwn) {
  const Color fog_color{0.6f, 0.7f, 0.8f, 1};
  World world;
  AddCamera(world);
  auto red = Flat(kRed, "lit");
  Place(world, Quad(1, 1), red, {-0.3f, 0, 2});         // near, left
  Place(world, Quad(400, 400), red, {200.3f, 0, 400});  // far, right
  RenderSettings& settings = RenderScene::Of(world).settings();
  settings.ambientLight = {1, 1, 1, 1};  // lit colour = own colour, with no sun
  settings.fog = true;
  settings.fogColor = fog_color;
  for (FogCase fog :
       {FogCase{"linear", FogMode::kLinear, 0, 10, 300}, FogCase{"exponential", FogMode::kExponential, 0.01f, 0, 0},
        FogCase{"squared", FogMode::kExponentialSquared, 0.005f, 0, 0}}) {
    SCOPED_TRACE(fog.name);
    settings.fogMode = fog.mode;
    settings.fogDensity = fog.density;
    settings.fogStartDistance = fog.start;
    settings.fogEndDistance = fog.end;
    Texture picture = DrawFrame(world);
    Keep(picture, std::string("fog-") + fog.name);
    EXPECT_TRUE(Near(At(picture, 0.3f, 0.5f), kRed, 0.05f));
    EXPECT_TRUE(Near(At(picture, 0.9f, 0.5f), fog_color, 0.05f));
  }
}

// Lit surfaces take their vertex colours through a switch rather than a variant of their own: one program,
// tinted only where the material enables VERTEX_COLOR, in the full look and the plain one.
TEST_F(Picture, VertexColoursTintOnlyMaterialsThatEnableThem) {
  World world;
  AddCamera(world);
  RenderScene::Of(world).settings().ambientLight = {1, 1, 1, 1};  // lit colour = own colour, with no sun
  std::shared_ptr<Mesh> green_corners = Quad(1, 1);
  green_corners->SetColors(std::vector<Color>(static_cast<std::size_t>(green_corners->vertexCount()), kGreen));
  auto tinted = Flat({1, 1, 1, 1}, "lit");
  tinted->EnableKeyword("VERTEX_COLOR");
  Place(world, green_corners, tinted, {-0.3f, 0, 2});
  Place(world, green_corners, Flat({1, 1, 1, 1}, "lit"), {0.3f, 0, 2});
  for (int quality : {4, 0}) {
    SCOPED_TRACE(quality);
    renderer_->SetQuality(quality);
    Texture picture = DrawFrame(world);
    EXPECT_TRUE(Near(At(picture, 0.3f, 0.5f), kGreen, 0.05f));
    EXPECT_TRUE(Near(At(picture, 0.7f, 0.5f), {1, 1, 1, 1}, 0.05f));
  }
  renderer_->SetQuality(4);
}

TEST(FogFactor, FollowsTheModesFormulas) {
  RenderSettings settings{.fog = true, .fogMode = FogMode::kLinear, .fogStartDistance = 10, .fogEndDistance = 30};
  EXPECT_FLOAT_EQ(FogFactor(settings, 5), 1);
  EXPECT_FLOAT_EQ(FogFactor(settings, 20), 0.5f);
  EXPECT_FLOAT_EQ(FogFactor(settings, 40), 0);
  settings.fogMode = FogMode::kExponential;
  settings.fogDensity = 0.1f;
  EXPECT_NEAR(FogFactor(settings, 10), std::exp(-1.f), 1e-6);
  settings.fog = false;
  EXPECT_FLOAT_EQ(FogFactor(settings, 1000), 1);
}

TEST_F(Picture, ACameraDrawsIntoATextureThatOthersShow) {
  World world;
  auto target = std::make_shared<Texture>(32, 32, TextureOptions{.mipmaps = false, .renderTarget = true});
  Camera& into_texture = AddCamera(world, {0, 100, 0});
  into_texture.targetTexture = target;
  into_texture.backgroundColor = kBlue;
  into_texture.depth = -1;  // draws first, so the main camera sees this frame's picture
  Place(world, Quad(2, 2), Flat(kRed), {1.5f, 100, 5});
  AddCamera(world);
  auto shows_it = Flat({1, 1, 1, 1});
  shows_it->SetMainTexture(target);
  // Exactly fills a 60 degree view at 1 m, so screen and texture coordinates agree.
  float side = 2 * std::tan(glm::radians(30.f));
  Place(world, Quad(side, side), shows_it, {0, 0, 1});

  Texture screen = DrawFrame(world);
  renderer_->ReadBack(*target);
  Keep(*target, "render-texture");
  EXPECT_TRUE(Near(target->GetPixel(26, 16), kRed));
  EXPECT_TRUE(Near(target->GetPixel(6, 16), kBlue));
  EXPECT_TRUE(Near(At(screen, 0.8f, 0.5f), kRed));
  EXPECT_TRUE(Near(At(screen, 0.2f, 0.5f), kBlue));
}

TEST_F(Picture, LitSunSideIsBrighterAndMaskedLayersAreNotDrawn) {
  World world;
  Camera& camera = AddCamera(world, {0, 1, -4});
  camera.backgroundColor = {0.5f, 0.6f, 0.8f, 1};
  Object& sun = world.CreateObject("Sun");
  // Light from the upper left, travelling right, down and forwards.
  sun.transform().LookAt(glm::vec3(1, -1, 0.5f));
  sun.AddComponent<Light>().intensity = 1;
  RenderScene::Of(world).settings().ambientLight = {0.25f, 0.25f, 0.3f, 1};
  auto ground = Flat({0.35f, 0.6f, 0.3f, 1}, "lit");
  Place(world, Cube(), ground, {0, -0.5f, 5}).transform().SetLocalScale({20, 1, 20});
  auto paint = Flat({0.8f, 0.2f, 0.15f, 1}, "lit");
  paint->SetColor("_SpecColor", {1, 1, 1, 1});
  paint->SetFloat("_Shininess", 40);
  Place(world, Sphere(), paint, {0, 1, 2}).transform().SetLocalScale(glm::vec3(2));
  MeshRenderer& hidden = Place(world, Cube(), Flat(kBlue), {0, 3, 2});
  hidden.object().SetLayer(5);
  camera.cullingMask = ~(1u << 5);

  Texture picture = DrawFrame(world);
  Keep(picture, "lit-scene");
  Color lit_side = At(picture, 0.38f, 0.55f), shaded_side = At(picture, 0.62f, 0.45f);
  EXPECT_GT(lit_side.r, shaded_side.r + 0.2f);
  EXPECT_TRUE(Near(At(picture, 0.5f, 0.95f), camera.backgroundColor));  // the blue cube's place
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
}

TEST_F(Picture, InstancedRepeatsEachKeepTheirOwnPoseAndColour) {
  World world;
  AddCamera(world);
  auto mesh = Quad(1, 1);
  for (const char* shader : {"unlit", "lit"}) {
    SCOPED_TRACE(shader);
    RenderScene::Of(world).settings().ambientLight = {1, 1, 1, 1};  // lit colour = own colour, with no sun
    auto material = Flat(kRed, shader);
    std::vector<MeshRenderer*> renderers;
    for (float x : {-2.f, 0.f, 2.f}) renderers.push_back(&Place(world, mesh, material, {x, 0, 5}));
    Texture picture = DrawFrame(world);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    for (float x : {0.17f, 0.5f, 0.83f}) EXPECT_TRUE(Near(At(picture, x, 0.5f), kRed)) << x;
    for (float x : {0.33f, 0.67f}) EXPECT_TRUE(Near(At(picture, x, 0.5f), kBlack)) << x;

    // Tints of their own, without materials of their own, stay in the one call.
    renderers[0]->properties().Set(PropertyToId("_Color"), kBlue);
    renderers[2]->properties().Set(PropertyToId("_Color"), kGreen);
    picture = DrawFrame(world);
    Keep(picture, std::string("instance-colours-") + shader);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    EXPECT_TRUE(Near(At(picture, 0.17f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(picture, 0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(picture, 0.83f, 0.5f), kGreen));
    EXPECT_EQ(material->color(), kRed);

    // Any other value of its own takes a renderer out of the batch.
    renderers[1]->properties().Set(PropertyToId("_MainTex_ST"), glm::vec4(1, 1, 0, 0));
    picture = DrawFrame(world);
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_TRUE(Near(At(picture, 0.17f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(picture, 0.5f, 0.5f), kRed));
    for (MeshRenderer* renderer : renderers) world.DestroyImmediate(renderer->object());
  }
}

TEST_F(Picture, GlassShowsWhatIsBehindAndCutOutsDropTheirClearPart) {
  World world;
  AddCamera(world);
  RenderScene::Of(world).settings().ambientLight = {1, 1, 1, 1};
  Place(world, Quad(4, 4), Flat(kRed, "lit"), {-1.2f, 0, 6});
  Place(world, Quad(1, 1), Flat({0.1f, 0.12f, 0.14f, 0.35f}, "glass"), {-0.5f, 0, 3});
  auto leaf = std::make_shared<Texture>(2, 1, TextureOptions{.mipmaps = false, .filter = FilterMode::kPoint});
  leaf->SetPixel(0, 0, {0, 1, 0, 0});  // the left half is clear
  leaf->SetPixel(1, 0, kGreen);
  leaf->Apply();
  auto foliage = Flat({1, 1, 1, 1}, "cutout");
  foliage->SetMainTexture(leaf);
  // Seen from behind: both sides are drawn, and the picture is mirrored.
  Place(world, Quad(1, 1), foliage, {1.2f, 0, 3}, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  Texture picture = DrawFrame(world);
  Keep(picture, "see-through");
  Color through_glass = At(picture, 0.35f, 0.5f);
  EXPECT_GT(through_glass.r, 0.5f);  // the red quad shows, darkened by the tint
  EXPECT_LT(through_glass.r, 0.9f);
  EXPECT_TRUE(Near(At(picture, 0.1f, 0.5f), kRed));           // beside the glass
  EXPECT_TRUE(Near(At(picture, 0.77f, 0.5f), kGreen, 0.1f));  // the leaf's solid half, mirrored
  EXPECT_TRUE(Near(At(picture, 0.93f, 0.5f), kBlack));        // its clear half
}

TEST_F(Picture, CubeFacesShowWhatLiesTheirWayAndSampleBackByDirection) {
  World world;
  // Coloured walls on three sides of an otherwise black room, each facing its middle and filling exactly
  // the quarter of the view around its axis.
  Place(world, Quad(10, 10), Flat(kRed), {5, 0, 0}, glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
  Place(world, Quad(10, 10), Flat(kGreen), {0, 5, 0}, glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0)));
  Place(world, Quad(10, 10), Flat(kBlue), {0, 0, -5}, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  Camera& probe = AddCamera(world, {0, 0, 0});
  probe.SetEnabled(false);
  auto cube = std::make_shared<Texture>(16, 16, TextureOptions{.mipmaps = false, .renderTarget = true, .cube = true});
  probe.RenderToCubemap(cube);
  DrawFrame(world);
  renderer_->ReadBack(*cube);

  auto expected = [](glm::vec3 d) {
    glm::vec3 size = glm::abs(d);
    if (size.x > size.y && size.x > size.z) return d.x > 0 ? kRed : kBlack;
    if (size.y > size.z) return d.y > 0 ? kGreen : kBlack;
    return d.z < 0 ? kBlue : kBlack;
  };
  for (int face = 0; face < kCubeFaces; ++face) {
    for (auto [s, t] : {std::pair{0.5f, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.3f}}) {
      glm::vec3 direction = CubeDirection(static_cast<CubeFace>(face), s, t);
      EXPECT_TRUE(Near(cube->GetPixel(static_cast<CubeFace>(face), static_cast<int>(s * 16), static_cast<int>(t * 16)),
                       expected(direction)))
          << "face " << face << " at " << s << ", " << t;
    }
  }

  // A shader looking the cube up by direction finds the same.
  auto shader = Shader::FromSource("probe", R"(#include "common.glsl"
uniform vec4 _Direction;
#ifdef VERTEX
void main() { gl_Position = u_viewProjection * (ModelMatrix() * vec4(a_position, 1.0)); }
#endif
#ifdef FRAGMENT
uniform samplerCube _Cube;
out vec4 fragColor;
void main() { fragColor = texture(_Cube, _Direction.xyz); }
#endif
)");
  ASSERT_TRUE(shader);
  World viewing;
  AddCamera(viewing);
  auto looks_up = std::make_shared<Material>(shader);
  looks_up->SetTexture("_Cube", cube);
  Place(viewing, Quad(4, 4), looks_up, {0, 0, 1});
  for (glm::vec3 direction : {glm::vec3(1, 0.2f, -0.1f), glm::vec3(0.1f, 1, 0.3f), glm::vec3(-0.2f, 0.1f, -1)}) {
    looks_up->SetVector("_Direction", glm::vec4(direction, 0));
    EXPECT_TRUE(Near(At(DrawFrame(viewing), 0.5f, 0.5f), expected(glm::normalize(direction)))) << direction.x;
  }

  // Paint mirrors it: a grey ball's right rim, which reflects the +x side, turns red, its top rim green.
  World shiny;
  AddCamera(shiny, {0, 0, -3});
  auto paint = Flat({0.2f, 0.2f, 0.2f, 1}, "paint");
  paint->EnableKeyword("CUBE_REFLECTION");
  paint->SetTexture("_Cube", cube);
  paint->SetFloat("_Reflection", 1);
  Place(shiny, Sphere(32, 64), paint, {0, 0, 0}).transform().SetLocalScale(glm::vec3(2));
  Texture ball = DrawFrame(shiny);
  Keep(ball, "paint-cube");
  Color right = At(ball, 0.75f, 0.5f), top = At(ball, 0.5f, 0.75f);
  EXPECT_GT(right.r, right.g + 0.2f);
  EXPECT_GT(top.g, top.r + 0.2f);
}

TEST_F(Picture, TheSunCastsShadowsAtQualityLevelsThatHaveThem) {
  World world;
  Camera& camera = AddCamera(world, {0, 4, -6});
  camera.transform().LookAt({0, 0, 2});
  Object& sun = world.CreateObject("Sun");
  sun.transform().LookAt({0.1f, -1, 0.05f});  // nearly overhead
  auto& light = sun.AddComponent<Light>();
  light.shadows = LightShadows::kHard;
  RenderScene::Of(world).settings().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  Place(world, Cube(), Flat({0.8f, 0.8f, 0.8f, 1}, "lit"), {0, -0.5f, 2}).transform().SetLocalScale({20, 1, 20});
  Place(world, Cube(), Flat(kRed, "lit"), {0, 1.5f, 2});
  NullRenderer counting({kSize, kSize});

  auto ground_under_and_beside = [&](int quality) {
    renderer_->SetQuality(quality);
    counting.SetQuality(quality);
    Texture picture = DrawFrame(world);
    Keep(picture, fmt::format("shadow-quality-{}", quality));
    counting.Render(world);
    EXPECT_EQ(renderer_->stats().drawCalls, counting.stats().drawCalls);
    glm::vec3 under = camera.WorldToViewportPoint({0.15f, 0, 2}), beside = camera.WorldToViewportPoint({2.5f, 0, 2});
    return std::pair{At(picture, under.x, under.y).r, At(picture, beside.x, beside.y).r};
  };
  auto [dark, open] = ground_under_and_beside(4);
  EXPECT_LT(dark, open * 0.5f);
  auto [unshadowed, also_open] = ground_under_and_beside(2);
  EXPECT_NEAR(unshadowed, also_open, 0.05f);
  renderer_->SetQuality(4);
}

TEST_F(Picture, TheLowestQualityLevelsLeaveOutHighlightsButKeepFogAndGlass) {
  const Color fog_color{0.6f, 0.7f, 0.8f, 1};
  World world;
  AddCamera(world);
  Object& sun = world.CreateObject("Sun");
  sun.transform().LookAt({0, 0, 1});  // from behind the camera: the highlight sits in the middle of a facing quad
  sun.AddComponent<Light>().intensity = 1;
  RenderSettings& settings = RenderScene::Of(world).settings();
  settings.ambientLight = {0, 0, 0, 1};
  settings.fog = true;
  settings.fogColor = fog_color;
  settings.fogDensity = 0.005f;
  auto shiny = Flat({0.4f, 0, 0, 1}, "lit");
  shiny->SetColor("_SpecColor", {1, 1, 1, 1});
  Place(world, Quad(1, 1), shiny, {-0.3f, 0, 2});
  Place(world, Quad(400, 400), Flat(kRed, "lit"), {200.3f, 0, 400});
  Place(world, Quad(0.2f, 0.2f), Flat({0.1f, 0.12f, 0.14f, 0.35f}, "glass"), {-0.3f, -0.3f, 1.9f});

  auto draw = [&](int quality) {
    renderer_->SetQuality(quality);
    Texture picture = DrawFrame(world);
    Keep(picture, fmt::format("plain-quality-{}", quality));
    return picture;
  };
  Texture fine = draw(4), plain = draw(0);
  renderer_->SetQuality(4);
  EXPECT_GT(At(fine, 0.35f, 0.5f).g, 0.8f);  // the highlight whitens the red
  EXPECT_TRUE(Near(At(plain, 0.35f, 0.5f), {0.4f, 0, 0, 1}, 0.05f));
  EXPECT_TRUE(Near(At(plain, 0.9f, 0.5f), fog_color, 0.05f));
  Color through_glass = At(plain, 0.34f, 0.34f);
  EXPECT_GT(through_glass.r, 0.2f);  // the quad behind shows, darkened by the tint
  EXPECT_LT(through_glass.r, 0.38f);
}

// The plain look leaves out a pane fainter than its shader's `faint` line; a pane as strong as that still tints.
TEST_F(Picture, ThePlainLookLeavesOutTheFaintestGlass) {
  World world;
  AddCamera(world);
  RenderScene::Of(world).settings().ambientLight = {1, 1, 1, 1};
  Place(world, Quad(4, 4), Flat(kRed, "lit"), {0, 0, 6});
  Place(world, Quad(0.6f, 0.6f), Flat({0, 0, 1, 0.08f}, "glass"), {-0.5f, 0, 3});
  Place(world, Quad(0.6f, 0.6f), Flat({0, 0, 1, 0.1f}, "glass"), {0.5f, 0, 3});
  auto blue_in = [](Color c) { return c.b; };
  renderer_->SetQuality(4);
  Texture fine = DrawFrame(world);
  renderer_->SetQuality(0);
  Texture plain = DrawFrame(world);
  renderer_->SetQuality(4);
  Keep(plain, "plain-faint-glass");
  EXPECT_GT(blue_in(At(fine, 0.33f, 0.5f)), 0.02f);
  EXPECT_TRUE(Near(At(plain, 0.33f, 0.5f), kRed, 0.005f));
  EXPECT_GT(blue_in(At(plain, 0.67f, 0.5f)), 0.02f);
}

// The plain look skips the picture of materials that give none; wherever one is given, it must still show.
TEST_F(Picture, ThePlainLookKeepsEveryGivenPicture) {
  World world;
  AddCamera(world);
  RenderScene::Of(world).settings().ambientLight = {1, 1, 1, 1};  // no sun: each quad shows its own colour
  auto solid = [](Color color) {
    auto picture = std::make_shared<Texture>(1, 1, TextureOptions{.mipmaps = false});
    picture->Fill(color);
    picture->Apply();
    return picture;
  };
  auto own_picture = Flat({1, 1, 1, 1}, "lit");
  own_picture->SetMainTexture(solid(kGreen));
  Place(world, Quad(0.5f, 0.5f), own_picture, {-0.6f, 0, 2});
  Place(world, Quad(0.5f, 0.5f), Flat({1, 1, 1, 1}, "lit"), {0, 0, 2})
      .properties()
      .Set(PropertyToId("_MainTex"), solid(kBlue));
  Place(world, Quad(0.5f, 0.5f), Flat({1, 1, 0, 1}, "paint"), {0.6f, 0, 2});
  Place(world, Quad(0.5f, 0.5f), Flat({0, 1, 1, 1}, "lit"), {0, 0.6f, 2});

  renderer_->SetQuality(0);
  Texture given = DrawFrame(world);
  RenderScene::Of(world).globals().Set(PropertyToId("_MainTex"), solid({1, 0, 1, 1}));
  Texture scene_wide = DrawFrame(world);
  renderer_->SetQuality(4);
  Keep(given, "plain-pictures");
  EXPECT_TRUE(Near(At(given, 0.3f, 0.5f), kGreen));  // the material's own picture
  EXPECT_TRUE(Near(At(given, 0.5f, 0.5f), kBlue));   // the renderer's
  EXPECT_TRUE(Near(At(given, 0.5f, 0.8f), {0, 1, 1, 1}));
  // Paint mirrors a little sky: no picture leaves its yellow a yellow.
  Color paint = At(given, 0.7f, 0.5f);
  EXPECT_GT(std::min(paint.r, paint.g), 2 * paint.b);
  // A picture that the whole scene gives reaches the materials without their own.
  EXPECT_TRUE(Near(At(scene_wide, 0.3f, 0.5f), kGreen));
  EXPECT_TRUE(Near(At(scene_wide, 0.5f, 0.5f), kBlue));
  EXPECT_TRUE(Near(At(scene_wide, 0.5f, 0.8f), {0, 0, 1, 1}));
  Color tinted = At(scene_wide, 0.7f, 0.5f);
  EXPECT_LT(tinted.g, 0.5f * tinted.r);
}

// The lowest quality levels send a large mipmapped picture from its second level on, a quarter of its memory:
// seen close up, columns a texel wide then blend; a small picture, or one sent at a higher level, keeps them.
TEST_F(Picture, TheLowestQualityLevelsSendLargePicturesAtHalfTheirSize) {
  auto columns = [](int side) {
    auto picture = std::make_shared<Texture>(side, side, TextureOptions{.filter = FilterMode::kPoint});
    for (int x = 0; x < side; ++x) {
      for (int y = 0; y < side; ++y) picture->SetPixel(x, y, x % 2 ? kBlue : kRed);
    }
    picture->Apply();
    return picture;
  };
  struct Case {
    int quality, side;
    bool halved;
  };
  for (const Case& c : {Case{0, 256, true}, Case{1, 512, true}, Case{0, 128, false}, Case{2, 256, false}}) {
    World world;
    AddCamera(world);
    auto material = Flat({1, 1, 1, 1});
    material->SetMainTexture(columns(c.side));
    // Eight texels across the quad, a few across the view, the middle one between two of them.
    material->SetVector("_MainTex_ST", glm::vec4(8.0f / static_cast<float>(c.side)));
    Place(world, Quad(4, 4), material, {0, 0, 1});
    renderer_->SetQuality(c.quality);
    Texture drawn = DrawFrame(world);
    renderer_->SetQuality(4);
    const Color left = At(drawn, 0.4f, 0.5f);
    if (c.halved) {
      EXPECT_TRUE(Near(left, {0.5f, 0, 0.5f, 1})) << c.quality << " " << c.side;
    } else {
      // Seen from the front, the quad's texture runs from the right: an odd, blue column is on the left here.
      EXPECT_TRUE(Near(left, kBlue)) << c.quality << " " << c.side;
      EXPECT_TRUE(Near(At(drawn, 0.6f, 0.5f), kRed)) << c.quality << " " << c.side;
    }
  }
}

TEST_F(Picture, TheInterfaceDrawsOverTheSceneInPixelUnits) {
  World world;
  AddCamera(world);
  Place(world, Quad(0.5f, 0.5f), Flat(kRed), {0, 0, 1});  // pixels 18 to 46 across, close by
  // An interface camera: orthographic, one unit a pixel, drawing only its layer after the scene.
  Camera& screen = AddCamera(world, {kSize / 2.f, kSize / 2.f, -10});
  screen.object().SetTag("Untagged");
  screen.orthographic = true;
  screen.orthographicSize = kSize / 2.f;
  screen.clearFlags = CameraClear::kDepth;
  screen.depth = 1;
  constexpr int kInterfaceLayer = 5;
  screen.cullingMask = 1u << kInterfaceLayer;
  world.FindObjectsOfType<Camera>().front()->cullingMask = ~(1u << kInterfaceLayer);
  auto panel = Flat({0, 0, 1, 0.5f}, "interface");
  // A 16 x 16 pixel half-see-through blue panel, its bottom left corner at pixel (8, 24).
  Place(world, Quad(16, 16), panel, {16, 32, 0}).object().SetLayer(kInterfaceLayer);
  Texture picture = DrawFrame(world);
  Keep(picture, "interface");
  EXPECT_TRUE(Near(picture.GetPixel(21, 32), {0.5f, 0, 0.5f, 1}));  // over the red, half and half
  EXPECT_TRUE(Near(picture.GetPixel(12, 32), {0, 0, 0.5f, 1}));     // over the black
  EXPECT_TRUE(Near(picture.GetPixel(4, 32), kBlack));               // left of the panel
  EXPECT_TRUE(Near(picture.GetPixel(32, 32), kRed));
}

TEST_F(Picture, SpotsLightTheirConeAndPointsAllAround) {
  World world;
  AddCamera(world, {0, 6, 0}).transform().LookAt({0, 0, 0.01f});
  RenderScene::Of(world).settings().ambientLight = {0, 0, 0, 1};
  Place(world, Cube(), Flat({1, 1, 1, 1}, "lit"), {0, -0.5f, 0}).transform().SetLocalScale({20, 1, 20});
  Object& spot = world.CreateObject("Headlamp");
  spot.transform().SetPosition({-1.5f, 1, 0});
  spot.transform().LookAt({-1.5f, 0, 0});  // straight down
  auto& cone = spot.AddComponent<Light>();
  cone.type = LightType::kSpot;
  cone.spotAngle = 40;
  cone.range = 5;
  Object& bulb = world.CreateObject("Bulb");
  bulb.transform().SetPosition({1.5f, 1, 0});
  auto& point = bulb.AddComponent<Light>();
  point.type = LightType::kPoint;
  point.range = 5;
  Texture picture = DrawFrame(world);
  Keep(picture, "lamps");
  auto brightness = [&](glm::vec3 at) {
    glm::vec3 p = world.Find<Camera>("Camera")->WorldToViewportPoint(at);
    return At(picture, p.x, p.y).r;
  };
  EXPECT_GT(brightness({-1.5f, 0, 0}), 0.3f);      // under the spot
  EXPECT_LT(brightness({-1.5f, 0, 1.2f}), 0.05f);  // beside its cone
  EXPECT_GT(brightness({1.5f, 0, 0.6f}), 0.2f);    // around the point, on every side
  EXPECT_GT(brightness({1.5f, 0, -0.6f}), 0.2f);
}

TEST_F(Picture, PaintMirrorsTheSkyMostAtGrazingAngles) {
  World world;
  Camera& camera = AddCamera(world, {0, 0, -3});
  camera.backgroundColor = {0.55f, 0.7f, 0.9f, 1};
  Object& sun = world.CreateObject("Sun");
  sun.transform().LookAt(glm::vec3(-0.4f, -1, 0.6f));
  sun.AddComponent<Light>();
  RenderScene::Of(world).settings().ambientLight = {0.3f, 0.3f, 0.35f, 1};
  auto paint = Flat({0.05f, 0.15f, 0.6f, 1}, "paint");
  Place(world, Sphere(32, 64), paint, {0, 0, 0}).transform().SetLocalScale(glm::vec3(2.2f));
  Texture picture = DrawFrame(world);
  Keep(picture, "paint");
  // Head-on the blue base shows; at the rim the bright horizon takes over.
  Color centre = At(picture, 0.5f, 0.5f), rim = At(picture, 0.165f, 0.5f);
  EXPECT_GT(centre.b, centre.r + 0.2f);
  EXPECT_GT(rim.r + rim.g, centre.r + centre.g + 0.15f);
}

}  // namespace
}  // namespace render_test
