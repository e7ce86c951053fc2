#include "bench/nudgeboard/classic_instances.h"
#include "nudgeboard/optimal_solver.h"
#include "nudgeboard/pattern_database.h"
#include "nudgeboard/pattern_file.h"
#include "nudgeboard/search_space.h"

#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <fstream>
#include <functional>

using namespace nudgeboard;

Q_DECLARE_METATYPE(nudgeboard::Pattern)
Q_DECLARE_METATYPE(nudgeboard::TablesFile)

namespace {

// Small groups, quick to build even in a sanitizer build.
const Partition BLOCKS = {{1, 2, 5, 6}, {3, 4, 7, 8}, {9, 10, 13, 14}, {11, 12, 15}};

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// True when both hold the same partition and every table entry alike; says where they differ.
bool same_tables(const PatternDatabases& a, const PatternDatabases& b) {
    if (a.partition() != b.partition()) {
        qWarning("the partitions differ");
        return false;
    }
    for (int g = 0; g < static_cast<int>(a.partition().size()); ++g)
        if (a.table(g) != b.table(g)) {
            qWarning("group %d's tables differ", g);
            return false;
        }
    return true;
}

// The table of one group found the plain way: a position is the cells of the group's tiles and the
// blank's cell, every other tile being alike; the blank's moves cost one when they move a tile of
// the group and nothing otherwise. A breadth-first search from the goal with the free moves taken
// first; a placement's entry is its nearest position over every cell of the blank.
std::vector<int> plain_table(const Pattern& group) {
    const int k = static_cast<int>(group.size());
    const std::size_t placements = PatternDatabases::table_size(k);
    // A position as a number: the tiles' cells and the blank's cell, 4 bits each.
    const auto encode = [k](const std::array<int, MAX_GROUP + 1>& cells) {
        std::uint32_t code = 0;
        for (int i = 0; i <= k; ++i)
            code = code << 4 | static_cast<std::uint32_t>(cells[static_cast<std::size_t>(i)]);
        return code;
    };
    std::vector<std::int8_t> seen(std::size_t{1} << (4 * (k + 1)), -1);
    std::vector<int> table(placements, -1);
    std::deque<std::pair<std::uint32_t, int>> queue;
    std::array<int, MAX_GROUP + 1> cells{};
    for (int i = 0; i < k; ++i)
        cells[static_cast<std::size_t>(i)] = group[static_cast<std::size_t>(i)] - 1;
    cells[static_cast<std::size_t>(k)] = CELLS - 1;
    queue.emplace_back(encode(cells), 0);
    while (!queue.empty()) {
        const auto [code, distance] = queue.front();
        queue.pop_front();
        if (seen[code] != -1)
            continue;
        seen[code] = static_cast<std::int8_t>(distance);
        for (int i = k; i >= 0; --i)
            cells[static_cast<std::size_t>(i)] = static_cast<int>((code >> (4 * (k - i))) & 0xF);
        const std::size_t index =
            placement_index(k, [&](int i) { return cells[static_cast<std::size_t>(i)]; });
        if (table[index] == -1 || distance < table[index])
            table[index] = distance;
        const int blank = cells[static_cast<std::size_t>(k)];
        const Neighbours& around = NEIGHBOURS[static_cast<std::size_t>(blank)];
        for (int n = 0; n < around.count; ++n) {
            const int to = around.to[static_cast<std::size_t>(n)];
            std::array<int, MAX_GROUP + 1> next = cells;
            next[static_cast<std::size_t>(k)] = to;
            bool moves_tile = false;
            for (int i = 0; i < k; ++i)
                if (next[static_cast<std::size_t>(i)] == to) {
                    next[static_cast<std::size_t>(i)] = blank;
                    moves_tile = true;
                }
            if (moves_tile)
                queue.emplace_back(encode(next), distance + 1);
            else
                queue.emplace_front(encode(next), distance);
        }
    }
    return table;
}

} // namespace

