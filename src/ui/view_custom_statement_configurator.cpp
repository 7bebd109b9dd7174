/*
 * Lets the user fit a calibration to a sample file and keep it, alone or among named profiles.
 * entries_ holds the calibrations being edited and current_ the one on the screen: show_values
 * writes it into the controls, and shown_calibration reads the controls back over it. Viewing a
 * file fills file_data_, from which split_table makes the sample table and update_preview the
 * preview. A changed control refreshes samples and preview, and also the table when the splitting
 * options differ; filling_ holds back the repeated work while the code sets the controls. Profile
 * edits stay in entries_ until Ok saves them all together.
 */
#include "ui/view_custom_statement_configurator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>
#include <vector>

#include "analysis/program_settings.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/read_file.h"
#include "platform/regional.h"
#include "platform/dates.h"
#include "statement/calibration_options.h"
#include "statement/custom_statement.h"
#include "statement/text_encoding.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {
namespace {

QLineEdit* make_box(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

QComboBox* make_choice(QWidget* parent, const char* name, const QStringList& items, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setFixedWidth(width);
    return box;
}

// The group of the captions and hints the option table marks.
constexpr const char* options_context = "Calibration";

QString translated_caption(std::string_view text) {
    // translate takes a zero-terminated string, which a string_view need not be, hence the
    // temporary std::string.
    return text.empty() ? QString() : QCoreApplication::translate(options_context, std::string(text).c_str());
}

// The index of the choice whose text is the given one; none when no choice is.
std::optional<int> choice_index(const calibration_option& option, std::string_view text) {
    for (std::size_t i = 0; i < option.choices.size(); ++i)
        if (option.choices[i].text == text) return static_cast<int>(i);
    // Callers read this as a value outside the choices: a choice box then falls back to its first
    // entry, a separator box to "Other".
    return std::nullopt;
}

// The name a proposed separator goes by: its choice's caption, or the character quoted.
QString separator_name(char c) {
    // Relies on the option table holding an entry found as "separator", since the result is
    // dereferenced at once.
    const calibration_option& option = *find_calibration_option("separator");
    if (const auto at = choice_index(option, separator_text(c))) return translated_caption(option.choices[*at].label);
    // Reached for a character that none of the choices stands for; a proposed # without a choice
    // of its own reads '#'.
    return QStringLiteral("'%1'").arg(QChar::fromLatin1(c));
}

// The character an "Other" separator box shows for the file's text of a separator.
QString other_character(std::string_view text) {
    // The file spells these two out as words, while the box holds a single character, so the word
    // is turned into the character itself.
    if (text == "tab") return QStringLiteral("\t");
    if (text == "space") return QStringLiteral(" ");
    return to_qt(text);
}

// The options that decide how the file splits into the table's rows and fields.
bool splits_alike(const calibration& a, const calibration& b) {
    // optionsChange splits the table again only when this comparison fails. An option that comes
    // to affect the splitting has to be added here, or the table would go on showing the old
    // split.
    return a.field_separator == b.field_separator && a.encoding == b.encoding &&
           a.spreadsheet_fields == b.spreadsheet_fields;
}

// The preview's colours of a row dated 31/12/9999 for want of a readable date.
const QColor undated_colour(0x8A, 0x55, 0x00);
const QColor undated_background(0xFF, 0xF1, 0xCC);

// A line the reader dated 31/12/9999 for want of a readable date.
bool fallback_dated(double date) { return date == encode_date(fallback_year, fallback_month, fallback_day); }

}  // namespace

// Builds the window from top to bottom and connects the handlers last. The order matters:
// build_option_page creates the option controls and the separator proposal that later steps use,
// and the sample and calibration boxes must exist before show_values writes to them at the end.
Tform_custom_statement_configurator::Tform_custom_statement_configurator(user_dialogs& dialogs,
                                                                         program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_custom_statement_configurator");
    setWindowTitle(to_qt(texts::configurator_caption()));
    auto* layout = make_editor_frame(*this);

    header_ =
        new header_strip(tr("Custom Statement Calibration"),
                         tr("Use this utility to calibrate the reading and interpretation of your bank statement"),
                         QColor(0xF5, 0xEE, 0xB8), header_picture::calibration, this);
    layout->addWidget(header_);

    // The file row.
    auto* file_row = new QHBoxLayout;
    auto* file_label = new QLabel(tr("File Name"), this);
    filename_ = make_box(this, "filename", 785);
    file_label->setBuddy(filename_);
    auto* btn_browse = make_button(this, "btn_browse", tr("Browse..."));
    auto* btn_view = make_button(this, "btn_view", tr("View"));
    file_row->addWidget(file_label);
    file_row->addWidget(filename_);
    file_row->addWidget(btn_browse);
    file_row->addWidget(btn_view);
    file_row->addStretch(1);
    layout->addLayout(file_row);

    // The profiles at the left, the sample table, and the preview at the right.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    auto* profiles = new QGroupBox(tr(" Profiles "), this);
    auto* profile_column = new QVBoxLayout(profiles);
    profile_list_ = new QListWidget(profiles);
    profile_list_->setObjectName("profile_list");
    profile_column->addWidget(profile_list_, 1);
    auto* profile_buttons = new QGridLayout;
    auto* btn_new_profile = make_button(profiles, "btn_new_profile", tr("New..."));
    btn_rename_profile_ = make_button(profiles, "btn_rename_profile", tr("Rename..."));
    btn_delete_profile_ = make_button(profiles, "btn_delete_profile", tr("Delete"));
    auto* btn_save_as_profile = make_button(profiles, "btn_save_as_profile", tr("Save as..."));
    profile_buttons->addWidget(btn_new_profile, 0, 0);
    profile_buttons->addWidget(btn_rename_profile_, 0, 1);
    profile_buttons->addWidget(btn_delete_profile_, 1, 0);
    profile_buttons->addWidget(btn_save_as_profile, 1, 1);
    profile_column->addLayout(profile_buttons);
    // As wide as two of its buttons need, so that longer translations of their captions show whole.
    int button_width = 0;
    for (const QPushButton* button : {btn_new_profile, btn_rename_profile_, btn_delete_profile_, btn_save_as_profile})
        button_width = std::max(button_width, button->sizeHint().width());
    const QMargins around = profile_column->contentsMargins();
    // Two buttons, the gap between them, the column's margins and the frame on both sides. With
    // buttons of 90, a gap of 6, margins of 9 and a frame of 1 this is 180 + 6 + 18 + 2 = 206;
    // with buttons of 75 it would be 176, and the minimum of 190 holds.
    profiles->setFixedWidth(std::max(190, 2 * button_width + profile_buttons->horizontalSpacing() + around.left() +
                                              around.right() +
                                              2 * profiles->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)));
    middle->addWidget(profiles);

