/*
 * Checks the card's geometry without drawing it: the index lists of both sides, and where the cone
 * and cylinder deformers move single points. The fixture derives from the mesh to set its size,
 * grid and direction directly. Points are addressed by fractions of the flat card, from the bottom
 * left, and compared with positions worked out by hand.
 */
#include <numbers>

#include "core/ui/flipcard/FlipCardMesh.h"

namespace tav {
namespace {

using enum FlipCardMesh::FlipDirection;
using enum FlipCardMesh::DeformerType;
using testing::ElementsAre;

std::vector<int> listed(FlipCardMesh::Indices indices) { return {indices.begin(), indices.end()}; }

class Mesh : public testing::Test, protected FlipCardMesh {
 protected:
  void build(uint16_t across, uint16_t up) {
    // The grid size must be set first, because createMesh() builds from it.
    columns = across;
    rows = up;
    createMesh();
  }

  /// Where the point at these fractions of the card has gone.
  Vertex3f at(Vertex2f share) const {
    // Vertices run row by row from the bottom, with columns + 1 in each. On a 20 by 20 grid,
    // {0.55, 0} is vertex 11. Fractions between grid points are rounded to the nearest.
    return vertices()[std::lround(share.y * rows) * (columns + 1) + std::lround(share.x * columns)];
  }

  void expectAt(Vertex2f share, Vertex3f expected) const {
    const Vertex3f found = at(share);
    EXPECT_LT(std::hypot(found.x - expected.x, found.y - expected.y, found.z - expected.z), 1e-3)
        << "direction " << direction << ": " << found.x << ", " << found.y << ", " << found.z;
  }

  void expectFlat() const {
    // The texture coordinates serve as a list of all points. Their y runs downwards, hence 1 -
    // uv.y.
    for (const Vertex2f uv : textureArray()) expectAt({uv.x, 1 - uv.y}, {uv.x * width, (1 - uv.y) * height, 0});
  }
};

TEST_F(Mesh, ItsTwoSidesWindInOppositeWays) {
  // Comes before build(), so deforming must cope with a mesh that the test has not created yet.
  deform();
  build(2, 1);
  EXPECT_THAT(listed(frontStrip()), ElementsAre(3, 0, 4, 1, 5, 2));
  EXPECT_THAT(listed(backStrip()), ElementsAre(5, 2, 4, 1, 3, 0));

  build(1, 2);
  createTriangleArray();
  // The second row runs back from right to left. The extra 3 after the 1 links the rows and shifts
  // the strip by one place, which keeps the winding the same although the direction has turned.
  EXPECT_THAT(listed(frontStrip()), ElementsAre(2, 0, 3, 1, 3, 5, 3, 4, 2));
  EXPECT_THAT(listed(backStrip()), ElementsAre(3, 1, 2, 0, 2, 4, 2, 5, 3));
  EXPECT_THAT(listed(frontFaces()), ElementsAre(1, 2, 0, 1, 3, 2, 3, 4, 2, 3, 5, 4));
  EXPECT_THAT(listed(backFaces()), ElementsAre(1, 0, 2, 1, 2, 3, 3, 2, 4, 3, 4, 5));

  build(20, 25);
  // 21 * 26 vertices, two triangles for each of 500 cells, and 25 rows of 42 strip indices with 24
  // links between them.
  EXPECT_EQ(std::tuple(numVertices(), numFaces(), stripLength()), std::tuple(546U, 1000U, 1074U));
}

TEST_F(Mesh, TheConeIsFlatAtBothEndsAndHoldsTheLeftEdge) {
  createMesh();
  setDeformerType(kCone);
  for (const float factor : {0.0F, 1.0F}) {
    deformForTime(factor);
    expectFlat();
  }

  deformForTime(0.2F);
  expectAt({0, 0.6}, {0, 0.6F, 0});
  expectAt({1, 1}, {0.7252F, 1.0120F, 0.2957F});
}

TEST_F(Mesh, TheCylinderFoldsTheTouchedCornerOrEdgeTowardsTheOppositeOne) {
  width = 1;
  build(20, 20);
  setDeformerType(kCylinder);
  const std::pair<FlipDirection, Vertex2f> lifted[] = {
      {kBottomRight, {1, 0}}, {kBottom, {0.5, 0}}, {kBottomLeft, {0, 0}}, {kLeft, {0, 0.5}},
      {kTopLeft, {0, 1}},     {kTop, {0.5, 1}},    {kTopRight, {1, 1}},   {kRight, {1, 0.5}},
  };
  for (const auto& [zone, point] : lifted) {
    direction = zone;
    // Comes after the direction is set and before the first deformForTime() of each flip.
    deformBegan();
    deformForTime(0);
    expectFlat();

    // A corner ends on the opposite corner, and an edge a whole card beyond the opposite edge.
    deformForTime(1);
    const bool isCorner = point.x != 0.5F && point.y != 0.5F;
    // The corner {1, 0} ends at {0, 1}. The edge point {1, 0.5} goes twice as far, past {0, 0.5}
    // to {-1, 0.5}.
    const Vertex2f end = lerp(point, Vertex2f(1, 1) - point, isCorner ? 1 : 2);
    expectAt(point, {end.x, end.y, 0});
  }

  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kRadius = 1.25F * 0.5F * kPi / 50;
  // The direction is still kRight from the last round, and halfway the fold stands at x = 0.5.
  deformForTime(0.5F);
  expectAt({0.5, 0}, {0.5F, 0, 0});
  // With a radius of about 0.039, a point 0.05 past the fold is still on the curve, turned by 0.05
  // / kRadius radians.
  expectAt({0.55, 0}, {0.5F + kRadius * std::sin(0.05F / kRadius), 0, kRadius * (1 - std::cos(0.05F / kRadius))});
  // This point is beyond the half turn, which uses up kPi * kRadius of its 0.5. The rest lies
  // flat, one diameter above the card.
  expectAt({1, 0}, {kPi * kRadius, 0, 2 * kRadius});
}

}  // namespace
}  // namespace tav
