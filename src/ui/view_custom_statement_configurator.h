#pragma once
// The "Custom Statement Configurator" window: a sample file cut into lines and fields, the eleven
// calibration boxes, the samples they give, and Ok storing the calibration. Shown modally by the
// main window; keeps its file name, table and boxes between showings.

#include <QDialog>
#include <QString>

#include "statement/calibration_samples.h"
#include "ui/user_dialogs.h"

class QKeyEvent;
class QLineEdit;
class QShowEvent;
class QTableWidget;

namespace lumvex::ui {

class header_strip;

class Tform_custom_statement_configurator : public QDialog {
    Q_OBJECT
public:
    explicit Tform_custom_statement_configurator(user_dialogs& dialogs, QWidget* parent = nullptr);

    // The sample table addressed as (column, row) from (0, 0): row 0 and column 0 are the headers
    // (the corner blank, the field numbers, the row labels); field c of line n is at (c + 1, n + 1).
    // A cell outside the table reads as empty.
    [[nodiscard]] QString cell(int col, int row) const;
    [[nodiscard]] int row_count() const;
    [[nodiscard]] int column_count() const;

public slots:
    void FormShow();
    void btn_browseClick();
    void btn_viewClick();
    // Every row r from 1 on shows r - 1, except row k + 1.
    void label_rows(int k);
    void update_samples();
    void btn_okClick();

    void line_startChange() { update_samples(); }
    void line_endChange() { update_samples(); }
    void date_columnChange() { update_samples(); }
    void amount_columnChange() { update_samples(); }
    void year_startChange() { update_samples(); }
    void month_startChange() { update_samples(); }
    void day_startChange() { update_samples(); }
    void description_1Change() { update_samples(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] calibration_boxes box_texts() const;
    [[nodiscard]] calibration_samples sample_texts() const;
    void set_row_label(int row, const QString& text);

    user_dialogs& dialogs_;
    header_strip* header_ = nullptr;
    QLineEdit* filename_ = nullptr;
    QTableWidget* statement_sample_ = nullptr;
    QLineEdit* line_start_ = nullptr;
    QLineEdit* line_end_ = nullptr;
    QLineEdit* date_column_ = nullptr;
    QLineEdit* amount_column_ = nullptr;
    QLineEdit* year_start_ = nullptr;
    QLineEdit* year_end_ = nullptr;
    QLineEdit* month_start_ = nullptr;
    QLineEdit* month_end_ = nullptr;
    QLineEdit* day_start_ = nullptr;
    QLineEdit* day_end_ = nullptr;
    QLineEdit* description_[5] = {};
    QLineEdit* amount_sample_ = nullptr;
    QLineEdit* date_sample_ = nullptr;
    QLineEdit* year_sample_ = nullptr;
    QLineEdit* month_sample_ = nullptr;
    QLineEdit* day_sample_ = nullptr;
    QLineEdit* description_sample_ = nullptr;
    sample_table table_;  // the lines of the file last viewed, as the table shows them
    calibration shown_;   // the calibration the boxes were filled from, with its reading options
};

}  // namespace lumvex::ui
