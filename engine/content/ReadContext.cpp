/*
 * Tracks the path of the JSON value being read, records problems at it and holds fields with
 * references back until ResolveAll. Defer saves the path with the field, so a problem met while
 * resolving is reported where the value was read.
 */
#include "engine/content/ReadContext.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void ReadContext::Error(const std::string& message) const {
  ErrorAt(path_, message);
}

void ReadContext::ErrorAt(const std::string& path, const std::string& message) const {
  problems_->push_back(ContentProblem{file_, path, message});
}

// Keeps a slash inside a key from looking like a new level: "a/b~c" becomes "a~1b~0c".
static std::string EscapePointerSegment(std::string_view segment) {
  std::string escaped;
  for (char c : segment) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

ReadContext::Scope::Scope(ReadContext& context, std::string_view segment)
    : context_(context), length_(context.path_.size()) {
  context_.path_.push_back('/');
  context_.path_.append(EscapePointerSegment(segment));
}

// Only a length is restored, so scopes must end in the reverse order of their opening.
ReadContext::Scope::~Scope() {
  context_.path_.resize(length_);
}

void ReadContext::Defer(Object& owner, const TypeInfo& type, const FieldInfo& field,
                        const nlohmann::json& value) {
  pending_.push_back(Pending{path_, Ref<Object>(owner), &type, &field, value});
}

void ReadContext::ResolveAll(const ReferenceResolver& resolver) {
  // Emptied first, so a field deferred during resolving waits for the next call instead of growing
  // the list being walked.
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (const Pending& item : pending) {
    Object* owner = item.owner.Get();
    if (!owner) continue;  // destroyed before its references were resolved
    const std::string saved = std::move(path_);
    path_ = item.path;
    item.field->resolve(item.type->Cast(*owner), item.value, resolver, *this);
    path_ = saved;
  }
}

std::string Describe(const nlohmann::json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace Engine
