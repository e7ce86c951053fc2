#include "snake/SnakeGame.h"

#include "common/accessible_board.h"
#include "common/announcer.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "common/scores.h"
#include "common/window.h"
#include "snake/apple.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The field is drawn cell for cell over the whole client area.
static_assert(snake::SCENE_WIDTH == common::W_WIDTH && snake::SCENE_HEIGHT == common::W_HEIGHT);

namespace look = common::look::snake;

namespace {

constexpr int BUTTON_WIDTH = 260;
constexpr int BUTTON_HEIGHT = 90;
// 392 (not the centred 382): the buttons stand 10 px right of the centre line.
constexpr int BUTTON_X = (snake::SCENE_WIDTH - 240) / 2;
constexpr int PLAY_AGAIN_Y = snake::SCENE_HEIGHT / 2 - 90;
constexpr int HIGH_SCORES_Y = snake::SCENE_HEIGHT / 2 + 15;
constexpr int EXIT_Y = snake::SCENE_HEIGHT / 2 + 120;
// Where the game-over buttons stand in overlay_items_.
constexpr std::size_t PLAY_AGAIN_ITEM = 2;
constexpr std::size_t EXIT_ITEM = 3;
constexpr qreal GAME_OVER_SCALE = 4;
constexpr qreal GAME_OVER_Y = snake::SCENE_HEIGHT / 2 - 240;
// The caption of a pause, across the middle of the field.
const QRect PAUSE_RECT(0, snake::SCENE_HEIGHT / 2 - 60, snake::SCENE_WIDTH, 120);

QRect cell_rect(snake::Cell cell) {
    return {cell.x, cell.y, snake::BLOCK_SIZE, snake::BLOCK_SIZE};
}

} // namespace

SnakeGame::SnakeGame(QWidget* parent)
    : common::GameWindow(tr("Snake Game"), Backdrop::Dark, parent), board_(common::rng(), snake::START_DELAY),
      record_score_([](int score) { common::save_score(common::RecordKind::Snake, score); }) {
    scene_ = new QGraphicsScene(0, 0, snake::SCENE_WIDTH, snake::SCENE_HEIGHT, this);
    // The first child widget, so that the score, the captions, the buttons and the key list lie above
    // the field. Placed at the window's origin and as large as the scene, it draws a scene pixel on
    // each window pixel: the board node's cells, in scene pixels, are where the player sees them.
    view_ = new QGraphicsView(scene_, this);
    view_->setGeometry(0, 0, snake::SCENE_WIDTH, snake::SCENE_HEIGHT);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a frame the viewport is exactly the scene, so no cell at the border is cut off.
    view_->setFrameShape(QFrame::NoFrame);
    view_->setBackgroundBrush(common::look::BACKGROUND);
    // The keyboard stays with the window: a click on the field gives it back there, as it does after
    // a button goes away.
    view_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    // The view and its drawing area, named so that a screen reader's review meets no blank.
    view_->setAccessibleName(tr("Snake field"));
    view_->viewport()->setAccessibleName(tr("Snake field"));

    show_new_game();

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &SnakeGame::game_loop);
    timer_->start(board_.delay());

    score_label_ = new QLabel(tr("Score: %1").arg(0), this);
    score_label_->setStyleSheet(look::SCORE_STYLE);
    score_label_->move(10, 10);
    score_label_->setFixedWidth(200);

    // Escape goes on as well; P alone is named, as the key that both pauses and goes on.
    pause_label_ = new QLabel(tr("Paused — press P to continue"), this);
    pause_label_->setGeometry(PAUSE_RECT);
    pause_label_->setAlignment(Qt::AlignCenter);
    pause_label_->setStyleSheet(look::PAUSE_STYLE);
    pause_label_->hide();

    // The game-over screen's keys are named after the buttons they press, as those read.
    set_up_keys(tr("Snake keys"),
                {{tr("Arrows  W A S D"), tr("turn the snake")},
                 {tr("P  Escape"), tr("pause and go on again")},
                 {tr("Return  Space"), tr("%1, once the game is over").arg(tr("Play Again"))},
                 {tr("Escape"), tr("%1, once the game is over").arg(tr("Exit"))}},
                // Play Again comes with the game-over screen.
                tr("play again, once the game is over"), nullptr);
    // The list covers the field, and no key can steer behind it.
    keys()->help_overlay()->installEventFilter(this);

    // The head and the apple: what a player steers by. The apple is gone for a moment only when
    // the snake fills the field.
    expose_board(
        tr("Field"),
        {[this] { return board_.apple() ? 2 : 1; },
         [this](int index) { return index == 0 ? head_name() : apple_name(); },
         [this](int index) { return cell_rect(index == 0 ? board_.body().front() : board_.apple()->cell); },
         [this] { return describe(); }});
    show();
}