    // The sample table: its own headers are the fixed row 0 and column 0.
    statement_sample_ = new QTableWidget(0, 0, this);
    statement_sample_->setObjectName("statement_sample");
    statement_sample_->setSelectionBehavior(QAbstractItemView::SelectRows);
    statement_sample_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table only displays the file: an edit in a cell would reach neither file_data_ nor
    // table_.
    statement_sample_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statement_sample_->setShowGrid(true);
    statement_sample_->setWordWrap(false);
    statement_sample_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    statement_sample_->horizontalHeader()->setDefaultSectionSize(110);
    statement_sample_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    statement_sample_->verticalHeader()->setDefaultSectionSize(20);
    statement_sample_->verticalHeader()->setMinimumWidth(64);
    statement_sample_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    middle->addWidget(statement_sample_, 3);

    // The reading options in pages made from their table, and the preview as the last page; the
    // preview's status stays in sight under every page.
    auto* right = new QVBoxLayout;
    pages_ = new QTabWidget(this);
    pages_->setObjectName("option_pages");
    const std::pair<option_page, const char*> pages[] = {
        {option_page::reading, QT_TR_NOOP("Reading")},
        {option_page::amounts, QT_TR_NOOP("Amounts")},
        {option_page::dates, QT_TR_NOOP("Dates")},
    };
    // The captions are only marked for translation in the array and are translated here. Each call
    // also appends the page's controls to option_controls_, so the page order is the order in
    // which option_refusal looks for a problem.
    for (const auto& [page, caption] : pages) pages_->addTab(build_option_page(page), tr(caption));
    preview_ = new QTableWidget(0, 4, pages_);
    preview_->setObjectName("preview");
    preview_->setHorizontalHeaderLabels({tr("Row"), tr("Date"), tr("Amount"), tr("Description")});
    preview_->horizontalHeaderItem(0)->setToolTip(tr("Rows count the file's non-empty lines from 1, as messages do"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    preview_->verticalHeader()->setVisible(false);
    preview_->verticalHeader()->setDefaultSectionSize(20);
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->setColumnWidth(0, 44);
    preview_->setColumnWidth(1, 80);
    preview_->setColumnWidth(2, 80);
    preview_->setWordWrap(false);
    pages_->addTab(preview_, tr("Preview"));
    right->addWidget(pages_, 1);
    preview_status_ = new QLabel(this);
    preview_status_->setObjectName("preview_status");
    // The status can hold a whole failure message, which has to wrap inside the fixed window.
    preview_status_->setWordWrap(true);
    right->addWidget(preview_status_);
    middle->addLayout(right, 2);
    layout->addLayout(middle, 1);

    // The calibration boxes.
    line_start_ = make_box(this, "line_start", 44);
    line_end_ = make_box(this, "line_end", 44);
    date_column_ = make_box(this, "date_column", 44);
    amount_column_ = make_box(this, "amount_column", 44);
    year_start_ = make_box(this, "year_start", 44);
    year_end_ = make_box(this, "year_end", 44);
    month_start_ = make_box(this, "month_start", 44);
    month_end_ = make_box(this, "month_end", 44);
    day_start_ = make_box(this, "day_start", 44);
    day_end_ = make_box(this, "day_end", 44);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(6);
    boxes->setVerticalSpacing(6);
    const std::pair<const char*, QLineEdit*> pairs[][2] = {
        {{QT_TR_NOOP("Line Start"), line_start_}, {QT_TR_NOOP("Line End"), line_end_}},
        {{QT_TR_NOOP("Date Column"), date_column_}, {QT_TR_NOOP("Amount Column"), amount_column_}},
        {{QT_TR_NOOP("Year Start Index"), year_start_}, {QT_TR_NOOP("Year End Index"), year_end_}},
        {{QT_TR_NOOP("Month Start Index"), month_start_}, {QT_TR_NOOP("Month End Index"), month_end_}},
        {{QT_TR_NOOP("Day Start Index"), day_start_}, {QT_TR_NOOP("Day End Index"), day_end_}},
    };
    int r = 0;
    // Each pair fills one grid row: the left label and box take columns 0 and 1, the right ones
    // columns 2 and 3. After the five pairs r is 5, the row the description boxes go into.
    for (const auto& pair : pairs) {
        for (int side = 0; side < 2; ++side) {
            auto* label = new QLabel(tr(pair[side].first), this);
            label->setBuddy(pair[side].second);
            boxes->addWidget(label, r, side * 2);
            boxes->addWidget(pair[side].second, r, side * 2 + 1);
        }
        ++r;
    }
    auto* description_label = new QLabel(tr("Description Columns"), this);
    auto* description_row = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        description_[k] = make_box(this, QStringLiteral("description_%1").arg(k + 1), 34);
        // Set before the change handlers are connected, so these texts start no sample or preview
        // update.
        description_[k]->setText(QStringLiteral("-1"));
        description_row->addWidget(description_[k]);
    }
    description_row->addStretch(1);
    description_label->setBuddy(description_[0]);
    boxes->addWidget(description_label, r, 0);
    // The five boxes share the columns 1 to 3 that the pairs above use for a box, a label and a
    // box.
    boxes->addLayout(description_row, r, 1, 1, 3);
    boxes->setRowStretch(r + 1, 1);

    // The samples.
    auto* samples = new QGroupBox(tr(" Samples "), this);
    auto* sample_grid = new QGridLayout(samples);
    sample_grid->setHorizontalSpacing(8);
    sample_grid->setVerticalSpacing(4);
    const auto make_sample = [&](const char* name, const char* caption, int row) {
        auto* box = make_box(samples, QString::fromLatin1(name), 96);
        // The samples are results that update_samples writes; the user cannot type into them.
        box->setReadOnly(true);
        auto* label = new QLabel(tr(caption), samples);
        label->setBuddy(box);
        sample_grid->addWidget(label, row, 0);
        sample_grid->addWidget(box, row, 1);
        return box;
    };
    amount_sample_ = make_sample("amount_sample", QT_TR_NOOP("Amount Sample"), 0);
    date_sample_ = make_sample("date_sample", QT_TR_NOOP("Date Sample"), 1);
    year_sample_ = make_sample("year_sample", QT_TR_NOOP("Year Sample"), 2);
    month_sample_ = make_sample("month_sample", QT_TR_NOOP("Month Sample"), 3);
    day_sample_ = make_sample("day_sample", QT_TR_NOOP("Day Sample"), 4);
    description_sample_ = make_sample("description_sample", QT_TR_NOOP("Description Sample"), 5);
    description_sample_->setMinimumWidth(96);
    // make_box fixed the width by setting both limits; lifting the maximum lets this box alone
    // take the space left in the group.
    description_sample_->setMaximumWidth(QWIDGETSIZE_MAX);
    sample_grid->setRowStretch(6, 1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(10);
    lower->addLayout(boxes);
    lower->addWidget(samples, 1);
    layout->addLayout(lower);

    const auto bar = add_ok_cancel_bar(*this, layout);
    setFixedSize(1260, 780);

    connect(btn_browse, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_browseClick);
    connect(btn_view, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_viewClick);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
    using self = Tform_custom_statement_configurator;
    // The start and end boxes of a date part share one handler, because the part's sample depends
    // on both of them. Both line boxes and both column boxes have handlers of their own.
    const std::pair<QLineEdit*, void (self::*)()> changes[] = {
        {line_start_, &self::line_startChange},   {line_end_, &self::line_endChange},
        {date_column_, &self::date_columnChange}, {amount_column_, &self::amount_columnChange},
        {year_start_, &self::year_startChange},   {year_end_, &self::year_startChange},
        {month_start_, &self::month_startChange}, {month_end_, &self::month_startChange},
        {day_start_, &self::day_startChange},     {day_end_, &self::day_startChange},
    };
    for (const auto& [box, handler] : changes) connect(box, &QLineEdit::textChanged, this, handler);
    for (auto* box : description_) connect(box, &QLineEdit::textChanged, this, &self::description_1Change);

    connect(profile_list_, &QListWidget::currentRowChanged, this, &self::profile_listChange);
    connect(btn_new_profile, &QPushButton::clicked, this, &self::btn_new_profileClick);
    connect(btn_rename_profile_, &QPushButton::clicked, this, &self::btn_rename_profileClick);
    connect(btn_delete_profile_, &QPushButton::clicked, this, &self::btn_delete_profileClick);
    connect(btn_save_as_profile, &QPushButton::clicked, this, &self::btn_save_as_profileClick);
    // The button is made by build_option_page when it meets the character_choice option, so the
    // pages have to be built before this line.
    connect(btn_use_proposal_, &QPushButton::clicked, this, &self::btn_use_proposalClick);
    // Until the window is first shown, the active calibration as a calibration made afresh.
    entries_ = {{std::string(), calibration()}};
    // From here on entries_ is never empty, and current_ indexes it without a test; code that
    // removes entries has to keep it so.
    fill_profile_list();
    show_values(entries_.front().value);
}

// Counts the header as row 0, like the column count below counts the row labels as column 0. An
// empty table therefore has one row and one column, and a table row n is row n + 1 here.
int Tform_custom_statement_configurator::row_count() const { return statement_sample_->rowCount() + 1; }
int Tform_custom_statement_configurator::column_count() const { return statement_sample_->columnCount() + 1; }

// Takes the column first, then the row. Anything outside the table reads as an empty text, and so
// does a position without an item, as at the end of a line with fewer fields than the widest.
QString Tform_custom_statement_configurator::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= column_count() || row >= row_count()) return {};
    if (row == 0 && col == 0) return table_.lines.empty() ? QString() : QStringLiteral(" ");
    if (row == 0) {
        const auto* item = statement_sample_->horizontalHeaderItem(col - 1);
        return item ? item->text() : QString();
    }
    if (col == 0) {
        const auto* item = statement_sample_->verticalHeaderItem(row - 1);
        return item ? item->text() : QString();
    }
    const auto* item = statement_sample_->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void Tform_custom_statement_configurator::showEvent(QShowEvent* event) {
    // Only a showing by the program loads the settings. A show event from the window system, as on
    // restoring from minimised, would otherwise throw away the calibration being edited.
    if (!event->spontaneous()) {
        centre_on_desktop(*this);
        FormShow();
    }
    QDialog::showEvent(event);
}

// Rebuilds entries_ from the settings, which drops profile changes left from a cancelled showing,
// then selects and shows the active calibration. A proposal that arrived while the window was
// hidden is applied last, over what was just loaded.
void Tform_custom_statement_configurator::FormShow() {
    const calibration_settings& stored = settings_.calibration_part();
    const std::string& active_name = stored.profile;
    const std::vector<named_calibration>& profiles = stored.profiles;
    // The active calibration is its profile when it names one that is there; else it is shown
    // first, without a name.
    entries_ = profiles;
    current_ = 0;
    if (const named_calibration* named = active_name.empty() ? nullptr : find_profile(profiles, active_name)) {
        // find_profile points into the stored profiles, and entries_ is a copy in the same order,
        // so the distance from the first profile is the index in both.
        current_ = static_cast<int>(named - profiles.data());
        // The active calibration is stored apart from the profile it names; where the two differ,
        // the active one is shown.
        entries_[static_cast<std::size_t>(current_)].value = stored.active;
    } else {
        // An entry without a name goes in front, at index 0, where current_ already points.
        // propose_calibration relies on this place when it looks for one.
        entries_.insert(entries_.begin(), named_calibration{std::string(), stored.active});
    }
    fill_profile_list();
    show_values(entries_[static_cast<std::size_t>(current_)].value);
    if (proposal_) {
        // The proposal is moved out and cleared before it is applied, so that it is used for one
        // showing only. Qt marks a window visible before it sends the show event, so the call
        // below applies the proposal instead of putting it aside again.
        auto [path, proposed] = std::move(*proposal_);
        proposal_.reset();
        propose_calibration(path, proposed);
    }
}

// Replaces the current entry's value as well as the controls, since shown_calibration takes from
// the entry whatever the controls do not give.
void Tform_custom_statement_configurator::set_calibration(const calibration& c) {
    entries_[static_cast<std::size_t>(current_)].value = c;
    show_values(c);
}

void Tform_custom_statement_configurator::propose_calibration(const QString& path, const calibration& proposed) {
    if (!isVisible()) {
        // FormShow reads the stored calibration first; the proposal goes over it then.
        proposal_ = std::make_pair(path, proposed);
        return;
    }
    // The active calibration without a name takes the proposal; the profiles stay as they are.
    if (!entries_.front().name.empty())
        entries_.insert(entries_.begin(), named_calibration{std::string(), calibration()});
    // The entry without a name is now the first one, either found there or just inserted.
    current_ = 0;
    fill_profile_list();
    filename_->setText(path);
    // The file is viewed first because show_values, which set_calibration runs next, splits the
    // table only when a file has been viewed. The table then ends up split by the proposed
    // options.
    btn_viewClick();
    set_calibration(proposed);
}

void Tform_custom_statement_configurator::show_values(const calibration& c) {
    // The reading options first, so that the table splits as the boxes expect.
    filling_ = true;
    // With filling_ set, optionsChange returns at once, so the table is split a single time below
    // and not once for every option that changes.
    for (const option_control& shown : option_controls_) show_option(shown, c);
    if (table_.viewed) split_table();

    // Each box set runs update_samples through its change handler, in this order.
    const calibration_boxes b = boxes_of(c);
    line_start_->setText(to_qt(b.line_start));
    line_end_->setText(to_qt(b.line_end));
    amount_column_->setText(to_qt(b.amount_column));
    date_column_->setText(to_qt(b.date_column));
    year_start_->setText(to_qt(b.year_start));
    year_end_->setText(to_qt(b.year_end));
    month_start_->setText(to_qt(b.month_start));
    month_end_->setText(to_qt(b.month_end));
    day_start_->setText(to_qt(b.day_start));
    day_end_->setText(to_qt(b.day_end));
    for (int k = 0; k < 5; ++k) description_[k]->setText(to_qt(b.description[static_cast<std::size_t>(k)]));
    // Cleared before the preview is made, so that the user's next change is taken again. The
    // handlers held the preview back while the fifteen boxes were set, and this one call stands
    // for all of them.
    filling_ = false;
    update_preview();
}

// Takes the option controls over the given calibration and leaves the rest of it alone. Callers
// pass a fresh calibration when they need the options only, and the current entry's value when the
// result is to be kept.
calibration Tform_custom_statement_configurator::with_options(calibration c) const {
    // An option whose box holds what it cannot take keeps its value.
    for (const option_control& shown : option_controls_)
        if (const auto text = option_text(shown); text && !lumvex::option_refusal(*shown.option, *text))
            shown.option->set(c, *text);
    return c;
}

// Gives the message for the first option whose control holds an unusable text, in the order of the
// pages, and an empty string when there is none. with_options passes over such an option in
// silence, so btn_okClick has to ask here before it saves.
std::string Tform_custom_statement_configurator::option_refusal() const {
    for (const option_control& shown : option_controls_)
        if (const auto typed = option_text(shown))
            if (auto problem = lumvex::option_refusal(*shown.option, *typed)) {
                // The message names the box as the window shows it.
                if (shown.option->kind == option_kind::number)
                    return not_whole_number_message(*typed, from_qt(translated_caption(shown.option->label)));
                return *problem;
            }
    return {};
}

// Reads a control as the text the option table works with; show_option is its counterpart. The
// casts hold because build_option_page makes the same kind of widget for the same kind of option,
// so the three have to be changed together.
std::optional<std::string> Tform_custom_statement_configurator::option_text(const option_control& shown) const {
    const calibration_option& option = *shown.option;
    switch (option.kind) {
    case option_kind::flag: return std::string(static_cast<QCheckBox*>(shown.control)->isChecked() ? "1" : "0");
    case option_kind::number: {
        const std::string text = from_qt(static_cast<QLineEdit*>(shown.control)->text());
        // An empty box stands for the first value.
        return text.empty() ? std::string(option.first) : text;
    }
    // A text option with choices has an editable box, and blanks around its text are dropped;
    // without choices it is a plain box and its text is taken as typed.
    case option_kind::text:
        if (option.choices.empty()) return from_qt(static_cast<QLineEdit*>(shown.control)->text());
        return from_qt(static_cast<QComboBox*>(shown.control)->currentText().trimmed());
    case option_kind::choice: {
        // A box without a current item gives -1, which is raised to the first choice.
        const int at = std::max(static_cast<QComboBox*>(shown.control)->currentIndex(), 0);
        return std::string(option.choices[static_cast<std::size_t>(at)].text);
    }
    case option_kind::character_choice: {
        const int at = static_cast<QComboBox*>(shown.control)->currentIndex();
        // "Other" comes after the choices: with four choices they have the indexes 0 to 3 and
        // "Other" has 4, for which the small box beside it is read.
        if (at >= 0 && at < static_cast<int>(option.choices.size()))
            return std::string(option.choices[static_cast<std::size_t>(at)].text);
        return from_qt(shown.other->text());
    }
    }
    return std::nullopt;
}

void Tform_custom_statement_configurator::show_option(const option_control& shown, const calibration& c) {
    const calibration_option& option = *shown.option;
    const std::string text = option.get(c);
    switch (option.kind) {
    // Every text other than 0 checks the box.
    case option_kind::flag: static_cast<QCheckBox*>(shown.control)->setChecked(text != "0"); break;
    case option_kind::number: static_cast<QLineEdit*>(shown.control)->setText(to_qt(text)); break;
    case option_kind::text:
        if (option.choices.empty())
            static_cast<QLineEdit*>(shown.control)->setText(to_qt(text));
        else
            static_cast<QComboBox*>(shown.control)->setCurrentText(to_qt(text));
        break;
    case option_kind::choice:
        // A text that is none of the choices shows the first one.
        static_cast<QComboBox*>(shown.control)->setCurrentIndex(choice_index(option, text).value_or(0));
        break;
    case option_kind::character_choice: {
        const auto at = choice_index(option, text);
        // A character without a choice selects "Other", whose index is the number of choices, and
        // shows the character in the box beside it.
        static_cast<QComboBox*>(shown.control)->setCurrentIndex(at.value_or(static_cast<int>(option.choices.size())));
        shown.other->setText(at ? QString() : other_character(text));
        // Set here as well as in optionsChange, which returns early while show_values fills the
        // controls.
        shown.other->setEnabled(!at);
        break;
    }
    }
}

// Makes one form row for each option of the page and notes its widgets in option_controls_,
// through which all later reading and showing of options goes. A box gets its choices before its
// signal is connected, so that filling it does not call optionsChange on a half-built window.
QWidget* Tform_custom_statement_configurator::build_option_page(option_page page) {
    auto* widget = new QWidget(this);
    auto* form = new QFormLayout(widget);
    form->setVerticalSpacing(6);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    using self = Tform_custom_statement_configurator;
    for (const calibration_option& option : calibration_options()) {
        if (option.page != page) continue;
        const QString name = to_qt(option.control);
        const QString caption = translated_caption(option.label);
        // Keeps the address of the table's entry, so the option table has to outlive the window.
        option_control shown{&option, nullptr, nullptr};
        QWidget* field = nullptr;
        switch (option.kind) {
        case option_kind::flag: {
            // A check box carries its caption itself, so its row gets no separate label further
            // down.
            auto* box = new QCheckBox(caption, widget);
            connect(box, &QCheckBox::toggled, this, &self::optionsChange);
            shown.control = box;
            break;
        }
        case option_kind::number:
        case option_kind::text:
            if (option.choices.empty()) {
                auto* box = make_box(widget, name, option.kind == option_kind::number ? 44 : 90);
                connect(box, &QLineEdit::textChanged, this, &self::optionsChange);
                shown.control = box;
            } else {
                auto* box = new QComboBox(widget);
                box->setEditable(true);
                // These labels are not translated, unlike those of the choice boxes: option_text
                // reads the box's text back as the option's value, and a translated one would be
                // taken for something else.
                for (const option_choice& choice : option.choices) box->addItem(to_qt(choice.label));
                box->setFixedWidth(150);
                connect(box, &QComboBox::currentTextChanged, this, &self::optionsChange);
                shown.control = box;
            }
            break;
        case option_kind::choice:
        case option_kind::character_choice: {
            auto* box = new QComboBox(widget);
            for (const option_choice& choice : option.choices) box->addItem(translated_caption(choice.label));
            box->setFixedWidth(180);
            connect(box, &QComboBox::currentIndexChanged, this, &self::optionsChange);
            shown.control = box;
            if (option.kind == option_kind::character_choice) {
                // Has to stay the last item, because option_text, show_option and optionsChange
                // know it by an index equal to the number of choices.
                box->addItem(tr("Other"));
                box->setFixedWidth(120);
                shown.other = make_box(widget, to_qt(option.key) + QStringLiteral("_other"), 28);
                // The separator is a single character, so the box takes no more than one.
                shown.other->setMaxLength(1);
                connect(shown.other, &QLineEdit::textChanged, this, &self::optionsChange);
                auto* pair = new QWidget(widget);
                auto* row = new QHBoxLayout(pair);
                row->setContentsMargins(0, 0, 0, 0);
                row->addWidget(box);
                row->addWidget(shown.other);
                row->addStretch(1);
                field = pair;
            }
            break;
        }
        }
        shown.control->setObjectName(name);
        if (!option.hint.empty()) shown.control->setToolTip(translated_caption(option.hint));
        if (option.kind == option_kind::flag) {
            form->addRow(shown.control);
        } else {
            auto* label = new QLabel(caption, widget);
            label->setBuddy(shown.control);
            // A separator row shows the box and its "Other" box side by side in one widget, while
            // the label's buddy stays the choice box.
            form->addRow(label, field ? field : shown.control);
        }
        // Copied into the list only now, when the control and any "Other" box are set.
        option_controls_.push_back(shown);
        // The separator the file's rows agree on is proposed under the separator's row.
        if (option.kind == option_kind::character_choice) {
            // Assumes a single option of this kind: a second one would take over the label and the
            // button, and the first pair would no longer be updated.
            separator_proposal_ = new QLabel(widget);
            separator_proposal_->setObjectName("separator_proposal");
            btn_use_proposal_ = make_button(widget, "btn_use_proposal", tr("Use"));
            btn_use_proposal_->setMinimumWidth(50);
            auto* proposal = new QWidget(widget);
            auto* row = new QHBoxLayout(proposal);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(separator_proposal_);
            row->addWidget(btn_use_proposal_);
            row->addStretch(1);
            form->addRow(QString(), proposal);
        }
    }
    return widget;
}

// Reads the controls leniently, for the preview and for changes of profile, where a half-typed
// number must not stop the work. btn_okClick reads the same boxes strictly and refuses instead.
calibration Tform_custom_statement_configurator::shown_calibration() const {
    const calibration base = with_options(entries_[static_cast<std::size_t>(current_)].value);
    const auto made = calibration_from_boxes(box_texts(), base);
    if (const auto* c = std::get_if<calibration>(&made)) return *c;
    // A box that holds no whole number keeps its value; the others are taken.
    calibration c = base;
    const calibration_boxes b = box_texts();
    // With an amount column of 4 in the entry and "abc" in its box, the column stays 4, while a
    // date box that holds 1 is still taken as 1.
    const auto keep = [](const std::string& text, int& value) { value = try_parse_int(text).value_or(value); };
    keep(b.line_start, c.line_start);
    keep(b.line_end, c.line_end);
    keep(b.date_column, c.date_col);
    keep(b.amount_column, c.amount_col);
    keep(b.year_start, c.year_begin);
    keep(b.year_end, c.year_end);
    keep(b.month_start, c.month_begin);
    keep(b.month_end, c.month_end);
    keep(b.day_start, c.day_begin);
    keep(b.day_end, c.day_end);
    for (std::size_t k = 0; k < b.description.size(); ++k) keep(b.description[k], c.description_col[k]);
    return c;
}

// ---- the profiles ----------------------------------------------------------------------------

void Tform_custom_statement_configurator::fill_profile_list() {
    // Clearing the list and setting its row would otherwise call profile_listChange, which writes
    // the controls into an entry and selects another in the middle of the refill.
    const bool was = profile_list_->blockSignals(true);
    profile_list_->clear();
    for (const auto& entry : entries_)
        profile_list_->addItem(entry.name.empty() ? to_qt(texts::unnamed_calibration()) : to_qt(entry.name));
    profile_list_->setCurrentRow(current_);
    // Puts back the former state instead of plain false, so that a caller that had blocked the
    // signals keeps them blocked.
    profile_list_->blockSignals(was);
    // The entry without a name is no profile and cannot be deleted.
    btn_delete_profile_->setEnabled(!entries_[static_cast<std::size_t>(current_)].name.empty());
}

// Shows another entry without keeping what the controls held. A caller that wants the old entry's
// changes has to store shown_calibration() first, while current_ still points to it. index must
// lie within entries_.
void Tform_custom_statement_configurator::select_entry(int index) {
    current_ = index;
    fill_profile_list();
    show_values(entries_[static_cast<std::size_t>(current_)].value);
}

void Tform_custom_statement_configurator::profile_listChange() {
    const int row = profile_list_->currentRow();
    // No row, a row outside the entries and the row already shown all leave the controls as they
    // are.
    if (row < 0 || row >= static_cast<int>(entries_.size()) || row == current_) return;
    // What the boxes show stays with the profile they were showing.
    entries_[static_cast<std::size_t>(current_)].value = shown_calibration();
    // Comes after the store above, since it moves current_ and overwrites the controls.
    select_entry(row);
}

// Gives no name both when the user cancels and when the name is refused, so callers simply stop; a
// refused name has already been reported. except is the index of the entry being renamed, or -1
// for a new one.
std::optional<std::string> Tform_custom_statement_configurator::ask_profile_name(const QString& caption,
                                                                                 const QString& initial,
                                                                                 long long except) {
    const std::optional<QString> typed = dialogs_.input(this, caption, to_qt(texts::profile_name_prompt()), initial);
    if (!typed) return std::nullopt;
    const std::string name = from_qt(*typed);
    if (const auto problem = profile_name_problem(name, entries_, except)) {
        dialogs_.show_error(this, to_qt(*problem));
        return std::nullopt;
    }
    return name;
}

void Tform_custom_statement_configurator::btn_new_profileClick() {
    const auto name = ask_profile_name(to_qt(texts::new_profile_caption()), QString(), -1);
    if (!name) return;
    // The new profile starts from what the window shows, so nothing calibrated on the screen is lost.
    entries_[static_cast<std::size_t>(current_)].value = shown_calibration();
    entries_.push_back({*name, shown_calibration()});
    // The new entry is the last one. The profile shown before keeps the same values under its own
    // name.
    select_entry(static_cast<int>(entries_.size()) - 1);
}

// Works like btn_new_profileClick apart from the caption of the question: the current entry takes
// what the window shows, and a copy of it is added under the new name and selected.
void Tform_custom_statement_configurator::btn_save_as_profileClick() {
    const auto name = ask_profile_name(to_qt(texts::save_profile_as_caption()), QString(), -1);
    if (!name) return;
    entries_[static_cast<std::size_t>(current_)].value = shown_calibration();
    entries_.push_back({*name, shown_calibration()});
    select_entry(static_cast<int>(entries_.size()) - 1);
}

void Tform_custom_statement_configurator::btn_rename_profileClick() {
    // Refers into entries_, so nothing may add or remove entries before its last use below.
    auto& entry = entries_[static_cast<std::size_t>(current_)];
    // The entry's own index is passed along, so that its present name is not held against it.
    const auto name = ask_profile_name(to_qt(texts::rename_profile_caption()), to_qt(entry.name), current_);
    if (!name) return;
    entry.value = shown_calibration();
    // Naming the entry without a name turns it into a profile, which Ok then saves with the
    // others. fill_profile_list afterwards enables Delete for it.
    entry.name = *name;
    fill_profile_list();
}

void Tform_custom_statement_configurator::btn_delete_profileClick() {
    const auto& entry = entries_[static_cast<std::size_t>(current_)];
    if (entry.name.empty()) return;
    if (!dialogs_.confirm(this, to_qt(texts::delete_profile_question(entry.name)), to_qt(texts::confirm_title())))
        return;
    // entry refers to the erased element and must not be used after this line.
    entries_.erase(entries_.begin() + current_);
    // Keeps entries_ from running empty, as the code that follows indexes it without a test.
    if (entries_.empty()) entries_.push_back({std::string(), calibration()});
    // The entry that followed moves up and is shown; after the last one was deleted it is the one
    // before. Deleting index 2 of three leaves two entries, and min(2, 1) selects index 1. The
    // controls are not stored first, as their entry is gone.
    select_entry(std::min(current_, static_cast<int>(entries_.size()) - 1));
}

// ---- the file --------------------------------------------------------------------------------

void Tform_custom_statement_configurator::btn_browseClick() {
    const auto path =
        dialogs_.open_file(this, {to_qt(texts::configure_custom_caption()), tr("Comma Seperated Values (*.csv)"),
                                  QStringLiteral("csv"), QString()});
    // A cancelled choice leaves the file name and the table as they were.
    if (!path) return;
    filename_->setText(*path);
    btn_viewClick();
}

void Tform_custom_statement_configurator::btn_viewClick() {
    // The same reader as the statements: a long line is read whole, blank lines make no line.
    file_path_ = from_qt(filename_->text());
    // A file that cannot be opened shows no lines; a device, a pipe or one too large says so.
    if (!run_command(dialogs_, this, [&] {
            // Both ways of failing end with empty data: the false result is handled here, an error
            // that run_command reports just below. The content of a file viewed earlier is never
            // shown under the new name.
            if (!read_whole_file(file_path_, file_data_)) file_data_.clear();
        }))
        file_data_.clear();
    {
        // A copy is decoded for the proposal, because file_data_ has to keep the file's own bytes:
        // the table and the preview read them again under whichever encoding is chosen.
        std::string text = file_data_;
        (void)decode_to_utf8(text, text_encoding::automatic);
        proposed_separator_ = propose_separator(text);
    }
    separator_proposal_->setText(to_qt(texts::separator_proposal(from_qt(separator_name(proposed_separator_)))));
    // Split first, since the labels and the samples are taken from the new table. The preview
    // comes last and reads file_data_ itself.
    split_table();
    label_rows(-1);
    update_samples();
    update_preview();
}

// Makes the sample table from file_data_ under the options now shown and puts it on the screen.
// The row labels are not renewed here; btn_viewClick and optionsChange call label_rows afterwards.
void Tform_custom_statement_configurator::split_table() {
    // Kept so that optionsChange can tell whether a later change of options alters the split. Only
    // the options count here, so they are laid over a fresh calibration.
    split_options_ = with_options(calibration());
    table_ = make_sample_table(file_data_, split_options_);
    // The cap of 1,048,576 keeps the conversion to int in range for a line with a huge number of
    // fields.
    const int widest = static_cast<int>(std::min<std::size_t>(table_.widest_line(), 1u << 20));
    auto* t = statement_sample_;
    // Painting is held back until the table is complete, or every cell set below could cause a
    // repaint.
    t->setUpdatesEnabled(false);
    t->clearContents();
    // table_ counts the header row as well, while the widget keeps its header apart.
    t->setRowCount(static_cast<int>(table_.row_count()) - 1);
    // One column more than the widest line's fields beside the label column, so that every
    // field shows; the width only ever grows.
    t->setColumnCount(std::max(t->columnCount(), widest));
    // Columns left over from a wider file stay but lose their number: after a file of 12 fields,
    // one of 5 has headings 0 to 4 and seven blank ones.
    for (int c = 0; c < t->columnCount(); ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(c < widest ? QString::number(c) : QString()));
    for (std::size_t n = 0; n < table_.lines.size(); ++n) {
        const auto& fields = table_.lines[n];
        // A line shorter than the widest leaves its remaining cells without an item, which cell()
        // reads as empty.
        for (std::size_t c = 0; c < fields.size(); ++c)
            t->setItem(static_cast<int>(n), static_cast<int>(c), new QTableWidgetItem(to_qt(fields[c])));
    }
    // Columns fit their texts, within reason; the user can still widen them.
    if (!table_.lines.empty() && table_.lines.size() <= 5000) {
        // Measuring every cell takes time that grows with the file, so tables of more than 5000
        // lines keep their present widths.
        t->resizeColumnsToContents();
        // A measured width of 30 becomes 42 and is raised to 60, one of 100 becomes 112, and one
        // of 300 becomes 312 and is cut to 260.
        for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, std::clamp(t->columnWidth(c) + 12, 60, 260));
    }
    t->setUpdatesEnabled(true);
    // There is nothing to use when the proposed separator is the one already chosen.
    btn_use_proposal_->setEnabled(with_options(calibration()).field_separator != proposed_separator_);
}

