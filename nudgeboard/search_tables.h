#pragma once

// The two containers of the weighted A* search, built for tens of millions of entries: the queue
// (a 4-ary min-heap over 16-byte entries) and the map from state to the smallest g pushed (one
// 8-byte word a state). Both count the memory they hold in a MemoryMeter.

#include "nudgeboard/search_space.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace nudgeboard::search_tables {

// Bytes held by the search's own structures, for SearchStats.
struct MemoryMeter {
    std::size_t current = 0;
    std::size_t peak = 0;
    void add(std::size_t bytes) {
        current += bytes;
        peak = std::max(peak, current);
    }
    void release(std::size_t bytes) { current -= bytes; }
};

// An array that grows a block at a time: with millions of entries a doubling vector would hold
// its old and new copies at once, half again its size in dead weight. Blocks start on a cache line.
template <class T, int BLOCK_BITS> class ChunkedArray {
public:
    explicit ChunkedArray(MemoryMeter& meter) : meter_(meter) {}
    ChunkedArray(const ChunkedArray&) = delete;
    ChunkedArray& operator=(const ChunkedArray&) = delete;
    ~ChunkedArray() { meter_.release(blocks_.size() * BLOCK_BYTES); }

    T& operator[](std::size_t i) { return blocks_[i >> BLOCK_BITS][i & MASK]; }
    std::size_t size() const { return size_; }
    void push_back(const T& value) {
        if ((size_ >> BLOCK_BITS) == blocks_.size()) {
            blocks_.emplace_back(static_cast<T*>(::operator new[](BLOCK_BYTES, LINE)));
            meter_.add(BLOCK_BYTES);
        }
        (*this)[size_++] = value;
    }
    void pop_back() { --size_; }

private:
    static constexpr std::size_t BLOCK = std::size_t{1} << BLOCK_BITS;
    static constexpr std::size_t MASK = BLOCK - 1;
    static constexpr std::size_t BLOCK_BYTES = BLOCK * sizeof(T);
    static constexpr std::align_val_t LINE{64};
    struct Free {
        void operator()(T* block) const { ::operator delete[](block, LINE); }
    };
    MemoryMeter& meter_;
    std::vector<std::unique_ptr<T[], Free>> blocks_;
    std::size_t size_ = 0;
};

// A queue entry in 16 bytes. The smaller key comes first and the state breaks ties; the search packs
// f and g into the key and a parent link into `from` (see solver.cpp).
struct QueueEntry {
    PackedState state;
    std::uint32_t key;
    std::uint32_t from;
};

inline bool less(const QueueEntry& a, const QueueEntry& b) {
    return a.key < b.key || (a.key == b.key && a.state < b.state);
}

// A 4-ary min-heap: half the depth of a binary one. Entry i is stored at i + 3, so the four
// children of any entry fill exactly one 64-byte cache line.
class MinQueue {
public:
    explicit MinQueue(MemoryMeter& meter) : items_(meter) {
        for (int pad = 0; pad < OFFSET; ++pad)
            items_.push_back({});
    }
    bool empty() const { return size_ == 0; }

    void push(const QueueEntry& entry) {
        items_.push_back(entry);
        sift_up(size_++, entry);
    }

    QueueEntry pop() {
        const QueueEntry top = at(0);
        const QueueEntry last = at(--size_);
        items_.pop_back();
        if (size_ == 0)
            return top;
        // Walk the hole down to a leaf along the smaller children, then let the last entry rise
        // from there: it nearly always belongs near the bottom, so this saves comparisons.
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = 4 * i + 1;
            if (first >= size_)
                break;
            std::size_t best = first;
            const std::size_t end = std::min(first + 4, size_);
            for (std::size_t c = first + 1; c < end; ++c)
                if (less(at(c), at(best)))
                    best = c;
            at(i) = at(best);
            i = best;
        }
        sift_up(i, last);
        return top;
    }

