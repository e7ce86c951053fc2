#include "nudgeboard/search_tables.h"
#include "nudgeboard/solver.h"

#include <QtTest>
#include <random>
#include <set>
#include <unordered_set>

using namespace nudgeboard;
using namespace nudgeboard::search_tables;

namespace {

// Distinct random states with a g each. The table keys a state by its first fifteen values (the
// last follows from them), so the draws differ there; g is drawn below `g_limit`.
std::vector<std::pair<PackedState, std::uint64_t>> random_states(int count, std::uint64_t g_limit,
                                                                 std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::unordered_set<PackedState> keys;
    std::vector<std::pair<PackedState, std::uint64_t>> states;
    while (static_cast<int>(states.size()) < count) {
        const PackedState state = random();
        if (keys.insert(state >> 4).second)
            states.emplace_back(state, random() % g_limit);
    }
    return states;
}

} // namespace

class TestSearchTables : public QObject {
    Q_OBJECT
private slots:
    void visited_table_grows_and_keeps_every_state_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("g_limit");
        QTest::addColumn<bool>("grows");
        // Every sub-table starts with 32 slots: a few states fit without growing.
        QTest::newRow("a few states, small g") << 20 << 60 << false;
        // Growing for room: many rebuilds of every sub-table, each moving its entries across.
        QTest::newRow("many states") << 200000 << 100 << true;
        // Growing for width: g is stored in as many bits as the table is wide, plus two.
        QTest::newRow("a few states, the deepest g") << 20 << MAX_SEARCH_DEPTH + 1 << true;
        QTest::newRow("many states, deep g") << 50000 << MAX_SEARCH_DEPTH + 1 << true;
    }
    void visited_table_grows_and_keeps_every_state() {
        QFETCH(int, count);
        QFETCH(int, g_limit);
        QFETCH(bool, grows);
        MemoryMeter meter;
        {
            VisitedTable table(meter);
            const std::size_t empty = meter.current;
            const auto states = random_states(count, static_cast<std::uint64_t>(g_limit), 42);
            for (const auto& [state, g] : states)
                QVERIFY(table.improve(table.locate(state), g));
            QCOMPARE(table.size(), static_cast<std::size_t>(count));
            QCOMPARE(meter.current > empty, grows);

            // After all the moving, each state still holds its own g: no larger or equal g is
            // taken, a smaller one is, once.
            for (const auto& [state, g] : states) {
                const auto place = table.locate(state);
                QVERIFY(!table.improve(place, g));
                QVERIFY(!table.improve(place, g + 1));
                if (g > 0) {
                    QVERIFY(table.improve(place, g - 1));
                    QVERIFY(!table.improve(place, g - 1));
                }
            }
            QCOMPARE(table.size(), static_cast<std::size_t>(count));
            // The last value takes no part in the key: a state that differs only there is the same.
            const PackedState first = states.front().first;
            QVERIFY(!table.improve(table.locate(first ^ 0xF), MAX_SEARCH_DEPTH));
        }
        QCOMPARE(meter.current, std::size_t{0});
        QVERIFY(meter.peak > 0);
    }

    void queue_pops_in_order_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("distinct_keys");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("a handful, equal keys") << 7 << 1;
        QTest::newRow("across many blocks") << 100000 << 300;
    }
    // Entries come out by key, then state, whatever order they went in, with pushes and pops mixed.
    void queue_pops_in_order() {
        QFETCH(int, count);
        QFETCH(int, distinct_keys);
        std::mt19937_64 random(7);
        std::vector<QueueEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({random(), static_cast<std::uint32_t>(random() % distinct_keys),
                               static_cast<std::uint32_t>(i)});
        MemoryMeter meter;
        {
            MinQueue queue(meter);
            // The same entries in an ordered set, as the reference.
            std::multiset<QueueEntry, decltype(&less)> pending(&less);
            for (const QueueEntry& entry : entries) {
                queue.push(entry);
                pending.insert(entry);
                if (random() % 3 == 0) {
                    const QueueEntry top = queue.pop();
                    QCOMPARE(top.state, pending.begin()->state);
                    QCOMPARE(top.from, pending.begin()->from);
                    pending.erase(pending.begin());
                }
            }
            for (const QueueEntry& expected : pending) {
                QVERIFY(!queue.empty());
                const QueueEntry top = queue.pop();
                QCOMPARE(top.key, expected.key);
                QCOMPARE(top.state, expected.state);
            }
            QVERIFY(queue.empty());
        }
        QCOMPARE(meter.current, std::size_t{0});
    }
};

QTEST_APPLESS_MAIN(TestSearchTables)
#include "test_nudgeboard_search_tables.moc"
