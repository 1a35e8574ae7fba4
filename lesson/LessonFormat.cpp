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

// What a number's text gives: the value, or why not.
enum class TRead { Ok, NotANumber, TooLarge, TooSmall };

TRead Number(std::string_view text, double& value) {
  // Written with a point; a comma, as the window and the formula take it, is read too.
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  const char* const first = s.data();
  const char* const last = first + s.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range && end == last) {
    // Read again with the wider range of long double to tell an overflow from an underflow.
    long double wide = 0;
    std::from_chars(first, last, wide);
    return std::fabs(wide) > 1 ? TRead::TooLarge : TRead::TooSmall;
  }
  if (error != std::errc() || end != last || !std::isfinite(value)) return TRead::NotANumber;
  return TRead::Ok;
}

TRead Whole(std::string_view text, std::int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return TRead::NotANumber;
  if (error == std::errc::result_out_of_range) return TRead::TooLarge;
  return error == std::errc() ? TRead::Ok : TRead::NotANumber;
}

// The first line (from 1) that is not UTF-8, or 0 when all of `text` is. Overlong forms,
// surrogates and code points past U+10FFFF are not UTF-8 either.
int FirstLineNotUtf8(std::string_view text) {
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's allowed range
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return line;
    }
    if (i + length > text.size()) return line;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return line;
    }
    i += length;
  }
  return 0;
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
  if (kParamLetters.find(c) == std::string_view::npos) return std::nullopt;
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

// The sections that hold a text rather than keys; from version 2 on they come last.
bool IsTextSection(std::string_view lowered) {
  return lowered == "explanation" || lowered == "question" || lowered == "answer" ||
         lowered == "notes";
}

// The name, as written, of the text section that `line` opens, if it opens one.
std::optional<std::string_view> TextSection(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  const std::string_view name = Trim(line.substr(1, line.size() - 2));
  if (!IsTextSection(Lower(name))) return std::nullopt;
  return name;
}

// Where the backslash goes that keeps a text's line from reading as a text section ("\[notes]"),
// or npos for a line that needs none. A line with backslashes there already gets one more, so that
// the reader, which takes one away, gives every line back as it was.
std::size_t EscapeAt(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return first;
  const std::size_t bracket = line.find_first_not_of('\\', first);
  if (bracket == std::string_view::npos || !TextSection(line.substr(bracket)))
    return std::string_view::npos;
  return first;
}

std::string Unescaped(std::string_view line) {
  std::string text(line);
  const std::size_t at = EscapeAt(line);
  if (at != std::string_view::npos && line[at] == '\\') text.erase(at, 1);
  return text;
}

std::string Escaped(std::string_view line) {
  std::string text(line);
  const std::size_t at = EscapeAt(line);
  if (at != std::string_view::npos) text.insert(at, 1, '\\');
  return text;
}

// A text's lines as one text: without the blank lines at its start and end, and without the
// carriage returns at the end of each line.
template <typename Line>
std::string JoinedText(const std::vector<Line>& lines) {
  std::size_t first = 0, last = lines.size();
  while (first < last && Trim(lines[first]).empty()) ++first;
  while (last > first && Trim(lines[last - 1]).empty()) --last;
  std::string text;
  for (std::size_t i = first; i < last; ++i) {
    std::string_view line = lines[i];
    while (line.ends_with('\r')) line.remove_suffix(1);
    if (i > first) text += '\n';
    text += line;
  }
  return text;
}

