#include "chess/Chess.h"
#include "chess_window_fixtures.h"
#include "tests/fixtures.h"

#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace chess;
using namespace chess_test;

class TestChessWindow : public QObject {
    Q_OBJECT
    // Each test gets a fresh window, shown so that its layouts have placed the children.
    std::unique_ptr<ChessMainWindow> shown;

private slots:
    void init() {
        shown = std::make_unique<ChessMainWindow>();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    }
    void cleanup() { shown.reset(); }

    void starts_with_white_to_move_and_an_empty_list() {
        ChessMainWindow& window = *shown;
        QCOMPARE(window.windowTitle(), QString("Chess"));
        QCOMPARE(window.size(), QSize(1024, 768));
        QCOMPARE(status(window), QString("White to Move"));
        QCOMPARE(window.game_info()->history_label()->text(), QString("Move History:"));
        QCOMPARE(listed(window), QString());
        QVERIFY(window.game_info()->move_list().empty());
    }

    // The player's language reaches the buttons, the status and the list's heading; notation stays
    // as it is. Without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        // New Game, Undo Move, Flip Board, White to Move, Move History:, Checkmate! Black Wins
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en"
                                 << QStringList{"New Game",      "Undo Move",     "Flip Board",
                                                "White to Move", "Move History:", "Checkmate! Black Wins"};
        QTest::newRow("German") << "de"
                                << QStringList{"Neues Spiel", "Zug zurück", "Brett drehen",
                                               "Weiß am Zug", "Züge:",      "Schachmatt! Schwarz gewinnt"};
        QTest::newRow("French") << "fr" << QStringList{"Nouvelle partie", "Annuler le coup",
                                                       "Retourner",       "Aux blancs de jouer",
                                                       "Coups joués :",   "Échec et mat ! Les noirs gagnent"};
        QTest::newRow("Spanish") << "es" << QStringList{"Nueva partida", "Deshacer jugada",
                                                        "Girar tablero", "Juegan las blancas",
                                                        "Jugadas:",      "¡Jaque mate! Ganan las negras"};
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        ChessMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.control_panel()->new_game_btn()->text(), texts[0]);
        QCOMPARE(window.control_panel()->undo_move_btn()->text(), texts[1]);
        QCOMPARE(window.control_panel()->flip_board_btn()->text(), texts[2]);
        QCOMPARE(status(window), texts[3]);
        QCOMPARE(window.game_info()->history_label()->text(), texts[4]);
        play_in_window(window, {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}});
        QCOMPARE(status(window), texts[5]);
        QCOMPARE(listed(window), QString("1. f3 e5\n2. g4 Qh4#"));
        // The longer texts neither cut off a button nor push the board aside.
        QCOMPARE(window.board_widget()->size(), QSize(670, 670));
        const QRect panel(window.game_info()->mapTo(&window, QPoint(0, 0)), window.game_info()->size());
        QVERIFY(window.rect().contains(panel));
        for (QPushButton* button :
             {window.control_panel()->new_game_btn(), window.control_panel()->undo_move_btn(),
              window.control_panel()->flip_board_btn()})
            QVERIFY2(fixtures::text_fits(button, button->text(), 8), qPrintable(button->text()));
    }

    // Board on the left with the buttons under it, the panel on the right, all inside the window.
    void layout_places_board_buttons_and_panel() {
        ChessMainWindow& window = *shown;
        const QRect board(window.board_widget()->mapTo(&window, QPoint(0, 0)), window.board_widget()->size());
        QCOMPARE(board.size(), QSize(670, 670));
        const QRect panel(window.game_info()->mapTo(&window, QPoint(0, 0)), window.game_info()->size());
        QVERIFY(board.right() < panel.left());
        QVERIFY(window.rect().contains(board));
        QVERIFY(window.rect().contains(panel));
        QCOMPARE(window.game_info()->scroll_area()->height(), 550);
        QPushButton* buttons[] = {window.control_panel()->new_game_btn(),
                                  window.control_panel()->undo_move_btn(),
                                  window.control_panel()->flip_board_btn()};
        int last_x = -1;
        for (QPushButton* button : buttons) {
            const QRect r(button->mapTo(&window, QPoint(0, 0)), button->size());
            QCOMPARE(r.size(), QSize(180, 40));
            QVERIFY(r.top() > board.bottom());
            QVERIFY(window.rect().contains(r));
            QVERIFY(r.left() > last_x);
            last_x = r.right();
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void moves_are_listed_in_numbered_pairs() {
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}});
        QCOMPARE(listed(window), QString("1. e4"));
        QCOMPARE(status(window), QString("Black to Move"));
        play_in_window(window, {{"e7", "e5"}});
        QCOMPARE(listed(window), QString("1. e4 e5"));
        QCOMPARE(status(window), QString("White to Move"));
        play_in_window(window, {{"g1", "f3"}});
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
    }

    void fools_mate_ends_the_game() {
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}});
        QCOMPARE(listed(window), QString("1. f3 e5\n2. g4 Qh4#"));
        QCOMPARE(status(window), QString("Checkmate! Black Wins"));
        // Neither side can play on: White has no move, and Black is not to move.
        play_in_window(window, {{"g4", "g5"}, {"e1", "f2"}, {"h4", "e1"}});
        QCOMPARE(window.board_widget()->position().move_stack().size(), std::size_t(4));
        QCOMPARE(listed(window), QString("1. f3 e5\n2. g4 Qh4#"));
        QCOMPARE(status(window), QString("Checkmate! Black Wins"));
    }

    void undo_takes_back_one_half_move_at_a_time() {
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}, {"e7", "e5"}});
        click_in_window(window, "g1");
        QVERIFY(window.board_widget()->selected_square().has_value());
        const ChessGuiBoard& board = *window.board_widget();

        press(window.control_panel()->undo_move_btn());
        QCOMPARE(listed(window), QString("1. e4"));
        QCOMPARE(status(window), QString("Black to Move"));
        QCOMPARE(name_of(board.selected_square()), QString("none"));
        Shown shown(board);
        QVERIFY(shown.marked(board).empty());
        QVERIFY(shown.framed(SELECTION_FRAME).empty());
        QVERIFY(shown.arrow(sq("e2"), sq("e4"), QColor(DEFAULT_ARROW_COLOR.data())));

        press(window.control_panel()->undo_move_btn());
        QCOMPARE(listed(window), QString());
        QCOMPARE(status(window), QString("White to Move"));
        QVERIFY(Shown(board).bare());
        QCOMPARE(board.position().fen(), std::string(Position::START_FEN));

        // With nothing to take back, a selection made meanwhile stays.
        click_in_window(window, "b1");
        press(window.control_panel()->undo_move_btn());
        QCOMPARE(listed(window), QString());
        QCOMPARE(status(window), QString("White to Move"));
        QCOMPARE(name_of(board.selected_square()), QString("b1"));
        QVERIFY(Shown(board).marked(board) == squares({"a3", "c3"}));
    }

    void undo_rebuilds_a_longer_list_and_play_goes_on() {
        ChessMainWindow& window = *shown;
        play_in_window(window, {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "b5"}});
        press(window.control_panel()->undo_move_btn());
        press(window.control_panel()->undo_move_btn());
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        play_in_window(window, {{"d7", "d6"}});
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3 d6"));
    }

    void new_game_on_a_flipped_board_keeps_it_flipped() {
        ChessMainWindow& window = *shown;
        press(window.control_panel()->flip_board_btn());
        QCOMPARE(window.board_widget()->flipped(), true);
        play_in_window(window, {{"e2", "e4"}, {"c7", "c5"}});
        click_in_window(window, "g1");
        press(window.control_panel()->new_game_btn());
        QCOMPARE(window.board_widget()->flipped(), true);
        QCOMPARE(window.board_widget()->position().fen(), std::string(Position::START_FEN));
        QVERIFY(window.board_widget()->position().move_stack().empty());
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("none"));
        QVERIFY(Shown(*window.board_widget()).bare());
        QCOMPARE(listed(window), QString());
        QCOMPARE(status(window), QString("White to Move"));
        press(window.control_panel()->flip_board_btn());
        QCOMPARE(window.board_widget()->flipped(), false);
    }

    void bare_kings_are_a_draw_yet_can_move() {
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen("8/8/8/4k3/8/8/8/4K3 w - - 0 1").value());
        QCOMPARE(status(window), QString("Draw by Insufficient Material"));
        play_in_window(window, {{"e1", "e2"}, {"e5", "d4"}});
        QCOMPARE(window.board_widget()->position().move_stack().size(), std::size_t(2));
        QCOMPARE(listed(window), QString("1. Ke2 Kd4"));
        QCOMPARE(status(window), QString("Draw by Insufficient Material"));
    }

    void promotion_is_listed_as_a_queen() {
        ChessMainWindow& window = *shown;
        window.start_from(Position::from_fen("7k/P7/8/8/8/8/8/K7 w - - 0 1").value());
        play_in_window(window, {{"a7", "a8"}});
        QCOMPARE(listed(window), QString("1. a8=Q+"));
        QCOMPARE(status(window), QString("Black is in Check"));
    }

    // A long game keeps its newest line in view.
    void list_scrolls_to_the_newest_move() {
        ChessMainWindow& window = *shown;
        for (int i = 0; i < 20; ++i)
            play_in_window(window, {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}});
        QCOMPARE(window.game_info()->move_list().size(), std::size_t(40));
        // Right after the move, and still once the window has caught up with its events.
        const QScrollBar* bar = window.game_info()->scroll_area()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(TestChessWindow)
#include "test_chess_window.moc"
