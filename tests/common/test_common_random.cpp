/*
 * Checks the random source with fixed seeds, so its draws repeat from run to run and a check on
 * chance results does not pass one time and fail the next. Each test makes its own source and none
 * depends on another. Limits are checked on every draw, coverage only after enough draws that a
 * missed value would point to a fault.
 */
#include "common/random.h"

#include <QtTest>
#include <algorithm>
#include <numeric>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void same_seed_same_sequence() {
        common::Random a(42), b(42), c(43);
        std::vector<int> xa, xb, xc;
        for (int i = 0; i < 20; ++i) {
            xa.push_back(a.uniform_int(0, 1000));
            xb.push_back(b.uniform_int(0, 1000));
            xc.push_back(c.uniform_int(0, 1000));
        }
        QCOMPARE(xa, xb);
        QVERIFY(xa != xc);
    }

    void ranges_are_closed_and_covered_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("single value") << 5 << 5;
        QTest::newRow("die") << 1 << 6;
        QTest::newRow("negative") << -3 << 2;
        // Here lo cannot be negated and nothing lies below it, so arithmetic that steps outside
        // the range overflows.
        QTest::newRow("full int range ends") << INT_MIN << INT_MIN + 3;
    }
    void ranges_are_closed_and_covered() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        common::Random r(7);
        // One counter per value, at v - lo: for -3 to 2 there are six, and -3 counts in the first.
        std::vector<int> seen(static_cast<std::size_t>(hi - lo + 1), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = r.uniform_int(lo, hi);
            QVERIFY(v >= lo && v <= hi);
            ++seen[static_cast<std::size_t>(v - lo)];
        }
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
    }

    void real_is_in_unit_interval() {
        common::Random r(1);
        // They start crossed, so the first draw moves both.
        double lo = 1, hi = 0;
        for (int i = 0; i < 10000; ++i) {
            const double v = r.uniform_real();
            QVERIFY(v >= 0.0 && v < 1.0);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        QVERIFY(lo < 0.01 && hi > 0.99);
    }

    void shuffle_is_a_permutation_and_choice_picks_members() {
        common::Random r(3);
        std::vector<int> v(16);
        std::iota(v.begin(), v.end(), 0);
        auto sorted = v;
        r.shuffle(v.begin(), v.end());
        // One order in 16! is unchanged, and the seed fixes which one comes.
        QVERIFY(v != sorted);
        std::sort(v.begin(), v.end());
        QCOMPARE(v, sorted);

        const std::vector<int> items{4, 8, 15};
        std::vector<int> hits(3, 0);
        for (int i = 0; i < 300; ++i) {
            const int x = r.choice(items);
            const auto at = std::find(items.begin(), items.end(), x);
            QVERIFY(at != items.end());
            ++hits[static_cast<std::size_t>(at - items.begin())];
        }
        QVERIFY(hits[0] > 0 && hits[1] > 0 && hits[2] > 0);
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "test_common_random.moc"
