#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialFloat.h"
#include "engine/render/MaterialTexture.h"

namespace Engine {

template <class T>
class ClassBuilder;
class Texture2D;

// How something is drawn: the name of a shader, a colour, and numbers and textures by name.
// The shaders: "lit" (the main light with its shadows and a sky/ground ambient, per-vertex
// normals; "_Gloss" from 0 to 1 adds a highlight, "_Rim" a soft light along the outline),
// "unlit", and "liquid" (lit, filled from the bottom of the mesh up to the fraction
// "_Fullness" of its height); other names draw as "lit". "_MainTex" is the texture multiplied in. Content: {"type":
// "Material", "name": "Potion", "shader": "liquid", "color": "#3080FF", "transparent": false,
// "floats": [{"name": "_Fullness", "value": 1}], "textures": [{"name": "_MainTex", "texture":
// {"asset": "Label"}}]}. Setting a property the material already has allocates nothing.
class Material : public Asset {
 public:
  using Super = Asset;
  Material() = default;

  // A copy of `original` for one user, named after it with " (Instance)".
  static std::unique_ptr<Material> InstanceOf(const Material& original);

  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  const Engine::Color& GetColor() const { return color_; }
  void SetColor(const Engine::Color& color) { color_ = color; }
  // A transparent material is blended over what lies behind it, drawn after every opaque
  // one from the farthest to the nearest; an opaque one hides what it covers.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  bool HasFloat(const std::string& name) const { return FindFloat(name) != nullptr; }
  // std::out_of_range when the material has no such number.
  float GetFloat(const std::string& name) const;
  // The number, or `fallback` when the material has none of that name.
  float FloatOr(const std::string& name, float fallback) const {
    const MaterialFloat* found = FindFloat(name);
    return found ? found->value : fallback;
  }
  // Adds the number when the material does not have it yet.
  void SetFloat(const std::string& name, float value);

  bool HasTexture(const std::string& name) const { return FindTexture(name) != nullptr; }
  // The texture (nullptr when the slot is empty); std::out_of_range when there is no such slot.
  Texture2D* GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Texture2D* texture);

  const std::vector<MaterialFloat>& Floats() const { return floats_; }
  const std::vector<MaterialTexture>& Textures() const { return textures_; }

  static void Reflect(ClassBuilder<Material>& c);

 private:
  const MaterialFloat* FindFloat(const std::string& name) const;
  const MaterialTexture* FindTexture(const std::string& name) const;

  std::string shader_ = "lit";
  Engine::Color color_ = Engine::Color::White();
  bool transparent_ = false;
  std::vector<MaterialFloat> floats_;
  std::vector<MaterialTexture> textures_;
};

}  // namespace Engine
