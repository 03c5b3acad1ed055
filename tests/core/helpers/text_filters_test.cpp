#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/helpers/t4.h"

namespace talvyn {
namespace {

TEST(RemoveRepeatedChars, RunsAreCutByCharactersCyrillicAndEmojiIncluded) {
  struct Case {
    const char* text;
    int longest_run;
    const char* cut;
  };
  for (const Case& c : {
           Case{"", 2, ""}, Case{"cooool", 2, "cool"}, Case{"ааааа!!!!", 2, "аа!!"}, Case{"abba", 2, "abba"},
           Case{"aabbbc", 1, "abc"}, Case{"ЖЖЖжжж", 3, "ЖЖЖжжж"},
           Case{"😀😀😀😀", 2, "😀😀😀😀"},  // halves of a pair of 16-bit units never equal their neighbour
       }) {
    EXPECT_EQ(T4::RemoveRepeatedChars(c.text, c.longest_run), c.cut) << c.text;
  }
}

TEST(ChatFilter, WordsAreFoundInUpperCaseAndReplacedOnceEachInListOrder) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {
           Case{"my header", "my *"},
           // HEADER stands before HEAD in the list, so the longer word goes first.
           Case{"header head", "* *"},
           Case{"ты козел", "ты *"},
           Case{"Ну ты ЖоПа", "Ну ты *"},
           // Each entry replaces its first place only; a word listed twice is replaced twice.
           Case{"fuck fuck", "* fuck"},
           Case{"чмо чмо чмо", "* * чмо"},
           // Runs are cut before the words are looked for and again after.
           Case{"fuuuuck", "fuuck"},
           Case{"хорошая собака", "хорошая *"},
           Case{"hello", "hello"},
       }) {
    EXPECT_EQ(T4::GetValidMessageFrom(c.typed), c.shown) << c.typed;
  }
}

TEST(ChatFilter, TheWordListKeepsItsOrderItsDuplicatesAndItsMixedCaseEntry) {
  const auto& words = T4::filterWords;
  const auto at = [&](std::string_view word) { return std::find(words.begin(), words.end(), word) - words.begin(); };
  EXPECT_EQ(words.front(), "FUCK");
  EXPECT_EQ(words.back(), "СУКИ");
  EXPECT_EQ(at("HEADer"), 10);
  EXPECT_LT(at("HEADER"), at("HEAD"));
  EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), words.size() - 3);
  EXPECT_TRUE(T4::IsValidMessage("hello world"));
  EXPECT_FALSE(T4::IsValidMessage("Сука"));
}

TEST(NameFilter, RemovesEveryOccurrenceInExactCaseOnly) {
  struct Case {
    const char* name;
    const char* kept;
  };
  for (const Case& c : {
           Case{"MySTYLEroomSTYLE", "Myroom"},
           Case{"my style room", "my style room"},
           Case{"КОЗЕЛ_Вася_КОЗЕЛ", "_Вася_"},
           Case{"козел", "козел"},
           Case{"HEADER", ""},  // HEADer does not match, HEADER does
           Case{"BODYGUARD H1", "GUARD "},
       }) {
    EXPECT_EQ(T4::MakeRoomnameValid(c.name), c.kept) << c.name;
  }
}

}  // namespace
}  // namespace talvyn
