#pragma once

#include <cstdint>
#include <string>

#include "engine/content/ClassBuilder.h"

namespace Testing {

// A registered value type to save in the store tests. Its text is derived from its number
// (see Numbered), so a record torn between two writes would show.
struct SaveRecord {
  static void Reflect(Engine::ClassBuilder<SaveRecord>& c) {
    c.Field("number", &SaveRecord::number).Field("text", &SaveRecord::text);
  }
  static void Register() { Engine::RegisterClass<SaveRecord>(); }
  // A record whose text (some kilobytes) follows from its number.
  static SaveRecord Numbered(int32_t number) {
    SaveRecord record;
    record.number = number;
    record.text =
        std::string(4096 + static_cast<size_t>(number % 997), static_cast<char>('a' + number % 26));
    return record;
  }
  bool operator==(const SaveRecord&) const = default;

  int32_t number = 0;
  std::string text;
};

}  // namespace Testing