void Tform_custom_statement_configurator::table_optionsChange() { optionsChange(); }

void Tform_custom_statement_configurator::optionsChange() {
    // show_values sets many controls in a row and does the splitting and the preview itself once
    // it is through.
    if (filling_) return;
    for (const option_control& shown : option_controls_)
        if (shown.other)
            shown.other->setEnabled(static_cast<QComboBox*>(shown.control)->currentIndex() ==
                                    static_cast<int>(shown.option->choices.size()));
    // An option that alters how the file splits views it again.
    if (table_.viewed && !splits_alike(split_options_, with_options(calibration()))) {
        // An option such as the decimal separator leaves the rows and fields as they are, so only
        // the samples and the preview below are made again.
        split_table();
        label_rows(-1);
    }
    update_samples();
    update_preview();
}

void Tform_custom_statement_configurator::boxes_changed() {
    // The samples are also renewed while the code fills the boxes; only the preview, which reads
    // the whole file again, waits for the end.
    update_samples();
    if (!filling_) update_preview();
}

void Tform_custom_statement_configurator::btn_use_proposalClick() {
    calibration c = with_options(calibration());
    c.field_separator = proposed_separator_;
    // filling_ is not set here, so the changed controls call optionsChange, which splits the table
    // by the new separator and renews the samples and the preview. The other options keep what
    // they show.
    for (const option_control& shown : option_controls_)
        if (shown.option->kind == option_kind::character_choice) show_option(shown, c);
}

