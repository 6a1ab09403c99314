/*
 * Draws textured quads with OpenGL into a window or a texture. SetTarget chooses the destination
 * and sets the viewport and projection; DrawQuads and Apply then pick a shader, texture, blend and
 * clip and end in Submit, which issues the draw. The target and viewport persist between calls, as
 * do OpenGL's bindings, so each draw sets its own state again. A frame runs from BeginFrame
 * through the draws to Present. Textures hold only a weak link to the context, which Graphics
 * owns.
 */
#include "platform/graphics.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/shaders.h"

namespace platform {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr int kSmallestBlockReturned = 2 << 20;
constexpr int kSpareHeapKept = 8 << 20;

std::array<Vertex, 4> WholeScreen(glm::vec2 size) {
  const auto corner = [&](float u, float v) { return Vertex{size * glm::vec2(u, v), {u, v}, kWhite}; };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

void SetBlend(Blend blend) {
  if (blend == Blend::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Multiplies what is already there by the source: 0.5 over 0.8 leaves 0.4.
  if (blend == Blend::Multiply) return glBlendFunc(GL_DST_COLOR, GL_ZERO);
  // The source is added unscaled because its colour already includes its alpha: 0.5 at alpha 0.5
  // over 0.8 gives 0.5 + 0.4 = 0.9.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// glClear obeys the scissor box, so the caller must set that first.
void ClearScissored(Pixel color) {
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct GlContext {
  explicit GlContext(const Window& window) : handle(SDL_GL_CreateContext(window.Handle())) {
    if (!handle) throw std::runtime_error(fmt::format("Cannot draw with OpenGL 2.1: {}", SDL_GetError()));
  }
  ~GlContext() { SDL_GL_DeleteContext(handle); }

  SDL_GLContext handle;
};

Texture::Texture(const std::shared_ptr<GlContext>& context, glm::ivec2 size) : owner(context), size(size) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // There are no mipmaps, and OpenGL's default filter expects them: without this line the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Asking for BGRA storage lets Mesa's software rasteriser take its fast path, which halves the cost of a background.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() {
  // The context took its textures and framebuffers with it, so there is nothing left to delete.
  if (owner.expired()) return;
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &name);
}

Graphics::Graphics(Window& window)
    : window(window), context(std::make_shared<GlContext>(window)), shaders(std::make_unique<Shaders>()) {
  // Without a GPU, textures come from malloc. Left to itself it learns to keep such blocks when they are freed.
  mallopt(M_MMAP_THRESHOLD, kSmallestBlockReturned);
  // The small blocks of one frame, though, should still be there for the next.
  mallopt(M_TRIM_THRESHOLD, kSpareHeapKept);
  SDL_GL_SetSwapInterval(window.IsOffscreen() ? 0 : 1);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  for (const unsigned attribute : {Shaders::kPosition, Shaders::kUv, Shaders::kColor}) {
    glEnableVertexAttribArray(attribute);
  }
  SetTarget(nullptr);
}

// Defined here, where Shaders is a complete type. Members go in reverse order, so the screen copy
// and the shaders are destroyed while the context still exists.
Graphics::~Graphics() = default;

std::unique_ptr<Texture> Graphics::CreateTexture(glm::ivec2 size) {
  // The constructor is private to Texture and its friend Graphics, so make_unique cannot call it.
  return std::unique_ptr<Texture>(new Texture(context, size));
}

void Graphics::UpdateTexture(Texture& texture, glm::ivec2 origin, const Image& premultiplied) {
  glBindTexture(GL_TEXTURE_2D, texture.name);
  // Pixels are four bytes each, so rows of any width meet OpenGL's default alignment.
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, premultiplied.size.x, premultiplied.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, premultiplied.pixels.data());
}

// Mesa holds on to the textures of its last drawing until it has finished another.
void Graphics::ReleaseMemory() {
  const auto speck = CreateTexture({1, 1});
  UpdateTexture(*speck, {0, 0}, Image({1, 1}));
  // The speck is clear and blended normally, so the picture stays as it was, but both draws add to
  // DrawCalls().
  for (int drawing = 0; drawing < 2; ++drawing) {
    DrawQuads({.texture = speck.get()}, WholeScreen({4, 4}));
    glFinish();
  }
  malloc_trim(0);
}

std::unique_ptr<Texture> Graphics::CreateTarget(glm::ivec2 size) {
  auto texture = CreateTexture(size);
  glGenFramebuffers(1, &texture->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
  // Attaching the texture bound the new framebuffer, so the current target has to be bound again.
  SetTarget(target);
  return texture;
}

void Graphics::BeginFrame() {
  drawCalls = 0;
  SetTarget(nullptr);
  // Clear() stays inside the viewport, so the bars around it are blackened here. This relies on
  // SetTarget(nullptr) having just made the viewport the window's.
  if (const glm::ivec2 whole = window.DrawableSize(); whole != viewport.size) {
    glScissor(0, 0, whole.x, whole.y);
    ClearScissored(kBlack);
  }
}

void Graphics::SetTarget(const Texture* newTarget) {
  // With two drawings under way Mesa sets up for a second, which then holds its textures long after they are destroyed.
  if (target && !newTarget) glFinish();
  target = newTarget;
  // The letterbox is centred, so it is as far from the bottom as from the top.
  viewport = target ? PixelRect{.size = target->size} : window.Viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  // The projection spans the screen's size even for a target, so callers use the same coordinates
  // for either.
  shaders->SetProjection(ScreenSize(), !target);
}

void Graphics::SetClip(const std::optional<ClipRect>& clip) {
  PixelRect box{.size = viewport.size};
  if (clip) {
    const auto toPixels = [&](glm::vec2 point) {
      // Corners are rounded rather than sizes, so clips that share an edge still meet. With a
      // screen 1280 wide shown on 1600 pixels, x = 101 becomes 126.25 and then 126.
      return glm::ivec2(glm::round(glm::clamp(point / glm::vec2(ScreenSize()), 0.f, 1.f) * glm::vec2(viewport.size)));
    };
    // An inside-out clip becomes an empty box, since glScissor rejects negative sizes.
    box = {toPixels(clip->min), glm::max(toPixels(clip->max) - toPixels(clip->min), 0)};
    // The window's rows count from the bottom: of 720, a box 50 high starting 100 from the top
    // begins at 570. A target keeps its top row first and needs no flip.
    if (!target) box.origin.y = viewport.size.y - box.origin.y - box.size.y;
  }
  glScissor(viewport.origin.x + box.origin.x, viewport.origin.y + box.origin.y, box.size.x, box.size.y);
}

void Graphics::Clear(Pixel color) {
  // Drops the clip the last draw left, which would otherwise limit the clearing.
  SetClip(std::nullopt);
  ClearScissored(color);
}

void Graphics::Submit(std::span<const Vertex> vertices) {
  // These point into the caller's memory, which the draw reads before it returns, so a temporary
  // array will do. There must be at least one vertex, as front() is read.
  glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().position);
  glVertexAttribPointer(Shaders::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().uv);
  // GL_TRUE scales the bytes, so that 255 reaches the shader as 1.
  glVertexAttribPointer(Shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices.front().color);
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(vertices.size()));
  ++drawCalls;
}

void Graphics::DrawQuads(const DrawState& state, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  if (state.mask) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.mask->texture->name);
    // Back to unit 0, or the texture bound below would replace the mask.
    glActiveTexture(GL_TEXTURE0);
    shaders->UseMasked(*state.mask);
  } else {
    shaders->UsePlain();
  }
  glBindTexture(GL_TEXTURE_2D, state.texture->name);
  SetBlend(state.blend);
  SetClip(state.clip);
  Submit(vertices);
}

