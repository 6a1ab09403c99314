#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"

enum class Typeface { Text, Banner };
ENUM_NAMES(Typeface, Text, Banner)

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

struct TextLayout;

// An outlined label, in the UI or in the world. It wraps and shrinks to stay inside its rectangle; along an axis where
// the object has no size it is free, and aligned on the object's position.
//
// The text may hold <color=#rrggbb>, <size=48> and <b>, each with its closing tag.
class Text : public Graphic {
 public:
  Text() { blocksHits = false; }

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  // Without the tags.
  std::string PlainText() const;
  int CharacterCount() const;
  // `size`, or less when it had to shrink.
  float FittedSize() const;

  std::string text;
  Typeface font = Typeface::Text;
  // In design pixels to the em, in the world too.
  float size = 40;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // In design pixels; unless set, it suits the size.
  std::optional<float> outline;
  Color outlineColor{0.122f, 0.141f, 0.094f};
  bool wrap = true;
  bool shrink = true;
  // From one baseline to the next, in ems.
  float lineSpacing = 1.15f;
  // How many characters are drawn, without changing the layout; negative for all.
  int visibleCharacters = -1;

 private:
  struct Cache;

  const TextLayout& LaidOut() const;

  mutable std::shared_ptr<Cache> cache;
};