// Reads the file's data under the calibration on the screen and lists the result. A row the
// reading fails on is added at the end in red, and the status line carries the failure message or
// the number of lines.
void Tform_custom_statement_configurator::update_preview() {
    // Emptied first, so that no old lines stay when nothing has been viewed.
    preview_->setRowCount(0);
    if (!table_.viewed) {
        preview_status_->clear();
        return;
    }
    const calibration_preview out = preview_calibration(file_data_, shown_calibration(), file_path_);
    // The first lines show; a statement of many thousands is counted, not listed.
    constexpr std::size_t shown = 2000;
    // One more row is kept for a failing line. With 3500 lines and no failure 2000 rows are shown,
    // while the status still counts 3500; a failure after 10 lines gives 11 rows.
    const int rows = static_cast<int>(std::min(out.lines.size(), shown)) + (out.failing_row ? 1 : 0);
    preview_->setUpdatesEnabled(false);
    preview_->setRowCount(rows);
    const auto put = [&](int row, int col, const QString& text) {
        preview_->setItem(row, col, new QTableWidgetItem(text));
    };
    // Rows count as the load's messages count them: the file's non-empty lines from 1.
    for (int i = 0; i < rows - (out.failing_row ? 1 : 0); ++i) {
        const preview_line& line = out.lines[static_cast<std::size_t>(i)];
        // line.row counts from 0, the shown number from 1.
        put(i, 0, QString::number(line.row + 1));
        put(i, 1, to_qt(format_date(line.date, "yyyy-MM-dd")));
        put(i, 2, to_qt(format_fixed2(line.amount)));
        put(i, 3, to_qt(line.description));
        // A row without a readable date stands out: the reader dated it 31/12/9999.
        if (fallback_dated(line.date))
            for (int c = 0; c < 4; ++c) {
                preview_->item(i, c)->setForeground(undated_colour);
                preview_->item(i, c)->setBackground(undated_background);
                preview_->item(i, c)->setToolTip(tr("No date could be read from this row, so it is dated 31/12/9999"));
            }
    }
    if (out.failing_row) {
        const int row = rows - 1;
        put(row, 0, QString::number(*out.failing_row + 1));
        put(row, 3, to_qt(out.message));
        preview_->item(row, 3)->setToolTip(to_qt(out.message));
        for (int c = 0; c < 4; ++c) {
            // The date and amount cells of the failing row have no item yet, and colouring needs
            // one in each cell.
            if (!preview_->item(row, c)) put(row, c, QString());
            preview_->item(row, c)->setForeground(QColor(0xC0, 0, 0));
        }
    }
    // Tested apart from failing_row, so that a failure that belongs to no single row is shown too.
    if (out.failed) {
        preview_status_->setStyleSheet(QStringLiteral("color: #C00000"));
        preview_status_->setText(to_qt(out.message));
    } else {
        // Takes away the red that an earlier failure left on the label.
        preview_status_->setStyleSheet(QString());
        preview_status_->setText(to_qt(texts::preview_line_count(static_cast<long long>(out.lines.size()))));
    }
    preview_->setUpdatesEnabled(true);
}

