/*
 * Turns rows of the LED table into programs of timed colour steps, kept in one list that callers
 * share.
 */
#include "content/cars/led_programs.h"

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

constexpr float kShortestStep = 0.01f, kLongestStep = 60;  // s

LEDMode ProgramOf(TableRow& row) {
  // The value is dropped; the field is read for the sake of CheckAllFieldsRead below.
  row.String("name");
  LEDMode program;
  program.cap_eng = row.String("en");
  program.cap_ru = row.String("ru");
  const std::vector<platform::Color> colours = row.Colours("colours");
  const std::vector<float> seconds = row.Numbers("seconds", kShortestStep, kLongestStep);
  if (colours.empty()) row.Fail("colours", "is empty: a program has one step or more");
  if (seconds.size() != colours.size()) row.Fail("seconds", "does not give one time per colour");
  // Colours and times pair up by index, hence the length check above.
  for (std::size_t i = 0; i < colours.size(); ++i) program.led_colors.push_back({colours[i], seconds[i]});
  row.CheckAllFieldsRead();
  return program;
}

}  // namespace

std::optional<std::vector<LEDMode>> ReadLedPrograms() { return ReadTable<LEDMode>(kLedProgramsTable, ProgramOf); }

// The first call reads the table; if that yields nothing, the list stays empty for the rest of the
// run.
const std::vector<LEDMode>& LedPrograms() {
  static const std::vector<LEDMode> programs = ReadLedPrograms().value_or(std::vector<LEDMode>{});
  return programs;
}

}  // namespace talvyn::content
