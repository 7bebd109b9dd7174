#pragma once
// Reads the saved months of a folder off the window's thread, so that a folder of thousands of
// files, or of files that are no categorised statements, never stalls the window. A read started
// while another runs cancels that one; only the latest read reports.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "analysis/month_history.h"

class QTimer;

namespace lumvex::ui {

class month_history_reader : public QObject {
    Q_OBJECT
public:
    explicit month_history_reader(QObject* parent = nullptr);
    ~month_history_reader() override;

    // Starts reading the folder, leaving out the file at skip (the loaded statement's own).
    void read(const std::string& folder, const std::string& skip);
    [[nodiscard]] bool busy() const { return busy_; }
    // How many reads have reported so far.
    [[nodiscard]] int reads_reported() const { return reported_; }
    // Waits for the read that runs, for tests and for closing (its result is still reported).
    void wait();

signals:
    // After 0.3 s of reading, and then after each file: how far the read is.
    void progress(int done, int total);
    void finished(std::shared_ptr<lumvex::month_history> history);

private:
    struct job;
    std::shared_ptr<job> current_;
    std::vector<std::shared_ptr<job>> running_;  // the current read and cancelled ones not yet ended
    QTimer* slow_ = nullptr;
    bool busy_ = false;
    int done_ = 0;
    int total_ = 0;
    int reported_ = 0;
};

}  // namespace lumvex::ui
