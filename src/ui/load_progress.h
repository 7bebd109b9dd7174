#pragma once
// What a long load shows while the window cannot answer: the wait cursor from the start, and once
// the load has been busy for longer than a moment (0.3 s) a small box on the window naming the
// file, what the load is doing and how far it has come. A load that ends sooner shows no box.
// The load runs on the window's thread, so the box is drawn at each step the load reports; no
// input of the user is handled on the way.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>

class QProgressDialog;
class QWidget;

namespace lumvex::ui {

class load_progress {
public:
    load_progress(QWidget* window, const QString& file_name);
    ~load_progress();
    load_progress(const load_progress&) = delete;
    load_progress& operator=(const load_progress&) = delete;

    // The load has come to this step of `steps` and now does what `doing` says.
    void step(int reached, int steps, const QString& doing);
    // While a message waits for the user the box and the wait cursor are gone, and the time it
    // waits does not count.
    void pause();
    void resume();
    // Whether the box has been shown.
    [[nodiscard]] bool shown() const { return shown_; }

    // How long a load may be busy before the box shows (tests set 0).
    static void set_delay(std::chrono::milliseconds delay);

private:
    void set_cursor(bool on);

    QWidget* window_;
    QString file_name_;
    QPointer<QProgressDialog> box_;
    QElapsedTimer timer_;
    qint64 busy_before_ = 0;  // busy time before the last pause
    bool paused_ = false;
    bool cursor_ = false;
    bool shown_ = false;
};

}  // namespace lumvex::ui
