/*
 * Turns JSON into quaternions, colours and layer masks, and turns the names in references and
 * bindings into live objects. The readers check their input, record any mismatch in the context
 * and assign the caller's value only once all of it has passed. Names are looked up separately
 * through the resolver, once what they name exists. ResolveReference and ResolveBinding record a
 * problem and return null pointers on failure, so callers test the result.
 */
#include "engine/content/FieldCodec.h"

#include <cstdio>

namespace Engine {

// `out` needs room for maxCount floats. Slots past the end of the array are left alone, which lets
// callers preset defaults for optional trailing numbers. A failure midway leaves earlier slots
// overwritten, so callers pass a scratch array and use it only on true.
bool ReadNumbers(const nlohmann::json& json, ReadContext& context, size_t minCount, size_t maxCount,
                 float* out) {
  const std::string count = minCount == maxCount
                                ? std::to_string(minCount)
                                : std::to_string(minCount) + " to " + std::to_string(maxCount);
  if (!json.is_array() || json.size() < minCount || json.size() > maxCount) {
    context.Error("expected an array of " + count + " numbers, got " + Describe(json));
    return false;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    ReadContext::Scope scope(context, std::to_string(i));
    if (!json[i].is_number()) {
      context.Error("expected a number, got " + Describe(json[i]));
      return false;
    }
    const double number = json[i].get<double>();
    if (!FitsFloat<float>(number)) {
      context.Error("number out of range: " + Describe(json[i]));
      return false;
    }
    out[i] = static_cast<float>(number);
  }
  return true;
}

void FieldCodec<Quaternion>::Read(Quaternion& value, const nlohmann::json& json,
                                  ReadContext& context) {
  float n[4] = {0, 0, 0, 0};
  if (!ReadNumbers(json, context, 3, 4, n)) return;
  // The array length picks the meaning: [0, 90, 0] is read as Euler angles, [0, 0, 0, 1] as x, y,
  // z, w. Write emits four numbers, so its output comes back through the second form.
  value =
      json.size() == 3 ? Euler(Vector3(n[0], n[1], n[2])) : MakeQuaternion(n[0], n[1], n[2], n[3]);
}

nlohmann::json FieldCodec<Quaternion>::Write(const Quaternion& value) {
  return nlohmann::json::array({value.x, value.y, value.z, value.w});
}

static bool ParseHexColor(const std::string& text, Color& color) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned parts[4] = {0, 0, 0, 255};
  // Seven characters fill three parts and leave alpha at its preset 255; nine fill all four.
  // "#FF8000" gives 255, 128, 0 and 255, so the colour becomes 1, about 0.502, 0 and 1. A bad
  // digit returns before `color` is touched.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned byte = 0;
    for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
      const char c = text[k];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      byte = byte * 16 + static_cast<unsigned>(digit);
    }
    parts[i] = byte;
  }
  color = Color{parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
  return true;
}

void FieldCodec<Color>::Read(Color& value, const nlohmann::json& json, ReadContext& context) {
  if (json.is_string()) {
    if (!ParseHexColor(json.get<std::string>(), value)) {
      context.Error("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got " + Describe(json));
    }
    return;
  }
  // Numeric channels are used as given, not divided by 255 like hex ones. The preset 1 remains as
  // alpha when only three arrive.
  float n[4] = {0, 0, 0, 1};
  if (ReadNumbers(json, context, 3, 4, n)) value = Color{n[0], n[1], n[2], n[3]};
}

nlohmann::json FieldCodec<Color>::Write(const Color& value) {
  return nlohmann::json::array({value.r, value.g, value.b, value.a});
}

void FieldCodec<LayerMask>::Read(LayerMask& value, const nlohmann::json& json,
                                 ReadContext& context) {
  // The word goes through the signed 32-bit codec, so a mask that includes layer 31 must be
  // negative: -1 is accepted, 4294967295 is out of range.
  if (json.is_number_integer()) {
    FieldCodec<int32_t>::Read(value.value, json, context);
    return;
  }
  if (!json.is_array())
    return context.Error("expected a layer mask (a word or a list of layers), got " +
                         Describe(json));
  uint32_t bits = 0;
  for (size_t i = 0; i < json.size(); ++i) {
    ReadContext::Scope scope(context, std::to_string(i));
    // A failed integer read leaves this -1 in place, so the range check below stops on it too.
    int32_t layer = -1;
    FieldCodec<int32_t>::Read(layer, json[i], context);
    if (layer < 0 || layer > 31)
      return context.Error("layer must be 0..31, got " + Describe(json[i]));
    // The shift is unsigned so that layer 31 can reach the top bit. [0, 3] gives 1 | 8 = 9, and a
    // repeated layer changes nothing.
    bits |= 1u << layer;
  }
  value.value = static_cast<int32_t>(bits);
}

