/*
 * Keeps a material's numbers and textures in two lists searched by name, and makes copies for
 * single users. Reading an unknown name throws, while setting one appends it, so the setters never
 * add a name twice. Content fills the lists directly through Reflect().
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/content/ClassBuilder.h"

namespace Engine {

namespace {

// The first property of the list with that name (const or not, as the list is), or nullptr.
template <class List>
auto FindNamed(List& list, const std::string& name) -> decltype(&list.front()) {
  // With duplicate names the first entry wins; later ones are neither read nor changed by name.
  for (auto& property : list) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

}  // namespace

void MaterialFloat::Reflect(ClassBuilder<MaterialFloat>& c) {
  c.Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
}

void MaterialTexture::Reflect(ClassBuilder<MaterialTexture>& c) {
  c.Field("name", &MaterialTexture::name).Field("texture", &MaterialTexture::texture);
}

// Copies field by field, so a new material property has to be added here or instances will lose
// it. The lists are copies as well: SetFloat() on the instance leaves the original as it was.
std::unique_ptr<Material> Material::InstanceOf(const Material& original) {
  auto instance = std::make_unique<Material>();
  instance->SetName(original.Name() + " (Instance)");
  instance->shader_ = original.shader_;
  instance->color_ = original.color_;
  instance->transparent_ = original.transparent_;
  instance->floats_ = original.floats_;
  instance->textures_ = original.textures_;
  return instance;
}

const MaterialFloat* Material::FindFloat(const std::string& name) const {
  return FindNamed(floats_, name);
}

const MaterialTexture* Material::FindTexture(const std::string& name) const {
  return FindNamed(textures_, name);
}

float Material::GetFloat(const std::string& name) const {
  const MaterialFloat* property = FindFloat(name);
  if (!property)
    throw std::out_of_range("Material::GetFloat(): \"" + Name() + "\" has no number \"" + name +
                            "\"");
  return property->value;
}

void Material::SetFloat(const std::string& name, float value) {
  if (MaterialFloat* property = FindNamed(floats_, name)) {
    property->value = value;
    return;
  }
  // Appending may reallocate the list, so a pointer to one of its entries must not be kept across
  // this call.
  floats_.push_back(MaterialFloat{name, value});
}

Texture2D* Material::GetTexture(const std::string& name) const {
  const MaterialTexture* property = FindTexture(name);
  if (!property)
    throw std::out_of_range("Material::GetTexture(): \"" + Name() + "\" has no texture \"" + name +
                            "\"");
  return property->texture.Get();
}

void Material::SetTexture(const std::string& name, Texture2D* texture) {
  // A null texture empties the slot but keeps its entry, so HasTexture() stays true and
  // GetTexture() returns nullptr instead of throwing.
  if (MaterialTexture* property = FindNamed(textures_, name)) {
    property->texture = Ref<Texture2D>(texture);
    return;
  }
  textures_.push_back(MaterialTexture{name, Ref<Texture2D>(texture)});
}

void Material::Reflect(ClassBuilder<Material>& c) {
  c.Field("shader", &Material::shader_)
      .Field("color", &Material::color_)
      .Field("transparent", &Material::transparent_)
      .Field("floats", &Material::floats_)
      .Field("textures", &Material::textures_);
}

}  // namespace Engine
