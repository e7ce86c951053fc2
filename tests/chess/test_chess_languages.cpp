#include "chess/Chess.h"
#include "chess_window_fixtures.h"
#include "common/game_keys.h"
#include "common/kept_game.h"
#include "tests/fixtures.h"

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

namespace {
// The screens a player meets, each set up from a fresh window.
enum class Screen {
    Start,
    KeyList,
    Checkmate,
    BadPaste, // a move that is not legal
    BadFen,   // the longest of the reasons
    MissingFile,
    Browsing, // an earlier position, and a click on it refused
    Computer, // the computer thinking, its side and strength
    Hint,
    Promotion,
    GameOverDraw, // Ctrl+D after the game ended
    MoveBox,      // the box for typed moves, open and empty
    NotResumed,   // Ctrl+R with a kept game of another version
};

const char* const MATE_CLICKS[][2] = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};
const QString NOT_LEGAL = "1. e4 e5 2. Ke3";
const QString THREE_FIELDS = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq";

void play_mate(ChessMainWindow& window) {
    for (const auto& [from, to] : MATE_CLICKS) {
        click_in_window(window, from);
        click_in_window(window, to);
    }
}

QRect board_place(const ChessMainWindow& window) {
    return QRect(window.board_widget()->mapTo(&window, QPoint(0, 0)), window.board_widget()->size());
}
} // namespace

Q_DECLARE_METATYPE(Screen)

// Each screen of the Chess window in each language: every label and button holds its text whole,
// and the board stays whole where it stands at the start, whatever the panel beside it says.
class TestChessLanguages : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;

