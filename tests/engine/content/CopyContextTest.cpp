/*
 * Maps 300 originals to their copies and checks that looking up a handle gives the copy if it was
 * mapped and the object itself if not, also after the table has outgrown its reserved size.
 */
#include "engine/content/CopyContext.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

class CopyContextTest : public Testing::TestWorld {};

TEST_F(CopyContextTest, RemapsEveryMappedObjectThroughGrowthAndKeepsTheOthers) {
  std::vector<Engine::SceneObject*> originals, copies;
  for (int i = 0; i < 300; ++i) {
    originals.push_back(&Create("Original"));
    copies.push_back(&Create("Copy"));
  }
  Engine::SceneObject& outside = Create("Outside");
  Engine::CopyContext context;
  EXPECT_EQ(context.Remap(outside.Handle()), &outside) << "nothing mapped yet";
  context.Reserve(4);  // far too small: mapping must grow the table
  for (size_t i = 0; i < originals.size(); ++i)
    context.Map(*originals[i], *copies[i]);
  context.Map(*originals[7], *copies[8]);  // mapped again: the last mapping holds

  // Entry 7 was mapped a second time, so both 7 and 8 now lead to copies[8].
  for (size_t i = 0; i < originals.size(); ++i)
    EXPECT_EQ(context.Remap(originals[i]->Handle()), i == 7 ? copies[8] : copies[i]);
  EXPECT_EQ(context.Remap(outside.Handle()), &outside);
  // An empty handle gives null, not an object.
  EXPECT_EQ(context.Remap(Engine::ObjectHandle{}), nullptr);
}

}  // namespace
