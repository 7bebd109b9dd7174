/*
 * Edits the category names in a list widget and hands them to the settings only when Ok is
 * pressed. FormShow fills the list whenever the program shows the window and keeps with each row
 * the name and the raw bytes the settings gave. Add, Update and Remove change rows only;
 * list_to_save and renames later compare each row's text with what was kept, to tell untouched,
 * renamed and added rows apart. The filling_ flag marks changes made by the code, so that they do
 * not write into the entry box. Refused names are thrown as exceptions inside run_command.
 */
#include "ui/view_category_editor.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "analysis/program_settings.h"
#include "platform/errors.h"
#include "settings/Category_manager.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {
namespace {

// The list shows a name as it will be kept.
QString plain_name(const QString& text) { return to_qt(category_name(from_qt(text))); }

// The name a row had in the settings file when the window was shown; empty for a row added since.
constexpr int stored_name_role = Qt::UserRole + 1;
// The row's name byte for byte as the file holds it, also bytes that are no valid UTF-8 or that
// the list does not show; written back while the row shows its name unchanged.
constexpr int stored_bytes_role = Qt::UserRole + 2;

}  // namespace

// Enter in the name box adds the name instead of pressing Ok.
bool Tform_category_editor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == category_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad arrives with KeypadModifier set, so that bit is masked out; Enter
        // with Ctrl, Shift or Alt is left to the dialog.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The true returned after this ends the event here; passed on, it could press the
            // dialog's default button.
            btn_addClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Tform_category_editor::Tform_category_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_category_editor");
    setWindowTitle(to_qt(texts::category_editor_caption()));
    auto* layout = make_editor_frame(*this);

    header_ = new header_strip(
        tr("Category Editor"),
        tr("Use this utility to define your categories relevant to your budget. Click the ok button to save "),
        QColor(0x82, 0xA5, 0xF7), header_picture::settings, this);
    layout->addWidget(header_);

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(8);
    auto* label = new QLabel(tr("Category"), this);
    category_ = new QLineEdit(this);
    category_->setObjectName("category");
    category_->installEventFilter(this);
    label->setBuddy(category_);
    categories_ = new QListWidget(this);
    categories_->setObjectName("categories");
    categories_->setSelectionMode(QAbstractItemView::SingleSelection);
    categories_->setSortingEnabled(false);
    categories_->setMinimumSize(320, 220);

    auto* buttons = new QVBoxLayout;
    auto* btn_add = make_button(this, "btn_add", tr("Add"));
    auto* btn_update = make_button(this, "btn_update", tr("Update"));
    auto* btn_remove = make_button(this, "btn_remove", tr("Remove"));
    buttons->addWidget(btn_add);
    buttons->addWidget(btn_update);
    buttons->addWidget(btn_remove);
    buttons->addStretch(1);

    body->addWidget(label, 0, 0);
    body->addWidget(category_, 1, 0);
    body->addWidget(categories_, 2, 0);
    body->addLayout(buttons, 1, 1, 2, 1);
    layout->addLayout(body);

    const auto bar = add_ok_cancel_bar(*this, layout);
    setFixedSize(sizeHint());

    connect(btn_add, &QPushButton::clicked, this, &Tform_category_editor::btn_addClick);
    connect(btn_update, &QPushButton::clicked, this, &Tform_category_editor::btn_updateClick);
    connect(btn_remove, &QPushButton::clicked, this, &Tform_category_editor::btn_removeClick);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_category_editor::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(categories_, &QListWidget::itemClicked, this, &Tform_category_editor::categoriesClick);
    // This signal covers moves with the arrow keys. A click on the row that is already current
    // changes no row, which is why itemClicked is connected as well.
    connect(categories_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) categoriesClick();
    });
}

std::vector<std::string> Tform_category_editor::working_list() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(categories_->count()));
    for (int i = 0; i < categories_->count(); ++i) names.push_back(from_qt(categories_->item(i)->text()));
    return names;
}

