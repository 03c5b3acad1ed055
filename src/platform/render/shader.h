#pragma once
// A shader program's source (one GLSL ES 3.00 text with VERTEX and FRAGMENT sections) and the draw state and
// defaults it declares in header lines:
//   //! queue 2000                      render queue (2000 opaque, 2450 cut-out, 3000 transparent)
//   //! blend off|alpha|additive
//   //! cull back|front|off
//   //! zwrite on|off
//   //! ztest on|off                   off: drawn over whatever is there (the interface)
//   //! instancing on                  the shader reads its model matrix through ModelMatrix()
//   //! shadows on                     the shader darkens sunlight by SunShadow()
//   //! spots on                       the shader adds the nearest spot and point lights in DiffuseLight()
//   //! plain on                       the shader has a cheaper look (PLAIN) for the lowest quality levels
//   //! bare NAME                      its variant BARE leaves out the picture NAME, for materials that give none
//   //! plain-ignores NAME ...         keywords whose features the PLAIN look leaves out: no variant is made for them
//   //! keywords NAME ...               the keywords that select variants
//   //! switch NAME UNIFORM             a keyword that no variant is made for: the float UNIFORM is 1 while a
//                                      material enables it and 0 while not, so one program serves both
//   //! property NAME float 0.5         also: color r g b a, vector x y z w, texture white|black|normal
//   //! tag NAME VALUE
// The backend compiles a variant per set of enabled keywords, on first use.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gpu_cache.h"
#include "platform/render/property_block.h"

namespace platform {

enum class BlendMode { kOff, kAlpha, kAdditive };
enum class CullMode { kBack, kFront, kOff };
enum class DefaultTexture { kWhite, kBlack, kNormal, kClear };  // kClear: transparent black

namespace render_queue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace render_queue

struct ShaderState {
  int queue = render_queue::kGeometry;
  BlendMode blend = BlendMode::kOff;
  CullMode cull = CullMode::kBack;
  bool depthWrite = true;
  bool depthTest = true;
  bool instancing = false;  // repeats of one mesh and material may be drawn in one call
  bool shadows = false;     // it darkens what the sun cannot see (reads SunShadow())
  bool spots = false;       // it adds spot and point lights (DiffuseLight())
  bool plain = false;       // it has a cheaper look for the lowest quality levels
  int barePicture = -1;     // the picture that the BARE variant does not read (-1: it has no such variant)
  // Keywords that change nothing in the PLAIN look. Each would otherwise double the programs the driver
  // builds and holds (about 1.5 MB each in a software driver) for pictures alike to the pixel.
  std::vector<std::string> plainIgnores;
  // Keywords that a uniform turns on and off within one program, for the same reason.
  struct Switch {
    std::string keyword;
    int uniform;  // property id of a float uniform
  };
  std::vector<Switch> switches;
  // In the plain look, a surface whose main colour ("_Color") is more transparent than this is not drawn: a
  // tint that faint costs a pass over every pixel it covers and barely changes them (0: always drawn).
  float faintestPlain = 0;
};

class Shader {
 public:
  // Null when a header line cannot be read (assets of a newer build may carry lines this one does not know).
  // The reason goes to `error` for the caller to report, or, without one, to the log. Lines `#include "file"`
  // take in a file of the base set's folder (common.glsl, surface.glsl, fullscreen.glsl).
  static std::shared_ptr<Shader> FromSource(std::string name, std::string source, std::string* error = nullptr);
  // A file of the base set in the assets' shader folder ("lit" reads shaders/lit.glsl); null in the same way.
  static std::shared_ptr<Shader> FromFile(std::string_view name, std::string* error = nullptr);
  // The shader of a material whose own shader could not be loaded: it has no source, and what uses it is not
  // drawn.
  static const std::shared_ptr<Shader>& Missing();
  bool missing() const { return missing_; }

  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  const ShaderState& state() const { return state_; }
  const std::vector<std::string>& keywords() const { return keywords_; }
  bool HasKeyword(std::string_view keyword) const;
  // The declared properties and their defaults; textures appear with a null texture.
  const PropertyBlock& defaults() const { return defaults_; }
  DefaultTexture defaultTexture(int id) const;
  std::optional<std::string> Tag(std::string_view name) const;

  GpuCache& gpu() const { return gpu_; }

 private:
  Shader() = default;
  static std::shared_ptr<Shader> Parse(std::string name, std::string source, std::string& reason);
  bool ReadHeaderLine(std::string_view line, std::string* error);
  // What is wrong with a header line, or nothing.
  using Problem = std::optional<std::string_view>;
  Problem ReadState(std::string_view key, std::string_view value);
  Problem ReadSwitch(std::string_view key, bool on);
  Problem ReadProperty(const std::vector<std::string_view>& words);

  std::string name_;
  std::string source_;
  ShaderState state_;
  std::vector<std::string> keywords_;
  PropertyBlock defaults_;
  std::vector<std::pair<int, DefaultTexture>> default_textures_;
  std::vector<std::pair<std::string, std::string>> tags_;
  mutable GpuCache gpu_;
  bool missing_ = false;
};

// The folder of the base shaders: $TALVYN_ASSETS/shaders, or assets/shaders beside the program's folder.
std::string ShaderDirectory();

}  // namespace platform
