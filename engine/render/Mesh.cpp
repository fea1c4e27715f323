/*
 * Builds geometry from a primitive description and keeps the bounds and revision in step with it.
 * Loading checks the description and claims its memory; enabling builds it.
 */
#include "engine/render/Mesh.h"

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ReadContext.h"
#include "engine/render/PrimitiveMeshBuilder.h"

namespace Engine {

void Mesh::ReadNamedFiles(ReadContext& context) {
  // A description with a problem is reported by CheckFields and never built.
  if (!description_.Problem().empty()) return;
  ReadContext::Scope scope(context, "primitive");
  // The size comes from counts worked out from the description, so no geometry is needed yet.
  ContentStore::ClaimMemory(OwningWorld(), PrimitiveMeshBuilder::CountsOf(description_).Bytes(),
                            context);
}

void Mesh::CheckFields(ReadContext& context) const {
  const std::string problem = description_.Problem();
  if (!problem.empty()) context.ErrorAt("/primitive", problem);
}

void Mesh::OnEnable() {
  SetPrimitive(description_);
}

void Mesh::SetPrimitive(const PrimitiveDescription& description) {
  // Building into locals first means a throw here leaves every member as it was.
  MeshData built = PrimitiveMeshBuilder::Build(description);
  Engine::Bounds box;
  // Starting from a real vertex keeps the default box from counting as a point.
  if (!built.vertices.empty()) box.SetMinMax(built.vertices.front(), built.vertices.front());
  for (const Vector3& vertex : built.vertices)
    box.Encapsulate(vertex);
  description_ = description;
  data_ = std::move(built);
  bounds_ = box;
  ++revision_;
}

void Mesh::Reflect(ClassBuilder<Mesh>& c) {
  c.Field("primitive", &Mesh::description_);
}

}  // namespace Engine
