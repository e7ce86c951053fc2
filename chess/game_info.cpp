#include "chess/game_info.h"

#include "chess/game_text.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QVBoxLayout>

namespace chess {

namespace {
constexpr int SCROLL_AREA_HEIGHT = 550;

const char* const STATUS_STYLE = "color: black;"
                                 "background-color: #e0e0e0;"
                                 "border: 1px solid #aaaaaa;"
                                 "border-radius: 4px;"
                                 "padding: 8px;"
                                 "margin-bottom: 10px;"
                                 "font-size: 16px;";

const char* const HISTORY_HEADING_STYLE = "padding: 8px;"
                                          "background-color: #555555;"
                                          "color: white;"
                                          "border: 1px solid #222222;"
                                          "border-bottom: none;"
                                          "border-top-left-radius: 6px;"
                                          "border-top-right-radius: 6px;"
                                          "font-size: 16px;";

// The page areas are left without a background so the dark list shows through around the handle.
const char* const SCROLL_AREA_STYLE = "QScrollArea {"
                                      "  background-color: #333333;"
                                      "  border-left: 1px solid #222222;"
                                      "  border-right: 1px solid #222222;"
                                      "  border-top: none;"
                                      "  border-bottom: none;"
                                      "}"
                                      "QScrollBar:vertical {"
                                      "  background: #2a2a2a;"
                                      "  width: 14px;"
                                      "  margin: 0px;"
                                      "}"
                                      "QScrollBar::handle:vertical {"
                                      "  background: #666666;"
                                      "  min-height: 20px;"
                                      "  border-radius: 4px;"
                                      "  margin: 2px;"
                                      "  width: 10px;"
                                      "}"
                                      "QScrollBar::handle:vertical:hover {"
                                      "  background: #888888;"
                                      "}"
                                      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {"
                                      "  height: 0px;"
                                      "}"
                                      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {"
                                      "  background: none;"
                                      "}";

const char* const MOVE_HISTORY_STYLE = "background-color: #333333;"
                                       "color: #ffffff;"
                                       "font-size: 18px;"
                                       "font-weight: normal;"
                                       "padding: 4px 12px 4px 12px;";
} // namespace

ChessGameInfo::ChessGameInfo(QWidget* parent)
    : QWidget(parent), status_label(new QLabel("White to Move", this)),
      history_label(new QLabel("Move History:", this)), scroll_area(new QScrollArea(this)),
      move_history(new QLabel(QString())) {
    QFont status_font = status_label->font();
    status_font.setBold(true);
    status_font.setPointSize(12);
    status_label->setFont(status_font);
    status_label->setAlignment(Qt::AlignCenter);
    status_label->setStyleSheet(STATUS_STYLE);

    history_label->setFont(QFont("Arial", 14, QFont::Bold));
    history_label->setStyleSheet(HISTORY_HEADING_STYLE);

    // Consolas where it exists; elsewhere whatever fixed-width family the system offers.
    QFont list_font = move_history->font();
    list_font.setFamilies({"Consolas", "monospace"});
    list_font.setStyleHint(QFont::Monospace);
    move_history->setFont(list_font);
    move_history->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    move_history->setStyleSheet(MOVE_HISTORY_STYLE);

    auto* container = new QWidget;
    auto* container_layout = new QVBoxLayout(container);
    container_layout->setContentsMargins(0, 0, 0, 0);
    container_layout->addWidget(move_history);

    scroll_area->setWidgetResizable(true);
    scroll_area->setFixedHeight(SCROLL_AREA_HEIGHT);
    scroll_area->setStyleSheet(SCROLL_AREA_STYLE);
    scroll_area->setWidget(container);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_label);
    layout->addWidget(history_label);
    layout->addWidget(scroll_area);
    layout->addStretch();
}

void ChessGameInfo::update_status(const Position& position) {
    status_label->setText(QString::fromStdString(status_text(position)));
}

void ChessGameInfo::add_move(const Position& position) {
    const std::size_t played = position.move_stack().size();
    if (played == 0)
        return;
    append_to_move_list(move_list, played - 1, last_move_san(position));
    show_move_list();
    // The scroll bar learns the list's new height only when the pending layout requests are
    // handled; without this the newest line would stay one step below the view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = scroll_area->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ChessGameInfo::show_move_list() {
    move_history->setText(QString::fromStdString(join_lines(move_list)));
}

void ChessGameInfo::reset_history() {
    move_list.clear();
    move_history->setText(QString());
}

} // namespace chess
