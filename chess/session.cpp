/*
 * Runs one game and the state around it, and turns both into PGN or kept text and back. The game
 * changes through start, play and take_back; play asks hold first, and each of them drops the
 * browsed position, the promotion choice and the hint, which belonged to the game before. Browsing
 * moves a separate copy, so the game keeps its full move list. Kept text is a few fields followed
 * by the PGN, and reading it rebuilds a session through the same public methods a live game uses.
 */
#include "chess/session.h"

#include <algorithm>
#include <array>
#include <utility>

namespace chess {

namespace {
bool is_result(std::string_view text) {
    return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

// The first tag wins when a name is repeated. The pointer leads into `tags`, so it holds only
// while that vector is unchanged; null means no such tag, which differs from a tag with an empty
// value.
const std::string* tag_value(const std::vector<PgnTag>& tags, std::string_view name) {
    const auto found =
        std::find_if(tags.begin(), tags.end(), [&](const PgnTag& tag) { return tag.name == name; });
    return found == tags.end() ? nullptr : &found->value;
}

std::string tag_line(const PgnTag& tag) {
    std::string line = "[" + tag.name + " \"";
    for (const char c : tag.value) {
        // The value a"b is written as a\"b, so its quote does not end the tag value early.
        if (c == '"' || c == '\\')
            line += '\\';
        line += c;
    }
    return line + "\"]\n";
}

// The text with its piece letters in upper case: the first character, and the one after "=";
// castling as "o-o" too.
std::string with_piece_letters(std::string text) {
    if (!text.empty() && text.find_first_not_of("oO-") == std::string::npos) {
        std::replace(text.begin(), text.end(), 'o', 'O');
        return text;
    }
    const auto lift = [&](std::size_t at) {
        // 'b' is both a file and a bishop: "bxc3" becomes "Bxc3". read_move therefore tries the
        // text as typed before this form.
        if (at < text.size() && std::string_view("nbrqk").find(text[at]) != std::string_view::npos)
            text[at] = static_cast<char>(text[at] - 'a' + 'A');
    };
    lift(0);
    if (const std::size_t equals = text.find('='); equals != std::string::npos)
        lift(equals + 1);
    return text;
}
} // namespace

void GameSession::start(PgnGame read) {
    game_ = std::move(read.game);
    // Copied from game_ because read.game has been moved from. result() compares this list with
    // the moves played later.
    read_moves_ = game_.move_stack();
    // The result after the moves; a game whose text ends without one may still state it in its tag.
    stated_result_ = read.result;
    const std::string* tagged = tag_value(read.tags, "Result");
    // The text after the moves wins over the tag, and a tag holding anything but the four result
    // marks is ignored.
    if (stated_result_ == "*" && tagged && is_result(*tagged))
        stated_result_ = *tagged;
    read_tags_ = std::move(read.tags);
    claim_.reset();
    show_moves(std::nullopt);
    promotion_.reset();
    computer_side_.reset();
    hint_.reset();
}

void GameSession::start(Position position) {
    PgnGame set_up;
    set_up.game = std::move(position);
    start(std::move(set_up));
}

Hold GameSession::hold(Mover mover) const {
    if (claim_)
        return Hold::DrawClaimed;
    // With no computer side the empty optional equals neither colour, so this is false: a person
    // may move for both sides and the computer is answered PersonsTurn.
    const bool computers_turn = computer_side_ == game_.side_to_move();
    if (mover == Mover::Person) {
        if (shown_moves_)
            return Hold::Browsing;
        if (computers_turn)
            return Hold::ComputersTurn;
    } else if (!computers_turn) {
        return Hold::PersonsTurn;
    }
    // Looks only for a legal move, so checkmate and stalemate both end here, while a draw that
    // could be claimed holds nobody until it is claimed.
    if (game_.legal_moves().empty())
        return Hold::GameOver;
    return Hold::None;
}

bool GameSession::play(const Move& move, Mover mover) {
    // push is reached only when the mover may play, and its refusal of an illegal move leaves the
    // state below untouched. claim_ needs no reset: a claim would have made hold refuse.
    if (!may_play(mover) || !game_.push(move))
        return false;
    show_moves(std::nullopt);
    promotion_.reset();
    hint_.reset();
    return true;
}

bool GameSession::take_back() {
    // With the computer as Black after e4 e5, the first pop leaves Black to move, so e4 goes too.
    // While it thinks after e4, one pop gives White the move and the second is skipped. If the
    // computer opened as White, the second pop finds no move and its result is ignored.
    if (!game_.pop())
        return false;
    // Against the computer, back to the person's turn: its reply goes with the person's move before it.
    if (computer_side_ == game_.side_to_move())
        game_.pop();
    claim_.reset();
    show_moves(std::nullopt);
    promotion_.reset();
    hint_.reset();
    return true;
}

std::optional<DrawClaim> GameSession::claim_draw() {
    // An earlier claim is handed back as it is, without a new look at the board.
    if (claim_)
        return claim_;
    claim_ = claimable_draw(game_);
    if (claim_) {
        show_moves(std::nullopt);
        promotion_.reset();
        hint_.reset();
    }
    return claim_;
}

bool GameSession::browse(Browse step) {
    const std::size_t played = game_.move_stack().size();
    // The game itself counts as its last position: after 10 moves Back gives 9, and Forward from 9
    // gives 10, which show_moves turns back into the game.
    const std::size_t now = shown_moves_.value_or(played);
    std::optional<std::size_t> next = shown_moves_;
    switch (step) {
    case Browse::Back:
        if (now > 0)
            next = now - 1;
        break;
    case Browse::Forward:
        // Without this test Forward at the game itself would give a number past its end and report
        // a change that did not happen.
        if (shown_moves_)
            next = now + 1;
        break;
    case Browse::Start:
        // With no moves, 0 would already be the game itself, and the comparison below would take
        // it for a change.
        if (played > 0)
            next = 0;
        break;
    case Browse::End:
        next.reset();
        break;
    }
    if (next == shown_moves_)
        return false;
    show_moves(next);
    hint_.reset();
    return true;
}

// Keeps shown_moves_ and browsed_ set or empty together, with shown_moves_ below the number of
// moves played. browsed_ is reused from call to call, so whatever changes game_ must call this
// with none, or later steps would start from a line no longer played.
void GameSession::show_moves(std::optional<std::size_t> moves) {
    const std::vector<Move>& played = game_.move_stack();
    if (moves && *moves >= played.size())
        moves.reset(); // the game as it stands
    shown_moves_ = moves;
    if (!moves) {
        browsed_.reset();
        return;
    }
    // Moves are taken back or played again from the nearest position at hand: the one shown, the
    // game's start, or the game itself, so that a step through a long game costs a move or two.
    const auto steps_from = [&](std::size_t from) { return from > *moves ? from - *moves : *moves - from; };
    const std::size_t from_start = *moves, from_game = played.size() - *moves;
    // After 80 moves, going from 79 to 78 costs 1 step from browsed_ against 2 from the game, so
    // browsed_ stays. Going from 79 to 3 costs 76 against 3 from the start, so it is replaced by
    // the start position.
    if (!browsed_ || steps_from(browsed_->move_stack().size()) > std::min(from_start, from_game))
        browsed_ = from_start < from_game ? game_.start_position() : game_;
    while (browsed_->move_stack().size() > *moves)
        browsed_->pop();
    // The length of browsed_ is the index of the next move to play. The loop ends because these
    // moves were accepted in this order once, so each push adds one.
    while (browsed_->move_stack().size() < *moves)
        browsed_->push(played[browsed_->move_stack().size()]);
}

std::optional<Move> GameSession::read_move(std::string_view text, ReadError* error) const {
    ReadError why;
    // The text as given comes first, so a looser reading can't replace a move it already names,
    // such as a pawn's "bxc3" by a bishop's.
    if (auto move = game_.parse_san(text, &why))
        return move;
    // Check and annotation marks would stand between the move and a promotion piece added to it.
    std::string typed(text);
    while (!typed.empty() && std::string_view(" \t\r\n+#!?").find(typed.back()) != std::string_view::npos)
        typed.pop_back();
    while (!typed.empty() && std::string_view(" \t\r\n").find(typed.front()) != std::string_view::npos)
        typed.erase(0, 1);
    const std::string lifted = with_piece_letters(typed);
    ReadError lifted_why;
    if (lifted != typed) {
        if (auto move = game_.parse_san(lifted, &lifted_why))
            return move;
        // "nd2" says nothing as it stands; "Nd2" says which knights could go.
        if (why.fault == ReadFault::MoveUnreadable)
            why = lifted_why;
    }
    // The promotion choice enters only here, after both plain readings failed, so a piece named in
    // the text wins over it.
    const char piece = piece_letter(promotion_.value_or(PieceType::Queen));
    // "e8+" has lost its mark by now and is tried as "e8=Q", then "e8Q". Faults of these attempts
    // are dropped, since the person did not type the added piece.
    for (const std::string& reading : {typed, lifted})
        for (const std::string& promoted : {reading + '=' + piece, reading + piece})
            if (auto move = game_.parse_san(promoted))
                return move;
    if (error)
        *error = why;
    return std::nullopt;
}

void GameSession::set_computer_side(std::optional<Color> side) {
    if (side != computer_side_)
        hint_.reset();
    computer_side_ = side;
}

void GameSession::choose_promotion(PieceType piece) {
    // Choosing the queen with nothing chosen stores Queen rather than none; read_move treats both
    // alike.
    promotion_ = promotion_ == piece ? std::nullopt : std::optional(piece);
}

std::string GameSession::result() const {
    if (claim_)
        return "1/2-1/2";
    // The moves are compared, not a flag: a game read as "1-0" loses that result when a move is
    // added or taken back, and regains it once the list matches again.
    if (stated_result_ != "*" && game_.move_stack() == read_moves_)
        return stated_result_;
    return game_result(game_);
}

std::vector<PgnTag> GameSession::tags(std::string_view today) const {
    // The default values of PgnHeader fill the tags that neither the game nor this session
    // supplies.
    PgnHeader begun_here;
    begun_here.date = std::string(today);
    if (computer_side_)
        (*computer_side_ == Color::White ? begun_here.white : begun_here.black) = "Computer";
    const std::array<PgnTag, 6> roster = {{{"Event", begun_here.event},
                                           {"Site", begun_here.site},
                                           {"Date", begun_here.date},
                                           {"Round", begun_here.round},
                                           {"White", begun_here.white},
                                           {"Black", begun_here.black}}};
    std::vector<PgnTag> tags;
    for (const PgnTag& tag : roster) {
        // A tag that was read wins even with an empty value; only a missing one gets the default.
        const std::string* read = tag_value(read_tags_, tag.name);
        tags.push_back({tag.name, read ? *read : tag.value});
    }
    // Worked out afresh, so a Result tag that was read is not copied; in_roster skips it below to
    // avoid writing it twice.
    tags.push_back({"Result", result()});
    const auto in_roster = [&](const PgnTag& tag) {
        return tag.name == "Result" ||
               std::any_of(roster.begin(), roster.end(), [&](const PgnTag& r) { return r.name == tag.name; });
    };
    for (const PgnTag& tag : read_tags_)
        if (!in_roster(tag))
            tags.push_back(tag);
    const Position start = game_.start_position();
    // A FEN tag that was read has been copied by the loop above, so adding one here would repeat
    // it.
    if (!tag_value(read_tags_, "FEN") && start.fen() != Position().fen()) {
        tags.push_back({"SetUp", "1"});
        tags.push_back({"FEN", start.fen()});
    }
    return tags;
}

std::string GameSession::pgn(std::string_view today) const {
    const std::string result_text = result();
    // The moves as write_pgn lays them out: everything after the blank line that ends its own tags.
    std::string moves = write_pgn(game_, PgnHeader(), result_text);
    // Cuts up to and including the first of the two line ends. The second stays as the blank line
    // between the tags written below and the moves.
    moves.erase(0, moves.find("\n\n") + 1);
    std::string text;
    for (const PgnTag& tag : tags(today))
        text += tag_line(tag);
    return text + moves;
}

std::optional<PgnGame> read_game_or_position(std::string_view text, std::string* error) {
    // The ReadError pointer selects the other overload, so this does not call itself.
    return read_in_english(error, [&](ReadError* why) { return read_game_or_position(text, why); });
}

std::optional<PgnGame> read_game_or_position(std::string_view text, ReadError* error) {
    auto position = read_fen_or_pgn(text, error);
    if (!position)
        return std::nullopt;
    // read_fen_or_pgn keeps the position only: a game's tags and result come from reading it as PGN.
    auto game = read_pgn(text);
    // The PGN reading counts only if it has the same moves and final position as the first
    // reading. Otherwise the position is returned alone, and a failure of read_pgn is no error.
    if (game && game->game.move_stack() == position->move_stack() && game->game.fen() == position->fen())
        return game;
    PgnGame set_up;
    set_up.game = std::move(*position);
    return set_up;
}

namespace {

// Shared by writer and reader, so that each kept text is read under the form it was written with.
constexpr common::KeptForm KEPT{"chess", 1};

// Draws that need a claim are left out, since such a game can still go on.
bool ended_on_the_board(const Position& game) {
    const StatusKind kind = game_status(game).kind;
    return kind == StatusKind::Checkmate || kind == StatusKind::Stalemate ||
           kind == StatusKind::InsufficientMaterial;
}

} // namespace

bool worth_keeping(const GameSession& session) {
    const Position& game = session.game();
    // The FEN comparison catches a position set up with no move played yet.
    const bool begun = !game.move_stack().empty() || game.fen() != Position().fen();
    return begun && !ended_on_the_board(game);
}

std::string kept_text(const GameSession& session, int strength, bool flipped, std::string_view today) {
    common::KeptWriter out(KEPT);
    const auto side = session.computer_side();
    // read_kept accepts exactly these three words.
    out.add("computer", !side ? "none" : *side == Color::White ? "white" : "black");
    out.add("strength", static_cast<long long>(strength));
    out.add_yes_no("flipped", flipped);
    // Only the fact of a claim is written; read_kept finds its kind again by claiming on the
    // rebuilt game.
    out.add_yes_no("claim", session.claimed_draw().has_value());
    out.add_rest(session.pgn(today));
    return out.text();
}

common::KeptReading<KeptGame> read_kept(std::string_view text, int weakest, int strongest) {
    common::KeptReader in(text, KEPT);
    const auto computer = in.field("computer");
    const auto strength = in.number("strength", weakest, strongest);
    const auto flipped = in.yes_no("flipped");
    const auto claim = in.yes_no("claim");
    const std::string_view pgn = in.rest();
    if (!computer || !strength || !flipped || !claim)
        return in.fault();
    std::optional<Color> side;
    if (*computer == "white")
        side = Color::White;
    else if (*computer == "black")
        side = Color::Black;
    else if (*computer != "none")
        return common::KeptFault::Damaged;
    auto game = read_pgn(pgn);
    if (!game || ended_on_the_board(game->game))
        return common::KeptFault::Damaged;
    // The strength was read within two int bounds, so the cast loses nothing.
    KeptGame kept{GameSession(), static_cast<int>(*strength), *flipped};
    // start must come first, because it clears the computer's side and the claim. claim_draw then
    // judges the game just loaded, and a claim that this game does not support makes the text
    // Damaged.
    kept.session.start(std::move(*game));
    kept.session.set_computer_side(side);
    if (*claim && !kept.session.claim_draw())
        return common::KeptFault::Damaged;
    return kept;
}

} // namespace chess