private:
    static constexpr int OFFSET = 3;
    QueueEntry& at(std::size_t i) { return items_[i + OFFSET]; }
    void sift_up(std::size_t i, const QueueEntry& entry) {
        while (i > 0) {
            const std::size_t parent = (i - 1) / 4;
            if (!less(entry, at(parent)))
                break;
            at(i) = at(parent);
            i = parent;
        }
        at(i) = entry;
    }

    ChunkedArray<QueueEntry, 11> items_;
    std::size_t size_ = 0;
};

// The map from state to the smallest g pushed, in one 8-byte word a state.
//
// The 60 bits of a state that matter (the last value follows from the other fifteen) go through a
// bijective mix; its top 6 bits pick one of 64 sub-tables, the next `bits` bits the home slot,
// and only the remaining bits are stored, beside g and the distance from the home slot (Robin
// Hood linear probing, so home and stored bits give the whole key back when a table grows).
// Sub-tables grow one at a time, so growing never needs two copies of the whole map at once.
class VisitedTable {
public:
    explicit VisitedTable(MemoryMeter& meter) : meter_(meter) {
        for (Sub& sub : subs_)
            allocate(sub, MIN_BITS);
    }
    VisitedTable(const VisitedTable&) = delete;
    VisitedTable& operator=(const VisitedTable&) = delete;
    ~VisitedTable() {
        for (const Sub& sub : subs_)
            meter_.release(bytes(sub.bits));
    }

    struct Place {
        std::size_t sub;
        std::uint64_t rest;
    };
    // Where a state's word lives; asks the memory for that line early, so the successors of an
    // entry can be looked up while their lines are on the way.
    Place locate(PackedState state) const {
        const std::uint64_t key = mix(state >> 4);
        const Place place{static_cast<std::size_t>(key >> REST_BITS), key & REST_MASK};
        const Sub& sub = subs_[place.sub];
        __builtin_prefetch(&sub.slots[place.rest >> (REST_BITS - sub.bits)]);
        return place;
    }

    // Records g for the state when the state is new or g is smaller than the g recorded;
    // returns whether it did (and so whether the entry is to be pushed).
    bool improve(const Place& place, std::uint64_t g) {
        Sub& sub = subs_[place.sub];
        const std::uint64_t rest = place.rest;
        const int k = sub.bits;
        const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
        const std::uint64_t remainder = rest & ((std::uint64_t{1} << (REST_BITS - k)) - 1);
        const std::uint64_t g_mask = (std::uint64_t{1} << (k + 2)) - 1;
        std::uint64_t i = rest >> (REST_BITS - k);
        std::uint64_t d = 0;
        for (;; i = (i + 1) & mask, ++d) {
            const std::uint64_t word = sub.slots[i];
            if (word == 0 || distance(word) < d)
                break;
            if (distance(word) == d && (word >> (k + 10)) == remainder) {
                if (g >= ((word >> 8) & g_mask))
                    return false;
                sub.slots[i] = (word & ~(g_mask << 8)) | (g << 8);
                return true;
            }
        }
        insert_new(sub, rest, g);
        return true;
    }

    // The states held.
    std::size_t size() const {
        std::size_t n = 0;
        for (const Sub& sub : subs_)
            n += sub.count;
        return n;
    }

private:
    static constexpr int SUBS = 64;
    static constexpr int REST_BITS = 54;
    static constexpr std::uint64_t REST_MASK = (std::uint64_t{1} << REST_BITS) - 1;
    static constexpr int MIN_BITS = 5;
    static constexpr std::uint64_t MAX_DISTANCE = 254;

    struct Sub {
        std::unique_ptr<std::uint64_t[]> slots;
        int bits = 0;
        std::size_t count = 0;
        std::size_t limit = 0;
    };

