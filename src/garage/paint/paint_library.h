#pragma once
// The paint materials, shaders and reflection pictures of a world, as resources: shaders "Shaders/Car/Metallic",
// "Shaders/Car/Candy", "Shaders/Car/Colorshift", "Shaders/Car/Neon", "Shaders/Car/Glass" and
// "Shaders/Korvanta/Racer"; materials under "Materials/Body/"; cubemaps under "Cubemaps/".

#include <memory>
#include <string_view>

namespace platform {
class Material;
class Shader;
class World;
}  // namespace platform

namespace talvyn {

// Adds what is missing; safe to call for every car.
void RegisterPaintLibrary(platform::World& world);

// The shared shader of that name (as ShaderNameFromType gives), registering the library first; null for a
// name it does not have.
std::shared_ptr<platform::Shader> PaintShader(platform::World& world, std::string_view name);

// A fresh copy of the material "Materials/Body/" + name, named name; null when there is no such material.
std::shared_ptr<platform::Material> NewBodyMaterial(platform::World& world, std::string_view name);

}  // namespace talvyn
