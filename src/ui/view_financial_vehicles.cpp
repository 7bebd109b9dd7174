/*
 * Lets the user add, change and remove investments in a private register and writes that register
 * to the settings on Ok. Each time the program shows the window, FormShow copies the settings'
 * vehicles into the register and the list. Picking a row loads it into the boxes, and Add and
 * Update turn the boxes back into a whole vehicle. Register and list must change together, because
 * a list row is used directly as a register position. The filling_ flag mutes the row-change
 * signal while code adds or removes rows.
 */
#include "ui/view_financial_vehicles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/program_settings.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/regional.h"
#include "platform/texts.h"
#include "platform/today.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"
#include "vehicles/Investment_factory.h"

namespace lumvex::ui {
namespace {

// Uses the same separator as number_of, so what is shown can be read back: with a comma as
// separator, 12.5 is shown as "12,5".
QString number_text(double value) { return to_qt(format_general(value, regional().decimal_separator)); }

// Throws when the text is no number; callers that build a vehicle rely on this to stop before the
// register is touched.
double number_of(const QLineEdit* box) { return parse_float(from_qt(box->text()), regional().decimal_separator); }

}  // namespace

QLineEdit* Tform_financial_vehicles::add_box(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

Tform_financial_vehicles::Tform_financial_vehicles(user_dialogs& dialogs, program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_financial_vehicles");
    setWindowTitle(to_qt(texts::vehicles_caption()));
    auto* layout = make_editor_frame(*this);

    header_ = new header_strip(tr("Financial Investments"), tr("Define and keep track of your financial vehicles here"),
                               QColor(0x82, 0xA5, 0xF7), header_picture::chart, this);
    layout->addWidget(header_);

    name_ = add_box("name");
    type_ = new QComboBox(this);
    type_->setObjectName("type");
    // The order matters: the box's index is used as the investment type itself in reset_fields,
    // show_vehicle and build_vehicle, so each type must sit at the position equal to its value.
    for (const int type : {property_type, equities_type, account_type})
        type_->addItem(to_qt(translated(messages_context, investment_type_name(type))));
    original_cost_ = add_box("original_cost");
    current_value_ = add_box("current_value");
    purchase_date_ = new QDateEdit(this);
    purchase_date_->setObjectName("purchase_date");
    set_up_date_picker(purchase_date_, QStringLiteral("dddd, dd MMMM yyyy"));
    date_note_ = new QLabel(this);
    date_note_->setObjectName("date_unreadable");
    date_note_->setStyleSheet(QStringLiteral("color: #a00000"));
    // One line across the form, its room kept while hidden, so that the fixed-size window has
    // space for it.
    QSizePolicy keep_room = date_note_->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    date_note_->setSizePolicy(keep_room);
    date_note_->setVisible(false);
    contribution_ = add_box("contribution");
    dividends_ = add_box("dividends");
    units_ = add_box("units");
    dividend_yield_ = add_box("Edit1");
    interest_ = add_box("interest");

    for (QWidget* w :
         std::initializer_list<QWidget*>{name_, type_, original_cost_, current_value_, purchase_date_, contribution_})
        w->setMinimumWidth(230);
    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignLeft);
    fields->setVerticalSpacing(6);
    fields->addRow(tr("Name"), name_);
    fields->addRow(tr("Type"), type_);
    fields->addRow(tr("Original Cost"), original_cost_);
    fields->addRow(tr("Current Value/Price"), current_value_);
    fields->addRow(tr("Original Purchase Date"), purchase_date_);
    fields->addRow(date_note_);
    fields->addRow(tr("Monthly Contribution (%)"), contribution_);

    auto* shares = new QGroupBox(tr(" Specific To Share Vehicles "), this);
    auto* share_fields = new QFormLayout(shares);
    share_fields->addRow(tr("Dividends p/a"), dividends_);
    share_fields->addRow(tr("No. Units"), units_);
    share_fields->addRow(tr("Dividend Yield"), dividend_yield_);

    auto* accounts = new QGroupBox(tr(" Specific To Interest Bearing Accounts"), this);
    auto* account_fields = new QFormLayout(accounts);
    account_fields->addRow(tr("Monthly Interest"), interest_);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(shares);
    left->addWidget(accounts);
    left->addStretch(1);

    auto* list_title = new QLabel(tr("Defined Financial Vehicles"), this);
    vehicles_ = new QListWidget(this);
    vehicles_->setObjectName("vehicles");
    vehicles_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting would move rows away from their register positions, and Update or Remove would then
    // hit another vehicle.
    vehicles_->setSortingEnabled(false);
    vehicles_->setMinimumWidth(240);
    list_title->setBuddy(vehicles_);
    auto* list_buttons = new QHBoxLayout;
    auto* btn_add = make_button(this, "btn_add", tr("Add"));
    auto* btn_update = make_button(this, "btn_update", tr("Update"));
    auto* btn_remove = make_button(this, "btn_remove", tr("Remove"));
    list_buttons->addWidget(btn_add);
    list_buttons->addWidget(btn_update);
    list_buttons->addWidget(btn_remove);
    auto* right = new QVBoxLayout;
    right->addWidget(list_title);
    right->addWidget(vehicles_, 1);
    right->addLayout(list_buttons);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    layout->addLayout(body);

    const auto bar = add_ok_cancel_bar(*this, layout);
    // Comes after all rows and the button bar are in the layout, since the size hint is taken once
    // and then fixed.
    setFixedSize(sizeHint());

    connect(btn_add, &QPushButton::clicked, this, &Tform_financial_vehicles::btn_addClick);
    connect(btn_update, &QPushButton::clicked, this, &Tform_financial_vehicles::btn_updateClick);
    connect(btn_remove, &QPushButton::clicked, this, &Tform_financial_vehicles::btn_removeClick);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_financial_vehicles::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &Tform_financial_vehicles::btn_cancelClick);
    // Needed beside the row signal below: Update blanks the boxes but leaves the row selected, and
    // a click on that same row changes no current row, so this is what loads it again.
    connect(vehicles_, &QListWidget::itemClicked, this, &Tform_financial_vehicles::vehiclesClick);
    // Covers moves made with the keyboard, which give no click.
    connect(vehicles_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) vehiclesClick();
    });
    reset_fields();
}

