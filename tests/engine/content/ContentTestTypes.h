#pragma once

#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"

namespace ContentTest {

// The values leave a gap, so reading "Angry" must give 3; taking its position in the list would
// give 1.
enum class Mood { Calm = 0, Angry = 3 };

// A plain struct rather than an engine object: content writes it in place, as {"min": 0.2, "max":
// 0.8}, inside the component that holds it.
struct Range {
  float min = 0, max = 0;
  static void Reflect(Engine::ClassBuilder<Range>& c) {
    c.Field("min", &Range::min).Field("max", &Range::max);
  }
};

class Recipe : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // Counts OnEnable calls. It is not in Reflect, so content cannot set it.
  int enableCount = 0;
  int strength = 0;
  Engine::Ref<Recipe> next;
  void OnEnable() override { ++enableCount; }
  static void Reflect(Engine::ClassBuilder<Recipe>& c) {
    c.Field("strength", &Recipe::strength).Field("next", &Recipe::next);
  }
};

// A component with one field of every kind content can hold, and operations to bind.
class Probe : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int size = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Mood mood = Mood::Calm;
  Engine::Vector3 offset{0, 0, 0};
  Engine::Quaternion turn = Engine::IdentityRotation();
  Engine::Color tint;
  Range range;
  std::vector<int> counts;
  // Two fields of one type, so that a test can fill one from a number and the other from a list of
  // layers.
  Engine::LayerMask mask;
  Engine::LayerMask layers;
  Engine::Ref<Probe> partner;
  Engine::Ref<Engine::Transform> anchor;
  Engine::Ref<Recipe> recipe;
  // Meant to be filled with a template reference: it points at the Probe on the template's root,
  // not at a live object.
  Engine::Ref<Probe> prefab;
  std::vector<Engine::Ref<Probe>> crowd;
  Engine::Event<> onPoke;
  Engine::Event<int> onCount;

  std::vector<std::string> calls;  // what the bound operations received
  // Starts at -1, which no partner in the tests has as its size, so it tells "not woken with a
  // partner" from a partner of size 0.
  int wokeWithPartnerSize = -1;

  void Poke() { calls.push_back("Poke"); }
  void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
  void Say(const std::string& text) { calls.push_back("Say " + text); }
  // Takes its argument by reference, unlike Count, so that both signatures are bound to an int
  // event.
  void Tally(const int& n) { calls.push_back("Tally " + std::to_string(n)); }

  // The strings are the names content uses, so renaming one breaks the JSON in the tests. A member
  // missing here is reported as an unknown field, and an operation missing here cannot be bound.
  static void Reflect(Engine::ClassBuilder<Probe>& c) {
    c.Field("size", &Probe::size)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("range", &Probe::range)
        .Field("counts", &Probe::counts)
        .Field("mask", &Probe::mask)
        .Field("layers", &Probe::layers)
        .Field("partner", &Probe::partner)
        .Field("anchor", &Probe::anchor)
        .Field("recipe", &Probe::recipe)
        .Field("prefab", &Probe::prefab)
        .Field("crowd", &Probe::crowd)
        .Field("onPoke", &Probe::onPoke)
        .Field("onCount", &Probe::onCount)
        .Method("Poke", &Probe::Poke)
        .Method("Count", &Probe::Count)
        .Method("Say", &Probe::Say)
        .Method("Tally", &Probe::Tally);
  }

 protected:
  void Wake() override {
    // An unset partner leaves the -1 in place, which is how tests see that references were
    // resolved too late.
    if (Probe* p = partner.Get()) wokeWithPartnerSize = p->size;
  }
};

// Keeps its references private behind accessors, as game classes do: a reference, a list of
// references and an event, each read and written only through its getter and setter.
class Keeper : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  Engine::Ref<Probe> Friend() const { return friend_; }
  void SetFriend(Engine::Ref<Probe> probe) { friend_ = probe; }
  // Returns a const reference, so the list is replaced as a whole through SetGuests.
  const std::vector<Engine::Ref<Probe>>& Guests() const { return guests_; }
  void SetGuests(const std::vector<Engine::Ref<Probe>>& guests) { guests_ = guests; }
  const Engine::Event<>& OnRing() const { return onRing_; }
  void SetOnRing(const Engine::Event<>& onRing) { onRing_ = onRing; }
  void Ring() { onRing_.Invoke(); }

  static void Reflect(Engine::ClassBuilder<Keeper>& c) {
    c.Property("friend", &Keeper::Friend, &Keeper::SetFriend)
        .Property("guests", &Keeper::Guests, &Keeper::SetGuests)
        .Property("onRing", &Keeper::OnRing, &Keeper::SetOnRing);
  }

 private:
  Engine::Ref<Probe> friend_;
  std::vector<Engine::Ref<Probe>> guests_;
  Engine::Event<> onRing_;
};

// An asset that names templates, as a catalogue of pictures would, and instantiates none.
class Catalogue : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  std::vector<Engine::Ref<Probe>> entries;
  static void Reflect(Engine::ClassBuilder<Catalogue>& c) {
    c.Field("entries", &Catalogue::entries);
  }
};

// A catalogue whose templates are instantiated, as a list of levels is.
class Roster : public Catalogue {
 public:
  using Super = Catalogue;
  static void Reflect(Engine::ClassBuilder<Roster>& c) { c.InstantiatesWhatItNames(); }
};

// Instantiates what the rosters name without naming them, as a game reaching its
// configuration through a singleton does.
class Host : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<Host>& c) { c.InstantiatesWhatAssetsName<Roster>(); }
};

inline void RegisterContentTestTypes() {
  Engine::RegisterEnum<Mood>();
  Engine::RegisterClass<Range>();
  Engine::RegisterClass<Recipe>();
  Engine::RegisterClass<Probe>();
  Engine::RegisterClass<Keeper>();
  Engine::RegisterClass<Catalogue>();
  Engine::RegisterClass<Roster>();
  Engine::RegisterClass<Host>();
}

}  // namespace ContentTest
