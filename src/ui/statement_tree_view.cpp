/*
 * Turns a three-level item model into numbered rows, so that scrolling, hit tests, key moves and
 * painting work from a row number and one common row height. root_rows_ holds the row count of
 * each date and starts_ their running sums; index_at_row and row_of translate between row and node
 * through them. A change of the model or of collapsed_ first corrects root_rows_ and marks starts_
 * dirty, then contents_changed sets the scroll bars and repaints. That order matters, since a
 * lookup made before the recount works from old counts. The nodes in collapsed_ are persistent
 * indexes, which follow their rows when these move and turn invalid when they are removed.
 */
#include "ui/statement_tree_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/statement_tree_model.h"

namespace lumvex::ui {

statement_tree_view::statement_tree_view(QWidget* parent) : QAbstractItemView(parent) {
    // The vertical bar counts rows and the horizontal one pixels. first_row, updateGeometries and
    // scrollTo rely on these units.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionBehavior(SelectRows);
    setAutoScroll(true);
}

void statement_tree_view::setModel(QAbstractItemModel* model) {
    // Cuts every connection from the old model to this view, so that its later changes no longer
    // touch counts that belong to the new model.
    if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    if (model) {
        // These three signals come after the model has changed and after its persistent indexes
        // were adjusted, so the handlers can ask the model for its new rows and test collapsed_
        // for nodes that are gone.
        connect(model, &QAbstractItemModel::rowsRemoved, this, &statement_tree_view::rows_removed);
        connect(model, &QAbstractItemModel::rowsMoved, this, &statement_tree_view::rows_moved);
        connect(model, &QAbstractItemModel::layoutChanged, this, &statement_tree_view::layout_changed);
    }
    count_all();
}

statement_tree_view::shown_state statement_tree_view::state() const {
    return {collapsed_, verticalScrollBar()->value()};
}

void statement_tree_view::show_model(QAbstractItemModel* model, QItemSelectionModel* selection,
                                     const shown_state& state) {
    // For the model already shown, the selection model is left alone and only the collapsed nodes
    // and the scroll position are put back.
    const bool switched = model != this->model();
    if (switched) {
        setModel(model);
        // The selection model setModel made is replaced by the one kept.
        QItemSelectionModel* made = selectionModel();
        // The selection can be set only once its model is the view's, hence after setModel.
        // Without a selection passed in, the one setModel made stays in use.
        if (selection && made != selection) {
            setSelectionModel(selection);
            made->deleteLater();
        }
    }
    collapsed_.clear();
    // Nodes removed while the model was set aside have turned invalid and are dropped, as are
    // indexes of another model.
    for (const QPersistentModelIndex& c : state.collapsed)
        if (c.isValid() && c.model() == model) collapsed_.append(c);
    // setModel counted the rows with everything expanded.
    if (!collapsed_.isEmpty() || !switched) count_all();
    // Comes last, because the scroll bar limits a value to its range, and the range is right only
    // after the rows are counted with the collapsed nodes.
    verticalScrollBar()->setValue(state.scrolled);
}

void statement_tree_view::setIndentation(int pixels) {
    indentation_ = pixels;
    viewport()->update();
}

// ---------------------------------------------------------------- rows

bool statement_tree_view::collapsed(const QModelIndex& index) const {
    // A linear search, which stays cheap as long as few nodes are collapsed. A node absent from
    // the list counts as expanded, even a leaf; isExpanded also asks for children.
    if (collapsed_.isEmpty()) return false;
    return std::any_of(collapsed_.begin(), collapsed_.end(),
                       [&](const QPersistentModelIndex& c) { return c == index; });
}

bool statement_tree_view::isExpanded(const QModelIndex& index) const {
    return index.isValid() && model() && model()->hasChildren(index) && !collapsed(index);
}

void statement_tree_view::setExpanded(const QModelIndex& index, bool expanded) {
    // An index of another model would end up in collapsed_ and recount an unrelated date.
    if (!index.isValid() || index.model() != model()) return;
    const bool now = !collapsed(index);
    if (now == expanded) return;
    if (expanded)
        collapsed_.removeIf([&](const QPersistentModelIndex& c) { return c == index; });
    else
        collapsed_.append(QPersistentModelIndex(index));
    // Only the date above the node is recounted. This comes before the current node is changed
    // below, as that may scroll and so look up rows.
    count_root(index);
    // The current node stays visible: a collapsed node takes it when it was below.
    const QModelIndex current = currentIndex();
    if (!expanded && current.isValid() && row_of(current) < 0) setCurrentIndex(index);
    contents_changed();
}

void statement_tree_view::expandAll() {
    if (collapsed_.isEmpty()) return;
    collapsed_.clear();
    count_all();
}

int statement_tree_view::rows_of_root(int root) const {
    const QAbstractItemModel* m = model();
    const QModelIndex date = m->index(root, 0);
    // Starts with the date's own row. A date with two categories of 3 and 4 lines has 1 + 2 + 3 +
    // 4 = 10 rows, 6 with the second category collapsed, and 1 when the date itself is. The cost
    // is one step per category, not per line.
    int rows = 1;
    if (collapsed(date)) return rows;
    const int categories = m->rowCount(date);
    rows += categories;
    for (int c = 0; c < categories; ++c) {
        const QModelIndex category = m->index(c, 0, date);
        if (!collapsed(category)) rows += m->rowCount(category);
    }
    return rows;
}

// The date of any node: its row among the dates.
void statement_tree_view::count_root(const QModelIndex& index) {
    QModelIndex date = index;
    while (date.parent().isValid()) date = date.parent();
    const int root = date.row();
    // An invalid index has row -1 and changes nothing. A date beyond the counted ones is passed
    // over too.
    if (root >= 0 && static_cast<std::size_t>(root) < root_rows_.size()) {
        root_rows_[static_cast<std::size_t>(root)] = rows_of_root(root);
        starts_dirty_ = true;
    }
}

void statement_tree_view::count_all() {
    root_rows_.clear();
    starts_dirty_ = true;
    if (const auto* tree_model = qobject_cast<const statement_tree_model*>(model())) {
        // Straight from the tree's counts; only dates holding a collapsed node are counted here.
        tree_model->expanded_rows(root_rows_);
        // Two collapsed nodes under one date count it twice with the same result, as rows_of_root
        // looks at the whole date.
        for (const QPersistentModelIndex& c : collapsed_) {
            if (!c.isValid()) continue;
            QModelIndex date = c;
            while (date.parent().isValid()) date = date.parent();
            root_rows_[static_cast<std::size_t>(date.row())] = rows_of_root(date.row());
        }
    } else if (model()) {
        // Any other model is counted date by date through the general interface.
        const int roots = model()->rowCount();
        root_rows_.resize(static_cast<std::size_t>(roots));
        for (int r = 0; r < roots; ++r) root_rows_[static_cast<std::size_t>(r)] = rows_of_root(r);
    }
    contents_changed();
}

void statement_tree_view::contents_changed() {
    updateGeometries();
    viewport()->update();
}

void statement_tree_view::ensure_starts() const {
    if (!starts_dirty_) return;
    // One entry more than there are dates, so that the total has a place and back() is valid, and
    // 0, even for an empty tree. Dates of 10, 6 and 1 rows give 0, 10, 16, 17.
    starts_.resize(root_rows_.size() + 1);
    std::int64_t row = 0;
    for (std::size_t r = 0; r < root_rows_.size(); ++r) {
        starts_[r] = row;
        row += root_rows_[r];
    }
    starts_.back() = row;
    // Cleared only here, so several changes in a row cost one summing, at the next lookup.
    starts_dirty_ = false;
}

std::int64_t statement_tree_view::visible_rows() const {
    ensure_starts();
    return starts_.back();
}

QModelIndex statement_tree_view::index_at_row(std::int64_t row) const {
    if (!model() || row < 0 || row >= visible_rows()) return {};
    // Finds the first date starting after the row; the one before it holds the row. The total at
    // the end is left out of the search. With starts 0, 10, 16, 17, row 12 stops at 16, so the
    // root is 1 and the offset 2.
    const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, row);
    const int root = static_cast<int>(after - starts_.begin()) - 1;
    std::int64_t offset = row - starts_[static_cast<std::size_t>(root)];
    const QAbstractItemModel* m = model();
    const QModelIndex date = m->index(root, 0);
    // A collapsed date has one row, so its offset is 0 and its categories are never walked.
    if (offset == 0) return date;
    --offset;
    const int categories = m->rowCount(date);
    // Each category takes its own row off the offset, then its lines if it is open. With offset 2
    // in a date whose first category has 2 lines, the date and that category use up both, and 0 is
    // left: its first line.
    for (int c = 0; c < categories; ++c) {
        const QModelIndex category = m->index(c, 0, date);
        if (offset == 0) return category;
        --offset;
        if (collapsed(category)) continue;
        const int leaves = m->rowCount(category);
        if (offset < leaves) return m->index(static_cast<int>(offset), 0, category);
        offset -= leaves;
    }
    return {};
}

