#include "engine/content/JsonBuilder.h"

#include <utility>

namespace Engine {

bool JsonBuilder::string(json::string_t& value) {
  // The parser's buffer is refilled for the next token, so the text is taken, not copied.
  return !TooLong(value) && Place(std::move(value)) != nullptr;
}

bool JsonBuilder::key(json::string_t& key) {
  if (TooLong(key)) return false;
  json& object = *open_.back().value;
  const auto [at, added] = object.emplace(std::move(key), nullptr);
  if (!added) {
    // Which of the two a reader would take is up to it: neither is.
    where_ = PathTo(at.key());
    return Stop("the key \"" + at.key() + "\" appears twice");
  }
  open_.back().key = &at.key();
  open_.back().slot = &at.value();
  return true;
}

JsonBuilder::json* JsonBuilder::Place(json&& value) {
  // Checked before the value is built into the tree, so that nothing deeper than the bound
  // ever reaches the recursive writer and destructor.
  if (static_cast<int>(open_.size()) >= maxDepth_) {
    Stop("it nests deeper than " + std::to_string(maxDepth_) + " levels");
    return nullptr;
  }
  if (open_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  Container& parent = open_.back();
  if (parent.value->is_array()) {
    parent.value->push_back(std::move(value));
    return &parent.value->back();
  }
  *parent.slot = std::move(value);
  return parent.slot;
}

bool JsonBuilder::Open(json&& empty) {
  json* placed = Place(std::move(empty));
  if (placed == nullptr) return false;
  open_.push_back(Container{placed, nullptr, nullptr});
  return true;
}

bool JsonBuilder::Close() {
  open_.pop_back();
  return true;
}

bool JsonBuilder::Stop(std::string why) {
  why_ = std::move(why);
  return false;
}

bool JsonBuilder::TooLong(const std::string& text) {
  if (text.size() <= maxString_) return false;
  Stop("it holds a string longer than " + std::to_string(maxString_) + " bytes");
  return true;
}

std::string JsonBuilder::PathTo(const std::string& last) const {
  json::json_pointer path;
  for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
    const Container& container = open_[i];
    if (container.value->is_array()) {
      path /= container.value->size() - 1;
    } else {
      path /= *container.key;
    }
  }
  path /= last;
  return path.to_string();
}

}  // namespace Engine
