/*
 * Collects chart points and text lines and hands them to Qt in one step. A qt_chart_port creates
 * series wrappers, each of which adds its Qt series to the chart and shares or creates the axes it
 * needs. Points go from pending_ to shown_ in end_update() and on to apply() of the bar or line
 * series, which leaves equal values, labels and ranges alone. The text port joins its lines in the
 * same deferred way. The chart must outlive the port, because the wrappers keep plain pointers to
 * series the chart owns.
 */
#include "ui/qt_ports.h"

#include "ui/view_main_layout.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "platform/convert.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

QColor to_qcolor(colour c) { return QColor(c.red, c.green, c.blue); }

// Gives the first axis of this type in one direction, or null. The direction matters:
// QCategoryAxis derives from QValueAxis, so a search for a value axis by type alone could return
// the category axis at the bottom.
template <class Axis>
Axis* find_axis(QChart* chart, Qt::Orientation orientation) {
    for (QAbstractAxis* axis : chart->axes(orientation))
        if (auto* typed = qobject_cast<Axis*>(axis)) return typed;
    return nullptr;
}

// Reuses a fitting axis before it makes one, so that several series on a chart share their axes.
// The chart takes ownership of a new axis in addAxis().
template <class Axis>
Axis* axis_for(QChart* chart, Qt::Alignment alignment) {
    const Qt::Orientation orientation = (alignment & (Qt::AlignLeft | Qt::AlignRight)) ? Qt::Vertical : Qt::Horizontal;
    if (Axis* axis = find_axis<Axis>(chart, orientation)) return axis;
    auto* axis = new Axis;
    chart->addAxis(axis, alignment);
    return axis;
}

// A value axis that spans the values and 0, with round tick values. Every change makes Qt lay
// the chart out again, so an unchanged range is left alone.
void fit_value_axis(QValueAxis* axis, const std::vector<qt_series::point>& points) {
    // Starting both ends at 0 keeps 0 in the range: values 12 and 40 give 0 to 40, and -5 and -3
    // give -5 to 0.
    double lo = 0;
    double hi = 0;
    for (const auto& p : points) {
        lo = std::min(lo, p.value);
        hi = std::max(hi, p.value);
    }
    // With no points, or only zeros, the span would be empty; it becomes 0 to 1, and the labels
    // then show two decimals.
    if (hi - lo < 1e-9) hi = lo + 1;
    const QString format = hi - lo >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.2f");
    if (axis->labelFormat() != format) axis->setLabelFormat(format);
    // The rounding is done on a scratch axis, so that the shown axis can be compared with the
    // outcome before it is touched.
    QValueAxis nice;
    nice.setRange(lo, hi);
    nice.applyNiceNumbers();
    if (axis->min() != nice.min() || axis->max() != nice.max() || axis->tickCount() != nice.tickCount()) {
        axis->setRange(nice.min(), nice.max());
        axis->setTickCount(nice.tickCount());
    }
}

QString tip_text(const qt_series::point& p) { return p.label + QStringLiteral(": ") + to_qt(format_fixed2(p.value)); }

