#pragma once

// What the window tests of every game need alike: a press delivered as a player makes it, a
// scratch working directory for the files a game writes, the score file read back, and the
// player's language switched for a while.

#include "common/scores.h"
#include "common/translations.h"

#include <QApplication>
#include <QTranslator>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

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

// Whether `text` fits in `widget`'s width, less `margin` pixels of padding, in the widget's own font:
// a translated caption must not be cut off.
inline bool text_fits(const QWidget* widget, const QString& text, int margin) {
    return widget->fontMetrics().horizontalAdvance(text) <= widget->width() - margin;
}

// A shipped language's catalogues installed while it lives (ok() says whether they were found);
// the texts are English again once it is gone. Windows made meanwhile speak that language.
class Language {
public:
    explicit Language(const QString& code)
        : english_(code == QLatin1String("en")),
          translators_(common::load_language(*qApp, code.toLatin1().constData())) {}
    ~Language() {
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool ok() const { return !translators_.empty(); }
    // Found where a catalogue is expected, and nothing loaded for English.
    bool as_expected() const { return ok() != english_; }

private:
    bool english_;
    std::vector<QTranslator*> translators_;
};

} // namespace fixtures
