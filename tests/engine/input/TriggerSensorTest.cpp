/*
 * Steps a physics world around one sensor box and checks which objects it reports coming in and
 * going out, and in which step. The fixture binds a recorder to the sensor's four events, and the
 * recorder writes to the fixture's list through a static target. Tests move bodies by their
 * transforms and then take the reports of a single step. When one step brings both, losses come
 * before detections; some or none follows when the set stops or starts being empty.
 */
#include "engine/input/TriggerSensor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/input/InputTypes.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Engine::Ref;
using Engine::RigidBody;
using Engine::SceneObject;
using Engine::TriggerSensor;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// Notes "detected:Name", "lost:Name", "some" and "none" as a sensor reports them.
class SensorRecorder : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static Strings*& Target() {
    static Strings* target = nullptr;
    return target;
  }
  void Detected(Ref<SceneObject> object, Ref<TriggerSensor> sensor) {
    Note("detected:", object, sensor);
  }
  void Lost(Ref<SceneObject> object, Ref<TriggerSensor> sensor) { Note("lost:", object, sensor); }
  void Some() { Note("some"); }
  void None() { Note("none"); }

  static void Reflect(Engine::ClassBuilder<SensorRecorder>& c) {
    c.Method("Detected", &SensorRecorder::Detected)
        .Method("Lost", &SensorRecorder::Lost)
        .Method("Some", &SensorRecorder::Some)
        .Method("None", &SensorRecorder::None);
  }

 private:
  static void Note(const std::string& what) {
    if (Target()) Target()->push_back(what);
  }
  static void Note(const std::string& what, const Ref<SceneObject>& object,
                   const Ref<TriggerSensor>& sensor) {
    // The object is used without a null check, so a report has to arrive while its object still
    // exists. A missing sensor is written into the text and fails the exact comparisons.
    Note(what + object->Name() + (sensor ? "" : " without sensor"));
  }
};

// A static sensor box 2 wide, 1 high and 2 deep around the origin, detecting layers 0 and 9.
class TriggerSensorTest : public Testing::PhysicsTestWorld {
 protected:
  static constexpr int kIngredientLayer = 9;
  static constexpr Vector3 kAway{10, 0, 0};

  TriggerSensorTest() {
    Engine::RegisterInputTypes();
    Engine::RegisterClass<SensorRecorder>();
    SensorRecorder::Target() = &reports;
    SceneObject& object = Place("Sensor", {0, 0, 0});
    AddBox(object, {2, 1, 2}, true);
    sensor = &object.AddComponent<TriggerSensor>();
    sensor->SetLayerMask(1 | (1 << kIngredientLayer));
    auto& recorder = object.AddComponent<SensorRecorder>();
    sensor->OnDetected().AddListener({&recorder, &SensorRecorder::Detected});
    sensor->OnLostDetection().AddListener({&recorder, &SensorRecorder::Lost});
    sensor->OnSomeDetection().AddListener({&recorder, &SensorRecorder::Some});
    sensor->OnNoDetection().AddListener({&recorder, &SensorRecorder::None});
  }
  // The list of reports is destroyed before the base fixture, so the recorders are cut off from it
  // first.
  ~TriggerSensorTest() override { SensorRecorder::Target() = nullptr; }

  // A kinematic body with two small spheres on children, 0.6 apart.
  SceneObject& TwoPartBody(const std::string& name, const Vector3& at,
                           int layer = kIngredientLayer) {
    SceneObject& root = Place(name, at, layer);
    AddSphere(Place(name + "Left", at - Vector3(0.3f, 0, 0), layer, &root), 0.1f);
    AddSphere(Place(name + "Right", at + Vector3(0.3f, 0, 0), layer, &root), 0.1f);
    root.AddComponent<RigidBody>().SetIsKinematic(true);
    return root;
  }
  static void Move(SceneObject& object, const Vector3& to) {
    object.GetTransform().SetPosition(to);
  }
  // The names of what the sensor detects now.
  Strings Detected() const {
    Strings names;
    for (const Ref<SceneObject>& object : sensor->Detected())
      names.push_back(object->Name());
    return names;
  }
  // Steps once and hands back what was reported in that step.
  Strings StepReports() {
    // Also drops what was reported between steps, for example by SetEnabled, so the result belongs
    // to one step alone.
    reports.clear();
    StepPhysics();
    return reports;
  }

  TriggerSensor* sensor = nullptr;
  Strings reports;
};

