#pragma once
// The view of the statement tree (dates, their categories, their lines): every node starts
// expanded, yet the view keeps no item and no persistent index per node and lays out nothing but
// the rows on screen. It keeps one row count per date and the few nodes the user collapsed; a
// change of the model costs the rows of the dates it touches, so an edit stays quick however long
// the statement is. Selection, the current node, keys, the mouse and tooltips are those of any
// item view.

#include <QAbstractItemView>
#include <QList>
#include <QPersistentModelIndex>
#include <cstdint>
#include <vector>

namespace lumvex::ui {

class statement_tree_view : public QAbstractItemView {
    Q_OBJECT
public:
    explicit statement_tree_view(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // What the view shows of its model beyond the model's own state: the collapsed nodes and how
    // far it is scrolled.
    struct shown_state {
        QList<QPersistentModelIndex> collapsed;
        int scrolled = 0;
    };
    [[nodiscard]] shown_state state() const;
    // Shows another model with a selection (of that model) that its owner keeps, as the view
    // showed it before: a model can be set aside and come back with its nodes open and closed and
    // its selection as they were, and as they followed its changes in between.
    void show_model(QAbstractItemModel* model, QItemSelectionModel* selection, const shown_state& state);

    [[nodiscard]] int indentation() const { return indentation_; }
    void setIndentation(int pixels);
    [[nodiscard]] bool isExpanded(const QModelIndex& index) const;
    void setExpanded(const QModelIndex& index, bool expanded);
    // Expands every node (forgets what was collapsed).
    void expandAll();
    // Rows shown, expanded nodes' children counted.
    [[nodiscard]] std::int64_t visible_rows() const;
    [[nodiscard]] int row_height() const;
    // The node shown at a row (counted from the top of the whole tree), and the row of a node:
    // -1 when a node above it is collapsed.
    [[nodiscard]] QModelIndex index_at_row(std::int64_t row) const;
    [[nodiscard]] std::int64_t row_of(const QModelIndex& index) const;

    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;

private:
    void rows_removed(const QModelIndex& parent, int start, int end);
    void rows_moved(const QModelIndex& parent, int start, int end, const QModelIndex& destination, int row);
    void layout_changed();
    // Rows of the date at that row: itself and what of it is expanded.
    [[nodiscard]] int rows_of_root(int root) const;
    void count_root(const QModelIndex& index);
    void count_all();
    void contents_changed();
    void ensure_starts() const;
    [[nodiscard]] static int level_of(const QModelIndex& index);
    [[nodiscard]] std::int64_t first_row() const;
    [[nodiscard]] int rows_on_screen() const;
    // Where the expand/collapse sign of a node lies, in viewport coordinates.
    [[nodiscard]] QRect branch_rect(const QModelIndex& index, std::int64_t row) const;
    [[nodiscard]] bool collapsed(const QModelIndex& index) const;

    int indentation_ = 19;
    mutable int row_height_ = 0;
    int widest_ = 0;  // the widest row painted so far, for the horizontal scroll bar
    std::vector<int> root_rows_;
    mutable std::vector<std::int64_t> starts_;  // first row of each date, and the total at the end
    mutable bool starts_dirty_ = true;
    QList<QPersistentModelIndex> collapsed_;
};

}  // namespace lumvex::ui