class TestPatternFile : public QObject {
    Q_OBJECT
private slots:
    // Each entry of a small group's table against the plain search over that group's cells.
    void tables_equal_a_plain_search_data() {
        QTest::addColumn<Pattern>("group");
        QTest::newRow("4 8 12, down the right") << Pattern{4, 8, 12};
        QTest::newRow("a block of four at the top left") << Pattern{1, 2, 5, 6};
        QTest::newRow("a block around the blank's home") << Pattern{11, 12, 15};
        QTest::newRow("scattered") << Pattern{1, 7, 10, 16 - 1};
    }
    void tables_equal_a_plain_search() {
        QFETCH(Pattern, group);
        Partition partition{group};
        for (int tile = 1; tile < CELLS; ++tile)
            if (std::find(group.begin(), group.end(), tile) == group.end())
                partition.push_back({tile});
        const auto databases = PatternDatabases::build(partition);
        QVERIFY(databases);
        const std::vector<int> plain = plain_table(group);
        const Table& table = databases->table(0);
        QCOMPARE(table.size(), plain.size());
        int placed = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == -1) // two tiles on one cell: no placement has this index
                continue;
            ++placed;
            if (table[i] != plain[i])
                QFAIL(qPrintable(
                    QString("entry %1: %2, the plain search finds %3").arg(i).arg(table[i]).arg(plain[i])));
        }
        QCOMPARE(static_cast<std::size_t>(placed), table.size());
    }

    void written_tables_read_back() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("tables.bin").toStdString();
        const auto built = PatternDatabases::build(BLOCKS);
        QVERIFY(built);
        QVERIFY(write_tables_file(path, *built));
        TablesFile status = TablesFile::Missing;
        const auto read = read_tables_file(path, BLOCKS, &status);
        QCOMPARE(status, TablesFile::Loaded);
        QVERIFY(read);
        QVERIFY(same_tables(*read, *built));
        // Asked for other groups, the file is left unread.
        QVERIFY(!read_tables_file(path, STANDARD_PARTITION, &status));
        QCOMPARE(status, TablesFile::OtherPartition);
    }

    // The file the build made, against the tables built here. A sanitizer build compares only the
    // small group; the others take it minutes there.
    void the_generated_file_holds_the_standard_tables() {
        TablesFile status = TablesFile::Missing;
        const auto read = read_tables_file(installed_tables_path(), STANDARD_PARTITION, &status);
        QCOMPARE(status, TablesFile::Loaded);
        QVERIFY(read);
#if defined(__SANITIZE_ADDRESS__)
        const Partition small = {{4, 8, 12}, {1, 2, 3, 5, 6, 7}, {9, 10, 11}, { 13, 14, 15 }};
        QCOMPARE(STANDARD_PARTITION[2], small[0]);
        const auto built = PatternDatabases::build({small[0], {1, 2, 3}, {5, 6, 7}, {9, 10, 11}, {
                                                        13,
                                                        14,
                                                        15
                                                    }});
        QVERIFY(built);
        QVERIFY(read->table(2) == built->table(0));
#else
        const auto built = PatternDatabases::build(STANDARD_PARTITION);
        QVERIFY(built);
        QVERIFY(same_tables(*read, *built));
#endif
    }

    void damaged_files_are_refused_data() {
        QTest::addColumn<std::function<void(std::string&)>>("damage");
        QTest::addColumn<TablesFile>("status");
        using Damage = std::function<void(std::string&)>;
        QTest::newRow("intact") << Damage([](std::string&) {}) << TablesFile::Loaded;
        QTest::newRow("empty") << Damage([](std::string& f) { f.clear(); }) << TablesFile::Damaged;
        QTest::newRow("cut short by a byte")
            << Damage([](std::string& f) { f.pop_back(); }) << TablesFile::Damaged;
        QTest::newRow("header only") << Damage([](std::string& f) { f.resize(16 + 4 * 8); })
                                     << TablesFile::Damaged;
        QTest::newRow("a byte too long")
            << Damage([](std::string& f) { f.push_back('\0'); }) << TablesFile::Damaged;
        QTest::newRow("an entry changed")
            << Damage([](std::string& f) { f[f.size() / 2] ^= 1; }) << TablesFile::Damaged;
        QTest::newRow("the checksum changed")
            << Damage([](std::string& f) { f.back() ^= 0x40; }) << TablesFile::Damaged;
        QTest::newRow("another kind of file")
            << Damage([](std::string& f) { f[0] = 'X'; }) << TablesFile::Damaged;
        QTest::newRow("another version") << Damage([](std::string& f) { f[8] = 9; }) << TablesFile::Damaged;
        // A group said to be larger than it is: the length no longer matches.
        QTest::newRow("a wrong group size")
            << Damage([](std::string& f) { f[16] = 5; }) << TablesFile::Damaged;
        QTest::newRow("a tile twice") << Damage([](std::string& f) { f[16 + 2] = 1; }) << TablesFile::Damaged;
        QTest::newRow("no groups") << Damage([](std::string& f) { f[12] = 0; }) << TablesFile::Damaged;
        QTest::newRow("too many groups") << Damage([](std::string& f) { f[15] = 1; }) << TablesFile::Damaged;
    }
    // A damaged file is refused, and the tables are then built instead, without a crash.
    void damaged_files_are_refused() {
        QFETCH(std::function<void(std::string&)>, damage);
        QFETCH(TablesFile, status);
        QTemporaryDir dir;
        const std::string path = dir.filePath("tables.bin").toStdString();
        const auto built = PatternDatabases::build(BLOCKS);
        QVERIFY(built && write_tables_file(path, *built));
        std::string bytes = read_all(path);
        damage(bytes);
        write_all(path, bytes);

        TablesFile found = TablesFile::OtherPartition;
        const auto read = read_tables_file(path, BLOCKS, &found);
        QCOMPARE(found, status);
        QCOMPARE(read.has_value(), status == TablesFile::Loaded);

        std::optional<TablesFile> told;
        const auto databases = loaded_databases(
            BLOCKS, nullptr, [&](TablesFile why) { told = why; }, path);
        QVERIFY(databases);
        QVERIFY(same_tables(*databases, *built));
        QCOMPARE(told.has_value(), status != TablesFile::Loaded);
        if (told)
            QCOMPARE(*told, status);
    }

    // Whatever byte a fault changes, the checksum tells: each byte of a block of entries, and each of
    // the checksum's own, changed in turn, and in each of its bits.
    void every_changed_byte_is_noticed() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("tables.bin").toStdString();
        const auto built = PatternDatabases::build(BLOCKS);
        QVERIFY(built && write_tables_file(path, *built));
        const std::string intact = read_all(path);
        std::vector<std::size_t> places;
        for (std::size_t at = intact.size() / 2; at < intact.size() / 2 + 32; ++at)
            places.push_back(at);
        for (std::size_t at = intact.size() - 8; at < intact.size(); ++at)
            places.push_back(at);
        for (const std::size_t at : places)
            for (int bit = 0; bit < 8; ++bit) {
                std::string bytes = intact;
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
                write_all(path, bytes);
                TablesFile found = TablesFile::Loaded;
                QVERIFY2(!read_tables_file(path, BLOCKS, &found),
                         qPrintable(QStringLiteral("byte %1, bit %2").arg(at).arg(bit)));
                QCOMPARE(found, TablesFile::Damaged);
            }
    }

    void a_missing_file_is_built_instead() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("nowhere.bin").toStdString();
        TablesFile found = TablesFile::Loaded;
        QVERIFY(!read_tables_file(path, BLOCKS, &found));
        QCOMPARE(found, TablesFile::Missing);
        QVERIFY(!read_tables_file(dir.path().toStdString(), BLOCKS, &found)); // a folder
        QCOMPARE(found, TablesFile::Damaged);
        std::optional<TablesFile> told;
        const auto databases = loaded_databases(
            BLOCKS, nullptr, [&](TablesFile why) { told = why; }, path);
        QVERIFY(databases);
        QCOMPARE(told, std::optional<TablesFile>(TablesFile::Missing));
        // Kept from then on: the next call neither looks nor builds.
        told.reset();
        QCOMPARE(loaded_databases(
                     BLOCKS, nullptr, [&](TablesFile why) { told = why; }, path),
                 databases);
        QVERIFY(!told);
    }

    // The shortest instances of the classic set, at their published lengths with the tables of the
    // generated file (the whole set is the benchmark's).
    void short_classic_instances_data() {
        QTest::addColumn<int>("instance");
        for (int instance : {55, 16, 42, 79})
            QTest::newRow(qPrintable(QString("no. %1").arg(instance))) << instance;
    }
    void short_classic_instances() {
        QFETCH(int, instance);
        const auto databases = loaded_databases(STANDARD_PARTITION);
        QVERIFY(databases);
        const auto& classic = bench::CLASSIC_INSTANCES[static_cast<std::size_t>(instance - 1)];
        Board board = board_from_order(bench::classic_start(classic));
        const auto path = optimal_search(board, *databases);
        QVERIFY(path);
        QCOMPARE(static_cast<int>(path->size()), classic.length);
        QVERIFY(apply_path(board, *path));
        QVERIFY(is_goal(board));
    }
};

QTEST_APPLESS_MAIN(TestPatternFile)
#include "test_nudgeboard_pattern_file.moc"