TEST_F(TriggerSensorTest, ABodyCountsOnceHoweverManyOfItsCollidersAreInside) {
  SceneObject& potato = TwoPartBody("Potato", kAway);
  SceneObject& stone = Place("Stone", kAway);  // no body: the collider's own object counts
  AddBox(stone, {0.2f, 0.2f, 0.2f});
  StepPhysics();

  Move(potato, {0, 0, 0});
  EXPECT_EQ(StepReports(), (Strings{"detected:Potato", "some"}));
  EXPECT_EQ(Detected(), Strings{"Potato"});

  // At x = 1.2 the spheres, of radius 0.1, sit at 0.9 and 1.5. The left one reaches just to the
  // box's side at x = 1 and the right one starts at 1.4. One collider inside keeps the body in the
  // set, so nothing is reported.
  Move(potato, {1.2f, 0, 0});  // only the left sphere stays inside
  EXPECT_EQ(StepReports(), Strings{});
  Move(stone, {0, 0, 0.5f});
  EXPECT_EQ(StepReports(), Strings{"detected:Stone"});
  EXPECT_EQ(Detected(), (Strings{"Potato", "Stone"}));

  Move(potato, kAway);
  Move(stone, kAway);
  EXPECT_EQ(StepReports(), (Strings{"lost:Potato", "lost:Stone", "none"}));
  EXPECT_EQ(Detected(), Strings{});
}

TEST_F(TriggerSensorTest, NoneAndSomeFollowTheSetNotTheObjects) {
  SceneObject& a = TwoPartBody("A", kAway);
  SceneObject& b = TwoPartBody("B", kAway + Vector3(0, 3, 0));
  StepPhysics();

  struct Move {
    std::string name;
    Vector3 a, b;
    Strings expected;
  };
  // The swap row shows the rule best: B leaves and A enters in one step, so the set has one member
  // before and after it. Neither some nor none is sent, although the member is another one.
  const std::vector<Move> moves = {
      {"A comes in", {0, 0, 0}, kAway, {"detected:A", "some"}},
      {"B comes in too", {0, 0, 0}, {0, 0, 0.5f}, {"detected:B"}},
      {"A leaves, B stays", kAway, {0, 0, 0.5f}, {"lost:A"}},
      {"A and B swap in one step", {0, 0, 0}, kAway, {"lost:B", "detected:A"}},
      {"A leaves", kAway, kAway, {"lost:A", "none"}},
      {"nothing changes", kAway, kAway, {}},
  };
  for (const Move& move : moves) {
    // The local struct Move hides the fixture's method of that name, hence this->.
    this->Move(a, move.a);
    this->Move(b, move.b);
    EXPECT_EQ(StepReports(), move.expected) << move.name;
  }
}

TEST_F(TriggerSensorTest, ReportsComeInTheStepTheOverlapBeginsAndEnds) {
  RigidBody& ball = Ball("Ball", {0.3f, 3, 0});
  bool wasInside = false;
  int changes = 0;
  for (int step = 0; step < 200 && Height(ball) > -2; ++step) {
    const Strings reported = StepReports();
    const float y = Height(ball);
    // The box spans y from -0.5 to 0.5 and the ball's radius is 0.25, so they overlap while the
    // ball's middle is between -0.75 and 0.75. The height is read after the step, so a report that
    // came one step late would fail here.
    const bool inside = y - 0.25f < 0.5f && y + 0.25f > -0.5f;
    if (inside != wasInside) {
      ++changes;
      EXPECT_EQ(reported,
                inside ? (Strings{"detected:Ball", "some"}) : (Strings{"lost:Ball", "none"}))
          << "at y " << y;
    } else {
      EXPECT_EQ(reported, Strings{}) << "at y " << y;
    }
    wasInside = inside;
  }
  // One change going in and one coming out. Without this a ball that missed the box would pass the
  // loop.
  EXPECT_EQ(changes, 2);
}

TEST_F(TriggerSensorTest, OnlyCollidersOnLayersOfTheMaskAreDetected) {
  TwoPartBody("Other", {0, 0, 0}, 3);
  // A body on the ingredient layer with its one inside collider on layer 3 is not seen...
  SceneObject& mixed = Place("Mixed", {0, 0, 0.5f}, kIngredientLayer);
  AddSphere(Place("MixedPart", {0, 0, 0.5f}, 3, &mixed), 0.1f);
  mixed.AddComponent<RigidBody>().SetIsKinematic(true);
  // ...while one on layer 3 with a collider on the ingredient layer is seen, as itself.
  SceneObject& carrier = Place("Carrier", {0, 0, -0.5f}, 3);
  AddSphere(Place("CarrierPart", {0, 0, -0.5f}, kIngredientLayer, &carrier), 0.1f);
  carrier.AddComponent<RigidBody>().SetIsKinematic(true);

  EXPECT_EQ(StepReports(), (Strings{"detected:Carrier", "some"}));

  // Bit 3 alone, so the sides change: Carrier's collider drops out, those of Other and Mixed come
  // in. The set is not empty before or after the step, so no some or none is sent.
  sensor->SetLayerMask(1 << 3);
  EXPECT_EQ(StepReports(), (Strings{"lost:Carrier", "detected:Other", "detected:Mixed"}));
}