QWidget* SnakeGame::viewport() const {
    return view_->viewport();
}

QBrush SnakeGame::backgroundBrush() const {
    return view_->backgroundBrush();
}

// A cell as a listener hears it: by row and column, counted from the top left corner.
QString SnakeGame::place(snake::Cell cell) {
    return tr("row %1, column %2").arg(cell.y / snake::BLOCK_SIZE + 1).arg(cell.x / snake::BLOCK_SIZE + 1);
}

QString SnakeGame::head_name() const {
    return tr("snake's head, %1").arg(place(board_.body().front()));
}

QString SnakeGame::apple_name() const {
    const snake::ApplePlace& apple = *board_.apple();
    switch (apple.kind) {
    case snake::AppleKind::Silver:
        return tr("silver apple, %1").arg(place(apple.cell));
    case snake::AppleKind::Gold:
        return tr("golden apple, %1").arg(place(apple.cell));
    case snake::AppleKind::Poison:
        return tr("poison apple, %1").arg(place(apple.cell));
    case snake::AppleKind::Green:
        break;
    }
    return tr("apple, %1").arg(place(apple.cell));
}

QString SnakeGame::describe() const {
    QString heading;
    switch (board_.direction()) {
    case snake::Direction::Right:
        heading = tr("heading right");
        break;
    case snake::Direction::Left:
        heading = tr("heading left");
        break;
    case snake::Direction::Up:
        heading = tr("heading up");
        break;
    case snake::Direction::Down:
        heading = tr("heading down");
        break;
    }
    QString said = tr("Length %1, %2, score %3.")
                       .arg(static_cast<int>(board_.body().size()))
                       .arg(heading)
                       .arg(board_.score());
    if (over())
        said += QLatin1Char(' ') + tr("Game Over");
    else if (paused_)
        said += QLatin1Char(' ') + tr("Paused");
    return said;
}

QString SnakeGame::eaten_words(snake::AppleKind kind) const {
    switch (kind) {
    case snake::AppleKind::Poison:
        return tr("Poison apple eaten: length %1, score %2")
            .arg(static_cast<int>(board_.body().size()))
            .arg(board_.score());
    case snake::AppleKind::Silver:
        return tr("Silver apple eaten: score %1").arg(board_.score());
    case snake::AppleKind::Gold:
        return tr("Golden apple eaten: score %1").arg(board_.score());
    case snake::AppleKind::Green:
        break;
    }
    return tr("Apple eaten: score %1").arg(board_.score());
}

void SnakeGame::show_state() {
    score_label_->setText(tr("Score: %1").arg(board_.score()));
    score_label_->adjustSize();
    // Not raised: the key list, when it is what paused the game, stays above the caption.
    pause_label_->setVisible(paused_);
}

void SnakeGame::show_new_game() {
    for (auto it = board_.body().rbegin(); it != board_.body().rend(); ++it)
        add_head_segment(*it);
    show_apple();
}

