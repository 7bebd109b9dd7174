#pragma once
// The analysis output ports on Qt: a chart port on a QChart and a text port on the advice box.
// Both collect what a render writes and hand it to Qt once, in end_update(), so that a refresh
// lays the chart or the box out once and not once per point or line.

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "analysis/output_ports.h"

class QAbstractSeries;
class QChart;
class QPlainTextEdit;

namespace lumvex::ui {

// One series of a qt_chart_port; the chart owns the Qt series, the port owns this wrapper.
class qt_series : public chart_series {
public:
    struct point {
        double value;
        QString label;
        QColor colour;
    };

    void clear() override;
    void add_point(double value, std::string_view label, colour point_colour) override;
    void end_update() override;

    [[nodiscard]] virtual QAbstractSeries* qt() const = 0;
    // The points as they were last handed to Qt.
    [[nodiscard]] const std::vector<point>& shown_points() const { return shown_; }

protected:
    virtual void apply(const std::vector<point>& points) = 0;

private:
    std::vector<point> pending_;
    std::vector<point> shown_;
    bool dirty_ = false;
};

class qt_chart_port : public chart_port {
public:
    explicit qt_chart_port(QChart* chart);
    ~qt_chart_port() override;
    qt_chart_port(const qt_chart_port&) = delete;
    qt_chart_port& operator=(const qt_chart_port&) = delete;

    [[nodiscard]] chart_series* first_active_series() override;
    chart_series* add_series(series_kind kind) override;
    [[nodiscard]] chart_series* first_series() override;

    // Hands every pending change of every series to Qt (end_update of each).
    void flush();
    [[nodiscard]] QChart* chart() const { return chart_; }
    // The wrapper of the chart's first series, or none.
    [[nodiscard]] qt_series* first() const;

private:
    QChart* chart_;
    std::vector<std::unique_ptr<qt_series>> series_;
};

class qt_text_port : public text_port {
public:
    explicit qt_text_port(QPlainTextEdit* box) : box_(box) {}

    void clear() override;
    void append_line(std::string_view line) override;
    [[nodiscard]] std::vector<std::string> lines() const override { return lines_; }
    void end_update() override;
    void flush() { end_update(); }

private:
    QPlainTextEdit* box_;
    std::vector<std::string> lines_;
    bool dirty_ = false;
};

// Makes the labels unique for Qt's category axes, which drop a label they already hold: a repeated
// label gets zero-width spaces appended, so it looks the same but counts as new.
[[nodiscard]] QStringList unique_labels(const QStringList& labels);

}  // namespace lumvex::ui
