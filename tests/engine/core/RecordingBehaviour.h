#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// What the recording behaviours of one test write to: the log of notes ("door:Wake"), and
// steps to run once, right after a given note is written ("door:Update" -> throw, destroy,
// add a behaviour...).
struct Recording {
  std::vector<std::string> log;
  std::map<std::string, std::function<void()>> once;

  void Note(const std::string& entry) {
    log.push_back(entry);
    auto step = once.find(entry);
    if (step == once.end()) return;
    const std::function<void()> run = std::move(step->second);  // the step may edit `once`
    once.erase(step);
    run();
  }
};

// Notes "name:Notification" for every notification it receives, where the name is its
// scene object's ("name#2" for the second recorder on one object). A behaviour wakes the
// moment it is added, so the recording is installed before: all recorders write to the
// one set with Install(), and to nothing once it is cleared again.
class RecordingBehaviour : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Install(Recording* recording) { Target() = recording; }

  // The second recorder on an object is "name#2", the third "name#3".
  std::string Label() const {
    int index = 0;
    for (RecordingBehaviour* recorder : GetSceneObject().GetComponents<RecordingBehaviour>()) {
      ++index;
      if (recorder == this) break;
    }
    return index == 1 ? Name() : Name() + "#" + std::to_string(index);
  }

 protected:
  void Wake() override { Note("Wake"); }
  void OnEnable() override { Note("OnEnable"); }
  void FirstFrame() override { Note("FirstFrame"); }
  void Update() override { Note("Update"); }
  void AfterUpdate() override { Note("AfterUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
  void OnApplicationQuitting() override { Note("Quitting"); }

  void Note(const std::string& notification) const {
    if (Recording* recording = Target()) recording->Note(Label() + ":" + notification);
  }

 private:
  static Recording*& Target() {
    static Recording* recording = nullptr;
    return recording;
  }
};

// A test world whose recorders write to `recording` for as long as the test runs (not
// during the world's teardown, which comes after).
class RecordingWorld : public TestWorld {
 protected:
  RecordingWorld() { RecordingBehaviour::Install(&recording); }
  ~RecordingWorld() override { RecordingBehaviour::Install(nullptr); }

  Recording recording;
};

}  // namespace Testing