TEST_F(TriggerSensorTest, TheSensorNeverDetectsItself) {
  // -1 has all bits set, so the mask takes in the sensor's own layer and cannot be what keeps its
  // box out of the set.
  sensor->SetLayerMask(-1);
  EXPECT_EQ(StepReports(), Strings{});
  EXPECT_TRUE(sensor->GetComponent<Engine::BoxCollider>()->IsTrigger());
}

TEST_F(TriggerSensorTest, DisablingLosesEverythingAndEnablingFindsItAgain) {
  SceneObject& potato = TwoPartBody("Potato", {0, 0, 0});
  EXPECT_EQ(StepReports(), (Strings{"detected:Potato", "some"}));

  reports.clear();
  // Disabling the sensor reports at once, without a step. Disabling its box, further down, is
  // noticed in the next step.
  sensor->SetEnabled(false);
  EXPECT_EQ(reports, (Strings{"lost:Potato", "none"}));
  EXPECT_EQ(StepReports(), Strings{});

  sensor->SetEnabled(true);
  EXPECT_EQ(StepReports(), (Strings{"detected:Potato", "some"})) << "the overlap held all along";

  // The box is what senses: without it nothing is detected.
  sensor->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(StepReports(), (Strings{"lost:Potato", "none"}));
  sensor->GetComponent<Engine::BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(StepReports(), (Strings{"detected:Potato", "some"}));

  // A detected object destroyed is dropped without a report of its own.
  Engine::Object::DestroyNow(potato);
  // The set has become empty, so none is still sent. A lost report would hand the recorder an
  // object that no longer exists.
  EXPECT_EQ(StepReports(), Strings{"none"});
}

// A handler that switches the sensor off in the middle of its reports.
struct SwitchOff {
  TriggerSensor* sensor;
  void Off(Ref<SceneObject>, Ref<TriggerSensor>) { sensor->SetEnabled(false); }
};

TEST_F(TriggerSensorTest, AHandlerDisablingTheSensorLetsTheStepsReportsFinishFirst) {
  TwoPartBody("A", {0, 0, 0});
  TwoPartBody("B", {0, 0, 0.5f});
  SwitchOff switchOff{sensor};
  sensor->OnDetected().AddListener({&switchOff, &SwitchOff::Off});

  // The handler already runs at A's report, yet B and some still follow. The losses and none come
  // after them in the same step, so listeners see a detected before its lost.
  EXPECT_EQ(StepReports(),
            (Strings{"detected:A", "detected:B", "some", "lost:A", "lost:B", "none"}));
  EXPECT_EQ(Detected(), Strings{});
}

TEST_F(TriggerSensorTest, ContentBindsTheReports) {
  sensor->SetEnabled(false);
  FromJson(R"({"name": "Cauldron", "components": [{"type": "SensorRecorder"}], "children": [
      {"name": "Above", "position": [0, 3, 0], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1]},
        {"type": "TriggerSensor", "layerMask": 512,
         "onDetected": [{"target": "Cauldron", "call": "SensorRecorder.Detected"}],
         "onLostDetection": [{"target": "Cauldron", "call": "SensorRecorder.Lost"}],
         "onSomeDetection": [{"target": "Cauldron", "call": "SensorRecorder.Some"}],
         "onNoDetection": [{"target": "Cauldron", "call": "SensorRecorder.None"}]}]}]})");
  // The loaded box spans x from -0.5 to 0.5 around y = 3, which takes in both spheres at x = -0.3
  // and 0.3. Its mask 512 is 1 << 9, the default layer of TwoPartBody.
  SceneObject& potato = TwoPartBody("Potato", {0, 3, 0});
  EXPECT_EQ(StepReports(), (Strings{"detected:Potato", "some"}));
  Move(potato, kAway);
  EXPECT_EQ(StepReports(), (Strings{"lost:Potato", "none"}));
}

}  // namespace