int statement_tree_view::level_of(const QModelIndex& index) {
    int level = 0;
    for (QModelIndex at = index.parent(); at.isValid(); at = at.parent()) ++level;
    return level;
}

std::int64_t statement_tree_view::row_of(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model()) return -1;
    ensure_starts();
    const QAbstractItemModel* m = model();
    switch (level_of(index)) {
    case 0:
        // A date the model has but the counts do not yet include has no row, rather than a read
        // past the end.
        if (static_cast<std::size_t>(index.row()) >= root_rows_.size()) return -1;
        return starts_[static_cast<std::size_t>(index.row())];
    case 1: {
        const QModelIndex date = index.parent();
        const std::int64_t above = row_of(date);
        if (above < 0 || collapsed(date)) return -1;
        // The row after the date, plus what the categories before this one take up. If the date is
        // at row 10 and its first category has 2 open lines, the second category is at 11 + 1 + 2
        // = 14.
        std::int64_t row = above + 1;
        for (int c = 0; c < index.row(); ++c) {
            const QModelIndex category = m->index(c, 0, date);
            row += 1 + (collapsed(category) ? 0 : m->rowCount(category));
        }
        return row;
    }
    case 2: {
        const QModelIndex category = index.parent();
        const std::int64_t above = row_of(category);
        // A negative row above passes down, so a line under an open category of a collapsed date
        // has no row either.
        if (above < 0 || collapsed(category)) return -1;
        return above + 1 + index.row();
    }
    default: return -1;
    }
}

