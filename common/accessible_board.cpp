#include "accessible_board.h"

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

namespace common {
namespace {

const char* const DATA_NAME = "common_accessible_board";

class BoardNode;
class CellNode;

// What the widget's board node knows, kept as a child object of the widget so that it lives and
// dies with it. The nodes are registered with Qt's cache of interfaces (which hands out their ids)
// and removed from it here, since they stand for no object of their own.
class BoardData : public QObject {
public:
    BoardData(QWidget* widget, QString name, BoardCells cells)
        : QObject(widget), widget_(widget), name_(std::move(name)), cells_(std::move(cells)) {
        setObjectName(QString::fromLatin1(DATA_NAME));
    }
    ~BoardData() override {
        for (const QAccessible::Id id : cell_ids_)
            QAccessible::deleteAccessibleInterface(id);
        if (node_id_ != 0)
            QAccessible::deleteAccessibleInterface(node_id_);
    }

    QWidget* widget() const { return widget_; }
    const QString& name() const { return name_; }
    const BoardCells& cells() const { return cells_; }
    int count() const { return cells_.count ? cells_.count() : 0; }
    const QString& announcement() const { return announcement_; }
    void set_announcement(const QString& text) { announcement_ = text; }

    QAccessibleInterface* node();
    QAccessibleInterface* cell(int index);
    bool covered() const { return cells_.covered && cells_.covered(); }
    // Sends the change events of what changed since the last call: the cells' names, the
    // description.
    void send_changes();

private:
    QWidget* widget_;
    QString name_;
    BoardCells cells_;
    QString announcement_;
    QStringList sent_names_;
    QString sent_description_;
    bool sent_covered_ = false;
    QAccessible::Id node_id_ = 0;
    std::vector<QAccessible::Id> cell_ids_;
};

BoardData* data_of(const QObject* widget) {
    if (widget == nullptr)
        return nullptr;
    return dynamic_cast<BoardData*>(
        widget->findChild<QObject*>(QString::fromLatin1(DATA_NAME), Qt::FindDirectChildrenOnly));
}

// Widget coordinates to the screen's, where assistive technologies look.
QRect on_screen(const QWidget* widget, const QRect& rect) {
    return {widget->mapToGlobal(rect.topLeft()), rect.size()};
}

QWindow* window_of(const QWidget* widget) {
    const QWidget* top = widget->window();
    return top != nullptr ? top->windowHandle() : nullptr;
}

class CellNode : public QAccessibleInterface {
public:
    CellNode(BoardData* data, int index) : data_(data), index_(index) {}

    bool isValid() const override { return data_ != nullptr && index_ < data_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return data_ != nullptr ? window_of(data_->widget()) : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return data_ != nullptr ? data_->node() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return data_->cells().name(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        return on_screen(data_->widget(), data_->cells().rect(index_));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !data_->widget()->isVisible() || data_->covered();
        state.readOnly = true;
        return state;
    }

    int index() const { return index_; }
    const BoardData* data() const { return data_; }

private:
    QPointer<BoardData> data_;
    int index_;
};

class BoardNode : public QAccessibleInterface {
public:
    explicit BoardNode(BoardData* data) : data_(data) {}

