#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/SlotPool.h"
#include "engine/core/WorldService.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/ActiveTween.h"
#include "engine/tween/FloatStep.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

class Object;
class Transform;
struct TimeState;
class World;

// Runs a world's tweens: World::Service<TweenRunner>(), or TweenRunner::Current().
//
// Time: every top-level tween has a clock that starts at 0 in the frame it is made and
// from the next frame on advances, in the tween step of each frame (after the routines,
// before the animation), by that frame's Time::DeltaTime(), or by its
// Time::UnscaledDeltaTime() when the tween ignores the time scale. Everything that
// happens at a time t of a clock happens in the first frame whose clock reaches t (clocks
// and times are ticks, see Ticks.h): a tween
// that starts there reads its start value and is set for its progress at that frame's
// clock, a callback at t runs, a tween that ends there takes its end value. In one frame
// a sequence runs its parts in the order of their places, a part that ends before one
// that starts at the same time. A zero-length tween ends in the first frame it runs.
//
// Storage: tweens live in a pool of slots that are reused and never move; the active list
// holds the top-level tweens only, and a finished or killed tween leaves it, so it costs
// nothing. A running float tween is stepped from a copy of its hot fields kept beside that
// list (FloatStep), so a frame of them is one pass over contiguous memory.
// Once tweens have started, running them allocates nothing. A tween whose target object
// was destroyed is killed silently in the next frame that would run it. An exception from
// a getter, setter or callback is logged and kills the tween it came from.
class TweenRunner final : public WorldService, private FrameService {
 public:
  explicit TweenRunner(World& world);
  ~TweenRunner() override;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // The current world's runner.
  static TweenRunner& Current();

  // Transform tweens, from the transform's pose when the tween starts to `end` over
  // `duration` seconds. Rotations go to the given Euler angles (degrees) the short way.
  Tween Move(Transform& transform, const Vector3& end, float duration);
  Tween MoveLocal(Transform& transform, const Vector3& end, float duration);
  Tween Rotate(Transform& transform, const Vector3& endEulerAngles, float duration);
  Tween RotateLocal(Transform& transform, const Vector3& endEulerAngles, float duration);
  Tween Scale(Transform& transform, float end, float duration);
  Tween Scale(Transform& transform, const Vector3& end, float duration);
  // A float tween on a getter/setter pair: the start value comes from `getter` when the
  // tween starts (after its delay), and `setter` gets the tweened value on every step,
  // `end` on the last. It dies with `target`, which the two usually reach into.
  Tween To(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
           float end, float duration);
  // An empty sequence to fill with Tween::Append and the like; it starts playing at once.
  Tween Sequence();
  // Calls `callback` once `seconds` have passed, by default on unscaled time, which time
  // scale 0 does not stop. Kill the returned tween to call it off.
  Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

  // Live top-level tweens (parts of sequences are not counted).
  size_t ActiveCount() const;
  // Slots holding a live tween or part of one.
  size_t LiveCount() const { return nodes_.LiveCount(); }

 private:
  friend class Tween;
  using Root = TweenHandle;  // names a top-level tween
  // Defers releasing slots while tween code runs, so that a getter, setter or callback
  // running from a slot is never destroyed or moved under itself.
  class BusyScope {
   public:
    explicit BusyScope(TweenRunner& runner);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    TweenRunner& runner_;
  };

  void Run(World& world) override;
  // The walk over the active list that advances every tween by a frame.
  void StepTweens(const TimeState& time);
  // Lets the routines waiting for tweens that ended in this tween step go on.
  void ResumeWoken();
  // The tween at `index` of the active list (`root`), from its node or from its step.
  void RunFromNode(size_t index, Root root, const TimeState& time);
  void RunFromStep(size_t index, const TimeState& time);
  // A running float tween starts being stepped from its step; anything that reads or
  // changes its node hands it back first.
  void Promote(size_t index, const TweenNode& node);
  void Demote(TweenNode& node);
  // A top-level tween leaves the active list when it ends or becomes a part.
  void LeaveActiveList(const TweenNode& node);
  // Drops the entries of the tweens that left the list, keeping the others' order.
  void Compact();
  // Runs `advance`; an exception from tween code is logged and kills the tween `root`.
  template <class F>
  void Guarded(const Root& root, F&& advance);
  void KillIfAlive(const Root& root);

  // The node a handle names, or nullptr when the handle is stale.
  TweenNode* Find(const Tween& tween);
  const TweenNode* Find(const Tween& tween) const;
  // The same, or std::logic_error naming the operation when the tween is not active.
  TweenNode& Builder(const Tween& tween, const char* operation);
  const TweenNode& TopOf(const TweenNode& node) const;
  Tween HandleOf(uint32_t slot) const;

  // Takes a free slot for a new node; `top` puts it on the active list.
  uint32_t NewNode(TweenNode::Kind kind, float duration, const char* operation, bool top = true);
  uint32_t NewTransformNode(TweenNode::Kind kind, Transform& transform, float duration,
                            const char* operation);

  // The operations behind Tween's sequence building and control.
  void Append(const Tween& sequence, const Tween& tween);
  void Join(const Tween& sequence, const Tween& tween);
  void Insert(const Tween& sequence, float atPosition, const Tween& tween);
  void AppendInterval(const Tween& sequence, float seconds);
  void AppendCallback(const Tween& sequence, std::function<void()> callback);
  void SetPaused(const Tween& tween, bool paused, const char* operation);
  void Kill(const Tween& tween, bool complete);
  void AddWaiter(const Tween& tween, RoutineWakeup wakeup);
  // A sequence that may still take parts (its slot), or std::logic_error.
  uint32_t CheckSequence(const Tween& sequence, const char* operation);
  // Takes a tween that may become a part of `sequence` off the active list (its slot), or
  // std::logic_error.
  uint32_t Adopt(const Tween& sequence, const Tween& tween, const char* operation);
  void AddPart(uint32_t sequence, uint32_t part, Ticks position);

  // Advances a node to `time` on its parent's clock, measured from its place. Returns false
  // when the top-level tween `root` was killed meanwhile, so the caller stops at once.
  bool Advance(uint32_t slot, Ticks time, const Root& root);
  bool Begin(TweenNode& node, const Root& root);
  bool Apply(TweenNode& node, float progress, Ticks runTime, const Root& root);
  bool Finish(uint32_t slot, const Root& root);
  bool IsAlive(const Root& root) const;
  static bool TargetAlive(const TweenNode& node);
  static Transform& TargetTransform(const TweenNode& node);

  // Ends the node at `slot` and every part of it; their handles read inactive at once, the
  // slots are freed when no tween code runs any more.
  void KillTree(uint32_t slot);
  void WakeWaiters(TweenNode& node);
  void ReleaseDeferred();
  void Free(uint32_t slot);

  World& world_;
  uint32_t serial_;  // its world's number: tells this runner's handles from other worlds'
  SlotPool<TweenNode, TweenTag> nodes_;
  std::vector<uint32_t> releasing_;  // killed or finished while tween code ran
  std::vector<ActiveTween> active_;  // top-level tweens, in the order they were made
  std::vector<FloatStep> steps_;     // beside active_, one for each of its tweens
  bool activeLeft_ = false;          // one of them ended or joined a sequence since the last run
  int busy_ = 0;
  // In the tween step, the routines waiting for tweens that end are held here until the
  // walk is over; the list keeps its capacity, so a frame of them allocates nothing.
  bool inTweenStep_ = false;
  std::vector<RoutineWakeup> woken_;
};

}  // namespace Engine
