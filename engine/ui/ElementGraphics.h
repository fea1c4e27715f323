#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Button;
class Image;
class SceneObject;
class TextField;

// What a canvas draws of one element: the images and texts on its object in component order,
// and the button whose tint they take. They are looked up among the object's components once
// and again only after those changed (SceneObject::ComponentsVersion), so drawing a frame of
// elements that stay as they are looks nothing up. Kept by the element's RectTransform, which
// dies with the object, so the pointers are good for as long as the version they were read at.
class ElementGraphics {
 public:
  // One drawn component: exactly one of the two is set.
  struct Part {
    const Image* image;
    const TextField* text;
  };

  // Looks the parts up again when `object`'s components changed since the last look (or
  // there was none); true when it did.
  bool Refresh(const SceneObject& object);

  // The first button on the object, enabled or not (a disabled one tints as disabled).
  const Button* GetButton() const { return button_; }
  const std::vector<Part>& Parts() const { return parts_; }

 private:
  uint64_t version_ = 0;  // of the components the parts were read from; 0 for never
  const Button* button_ = nullptr;
  std::vector<Part> parts_;
};

}  // namespace Engine
