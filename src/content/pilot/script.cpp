/*
 * Turns a script's text into a flat list of steps, stopping at the first error. ParseScript cuts
 * the text into lines, and ParseLine checks each against the grammar table and appends at most one
 * step. A `repeat` or `end-repeat` just appended is taken off again at once by OpenBlock or
 * CloseBlock, which share a stack of open blocks, innermost last. Repeats are thus unrolled while
 * parsing, and whoever runs the steps meets no loops.
 */
#include "content/pilot/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

namespace talvyn::pilot {

namespace {

// A step's name, how many words it takes, and whether its last argument runs to the end of the line.
struct Grammar {
  std::string_view verb;
  int min_arguments;
  int max_arguments;
  bool rest_of_line;
};

// ParseLine finds a verb here and checks its argument count, so code that handles a step can index
// its required arguments: OpenBlock reads `arguments[0]` because `repeat` takes exactly one.
constexpr std::array kGrammar = {
    Grammar{"store", 2, 2, true},          Grammar{"plain-store", 2, 2, true},
    Grammar{"start", 0, 1, false},         Grammar{"wait", 1, 1, false},
    Grammar{"wait-real", 1, 1, false},     Grammar{"click", 1, 1, true},
    Grammar{"tap", 1, 1, false},           Grammar{"press", 1, 1, false},
    Grammar{"release", 1, 1, false},       Grammar{"drag", 3, 3, false},
    Grammar{"hud-press", 1, 1, false},     Grammar{"hud-release", 1, 1, false},
    Grammar{"key-down", 1, 1, false},      Grammar{"key-up", 1, 1, false},
    Grammar{"type", 1, 1, true},           Grammar{"follow-road", 2, 2, false},
    Grammar{"shot", 1, 1, false},          Grammar{"measure", 1, 1, false},
    Grammar{"state", 0, 0, false},         Grammar{"expect-scene", 1, 1, false},
    Grammar{"expect-page", 1, 1, false},   Grammar{"expect-text", 1, 1, true},
    Grammar{"expect-state", 3, 4, false},  Grammar{"expect-state-real", 4, 4, false},
    Grammar{"mark", 0, 0, false},          Grammar{"repeat", 1, 1, false},
    Grammar{"end-repeat", 0, 0, false},    Grammar{"tap-handle", 1, 1, false},
    Grammar{"drive-to", 3, 4, false},      Grammar{"share", 2, 2, false},
    Grammar{"expect-shared", 3, 4, false}, Grammar{"chase", 3, 3, false},
    Grammar{"monkey", 2, 3, false},
};

// Holds for each block by itself, so nested blocks multiply: 10 inside 20 makes 200 copies.
// OpenBlock's error message spells the number out and has to change with it.
constexpr int kMostRepeats = 1000;

// The carriage return counts as blank so that lines ending in CR LF lose it when trimmed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The next blank-separated word, taken off the front of `text`.
std::string_view NextWord(std::string_view& text) {
  // Text of nothing but blanks gives an empty word. Blanks after the word stay in `text`, which is
  // why callers trim before testing whether anything is left.
  text = Trim(text);
  const auto end = std::find_if(text.begin(), text.end(), IsBlank);
  const std::string_view word(text.data(), static_cast<std::size_t>(end - text.begin()));
  text.remove_prefix(word.size());
  return word;
}

// A comment starts at a `#` that begins the line or follows a blank, so colours such as "#FF0000" in free text
// and JSON strings survive.
std::string_view WithoutComment(std::string_view line) {
  // The blank before the `#` decides, even in free text: `type a#b` keeps it all, while `type a
  // #b` types only `a`.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

std::optional<ScriptError> ParseLine(std::string_view line, int number, std::vector<Step>& steps) {
  std::string_view rest = Trim(WithoutComment(line));
  // A blank line is no error and adds no step; the caller tells it from a parsed one by the number
  // of steps.
  if (rest.empty()) return std::nullopt;
  const std::string_view verb = NextWord(rest);
  const auto grammar = std::find_if(kGrammar.begin(), kGrammar.end(), [&](const Grammar& g) { return g.verb == verb; });
  if (grammar == kGrammar.end()) return ScriptError{number, "unknown step \"" + std::string(verb) + "\""};

  Step step{number, std::string(verb), {}};
  while (!Trim(rest).empty()) {
    // With `store k a b` the first word is taken alone, then the second argument is the last
    // allowed and takes `a b` whole. Verbs without `rest_of_line` go on collecting surplus words,
    // so that the count check below can refuse them.
    const bool last = static_cast<int>(step.arguments.size()) + 1 == grammar->max_arguments;
    if (last && grammar->rest_of_line) {
      step.arguments.emplace_back(Trim(rest));
      break;
    }
    step.arguments.emplace_back(NextWord(rest));
  }
  const int count = static_cast<int>(step.arguments.size());
  if (count < grammar->min_arguments || count > grammar->max_arguments) {
    return ScriptError{
        number,
        "\"" + step.verb + "\" takes " + std::to_string(grammar->min_arguments) +
            (grammar->min_arguments == grammar->max_arguments ? "" : " to " + std::to_string(grammar->max_arguments)) +
            " arguments"};
  }
  steps.push_back(std::move(step));
  return std::nullopt;
}

// A `repeat N` block, once its `end-repeat` is read, stands in the steps N times over.
struct OpenRepeat {
  int line;
  // An index, not an iterator, since the vector reallocates as steps are added.
  std::size_t first_step;
  int times;
};

std::optional<ScriptError> OpenBlock(std::vector<Step>& steps, std::vector<OpenRepeat>& open) {
  const Step step = std::move(steps.back());
  // The `repeat` step must be gone before `steps.size()` is stored below, so that the index is
  // that of the body's first step.
  steps.pop_back();
  int times = 0;
  const std::string& count = step.arguments[0];
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), times);
  // The whole word has to be a number: `3x` parses as 3 but stops before its end and is refused,
  // as is a value too large for an int.
  if (error != std::errc() || end != count.data() + count.size() || times < 1 || times > kMostRepeats) {
    return ScriptError{step.line, "\"" + count + "\" is not a number of times from 1 to 1000"};
  }
  open.push_back({step.line, steps.size(), times});
  return std::nullopt;
}

std::optional<ScriptError> CloseBlock(std::vector<Step>& steps, std::vector<OpenRepeat>& open) {
  const int line = steps.back().line;
  steps.pop_back();
  if (open.empty()) return ScriptError{line, "\"end-repeat\" without its \"repeat\""};
  const OpenRepeat block = open.back();
  open.pop_back();
  // The body is copied out first, because a vector cannot insert a range of its own elements into
  // itself. Inner blocks have closed by now, so their copies are already part of it.
  const std::vector<Step> body(steps.begin() + static_cast<std::ptrdiff_t>(block.first_step), steps.end());
  // Counts from 1 as the body already stands there once: two steps repeated 3 times get two more
  // copies, six steps in all.
  for (int i = 1; i < block.times; ++i) steps.insert(steps.end(), body.begin(), body.end());
  return std::nullopt;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript parsed;
  std::vector<OpenRepeat> open;
  int number = 0;
  while (!text.empty()) {
    // The last line may lack a newline; `find` then gives `npos`, which `min` cuts to the text's
    // length.
    const std::size_t end = std::min(text.find('\n'), text.size());
    ++number;
    const std::size_t before = parsed.steps.size();
    std::optional<ScriptError> error = ParseLine(text.substr(0, end), number, parsed.steps);
    // Only a line that added a step may be looked at: after a leading blank line `back()` would be
    // called on an empty vector.
    if (!error && parsed.steps.size() > before) {
      if (parsed.steps.back().verb == "repeat")
        error = OpenBlock(parsed.steps, open);
      else if (parsed.steps.back().verb == "end-repeat")
        error = CloseBlock(parsed.steps, open);
    }
    // The steps read before the error stay in the result, so a caller has to check `error` before
    // using them.
    if (error) {
      parsed.error = std::move(error);
      return parsed;
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  // With several blocks left open, the innermost one's line is reported.
  if (!open.empty()) parsed.error = ScriptError{open.back().line, "\"repeat\" without its \"end-repeat\""};
  return parsed;
}

}  // namespace talvyn::pilot