void SnakeGame::add_head_segment(snake::Cell cell) {
    auto* segment = new QGraphicsRectItem(cell.x, cell.y, snake::BLOCK_SIZE, snake::BLOCK_SIZE);
    segment->setBrush(look::SNAKE_BODY);
    scene_->addItem(segment);
    snake_.prepend(segment);
}

void SnakeGame::show_apple() {
    delete apple_; // a QGraphicsItem leaves its scene when deleted
    apple_ = nullptr;
    if (const auto& place = board_.apple()) {
        apple_ = new Apple(place->cell.x, place->cell.y, snake::BLOCK_SIZE, place->kind);
        scene_->addItem(apple_);
    }
}

void SnakeGame::game_loop() {
    // A game that is over stays over until Play Again, and a paused one stays put, even if a tick
    // should still arrive.
    if (over() || paused_)
        return;
    const snake::TickResult step = board_.tick(common::rng());
    if (step.collided) {
        timer_->stop();
        draw_overlay();
        changed(tr("Game over: score %1").arg(board_.score()));
        return;
    }
    if (step.eaten) {
        timer_->start(board_.delay());
        // Placed before the new head, so an apple on the cell being entered lies under the head.
        show_apple();
    }
    for (int i = 0; i < step.tail_removed; ++i)
        delete snake_.takeLast();
    add_head_segment(step.head);
    // A screen reader that holds the head's place from before reads the new one. What an apple did
    // is said once the field shows the new head and the next apple: a listener who asks where they
    // are on hearing it hears the new places.
    changed(step.eaten ? eaten_words(*step.eaten) : QString());
}

bool SnakeGame::key_pressed(QKeyEvent& key) {
    if (over())
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && game_over_key(key);
    if ((key.key() == Qt::Key_P || key.key() == Qt::Key_Escape) && key.modifiers() == Qt::NoModifier) {
        // A held key repeats its press: only the first toggles, so a key held a moment too long
        // leaves the game as the press left it (and Escape that closed the key list leaves the game
        // paused).
        if (!key.isAutoRepeat())
            paused_ ? resume() : pause();
        return true;
    }
    const auto direction = common::arrows_and_wasd<snake::Direction>(key.key());
    if (!direction)
        return false;
    // Turns pressed during a pause are dropped, not kept for later.
    if (paused_)
        return true;
    if (!board_.turn(*direction)) {
        // A turn back into its own neck is refused; a listener is told, as a player sees it not turn.
        if (!key.isAutoRepeat() && *direction == snake::opposite(board_.direction()))
            announce(tr("The snake cannot turn back"));
        return true;
    }
    // Without a word: the field's description tells the new heading to whoever asks.
    changed();
    return true;
}

bool SnakeGame::game_over_key(QKeyEvent& key) {
    QPushButton* button = nullptr;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        button = std::get<QPushButton*>(overlay_items_[PLAY_AGAIN_ITEM]);
        break;
    case Qt::Key_Escape:
        button = std::get<QPushButton*>(overlay_items_[EXIT_ITEM]);
        break;
    default:
        // The arrows reach the field wherever the focus is (Play Again has it), and a listener is
        // told why the snake lies still.
        if (const auto direction = common::arrows_and_wasd<snake::Direction>(key.key())) {
            board_.turn(*direction);
            changed(key.isAutoRepeat() ? QString() : common::game_over_refusal());
            return true;
        }
        return false;
    }
    // Only a fresh press: Escape held to pause as the snake crashed must not end the program.
    if (!key.isAutoRepeat())
        button->click();
    return true;
}

void SnakeGame::pause() {
    if (paused_ || over())
        return;
    paused_ = true;
    timer_->stop();
    changed(tr("Paused"));
}

void SnakeGame::resume() {
    if (!paused_)
        return;
    paused_ = false;
    timer_->start(board_.delay());
    changed(tr("Going on"));
}

