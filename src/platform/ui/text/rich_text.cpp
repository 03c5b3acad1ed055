/*
 * Turns UTF-8 text with tags into a flat list of characters that each carry their final style.
 * ParseRichText scans the decoded text; at an opening bracket it looks ahead for the closing one,
 * lets ParseTag read what is between, and offers the tag to a TagStack. Only a tag that passes
 * both steps is swallowed. In every other case the bracket is emitted as a character and the scan
 * goes on right after it.
 */
#include "platform/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/text/utf8.h"
#include "platform/ui/text/ascii_case.h"

namespace platform::typeset {
namespace {

constexpr std::size_t kLongestTag = 32;      // characters between '<' and '>'; longer is plain text
constexpr std::size_t kDeepestNesting = 32;  // open tags; one more is plain text, so styling stays cheap

enum class TagKind { kColor, kSize, kBold, kItalic };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;   // kColor
  int size = 0;  // kSize, px
};

// "16" -> 16; any value with a character that is not a digit is no size; a very long number reads as the cap.
std::optional<int> ParseTagSize(std::u32string_view value, int max_size) {
  if (value.empty()) return std::nullopt;
  long long number = 0;
  for (char32_t c : value) {
    if (c < U'0' || c > U'9') return std::nullopt;
    // Capping after each digit keeps the product far inside long long, however many digits follow.
    // With a max_size of 64, "999" comes out as 64, while "0" is refused below.
    number = std::min<long long>(number * 10 + (c - U'0'), std::numeric_limits<int>::max());
  }
  if (number < 1) return std::nullopt;
  return static_cast<int>(std::min<long long>(number, max_size));
}

std::optional<Tag> ParseTag(std::u32string_view body, int max_size) {
  bool closing = !body.empty() && body.front() == U'/';
  if (closing) body.remove_prefix(1);
  std::size_t equals = body.find(U'=');
  std::u32string_view name = body.substr(0, equals);
  std::optional<std::u32string_view> value;
  if (equals != std::u32string_view::npos) {
    value = body.substr(equals + 1);
    // Quotes are stripped only as a pair, so a lone quote stays in the value and makes the size or
    // colour parser refuse it.
    if (value->size() >= 2 && value->front() == U'"' && value->back() == U'"')
      value = value->substr(1, value->size() - 2);
  }
  if (closing && value) return std::nullopt;
  if (EqualsIgnoringAsciiCase(name, "b") && !value) return Tag{TagKind::kBold, closing};
  if (EqualsIgnoringAsciiCase(name, "i") && !value) return Tag{TagKind::kItalic, closing};
  if (EqualsIgnoringAsciiCase(name, "color")) {
    if (closing) return Tag{TagKind::kColor, true};
    if (!value) return std::nullopt;
    auto color = ParseTagColor(*value);
    if (!color) return std::nullopt;
    return Tag{TagKind::kColor, false, *color};
  }
  if (EqualsIgnoringAsciiCase(name, "size")) {
    if (closing) return Tag{TagKind::kSize, true};
    if (!value) return std::nullopt;
    auto size = ParseTagSize(*value, max_size);
    if (!size) return std::nullopt;
    return Tag{TagKind::kSize, false, {}, *size};
  }
  return std::nullopt;
}

// The open tags, innermost last. A closing tag with nothing of its kind open is plain text.
class TagStack {
 public:
  explicit TagStack(const RichTextSettings& settings) : settings_(settings) {}

  bool Apply(const Tag& tag) {
    if (!tag.closing) {
      if (open_.size() == kDeepestNesting) return false;
      open_.push_back(tag);
      return true;
    }
    // The search runs from the innermost tag outwards and skips other kinds, so tags may close out
    // of order: with b then i open, closing b leaves i in force.
    auto match = std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& open) { return open.kind == tag.kind; });
    if (match == open_.rend()) return false;
    // A reverse iterator's base() is one element past the one it refers to; stepping on by one
    // first makes base() land on the match itself.
    open_.erase(std::next(match).base());
    return true;
  }

  StyledChar Style(char32_t code) const {
    StyledChar styled{code, settings_.color, 0, settings_.style};
    bool bold = IsBold(settings_.style), italic = IsItalic(settings_.style);
    // Going from outermost to innermost lets the last colour and size win, whereas bold and italic
    // only add up: no tag can switch off what the settings or an outer tag turned on.
    for (const Tag& tag : open_) {
      if (tag.kind == TagKind::kColor) styled.color = tag.color;
      if (tag.kind == TagKind::kSize) styled.size = tag.size;
      bold = bold || tag.kind == TagKind::kBold;
      italic = italic || tag.kind == TagKind::kItalic;
    }
    styled.style = MakeFontStyle(bold, italic);
    return styled;
  }

 private:
  const RichTextSettings& settings_;
  std::vector<Tag> open_;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, const RichTextSettings& settings) {
  std::u32string codes = DecodeUtf8(text);
  std::vector<StyledChar> styled;
  styled.reserve(codes.size());
  TagStack stack(settings);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (settings.tags && codes[i] == U'<') {
      // Stopping at a second opening bracket leaves the first one as text and gives the second its
      // own chance, so a stray "<" cannot hide a real tag after it.
      std::size_t end = codes.find_first_of(U"<>", i + 1);
      if (end != std::u32string::npos && codes[end] == U'>' && end - i - 1 <= kLongestTag) {
        auto tag = ParseTag(std::u32string_view(codes).substr(i + 1, end - i - 1), settings.max_size);
        if (tag && stack.Apply(*tag)) {
          // The loop's increment then steps over the closing bracket.
          i = end;
          continue;
        }
      }
    }
    styled.push_back(stack.Style(codes[i]));
  }
  return styled;
}

}  // namespace platform::typeset
