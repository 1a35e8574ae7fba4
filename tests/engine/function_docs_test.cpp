// The lists of functions a user reads (the README and quendra-eval's manual page) name exactly
// the functions of the table, in its order: a function added to the table and not to them, or
// left in them after leaving the table, fails here with both lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Functions.h"

namespace {

// The paragraph "- the functions ... each with its argument" of a document, joined into one line;
// empty when the document has none.
std::string FunctionParagraph(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::size_t begin = all.find("- the functions ");
  if (begin == std::string::npos) return {};
  const std::size_t end = all.find("each with its", begin);
  return all.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The names in the paragraph: the words of upper-case letters outside brackets, which hold the
// explanations ("(base 10)", "(exp(-x^2)/sqrt(2 PI))").
std::vector<std::string> NamesIn(const std::string& paragraph) {
  std::vector<std::string> names;
  std::string word;
  int depth = 0;
  for (const char c : paragraph + ' ') {
    if (depth == 0 && c >= 'A' && c <= 'Z') {
      word += c;
      continue;
    }
    if (word.size() >= 2) names.push_back(word);  // "the" and "x" have no upper case
    word.clear();
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  return names;
}

TEST(FunctionDocs, TheUsersListsAreTheTablesNames) {
  std::vector<std::string> table;
  for (const quendra::TFunction& row : quendra::kFunctions) table.emplace_back(row.name);
  for (const char* document : {"README.md", "packaging/man/quendra-eval.1.scd"}) {
    SCOPED_TRACE(document);
    const std::string paragraph = FunctionParagraph(std::string(QUENDRA_SOURCE_DIR "/") + document);
    ASSERT_FALSE(paragraph.empty()) << "no paragraph \"- the functions ... each with its\"";
    EXPECT_EQ(NamesIn(paragraph), table) << paragraph;
  }
}

}  // namespace
