#pragma once
// What the statement utilities write into: a chart and a text box. The window implements them on
// Qt; the core ships recording ones for tests and command-line tools.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumvex {

struct colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const colour&, const colour&) = default;
};
inline constexpr colour blue_colour{0, 0, 255};
inline constexpr colour green_colour{0, 128, 0};

enum class series_kind { bar, line };

class chart_series {
public:
    virtual ~chart_series() = default;
    [[nodiscard]] virtual series_kind kind() const = 0;
    virtual void clear() = 0;
    virtual void add_point(double value, std::string_view label, colour point_colour) = 0;
    // Optional: called once after a render has added all its points.
    virtual void end_update() {}
};

class chart_port {
public:
    virtual ~chart_port() = default;
    // The first active series, or none.
    [[nodiscard]] virtual chart_series* first_active_series() = 0;
    // Creates a series of the kind with the chart's defaults and attaches it; the chart owns it.
    virtual chart_series* add_series(series_kind kind) = 0;
    // The first series; none when there is none.
    [[nodiscard]] virtual chart_series* first_series() = 0;
};

class text_port {
public:
    virtual ~text_port() = default;
    virtual void clear() = 0;
    virtual void append_line(std::string_view line) = 0;
    [[nodiscard]] virtual std::vector<std::string> lines() const = 0;
    // Optional: called once after a render has appended all its lines.
    virtual void end_update() {}
};

struct recorded_point {
    double value;
    std::string label;
    colour point_colour;
};

class recording_series : public chart_series {
public:
    explicit recording_series(series_kind kind) : kind_(kind) {}
    [[nodiscard]] series_kind kind() const override { return kind_; }
    void clear() override { points.clear(); }
    void add_point(double value, std::string_view label, colour point_colour) override {
        points.push_back({value, std::string(label), point_colour});
    }
    std::vector<recorded_point> points;

private:
    series_kind kind_;
};

class recording_chart : public chart_port {
public:
    [[nodiscard]] chart_series* first_active_series() override {
        return series.empty() ? nullptr : series.front().get();
    }
    chart_series* add_series(series_kind kind) override {
        series.push_back(std::make_unique<recording_series>(kind));
        return series.back().get();
    }
    [[nodiscard]] chart_series* first_series() override { return first_active_series(); }
    [[nodiscard]] recording_series* first() const { return series.empty() ? nullptr : series.front().get(); }
    std::vector<std::unique_ptr<recording_series>> series;
};

class recording_text : public text_port {
public:
    void clear() override { lines_.clear(); }
    void append_line(std::string_view line) override { lines_.emplace_back(line); }
    [[nodiscard]] std::vector<std::string> lines() const override { return lines_; }
    [[nodiscard]] const std::vector<std::string>& recorded() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace lumvex
