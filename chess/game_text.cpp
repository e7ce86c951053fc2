#include "chess/game_text.h"

#include "chess/rules/pgn.h"

namespace chess {

GameStatus game_status(const Position& position) {
    const Color turn = position.side_to_move();
    const bool check = position.is_check();
    // Mate and stalemate both ask whether a move is left: the moves are generated once for both.
    if (position.legal_moves().empty())
        return check ? GameStatus{StatusKind::Checkmate, ~turn} : GameStatus{StatusKind::Stalemate, turn};
    if (position.is_insufficient_material())
        return {StatusKind::InsufficientMaterial, turn};
    if (check)
        return {StatusKind::Check, turn};
    return {StatusKind::ToMove, turn};
}

std::string status_text(const Position& position, Translate in_language) {
    const GameStatus status = game_status(position);
    const bool white = status.side == Color::White;
    switch (status.kind) {
    case StatusKind::Checkmate:
        return in_language(white ? CHESS_TEXT("chess::GameStatus", "Checkmate! White Wins")
                                 : CHESS_TEXT("chess::GameStatus", "Checkmate! Black Wins"));
    case StatusKind::Stalemate:
        return in_language(CHESS_TEXT("chess::GameStatus", "Stalemate! Game is Drawn"));
    case StatusKind::InsufficientMaterial:
        return in_language(CHESS_TEXT("chess::GameStatus", "Draw by Insufficient Material"));
    case StatusKind::Check:
        return in_language(white ? CHESS_TEXT("chess::GameStatus", "White is in Check")
                                 : CHESS_TEXT("chess::GameStatus", "Black is in Check"));
    case StatusKind::ToMove:
        break;
    }
    return in_language(white ? CHESS_TEXT("chess::GameStatus", "White to Move")
                             : CHESS_TEXT("chess::GameStatus", "Black to Move"));
}

void append_to_move_list(std::vector<std::string>& entries, int fullmove, Color mover, std::string_view san) {
    if (mover == Color::White || entries.empty())
        entries.push_back(move_number_text(fullmove, mover) + " " + std::string(san));
    else
        entries.back() += " " + std::string(san);
}

std::optional<DrawClaim> claimable_draw(const Position& position) {
    if (position.legal_moves().empty())
        return std::nullopt;
    if (position.is_threefold_repetition())
        return DrawClaim::Repetition;
    if (position.is_fifty_moves())
        return DrawClaim::FiftyMoves;
    return std::nullopt;
}

} // namespace chess
