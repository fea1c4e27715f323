/*
 * Checks how UiManager makes screens from templates, shows and hides them, and orders them for
 * drawing. The fixture registers the panel classes and stores templates for them, and MakeManager
 * then builds a canvas with a manager from JSON. A test shows a class as the single current panel
 * or as an overlay and looks at the active flags, the sibling index (0 is furthest back) and the
 * counters of CountingPanel, which tell a reused screen from a new one.
 */
#include "base/ui/UiManager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ui/UiManagerTypes.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/WorldInternals.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

// A screen that counts its enables, so a hide and show again is visible.
class CountingPanel : public BasePanel {
 public:
  using Super = BasePanel;
  CountingPanel() { ++made; }
  int enables = 0;
  // Shared by all tests in the process and never reset, so a test must compare it with a value it
  // read earlier.
  static inline int made = 0;  // every instance, templates and their copies

 protected:
  void OnEnable() override { ++enables; }
};
class IngamePanel final : public CountingPanel {
 public:
  using Super = CountingPanel;
};
class GameOverPanel : public CountingPanel {
 public:
  using Super = CountingPanel;
};
// Derives from another screen class that has a template of its own, which lets a test tell exact
// from derived lookups.
class SpecialGameOverPanel final : public GameOverPanel {
 public:
  using Super = GameOverPanel;
};
class HandOverlay final : public CountingPanel {
 public:
  using Super = CountingPanel;
};
// Registered as a class but given no template, so asking for it takes the manager's failure path.
class MissingPanel final : public CountingPanel {
 public:
  using Super = CountingPanel;
};

class UiManagerTest : public Testing::TestWorld {
 protected:
  // The classes are registered before any template is built from them and before MakeManager's
  // JSON refers to types by name.
  UiManagerTest() {
    RegisterUiManagerTypes();
    Engine::RegisterClass<CountingPanel>();
    Engine::RegisterClass<IngamePanel>();
    Engine::RegisterClass<GameOverPanel>();
    Engine::RegisterClass<SpecialGameOverPanel>();
    Engine::RegisterClass<HandOverlay>();
    Engine::RegisterClass<MissingPanel>();
    AddTemplate<IngamePanel>("Ingame");
    AddTemplate<GameOverPanel>("GameOver");
    AddTemplate<SpecialGameOverPanel>("SpecialGameOver");
    AddTemplate<HandOverlay>("Hand");
    Create("Camera").AddComponent<Engine::Camera>();
  }

  template <class T>
  void AddTemplate(const std::string& name) {
    // The root is created in the world's template store, so it serves as a source for copies and
    // is not itself a child of the manager. Its component still counts in CountingPanel::made.
    Engine::SceneObject& root = Engine::WorldInternals::CreateSceneObjectIn(
        world, Engine::WorldInternals::TemplateStore(world), name);
    root.AddComponent<T>();
    world.Service<Engine::ContentStore>().AddTemplate(name, root);
  }

  // The manager on a canvas, its collection listing the given templates.
  UiManager& MakeManager(
      const std::string& panels = R"([{"template": "Ingame"}, {"template": "GameOver"},
      {"template": "SpecialGameOver"}, {"template": "Hand"}])") {
    // The asset is made before the object below, which refers to it by the name "Screens". The
    // panels argument must be a complete JSON array, since it is inserted as it stands.
    AssetFromJson(R"({"type": "UiElementsCollection", "name": "Screens", "panels": )" + panels +
                  "}");
    Engine::SceneObject& root = FromJson(R"({"name": "Ui", "position": [0, 0, 10], "components": [
        {"type": "Canvas", "planeDistance": 10}, {"type": "UiManager", "uiElements": {"asset": "Screens"}}]})");
    return *root.GetComponent<UiManager>();
  }

  static int SiblingIndex(const BasePanel* panel) {
    return panel->GetTransform().GetSiblingIndex();
  }
};

TEST_F(UiManagerTest, ShowPanelCreatesOnceAndShowsAgain) {
  UiManager& ui = MakeManager();
  EXPECT_EQ(UiManager::Instance(), &ui);
  auto* ingame = ui.ShowPanel<IngamePanel>();
  ASSERT_NE(ingame, nullptr);
  EXPECT_EQ(ui.GetCurrentPanel(), ingame);
  EXPECT_TRUE(ingame->GetSceneObject().ActiveSelf());
  EXPECT_EQ(ingame->enables, 1);
  EXPECT_EQ(ingame->GetTransform().Parent(), &ui.GetTransform());
  EXPECT_EQ(ingame->GetTransform().Rotation(), Engine::IdentityRotation());

  ui.ShowOverlay<HandOverlay>();
  EXPECT_EQ(ui.ShowPanel<IngamePanel>(), ingame);  // the same instance, hidden and shown
  // Showing the current panel again turns it off and on: the first show gave 1 and this one gives
  // 2, with no new instance.
  EXPECT_EQ(ingame->enables, 2);
  EXPECT_EQ(ui.GetTransform().ChildCount(), 2);
  EXPECT_EQ(SiblingIndex(ingame), 0);
}

