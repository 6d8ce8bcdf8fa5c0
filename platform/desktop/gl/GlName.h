#pragma once

#include <GLES2/gl2.h>

namespace desktop {

/// Owns one GL object of the kind that the two functions make and delete.
template <auto kGenerate, auto kDelete>
class GlName {
 public:
  GlName() { kGenerate(1, &_name); }
  ~GlName() { kDelete(1, &_name); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  GLuint get() const { return _name; }

 private:
  GLuint _name = 0;
};

}  // namespace desktop