// The current item can be unselected, for example after a Ctrl+click on it, so both are checked.
// Without that, Update and Remove would act on a row that is not highlighted.
int Tform_financial_vehicles::selected_row() const {
    const auto* item = vehicles_->currentItem();
    return item && item->isSelected() ? vehicles_->currentRow() : -1;
}

void Tform_financial_vehicles::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, such as a restore after minimising.
    // Refilling then would throw away the edits made so far.
    if (!event->spontaneous()) {
        centre_on_desktop(*this);
        FormShow();
        name_->setFocus(Qt::OtherFocusReason);  // the first box, whatever had the focus last
    }
    QDialog::showEvent(event);
}

void Tform_financial_vehicles::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Escape with reject() alone, leaving the register filled, so a plain
    // Escape is caught before the base class sees it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btn_cancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tform_financial_vehicles::reset_fields() {
    name_->clear();
    type_->setCurrentIndex(property_type);
    // "0" rather than empty text, so that build_vehicle can parse boxes the user never touched.
    for (auto* box : {original_cost_, current_value_, dividends_, units_, contribution_, interest_}) box->setText("0");
    // The dividend yield is a real field here, so it starts afresh like the others.
    dividend_yield_->setText("0");
    purchase_date_->setDate(date_of_day(today()));
    date_note_->clear();
    date_note_->setVisible(false);
}

// Leaves the unreadable-date note alone; vehiclesClick sets it afterwards, because the note
// depends on the register row and not on the vehicle.
void Tform_financial_vehicles::show_vehicle(const investment& vehicle) {
    name_->setText(to_qt(vehicle.name()));
    // A type outside the list is pulled to the nearest entry: with three entries, 7 selects index
    // 2 and -1 selects index 0.
    type_->setCurrentIndex(std::clamp(vehicle.type(), 0, type_->count() - 1));
    purchase_date_->setDate(date_of_day(vehicle.purchase_date()));
    original_cost_->setText(number_text(vehicle.original_cost()));
    current_value_->setText(number_text(vehicle.current_value()));
    dividends_->setText(number_text(vehicle.dividends()));
    units_->setText(number_text(vehicle.units()));
    dividend_yield_->setText(number_text(vehicle.dividend_yield()));
    // Held as a fraction and shown as a percentage: 0.05 appears as 5, and build_vehicle turns 5
    // back into 0.05.
    contribution_->setText(number_text(vehicle.contribution() * 100));
    interest_->setText(number_text(vehicle.interest()));
}

