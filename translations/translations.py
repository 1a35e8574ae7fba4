#!/usr/bin/env python3
"""The window's translations (quendra_en.ts, quendra_es.ts) against the sources.

  translations.py [--lesson-texts PROGRAM] update|check

  update   brings the .ts files up to date with the sources (new texts come in unfinished, texts
           gone from the sources are dropped), for a translator
  check    runs the same on temporary copies and fails, naming them, when a text is unfinished
           (new, or changed in the sources) or a translated text is gone from the sources: the
           .ts files must be complete and current

The texts are those of tr() and QCoreApplication::translate() in app/, chart/, files/, engine/ and
dynamics/ (the engine's messages are marked QUENDRA_ENGINE_TEXT in engine/Messages.h, the orbits'
reasons in dynamics/Reasons.h), and the titles and
explanations of the built-in lessons (app/classroom/lessons/*.quendra, paragraph by paragraph),
which lupdate reads from a C++ file that quendra-lesson-texts (translations/LessonTexts.cpp, built
in build/bin unless --lesson-texts names it) makes from the lesson files with the program's reader.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
LANGUAGES = ["en", "es"]
SOURCE_DIRS = ["app", "chart", "files", "engine", "dynamics"]
LESSONS = os.path.join(ROOT, "app", "classroom", "lessons")


def lupdate_program():
    for candidate in [os.environ.get("LUPDATE"), "/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6"),
                      shutil.which("lupdate")]:
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("translations: lupdate not found (Debian package qt6-l10n-tools)")


def write_lesson_sources(folder, lesson_texts):
    """The built-in lessons' texts as C++ for lupdate, read by the program's own lesson reader."""
    path = os.path.join(folder, "BuiltInLessons.cpp")
    lessons = sorted(os.path.join(LESSONS, name) for name in os.listdir(LESSONS) if name.endswith(".quendra"))
    with open(path, "w", encoding="utf-8") as out:
        subprocess.run([lesson_texts] + lessons, stdout=out, check=True)
    return path


def run_lupdate(ts_files, folder, lesson_texts):
    lessons = write_lesson_sources(folder, lesson_texts)
    command = [lupdate_program(), "-silent", "-no-obsolete", "-locations", "none", "-extensions",
               "h,cpp", "-tr-function-alias", "QT_TRANSLATE_NOOP+=QUENDRA_ENGINE_TEXT"]
    command += [os.path.join(ROOT, d) for d in SOURCE_DIRS] + [lessons, "-ts"] + ts_files
    subprocess.run(command, check=True)


def faults(ts_file):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing") or (
                    translation is not None and not (translation.text or "").strip()
                    and message.find("translation/numerusform") is None):
                found.append("%s: %s: %s" % (kind or "empty", name, message.findtext("source")))
    return found


def main():
    arguments = sys.argv[1:]
    lesson_texts = os.path.join(ROOT, "build", "bin", "quendra-lesson-texts")
    if "--lesson-texts" in arguments:
        at = arguments.index("--lesson-texts")
        lesson_texts = arguments[at + 1]
        del arguments[at:at + 2]
    if not os.access(lesson_texts, os.X_OK):
        sys.exit("translations: %s is not built (cmake --build build --target quendra-lesson-texts)"
                 % lesson_texts)
    mode = arguments[0] if arguments else "check"
    ts_files = [os.path.join(HERE, "quendra_%s.ts" % language) for language in LANGUAGES]
    with tempfile.TemporaryDirectory() as folder:
        if mode == "update":
            run_lupdate(ts_files, folder, lesson_texts)
            return 0
        copies = []
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        # lupdate drops a text gone from the sources only when it was never translated; count the
        # texts before and after, so that a translated text gone from the sources shows too.
        before = {c: texts_of(c) for c in copies}
        run_lupdate(copies, folder, lesson_texts)
        failed = False
        for copy in copies:
            gone = before[copy] - texts_of(copy)
            problems = faults(copy) + ["gone from the sources: %s: %s" % t for t in sorted(gone)]
            for problem in problems:
                print("%s: %s" % (os.path.basename(copy), problem))
            failed = failed or bool(problems)
        if failed:
            print("Translate the texts above with Qt Linguist after 'python3 translations/translations.py "
                  "update' (README, Languages).")
        return 1 if failed else 0


def texts_of(ts_file):
    return {(c.findtext("name"), m.findtext("source"))
            for c in ET.parse(ts_file).getroot().iter("context") for m in c.iter("message")}


if __name__ == "__main__":
    sys.exit(main())
