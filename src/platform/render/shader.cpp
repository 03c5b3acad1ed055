/*
 * Turns shader text into a Shader, taking its settings from header lines marked "//!" within the
 * text. FromFile() reads a file and passes it to FromSource(), which has Parse() resolve includes
 * and then feed each header line to ReadHeaderLine(). That hands properties to ReadProperty() and
 * single-value keys to ReadState(), which leaves the on/off ones to ReadSwitch(). A problem
 * travels back up as a text, and a shader with any bad header is dropped whole.
 */
#include "platform/render/shader.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"
#include "platform/render/property_id.h"

namespace platform {
namespace {

constexpr std::string_view kHeaderMark = "//!";

// The words are views into the given text, so they last no longer than it does. A carriage return
// counts as a space, which keeps it out of the last word of a line.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find_first_not_of(" \t\r", at);
    // Only blanks are left; without this stop, substr() would throw on a start of npos.
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<float> ReadFloat(std::string_view word) {
  float value = 0;
  auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word: "0.5" passes, while "0.5x", an empty word and "+1" fail.
  if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Reads `count` numbers from words[first...].
std::optional<glm::vec4> ReadNumbers(const std::vector<std::string_view>& words, std::size_t first, int count) {
  glm::vec4 out(0);
  // The count must match exactly, so extra numbers fail as well as missing ones. A colour read
  // from word 3 needs 3 + 4 = 7 words. The result is a vec4, so count can be 4 at most.
  if (words.size() != first + static_cast<std::size_t>(count)) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    auto value = ReadFloat(words[first + static_cast<std::size_t>(i)]);
    if (!value) return std::nullopt;
    out[i] = *value;
  }
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  // Only a file that does not open gives nullopt; an empty one gives an empty string.
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Replaces each `#include "name"` line by that file of the same folder (one level deep is all we need).
std::optional<std::string> ResolveIncludes(const std::string& text, const std::filesystem::path& folder,
                                           std::string* error) {
  std::string out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The directive must start the line and the closing quote must end it; other lines pass
    // through unchanged.
    if (line.starts_with("#include \"") && line.ends_with("\"")) {
      // The opening part is 10 characters and the closing quote 1, so a line of 22 characters
      // holds a name of 11.
      std::string name = line.substr(10, line.size() - 11);
      auto included = ReadFile(folder / name);
      if (!included) {
        if (error) *error = fmt::format("missing shader include {}", name);
        return std::nullopt;
      }
      out += *included;
      out += '\n';
    } else {
      out += line;
      out += '\n';
    }
  }
  return out;
}

// Hands the reason for a shader that did not load to the caller that asked for it, or else to the log.
std::shared_ptr<Shader> Reported(std::shared_ptr<Shader> shader, std::string reason, std::string* error) {
  if (shader) return shader;
  if (error) {
    *error = std::move(reason);
  } else {
    log::Error("{}", reason);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source, std::string* error) {
  std::string reason;
  auto shader = Parse(std::move(name), std::move(source), reason);
  return Reported(std::move(shader), std::move(reason), error);
}

std::shared_ptr<Shader> Shader::Parse(std::string name, std::string source, std::string& reason) {
  // Names are looked up in the shader folder even for source that did not come from a file.
  // Included text is not scanned again, so an include inside it stays as it is.
  auto resolved = ResolveIncludes(source, ShaderDirectory(), &reason);
  if (!resolved) return nullptr;
  source = std::move(*resolved);
  std::shared_ptr<Shader> shader(new Shader());
  shader->name_ = std::move(name);
  // Reads the resolved text, so header lines from an included file count too, in the place where
  // they were included.
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    // The mark must stand at the very start of the line; an indented one is an ordinary comment.
    if (!line.starts_with(kHeaderMark)) continue;
    if (!shader->ReadHeaderLine(std::string_view(line).substr(kHeaderMark.size()), &reason)) {
      // Adds the shader's name in front, as in: shader water: missing value in " queue".
      reason = fmt::format("shader {}: {}", shader->name_, reason);
      return nullptr;
    }
  }
  // The header lines stay in the kept source, where they are plain comments to GLSL.
  shader->source_ = std::move(source);
  return shader;
}

const std::shared_ptr<Shader>& Shader::Missing() {
  // Built once, on first use, and shared by all callers, with no name or source of its own.
  static const std::shared_ptr<Shader> missing = [] {
    std::shared_ptr<Shader> shader(new Shader());
    shader->missing_ = true;
    return shader;
  }();
  return missing;
}

bool Shader::ReadHeaderLine(std::string_view line, std::string* error) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return true;
  const std::string_view key = words[0];
  Problem problem;
  // The two list keys come before the check for a missing value, so an empty list is allowed.
  // Repeated lines add to the list.
  if (key == "keywords") {
    for (std::size_t i = 1; i < words.size(); ++i) keywords_.emplace_back(words[i]);
  } else if (key == "plain-ignores") {
    for (std::size_t i = 1; i < words.size(); ++i) state_.plainIgnores.emplace_back(words[i]);
  } else if (words.size() < 2) {
    problem = "missing value";
  } else if (key == "tag") {
    if (words.size() == 3) {
      tags_.emplace_back(std::string(words[1]), std::string(words[2]));
    } else {
      problem = "a tag takes a name and a value";
    }
  } else if (key == "switch") {
    if (words.size() == 3) {
      state_.switches.push_back({std::string(words[1]), PropertyToId(words[2])});
    } else {
      problem = "a switch takes a keyword and a uniform";
    }
  } else if (key == "property") {
    problem = ReadProperty(words);
  } else {
    // Only the first value is passed on; further words on the line are ignored.
    problem = ReadState(key, words[1]);
  }
  if (problem && error) *error = fmt::format("{} in \"{}\"", *problem, line);
  return !problem;
}

Shader::Problem Shader::ReadState(std::string_view key, std::string_view value) {
  if (key == "queue") {
    const auto queue = ReadFloat(value);
    if (!queue) return "bad queue";
    // The fraction is cut off: 2450.7 becomes 2450.
    state_.queue = static_cast<int>(*queue);
  } else if (key == "blend") {
    if (value == "off")
      state_.blend = BlendMode::kOff;
    else if (value == "alpha")
      state_.blend = BlendMode::kAlpha;
    else if (value == "additive")
      state_.blend = BlendMode::kAdditive;
    else
      return "unknown blend";
  } else if (key == "cull") {
    if (value == "back")
      state_.cull = CullMode::kBack;
    else if (value == "front")
      state_.cull = CullMode::kFront;
    else if (value == "off")
      state_.cull = CullMode::kOff;
    else
      return "unknown cull";
  } else if (key == "faint") {
    const auto alpha = ReadFloat(value);
    if (!alpha) return "bad faint";
    state_.faintestPlain = *alpha;
  } else if (key == "bare") {
    state_.barePicture = PropertyToId(value);
  } else {
    // Keys not known here go on to ReadSwitch(), which rejects those it does not know either. Only
    // the exact word "on" switches something on; any other value switches it off.
    return ReadSwitch(key, value == "on");
  }
  return std::nullopt;
}

Shader::Problem Shader::ReadSwitch(std::string_view key, bool on) {
  if (key == "zwrite") {
    state_.depthWrite = on;
  } else if (key == "ztest") {
    state_.depthTest = on;
  } else if (key == "instancing") {
    state_.instancing = on;
  } else if (key == "shadows") {
    state_.shadows = on;
  } else if (key == "spots") {
    state_.spots = on;
  } else if (key == "plain") {
    state_.plain = on;
  } else {
    return "unknown header";
  }
  return std::nullopt;
}

// The words are "property", a name, a kind and then the default from index 3, as in "property
// _Color color 1 1 1 1".
Shader::Problem Shader::ReadProperty(const std::vector<std::string_view>& words) {
  if (words.size() < 3) return "a property takes a name, a kind and a default";
  const int id = PropertyToId(words[1]);
  const std::string_view kind = words[2];
  if (kind == "float") {
    const auto number = ReadNumbers(words, 3, 1);
    if (!number) return "bad float";
    // The type stored here decides which typed getter of PropertyBlock finds the default, so x is
    // passed as a plain float.
    defaults_.Set(id, number->x);
  } else if (kind == "color") {
    const auto c = ReadNumbers(words, 3, 4);
    if (!c) return "bad colour";
    defaults_.Set(id, Color{c->x, c->y, c->z, c->w});
  } else if (kind == "vector") {
    const auto v = ReadNumbers(words, 3, 4);
    if (!v) return "bad vector";
    defaults_.Set(id, *v);
  } else if (kind == "texture") {
    if (words.size() != 4) return "a texture takes white, black, normal or clear";
    // A word other than black, normal or clear gives white, which is also what defaultTexture()
    // answers for an id without an entry.
    const DefaultTexture fallback = words[3] == "black"    ? DefaultTexture::kBlack
                                    : words[3] == "normal" ? DefaultTexture::kNormal
                                    : words[3] == "clear"  ? DefaultTexture::kClear
                                                           : DefaultTexture::kWhite;
    // The null texture records that the property exists and is a texture; the picture to use in
    // its place is kept in the separate list.
    defaults_.Set(id, std::shared_ptr<Texture>());
    default_textures_.emplace_back(id, fallback);
  } else {
    return "unknown property kind";
  }
  return std::nullopt;
}

std::shared_ptr<Shader> Shader::FromFile(std::string_view name, std::string* error) {
  std::filesystem::path folder = ShaderDirectory();
  std::filesystem::path path = folder / (std::string(name) + ".glsl");
  auto text = ReadFile(path);
  // A missing file is reported here, while later failures are reported inside FromSource(), so
  // each failure is reported once.
  if (!text) return Reported(nullptr, fmt::format("no shader file {}", path.string()), error);
  return FromSource(std::string(name), std::move(*text), error);
}

bool Shader::HasKeyword(std::string_view keyword) const {
  for (const std::string& own : keywords_) {
    if (own == keyword) return true;
  }
  return false;
}

DefaultTexture Shader::defaultTexture(int id) const {
  for (auto [texture_id, fallback] : default_textures_) {
    if (texture_id == id) return fallback;
  }
  return DefaultTexture::kWhite;
}

// If a tag was declared twice, the first one wins.
std::optional<std::string> Shader::Tag(std::string_view name) const {
  for (const auto& [key, value] : tags_) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string ShaderDirectory() {
  // The environment variable names the assets folder itself, and "shaders" is added to it.
  if (const char* assets = std::getenv("TALVYN_ASSETS")) return (std::filesystem::path(assets) / "shaders").string();
  std::error_code failure;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  // Goes up from the program's folder to its parent: /opt/game/bin/play gives
  // /opt/game/assets/shaders. If the link cannot be read, the path is empty and the result is
  // assets/shaders, relative to the working directory.
  return (program.parent_path().parent_path() / "assets" / "shaders").string();
}

}  // namespace platform