// Bars with a colour of their own each: Qt gives a bar set one colour, so the series stacks one
// set per colour, each holding its own bars and 0 at the others' places.
class qt_bar_series final : public qt_series {
public:
    // The series must be in the chart before the axes are attached, since Qt attaches an axis only
    // to a series of the same chart.
    explicit qt_bar_series(QChart* chart) : series_(new QStackedBarSeries) {
        series_->setBarWidth(0.6);
        chart->addSeries(series_);
        categories_ = axis_for<QBarCategoryAxis>(chart, Qt::AlignBottom);
        values_ = axis_for<QValueAxis>(chart, Qt::AlignLeft);
        series_->attachAxis(categories_);
        series_->attachAxis(values_);
    }
    // The bar sets live on in the chart, while their hover handlers hold a pointer to this
    // wrapper; without the disconnect a later hover would call into a destroyed object.
    ~qt_bar_series() override {
        for (QBarSet* set : series_->barSets()) QObject::disconnect(set, &QBarSet::hovered, nullptr, nullptr);
    }
    [[nodiscard]] series_kind kind() const override { return series_kind::bar; }
    [[nodiscard]] QAbstractSeries* qt() const override { return series_; }

protected:
    // Builds one bar set per distinct colour, each as long as the points. Points red 5, blue 3,
    // red 2 give the red set 5, 0, 2 and the blue set 0, 3, 0, so at each place only one set adds
    // height. Sets already in the series are matched by colour and reused.
    void apply(const std::vector<point>& points) override {
        QStringList labels;
        labels.reserve(static_cast<qsizetype>(points.size()));
        std::vector<QColor> colours;
        for (const auto& p : points) {
            // A long name is cut below its bar; the bar's tip shows it whole.
            labels << (p.label.size() > main_layout::budget_label_length
                           ? p.label.left(main_layout::budget_label_length - 1) + QChar(0x2026)
                           : p.label);
            if (std::find(colours.begin(), colours.end(), p.colour) == colours.end()) colours.push_back(p.colour);
        }
        // Starts as all present sets; each one matched to a colour leaves the list, and what
        // remains at the end has no points any more.
        QList<QBarSet*> unused = series_->barSets();
        for (const QColor& c : colours) {
            QBarSet* set = nullptr;
            for (QBarSet* candidate : unused)
                if (candidate->color() == c) {
                    set = candidate;
                    break;
                }
            if (set) {
                unused.removeOne(set);
            } else {
                set = new QBarSet(QString());
                set->setColor(c);
                set->setBorderColor(c);
                // Every set has a value at every place, so the index within the set is also the
                // index of the point. The bounds check covers a hover that arrives when fewer
                // points are shown.
                QObject::connect(set, &QBarSet::hovered, set, [this](bool status, int index) {
                    if (!status) {
                        QToolTip::hideText();
                    } else if (index >= 0 && static_cast<std::size_t>(index) < shown_points().size()) {
                        QToolTip::showText(QCursor::pos(), tip_text(shown_points()[static_cast<std::size_t>(index)]));
                    }
                });
                series_->append(set);
            }
            QList<qreal> values(static_cast<qsizetype>(points.size()), 0.0);
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].colour == c) values[static_cast<qsizetype>(i)] = points[i].value;
            if (set->count() == values.size()) {
                // Changing values in place only moves bars; a new count makes Qt build them anew.
                for (qsizetype i = 0; i < values.size(); ++i)
                    if (set->at(i) != values[i]) set->replace(i, values[i]);
            } else {
                if (set->count() > 0) set->remove(0, set->count());
                set->append(values);
            }
        }
        // Removing a set from the series also deletes it, so no pointer to it may be kept.
        for (QBarSet* set : unused) series_->remove(set);
        // Two long names can become equal once cut, so the labels are made unique after the
        // cutting and not before.
        labels = unique_labels(labels);
        if (categories_->categories() != labels) categories_->setCategories(labels);
        fit_value_axis(values_, points);
    }

private:
    QStackedBarSeries* series_;
    QBarCategoryAxis* categories_;
    QValueAxis* values_;
};

