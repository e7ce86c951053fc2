#pragma once

// Why a FEN record, a move in SAN or a PGN game could not be read, as a value: the kind of fault and
// the particulars it names. english() words it as the command-line tool prints it; the window words
// the same sentences in the player's language.

#include "chess/rules/sentence.h"
#include "chess/rules/types.h"

#include <optional>
#include <string>

namespace chess {

// The faults the readers find. After each, the members of ReadError it names.
enum class ReadFault {
    // The text as a whole.
    EmptyText,
    NeitherFenNorPgn,
    // A FEN record.
    FenFieldCount,      // number: the fields found
    FenRankSquares,     // rank; number: the squares found
    FenRankOverfull,    // rank
    FenTooManyRanks,    //
    FenTooFewRanks,     // number: the ranks found
    FenPawnOnEdgeRank,  // rank
    FenBadCharacter,    // rank; text: the character
    FenTooManyPieces,   // color
    FenKingCount,       // color; number: the kings found
    FenSideToMove,      // text: the field
    FenCastlingRights,  // text: the field
    FenCastlingPieces,  // text: the right (K, Q, k or q); color; square: the king's; other_square: the rook's
    FenEnPassantField,  // text: the field
    FenEnPassantSquare, // square; color: the side whose pawn would have moved
    FenHalfmoveClock,   // text: the field
    FenMoveNumber,      // text: the field
    FenSideNotToMoveInCheck, // color: the side in check
    // A move.
    MoveEmpty,
    MoveIllegal,     // text: the move
    MoveAmbiguous,   // text: the move
    CastlingIllegal, // text: the move
    MoveUnreadable,  // text: the move
    // A PGN game.
    PgnNoGame,
    PgnStrayCharacter,    // text: the character
    PgnUnclosedComment,   // text: the start of the comment
    PgnUnclosedVariation, // text: the start of the variation
    PgnBadTag,            // text: the start of the tag
    PgnBadAnnotation,     // text: the annotation
};

// The move of a PGN game a fault lies at.
struct MovePlace {
    int fullmove = 1;
    Color side = Color::White;
};

struct ReadError {
    ReadFault fault = ReadFault::EmptyText;
    // The piece of the text the fault names, at most about 30 characters with control characters
    // written as \xNN, so that it fits one line of a message; unquoted.
    std::string text;
    int rank = 0; // 1 to 8
    int number = 0;
    Color color = Color::White;
    std::string square;
    std::string other_square;
    // In a PGN game: the move a move's fault lies at, or whether a FEN fault lies in its FEN tag.
    std::optional<MovePlace> at_move;
    bool in_fen_tag = false;
};

// The fault in one line of English, such as "move 12 for Black: \"Nf6\" is not a legal move here".
std::string english(const ReadError& error);
// The same in the language `in_language` gives the sentences in.
std::string worded(const ReadError& error, Translate in_language);

// Runs `read` (given a ReadError* to fill) and, when it reads nothing, words its fault in English
// into `error` if that is given: the readers' forms that explain in a string.
template <class Read> auto read_in_english(std::string* error, Read read) {
    ReadError why;
    auto result = read(&why);
    if (!result && error)
        *error = english(why);
    return result;
}

} // namespace chess
