#include "chess/rules/svg.h"
#include "chess_svg_fixtures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace chess;
using namespace chess_test;

namespace {
Position at_fen(const char* fen) {
    return Position::from_fen(fen).value();
}
} // namespace

// Every option of the picture, checked on what QtSvg draws of it rather than on the SVG text.
class TestChessSvg : public QObject {
    Q_OBJECT
private slots:
    void qt_reads_every_picture_data() {
        QTest::addColumn<QString>("fen");
        QTest::newRow("start") << QString::fromStdString(std::string(Position::START_FEN));
        QTest::newRow("every piece kind, black in check")
            << "r3k2r/p1ppqPb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq - 0 1";
        QTest::newRow("bare kings") << "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
    }
    void qt_reads_every_picture() {
        QFETCH(QString, fen);
        const Position position = at_fen(fen.toLatin1().constData());
        SvgOptions options;
        options.arrows = {{Square(4, 1), Square(4, 3)}, {Square(6, 0), Square(6, 0), "#ffcc00"}};
        options.marked = {Square(0, 2), Square(4, 6)};
        for (bool flipped : {false, true}) {
            options.flipped = flipped;
            const std::string text = svg(position, options);
            QVERIFY(QSvgRenderer(QByteArray::fromStdString(text)).isValid());
            // Outside the Tiny subset QtSvg draws: it would silently drop these.
            for (const char* unsupported : {"<marker", "<filter", "class=", "<style", "marker-end"})
                QVERIFY2(text.find(unsupported) == std::string::npos, unsupported);
        }
    }