    static std::uint64_t mix(std::uint64_t x) {
        constexpr std::uint64_t M60 = (std::uint64_t{1} << 60) - 1;
        x ^= x >> 29;
        x = (x * 0xbf58476d1ce4e5b9ull) & M60;
        x ^= x >> 32;
        x = (x * 0x94d049bb133111ebull) & M60;
        x ^= x >> 29;
        return x;
    }
    static std::uint64_t distance(std::uint64_t word) { return (word & 0xFF) - 1; }
    static std::size_t bytes(int bits) { return (std::size_t{1} << bits) * sizeof(std::uint64_t); }

    void allocate(Sub& sub, int bits) {
        sub.slots = std::make_unique<std::uint64_t[]>(std::size_t{1} << bits);
        sub.bits = bits;
        sub.count = 0;
        sub.limit = (std::size_t{9} << bits) / 10; // Robin Hood probing stays short up to 90 % full
        meter_.add(bytes(bits));
    }

    // Places a key known to be absent. When a displaced entry would end too far from home it is
    // handed back in `spill` (rest, g) and false is returned; the table then lacks only that one.
    static bool place(Sub& sub, std::uint64_t rest, std::uint64_t g, std::uint64_t spill[2]) {
        const int k = sub.bits;
        const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
        std::uint64_t i = rest >> (REST_BITS - k);
        std::uint64_t carry =
            ((rest & ((std::uint64_t{1} << (REST_BITS - k)) - 1)) << (k + 10)) | (g << 8) | 1;
        for (;;) {
            const std::uint64_t word = sub.slots[i];
            if (word == 0) {
                sub.slots[i] = carry;
                ++sub.count;
                return true;
            }
            if (distance(word) < distance(carry)) {
                sub.slots[i] = carry;
                carry = word;
            }
            if (distance(carry) == MAX_DISTANCE) {
                const std::uint64_t home = (i - distance(carry)) & mask;
                spill[0] = (home << (REST_BITS - k)) | (carry >> (k + 10));
                spill[1] = (carry >> 8) & ((std::uint64_t{1} << (k + 2)) - 1);
                return false; // the rebuild that follows counts the entries afresh
            }
            i = (i + 1) & mask;
            ++carry;
        }
    }

    void insert_new(Sub& sub, std::uint64_t rest, std::uint64_t g) {
        int bits = sub.bits;
        while (g >= (std::uint64_t{1} << (bits + 2)))
            ++bits;
        if (sub.count + 1 > sub.limit)
            bits = std::max(bits, sub.bits + 1);
        if (bits != sub.bits)
            rebuild(sub, bits);
        std::uint64_t spill[2];
        if (!place(sub, rest, g, spill))
            rebuild(sub, sub.bits + 1, spill);
    }

    // Moves every entry (and an optional spilled one) into a table of 2^bits slots, trying a
    // larger one if even that overflows.
    void rebuild(Sub& sub, int bits, const std::uint64_t* extra = nullptr) {
        for (;; ++bits) {
            Sub bigger;
            allocate(bigger, bits);
            bool fits = true;
            const int k = sub.bits;
            const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
            std::uint64_t spill[2];
            for (std::uint64_t i = 0; fits && i <= mask; ++i) {
                const std::uint64_t word = sub.slots[i];
                if (word == 0)
                    continue;
                const std::uint64_t home = (i - distance(word)) & mask;
                const std::uint64_t rest = (home << (REST_BITS - k)) | (word >> (k + 10));
                fits = place(bigger, rest, (word >> 8) & ((std::uint64_t{1} << (k + 2)) - 1), spill);
            }
            if (fits && extra)
                fits = place(bigger, extra[0], extra[1], spill);
            if (fits) {
                meter_.release(bytes(sub.bits));
                sub = std::move(bigger);
                return;
            }
            meter_.release(bytes(bits));
        }
    }

    MemoryMeter& meter_;
    std::array<Sub, SUBS> subs_;
};

} // namespace nudgeboard::search_tables