// A text as the writer writes it: each of its lines kept from reading as a text section.
std::string EscapedText(std::string_view text) {
  std::string out;
  while (true) {
    const std::size_t end = text.find('\n');
    out += Escaped(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

class TReader {
 public:
  explicit TReader(std::string_view text) : FText(text) {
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
      CheckText();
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
    throw TLessonError{FLine, kind, std::move(detail), {}};
  }

  // Whether this is a text a lesson can be, before any of it is looked at.
  void CheckText() {
    if (FText.size() > kMaxLessonBytes) Fail(TLessonError::TooLarge);
    if (const int line = FirstLineNotUtf8(FText)) {
      FLine = line;
      Fail(TLessonError::NotUtf8);
    }
    if (const std::size_t nul = FText.find('\0'); nul != std::string_view::npos) {
      FLine = 1 + static_cast<int>(std::count(FText.begin(), FText.begin() + nul, '\n'));
      Fail(TLessonError::NotText);
    }
  }

  void ReadLines() {
    for (std::size_t i = 0; i < FLines.size(); ++i) {
      FLine = static_cast<int>(i) + 1;
      const std::string_view line = Trim(FLines[i]);
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      if (line.front() == '[') {
        if (line.back() != ']') Fail(TLessonError::BadLine);
        EnterSection(Trim(line.substr(1, line.size() - 2)));
        if (FSection == "explanation" && *FVersion == 1) {
          ReadExplanation(i + 1);
          break;
        }
        if (IsTextSection(FSection)) {
          ReadTexts(i);
          break;
        }
        continue;
      }
      if (!FHeaderDone && FSection != "lesson") Fail(TLessonError::NotALesson);
      const std::size_t equals = line.find('=');
      if (equals == std::string_view::npos) Fail(TLessonError::BadLine);
      FKey = Trim(line.substr(0, equals));
      const std::string key = Lower(FKey);
      if (!FSeen.insert(FSection + "/" + key).second)
        Fail(TLessonError::Repeated, std::string(FKey));
      Entry(key, Trim(line.substr(equals + 1)));
    }
    // A header left unfinished is the last line's fault (the first's, in an empty text).
    FLine = std::max(1, static_cast<int>(FLines.size()));
    if (!FHeaderDone) EndHeader();
  }

  void EnterSection(std::string_view written) {
    static const std::set<std::string> known = {"lesson", "formula",  "orbits",     "run",
                                                "chart",  "explorer", "separation", "explanation"};
    const std::string name = Lower(written);
    if (FSection.empty() && name != "lesson") Fail(TLessonError::NotALesson);
    if (FSection == "lesson" && !FHeaderDone) EndHeader();
    const bool text = IsTextSection(name) && (name == "explanation" || *FVersion >= 2);
    if (!known.contains(name) && !text) Fail(TLessonError::UnknownSection, std::string(written));
    if (name == "lesson") FHeaderLine = FLine;
    FSection = name;
  }

  // The header decides, before anything else is looked at, whether this program reads the file.
  void EndHeader() {
    if (FSection != "lesson" || !FFormatSeen) Fail(TLessonError::NotALesson);
    if (!FVersion) {
      // Missing: its place is the header's.
      FLine = FHeaderLine;
      Fail(TLessonError::BadVersion);
    }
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
      std::int32_t version = 0;
      const TRead read = Whole(value, version);
      // A version too large to count is newer than any this program knows.
      if (read == TRead::TooLarge && !value.starts_with('-'))
        Fail(TLessonError::NewerVersion, std::string(value));
      if (read != TRead::Ok || version < 1) Fail(TLessonError::BadVersion, std::string(value));
      if (version > kLessonVersion) Fail(TLessonError::NewerVersion, std::string(value));
      FVersion = version;
    } else if (key == "title") {
      FLesson.title = OneLine(value);
    } else {
      Fail(TLessonError::UnknownKey, std::string(FKey));
    }
  }

  void FormulaEntry(const std::string& key, std::string_view value) {
    if (key == "text") {
      FLesson.formula = OneLine(value);
      FFormulaLine = FLine;
      return;
    }
    const auto letter = Letter(key);
    if (!letter) Fail(TLessonError::UnknownKey, std::string(FKey));
    FLesson.params[*letter] = NumberOf(value);
  }

  void OrbitEntry(const std::string& key, std::string_view value) {
    if (key.size() == 6 && key.starts_with("start") && key[5] >= '1' && key[5] < '1' + kOrbits) {
      FLesson.starts[key[5] - '1'] = NumberOf(value);
    } else if (key.size() == 3 && key.starts_with("on") && key[2] >= '1' &&
               key[2] < '1' + kOrbits) {
      FLesson.orbitsOn[key[2] - '1'] = SwitchOf(value);
    } else {
      Fail(TLessonError::UnknownKey, std::string(FKey));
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
      Fail(TLessonError::UnknownKey, std::string(FKey));
    }
  }

  void ChartEntry(const std::string& key, std::string_view value) {
    const std::pair<const char*, bool*> switches[] = {
        {"mark_parting", &FLesson.markParting}, {"three_voices", &FLesson.threeVoices},
        {"mark_resets", &FLesson.markResets},   {"precision_shadow", &FLesson.precisionShadow},
        {"thick_lines", &FLesson.thickLines},   {"presentation", &FLesson.presentation}};
    for (const auto& [name, field] : switches) {
      if (key == name) {
        *field = SwitchOf(value);
        return;
      }
    }
    Fail(TLessonError::UnknownKey, std::string(FKey));
  }

  void LetterWindowEntry(TLetterWindowSetup& window, const std::string& key,
                         std::string_view value) {
    if (key == "open") {
      window.open = SwitchOf(value);
    } else if (key == "letter") {
      const auto letter = Letter(value);
      if (!letter) FailValue(TLessonError::BadLetter, value);
      window.letter = *letter;
    } else if (key == "from" || key == "to") {
      (key == "from" ? window.from : window.to) = NumberOf(value);
      FRangeLines[&window] = FLine;
    } else if (key == "value") {
      window.value = NumberOf(value);
    } else {
      Fail(TLessonError::UnknownKey, std::string(FKey));
    }
  }

  // Version 1: the explanation runs to the end of the file, whatever its lines look like.
  void ReadExplanation(std::size_t first) {
    FLesson.explanation =
        JoinedText(std::vector<std::string_view>(FLines.begin() + first, FLines.end()));
  }

  // From version 2 on, the texts come last: from the first text section to the end of the file
  // each line belongs to the text above it, up to the next text section's line. A text line that
  // would read as one carries a backslash (WriteLesson), which Markdown shows as nothing.
  void ReadTexts(std::size_t header) {
    std::string* text = nullptr;
    std::string_view written;  // the text's section, as written
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    const auto finish = [&] {
      if (text != nullptr) *text = JoinedText(lines);
      lines.clear();
      bytes = 0;
    };
    for (std::size_t i = header; i < FLines.size(); ++i) {
      FLine = static_cast<int>(i) + 1;
      if (const auto name = TextSection(FLines[i])) {
        finish();
        written = *name;
        text = &TextOf(Lower(written), written);
        continue;
      }
      if (lines.empty() && Trim(FLines[i]).empty()) continue;
      bytes += FLines[i].size() + (lines.empty() ? 0 : 1);
      if (text != &FLesson.explanation && bytes > kMaxLessonTextBytes)
        Fail(TLessonError::TextTooLong, std::string(written));
      lines.push_back(Unescaped(FLines[i]));
    }
    finish();
  }

  std::string& TextOf(const std::string& name, std::string_view written) {
    if (name == "question") {
      if (FLesson.questions.size() == kMaxLessonQuestions) Fail(TLessonError::TooManyQuestions);
      FLesson.questions.emplace_back();
      FAnswered = false;
      return FLesson.questions.back().text;
    }
    if (name == "answer") {
      if (FLesson.questions.empty()) Fail(TLessonError::AnswerAlone);
      if (FAnswered) Fail(TLessonError::RepeatedText, std::string(written));
      FAnswered = true;
      return FLesson.questions.back().answer;
    }
    if (!FTextsSeen.insert(name).second) Fail(TLessonError::RepeatedText, std::string(written));
    return name == "notes" ? FLesson.notes : FLesson.explanation;
  }

  // Checked once the whole file is read: "from" and "to" may come in either order.
  void CheckRanges() {
    for (const auto& [window, line] : FRangeLines) {
      FLine = line;
      if (window->from == window->to) Fail(TLessonError::EmptyRange);
      if (!(window->from < window->to)) Fail(TLessonError::BadRange);
    }
  }

  void CheckFormula() {
    FLine = FFormulaLine;
    if (Trim(FLesson.formula).empty()) Fail(TLessonError::EmptyFormula);
    TTBaum formula;
    formula.Compile(FLesson.formula);
    if (formula.IsReady()) return;
    Fail(TLessonError::BadFormula, formula.ErrorText());
  }

  // A value of the key being read that does not read.
  [[noreturn]] void FailValue(TLessonError::Kind kind, std::string_view text) const {
    throw TLessonError{FLine, kind, std::string(text), std::string(FKey)};
  }

  double NumberOf(std::string_view text) const {
    double value = 0;
    switch (Number(text, value)) {
      case TRead::Ok:
        return value;
      case TRead::TooLarge:
        FailValue(TLessonError::NumberTooLarge, text);
      case TRead::TooSmall:
        FailValue(TLessonError::NumberTooSmall, text);
      case TRead::NotANumber:
        break;
    }
    FailValue(TLessonError::BadNumber, text);
  }
  std::int32_t WholeOf(std::string_view text) const {
    std::int32_t value = 0;
    switch (Whole(text, value)) {
      case TRead::Ok:
        return value;
      case TRead::TooLarge:
      case TRead::TooSmall:
        FailValue(TLessonError::WholeTooLarge, text);
      case TRead::NotANumber:
        break;
    }
    FailValue(TLessonError::BadWhole, text);
  }
  bool SwitchOf(std::string_view text) const {
    const auto value = Switch(text);
    if (!value) FailValue(TLessonError::BadSwitch, text);
    return *value;
  }

  std::string_view FText;
  std::vector<std::string_view> FLines;
  int FLine = 0;
  int FHeaderLine = 0;    // of "[lesson]"
  std::string_view FKey;  // the key being read, as written
  std::string FSection;
  std::set<std::string> FSeen;
  bool FHeaderDone = false;
  bool FFormatSeen = false;
  std::optional<int> FVersion;
  int FFormulaLine = 0;
  std::map<const TLetterWindowSetup*, int> FRangeLines;  // where each range was last set
  std::set<std::string> FTextsSeen;                      // [explanation] and [notes], each once
  bool FAnswered = false;                                // the last question has its [answer]
  TLesson FLesson;
};

void AppendLetterWindow(std::string& out, const char* name, const TLetterWindowSetup& w) {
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
      "# Lección de Quendra. Ata [explanation], as liñas que comezan por # son comentarios.\n"
      "# Desde [explanation] todo é texto en Markdown: a explicación, cada pregunta\n"
      "# ([question]) coa súa resposta ([answer]) e as notas do profesor ([notes]).\n"
      "[lesson]\n";
  out += "format = " + std::string(kFormat) + "\n";
  out += "version = " + std::to_string(kLessonVersion) + "\n";
  out += "title = " + OneLine(lesson.title) + "\n";
  out += "\n[formula]\ntext = " + OneLine(lesson.formula) + "\n";
  for (const auto& [letter, value] : lesson.params)
    out += std::string(1, letter) + " = " + NumberText(value) + "\n";
  out += "\n[orbits]\n";
  for (int i = 0; i < kOrbits; ++i)
    out += "start" + std::to_string(i + 1) + " = " + NumberText(lesson.starts[i]) + "\n";
  for (int i = 0; i < kOrbits; ++i)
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
  out += std::string("presentation = ") + SwitchText(lesson.presentation) + "\n";
  AppendLetterWindow(out, "explorer", lesson.explorer);
  AppendLetterWindow(out, "separation", lesson.separation);
  out += "\n[explanation]\n" + EscapedText(lesson.explanation) + "\n";
  for (const TLessonQuestion& question : lesson.questions) {
    out += "\n[question]\n" + EscapedText(question.text) + "\n";
    if (!question.answer.empty()) out += "\n[answer]\n" + EscapedText(question.answer) + "\n";
  }
  if (!lesson.notes.empty()) out += "\n[notes]\n" + EscapedText(lesson.notes) + "\n";
  return out;
}
