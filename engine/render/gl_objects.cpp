/*
 * Makes textures, samplers and programs, and moves texels in and out in cairo's byte order. Where
 * GL offers textures of that order, texels are stored as they come; elsewhere they are stored as
 * RGBA and the swizzle set in Allocate puts red and blue right when sampled. Write and Read follow
 * the same choice, so all three must agree on it.
 */
#include "engine/render/gl_objects.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

bool HasBgraTextures() {
  // Asked once and kept for the whole run, so a GL context must be current at the first call.
  static const bool has = std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)))
                              .find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
  return has;
}

GLenum TexelFormat() { return HasBgraTextures() ? GL_BGRA_EXT : GL_RGBA; }

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 512> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and lives on until the program lets go of it.
  // Its log is read before this, and the throw comes after, so a failed compile leaves no shader
  // behind unowned.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
}

}  // namespace

void GlTexture::Allocate(GLuint name, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, TexelFormat(), width, height, 0, TexelFormat(), GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Bytes in the order blue, green, red, alpha are taken for RGBA below, which puts blue in the
  // red channel; the two swizzles exchange them for the shader.
  if (HasBgraTextures()) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
}

GlNearestSampler::GlNearestSampler() {
  glSamplerParameteri(Name(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Read(int x, int y, int width, int height, std::uint32_t* texels) {
  // In the texture's own byte order where the rasteriser reads it so: that is a copy of memory, where RGBA
  // from a texture of the other order is converted texel by texel, several times slower.
  GLint format = GL_RGBA;
  GLint type = GL_UNSIGNED_BYTE;
  if (HasBgraTextures()) {
    // The answer depends on the framebuffer bound for reading, so it is asked anew at each read.
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
  }
  const bool isOwnOrder = HasBgraTextures() && format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
  glReadPixels(x, y, width, height, isOwnOrder ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, texels);
  if (!HasBgraTextures() || isOwnOrder) return;
  for (long i = 0; i < static_cast<long>(width) * height; ++i) {
    const std::uint32_t texel = texels[i];
    // Keeps alpha and green in place and exchanges the other two bytes: 0x11223344 becomes
    // 0x11443322.
    texels[i] = (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
  }
}

void GlTexture::Write(GLuint name, int x, int y, int width, int height, const void* texels) {
  // The texture stays bound to the active unit afterwards.
  glBindTexture(GL_TEXTURE_2D, name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, TexelFormat(), GL_UNSIGNED_BYTE, texels);
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  Attach(_name, GL_VERTEX_SHADER, vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("cannot link the shaders");
}
