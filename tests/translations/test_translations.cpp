/*
 * Checks which language a player's preference list leads to, whether each shipped catalogue is
 * complete, and whether loading and unloading a language switches texts and number format. The
 * first two tests are data-driven: Qt Test calls the slot ending in _data, then runs its partner
 * once per row. The completeness test lets lupdate refresh a scratch copy and passes it to an XML
 * scan that returns the gaps as printable lines. The last test changes the one application object,
 * so each language is unloaded before the next is loaded.
 */
#include "common/game_keys.h"
#include "common/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The texts of a catalogue that have no finished translation, as "context: source" lines.
QStringList untranslated(const QString& ts_path) {
    QFile file(ts_path);
    // An unreadable catalogue counts as a gap, so the caller's isEmpty check fails instead of
    // taking it for a complete one.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + ts_path};
    QStringList missing;
    QXmlStreamReader xml(&file);
    // Both keep their values between turns of the loop: a context's name precedes its messages and
    // a source precedes its translation, so a gap is reported with the last ones read.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be read before readElementText, which moves the reader on to
            // the end tag.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // A numerus translation holds its forms in child elements.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Text marked unfinished is a gap even when filled in, and blank text is a gap even
            // without the mark.
            if (type == QLatin1String("unfinished") || text.trimmed().isEmpty())
                missing << context + QStringLiteral(": ") + source;
        }
    }
    // A parse error also ends the loop, so without this line a catalogue broken halfway could pass
    // as complete.
    if (xml.hasError())
        missing << ts_path + QStringLiteral(": ") + xml.errorString();
    return missing;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void the_players_list_picks_the_language_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("French of Canada, POSIX form") << QStringList{"fr_CA.UTF-8"} << "fr";
        QTest::newRow("Spanish") << QStringList{"es"} << "es";
        // English ends the search although it has no translators: de, further down the list, must
        // not win.
        QTest::newRow("English") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("empty") << QStringList{} << "en";
        QTest::newRow("not shipped, then one we ship") << QStringList{"it-IT", "fr-FR"} << "fr";
        QTest::newRow("nothing we ship") << QStringList{"it", "nl"} << "en";
    }
    void the_players_list_picks_the_language() {
        QFETCH(QStringList, list);
        QFETCH(QString, chosen);
        QCOMPARE(QString::fromLatin1(common::choose_language(list)), chosen);
    }

    void every_text_is_translated_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : common::SHIPPED_LANGUAGES)
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    // The catalogue is brought up to date with the sources in a scratch copy first, so a text added
    // to the code without a translation fails here, not only one left unfinished in the file.
    void every_text_is_translated() {
        QFETCH(QString, language);
        // The folder is deleted when this object goes out of scope, also when a failed check
        // returns early.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString shipped = QStringLiteral(SOURCE_DIR "/translations/sixgames_%1.ts").arg(language);
        const QString copy = scratch.filePath(QFileInfo(shipped).fileName());
        QVERIFY2(QFile::copy(shipped, copy), qPrintable(shipped));

        QStringList arguments{
            "-silent",     "-no-obsolete", "-locations",         "none",         "-I", SOURCE_DIR,
            "-extensions", "cpp,h",        "-tr-function-alias", LUPDATE_ALIASES};
        // The folder names are split at spaces, so a name cannot itself contain one.
        for (const QString& folder : QStringLiteral(TEXT_FOLDERS).split(QLatin1Char(' ')))
            arguments << QStringLiteral(SOURCE_DIR "/") + folder;
        arguments << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        // False when lupdate could not start or ran longer than two minutes; the exit code means
        // something only after it has finished.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        const QStringList missing = untranslated(copy);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 untranslated, first: %2")
                                                   .arg(missing.size())
                                                   .arg(missing.mid(0, 10).join(QStringLiteral(" | ")))));
    }

    void a_shipped_language_translates_and_english_stays_as_written() {
        const QString english = common::GameKeys::tr("F1, Escape or a click closes this list");
        QCOMPARE(english, QStringLiteral("F1, Escape or a click closes this list"));
        // English is the language of the source texts, so it loads nothing.
        QVERIFY(common::load_language(*qApp, "en").empty());
        for (const char* code : common::SHIPPED_LANGUAGES) {
            auto translators = common::load_language(*qApp, code);
            QVERIFY2(!translators.empty(), code);
            QVERIFY2(common::GameKeys::tr("F1, Escape or a click closes this list") != english, code);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            // Numbers are written as the language writes them, whatever the system's locale.
            QCOMPARE(common::language_locale().language(), QLocale(QString::fromLatin1(code)).language());
            common::unload_language(translators);
            QCOMPARE(common::GameKeys::tr("F1, Escape or a click closes this list"), english);
            // German would write 0,5, so a number locale left behind by unloading shows up here.
            QCOMPARE(common::language_locale().toString(0.5, 'f', 1), QStringLiteral("0.5"));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
