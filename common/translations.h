#pragma once

// The player's language. Each program calls install_translations once, before its window is built.

#include <QLocale>
#include <QStringList>

#include <vector>

class QCoreApplication;
class QTranslator;

namespace common {

// The languages whose catalogue we ship, besides English (the texts in the code).
inline constexpr const char* SHIPPED_LANGUAGES[] = {"de", "fr", "es"};

// The first language of the player's list ("de-DE", "fr_CA.UTF-8", "C", …) that is either English
// or one we ship: its two-letter code, "en" for English or C, and "en" when none of the list is.
const char* choose_language(const QStringList& ui_languages);

// Installs our catalogue of a shipped language and Qt's own (for the standard dialogs) on `app`,
// and returns them, so that a test can take them out again. Nothing is installed for "en", or
// when our catalogue cannot be found.
std::vector<QTranslator*> load_language(QCoreApplication& app, const char* code);

// Takes out what load_language installed: the texts are English again.
void unload_language(std::vector<QTranslator*>& translators);

// The locale of the language the texts are in, for the numbers written into them: "+0,4" beside
// German words, "+0.4" beside English ones, whatever the system's own number format.
QLocale language_locale();

// choose_language for the system's list (the LANGUAGE variable, then the locale), then
// load_language. Returns the language chosen.
const char* install_translations(QCoreApplication& app);

} // namespace common