    bool isValid() const override { return data_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return data_ != nullptr ? window_of(data_->widget()) : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell != nullptr && cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return data_ != nullptr ? QAccessible::queryAccessibleInterface(data_->widget()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (data_ == nullptr || index < 0 || index >= data_->count())
            return nullptr;
        return data_->cell(index);
    }
    int childCount() const override { return data_ != nullptr ? data_->count() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellNode*>(child);
        if (cell == nullptr || cell->data() != data_ || !cell->isValid())
            return -1;
        return cell->index();
    }
    QString text(QAccessible::Text t) const override {
        if (data_ == nullptr)
            return {};
        switch (t) {
        case QAccessible::Name:
            return data_->name();
        case QAccessible::Description:
            return data_->cells().describe ? data_->cells().describe() : QString();
        case QAccessible::Value:
            return data_->announcement();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (data_ == nullptr)
            return {};
        QRect united;
        for (int i = 0; i < data_->count(); ++i)
            united |= data_->cells().rect(i);
        if (united.isNull())
            united = data_->widget()->rect();
        return on_screen(data_->widget(), united);
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = data_ == nullptr || !data_->widget()->isVisible() || data_->covered();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<BoardData> data_;
};

QAccessibleInterface* BoardData::node() {
    if (node_id_ == 0)
        node_id_ = QAccessible::registerAccessibleInterface(new BoardNode(this));
    return QAccessible::accessibleInterface(node_id_);
}

QAccessibleInterface* BoardData::cell(int index) {
    while (static_cast<int>(cell_ids_.size()) <= index)
        cell_ids_.push_back(
            QAccessible::registerAccessibleInterface(new CellNode(this, static_cast<int>(cell_ids_.size()))));
    return QAccessible::accessibleInterface(cell_ids_[static_cast<std::size_t>(index)]);
}

void BoardData::send_changes() {
    // Nobody listens: nothing to keep up to date.
    if (!QAccessible::isActive())
        return;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const QString name = cells_.name(i);
        if (i < sent_names_.size() && sent_names_[i] == name)
            continue;
        if (i < sent_names_.size())
            sent_names_[i] = name;
        else
            sent_names_ << name;
        QAccessibleEvent changed(cell(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    while (sent_names_.size() > n)
        sent_names_.removeLast();
    if (covered() != sent_covered_) {
        sent_covered_ = covered();
        QAccessible::State state;
        state.invisible = true;
        QAccessibleStateChangeEvent changed(node(), state);
        QAccessible::updateAccessibility(&changed);
    }
    const QString description = cells_.describe ? cells_.describe() : QString();
    if (description != sent_description_) {
        sent_description_ = description;
        QAccessibleEvent changed(node(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The painting widget as Qt would show it, with the board node after its child widgets.
class WidgetWithBoard : public QAccessibleWidget {
public:
    WidgetWithBoard(QWidget* widget, BoardData* data)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client),
          data_(data) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (data_ != nullptr ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        if (data_ != nullptr && index == QAccessibleWidget::childCount())
            return data_->node();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (data_ != nullptr && child == data_->node())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QPointer<BoardData> data_;
};

QAccessibleInterface* board_factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    BoardData* data = data_of(widget);
    if (data == nullptr)
        return nullptr;
    return new WidgetWithBoard(widget, data);
}

} // namespace

void expose_board(QWidget* widget, const QString& name, BoardCells cells) {
    static const bool installed = [] {
        QAccessible::installFactory(board_factory);
        return true;
    }();
    (void)installed;
    if (data_of(widget) != nullptr)
        return;
    new BoardData(widget, name, std::move(cells));
    // An assistive technology that looked at the widget before (its child widgets' creation tells
    // it of the parent) holds Qt's plain interface of it: that one goes, so that the next look
    // finds the board.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget);
    if (current != nullptr && dynamic_cast<WidgetWithBoard*>(current) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(widget);
    }
}

void announce(QWidget* widget, const QString& text) {
    BoardData* data = data_of(widget);
    if (data == nullptr)
        return;
    // The value and the alert are what Qt's own event queue holds; the announcer is what is heard.
    say(widget, text);
    data->set_announcement(text);
    QAccessibleInterface* node = data->node();
    QAccessibleValueChangeEvent changed(node, text);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(node, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    data->send_changes();
}

void board_changed(QWidget* widget) {
    if (BoardData* data = data_of(widget))
        data->send_changes();
}

QAccessibleInterface* board_node(QWidget* widget) {
    BoardData* data = data_of(widget);
    return data != nullptr ? data->node() : nullptr;
}

} // namespace common
