/*
 * Builds the coloured band at the top of a window and the clickable label that can sit in it. The
 * strip's constructor does nearly all the work: it colours the frame through its palette, lays out
 * title, hint and corner row in a grid, and hands the same colour to a picture painted from fixed
 * coordinates. Later calls only add corner widgets or read the texts back. The link label wraps an
 * ordinary label and turns a mouse release into its signal.
 */
#include "ui/header_strip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumvex::ui {
namespace {

// A small drawing that tells the windows apart; painted, so nothing is taken from elsewhere.
class picture_widget : public QWidget {
public:
    picture_widget(header_picture kind, QColor base, QWidget* parent) : QWidget(parent), kind_(kind), base_(base) {
        setFixedSize(64, 56);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Outline and fill are both derived from the strip's colour, so the picture follows
        // whatever colour a window passes in.
        const QColor ink = base_.darker(190);
        const QColor fill = base_.lighter(135);
        p.setPen(QPen(ink, 2));
        p.setBrush(fill);
        switch (kind_) {
        case header_picture::statement: {
            p.drawRoundedRect(QRectF(14, 6, 34, 44), 3, 3);
            for (int i = 0; i < 5; ++i) p.drawLine(QPointF(20, 15 + i * 7), QPointF(42 - (i % 2) * 8, 15 + i * 7));
            break;
        }
        case header_picture::advisor: {
            p.drawEllipse(QRectF(12, 4, 36, 36));
            p.drawRect(QRectF(23, 40, 14, 8));
            p.drawLine(QPointF(30, 14), QPointF(30, 28));
            p.drawPoint(QPointF(30, 33));
            break;
        }
        case header_picture::chart: {
            p.drawLine(QPointF(10, 50), QPointF(56, 50));
            p.drawLine(QPointF(10, 50), QPointF(10, 6));
            // Each bar's top and height add up to 50, the y of the axis (30 + 20, 20 + 30, 12 +
            // 38), so change both together.
            p.drawRect(QRectF(16, 30, 8, 20));
            p.drawRect(QRectF(28, 20, 8, 30));
            p.drawRect(QRectF(40, 12, 8, 38));
            break;
        }
        case header_picture::settings: {
            p.drawEllipse(QRectF(14, 10, 36, 36));
            // The inner circle shares the centre (32, 28) and takes the band's colour, so it looks
            // like a hole.
            p.setBrush(base_);
            p.drawEllipse(QRectF(25, 21, 14, 14));
            break;
        }
        case header_picture::calibration: {
            p.drawRect(QRectF(8, 10, 48, 36));
            // Lines at x 20, 32, 44 and y 22, 34 cut the 48 by 36 frame into 12-pixel cells, four
            // across and three down.
            for (int x = 20; x < 56; x += 12) p.drawLine(QPointF(x, 10), QPointF(x, 46));
            for (int y = 22; y < 46; y += 12) p.drawLine(QPointF(8, y), QPointF(56, y));
            break;
        }
        case header_picture::editor: {
            QPainterPath pen;
            pen.moveTo(16, 46);
            pen.lineTo(20, 34);
            pen.lineTo(44, 10);
            pen.lineTo(52, 18);
            pen.lineTo(28, 42);
            pen.closeSubpath();
            p.drawPath(pen);
            break;
        }
        }
    }

private:
    header_picture kind_;
    QColor base_;
};

}  // namespace

header_strip::header_strip(const QString& title, const QString& hint, const QColor& colour, header_picture picture,
                           QWidget* parent)
    : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedHeight(64);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    // The title with the corner widgets at its right, the hint below both across the whole width
    // (so that links at the corner never squeeze it), and the picture at the right end.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    title_ = new QLabel(title, this);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSize(10);
    title_->setFont(bold);
    hint_ = new QLabel(hint, this);
    QFont small = hint_->font();
    small.setPointSize(8);
    hint_->setFont(small);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    corner_ = new QHBoxLayout;
    corner_->setSpacing(12);
    grid->addWidget(title_, 0, 0);
    grid->addLayout(corner_, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(hint_, 1, 0, 1, 2);
    // Spare height goes to the hint's row and spare width to the title's column, which keeps the
    // corner widgets next to the picture.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(new picture_widget(picture, colour, this), 0, 2, 2, 1);
}

// The row is part of the strip's grid, so the widget becomes the strip's child; later ones land
// right of earlier ones.
void header_strip::add_corner_widget(QWidget* widget) { corner_->addWidget(widget); }
QString header_strip::title() const { return title_->text(); }
QString header_strip::hint() const { return hint_->text(); }

link_label::link_label(const QString& caption, QWidget* parent) : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(caption, this);
    QFont f = label_->font();
    f.setUnderline(true);
    label_->setFont(f);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label_->setPalette(pal);
    layout->addWidget(label_);
    setCursor(Qt::PointingHandCursor);
}

QString link_label::text() const { return label_->text(); }

void link_label::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the frame is no click. The base handler runs after the signal, so a
    // directly called slot must not delete this label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace lumvex::ui
