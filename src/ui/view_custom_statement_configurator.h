#pragma once
// The "Custom Statement Configurator" window: a sample file cut into lines and fields, the eleven
// calibration boxes, the samples they give, the reading options of bank exports, a preview of the
// lines the calibration makes from the whole file, and named profiles. Ok stores the chosen
// profile as the active calibration, with the profiles. Shown modally by the main window; keeps
// its file name, table and boxes between showings.

#include <QDialog>
#include <QString>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "statement/calibration_options.h"
#include "statement/calibration_samples.h"
#include "ui/user_dialogs.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QTableWidget;

namespace lumvex {
class program_settings;
}

namespace lumvex::ui {

class header_strip;

class Tform_custom_statement_configurator : public QDialog {
    Q_OBJECT
public:
    // The window shows the settings as they are held there and saves through them.
    Tform_custom_statement_configurator(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    // The sample table addressed as (column, row) from (0, 0): row 0 and column 0 are the headers
    // (the corner blank, the field numbers, the row labels); field c of line n is at (c + 1, n + 1).
    // A cell outside the table reads as empty.
    [[nodiscard]] QString cell(int col, int row) const;
    [[nodiscard]] int row_count() const;
    [[nodiscard]] int column_count() const;

    // The calibration that the boxes and options show now (a box that holds no whole number
    // keeps the value it had).
    [[nodiscard]] calibration shown_calibration() const;
    // The separator proposed for the file last viewed.
    [[nodiscard]] char proposed_separator() const { return proposed_separator_; }

    // Fills every box and option of the profile shown from c and refreshes the samples and the
    // preview; the profile keeps its name.
    void set_calibration(const calibration& c);
    // A calibration proposed for a file (one of a layout not met before, say): when the window is
    // next shown, or at once when it is showing, it views the file and shows the proposal as the
    // active calibration without a profile's name, so that Ok stores it and leaves the profiles.
    void propose_calibration(const QString& path, const calibration& proposed);

public slots:
    void FormShow();
    void btn_browseClick();
    void btn_viewClick();
    // Every row r from 1 on shows r - 1, except row k + 1.
    void label_rows(int k);
    void update_samples();
    void btn_okClick();

    void line_startChange() { boxes_changed(); }
    void line_endChange() { boxes_changed(); }
    void date_columnChange() { boxes_changed(); }
    void amount_columnChange() { boxes_changed(); }
    void year_startChange() { boxes_changed(); }
    void month_startChange() { boxes_changed(); }
    void day_startChange() { boxes_changed(); }
    void description_1Change() { boxes_changed(); }

    // The profile list and its buttons.
    void profile_listChange();
    void btn_new_profileClick();
    void btn_rename_profileClick();
    void btn_delete_profileClick();
    void btn_save_as_profileClick();
    // The reading options: a change that alters how the file splits views it again.
    void table_optionsChange();
    void optionsChange();
    void btn_use_proposalClick();
    // The lines the calibration makes from the whole file, the first failing row in red.
    void update_preview();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The control of each reading option, made from the option table, in its order.
    struct option_control {
        const calibration_option* option;
        QWidget* control;  // a check box, a box or a list as the option's kind asks
        QLineEdit* other;  // the "Other" character beside a list of characters; none else
    };
    [[nodiscard]] calibration_boxes box_texts() const;
    [[nodiscard]] calibration_samples sample_texts() const;
    void set_row_label(int row, const QString& text);
    void boxes_changed();
    // Fills the boxes and options from a calibration, running the change handlers once.
    void show_values(const calibration& c);
    // The reading options of the controls over base.
    [[nodiscard]] calibration with_options(calibration base) const;
    // What an option box holds that its option cannot take, as a message; empty when all can.
    [[nodiscard]] std::string option_refusal() const;
    // The page of the options the table puts on it.
    QWidget* build_option_page(option_page page);
    // An option's control as the file's text of its value; none for a control that holds none.
    [[nodiscard]] std::optional<std::string> option_text(const option_control& shown) const;
    void show_option(const option_control& shown, const calibration& c);
    void fill_profile_list();
    void select_entry(int index);
    [[nodiscard]] std::optional<std::string> ask_profile_name(const QString& caption, const QString& initial,
                                                              long long except);
    void split_table();

    user_dialogs& dialogs_;
    program_settings& settings_;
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

    QListWidget* profile_list_ = nullptr;
    QPushButton* btn_rename_profile_ = nullptr;
    QPushButton* btn_delete_profile_ = nullptr;
    QLabel* separator_proposal_ = nullptr;
    QPushButton* btn_use_proposal_ = nullptr;
    std::vector<option_control> option_controls_;
    QTabWidget* pages_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QLabel* preview_status_ = nullptr;

    sample_table table_;         // the lines of the file last viewed, as the table shows them
    calibration split_options_;  // the reading options the table was split with
    std::string file_data_;      // that file's bytes, for the preview and a new split
    std::string file_path_;
    char proposed_separator_ = ',';
    // The calibrations of the list: the profiles, and first the active calibration when it has no
    // profile's name. current_ is the one the boxes show.
    std::vector<named_calibration> entries_;
    int current_ = 0;
    bool filling_ = false;                                     // the controls are being set: no handler runs
    std::optional<std::pair<QString, calibration>> proposal_;  // for the next showing
};

}  // namespace lumvex::ui