int statement_tree_view::row_height() const {
    // Measured once and kept until changeEvent sets it back to 0. Every row has this one height,
    // which lets positions be worked out by multiplying and dividing; a delegate's differing hint
    // for a single node is not asked for.
    if (row_height_ <= 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.text = QStringLiteral("Ag");
        row_height_ = std::max(fontMetrics().height() + 4, itemDelegate()->sizeHint(option, QModelIndex()).height());
    }
    return row_height_;
}

std::int64_t statement_tree_view::first_row() const { return verticalScrollBar()->value(); }

// Whole rows only, and at least 1 even when the viewport is lower than a row.
int statement_tree_view::rows_on_screen() const { return std::max(1, viewport()->height() / row_height()); }

// ---------------------------------------------------------------- the model's changes

void statement_tree_view::reset() {
    // The old collapsed nodes mean nothing after a reset, so everything starts expanded and the
    // widest row is sought anew.
    QAbstractItemView::reset();
    collapsed_.clear();
    widest_ = 0;
    count_all();
}

void statement_tree_view::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (model()) {
        if (!parent.isValid()) {
            // The new dates get places first, which shifts the counts of the later ones, and are
            // then counted from the model, which already holds them.
            root_rows_.insert(root_rows_.begin() + start, static_cast<std::size_t>(end - start + 1), 0);
            for (int r = start; r <= end; ++r) root_rows_[static_cast<std::size_t>(r)] = rows_of_root(r);
            starts_dirty_ = true;
        } else {
            count_root(parent);
        }
        contents_changed();
    }
    // Called after the recount, so that a position the base class asks for comes from the new
    // counts.
    QAbstractItemView::rowsInserted(parent, start, end);
}

