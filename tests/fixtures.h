#pragma once

// What the window tests of every game need alike: a press delivered as a player makes it, a
// scratch working directory for the files a game writes, the score file read back, and the
// player's language switched for a while.

#include "common/accessible_board.h"
#include "common/kept_game.h"
#include "common/scores.h"
#include "common/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QTranslator>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fixtures {

// A press as the window system delivers it: to the child under the pointer, from where Qt passes
// it on to the parents that do not take it.
inline void press_at(QWidget& window, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* target = window.childAt(pos);
    if (!target)
        target = &window;
    QTest::mouseClick(target, button, {}, target->mapFrom(&window, pos));
}

// Makes a fresh temporary directory the working directory while it lives, so that scores.txt and
// moves.csv land there and never in the tree the tests are run from.
class ScratchDirectory {
public:
    ScratchDirectory() : previous_(QDir::currentPath()) {
        ok_ = dir_.isValid() && QDir::setCurrent(dir_.path());
    }
    ~ScratchDirectory() { QDir::setCurrent(previous_); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    bool ok() const { return ok_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

// Points XDG_DATA_HOME at a fresh temporary folder while it lives and names the application as the
// game's program does, so that the game a window keeps lands in a file there and a test never reads
// or replaces a player's.
class ScratchDataHome {
public:
    explicit ScratchDataHome(const QString& program)
        : previous_home_(qgetenv("XDG_DATA_HOME")), previous_name_(QCoreApplication::applicationName()) {
        ok_ = dir_.isValid() && qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        QCoreApplication::setApplicationName(program);
    }
    ~ScratchDataHome() {
        qputenv("XDG_DATA_HOME", previous_home_);
        QCoreApplication::setApplicationName(previous_name_);
    }
    ScratchDataHome(const ScratchDataHome&) = delete;
    ScratchDataHome& operator=(const ScratchDataHome&) = delete;

    bool ok() const { return ok_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_home_;
    QString previous_name_;
    bool ok_ = false;
};

// Keeps `text` as the running program's kept game, as a window closing would.
inline bool keep_text(const QByteArray& text) {
    return common::save_kept_game(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Ctrl+R, as a player presses it.
inline void press_resume(QWidget& window) {
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
}

// Every reason Ctrl+R may give for taking nothing up, each with a note of its own.
inline constexpr common::KeptFault ALL_KEPT_FAULTS[] = {
    common::KeptFault::Missing,    common::KeptFault::NotRegularFile, common::KeptFault::TooLarge,
    common::KeptFault::Unreadable, common::KeptFault::OtherVersion,   common::KeptFault::Damaged,
};

// Puts the kept file of the running program (in a ScratchDataHome) in a state that gives `fault`
// when `game` reads it, so that a test sees each note a player may see. False when it could not.
inline bool set_up_kept_fault(common::KeptFault fault, const char* game) {
    const QString path = common::kept_game_path();
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    switch (fault) {
    case common::KeptFault::Missing:
        return true;
    case common::KeptFault::NotRegularFile:
        return QDir().mkpath(path);
    case common::KeptFault::TooLarge: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(common::KEPT_GAME_LIMIT) + 1);
    }
    case common::KeptFault::Unreadable:
        // A link to itself cannot be opened, whoever asks (root reads a file of any mode).
        return QFile::link(path, path);
    case common::KeptFault::OtherVersion:
        return common::save_kept_game(std::string(game) + "-kept 999\n");
    case common::KeptFault::Damaged:
        break;
    }
    return common::save_kept_game(std::string(game) + "-kept 1\n");
}

// The lines of scores.txt in the working directory, empty ones left out.
inline QStringList score_lines() {
    QFile file(common::SCORE_FILE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// How many readable records of `kind` the score file holds.
inline int recorded_games(common::RecordKind kind) {
    return static_cast<int>(common::load_scores(kind).size());
}

// Whether `text` fits in `widget`'s width, less `margin` pixels of padding, in the font the widget
// draws with: a translated caption must not be cut off. The style sheet sets that font when the
// widget is polished, so it is polished first.
inline bool text_fits(const QWidget* widget, const QString& text, int margin) {
    widget->ensurePolished();
    return widget->fontMetrics().horizontalAdvance(text) <= widget->width() - margin;
}

// What a button's text keeps free on either side, within the room its style leaves for it: a caption
// filling its button from edge to edge looks cut off even when every letter shows.
inline constexpr int BUTTON_SIDE_ROOM = 4;
// What a line edit keeps free at either end of its text, inside its padding.
inline constexpr int LINE_EDIT_SIDE_ROOM = 2;
// How close two texts side by side may come before they read as one.
inline constexpr int TEXT_GAP = 6;

namespace detail {

// Where a label's text is drawn and whether all of it shows. Plain text is measured line by line
// as the label draws it, a tab as a space; rich text as the label measures itself.
inline QRect label_text_box(const QLabel& label, bool& fits) {
    const QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics metrics = label.fontMetrics();
    QSize needed;
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        needed = label.minimumSizeHint() - (label.size() - room.size());
    } else {
        const QStringList lines = QString(label.text()).replace('\t', ' ').split('\n');
        for (const QString& line : lines)
            needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(line)));
        needed.setHeight(metrics.height() * static_cast<int>(lines.size()));
    }
    if (label.wordWrap()) {
        // Wrapped, only a word longer than the line can stick out sideways; the lines must fit below.
        int longest_word = 0;
        for (const QString& word : label.text().split(QRegularExpression(QStringLiteral("\\s+"))))
            longest_word = std::max(longest_word, metrics.horizontalAdvance(word));
        needed = QSize(std::min(needed.width(), room.width()),
                       label.heightForWidth(label.width()) - (label.height() - room.height()));
        fits = longest_word <= room.width() && needed.height() <= room.height();
    } else {
        // One line may be drawn a few pixels taller than its label: only its width can cut it off.
        fits = needed.width() <= room.width();
    }
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed.boundedTo(room.size()),
                               room)
        .translated(label.pos());
}

// The same for a push button: the text fits in the room its style leaves inside borders and
// padding, and keeps BUTTON_SIDE_ROOM from either edge.
inline QRect button_text_box(const QPushButton& button, bool& fits) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int width = button.fontMetrics().horizontalAdvance(button.text());
    fits = width <= room.width() && width + 2 * BUTTON_SIDE_ROOM <= button.width();
    return button.geometry();
}

// A visible sibling stacked above `widget` that paints over some of `box` (the text's box, in the
// parent's coordinates), or null. Each sibling is drawn on its own over nothing, so a label that
// shows no text but fills its background counts as much as a button. A sibling covering the whole
// parent is a screen of its own (a start menu, the key list) and hides everything by design.
inline const QWidget* covering_sibling(const QWidget& widget, const QRect& box) {
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return nullptr;
    const QObjectList& siblings = parent->children();
    const qsizetype own = siblings.indexOf(const_cast<QWidget*>(&widget));
    for (qsizetype i = own + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (!above || !above->isVisible() || above->isWindow() || above->geometry().contains(parent->rect()))
            continue;
        const QRect shared = above->geometry().intersected(box);
        if (shared.isEmpty())
            continue;
        QImage layer(above->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        above->render(&layer, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect local = shared.translated(-above->pos());
        for (int y = local.top(); y <= local.bottom(); ++y)
            for (int x = local.left(); x <= local.right(); ++x)
                if (qAlpha(layer.pixel(x, y)) != 0)
                    return above;
    }
    return nullptr;
}

// The same for the grey example an empty line edit shows: it must fit inside the frame, padding and
// the few pixels the edit keeps free at either end, or it ends in an ellipsis.
inline QRect placeholder_box(const QLineEdit& line, bool& fits) {
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.rect = line.rect();
    option.lineWidth =
        line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line) : 0;
    const QMargins margins = line.textMargins();
    const int room = line.style()->subElementRect(QStyle::SE_LineEditContents, &option, &line).width() -
                     margins.left() - margins.right() - 2 * LINE_EDIT_SIDE_ROOM;
    fits = line.fontMetrics().horizontalAdvance(line.placeholderText()) <= room;
    return line.geometry();
}

} // namespace detail

// Every flaw a player would see in the texts of `window` as it shows now: a visible label or button
// whose text (or an empty line edit whose example) does not fit inside it in the font it is drawn with, a
// widget reaching past the window's edge, two texts of one parent closer than TEXT_GAP, or a text that a
// sibling above it paints over. Each flaw is one line, starting with the name of the `screen` shown; none
// means every text shows whole.
inline QStringList text_flaws(const QWidget& window, const QString& screen) {
    QStringList flaws;
    struct Placed {
        const QWidget* widget;
        QString text;
        QRect box; // the text's box, in the parent's coordinates
    };
    std::vector<Placed> placed;
    const QRect inside(QPoint(0, 0), window.size());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        widget->ensurePolished();
        QString text;
        bool fits = true;
        QRect box;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            text = label->text();
            box = detail::label_text_box(*label, fits);
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            text = button->text();
            box = detail::button_text_box(*button, fits);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget);
                   line && line->text().isEmpty() && !line->placeholderText().isEmpty()) {
            text = line->placeholderText();
            box = detail::placeholder_box(*line, fits);
        } else {
            continue;
        }
        if (!fits)
            flaws << QStringLiteral("%1: \"%2\" does not fit its %3 x %4 %5")
                         .arg(screen, text)
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(QString::fromLatin1(widget->metaObject()->className()));
        const QRect on_window(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (!inside.contains(on_window))
            flaws << QStringLiteral("%1: \"%2\" reaches past the window's edge").arg(screen, text);
        for (const Placed& other : placed)
            if (other.widget->parentWidget() == widget->parentWidget() &&
                other.box.adjusted(-TEXT_GAP, -TEXT_GAP, TEXT_GAP, TEXT_GAP).intersects(box))
                flaws << QStringLiteral("%1: \"%2\" runs into \"%3\"").arg(screen, text, other.text);
        if (const QWidget* cover = detail::covering_sibling(*widget, box))
            flaws << QStringLiteral("%1: \"%2\" lies under a %3 that paints over it")
                         .arg(screen, text, QString::fromLatin1(cover->metaObject()->className()));
        placed.push_back({widget, text, box});
    }
    return flaws;
}

