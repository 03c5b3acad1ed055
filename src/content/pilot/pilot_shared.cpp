// The pilot's `share PATH FILE` and `expect-shared PATH FILE SECONDS [METRES]`: two games played at once compare
// what each sees. One writes the value of its state at PATH into FILE, a plain name in the working folder that
// both games share; the other plays on in real time until FILE exists and its own state holds the same value
// there, failing when SECONDS pass first. With METRES, a number or a list of numbers (a position) holds when it
// lies within that distance of the shared one: what one game saw where it happened, the other sees near there.

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/pilot/pilot.h"
#include "content/pilot/state_check.h"
#include "platform/math/number_parse.h"
#include "platform/text/json.h"

namespace talvyn::pilot {

namespace {

// A shared file is named, not placed: it stays in the working folder.
const std::string& PlainName(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.front() == '.') {
    throw std::runtime_error("\"" + name + "\" is not a plain file name");
  }
  return name;
}

// The whole file, or nothing while it does not exist yet or is still being written (no final newline).
std::optional<std::string> FinishedText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  std::string whole = text.str();
  if (whole.empty() || whole.back() != '\n') return std::nullopt;
  whole.pop_back();
  return whole;
}

}  // namespace

void Pilot::Share(const Step& step) {
  const platform::Json state = StateJson();
  const platform::Json* value = StateValueAt(state, step.arguments[0]);
  if (!value) throw std::runtime_error("the state has no " + step.arguments[0]);
  const std::string& name = PlainName(step.arguments[1]);
  const std::string unfinished = name + ".part";
  {
    std::ofstream out(unfinished, std::ios::binary | std::ios::trunc);
    out << platform::DumpJson(*value) << '\n';
    if (!out) throw std::runtime_error("could not write " + unfinished);
  }
  if (std::rename(unfinished.c_str(), name.c_str()) != 0) throw std::runtime_error("could not write " + name);
}

void Pilot::ExpectShared(const Step& step) {
  const std::string& path = step.arguments[0];
  const std::string& name = PlainName(step.arguments[1]);
  const std::optional<double> within = platform::ParseDouble(step.arguments[2]);
  if (!within || *within < 0) throw std::runtime_error("\"" + step.arguments[2] + "\" is not a number of seconds");
  std::optional<double> metres;
  if (step.arguments.size() > 3) {
    metres = platform::ParseDouble(step.arguments[3]);
    if (!metres || *metres < 0) throw std::runtime_error("\"" + step.arguments[3] + "\" is not a number of metres");
  }
  std::string last = "the file " + name + " was never written";
  for (double waited = 0;; waited += kFrameSeconds) {
    if (const std::optional<std::string> shared = FinishedText(name)) {
      const std::optional<std::string> mismatch =
          metres ? StateNotNear(StateJson(), path, *shared, *metres) : StateMismatch(StateJson(), path, "=", *shared);
      if (!mismatch) return;
      last = *mismatch + ", the other game saw " + *shared;
    }
    if (waited >= *within) throw std::runtime_error(last);
    RealFrames(kFrameSeconds);
  }
}

}  // namespace talvyn::pilot