// row counts as in cell(), with the header as row 0, so the first line of the file is row 1.
void Tform_custom_statement_configurator::set_row_label(int row, const QString& text) {
    auto* item = statement_sample_->verticalHeaderItem(row - 1);
    // A row that has not been labelled yet has no header item. An existing item is written only
    // when its text differs, as this runs for the labelled rows on each change of a box.
    if (!item) {
        statement_sample_->setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    } else if (item->text() != text) {
        item->setText(text);
    }
}

// The rules for labelling work on plain strings, so the labels are copied out of the header,
// changed by the function of the same name in lumvex, and written back. k is passed on as it
// comes.
void Tform_custom_statement_configurator::label_rows(int k) {
    std::vector<std::string> labels(static_cast<std::size_t>(std::max(row_count() - 1, 0)));
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = from_qt(cell(0, static_cast<int>(i) + 1));
    lumvex::label_rows(labels, k);
    for (std::size_t i = 0; i < labels.size(); ++i) set_row_label(static_cast<int>(i) + 1, to_qt(labels[i]));
}

// Collects the texts as typed, without checking them; calibration_from_boxes and shown_calibration
// decide what becomes of a text that is no number.
calibration_boxes Tform_custom_statement_configurator::box_texts() const {
    calibration_boxes b;
    b.line_start = from_qt(line_start_->text());
    b.line_end = from_qt(line_end_->text());
    b.date_column = from_qt(date_column_->text());
    b.amount_column = from_qt(amount_column_->text());
    b.year_start = from_qt(year_start_->text());
    b.year_end = from_qt(year_end_->text());
    b.month_start = from_qt(month_start_->text());
    b.month_end = from_qt(month_end_->text());
    b.day_start = from_qt(day_start_->text());
    b.day_end = from_qt(day_end_->text());
    for (int k = 0; k < 5; ++k) b.description[static_cast<std::size_t>(k)] = from_qt(description_[k]->text());
    return b;
}