TEST_F(UiManagerTest, ANewPanelReplacesTheCurrentOneBehindTheOverlays) {
  UiManager& ui = MakeManager();
  auto* ingame = ui.ShowPanel<IngamePanel>();
  auto* hand = ui.ShowOverlay<HandOverlay>();
  auto* gameOver = ui.ShowPanel<GameOverPanel>();
  ASSERT_NE(gameOver, nullptr);
  // The replaced panel is only deactivated; the object stays alive, so the pointer can still be
  // used here.
  EXPECT_FALSE(ingame->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(gameOver->GetSceneObject().ActiveSelf());
  EXPECT_EQ(ui.GetCurrentPanel(), gameOver);
  // The new panel is made after the overlay yet must get index 0, or it would be drawn over the
  // hand.
  EXPECT_EQ(SiblingIndex(gameOver), 0);
  EXPECT_LT(SiblingIndex(gameOver), SiblingIndex(hand));
  EXPECT_TRUE(hand->GetSceneObject().ActiveSelf());
}

TEST_F(UiManagerTest, AClassWithoutATemplateIsLoggedAndChangesNothing) {
  UiManager& ui = MakeManager();
  auto* ingame = ui.ShowPanel<IngamePanel>();
  EXPECT_EQ(ui.ShowPanel<MissingPanel>(), nullptr);
  EXPECT_EQ(ui.ShowOverlay<MissingPanel>(), nullptr);
  const std::string expected =
      "Panel of type Tavik::Base::(anonymous namespace)::MissingPanel does not exist in list";
  // Each of the two failed calls logs the message once, with the full name of the class including
  // its namespaces.
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Error), (std::vector<std::string>{expected, expected}));
  EXPECT_EQ(ui.GetCurrentPanel(), ingame);
  EXPECT_TRUE(ingame->GetSceneObject().ActiveSelf());
  // The one child is the ingame panel: a failed show leaves no half-made object under the manager.
  EXPECT_EQ(ui.GetTransform().ChildCount(), 1);
}

TEST_F(UiManagerTest, PanelAndOverlayRolesHaveSeparateInstances) {
  UiManager& ui = MakeManager();
  auto* panel = ui.ShowPanel<GameOverPanel>();
  ui.HideOverlay<GameOverPanel>();  // only ever a panel so far: not hidden
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(ui.GetOverlay<GameOverPanel>(), nullptr);
  ui.HideOverlay(panel);  // not one of the overlays
  ui.PushOverlayToFront(panel);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());

  auto* overlay = ui.ShowOverlay<GameOverPanel>();
  ASSERT_NE(overlay, nullptr);
  // The same class shown in both roles gives two objects, so hiding the overlay below cannot touch
  // the panel.
  EXPECT_NE(overlay, panel);
  ui.HideOverlay<GameOverPanel>();
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
}

TEST_F(UiManagerTest, OverlaysKeepTheirDrawingPlaceUntilPushedToTheFront) {
  UiManager& ui = MakeManager();
  EXPECT_EQ(ui.GetOverlay<HandOverlay>(), nullptr);  // never creates one
  EXPECT_FALSE(ui.IsOverlayActive<HandOverlay>());
  EXPECT_EQ(ui.GetTransform().ChildCount(), 0);

  auto* hand = ui.ShowOverlay<HandOverlay>();
  auto* over = ui.ShowOverlay<GameOverPanel>();
  EXPECT_EQ(ui.ShowOverlay<HandOverlay>(), hand);  // shown again, still behind
  EXPECT_LT(SiblingIndex(hand), SiblingIndex(over));
  ui.PushOverlayToFront<HandOverlay>();
  EXPECT_GT(SiblingIndex(hand), SiblingIndex(over));
  // The form that takes an instance; the calls with a template argument find the overlay by its
  // class.
  ui.PushOverlayToFront(over);
  EXPECT_GT(SiblingIndex(over), SiblingIndex(hand));
  ui.PushOverlayToFront<MissingPanel>();  // nothing to do

  ui.HideOverlay<HandOverlay>();
  // A hidden overlay is still found, so GetOverlay tells whether it has been shown before and
  // IsOverlayActive whether it is visible now.
  EXPECT_EQ(ui.GetOverlay<HandOverlay>(), hand);
  EXPECT_FALSE(ui.IsOverlayActive<HandOverlay>());
  EXPECT_TRUE(ui.IsOverlayActive<GameOverPanel>());

  auto* panel = ui.ShowPanel<IngamePanel>();
  ui.HideAllOverlays();
  EXPECT_FALSE(ui.IsOverlayActive<GameOverPanel>());
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
}