private slots:
    void every_text_fits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Screen>("screen");
        const std::pair<const char*, Screen> screens[] = {
            {"start", Screen::Start},
            {"key list", Screen::KeyList},
            {"checkmate", Screen::Checkmate},
            {"an illegal move pasted", Screen::BadPaste},
            {"a FEN of three fields pasted", Screen::BadFen},
            {"a missing file opened", Screen::MissingFile},
            {"an earlier position clicked", Screen::Browsing},
            {"the computer thinking", Screen::Computer},
            {"a hint", Screen::Hint},
            {"a promotion chosen", Screen::Promotion},
            {"a draw claimed after mate", Screen::GameOverDraw},
            {"the move box open", Screen::MoveBox},
            {"a kept game that could not be resumed", Screen::NotResumed},
        };
        for (const char* language : {"en", "de", "fr", "es"})
            for (const auto& [name, screen] : screens)
                QTest::addRow("%s: %s", language, name) << QString(language) << screen;
    }
    void every_text_fits() {
        QFETCH(QString, language);
        QFETCH(Screen, screen);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        // The engine thinks until told to stop; a hint it answers at once.
        qputenv("FAKE_UCI_MOVES", screen == Screen::Hint ? "e2e4/cp/35" : "wait:e2e4");
        const auto shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        const QRect start = board_place(window);
        QVERIFY(window.rect().contains(start));

        const QWidget* checked = &window;
        switch (screen) {
        case Screen::Start:
            break;
        case Screen::KeyList:
            QTest::keyClick(&window, Qt::Key_F1);
            QVERIFY(window.keys()->help_shown());
            // The list covers the window: only its own texts are seen.
            checked = window.keys()->help_overlay();
            break;
        case Screen::Checkmate:
            play_mate(window);
            QVERIFY(window.board_widget()->position().is_checkmate());
            break;
        case Screen::BadPaste:
            window.paste_text(NOT_LEGAL);
            break;
        case Screen::BadFen:
            window.paste_text(THREE_FIELDS);
            break;
        case Screen::MissingFile:
            window.open_game_from(scratch.filePath("a game that was never saved.pgn"));
            break;
        case Screen::Browsing:
            play_mate(window);
            QTest::keyClick(&window, Qt::Key_Left);
            click_in_window(window, "e2");
            QVERIFY(window.session().shown_moves());
            break;
        case Screen::Computer:
            QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
            QVERIFY(window.computer_thinking());
            QVERIFY(window.game_info()->computer_label()->isVisible());
            // Each phrase on a line of its own at most, never broken with a word left alone.
            for (const char* phrase : {"Computer plays White", "Computer plays Black"}) {
                const QLabel& label = *window.game_info()->computer_label();
                const QString said = QCoreApplication::translate("chess::ChessGameInfo", phrase);
                QVERIFY2(label.fontMetrics().horizontalAdvance(said) <= label.contentsRect().width(),
                         qPrintable(said));
            }
            break;
        case Screen::Hint:
            QTest::keyClick(&window, Qt::Key_H);
            QTRY_VERIFY(window.session().hint());
            break;
        case Screen::Promotion:
            window.start_from(Position::from_fen("7k/P7/8/8/8/8/8/K7 w - - 0 1").value());
            click_in_window(window, "a7");
            QTest::keyClick(&window, Qt::Key_N);
            QVERIFY(window.session().promotion_choice());
            break;
        case Screen::GameOverDraw:
            play_mate(window);
            QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
            break;
        case Screen::MoveBox:
            QTest::keyClick(&window, Qt::Key_Return);
            QVERIFY(window.game_info()->move_box()->line()->isVisible());
            break;
        case Screen::NotResumed: {
            // A note Ctrl+R gives, from a data folder of the test's own.
            fixtures::ScratchDataHome home(QStringLiteral("Chess"));
            QVERIFY(common::save_kept_game("chess-kept 99\n"));
            QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
            QVERIFY(status(window).contains(common::kept_fault_text(common::KeptFault::OtherVersion)));
            break;
        }
        }

        // Laid out as the window shows it, once the event loop has handled the layouts' requests.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList problems =
            fixtures::text_flaws(*checked, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        if (QMessageBox* box = window.message_box(); box && box->isVisible()) {
            const QStringList in_box =
                fixtures::text_flaws(*box, QString::fromLatin1(QTest::currentDataTag()));
            QVERIFY2(in_box.isEmpty(), qPrintable(in_box.join('\n')));
        }
        // The board neither moves nor loses a square to the panel beside it.
        QCOMPARE(board_place(window), start);
        if (screen != Screen::KeyList)
            QCOMPARE(window.board_widget()->visibleRegion(), QRegion(window.board_widget()->rect()));
    }

    // The reasons a paste or a file fails are the player's language through and through.
    // Each ending reaches the player in every language: the status line's own dark letters are on
    // the window as painted.
    void result_shows_as_painted_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<bool>("claim");
        for (const char* language : {"en", "de", "fr", "es"}) {
            QTest::addRow("%s: checkmate", language)
                << QString(language) << QString() << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"} << false;
            QTest::addRow("%s: stalemate", language)
                << QString(language) << "k7/7R/1K6/8/8/8/8/8 w - - 0 1" << QStringList{"h7b7"} << false;
            QTest::addRow("%s: a claimed draw", language)
                << QString(language) << "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80" << QStringList{"a1a2"} << true;
        }
    }
    void result_shows_as_painted() {
        QFETCH(QString, language);
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(bool, claim);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        qputenv("FAKE_UCI_MOVES", "wait:e2e4");
        const auto shown = exposed_window(FAKE_ENGINE);
        QVERIFY(shown);
        ChessMainWindow& window = *shown;
        if (!fen.isEmpty())
            window.start_from(Position::from_fen(fen.toStdString()).value());
        play_moves(window, moves);
        if (claim)
            QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window.session().hold(Mover::Person) == (claim ? Hold::DrawClaimed : Hold::GameOver));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto& status = const_cast<QLabel&>(*window.game_info()->status_label());
        const QString unseen = fixtures::unseen_text(window, status, Qt::black);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
    }

    void reasons_are_translated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("reason"); // the English reason, which must not show
        for (const char* language : {"de", "fr", "es"}) {
            QTest::addRow("%s: an illegal move", language)
                << language << NOT_LEGAL << "move 2 for White: \"Ke3\" is not a legal move here";
            QTest::addRow("%s: prose", language) << language << "See you at the club."
                                                 << "the text is neither a FEN position nor a PGN game";
            QTest::addRow("%s: a FEN of three fields", language)
                << language << THREE_FIELDS << "fields; expected";
            QTest::addRow("%s: a broken FEN tag", language)
                << language << "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4"
                << "the FEN tag is not a position";
            QTest::addRow("%s: a move number past the largest", language)
                << language << "8/8/8/8/8/8/8/K6k w - - 0 2147483648"
                << "is not a number from 1 to";
            QTest::addRow("%s: a missing file", language)
                << language << QString() << "No such file or directory";
        }
    }
    void reasons_are_translated() {
        QFETCH(QString, language);
        QFETCH(QString, pasted);
        QFETCH(QString, reason);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        const auto shown = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(shown);
        if (pasted.isEmpty())
            shown->open_game_from(scratch.filePath("missing.pgn"));
        else
            shown->paste_text(pasted);
        const QString message = shown_message(*shown);
        QVERIFY(!message.isEmpty());
        QVERIFY2(!message.contains(reason), qPrintable(message));
        // The translated sentence has its particulars in every place.
        QVERIFY2(!message.contains(QRegularExpression("%\\d")), qPrintable(message));
    }

    // The window's title is the game's name in the player's language.
    void title_is_translated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en"
                            << "Chess";
        QTest::newRow("de") << "de"
                            << "Schach";
        QTest::newRow("fr") << "fr"
                            << "Échecs";
        QTest::newRow("es") << "es"
                            << "Ajedrez";
    }
    void title_is_translated() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        ChessMainWindow window(nullptr, scratch.filePath("no-engine"));
        QCOMPARE(window.windowTitle(), title);
    }

    // The key list hides the window whole: nothing of the game shows through it, so the list over
    // two different games is one picture.
    void key_list_is_opaque() {
        const auto start = exposed_window(scratch.filePath("no-engine"));
        const auto mated = exposed_window(scratch.filePath("no-engine"));
        QVERIFY(start && mated);
        play_mate(*mated);
        for (ChessMainWindow* window : {start.get(), mated.get()})
            QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(start->grab().toImage(), mated->grab().toImage());
    }
};

QTEST_MAIN(TestChessLanguages)
#include "test_chess_languages.moc"
