#pragma once
// The 64-pixel header strip that tops every window: a coloured band with a single-line border, a
// bold title, a hint below it, optional widgets at the top right and a small painted picture at
// its right end.

#include <QColor>
#include <QFrame>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace lumvex::ui {

enum class header_picture { statement, advisor, chart, settings, calibration, editor };

class header_strip : public QFrame {
    Q_OBJECT
public:
    header_strip(const QString& title, const QString& hint, const QColor& colour, header_picture picture,
                 QWidget* parent = nullptr);
    // Puts a widget (a link label, say) at the top right, left of the picture.
    void add_corner_widget(QWidget* widget);
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString hint() const;

private:
    QLabel* title_;
    QLabel* hint_;
    QHBoxLayout* corner_;
};

// A blue, underlined label with a hand cursor that emits clicked() (the link labels).
class link_label : public QFrame {
    Q_OBJECT
public:
    explicit link_label(const QString& caption, QWidget* parent = nullptr);
    [[nodiscard]] QString text() const;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label_;
};

}  // namespace lumvex::ui
