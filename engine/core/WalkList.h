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
// under way; one that joins is first reached by the next walk to begin, a walk inside the
// one it joined in included; what a step throws is logged and the walk goes on.
//
// An entry that leaves becomes a hole in its place, so that a step running stays intact and
// walks under way need no indices. Entries that join during a walk wait aside until no walk
// is under way, so the entries walked never move while they are walked. Holes go once no
// walk is under way and half of the list is holes, so joining and leaving cost O(1) on
// average. Nothing is allocated by a walk, nor by joining once the list has grown.
//
// `Rules` says what an entry is:
//   bool IsHole(const Entry&) const;  void MakeHole(Entry&);
//     MakeHole must leave intact what a step running for that entry still uses; the entry
//     itself is destroyed when the holes go.
// and, optionally:
//   bool IsLive(const Entry&) const;  an entry that is not (its target was destroyed) is
//     made a hole when a walk comes to it instead of being stepped;
//   bool Before(const Entry& a, const Entry& b) const;  the list keeps this order, a new entry
//     going after every one it is not Before (holes keep their place in it); one that joins
//     during a walk takes its place when the walks are over;
//   void Placed(Entry&, size_t index);  told the index each entry takes, so that it can be
//     removed in O(1) with RemoveAt.
template <class Entry, class Rules>
class WalkList {
 public:
  explicit WalkList(Rules rules = {}) : rules_(std::move(rules)) {}
  WalkList(const WalkList&) = delete;
  WalkList& operator=(const WalkList&) = delete;

  void Add(Entry entry) {
    Place(entries_.size() + joining_.size(), entry);
    if (walks_ == 0) {
      Append(std::move(entry));
      return;
    }
    joining_.push_back(std::move(entry));
    unsettled_ = true;
  }
  // The index (as Placed gives it) of the last entry for which matches(entry) holds, or -1.
  template <class Matches>
  ptrdiff_t IndexOfLast(Matches&& matches) const {
    for (size_t i = joining_.size(); i-- > 0;) {
      if (matches(joining_[i])) return static_cast<ptrdiff_t>(entries_.size() + i);
    }
    for (size_t i = entries_.size(); i-- > 0;) {
      if (matches(entries_[i])) return static_cast<ptrdiff_t>(i);
    }
    return -1;
  }
  // Removes the entry at `index` (as Placed gives it) unless it is a hole already.
  void RemoveAt(size_t index) {
    Entry& entry = index < entries_.size() ? entries_[index] : joining_[index - entries_.size()];
    if (rules_.IsHole(entry)) return;
    Drop(entry);
    SettleUnlessWalked();
  }
  // Removes every entry for which matches(entry) holds.
  template <class Matches>
  void RemoveIf(Matches&& matches) {
    for (std::vector<Entry>* entries : {&entries_, &joining_}) {
      for (Entry& entry : *entries) {
        if (!rules_.IsHole(entry) && matches(std::as_const(entry))) Drop(entry);
      }
    }
    SettleUnlessWalked();
  }

  // Entries in the list, not counting the holes.
  size_t Size() const { return entries_.size() + joining_.size() - holes_; }
  // True when there are no entries, not even holes: cheaper than Size() == 0.
  bool IsEmpty() const { return entries_.empty() && joining_.empty(); }
  // The entries with the holes among them, for reading between walks.
  const std::vector<Entry>& Entries() const { return entries_; }

  // Calls step(entry) for every entry that is in the list when the walk comes to it and was
  // in it when the walk began, guarded: what a step throws is logged and the walk goes on.
  // Kept inline in its caller, so that a bus raise costs no more than the walk itself.
  template <class Step>
  [[gnu::always_inline]] void Walk(Step&& step) {
    const size_t joined = joining_.size();  // during a walk this one is inside of
    ++walks_;
    // Entries that join during a walk wait aside, so these stay where they are meanwhile.
    Entry* const end = entries_.data() + entries_.size();
    for (Entry* entry = entries_.data(); entry != end; ++entry)
      Visit(*entry, step);
    if (joined > 0) [[unlikely]]
      WalkJoining(joined, step);
    --walks_;
    SettleUnlessWalked();
  }

 private:
  static constexpr bool kOrdered = requires(const Rules& r, const Entry& e) { r.Before(e, e); };
  static constexpr bool kChecksLife = requires(const Rules& r, const Entry& e) { r.IsLive(e); };
  static constexpr bool kTellsPlace = requires(Rules& r, Entry& e) { r.Placed(e, size_t{0}); };

  // A walk inside the one they joined in reaches them after the others. Apart, so that the
  // walk it is part of stays small.
  template <class Step>
  [[gnu::noinline]] void WalkJoining(size_t joined, Step& step) {
    for (size_t i = 0; i < joined; ++i)
      Visit(joining_[i], step);
  }

  template <class Step>
  void Visit(Entry& entry, Step& step) {
    if (rules_.IsHole(entry)) [[unlikely]]
      return;
    if (!IsLive(entry)) [[unlikely]] {
      Drop(entry);
      return;
    }
    GuardedCall([&] { step(entry); });
  }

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
    unsettled_ = true;
  }

  // Puts an entry after the others, or at its place in the order.
  void Append(Entry entry) {
    entries_.push_back(std::move(entry));
    if constexpr (kOrdered) Order(entries_.size() - 1);
  }

  void SettleUnlessWalked() {
    if (walks_ == 0 && unsettled_) [[unlikely]]
      Settle();
  }

  // Lets in the entries that joined during the walks, then lets the holes go once they are
  // half of the list.
  void Settle() {
    unsettled_ = false;
    for (Entry& entry : joining_)
      Append(std::move(entry));
    joining_.clear();  // keeps its room, so that joining again allocates nothing
    if (holes_ * 2 >= entries_.size()) RemoveHoles();
  }

  void RemoveHoles() {
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (rules_.IsHole(entries_[i])) continue;
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      Place(kept, entries_[kept]);
      ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(kept), entries_.end());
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
  std::vector<Entry> joining_;  // joined during a walk, in order
  size_t holes_ = 0;        // in either vector
  int walks_ = 0;           // walks under way, nested ones included
  bool unsettled_ = false;  // entries joined during a walk, or holes were made, since Settle
  [[no_unique_address]] Rules rules_;
};

}  // namespace Engine