// The values are matched by position, so this order has to follow the fields of
// calibration_samples: date, year, month, day, amount, description.
calibration_samples Tform_custom_statement_configurator::sample_texts() const {
    return {from_qt(date_sample_->text()), from_qt(year_sample_->text()),   from_qt(month_sample_->text()),
            from_qt(day_sample_->text()),  from_qt(amount_sample_->text()), from_qt(description_sample_->text())};
}

// Works out row labels and samples from the table and the texts in the boxes. The samples now
// shown go in too, and nothing on the screen is touched when no result could be computed.
void Tform_custom_statement_configurator::update_samples() {
    const calibration options = with_options(calibration());
    // Without a decimal separator of its own the calibration uses the one from the regional
    // settings.
    const char separator = options.decimal_separator.value_or(regional().decimal_separator);
    auto out = lumvex::update_samples(table_, box_texts(), sample_texts(), separator);
    if (!out.computed) return;
    // Adjusts the result by the reading options and must run before the labels and samples are put
    // on the screen.
    apply_reading_options(out, table_, box_texts(), options, regional().decimal_separator);
    // row_count() includes the header, so with three lines it is 4 and i stops at 2; labels beyond
    // the table's rows are dropped.
    for (std::size_t i = 0; i < out.row_labels.size() && i + 1 < static_cast<std::size_t>(row_count()); ++i)
        set_row_label(static_cast<int>(i) + 1, to_qt(out.row_labels[i]));
    date_sample_->setText(to_qt(out.samples.date));
    year_sample_->setText(to_qt(out.samples.year));
    month_sample_->setText(to_qt(out.samples.month));
    day_sample_->setText(to_qt(out.samples.day));
    amount_sample_->setText(to_qt(out.samples.amount));
    description_sample_->setText(to_qt(out.samples.description));
}