void statement_tree_view::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The counts stay as they are here, since the rows are still in the model; rows_removed takes
    // them off afterwards.
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void statement_tree_view::rows_removed(const QModelIndex& parent, int start, int end) {
    // The removed nodes, and nodes below them, have turned invalid by now. Left in the list, they
    // would only lengthen each search.
    collapsed_.removeIf([](const QPersistentModelIndex& c) { return !c.isValid(); });
    if (!parent.isValid()) {
        // end is the last removed row itself, hence the + 1.
        root_rows_.erase(root_rows_.begin() + start, root_rows_.begin() + end + 1);
        starts_dirty_ = true;
    } else {
        count_root(parent);
    }
    contents_changed();
}

void statement_tree_view::rows_moved(const QModelIndex& parent, int start, int end, const QModelIndex& destination,
                                     int row) {
    if (!parent.isValid() && !destination.isValid()) {
        // Dates moved among the dates: their counts go with them.
        const auto first = root_rows_.begin() + start;
        const auto last = root_rows_.begin() + end + 1;
        // row is the place in front of which the dates land, numbered as before the move. With
        // counts 5, 2, 7, 4, moving date 1 to row 3 gives 5, 7, 2, 4; moving date 3 to row 1 gives
        // 5, 4, 2, 7.
        if (row < start)
            std::rotate(root_rows_.begin() + row, first, last);
        else
            std::rotate(first, last, root_rows_.begin() + row);
        starts_dirty_ = true;
    } else {
        if (parent.isValid()) count_root(parent);
        if (destination.isValid()) count_root(destination);
        // A move between the top level and a lower one changes the number of dates, so the places
        // in root_rows_ no longer fit.
        if (!parent.isValid() || !destination.isValid()) count_all();
    }
    contents_changed();
}

// A new layout may reorder dates in any way, without saying how, so no count can be kept.
void statement_tree_view::layout_changed() { count_all(); }

void statement_tree_view::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                      const QList<int>& roles) {
    // For a range the base class unites the rectangles of all its rows, one visualRect each:
    // seconds for the dates of a million lines. There is no editor to update; what is on screen
    // is drawn again.
    if (top_left == bottom_right) QAbstractItemView::dataChanged(top_left, bottom_right, roles);
    viewport()->update();
}

// ---------------------------------------------------------------- geometry

void statement_tree_view::updateGeometries() {
    const std::int64_t rows = visible_rows();
    const int page = rows_on_screen();
    // The last value puts the last row at the bottom of the page: 17 rows with 5 on screen scroll
    // from 0 to 12.
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<std::int64_t>(0, rows - page)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, widest_ - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    QAbstractItemView::updateGeometries();
}

// The whole viewport is repainted instead of its pixels being shifted: the vertical distance
// passed in is in rows.
void statement_tree_view::scrollContentsBy(int, int) { viewport()->update(); }

int statement_tree_view::horizontalOffset() const { return horizontalScrollBar()->value(); }

int statement_tree_view::verticalOffset() const { return verticalScrollBar()->value() * row_height(); }

QRect statement_tree_view::visualRect(const QModelIndex& index) const {
    const std::int64_t row = row_of(index);
    // A node below a collapsed one has an empty rectangle. One scrolled out of sight still gets
    // its place outside the viewport.
    if (row < 0) return {};
    // One indentation beyond the node's level, leaving room for the sign that branch_rect places.
    // With an indentation of 19 a line, at level 2, starts at 57. paintEvent works out the same
    // rectangle, so the two must change together.
    const int x = (level_of(index) + 1) * indentation_ - horizontalOffset();
    const int y = static_cast<int>((row - first_row()) * row_height());
    const int text = fontMetrics().horizontalAdvance(model()->data(index).toString()) + 8;
    return {x, y, std::max(text, viewport()->width() - x), row_height()};
}

