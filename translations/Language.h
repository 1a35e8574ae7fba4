// The program's language: Galician, the window's own, or English or Spanish on request.
//
// The window's texts are written in Galician in the code; quendra_en.ts and quendra_es.ts (Qt
// Linguist sources compiled by lrelease into the program's resources) translate them, and Qt's
// own texts come with them (QtTexts.h: ours for Galician, Debian's qtbase_es for Spanish, Qt's own
// English as it is). The choice is remembered in the user's settings. A change takes effect at once
// in the windows already open: Qt tells every widget with a QEvent::LanguageChange, and each one
// that shows texts sets them again from its Retranslate(), the one place where it sets them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The languages, as codes: "gl" (the default), "en", "es".
QStringList Languages();
inline const char kDefaultLanguage[] = "gl";

// The language's own name for itself, as the menu lists it: "Galego", "English", "Español".
QString LanguageName(const QString& language);

// The remembered language, or Galician when none (or an unknown one) is remembered.
QString StoredLanguage();
// Remembers a language of Languages(); anything else is ignored.
void StoreLanguage(const QString& language);

// Installs the translations of `language` (one of Languages()) into the application: the window's
// texts and Qt's own. Call it after the QApplication is made. The translations of a language
// installed before are taken out first; the windows open then speak the new language once the
// events Qt posts them are delivered, and windows made afterwards speak it from the start. Returns
// false, leaving the texts Galician, for a language it does not know or cannot load.
bool InstallLanguage(const QString& language);
// Takes the installed translations out again: the window's texts are Galician and Qt's English.
void RemoveLanguage();
// The language InstallLanguage last installed: the one the windows speak ("gl" before any).
QString InstalledLanguage();

// Calls `retranslate` each time the language changes for `widget` (the QEvent::LanguageChange that
// reaches every widget), for as long as `owner` lives. A widget sets its texts again in its own
// changeEvent; this is for what holds texts but is no widget, as a menu's entries or a chart's
// description.
void FollowLanguage(QObject& widget, QObject& owner, std::function<void()> retranslate);