// Reads the controls strictly, asks before storing a calibration that fails, and saves the active
// calibration together with all the named profiles. Every refusal returns with the window still
// open and the boxes as they are.
void Tform_custom_statement_configurator::btn_okClick() {
    const auto made =
        calibration_from_boxes(box_texts(), with_options(entries_[static_cast<std::size_t>(current_)].value));
    const auto* refusal = std::get_if<std::string>(&made);
    // Asked for separately, because with_options above keeps the entry's old value for an option
    // it cannot take and reports nothing.
    const std::string options_refused = option_refusal();
    if (refusal || !options_refused.empty()) {
        // A box that holds no whole number would be stored as a value the user never typed.
        dialogs_.show_error(this, to_qt(refusal ? *refusal : options_refused));
        return;
    }
    // The variant holds a calibration here, since a refusal has already returned.
    calibration chosen = std::get<calibration>(made);
    if (table_.viewed) {
        // The viewed file is read once more under exactly what will be stored. A failure only
        // leads to a question, so the user may keep a calibration that does not fit this file.
        const calibration_preview out = preview_calibration(file_data_, chosen, file_path_);
        if (out.failed && !dialogs_.confirm(this, to_qt(texts::store_failing_calibration_question(out.message)),
                                            to_qt(texts::confirm_title())))
            return;
        // A profile keeps the heading of the file it was made on, to be found by it again.
        if (!entries_[static_cast<std::size_t>(current_)].name.empty())
            chosen.heading = heading_line(file_data_, text_encoding::automatic);
    } else if (const auto problem = chosen.problem();
               problem && !dialogs_.confirm(this, to_qt(texts::store_failing_calibration_question(*problem)),
                                            to_qt(texts::confirm_title()))) {
        // No file can be read under it: a first row or a column below 0.
        return;
    }
    // Stored before the profiles are gathered, so that the current profile's copy in the list
    // equals the active calibration.
    entries_[static_cast<std::size_t>(current_)].value = chosen;
    std::vector<named_calibration> profiles;
    // The entry without a name is left out of the profiles; when it is the current one, it is
    // saved as the active calibration under an empty name.
    for (const auto& entry : entries_)
        if (!entry.name.empty()) profiles.push_back(entry);
    const std::string& name = entries_[static_cast<std::size_t>(current_)].name;
    // A refused save leaves the window open with its boxes.
    if (run_command(dialogs_, this, [&] { settings_.save_calibration({chosen, name, profiles}); })) accept();
}

void Tform_custom_statement_configurator::keyPressEvent(QKeyEvent* event) {
    // Enter in a box goes on to the next control; only Ok stores the calibration.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Limited to text boxes; a button or list with the focus leaves Enter to QDialog, which may
    // press the default button.
    if (enter && event->modifiers() == Qt::NoModifier && qobject_cast<QLineEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace lumvex::ui
