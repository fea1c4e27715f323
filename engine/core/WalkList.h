#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/GuardedCall.h"

namespace Engine {

// The one list that may change while it is walked, also from inside a walk of the same list
// (a walk inside a walk is safe). Everything called in turn by a world, a service, an event
// or the bus keeps its entries in one: an entry that leaves is skipped at once by every walk
// under way, one that joins is first reached by the next walk, and what a step throws is
// logged while the walk goes on.
//
// An entry that leaves becomes a hole in its place, so that walks under way keep their
// indices and a step running stays intact. Holes go once no walk is under way and half of
// the list is holes, so joining and leaving cost O(1) on average.
//
// `Rules` says what an entry is:
//   bool IsHole(const Entry&) const;  void MakeHole(Entry&);
//     MakeHole must leave intact what a step running for that entry still uses; the entry
//     itself is destroyed when the holes go.
// and, optionally:
//   bool IsLive(const Entry&) const;  an entry that is not (its target was destroyed) is
//     made a hole when a walk comes to it instead of being stepped;
//   bool Before(const Entry& a, const Entry& b) const;  the list keeps this order, a new entry
//     going after every one it is not Before (holes keep their place in it); an entry that
//     joins during a walk waits after the others and takes its place when the walks are over;
//   void Placed(Entry&, size_t index);  told the index each entry takes, so that it can be
//     removed in O(1) with RemoveAt.
template <class Entry, class Rules>
class WalkList {
 public:
  explicit WalkList(Rules rules = {}) : rules_(std::move(rules)) {}
  WalkList(const WalkList&) = delete;
  WalkList& operator=(const WalkList&) = delete;

  void Add(Entry entry) {
    Place(entries_.size(), entry);
    entries_.push_back(std::move(entry));
    Settle();
  }
  // Removes the entry at `index` (one of Entries()) unless it is a hole already.
  void RemoveAt(size_t index) {
    if (rules_.IsHole(entries_[index])) return;
    Drop(entries_[index]);
    Settle();
  }
  // Removes every entry for which matches(entry) holds.
  template <class Matches>
  void RemoveIf(Matches&& matches) {
    for (Entry& entry : entries_) {
      if (!rules_.IsHole(entry) && matches(std::as_const(entry))) Drop(entry);
    }
    Settle();
  }

  // Entries in the list, not counting the holes.
  size_t Size() const { return entries_.size() - holes_; }
  // The entries with the holes among them, for reading between walks.
  const std::vector<Entry>& Entries() const { return entries_; }

  // Calls step(entry) for every entry that is in the list when the walk comes to it and was
  // in it when the walk began, guarded: what a step throws is logged and the walk goes on.
  template <class Step>
  void Walk(Step&& step) {
    ++walks_;
    const size_t count = entries_.size();  // entries that join meanwhile wait for the next walk
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = entries_[i];  // read again each time: a step may make the vector grow
      if (rules_.IsHole(entry)) [[unlikely]]
        continue;
      if (!IsLive(entry)) [[unlikely]] {
        Drop(entry);
        continue;
      }
      GuardedCall([&] { step(entry); });
    }
    --walks_;
    Settle();
  }

 private:
  static constexpr bool kOrdered = requires(const Rules& r, const Entry& e) { r.Before(e, e); };
  static constexpr bool kChecksLife = requires(const Rules& r, const Entry& e) { r.IsLive(e); };
  static constexpr bool kTellsPlace = requires(Rules& r, Entry& e) { r.Placed(e, size_t{0}); };

  bool IsLive(const Entry& entry) const {
    if constexpr (kChecksLife) {
      return rules_.IsLive(entry);
    } else {
      return true;
    }
  }

  void Place(size_t index, Entry& entry) {
    if constexpr (kTellsPlace) rules_.Placed(entry, index);
  }

  void Drop(Entry& entry) {
    rules_.MakeHole(entry);
    ++holes_;
  }

  // Between walks: lets the holes go once they are half of the list, then puts the entries
  // that joined meanwhile in their places.
  void Settle() {
    if (walks_ > 0) return;
    if (holes_ > 0 && holes_ * 2 >= entries_.size()) RemoveHoles();
    if constexpr (kOrdered) {
      for (; ordered_ < entries_.size(); ++ordered_)
        Order(ordered_);
    }
  }

  void RemoveHoles() {
    size_t kept = 0;
    size_t orderedKept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (rules_.IsHole(entries_[i])) continue;
      if (i < ordered_) ++orderedKept;
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      Place(kept, entries_[kept]);
      ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(kept), entries_.end());
    ordered_ = orderedKept;
    holes_ = 0;
  }

  // Moves the entry at `index` to its place among the ordered ones before it.
  void Order(size_t index) {
    const auto begin = entries_.begin();
    const auto last = begin + static_cast<ptrdiff_t>(index);
    const auto at = std::upper_bound(begin, last, *last, [this](const Entry& a, const Entry& b) {
      return rules_.Before(a, b);
    });
    std::rotate(at, last, last + 1);
    for (auto it = at; it <= last; ++it)
      Place(static_cast<size_t>(it - begin), *it);
  }

  std::vector<Entry> entries_;
  size_t holes_ = 0;
  size_t ordered_ = 0;  // entries_[0, ordered_) are in order; only lists with an order use it
  int walks_ = 0;       // walks under way, nested ones included
  [[no_unique_address]] Rules rules_;
};

}  // namespace Engine