// Reads the boxes into a fresh object and leaves the register alone. The first bad number throws,
// so the order of the calls decides which box is reported when several are wrong; the half-built
// vehicle is freed by its unique_ptr.
std::unique_ptr<investment> Tform_financial_vehicles::build_vehicle() const {
    // The index is -1 when nothing is chosen; that counts as type 0.
    const int type = std::max(type_->currentIndex(), 0);
    auto vehicle = create_investment(type);
    vehicle->set_type(type);
    vehicle->set_name(from_qt(name_->text()));
    vehicle->set_original_cost(number_of(original_cost_));
    vehicle->set_purchase_date(day_of_date(purchase_date_->date()));
    vehicle->set_current_value(number_of(current_value_));
    vehicle->set_dividends(number_of(dividends_));
    vehicle->set_units(number_of(units_));
    vehicle->set_dividend_yield(number_of(dividend_yield_));
    vehicle->set_contribution(number_of(contribution_) * 0.01);
    vehicle->set_interest(number_of(interest_));
    return vehicle;
}

void Tform_financial_vehicles::FormShow() {
    // Clearing the list can change the current row, which would load boxes from a register that no
    // longer matches the rows.
    filling_ = true;
    register_.copy_from(settings_.vehicles());
    vehicles_->clear();
    for (int i = 0; i < register_.count(); ++i) vehicles_->addItem(to_qt(register_.at(i).name()));
    // Starts with no row chosen, so Update and Remove do nothing until the user picks one.
    vehicles_->setCurrentRow(-1);
    filling_ = false;
    reset_fields();
    // A field that is no number shows 0 and keeps its text unless it is changed; the editor says so.
    if (const auto problems = register_.problems(); !problems.empty()) {
        QStringList lines;
        for (const std::string& problem : problems) lines << to_qt(problem);
        dialogs_.warning(this, lines.join('\n'));
    }
}

void Tform_financial_vehicles::vehiclesClick() {
    const int row = selected_row();
    // Reached with -1 when the current row is lost or deselected; the boxes then keep what they
    // show.
    if (row < 0 || row >= register_.count()) return;
    show_vehicle(register_.at(row));
    // The picker cannot show what it cannot read; the note says so, and the text is kept.
    const auto unreadable = register_.unreadable_date(row);
    date_note_->setText(unreadable ? to_qt(unreadable_date_note(*unreadable)) : QString());
    date_note_->setVisible(unreadable.has_value());
}

void Tform_financial_vehicles::btn_addClick() {
    // The whole vehicle is built before anything changes, so a bad box changes nothing.
    run_command(dialogs_, this, [&] {
        auto vehicle = build_vehicle();
        // Checked after the boxes are parsed, so with both a bad number and an empty name the
        // number is reported first. The throw leaves register and list as they were, and the boxes
        // keep their text.
        if (vehicle->name().empty()) throw empty_vehicle_name_error();
        // Added at the end of both register and list, which keeps their positions equal.
        register_.add(std::move(vehicle));
        filling_ = true;
        vehicles_->addItem(name_->text());
        filling_ = false;
        reset_fields();
    });
}

void Tform_financial_vehicles::btn_updateClick() {
    const int row = selected_row();
    if (row < 0) return;
    run_command(dialogs_, this, [&] {
        auto vehicle = build_vehicle();
        if (vehicle->name().empty()) throw empty_vehicle_name_error();
        // Taken before the move on the next line, after which the pointer is empty.
        const QString name = to_qt(vehicle->name());
        // Replaces in place, so the other vehicles keep their rows.
        register_.replace(row, std::move(vehicle));
        vehicles_->item(row)->setText(name);
        reset_fields();
    });
}

void Tform_financial_vehicles::btn_removeClick() {
    const int row = selected_row();
    if (row < 0) return;
    register_.remove(row);
    filling_ = true;
    // takeItem hands the item over to the caller, so it must be deleted here. Taking it can also
    // make a neighbour current, which is why filling_ is set: the neighbour's data would otherwise
    // be loaded. Removing row 1 of 0 to 2 moves the old row 2 to 1 in register and list alike.
    delete vehicles_->takeItem(row);
    // Drops the neighbour's selection, so a second press of Remove does not delete it as well.
    vehicles_->setCurrentRow(-1);
    filling_ = false;
    reset_fields();
}

void Tform_financial_vehicles::btn_okClick() {
    // A refused save leaves the window open with its register, so nothing typed is lost. The
    // first save makes the settings file, as the other editors' saves do.
    if (!run_command(dialogs_, this, [&] { settings_.save_vehicles(register_); })) return;
    register_.clear();
    accept();
}

void Tform_financial_vehicles::btn_cancelClick() {
    register_.clear();
    reject();
}

}  // namespace lumvex::ui
