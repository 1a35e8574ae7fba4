#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "Lesson.h"
#include "MathEdit.h"

namespace {

constexpr std::string_view kFormat = "quendra-lesson";

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<double> Number(std::string_view text) {
  // Written with a point; a comma, as the window and the formula take it, is read too.
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<std::int32_t> Whole(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> Switch(std::string_view text) {
  const std::string s = Lower(text);
  if (s == "yes" || s == "on" || s == "true" || s == "1") return true;
  if (s == "no" || s == "off" || s == "false" || s == "0") return false;
  return std::nullopt;
}

std::optional<char> Letter(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  const char c = Lower(text)[0] - 'a' + 'A';
  if (kLessonParamLetters.find(c) == std::string_view::npos) return std::nullopt;
  return c;
}

std::string NumberText(double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;  // shortest exact
  return std::string(digits, end);
}

// A text as it stands on one line of the file: a carriage return inside it, which editors may
// take for a line break, as a blank. The reader takes it the same way, so that what it reads is
// what the writer writes.
std::string OneLine(std::string_view value) {
  std::string text(value);
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

const char* SwitchText(bool on) {
  return on ? "yes" : "no";
}

class TReader {
 public:
  explicit TReader(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      FLines.push_back(text.substr(0, end));
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
  }

  std::variant<TLesson, TLessonError> Read() {
    try {
      ReadLines();
      CheckRanges();
      CheckFormula();
    } catch (const TLessonError& error) {
      return error;
    }
    return FLesson;
  }

 private:
  [[noreturn]] void Fail(TLessonError::Kind kind, std::string detail = {}) const {
    throw TLessonError{FLine, kind, std::move(detail)};
  }

  void ReadLines() {
    for (std::size_t i = 0; i < FLines.size(); ++i) {
      FLine = static_cast<int>(i) + 1;
      const std::string_view line = Trim(FLines[i]);
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      if (line.front() == '[') {
        if (line.back() != ']') Fail(TLessonError::BadLine);
        EnterSection(Lower(Trim(line.substr(1, line.size() - 2))));
        if (FSection == "explanation") {
          ReadExplanation(i + 1);
          break;
        }
        continue;
      }
      if (!FHeaderDone && FSection != "lesson") Fail(TLessonError::NotALesson);
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos) Fail(TLessonError::BadLine);
      const std::string key = Lower(Trim(line.substr(0, equals)));
      if (!FSeen.insert(FSection + "/" + key).second) Fail(TLessonError::Repeated, key);
      Entry(key, Trim(line.substr(equals + 1)));
    }
    // A header left unfinished is the last line's fault (the first's, in an empty text).
    FLine = std::max(1, static_cast<int>(FLines.size()));
    if (!FHeaderDone) EndHeader();
  }

  void EnterSection(const std::string& name) {
    static const std::set<std::string> known = {"lesson", "formula",  "orbits",     "run",
                                                "chart",  "explorer", "separation", "explanation"};
    if (FSection.empty() && name != "lesson") Fail(TLessonError::NotALesson);
    if (FSection == "lesson" && !FHeaderDone) EndHeader();
    if (!known.contains(name)) Fail(TLessonError::UnknownSection, name);
    FSection = name;
  }

  // The header decides, before anything else is looked at, whether this program reads the file.
  void EndHeader() {
    if (FSection != "lesson" || !FFormatSeen) Fail(TLessonError::NotALesson);
    if (!FVersion) Fail(TLessonError::BadVersion);
    FHeaderDone = true;
  }

  void Entry(const std::string& key, std::string_view value) {
    if (FSection == "lesson") return HeaderEntry(key, value);
    if (FSection == "formula") return FormulaEntry(key, value);
    if (FSection == "orbits") return OrbitEntry(key, value);
    if (FSection == "run") return RunEntry(key, value);
    if (FSection == "chart") return ChartEntry(key, value);
    return LetterWindowEntry(FSection == "explorer" ? FLesson.explorer : FLesson.separation, key,
                             value);
  }

  void HeaderEntry(const std::string& key, std::string_view value) {
    if (key == "format") {
      if (value != kFormat) Fail(TLessonError::NotALesson);
      FFormatSeen = true;
    } else if (key == "version") {
      const auto version = Whole(value);
      if (!version || *version < 1) Fail(TLessonError::BadVersion, std::string(value));
      if (*version > kLessonVersion) Fail(TLessonError::NewerVersion, std::string(value));
      FVersion = *version;
    } else if (key == "title") {
      FLesson.title = OneLine(value);
    } else {
      Fail(TLessonError::UnknownKey, key);
    }
  }

  void FormulaEntry(const std::string& key, std::string_view value) {
    if (key == "text") {
      FLesson.formula = OneLine(value);
      FFormulaLine = FLine;
      return;
    }
    const auto letter = Letter(key);
    if (!letter) Fail(TLessonError::UnknownKey, key);
    FLesson.params[*letter] = NumberOf(value);
  }

  void OrbitEntry(const std::string& key, std::string_view value) {
    if (key.size() == 6 && key.starts_with("start") && key[5] >= '1' && key[5] <= '3') {
      FLesson.starts[key[5] - '1'] = NumberOf(value);
    } else if (key.size() == 3 && key.starts_with("on") && key[2] >= '1' && key[2] <= '3') {
      FLesson.orbitsOn[key[2] - '1'] = SwitchOf(value);
    } else {
      Fail(TLessonError::UnknownKey, key);
    }
  }

  void RunEntry(const std::string& key, std::string_view value) {
    if (key == "iterations") {
      FLesson.iterations = WholeOf(value);
    } else if (key == "note_length") {
      FLesson.noteLength = WholeOf(value);
    } else if (key == "note_range") {
      FLesson.noteRange = WholeOf(value);
    } else {
      Fail(TLessonError::UnknownKey, key);
    }
  }

  void ChartEntry(const std::string& key, std::string_view value) {
    const std::pair<const char*, bool*> switches[] = {
        {"mark_parting", &FLesson.markParting},
        {"three_voices", &FLesson.threeVoices},
        {"mark_resets", &FLesson.markResets},
        {"precision_shadow", &FLesson.precisionShadow},
        {"thick_lines", &FLesson.thickLines}};
    for (const auto& [name, field] : switches) {
      if (key == name) {
        *field = SwitchOf(value);
        return;
      }
    }
    Fail(TLessonError::UnknownKey, key);
  }

  void LetterWindowEntry(TLessonLetterWindow& window, const std::string& key,
                         std::string_view value) {
    if (key == "open") {
      window.open = SwitchOf(value);
    } else if (key == "letter") {
      const auto letter = Letter(value);
      if (!letter) Fail(TLessonError::BadLetter, std::string(value));
      window.letter = *letter;
    } else if (key == "from" || key == "to") {
      (key == "from" ? window.from : window.to) = NumberOf(value);
      FRangeLines[&window] = FLine;
    } else if (key == "value") {
      window.value = NumberOf(value);
    } else {
      Fail(TLessonError::UnknownKey, key);
    }
  }

  void ReadExplanation(std::size_t first) {
    std::size_t last = FLines.size();
    while (first < last && Trim(FLines[first]).empty()) ++first;
    while (last > first && Trim(FLines[last - 1]).empty()) --last;
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
      std::string_view line = FLines[i];
      while (line.ends_with('\r')) line.remove_suffix(1);
      if (i > first) text += '\n';
      text += line;
    }
    FLesson.explanation = std::move(text);
  }

  // Checked once the whole file is read: "from" and "to" may come in either order.
  void CheckRanges() {
    for (const auto& [window, line] : FRangeLines) {
      FLine = line;
      if (!(window->from < window->to)) Fail(TLessonError::BadRange);
    }
  }

  void CheckFormula() {
    TTBaum formula;
    formula.Compile(FLesson.formula);
    if (formula.IsReady()) return;
    FLine = FFormulaLine;
    Fail(TLessonError::BadFormula, formula.ErrorText());
  }

  double NumberOf(std::string_view text) const {
    const auto value = Number(text);
    if (!value) Fail(TLessonError::BadNumber, std::string(text));
    return *value;
  }
  std::int32_t WholeOf(std::string_view text) const {
    const auto value = Whole(text);
    if (!value) Fail(TLessonError::BadWhole, std::string(text));
    return *value;
  }
  bool SwitchOf(std::string_view text) const {
    const auto value = Switch(text);
    if (!value) Fail(TLessonError::BadSwitch, std::string(text));
    return *value;
  }

  std::vector<std::string_view> FLines;
  int FLine = 0;
  std::string FSection;
  std::set<std::string> FSeen;
  bool FHeaderDone = false;
  bool FFormatSeen = false;
  std::optional<int> FVersion;
  int FFormulaLine = 0;
  std::map<const TLessonLetterWindow*, int> FRangeLines;  // where each range was last set
  TLesson FLesson;
};

void AppendLetterWindow(std::string& out, const char* name, const TLessonLetterWindow& w) {
  out += std::string("\n[") + name + "]\n";
  out += std::string("open = ") + SwitchText(w.open) + "\n";
  out += std::string("letter = ") + w.letter + "\n";
  out += "from = " + NumberText(w.from) + "\n";
  out += "to = " + NumberText(w.to) + "\n";
  out += "value = " + NumberText(w.value) + "\n";
}

}  // namespace

std::variant<TLesson, TLessonError> ReadLesson(std::string_view text) {
  return TReader(text).Read();
}

std::string WriteLesson(const TLesson& lesson) {
  std::string out =
      "# A Quendra lesson. Lines that begin with # are comments; everything after\n"
      "# [explanation] is the explanation shown beside the window.\n"
      "[lesson]\n";
  out += "format = " + std::string(kFormat) + "\n";
  out += "version = " + std::to_string(kLessonVersion) + "\n";
  out += "title = " + OneLine(lesson.title) + "\n";
  out += "\n[formula]\ntext = " + OneLine(lesson.formula) + "\n";
  for (const auto& [letter, value] : lesson.params)
    out += std::string(1, letter) + " = " + NumberText(value) + "\n";
  out += "\n[orbits]\n";
  for (int i = 0; i < 3; ++i)
    out += "start" + std::to_string(i + 1) + " = " + NumberText(lesson.starts[i]) + "\n";
  for (int i = 0; i < 3; ++i)
    out += "on" + std::to_string(i + 1) + " = " + SwitchText(lesson.orbitsOn[i]) + "\n";
  out += "\n[run]\n";
  out += "iterations = " + std::to_string(lesson.iterations) + "\n";
  out += "note_length = " + std::to_string(lesson.noteLength) + "\n";
  out += "note_range = " + std::to_string(lesson.noteRange) + "\n";
  out += "\n[chart]\n";
  out += std::string("mark_parting = ") + SwitchText(lesson.markParting) + "\n";
  out += std::string("three_voices = ") + SwitchText(lesson.threeVoices) + "\n";
  out += std::string("mark_resets = ") + SwitchText(lesson.markResets) + "\n";
  out += std::string("precision_shadow = ") + SwitchText(lesson.precisionShadow) + "\n";
  out += std::string("thick_lines = ") + SwitchText(lesson.thickLines) + "\n";
  AppendLetterWindow(out, "explorer", lesson.explorer);
  AppendLetterWindow(out, "separation", lesson.separation);
  out += "\n[explanation]\n" + lesson.explanation + "\n";
  return out;
}
