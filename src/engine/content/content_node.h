#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// Something wrong with an authored file. The message names the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An immutable piece of a content file that remembers where it was written. Cheap to copy. The readers throw a
// ContentError when the node is not what they are asked for.
class ContentNode {
 public:
  struct Entry;

  ContentNode() = default;
  // `fileName` is only for error messages.
  static ContentNode Parse(const std::string& yaml, const std::string& fileName);
  // A value or a map that reports its errors at this node's place.
  ContentNode WithText(std::string text) const;
  ContentNode WithEntries(std::vector<Entry> entries) const;
  // Maps merge key by key, down to `depth` levels; anything else is replaced.
  ContentNode OverriddenBy(const ContentNode& other, int depth = 100) const;

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  bool Is(std::string_view word) const { return IsScalar() && Text() == word; }

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  float Float() const;
  // `[x, y]`, or one number for both.
  Vec2 Vector() const;
  // "#rrggbb" or "#rrggbbaa".
  Color ToColor() const;
  std::vector<float> Numbers(std::size_t count) const;

  // Null has no items, and anything but a list is its own only item.
  std::span<const ContentNode> Items() const;
  // Null has no entries.
  std::span<const Entry> Entries() const;
  // Null when the map lacks the key.
  const ContentNode& operator[](std::string_view key) const;
  // Fails on any other key.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  std::string Place() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Data;
  friend class YamlReader;

  ContentNode With(Data value) const;

  std::shared_ptr<const Data> data;
};

struct ContentNode::Entry {
  std::string key;
  ContentNode value;
};
