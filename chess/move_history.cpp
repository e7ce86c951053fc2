#include "chess/move_history.h"

#include "common/look.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace chess {

namespace {
namespace look = common::look::chess;

// Where the list's text has always stood, to the pixel, since it was first drawn as a label's rich
// text: its padding and the text's own margin.
constexpr int PADDING_X = 17;
constexpr int PADDING_Y = 9;
} // namespace

ChessMoveHistory::ChessMoveHistory(QWidget* parent) : QWidget(parent) {
    QFont list_font = font();
    list_font.setFamilies(look::MOVE_LIST_FAMILIES);
    list_font.setStyleHint(QFont::Monospace);
    list_font.setPixelSize(look::MOVE_LIST_FONT_PX);
    setFont(list_font);
}

std::size_t ChessMoveHistory::show_moves(const Position& game, const NumberedMoves::Written& written) {
    const std::size_t entries = moves_.entries().size();
    const std::size_t longest = moves_.longest();
    const std::size_t listed = moves_.size();
    const std::size_t kept = moves_.follow(game, written);
    if (marked_ && *marked_ >= moves_.size())
        marked_.reset();
    if (moves_.entries().size() != entries || moves_.longest() != longest)
        updateGeometry();
    if (kept == listed && moves_.size() == listed)
        return kept;
    // Only the lines from the first move that changed on are painted anew.
    const int from = kept > 0 ? line_rect(kept - 1).top() : 0;
    update(0, from, width(), height() - from);
    return kept;
}

void ChessMoveHistory::mark(std::optional<std::size_t> move) {
    if (move && *move >= moves_.size())
        move.reset();
    if (move == marked_)
        return;
    for (const auto& line : {marked_, move})
        if (line)
            update(line_rect(*line));
    marked_ = move;
}

QString ChessMoveHistory::text() const {
    const std::vector<std::string>& entries = moves_.entries();
    QStringList lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string line = entries[i];
        if (marked_ && moves_.place(*marked_).entry == i) {
            const NumberedMoves::Place& place = moves_.place(*marked_);
            line.insert(place.offset + place.length, "]");
            line.insert(place.offset, "[");
        }
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QRect ChessMoveHistory::line_rect(std::size_t move) const {
    const int line = fontMetrics().lineSpacing();
    return {0, PADDING_Y + static_cast<int>(moves_.place(move).entry) * line, width(), line};
}

QSize ChessMoveHistory::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // The family is fixed-width: every letter of an entry as wide as any other.
    const int widest = metrics.horizontalAdvance(QLatin1Char('M')) * static_cast<int>(moves_.longest());
    const int lines = static_cast<int>(moves_.entries().size());
    return {widest + 2 * PADDING_X, lines * metrics.lineSpacing() + 2 * PADDING_Y};
}

void ChessMoveHistory::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, look::MOVE_LIST);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const std::vector<std::string>& entries = moves_.entries();
    if (entries.empty())
        return;
    // The lines in the part to paint, and no others: a long game has thousands.
    const auto line_at = [&](int y) {
        return static_cast<std::size_t>(
            std::clamp((y - PADDING_Y) / line, 0, static_cast<int>(entries.size()) - 1));
    };
    const NumberedMoves::Place* mark = marked_ ? &moves_.place(*marked_) : nullptr;
    for (std::size_t i = line_at(dirty.top()); i <= line_at(dirty.bottom()); ++i) {
        const int baseline = PADDING_Y + static_cast<int>(i) * line + metrics.ascent();
        const QString entry = QString::fromStdString(entries[i]);
        painter.setPen(look::MOVE_LIST_TEXT);
        if (!mark || mark->entry != i) {
            painter.drawText(PADDING_X, baseline, entry);
            continue;
        }
        const auto offset = static_cast<qsizetype>(mark->offset);
        const auto length = static_cast<qsizetype>(mark->length);
        const QString before = entry.left(offset);
        const QString marked = entry.mid(offset, length);
        // Fractional advances, as the text itself is laid out: the mark then falls where the
        // glyphs do, to the pixel.
        const QFontMetricsF exact(font());
        const qreal x = PADDING_X + exact.horizontalAdvance(before);
        const qreal marked_width = exact.horizontalAdvance(marked);
        painter.drawText(PADDING_X, baseline, before);
        // The mark takes in every pixel its glyphs reach into, at both ends.
        const int left = static_cast<int>(std::floor(x));
        const int right = static_cast<int>(std::ceil(x + marked_width));
        painter.fillRect(left, baseline - metrics.ascent(), right - left, line, look::BROWSED_MOVE);
        painter.setPen(look::BROWSED_MOVE_TEXT);
        painter.drawText(QPointF(x, baseline), marked);
        painter.setPen(look::MOVE_LIST_TEXT);
        painter.drawText(QPointF(x + marked_width, baseline), entry.mid(offset + length));
    }
}

} // namespace chess