// A line whose points carry the labels of the bottom axis ("Month 1" to "Month 12").
class qt_line_series final : public qt_series {
public:
    explicit qt_line_series(QChart* chart) : series_(new QLineSeries) {
        series_->setPointsVisible(true);
        chart->addSeries(series_);
        labels_ = axis_for<QCategoryAxis>(chart, Qt::AlignBottom);
        labels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        values_ = axis_for<QValueAxis>(chart, Qt::AlignLeft);
        series_->attachAxis(labels_);
        series_->attachAxis(values_);
    }
    [[nodiscard]] series_kind kind() const override { return series_kind::line; }
    [[nodiscard]] QAbstractSeries* qt() const override { return series_; }

protected:
    // Places point i at x = i and gives it label i on the bottom axis. The whole line takes the
    // colour of the first point; with no points the pen stays as it was.
    void apply(const std::vector<point>& points) override {
        QList<QPointF> xy;
        QStringList labels;
        xy.reserve(static_cast<qsizetype>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            xy << QPointF(static_cast<qreal>(i), points[i].value);
            labels << points[i].label;
        }
        if (!points.empty()) {
            QPen pen(points.front().colour);
            pen.setWidth(2);
            series_->setPen(pen);
        }
        if (series_->points() != xy) series_->replace(xy);
        labels = unique_labels(labels);
        if (labels_->categoriesLabels() != labels) {
            // The old labels go first, because the axis takes new ones only with rising values and
            // refuses a label it already holds.
            for (const QString& old : labels_->categoriesLabels()) labels_->remove(old);
            labels_->setStartValue(-0.5);
            for (qsizetype i = 0; i < labels.size(); ++i) labels_->append(labels[i], static_cast<qreal>(i));
        }
        // Half a step is left free on both sides: 12 points at 0 to 11 give a range of -0.5 to
        // 11.5, and no points give -0.5 to 0.5.
        const qreal right = points.empty() ? 0.5 : static_cast<qreal>(points.size()) - 0.5;
        if (labels_->min() != -0.5 || labels_->max() != right) labels_->setRange(-0.5, right);
        fit_value_axis(values_, points);
    }

private:
    QLineSeries* series_;
    QCategoryAxis* labels_;
    QValueAxis* values_;
};

}  // namespace

// Keeps number and order, so label i still belongs to point i. Each clash adds one more space
// until the text is new: three times "Rent" gives "Rent" with none, one and two of them.
QStringList unique_labels(const QStringList& labels) {
    QStringList out;
    out.reserve(labels.size());
    QSet<QString> used;
    for (QString label : labels) {
        if (label.isNull()) label = QStringLiteral("");
        while (used.contains(label)) label += QChar(0x200B);
        used.insert(label);
        out << label;
    }
    return out;
}

// Empties only the collected points; the chart and shown_ keep the old ones until end_update().
void qt_series::clear() {
    pending_.clear();
    dirty_ = true;
}

void qt_series::add_point(double value, std::string_view label, colour point_colour) {
    pending_.push_back({value, to_qt(label), to_qcolor(point_colour)});
    dirty_ = true;
}

// Does nothing unless something was written since the last call. pending_ is copied and not
// emptied, so points added later without a clear() join the earlier ones.
void qt_series::end_update() {
    if (!dirty_) return;
    dirty_ = false;
    shown_ = pending_;
    apply(shown_);
}

qt_chart_port::qt_chart_port(QChart* chart) : chart_(chart) {}
qt_chart_port::~qt_chart_port() = default;

// The chart's own order decides which series is first, not the order in series_. Gives null when
// the chart is empty or its first series was not made by this port.
qt_series* qt_chart_port::first() const {
    const QList<QAbstractSeries*> all = chart_->series();
    if (all.isEmpty()) return nullptr;
    for (const auto& s : series_)
        if (s->qt() == all.front()) return s.get();
    return nullptr;
}

chart_series* qt_chart_port::first_active_series() { return first(); }
chart_series* qt_chart_port::first_series() { return first(); }

// Every kind other than bar becomes a line. The returned pointer stays valid when series_ grows,
// since only the owning pointers move; the port keeps ownership.
chart_series* qt_chart_port::add_series(series_kind kind) {
    if (kind == series_kind::bar)
        series_.push_back(std::make_unique<qt_bar_series>(chart_));
    else
        series_.push_back(std::make_unique<qt_line_series>(chart_));
    return series_.back().get();
}

void qt_chart_port::flush() {
    for (auto& s : series_) s->end_update();
}

void qt_text_port::clear() {
    lines_.clear();
    dirty_ = true;
}

void qt_text_port::append_line(std::string_view line) {
    lines_.emplace_back(line);
    dirty_ = true;
}

// Puts a line break between lines and none after the last: "a" and "bc" become four characters.
// Until this runs, lines() can already differ from what the box shows.
void qt_text_port::end_update() {
    if (!dirty_) return;
    dirty_ = false;
    std::string all;
    std::size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 1;
    all.reserve(size);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) all += '\n';
        all += lines_[i];
    }
    box_->setPlainText(to_qt(all));
}

}  // namespace lumvex::ui