std::vector<std::string> Tform_category_editor::list_to_save() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(categories_->count()));
    for (int i = 0; i < categories_->count(); ++i) {
        const QListWidgetItem* item = categories_->item(i);
        const QVariant stored = item->data(stored_bytes_role);
        // An added row has no stored bytes, and an updated one shows another text than the kept
        // name; both are written as shown. A row renamed and then named back matches again and
        // gets its original bytes.
        if (stored.isValid() && item->data(stored_name_role).toString() == item->text()) {
            const QByteArray bytes = stored.toByteArray();
            names.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        } else {
            names.push_back(from_qt(item->text()));
        }
    }
    return names;
}

int Tform_category_editor::selected_row() const {
    const auto* item = categories_->currentItem();
    // An item can stay current after Ctrl+click has unselected it, so being current is not enough.
    return item && item->isSelected() ? categories_->currentRow() : -1;
}

void Tform_category_editor::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored; filling the list then would discard unsaved edits.
    if (!event->spontaneous()) {
        FormShow();
        category_->setFocus(Qt::OtherFocusReason);  // the first box, whatever had the focus last
    }
    QDialog::showEvent(event);
}

void Tform_category_editor::FormShow() {
    filling_ = true;
    categories_->clear();
    run_command(dialogs_, this, [&] {
        for (const auto& [stored, name] : settings_.stored_categories()) {
            auto* item = new QListWidgetItem(to_qt(name), categories_);
            item->setData(stored_name_role, to_qt(name));
            // The size is given, so a zero byte inside a name does not cut it short.
            item->setData(stored_bytes_role, QByteArray(stored.data(), static_cast<qsizetype>(stored.size())));
        }
    });
    // Done while filling_ still holds, so that no row's name replaces the text in the entry box.
    categories_->setCurrentRow(-1);
    filling_ = false;
}

void Tform_category_editor::categoriesClick() {
    const int row = selected_row();
    if (row >= 0) category_->setText(categories_->item(row)->text());
}

// The comparison is exact, so Food updated to food counts as a rename. Rows added since the
// showing keep no stored name and are left out.
std::vector<category_rename> Tform_category_editor::renames() const {
    std::vector<category_rename> renamed;
    for (int i = 0; i < categories_->count(); ++i) {
        const QListWidgetItem* item = categories_->item(i);
        const QString stored = item->data(stored_name_role).toString();
        if (!stored.isEmpty() && stored != item->text()) renamed.push_back({from_qt(stored), from_qt(item->text())});
    }
    return renamed;
}

// Throws on refusal, so it is called inside run_command. except_row is the row being renamed,
// which may keep its name or change only its case; -1 compares with every row.
QString Tform_category_editor::checked_name(int except_row) const {
    const QString name = plain_name(category_->text());
    if (name.trimmed().isEmpty()) throw empty_category_error();
    // The limit is measured in bytes of the converted text, not in characters on the screen.
    if (from_qt(name).size() > max_category_name_size) throw category_name_too_long_error(max_category_name_size);
    for (int i = 0; i < categories_->count(); ++i)
        if (i != except_row && categories_->item(i)->text().compare(name, Qt::CaseInsensitive) == 0)
            throw duplicate_category_error(from_qt(categories_->item(i)->text()));
    return name;
}

void Tform_category_editor::btn_addClick() {
    // An empty name or one already in the list (in any case) is refused; the box keeps the text.
    run_command(dialogs_, this, [&] {
        const QString name = checked_name(-1);
        filling_ = true;
        categories_->addItem(name);
        filling_ = false;
        category_->clear();
    });
}

void Tform_category_editor::btn_updateClick() {
    const int row = selected_row();
    if (row < 0) return;
    run_command(dialogs_, this, [&] {
        // Only the text changes: the kept name and bytes stay on the item, which is how renames
        // can pair the old name with the new one.
        categories_->item(row)->setText(checked_name(row));
        category_->clear();
    });
}

void Tform_category_editor::btn_removeClick() {
    const int row = selected_row();
    if (row < 0) return;
    filling_ = true;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete categories_->takeItem(row);
    // Without this a neighbouring row could become selected, and a second press of Remove would
    // take it too.
    categories_->setCurrentRow(-1);
    filling_ = false;
}

void Tform_category_editor::btn_okClick() {
    const auto names = list_to_save();
    // A refused save leaves the window open with its list, so the user can retry or cancel.
    if (run_command(dialogs_, this, [&] { settings_.save_categories(names); })) accept();
}

}  // namespace lumvex::ui
