/*
 * Times a load and shows its progress from calls made between its steps. The constructor starts
 * the clock and sets the cursor, step() creates the box once it is due and then updates it, and
 * the destructor clears up. Busy time is summed over the stretches between pauses.
 */
#include "ui/load_progress.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>
#include <string>

#include "platform/errors.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

std::chrono::milliseconds delay_before_box{300};

}  // namespace

void load_progress::set_delay(std::chrono::milliseconds delay) { delay_before_box = delay; }

load_progress::load_progress(QWidget* window, const QString& file_name) : window_(window), file_name_(file_name) {
    timer_.start();
    set_cursor(true);
}

load_progress::~load_progress() {
    set_cursor(false);
    // The window, as the box's parent, may have deleted it already; the pointer is then null.
    delete box_.data();
}

void load_progress::set_cursor(bool on) {
    // Override cursors stack, so each set needs exactly one restore, also when destroyed while
    // paused.
    if (on == cursor_) return;
    cursor_ = on;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void load_progress::step(int reached, int steps, const QString& doing) {
    if (paused_) return;
    if (!box_) {
        // With 200 ms before a pause and 100 ms since, 300 < 300 is false and the box appears.
        if (busy_before_ + timer_.elapsed() < delay_before_box.count()) return;
        box_ = new QProgressDialog(window_);
        box_->setObjectName("load_progress");
        box_->setWindowTitle(to_qt(texts::program_caption()));
        box_->setCancelButton(nullptr);
        // Otherwise reaching the last step would reset and hide the box.
        box_->setAutoClose(false);
        box_->setAutoReset(false);
        box_->setMinimumDuration(0);
        box_->setMinimumWidth(360);
    }
    box_->setRange(0, steps);
    box_->setValue(reached);
    box_->setLabelText(to_qt(texts::loading(from_qt(file_name_))) + "\n" + doing);
    box_->show();
    shown_ = true;
    // Drawn now, since the load goes on without the event loop; clicks and keys wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void load_progress::pause() {
    if (paused_) return;
    paused_ = true;
    busy_before_ += timer_.elapsed();
    if (box_) box_->hide();
    set_cursor(false);
}

void load_progress::resume() {
    if (!paused_) return;
    paused_ = false;
    timer_.restart();
    set_cursor(true);
}

}  // namespace lumvex::ui