    void nominal_size_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drawn");
        QTest::newRow("window's 400") << 400 << 400;
        QTest::newRow("670") << 670 << 670;
        QTest::newRow("zero counts as one") << 0 << 1;
        QTest::newRow("negative counts as one") << -5 << 1;
    }
    void nominal_size() {
        QFETCH(int, size);
        QFETCH(int, drawn);
        SvgOptions options;
        options.size = size;
        QSvgRenderer renderer(QByteArray::fromStdString(svg(Position(), options)));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(drawn, drawn));
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 800, 800)); // the board fills the picture
    }

    // White's king stands bottom row, fifth column unflipped; flipped, that spot holds Black's
    // queen, and White's king moves to the top row, fourth column.
    void orientation() {
        const QImage plain = render(svg(Position()));
        SvgOptions options;
        options.flipped = true;
        const QImage flipped = render(svg(Position(), options));
        QVERIFY(!plain.isNull() && !flipped.isNull());
        const QColor white_piece = at(plain, 4, 7, BODY_X, BODY_Y);
        const QColor black_piece = at(plain, 4, 0, BODY_X, BODY_Y);
        QVERIFY(white_piece.lightness() > 200);
        QVERIFY(black_piece.lightness() < 70);
        QVERIFY(near(at(flipped, 4, 7, BODY_X, BODY_Y), black_piece));
        QVERIFY(near(at(flipped, 3, 0, BODY_X, BODY_Y), white_piece));
        // The dark corner square a1: bottom left unflipped, top right flipped; h1 is light.
        QVERIFY(near(at(plain, 0, 7, 50, 3), at(flipped, 7, 0, 50, 3)));
        QVERIFY(at(plain, 0, 7, 50, 3).lightness() < at(plain, 7, 7, 50, 3).lightness());
    }

    // A destination dot on an empty square, a ring round an occupied one; other squares untouched.
    void marked_squares() {
        const Position position = at_fen("4k3/8/8/8/8/8/3p4/4K3 w - - 0 1");
        const QImage plain = render(svg(position));
        SvgOptions options;
        options.marked = {Square(4, 2), Square(3, 1)}; // e3 empty, d2 a black pawn
        const QImage marked = render(svg(position, options));
        QVERIFY(!near(at(marked, 4, 5, 50, 50), at(plain, 4, 5, 50, 50), 20));
        QVERIFY(!near(at(marked, 3, 6, 50 + 45, 50), at(plain, 3, 6, 50 + 45, 50), 20));
        QCOMPARE(at(marked, 2, 5, 50, 50), at(plain, 2, 5, 50, 50));
        QCOMPARE(at(marked, 3, 6, 50, 50), at(plain, 3, 6, 50, 50)); // the ring leaves the piece alone
        options.flipped = true;
        const QImage flipped = render(svg(position, options));
        QVERIFY(near(at(flipped, 3, 2, 50, 50), at(marked, 4, 5, 50, 50))); // e3 seen from Black's side
    }

    // An arrow whose ends coincide tints and frames its square in its colour.
    void square_mark() {
        const Position position;
        const QImage plain = render(svg(position));
        SvgOptions options;
        options.arrows = {{Square(1, 0), Square(1, 0), "#ffcc00"}}; // b1
        const QImage marked = render(svg(position, options));
        const QColor frame = at(marked, 1, 7, 6, 50);
        QVERIFY(near(frame, QColor("#ffcc00"), 20));
        const QColor tint = at(marked, 1, 7, 20, 20);
        QVERIFY(tint != at(plain, 1, 7, 20, 20));
        QVERIFY(tint.red() > tint.blue() + 60 && tint.green() > tint.blue() + 40);
        QVERIFY(near(at(marked, 1, 7, BODY_X, BODY_Y), at(plain, 1, 7, BODY_X, BODY_Y))); // knight on top
    }

    void arrows_data() {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("default") << QString() << QString::fromLatin1(DEFAULT_ARROW_COLOR.data());
        QTest::newRow("hex") << "#c02020"
                             << "#c02020";
        QTest::newRow("short hex") << "#00f"
                                   << "#0000ff";
        QTest::newRow("name") << "orange"
                              << "#ffa500";
        QTest::newRow("attribute escape is refused")
            << "red\"/><rect width=\"800\" height=\"800" << QString::fromLatin1(DEFAULT_ARROW_COLOR.data());
    }
    // An arrow e2 to e4 crosses the middle of e3 and ends in a head wider than its shaft.
    void arrows() {
        QFETCH(QString, color);
        QFETCH(QString, drawn);
        Arrow arrow{Square(4, 1), Square(4, 3)};
        if (!color.isNull())
            arrow.color = color.toStdString();
        SvgOptions options;
        options.arrows = {arrow};
        const Position empty_middle;
        const QImage plain = render(svg(empty_middle));
        const QImage image = render(svg(empty_middle, options));
        QVERIFY(!image.isNull());
        // Drawn at 82 % over the board: compare with the blend.
        const QColor want(drawn);
        const QColor middle = at(image, 4, 5, 50, 50);
        QVERIFY2(near(middle, blend(want, 0.82, at(plain, 4, 5, 50, 50)), 10), qPrintable(middle.name()));
        QCOMPARE(at(image, 4, 5, 50 + 20, 50), at(plain, 4, 5, 50 + 20, 50)); // the shaft is narrower than 40
        QVERIFY(near(at(image, 4, 4, 50 + 12, 95), blend(want, 0.82, at(plain, 4, 4, 50 + 12, 95)),
                     10)); // the head is wider
        QVERIFY(at(image, 4, 5, 50, 50) != at(image, 4, 5, 50 + 30, 50));
    }

    void arrows_follow_the_flip() {
        SvgOptions options;
        options.arrows = {{Square(0, 0), Square(0, 2), "#0000ff"}}; // a1 to a3
        options.flipped = true;
        const QImage image = render(svg(Position(), options));
        QVERIFY(at(image, 7, 1, 50, 50).blue() > 200); // a2 is top right from Black's side
        QVERIFY(at(image, 0, 6, 50, 50).blue() < 150);
    }

    // A king in check glows red round its piece.
    void check_glow() {
        const Position quiet = at_fen("4k3/8/8/8/8/8/8/R3K2R w K - 0 1");
        const Position checked = at_fen("R3k3/8/8/8/8/8/8/4K3 b - - 0 1");
        const QColor calm = at(render(svg(quiet)), 4, 0, 20, 50);
        const QColor glow = at(render(svg(checked)), 4, 0, 20, 50);
        QVERIFY(glow.red() > glow.green() + 60);
        QVERIFY(calm != glow);
    }

    void coordinates_can_be_left_out() {
        SvgOptions options;
        const std::string with = svg(Position(), options);
        options.coordinates = false;
        const std::string without = svg(Position(), options);
        QVERIFY(with.find("<text") != std::string::npos);
        QVERIFY(without.find("<text") == std::string::npos);
    }
};

QTEST_MAIN(TestChessSvg)
#include "test_chess_svg.moc"