// A day's start makes its screens before the day: each sleeps, hidden, until its first show,
// which only moves it into place, drawn where a screen made then would be.
TEST_F(UiManagerTest, APreparedScreenSleepsUntilShownAndIsShownWhereANewOneWouldBe) {
  UiManager& ui = MakeManager();
  auto* over = ui.ShowOverlay<GameOverPanel>();
  // Read after the game over overlay exists, so its instance and the templates are already counted
  // and only later instances add to it.
  const int before = CountingPanel::made;
  ui.Prepare<HandOverlay>();
  ui.Prepare<IngamePanel>();
  ui.Prepare<IngamePanel>();  // once is enough
  ui.Prepare<GameOverPanel>();  // made already: nothing more
  Step();
  EXPECT_EQ(ui.GetOverlay<HandOverlay>(), nullptr) << "not shown yet";
  // One hand and one ingame screen. The repeated request and the one for the existing game over
  // screen add nothing.
  EXPECT_EQ(CountingPanel::made, before + 2);

  auto* hand = ui.ShowOverlay<HandOverlay>();
  auto* ingame = ui.ShowPanel<IngamePanel>();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(ingame, nullptr);
  EXPECT_EQ(CountingPanel::made, before + 2) << "the first shows make nothing";
  // A count of 1 after the first show means the screen was never enabled while it was waiting.
  EXPECT_EQ(hand->enables, 1);
  EXPECT_EQ(ingame->enables, 1);
  EXPECT_EQ(hand->GetTransform().Parent(), &ui.GetTransform());
  EXPECT_GT(SiblingIndex(hand), SiblingIndex(over)) << "in front, as one made now";
  EXPECT_EQ(SiblingIndex(ingame), 0);
  EXPECT_EQ(ui.ShowOverlay<HandOverlay>(), hand);
}

TEST_F(UiManagerTest, CurrentPanelLookupsByExactOrDerivedClass) {
  UiManager& ui = MakeManager();
  // Starts as null and must still be null after the failed lookups below.
  GameOverPanel* asGameOver = nullptr;
  EXPECT_EQ(ui.GetCurrentPanel(), nullptr);
  EXPECT_EQ(ui.GetCurrentPanelAs<GameOverPanel>(), nullptr);
  EXPECT_FALSE(ui.TryGetCurrentPanel(asGameOver));

  auto* special = ui.ShowPanel<SpecialGameOverPanel>();
  EXPECT_EQ(ui.GetCurrentPanelAs<GameOverPanel>(), special);  // derived counts here
  EXPECT_EQ(ui.GetCurrentPanelAs<IngamePanel>(), nullptr);
  // The current panel is a SpecialGameOverPanel, and this lookup asks for exactly the class of the
  // pointer it is given.
  EXPECT_FALSE(ui.TryGetCurrentPanel(asGameOver));  // but not here
  EXPECT_EQ(asGameOver, nullptr);
  SpecialGameOverPanel* exact = nullptr;
  EXPECT_TRUE(ui.TryGetCurrentPanel(exact));
  EXPECT_EQ(exact, special);
  // Lookups by class match exactly: the base class has its own template and instance.
  auto* gameOver = ui.ShowPanel<GameOverPanel>();
  EXPECT_NE(static_cast<BasePanel*>(gameOver), static_cast<BasePanel*>(special));
}

TEST_F(UiManagerTest, CanvasSizeIsReadOnTheFirstFrame) {
  UiManager& ui = MakeManager();
  // Zero until a frame has run, so code that needs the size cannot rely on it right after the
  // manager is made.
  EXPECT_EQ(ui.CanvasSize(), Engine::Vector2(0, 0));
  EXPECT_EQ(ui.Camera(), Engine::Camera::Main());
  Step();
  EXPECT_EQ(ui.CanvasSize(), ui.Canvas()->Size());
  EXPECT_GT(ui.CanvasSize().x, 0.0f);
}

// A duplicate template or an empty entry is an error when the manager wakes; the templates
// before it stay registered, those after it do not.
class UiManagerBadCollectionTest : public UiManagerTest,
                                   public ::testing::WithParamInterface<std::string> {};

TEST_P(UiManagerBadCollectionTest, StopsRegisteringAtTheBadEntry) {
  UiManager& ui = MakeManager(GetParam());
  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception).size(), 1u);
  logs.Clear();
  // Ingame stands before the bad entry and can be shown. Hand stands after it and was never
  // registered, so the next call returns null even though its template exists in the store.
  EXPECT_NE(ui.ShowPanel<IngamePanel>(), nullptr);
  EXPECT_EQ(ui.ShowOverlay<HandOverlay>(), nullptr);
}

// One list repeats a template and the other has a null entry. Both put the fault second, between
// Ingame and Hand, so the same checks fit both.
INSTANTIATE_TEST_SUITE_P(
    Entries, UiManagerBadCollectionTest,
    ::testing::Values(R"([{"template": "Ingame"}, {"template": "Ingame"}, {"template": "Hand"}])",
                      R"([{"template": "Ingame"}, null, {"template": "Hand"}])"));

}  // namespace
}  // namespace Tavik::Base
