#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace Engine {

// A fixed-capacity queue from one producer thread to one consumer thread, without locks or
// allocation: the game thread hands the audio callback its commands through it. Each index
// is written by one side only; the release store of an index publishes the items before it.
template <class T, size_t Capacity>
class SpscQueue {
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two");

 public:
  // Producer side. False, and nothing queued, when the queue is full.
  bool Push(const T& item) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
    items_[tail & (Capacity - 1)] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer side. False when the queue is empty.
  bool Pop(T& item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = items_[head & (Capacity - 1)];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, Capacity> items_{};
  std::atomic<size_t> head_{0};  // written by the consumer
  std::atomic<size_t> tail_{0};  // written by the producer
};

}  // namespace Engine
