#include "core/ui/flipcard/FlipCardCamera.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace tav {
namespace {

constexpr float kFieldOfViewDegrees = 40;
constexpr float kNearPlane = 0.1F;
constexpr float kFarPlane = 100;
constexpr float kDistance = 2.4F;

}  // namespace

FlipCardCamera::FlipCardCamera(const FlipCardMesh& mesh, engine::Size view) : _view(view) {
  const float aspect = view.width / view.height;
  const glm::mat4 lens = glm::perspective(glm::radians(kFieldOfViewDegrees), aspect, kNearPlane, kFarPlane);
  const glm::mat4 matrix = glm::translate(lens, {-mesh.width / 2, -mesh.height / 2, -kDistance});
  std::copy_n(glm::value_ptr(matrix), _projection.size(), _projection.begin());
}

engine::Vec2 FlipCardCamera::worldToScreen(Vertex3f point) const {
  const glm::vec4 clip = glm::make_mat4(_projection.data()) * glm::vec4(point.x, point.y, point.z, 1);
  return _view.at({(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2});
}

}  // namespace tav