QRect statement_tree_view::branch_rect(const QModelIndex& index, std::int64_t row) const {
    const int x = level_of(index) * indentation_ - horizontalOffset();
    return {x, static_cast<int>((row - first_row()) * row_height()), indentation_, row_height()};
}

QModelIndex statement_tree_view::indexAt(const QPoint& point) const {
    // Division rounds toward zero, so a point just above the viewport would otherwise hit the
    // first row. x is not looked at: the whole width of a row belongs to its node.
    if (point.y() < 0) return {};
    return index_at_row(first_row() + point.y() / row_height());
}

void statement_tree_view::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model()) return;
    // The nodes above it open, as in any tree view.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        if (collapsed(above)) setExpanded(above, true);
    // Looked up after the nodes above are opened, since a hidden node has no row and opening
    // shifts rows.
    const std::int64_t row = row_of(index);
    if (row < 0) return;
    const int page = rows_on_screen();
    std::int64_t first = first_row();
    switch (hint) {
    case PositionAtTop: first = row; break;
    case PositionAtBottom: first = row - page + 1; break;
    case PositionAtCenter: first = row - page / 2; break;
    // Scrolls as little as possible. With 5 rows on screen from row 3, row 10 gives a first row of
    // 6, so that it becomes the last one shown.
    case EnsureVisible:
        if (row < first)
            first = row;
        else if (row >= first + page)
            first = row - page + 1;
        break;
    }
    verticalScrollBar()->setValue(static_cast<int>(std::max<std::int64_t>(0, first)));
}

QModelIndex statement_tree_view::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const QModelIndex current = currentIndex();
    const std::int64_t row = row_of(current);
    // Without a current node in sight, any key goes to the first row, or nowhere in an empty tree.
    // Past this point there is at least one row, so the clamp below has a valid range.
    if (row < 0) return index_at_row(0);
    const std::int64_t last = visible_rows() - 1;
    const auto at = [&](std::int64_t r) { return index_at_row(std::clamp<std::int64_t>(r, 0, last)); };
    switch (action) {
    case MoveUp:
    case MovePrevious: return at(row - 1);
    case MoveDown:
    case MoveNext: return at(row + 1);
    // One row of the old page stays in view: with 5 rows on screen, page down from row 10 goes to
    // 14.
    case MovePageUp: return at(row - rows_on_screen() + 1);
    case MovePageDown: return at(row + rows_on_screen() - 1);
    case MoveHome: return at(0);
    case MoveEnd: return at(last);
    case MoveLeft:
        // The first press closes an open node and stays on it, the next goes to its parent. Right
        // mirrors this: open first, then on to the first child.
        if (isExpanded(current)) {
            setExpanded(current, false);
            return current;
        }
        return current.parent().isValid() ? current.parent() : current;
    case MoveRight:
        if (model()->hasChildren(current)) {
            if (!isExpanded(current)) {
                setExpanded(current, true);
                return current;
            }
            return model()->index(0, 0, current);
        }
        return current;
    }
    return current;
}

void statement_tree_view::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel()) return;
    const QRect r = rect.normalized();
    const std::int64_t rows = visible_rows();
    if (rows == 0) return;
    // Only the vertical extent counts, as whole rows are selected. Both ends are held within the
    // existing rows.
    const std::int64_t top = std::clamp<std::int64_t>(first_row() + r.top() / row_height(), 0, rows - 1);
    const std::int64_t bottom = std::clamp<std::int64_t>(first_row() + r.bottom() / row_height(), 0, rows - 1);
    // Rows one after another under one parent make one range.
    QItemSelection selection;
    QModelIndex range_start;
    QModelIndex range_end;
    for (std::int64_t row = top; row <= bottom; ++row) {
        const QModelIndex index = index_at_row(row);
        // Range ends must share a parent, so a change of level starts a new range. A category, its
        // two lines and the next category make three ranges.
        if (range_end.isValid() && index.parent() == range_end.parent() && index.row() == range_end.row() + 1) {
            range_end = index;
            continue;
        }
        if (range_start.isValid()) selection.select(range_start, range_end);
        range_start = range_end = index;
    }
    if (range_start.isValid()) selection.select(range_start, range_end);
    selectionModel()->select(selection, command);
}

