/*
 * Turns a ReadError value into one line of text in a chosen language. A lookup first pairs the
 * fault with an unfilled sentence and the values for its places; worded then translates the
 * sentence, fills it, and wraps the result in the FEN tag or the move it belongs to. Translation
 * comes before filling, because the translator is handed the sentence with its places still open.
 * english takes the same path with the untranslated wording.
 */
#include "chess/rules/read_error.h"

#include "chess/rules/board_state.h"

#include <vector>

namespace chess {

namespace {
// A fault's sentence and the particulars that fill its places, in their order.
struct Said {
    Sentence sentence;
    // values[0] goes to %1, values[1] to %2 and so on, so the order in each case below must match
    // the numbers in its sentence.
    std::vector<std::string> values;
};

// The sentences that name a side come in one for each, so that a language can make the rest of the
// sentence agree with White or Black.
Said said(const ReadError& e) {
    // color starts as White in a ReadError, so a fault about Black is worded correctly only if the
    // reader has set it.
    const bool white = e.color == Color::White;
    const std::string rank = std::to_string(e.rank), number = std::to_string(e.number);
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // fault with no sentence.
    switch (e.fault) {
    case ReadFault::EmptyText:
        return {CHESS_TEXT("chess::ReadError", "the text is empty"), {}};
    case ReadFault::NeitherFenNorPgn:
        return {CHESS_TEXT("chess::ReadError", "the text is neither a FEN position nor a PGN game"), {}};
    case ReadFault::FenFieldCount:
        return {
            CHESS_TEXT("chess::ReadError",
                       "FEN has %1 fields; expected 6 (placement, side, castling, en passant, half-moves, "
                       "move number) or the first 4"),
            {number}};
    case ReadFault::FenRankSquares:
        // Rank 3 with 7 squares gives "3", "7"; swapped values would report rank 7 with 3 squares.
        return {CHESS_TEXT("chess::ReadError", "FEN rank %1 has %2 squares; expected 8"), {rank, number}};
    case ReadFault::FenRankOverfull:
        return {CHESS_TEXT("chess::ReadError", "FEN rank %1 has more than 8 squares"), {rank}};
    case ReadFault::FenTooManyRanks:
        return {CHESS_TEXT("chess::ReadError", "FEN placement has more than 8 ranks"), {}};
    case ReadFault::FenTooFewRanks:
        return {CHESS_TEXT("chess::ReadError", "FEN placement has %1 ranks; expected 8"), {number}};
    case ReadFault::FenPawnOnEdgeRank:
        return {CHESS_TEXT("chess::ReadError",
                           "FEN rank %1 has a pawn, which can never stand on the first or last rank"),
                {rank}};
    case ReadFault::FenBadCharacter:
        return {CHESS_TEXT("chess::ReadError",
                           "FEN rank %1 has the character '%2', which is neither a piece letter nor 1-8"),
                {rank, e.text}};
    case ReadFault::FenTooManyPieces:
        // Both forms are whole marked literals, since lupdate collects the text inside each mark;
        // a sentence pieced together at run time would not reach the catalogues.
        return {white ? CHESS_TEXT("chess::ReadError", "FEN gives White more than 16 pieces")
                      : CHESS_TEXT("chess::ReadError", "FEN gives Black more than 16 pieces"),
                {}};
    case ReadFault::FenKingCount:
        return {white ? CHESS_TEXT("chess::ReadError", "FEN gives White %1 kings; expected exactly one")
                      : CHESS_TEXT("chess::ReadError", "FEN gives Black %1 kings; expected exactly one"),
                {number}};
    case ReadFault::FenSideToMove:
        return {CHESS_TEXT("chess::ReadError", "FEN side to move is \"%1\"; expected w or b"), {e.text}};
    case ReadFault::FenCastlingRights:
        return {CHESS_TEXT("chess::ReadError", "FEN castling rights \"%1\" are not a selection of KQkq or -"),
                {e.text}};
    case ReadFault::FenCastlingPieces:
        // With text K, square e1 and other_square h1 this reads: FEN castling right K needs the
        // White king on e1 and a rook on h1.
        return {white ? CHESS_TEXT("chess::ReadError",
                                   "FEN castling right %1 needs the White king on %2 and a rook on %3")
                      : CHESS_TEXT("chess::ReadError",
                                   "FEN castling right %1 needs the Black king on %2 and a rook on %3"),
                {e.text, e.square, e.other_square}};
    case ReadFault::FenEnPassantField:
        return {CHESS_TEXT("chess::ReadError", "FEN en passant field \"%1\" is not a square or -"), {e.text}};
    case ReadFault::FenEnPassantSquare:
        // The side here is the one whose pawn would have moved, not the one to move: e3 goes with
        // White, e6 with Black.
        return {white
                    ? CHESS_TEXT("chess::ReadError",
                                 "FEN en passant square %1 has no White pawn that could just have moved two "
                                 "squares past it")
                    : CHESS_TEXT("chess::ReadError",
                                 "FEN en passant square %1 has no Black pawn that could just have moved two "
                                 "squares past it"),
                {e.square}};
    case ReadFault::FenHalfmoveClock:
        return {CHESS_TEXT("chess::ReadError", "FEN half-move clock \"%1\" is not a number from 0 to %2"),
                {e.text, std::to_string(BoardState::LARGEST_COUNT)}};
    case ReadFault::FenMoveNumber:
        return {CHESS_TEXT("chess::ReadError", "FEN move number \"%1\" is not a number from 1 to %2"),
                {e.text, std::to_string(BoardState::LARGEST_COUNT)}};
    case ReadFault::FenSideNotToMoveInCheck:
        // color is the side in check and the side to move is the other one, so the sentence names
        // both and needs no values.
        return {white ? CHESS_TEXT("chess::ReadError", "FEN position has White in check with Black to move")
                      : CHESS_TEXT("chess::ReadError", "FEN position has Black in check with White to move"),
                {}};
    case ReadFault::MoveEmpty:
        return {CHESS_TEXT("chess::ReadError", "empty move text"), {}};
    case ReadFault::MoveIllegal:
        return {CHESS_TEXT("chess::ReadError", "\"%1\" is not a legal move here"), {e.text}};
    case ReadFault::MoveAmbiguous:
        return {CHESS_TEXT("chess::ReadError", "\"%1\" is ambiguous here"), {e.text}};
    case ReadFault::CastlingIllegal:
        return {CHESS_TEXT("chess::ReadError", "castling \"%1\" is not legal here"), {e.text}};
    case ReadFault::MoveUnreadable:
        return {CHESS_TEXT("chess::ReadError", "cannot read \"%1\" as a move in algebraic notation"),
                {e.text}};
    case ReadFault::PgnNoGame:
        return {CHESS_TEXT("chess::ReadError", "no PGN game in the text"), {}};
    case ReadFault::PgnStrayCharacter:
        // The place has no quotes around it here, unlike in the sentences about moves, so the text
        // shows just as the reader gave it.
        return {CHESS_TEXT("chess::ReadError", "a %1 stands where a move belongs"), {e.text}};
    case ReadFault::PgnUnclosedComment:
        return {CHESS_TEXT("chess::ReadError", "a comment opened with { is never closed: %1"), {e.text}};
    case ReadFault::PgnUnclosedVariation:
        return {CHESS_TEXT("chess::ReadError", "a variation opened with ( is never closed: %1"), {e.text}};
    case ReadFault::PgnBadTag:
        return {CHESS_TEXT("chess::ReadError", "a tag is not of the form [Name \"value\"]: %1"), {e.text}};
    case ReadFault::PgnBadAnnotation:
        return {
            CHESS_TEXT("chess::ReadError", "cannot read \"%1\" as an annotation; expected $ and a number"),
            {e.text}};
    }
    // Reached only if fault holds none of the values above; it gives the function a return on that
    // path.
    return {Sentence{"", ""}, {}};
}
} // namespace

std::string worded(const ReadError& error, Translate in_language) {
    const Said fault = said(error);
    std::string text = filled(in_language(fault.sentence), fault.values);
    // The finished text becomes the %1 of the wrapper. This runs before the move wrapper, so with
    // both set the move stands outermost.
    if (error.in_fen_tag)
        text =
            filled(in_language(CHESS_TEXT("chess::ReadError", "the FEN tag is not a position: %1")), {text});
    // For fullmove 7 and White the values are "7" and the text so far, giving: move 7 for White:
    // empty move text.
    if (const auto& place = error.at_move)
        text = filled(in_language(place->side == Color::White
                                      ? CHESS_TEXT("chess::ReadError", "move %1 for White: %2")
                                      : CHESS_TEXT("chess::ReadError", "move %1 for Black: %2")),
                      {std::to_string(place->fullmove), text});
    return text;
}

std::string english(const ReadError& error) {
    return worded(error, as_written);
}

} // namespace chess
