/*
 * Builds the GLSL programs and makes one current with its uniforms set. UsePlain, UseMasked and
 * UseEffect go through Use, which compiles a program whose id is still 0, binds it and sends it
 * the stored projection. SetProjection only stores numbers, so it must come before the call that
 * is to draw with them.
 */
#include "platform/shaders.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

// The colour must come first: otherwise the fast path of Mesa 22's software rasteriser takes the uv for it.
constexpr const char* kPrologue = R"(#version 120
varying vec4 color;
varying vec2 uv;
varying vec2 place;
)";

constexpr const char* kVertex = R"(
attribute vec2 vertexPosition;
attribute vec2 vertexUv;
attribute vec4 vertexColor;
uniform vec4 projection;
void main() {
  uv = vertexUv;
  color = vertexColor;
  place = vertexPosition;
  gl_Position = vec4(vertexPosition * projection.xy + projection.zw, 0.0, 1.0);
})";

constexpr const char* kPlain = R"(
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, uv) * color; })";

// share is the place within the mask's parallelogram, 0 to 1 along each edge. Beyond an edge,
// inside has a 0: a share of (1.2, 0.5) gives (0, 1), so cover is 0.
constexpr const char* kMasked = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 maskCorner;
uniform mat2 toMask;
uniform vec4 maskUvs;
void main() {
  vec2 share = toMask * (place - maskCorner);
  vec2 inside = step(0.0, share) * step(share, vec2(1.0));
  float cover = texture2D(mask, mix(maskUvs.xy, maskUvs.zw, share)).a * inside.x * inside.y;
  gl_FragColor = texture2D(picture, uv) * color * cover;
})";

// A worn tape being rewound: lines that jitter, a torn band that rolls, and colours that drift apart.
constexpr const char* kScreenEffect = R"(
uniform sampler2D picture;
uniform float blackAndWhite;
uniform float glitch;
uniform float seconds;
float Noise(float x) { return fract(fract(x * 0.1031) * (fract(x * 0.3717) + 7.3) * 43.7); }
void main() {
  float line = floor(uv.y * 180.0);
  float noise = Noise(line + floor(fract(seconds) * 24.0) * 181.0) - 0.5;
  float band = max(0.0, 1.0 - abs(fract(uv.y - seconds * 0.9) - 0.5) * 14.0);
  vec2 at = vec2(uv.x + glitch * (noise * 0.006 + band * (noise * 0.05 + 0.02)), 1.0 - uv.y);
  vec3 seen = texture2D(picture, at).rgb;
  seen.g = texture2D(picture, at + vec2(glitch * 0.004, 0.0)).g;
  seen = mix(seen, vec3(dot(seen, vec3(0.299, 0.587, 0.114))), blackAndWhite);
  gl_FragColor = vec4(seen + glitch * (band * (noise + 0.4) * 0.3 - mod(line, 2.0) * 0.04), 1.0);
})";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const std::array sources = {kPrologue, source};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  // The result is not asked for here: a shader that fails to compile makes the link fail, which
  // Build reports.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint Build(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertex);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  // Locations take effect at the next link, so they are bound before it.
  glBindAttribLocation(program, Shaders::kPosition, "vertexPosition");
  glBindAttribLocation(program, Shaders::kUv, "vertexUv");
  glBindAttribLocation(program, Shaders::kColor, "vertexColor");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", log.data()));
  }
  return program;
}

}  // namespace

// Maps 0 to screenSize onto -1 to 1. For a window of 1280 x 720, scale is (2/1280, -2/720) and
// offset (-1, 1), so y = 0 lands at 1, the top; for a target it lands at -1.
void Shaders::SetProjection(glm::vec2 screenSize, bool toWindow) {
  const glm::vec2 direction(1, toWindow ? -1 : 1);
  scale = direction * 2.f / screenSize;
  offset = -direction;
}

void Shaders::Use(unsigned& program, const char* fragmentSource) {
  if (program == 0) program = Build(fragmentSource);
  glUseProgram(program);
  // Uniforms belong to one program, so the projection is sent at each use: it may have changed
  // while another was current.
  glUniform4f(glGetUniformLocation(program, "projection"), scale.x, scale.y, offset.x, offset.y);
}

void Shaders::UsePlain() { Use(plain, kPlain); }

void Shaders::UseMasked(const Mask& mask) {
  Use(masked, kMasked);
  const float area = mask.across.x * mask.down.y - mask.across.y * mask.down.x;
  // The inverse of the matrix with columns across and down, in GL's column order. With across
  // (100, 0) and down (0, 50), area is 5000 and this is 0.01, 0, 0, 0.02, so a point (50, 25) from
  // the corner has share (0.5, 0.5).
  const std::array inverse = {mask.down.y / area, -mask.across.y / area, -mask.down.x / area, mask.across.x / area};
  glUniform1i(glGetUniformLocation(masked, "mask"), 1);
  glUniform2f(glGetUniformLocation(masked, "maskCorner"), mask.corner.x, mask.corner.y);
  glUniformMatrix2fv(glGetUniformLocation(masked, "toMask"), 1, GL_FALSE, inverse.data());
  glUniform4f(glGetUniformLocation(masked, "maskUvs"), mask.uvMin.x, mask.uvMin.y, mask.uvMax.x, mask.uvMax.y);
}

void Shaders::UseEffect(const ScreenEffect& effect) {
  Use(screenEffect, kScreenEffect);
  glUniform1f(glGetUniformLocation(screenEffect, "blackAndWhite"), effect.blackAndWhite);
  glUniform1f(glGetUniformLocation(screenEffect, "glitch"), effect.glitch);
  glUniform1f(glGetUniformLocation(screenEffect, "seconds"), effect.seconds);
}

}  // namespace platform