// How many pixels of `image` inside `rect` are `colour`, each channel within `tolerance`. Pixels
// not fully opaque are not counted: the edges of letters blend with whatever lies below.
inline int pixels_of_colour(const QImage& image, const QRect& rect, const QColor& colour,
                            int tolerance = 40) {
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && std::abs(qRed(pixel) - colour.red()) <= tolerance &&
                std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
                std::abs(qBlue(pixel) - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// Whether `label`'s text reaches the player: the pixels of `colour` that the label paints on its
// own must be found, nearly all, at its place in the window as painted, where a widget over it
// would hide them. Empty when the text shows, else one line saying what is missing.
inline QString unseen_text(QWidget& window, QLabel& label, const QColor& colour) {
    if (!label.isVisible() || label.text().isEmpty())
        return QStringLiteral("\"%1\" is not shown at all").arg(label.text());
    QImage alone(label.size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    label.render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    const int own = pixels_of_colour(alone, alone.rect(), colour);
    const QRect place(label.mapTo(&window, QPoint(0, 0)), label.size());
    const int seen = pixels_of_colour(window.grab().toImage(), place, colour);
    if (own == 0 || seen * 10 < own * 9)
        return QStringLiteral("\"%1\": %2 of its %3 pixels in %4 are seen")
            .arg(label.text())
            .arg(seen)
            .arg(own)
            .arg(colour.name());
    return {};
}

// Every label's text within `widget`, one a line: what an overlay such as the key list says.
inline QString label_texts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    return texts.join('\n');
}

// A QtTest column "language" with a row for English and one for every language we ship, so that a
// language added later is checked as well.
inline void add_language_rows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const char* code : common::SHIPPED_LANGUAGES)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A shipped language's catalogues installed while it lives (ok() says whether they were found);
// the texts are English again once it is gone. Windows made meanwhile speak that language.
class Language {
public:
    explicit Language(const QString& code)
        : english_(code == QLatin1String("en")),
          translators_(common::load_language(*qApp, code.toLatin1().constData())) {}
    ~Language() { common::unload_language(translators_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool ok() const { return !translators_.empty(); }
    // Found where a catalogue is expected, and nothing loaded for English.
    bool as_expected() const { return ok() != english_; }

private:
    bool english_;
    std::vector<QTranslator*> translators_;
};

// What a screen reader finds on a window's board: the cells' names in order, the last announcement
// and the description. Empty for a window without a board node, so a test fails on its comparison
// rather than crashing.
inline QStringList board_cell_names(QWidget& window) {
    QStringList names;
    if (QAccessibleInterface* board = common::board_node(&window))
        for (int i = 0; i < board->childCount(); ++i)
            names << board->child(i)->text(QAccessible::Name);
    return names;
}
inline QString board_said(QWidget& window) {
    QAccessibleInterface* board = common::board_node(&window);
    return board ? board->text(QAccessible::Value) : QString();
}
inline QString board_description(QWidget& window) {
    QAccessibleInterface* board = common::board_node(&window);
    return board ? board->text(QAccessible::Description) : QString();
}

} // namespace fixtures