void Graphics::Cover(const Texture& texture, Blend blend) {
  DrawQuads({.texture = &texture, .blend = blend}, WholeScreen(ScreenSize()));
}

void Graphics::Apply(const ScreenEffect& effect) {
  // The effect needs a copy because a shader cannot reliably read the surface it is drawing to.
  // The copy is kept until the viewport's size changes.
  if (!screenCopy || screenCopy->size != viewport.size) screenCopy = CreateTexture(viewport.size);
  glBindTexture(GL_TEXTURE_2D, screenCopy->name);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  shaders->UseEffect(effect);
  SetBlend(Blend::Opaque);
  SetClip(std::nullopt);
  Submit(WholeScreen(ScreenSize()));
}

Image Graphics::Capture() {
  SetTarget(nullptr);
  Image image(viewport.size);
  glReadPixels(viewport.origin.x, viewport.origin.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // OpenGL delivers the bottom row first, so rows are swapped from both ends inwards; the middle
  // one of an odd number stays put.
  for (int top = 0, bottom = image.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top + 1), &image.At(0, bottom));
  }
  // Blending can leave any alpha in the window, but the captured picture is meant to be solid.
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

void Graphics::Present() { window.IsOffscreen() ? glFinish() : SDL_GL_SwapWindow(window.Handle()); }

}  // namespace platform
