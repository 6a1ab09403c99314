/*
 * Parses YAML into a tree of immutable nodes and reads typed values out of it. YamlReader turns
 * the library's nodes into shared Data, each with its file and line. The readers check what they
 * find and pass a mismatch to Fail, which puts the place in front of the message. WithText,
 * WithEntries and OverriddenBy leave existing Data untouched, so copies of a node can share it.
 */
#include "engine/content/content_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

struct ContentNode::Data {
  YAML::NodeType::value kind = YAML::NodeType::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<ContentNode> items;
  std::vector<Entry> entries;
};

// One reader serves one file, and its nodes share a single copy of the file name.
class YamlReader {
 public:
  explicit YamlReader(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

  ContentNode Read(const YAML::Node& yaml) const {
    // Filled in through this writable pointer while the node already holds it as const. yaml-cpp
    // counts lines from 0, hence the 1 added to each.
    const auto data = std::make_shared<ContentNode::Data>();
    *data = {yaml.Type(), file, yaml.Mark().line + 1};
    ContentNode node;
    node.data = data;
    if (yaml.IsScalar()) data->text = yaml.Scalar();
    if (yaml.IsSequence()) {
      for (const auto& item : yaml) data->items.push_back(Read(item));
    }
    if (!yaml.IsMap()) return node;

    ContentNode merged;
    for (const auto& entry : yaml) {
      const ContentNode key = Read(entry.first);
      if (key.Is("<<")) {
        merged = Read(entry.second);
        continue;
      }
      // operator[] stops at the first match, so a second value would go unseen there.
      if (std::ranges::count(data->entries, key.Text(), &ContentNode::Entry::key)) {
        key.Fail(fmt::format("'{}' is given twice", key.Text()));
      }
      data->entries.push_back({key.Text(), Read(entry.second)});
    }
    // The map's own entries win over those of `<<`, wherever that key stands, and nested maps
    // merge too: `{<<: {a: {x: 1, y: 2}}, a: {y: 3}}` gives `{a: {x: 1, y: 3}}`. Without `<<`,
    // merged is null and the node comes back as it is.
    return merged.OverriddenBy(node);
  }

 private:
  std::shared_ptr<const std::string> file;
};

namespace {

// The whole of `text` must be used up: `12px` stops at the p and fails, and so does `1.5` where an
// int is wanted. A number out of range fails as well. The message quotes the node's full text,
// even when `text` is only a part of it.
template <class Number, class... Base>
Number ParseNumber(const ContentNode& node, std::string_view text, std::string_view expected, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc() || end != text.data() + text.size()) {
    node.Fail(fmt::format("expected {}, not '{}'", expected, node.Text()));
  }
  return number;
}

}  // namespace

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    return YamlReader(fileName).Read(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

// Any place already in `value` is overwritten with this node's, so an error in a derived node
// points at the text it came from.
ContentNode ContentNode::With(Data value) const {
  if (data) std::tie(value.file, value.line) = std::tie(data->file, data->line);
  ContentNode node;
  node.data = std::make_shared<const Data>(std::move(value));
  return node;
}

ContentNode ContentNode::WithText(std::string text) const {
  return With({.kind = YAML::NodeType::Scalar, .text = std::move(text)});
}

ContentNode ContentNode::WithEntries(std::vector<Entry> entries) const {
  return With({.kind = YAML::NodeType::Map, .entries = std::move(entries)});
}

// Keys of this map keep their order and new ones follow: `{a: 1, b: 2}` overridden by `{b: 3, c:
// 4}` gives `{a: 1, b: 3, c: 4}`. At depth 1 the keys are still united, but a value present in
// both is replaced whole. A null in `other` replaces too.
ContentNode ContentNode::OverriddenBy(const ContentNode& other, int depth) const {
  if (depth == 0 || !IsMap() || !other.IsMap()) return other;
  std::vector<Entry> merged = data->entries;
  for (const Entry& entry : other.Entries()) {
    const auto found = std::ranges::find(merged, entry.key, &Entry::key);
    if (found == merged.end()) {
      merged.push_back(entry);
    } else {
      found->value = found->value.OverriddenBy(entry.value, depth - 1);
    }
  }
  return other.WithEntries(std::move(merged));
}

bool ContentNode::IsNull() const { return !data || data->kind == YAML::NodeType::Null; }
bool ContentNode::IsScalar() const { return data && data->kind == YAML::NodeType::Scalar; }
bool ContentNode::IsList() const { return data && data->kind == YAML::NodeType::Sequence; }
bool ContentNode::IsMap() const { return data && data->kind == YAML::NodeType::Map; }

const std::string& ContentNode::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return data->text;
}

bool ContentNode::Bool() const {
  if (!Is("true") && !Is("false")) Fail("expected true or false");
  return Is("true");
}

int ContentNode::Int() const { return ParseNumber<int>(*this, Text(), "a whole number"); }

float ContentNode::Float() const { return ParseNumber<float>(*this, Text(), "a number"); }

std::vector<float> ContentNode::Numbers(std::size_t count) const {
  if (!IsList() || Items().size() != count) Fail(fmt::format("expected a list of {} numbers", count));
  std::vector<float> numbers;
  for (const ContentNode& item : Items()) numbers.push_back(item.Float());
  return numbers;
}

Vec2 ContentNode::Vector() const {
  if (IsScalar()) return Vec2(Float());
  const auto numbers = Numbers(2);
  return {numbers[0], numbers[1]};
}

Color ContentNode::ToColor() const {
  // YAML takes an unquoted `#` at the start of a value for a comment, which is why the message
  // mentions quotes.
  constexpr std::string_view kExpected = R"(a colour such as "#ff8800", in quotes)";
  // A node that is not a single value counts as empty text, so it fails with the message about
  // colours instead of the one from Text.
  const std::string_view text = IsScalar() ? std::string_view(Text()) : "";
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Fail(fmt::format("expected {}", kExpected));
  // Reads two hex digits: in `#ff8800` they are 255, 136 and 0, which gives 1, about 0.533 and 0.
  const auto channel = [&](std::size_t at) {
    return ParseNumber<int>(*this, text.substr(at, 2), kExpected, 16) / 255.f;
  };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1};
}

// The span points into this node or its data, so the node has to outlive it.
std::span<const ContentNode> ContentNode::Items() const {
  if (IsNull()) return {};
  return IsList() ? std::span(data->items) : std::span(this, 1);
}

std::span<const ContentNode::Entry> ContentNode::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail("expected a map of names and values");
  return data->entries;
}

// The reference leads into the shared data or to one static null, so lookups can be chained:
// `node["a"]["b"]` is null when `a` is absent. A list or a single value fails.
const ContentNode& ContentNode::operator[](std::string_view key) const {
  static const ContentNode kNull;
  for (const Entry& entry : Entries()) {
    if (entry.key == key) return entry.value;
  }
  return kNull;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : Entries()) {
    if (!std::ranges::count(keys, entry.key)) entry.value.Fail(fmt::format("unknown key '{}'", entry.key));
  }
}

std::string ContentNode::Place() const {
  return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : "content";
}

void ContentNode::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Place(), message)); }