Object* ResolveReference(const nlohmann::json& json, const ReferenceResolver& resolver,
                         ReadContext& context, const std::function<Object*(Object&)>& pick,
                         const std::string& expected) {
  if (!json.is_object() || json.size() != 1) {
    context.Error("expected a reference {\"asset\"|\"object\"|\"template\": name}, got " +
                  Describe(json));
    return nullptr;
  }
  const std::string kind = json.begin().key();
  const nlohmann::json& name = json.begin().value();
  if (!name.is_string()) {
    context.Error("expected a name, got " + Describe(name));
    return nullptr;
  }
  const std::string text = name.get<std::string>();
  Object* named = nullptr;
  if (kind == "asset") {
    named = resolver.FindAsset(text);
  } else if (kind == "object") {
    named = resolver.FindObject(text);
  } else if (kind == "template") {
    named = resolver.FindTemplate(text);
  } else {
    context.Error("unknown reference kind \"" + kind + "\" (asset, object or template)");
    return nullptr;
  }
  if (!named) {
    context.Error("unresolved reference: no " + kind + " \"" + text + "\"");
    return nullptr;
  }
  // `pick` narrows the named thing to the part the field can hold. Ref's Resolve casts the result
  // to its own class unchecked, so `pick` must return only objects of that class.
  Object* picked = pick(*named);
  if (!picked) context.Error(kind + " \"" + text + "\" is not and has no " + expected);
  // Notes the named thing and not the picked part, because InstantiationGraph finds nodes by the
  // address of a template root or asset; a component's address would match none.
  if (picked && kind != "object") context.NoteNamed(*named);
  return picked;
}

BindingTarget ResolveBinding(const nlohmann::json& binding, const ReferenceResolver& resolver,
                             ReadContext& context) {
  if (!binding.is_object() || !binding.contains("target") || !binding["target"].is_string() ||
      !binding.contains("call") || !binding["call"].is_string()) {
    context.Error("expected a binding {\"target\": path, \"call\": \"Class.Operation\"}, got " +
                  Describe(binding));
    return {};
  }
  for (auto it = binding.begin(); it != binding.end(); ++it) {
    if (it.key() != "target" && it.key() != "call" && it.key() != "args") {
      context.Error("unknown key \"" + it.key() + "\" in a binding");
      return {};
    }
  }
  const std::string path = binding["target"].get<std::string>();
  const std::string call = binding["call"].get<std::string>();
  // Splits at the last dot, so "A.B.Run" gives class "A.B" and operation "Run". A dot at either
  // end would leave one half empty and is refused.
  const size_t dot = call.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
    context.Error("expected \"Class.Operation\", got \"" + call + "\"");
    return {};
  }
  const std::string className = call.substr(0, dot);
  const std::string operation = call.substr(dot + 1);
  const TypeInfo* type = TypeRegistry::Instance().Find(className);
  if (!type || type->GetKind() != TypeInfo::Kind::Component) {
    context.Error("unknown component class \"" + className + "\"");
    return {};
  }
  const MethodInfo* method = type->FindMethod(operation);
  if (!method) {
    context.Error(className + " has no operation \"" + operation + "\"");
    return {};
  }
  SceneObject* object = resolver.FindObject(path);
  if (!object) {
    context.Error("unresolved reference: no object \"" + path + "\"");
    return {};
  }
  Object* component = type->FindOn(*object);
  if (!component) {
    context.Error("object \"" + path + "\" has no " + className);
    return {};
  }
  // Both pointers are set here and both are null on every earlier return, so Bind needs to test
  // only the component.
  return BindingTarget{component, method};
}

}  // namespace Engine