void SnakeGame::changeEvent(QEvent* event) {
    // A player who turns to another window comes back to the snake where it was.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pause();
    common::GameWindow::changeEvent(event);
}

bool SnakeGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keys()->help_overlay() && event->type() == QEvent::Show)
        pause();
    return common::GameWindow::eventFilter(watched, event);
}

void SnakeGame::draw_overlay() {
    // Recorded first, so the High Scores button already lists the game that just ended.
    record_score_(board_.score());

    auto* dimming = new QGraphicsRectItem(0, 0, snake::SCENE_WIDTH, snake::SCENE_HEIGHT);
    dimming->setBrush(look::GAME_OVER_DIMMING);
    scene_->addItem(dimming);

    QGraphicsTextItem* text = scene_->addText(tr("Game Over"), QFont(common::look::ARIAL));
    text->setDefaultTextColor(look::GAME_OVER_WORDS);
    text->setScale(GAME_OVER_SCALE);
    const qreal width = text->boundingRect().width();
    text->setPos((snake::SCENE_WIDTH - GAME_OVER_SCALE * width) / 2, GAME_OVER_Y);

    QPushButton* play_again =
        add_overlay_button(tr("Play Again"), look::PLAY_AGAIN_BUTTON, BUTTON_X, PLAY_AGAIN_Y);
    play_again->setAccessibleDescription(tr("Start a new game"));
    connect(play_again, &QPushButton::clicked, this, &SnakeGame::restart_game);
    QPushButton* high_scores =
        add_overlay_button(tr("High Scores"), look::HIGH_SCORES_BUTTON, BUTTON_X, HIGH_SCORES_Y);
    high_scores->setAccessibleDescription(tr("Show the best scores kept on this computer"));
    connect(high_scores, &QPushButton::clicked, this,
            [this] { common::display_high_scores(common::RecordKind::Snake, this); });
    QPushButton* exit = add_overlay_button(tr("Exit"), look::EXIT_BUTTON, BUTTON_X, EXIT_Y);
    exit->setAccessibleDescription(tr("Close the game"));
    connect(exit, &QPushButton::clicked, this, &SnakeGame::close);
    keys()->set_new_game_button(play_again);
    keys()->set_high_scores_button(high_scores);
    // What a player does next; a listener hears the button named as the result is spoken.
    play_again->setFocus();

    overlay_items_ = {dimming, text, play_again, exit, high_scores};
}

QPushButton* SnakeGame::add_overlay_button(const QString& text, const QString& background, int x, int y) {
    // The keyboard stays with the board, so the arrows steer at once after Play Again or the dialog.
    QPushButton* button = common::make_game_button(this, text, QRect(x, y, BUTTON_WIDTH, BUTTON_HEIGHT),
                                                   look::GAME_OVER_BUTTON_STYLE.arg(background), Qt::NoFocus);
    button->show();
    return button;
}

void SnakeGame::restart_game() {
    start_from(snake::Board(common::rng(), snake::RESTART_DELAY));
    announce(tr("New game. %1").arg(describe()));
}

void SnakeGame::start_from(const snake::Board& board) {
    board_ = board;
    keys()->set_new_game_button(nullptr); // Play Again goes with the overlay
    // The keyboard comes back to the window from the button going away.
    if (focusWidget() != nullptr && focusWidget() != this)
        setFocus();
    for (const auto& entry : overlay_items_) {
        if (const auto* button = std::get_if<QPushButton*>(&entry))
            (*button)->deleteLater(); // it may be the button whose click is being handled
        else
            delete std::get<QGraphicsItem*>(entry);
    }
    overlay_items_.clear();
    scene_->clear();
    snake_.clear();
    apple_ = nullptr;

    // A game shown afresh always starts running.
    paused_ = false;
    show_new_game();
    timer_->start(board_.delay());
    changed();
}

bool SnakeGame::running() const {
    return timer_->isActive();
}

int SnakeGame::tick_interval() const {
    return timer_->interval();
}