QRegion statement_tree_view::visualRegionForSelection(const QItemSelection& selection) const {
    // Names the whole viewport rather than uniting a rectangle per selected row, which would grow
    // with the selection; painting costs only the rows on screen anyway.
    return selection.isEmpty() ? QRegion() : QRegion(viewport()->rect());
}

// ---------------------------------------------------------------- painting and the mouse

void statement_tree_view::paintEvent(QPaintEvent*) {
    if (!model()) return;
    QPainter painter(viewport());
    const std::int64_t first = first_row();
    // One row more than fits whole, for the one cut off at the bottom edge.
    const std::int64_t end = std::min(visible_rows(), first + rows_on_screen() + 1);
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selected = selectionModel();
    int widest = widest_;
    for (std::int64_t row = first; row < end; ++row) {
        const QModelIndex index = index_at_row(row);
        if (!index.isValid()) break;
        const int level = level_of(index);
        const int y = static_cast<int>((row - first) * row_height());
        if (model()->hasChildren(index)) {
            QStyleOption branch;
            branch.initFrom(this);
            branch.rect = branch_rect(index, row);
            branch.state = QStyle::State_Item | QStyle::State_Children;
            if (!collapsed(index)) branch.state |= QStyle::State_Open;
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
        }
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int x = (level + 1) * indentation_ - horizontalOffset();
        const int text_width = option.fontMetrics.horizontalAdvance(model()->data(index).toString()) + 8;
        // Measured without the scroll offset, so that scrolling sideways does not change the width
        // found.
        widest = std::max(widest, (level + 1) * indentation_ + text_width);
        option.rect = QRect(x, y, std::max(text_width, viewport()->width() - x), row_height());
        if (selected && selected->isSelected(index)) option.state |= QStyle::State_Selected;
        if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    // A row's width is known only once it is painted, so the horizontal range grows as wider rows
    // come into sight. Painting never shrinks it; reset and changeEvent start it over.
    if (widest != widest_) {
        widest_ = widest;
        horizontalScrollBar()->setRange(0, std::max(0, widest_ - viewport()->width()));
    }
}

void statement_tree_view::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // A click on the sign opens or closes the node and ends here, so the base class does not
    // select the row. Passing collapsed(index) as the wanted state makes it a toggle.
    if (index.isValid() && event->button() == Qt::LeftButton && model()->hasChildren(index) &&
        branch_rect(index, row_of(index)).contains(at)) {
        setExpanded(index, collapsed(index));
        event->accept();
        return;
    }
    // A right click on a selected row keeps the selection for the pop-up that follows.
    if (index.isValid() && event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier &&
        selectionModel()->isSelected(index)) {
        // Moves the current node only. Passing the press on could reduce a selection of several
        // rows to this one.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        event->accept();
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void statement_tree_view::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Anywhere on the row counts, as indexAt ignores x. A line has no children and goes straight
    // to the base class, which also gets the event for the others.
    if (index.isValid() && event->button() == Qt::LeftButton && model()->hasChildren(index))
        setExpanded(index, collapsed(index));
    QAbstractItemView::mouseDoubleClickEvent(event);
}

void statement_tree_view::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Both values were measured with the old font or style. 0 makes row_height measure again,
        // which contents_changed already needs for the scroll range.
        row_height_ = 0;
        widest_ = 0;
        contents_changed();
    }
    QAbstractItemView::changeEvent(event);
}

}  // namespace lumvex::ui
