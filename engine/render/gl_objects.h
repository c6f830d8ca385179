#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string_view>

/// Owns the name of one GL object.
template <auto generate, auto destroy>
class GlObject {
 public:
  GlObject() { generate(1, &_name); }
  ~GlObject() { destroy(1, &_name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Name() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

/// Takes the texel nearest to each pixel, where that is all that linear filtering would take.
class GlNearestSampler : public GlObject<glGenSamplers, glDeleteSamplers> {
 public:
  GlNearestSampler();
};

/// A texture in cairo's byte order, filtered linearly.
class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
 public:
  GlTexture(int width, int height) { Allocate(Name(), width, height); }
  void Write(int x, int y, int width, int height, const void* texels) const {
    Write(Name(), x, y, width, height, texels);
  }
  /// Gives the texture of that name its texels, not yet known, and the way that it is sampled.
  static void Allocate(GLuint name, int width, int height);
  static void Write(GLuint name, int x, int y, int width, int height, const void* texels);
  /// Reads these texels of the framebuffer that is bound for reading, which holds a texture, in cairo's
  /// order.
  static void Read(int x, int y, int width, int height, std::uint32_t* texels);
};

/// A linked pair of shaders.
class GlProgram {
 public:
  /// Throws with the compiler's message.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram() { glDeleteProgram(_name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

 private:
  GLuint _name = glCreateProgram();
};
