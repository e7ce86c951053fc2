// The opening book compiled into the program; written by plopline_book, never by hand.
constexpr int BOOK_DEPTH = 1;
constexpr std::array<std::uint64_t, 4> BOOK_ENTRIES{
    84ull,
    8211ull,
    1048594ull,
    134217745ull,
};
