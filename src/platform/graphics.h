#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>

#include "platform/image.h"
#include "platform/window.h"

namespace platform {

class Shaders;
struct GlContext;

// Premultiplied pixels on the drawing device. It may outlive the Graphics that made it, but is then of no use.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  glm::ivec2 Size() const { return size; }

 private:
  friend class Graphics;
  Texture(const std::shared_ptr<GlContext>& context, glm::ivec2 size);

  std::weak_ptr<GlContext> owner;
  glm::ivec2 size;
  unsigned name = 0;
  unsigned framebuffer = 0;
};

struct Vertex {
  glm::vec2 position;  // Screen pixels from the top left.
  glm::vec2 uv;        // 0 to 1 from the texture's top left.
  Pixel color;         // Premultiplied. With an alpha of 0 it adds light, so glows batch with everything else.
};

enum class Blend { Normal, Opaque, Multiply };

// Lets a draw through only where a part of a texture is solid.
struct Mask {
  const Texture* texture = nullptr;
  glm::vec2 uvMin{0, 0};
  glm::vec2 uvMax{1, 1};
  // Where that part lies on the screen: its top left corner, and its top and left edges from there.
  glm::vec2 corner{0, 0};
  glm::vec2 across{1, 0};
  glm::vec2 down{0, 1};

  bool operator==(const Mask&) const = default;
};

// Screen pixels from the top left.
struct ClipRect {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};

  bool operator==(const ClipRect&) const = default;
};

// What the quads of one draw call have in common.
struct DrawState {
  const Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  std::optional<ClipRect> clip;
  std::optional<Mask> mask;

  bool operator==(const DrawState&) const = default;
};

// A pass over everything drawn so far. Strengths run from 0 (none) to 1.
struct ScreenEffect {
  float blackAndWhite = 0;
  float glitch = 0;
  float seconds = 0;  // Moves the glitch.
};

// Draws textured quads into a window with OpenGL 2.1, which Mesa provides even without a GPU.
class Graphics {
 public:
  // Throws std::runtime_error if the machine cannot draw. The window must outlive this.
  explicit Graphics(Window& window);
  ~Graphics();

  // Its pixels are undefined until they are updated.
  std::unique_ptr<Texture> CreateTexture(glm::ivec2 size);
  void UpdateTexture(Texture& texture, glm::ivec2 origin, const Image& premultiplied);
  // Hands the memory of destroyed textures back to the system now, rather than some frames on. It draws nothing.
  void ReleaseMemory();

  // A texture to draw into. Whatever its size, it stands for the whole screen.
  std::unique_ptr<Texture> CreateTarget(glm::ivec2 size);

  glm::ivec2 ScreenSize() const { return window.ScreenSize(); }
  // How many real pixels show the screen.
  glm::ivec2 PixelSize() const { return window.Viewport().size; }

  void BeginFrame();
  // Sends later draws into a target, or with none back to the window.
  void SetTarget(const Texture* target);
  void Clear(Pixel color);
  // Four vertices a quad, in order around it. One call is one draw call.
  void DrawQuads(const DrawState& state, std::span<const Vertex> vertices);
  // Stretches a texture, such as a target, over the whole screen.
  void Cover(const Texture& texture, Blend blend);
  void Apply(const ScreenEffect& effect);

  // The screen as drawn so far. Call it before Present().
  Image Capture();
  // Shows the frame, at the display's pace where it has one. Offscreen, waits until every pixel is drawn.
  void Present();

  // Since BeginFrame().
  int DrawCalls() const { return drawCalls; }

 private:
  void SetClip(const std::optional<ClipRect>& clip);
  void Submit(std::span<const Vertex> vertices);

  Window& window;
  std::shared_ptr<GlContext> context;
  std::unique_ptr<Shaders> shaders;
  std::unique_ptr<Texture> screenCopy;
  const Texture* target = nullptr;
  PixelRect viewport;  // Of the window or the target, in OpenGL's terms: from the bottom left.
  int drawCalls = 0;
};

}  // namespace platform
