#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace common {

namespace {

// Where the catalogues are: installed beside the programs' share folder, or in the build tree.
QStringList catalogue_folders() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + QStringLiteral("/../share/six-games/translations"),
            bin + QStringLiteral("/../translations")};
}

// The language whose catalogue is installed, "en" while none is: a copy, since the code given may
// not outlive the call.
QString& language_in_force() {
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

const char* choose_language(const QStringList& ui_languages) {
    for (const QString& name : ui_languages) {
        // "de-DE", "de_AT.UTF-8" and "fr" all name their language by what comes before - or _.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return "en";
        for (const char* code : SHIPPED_LANGUAGES)
            if (language == QLatin1String(code))
                return code;
    }
    return "en";
}

std::vector<QTranslator*> load_language(QCoreApplication& app, const char* code) {
    std::vector<QTranslator*> installed;
    if (std::strcmp(code, "en") == 0)
        return installed;
    auto* ours = new QTranslator(&app);
    bool found = false;
    for (const QString& folder : catalogue_folders())
        if ((found = ours->load(QStringLiteral("sixgames_") + QLatin1String(code), folder)))
            break;
    if (!found) {
        delete ours;
        return installed;
    }
    QCoreApplication::installTranslator(ours);
    installed.push_back(ours);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + QLatin1String(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed.push_back(qt);
    } else {
        delete qt;
    }
    language_in_force() = QString::fromLatin1(code);
    // Every language we ship reads left to right; a catalogue must never turn the windows over.
    if (qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return installed;
}

void unload_language(std::vector<QTranslator*>& translators) {
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translators.clear();
    language_in_force() = QStringLiteral("en");
}

QLocale language_locale() {
    QLocale locale(language_in_force());
    // A number in a sentence is read as one: "1234,5", not "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

const char* install_translations(QCoreApplication& app) {
    const char* code = choose_language(QLocale::system().uiLanguages());
    return load_language(app, code).empty() ? "en" : code;
}

} // namespace common
