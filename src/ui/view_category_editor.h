#pragma once
// The "Category Editor" window: the category list is edited in a working list and saved with Ok.
// Shown modally by the main window; the entry box keeps its text between showings.

#include <QDialog>
#include <string>
#include <vector>

#include "ui/user_dialogs.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace lumvex {
class program_settings;
}

namespace lumvex::ui {

class header_strip;

// A row whose name was changed since the window was shown: the name in the file, the new one.
struct category_rename {
    std::string from;
    std::string to;
    friend bool operator==(const category_rename&, const category_rename&) = default;
};

class Tform_category_editor : public QDialog {
    Q_OBJECT
public:
    // The window shows the settings as they are held there and saves through them.
    Tform_category_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    // The working list, in its order.
    [[nodiscard]] std::vector<std::string> working_list() const;
    // What Ok saves: the working list, with a name the user did not change as the file held it.
    [[nodiscard]] std::vector<std::string> list_to_save() const;
    // The selected row, or -1.
    [[nodiscard]] int selected_row() const;
    // The stored names renamed in this showing, in list order (what Ok has just saved).
    [[nodiscard]] std::vector<category_rename> renames() const;

public slots:
    void FormShow();
    void categoriesClick();
    void btn_addClick();
    void btn_updateClick();
    void btn_removeClick();
    void btn_okClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The entry box's name, filtered; fails when it is empty or names another row.
    [[nodiscard]] QString checked_name(int except_row) const;

    user_dialogs& dialogs_;
    program_settings& settings_;
    header_strip* header_ = nullptr;
    QLineEdit* category_ = nullptr;
    QListWidget* categories_ = nullptr;
    bool filling_ = false;  // the list is being changed by the program, not clicked
};

}  // namespace lumvex::ui
