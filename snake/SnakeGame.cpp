#include "snake/SnakeGame.h"

#include "common/game_button.h"
#include "common/game_keys.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

// The field is drawn cell for cell over the whole client area.
static_assert(snake::SCENE_WIDTH == common::W_WIDTH && snake::SCENE_HEIGHT == common::W_HEIGHT);

namespace {

const QColor BACKGROUND("#010101");
const QColor SEGMENT_FILL("violet");
const QColor DIMMING(0, 0, 0, 150);

constexpr int BUTTON_WIDTH = 260;
constexpr int BUTTON_HEIGHT = 90;
// 392 (not the centred 382): the buttons stand 10 px right of the centre line.
constexpr int BUTTON_X = (snake::SCENE_WIDTH - 240) / 2;
constexpr int PLAY_AGAIN_Y = snake::SCENE_HEIGHT / 2 - 90;
constexpr int HIGH_SCORES_Y = snake::SCENE_HEIGHT / 2 + 15;
constexpr int EXIT_Y = snake::SCENE_HEIGHT / 2 + 120;
constexpr qreal GAME_OVER_SCALE = 4;
constexpr qreal GAME_OVER_Y = snake::SCENE_HEIGHT / 2 - 240;
// The caption of a pause, across the middle of the field. It says how to go on, on one line in every
// language we ship, which takes a smaller type than "Paused" alone had.
const QRect PAUSE_RECT(0, snake::SCENE_HEIGHT / 2 - 60, snake::SCENE_WIDTH, 120);
const QString PAUSE_STYLE = "font-size: 48px; font-weight: bold; color: white; "
                            "background-color: rgba(0, 0, 0, 150);";

std::optional<snake::Direction> direction_for_key(int key) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_D:
        return snake::Direction::Right;
    case Qt::Key_Left:
    case Qt::Key_A:
        return snake::Direction::Left;
    case Qt::Key_Up:
    case Qt::Key_W:
        return snake::Direction::Up;
    case Qt::Key_Down:
    case Qt::Key_S:
        return snake::Direction::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

SnakeGame::SnakeGame(QWidget* parent)
    : QGraphicsView(parent), board_(common::rng(), snake::START_DELAY),
      record_score_([](int score) { common::save_score(common::RecordKind::Snake, score); }) {
    scene_ = new QGraphicsScene(0, 0, snake::SCENE_WIDTH, snake::SCENE_HEIGHT, this);
    setScene(scene_);
    setWindowTitle(tr("Snake Game"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a frame the viewport is exactly the scene, so no cell at the border is cut off.
    setFrameShape(QFrame::NoFrame);
    setFixedSize(snake::SCENE_WIDTH, snake::SCENE_HEIGHT);

    show_new_game();

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &SnakeGame::game_loop);
    timer_->start(board_.delay());

    score_label_ = new QLabel(tr("Score: %1").arg(0), this);
    score_label_->setStyleSheet("font-size: 24px; color: white;");
    score_label_->move(10, 10);
    score_label_->setFixedWidth(200);

    setBackgroundBrush(BACKGROUND);
    setFocusPolicy(Qt::StrongFocus);

    // Escape goes on as well; P alone is named, as the key that both pauses and goes on.
    pause_label_ = new QLabel(tr("Paused — press P to continue"), this);
    pause_label_->setGeometry(PAUSE_RECT);
    pause_label_->setAlignment(Qt::AlignCenter);
    pause_label_->setStyleSheet(PAUSE_STYLE);
    pause_label_->hide();

    keys_ = new common::GameKeys(
        this, tr("Snake keys"),
        {{tr("Arrows  W A S D"), tr("turn the snake")}, {tr("P  Escape"), tr("pause, and go on again")}},
        tr("play again, once the game is over"), [this](QKeyEvent& key) { return key_pressed(key); });
    // The list covers the field, and no key can steer behind it.
    keys_->help_overlay()->installEventFilter(this);
}

void SnakeGame::show_new_game() {
    for (auto it = board_.body().rbegin(); it != board_.body().rend(); ++it)
        add_head_segment(*it);
    show_apple();
}

void SnakeGame::add_head_segment(snake::Cell cell) {
    auto* segment = new QGraphicsRectItem(cell.x, cell.y, snake::BLOCK_SIZE, snake::BLOCK_SIZE);
    segment->setBrush(SEGMENT_FILL);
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

void SnakeGame::show_score() {
    score_label_->setText(tr("Score: %1").arg(board_.score()));
    score_label_->adjustSize();
}

void SnakeGame::game_loop() {
    // A game that is over stays over until Play Again, and a paused one stays put, even if a tick
    // should still arrive.
    if (!overlay_items_.empty() || paused_)
        return;
    const snake::TickResult step = board_.tick(common::rng());
    if (step.collided) {
        timer_->stop();
        draw_overlay();
        return;
    }
    if (step.eaten) {
        timer_->start(board_.delay());
        show_score();
        // Placed before the new head, so an apple on the cell being entered lies under the head.
        show_apple();
    }
    for (int i = 0; i < step.tail_removed; ++i)
        delete snake_.takeLast();
    add_head_segment(step.head);
}

void SnakeGame::keyPressEvent(QKeyEvent* event) {
    // Every key stays here: the view's own handling would scroll or move the focus.
    if (paused_)
        return;
    if (const auto direction = direction_for_key(event->key()))
        board_.turn(*direction);
}

bool SnakeGame::key_pressed(QKeyEvent& key) {
    const bool pause_key = key.key() == Qt::Key_P || key.key() == Qt::Key_Escape;
    if (!pause_key || key.modifiers() != Qt::NoModifier || !overlay_items_.empty())
        return false;
    // A held key repeats its press: only the first toggles, so a key held a moment too long leaves
    // the game as the press left it (and Escape that closed the key list leaves the game paused).
    if (!key.isAutoRepeat())
        paused_ ? resume() : pause();
    return true;
}

void SnakeGame::pause() {
    if (paused_ || !overlay_items_.empty())
        return;
    paused_ = true;
    timer_->stop();
    // Not raised: the key list, when it is what paused the game, stays above the caption.
    pause_label_->show();
}

void SnakeGame::resume() {
    if (!paused_)
        return;
    paused_ = false;
    pause_label_->hide();
    timer_->start(board_.delay());
}

void SnakeGame::changeEvent(QEvent* event) {
    // A player who turns to another window comes back to the snake where it was.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pause();
    QGraphicsView::changeEvent(event);
}

bool SnakeGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keys_->help_overlay() && event->type() == QEvent::Show)
        pause();
    return QGraphicsView::eventFilter(watched, event);
}

void SnakeGame::draw_overlay() {
    // Recorded first, so the High Scores button already lists the game that just ended.
    record_score_(board_.score());

    auto* dimming = new QGraphicsRectItem(0, 0, snake::SCENE_WIDTH, snake::SCENE_HEIGHT);
    dimming->setBrush(DIMMING);
    scene_->addItem(dimming);

    QGraphicsTextItem* text = scene_->addText(tr("Game Over"), QFont("Arial"));
    text->setDefaultTextColor(QColor("white"));
    text->setScale(GAME_OVER_SCALE);
    const qreal width = text->boundingRect().width();
    text->setPos((snake::SCENE_WIDTH - GAME_OVER_SCALE * width) / 2, GAME_OVER_Y);

    QPushButton* play_again = add_overlay_button(tr("Play Again"), "Green", BUTTON_X, PLAY_AGAIN_Y);
    connect(play_again, &QPushButton::clicked, this, &SnakeGame::restart_game);
    QPushButton* high_scores = add_overlay_button(tr("High Scores"), "Blue", BUTTON_X, HIGH_SCORES_Y);
    connect(high_scores, &QPushButton::clicked, this,
            [this] { common::display_high_scores(common::RecordKind::Snake, this); });
    QPushButton* exit = add_overlay_button(tr("Exit"), "Red", BUTTON_X, EXIT_Y);
    connect(exit, &QPushButton::clicked, this, &SnakeGame::close);
    keys_->set_new_game_button(play_again);

    overlay_items_ = {dimming, text, play_again, exit, high_scores};
}

QPushButton* SnakeGame::add_overlay_button(const QString& text, const QString& background, int x, int y) {
    // The keyboard stays with the board, so the arrows steer at once after Play Again or the dialog.
    QPushButton* button = common::make_game_button(
        this, text, QRect(x, y, BUTTON_WIDTH, BUTTON_HEIGHT),
        QStringLiteral("font-size: 30px; color: White; background-color: %1; padding: 24px;").arg(background),
        Qt::NoFocus);
    button->show();
    return button;
}

void SnakeGame::restart_game() {
    board_.reset(snake::RESTART_DELAY, common::rng());
    show_board();
}

void SnakeGame::start_from(const snake::Board& board) {
    board_ = board;
    show_board();
}

void SnakeGame::show_board() {
    keys_->set_new_game_button(nullptr); // Play Again goes with the overlay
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
    pause_label_->hide();
    show_score();
    show_new_game();
    timer_->start(board_.delay());
}

bool SnakeGame::running() const {
    return timer_->isActive();
}

int SnakeGame::tick_interval() const {
    return timer_->interval();
}
