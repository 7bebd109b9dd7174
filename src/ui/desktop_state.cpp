/*
 * Keeps what the window remembers between runs (recent statements, a folder for each dialog, the
 * language and the window layout) in one JSON file. The constructor reads the file once through
 * read_json; after that the members are what counts. Each method that alters them ends in
 * changed(), which writes the whole state anew through to_json. Neither a failed read nor a failed
 * write stops the program. With an empty file name the state lives in memory only.
 */
#include "ui/desktop_state.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "platform/errors.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

// A larger file is no state file of ours.
constexpr std::uint64_t largest_file = 1 << 20;

// These words are the file's format: if one is changed, entries saved with the old word are
// dropped at the next reading.
QString kind_name(statement_kind kind) {
    switch (kind) {
    case statement_kind::standard: return QStringLiteral("standard");
    case statement_kind::custom: return QStringLiteral("custom");
    case statement_kind::categorised: return QStringLiteral("categorised");
    case statement_kind::ofx: return QStringLiteral("ofx");
    case statement_kind::qif: return QStringLiteral("qif");
    case statement_kind::camt: return QStringLiteral("camt");
    }
    return {};
}

// Searches by way of kind_name, so the two cannot disagree on a word. A new kind has to be added
// to this list as well, or its entries are written but not read back.
std::optional<statement_kind> kind_named(const QString& name) {
    for (const statement_kind kind : {statement_kind::standard, statement_kind::custom, statement_kind::categorised,
                                      statement_kind::ofx, statement_kind::qif, statement_kind::camt})
        if (kind_name(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace

desktop_state::desktop_state(QString file) : file_(std::move(file)) {
    if (file_.isEmpty()) return;
    std::string text;
    try {
        if (read_bounded(from_qt(file_), {largest_file, too_large_state_error}, text) == read_status::missing) return;
    } catch (const error& e) {
        // Nothing of it is needed to start: the window starts as on the first run, and says why.
        qWarning("%s", e.what());
        // file_ stays set, so the next change writes a new file in place of the unreadable one.
        return;
    }
    // fromRawData does not copy: the bytes belong to text, which outlives this call.
    read_json(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
}

// With XDG_STATE_HOME set to /data/state the file lies below /data/state; unset or set to "state",
// it lies below .local/state in the home folder.
QString desktop_state::default_file() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The desktop's rule: a relative path is as good as none.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QLatin1Char('/') + QString::fromLatin1(user_folder_name) + QStringLiteral("/state.json");
}

void desktop_state::add_recent(const statement_request& request) {
    // Taking out an equal request first moves it to the front rather than listing it twice.
    // Equality includes the kind, so one file loaded as two kinds has two entries.
    recent_.removeAll(request);
    recent_.prepend(request);
    while (recent_.size() > recent_limit) recent_.removeLast();
    changed();
}

void desktop_state::remove_recent(const statement_request& request) {
    if (recent_.removeAll(request) > 0) changed();
}

void desktop_state::clear_recent() {
    if (recent_.isEmpty()) return;
    recent_.clear();
    changed();
}

// A path that is now a folder, or lies on a drive that is not mounted, counts as missing too. The
// result tells whether the list has changed.
bool desktop_state::drop_missing() {
    const qsizetype dropped = recent_.removeIf([](const statement_request& r) { return !QFileInfo(r.path).isFile(); });
    if (dropped > 0) changed();
    return dropped > 0;
}

void desktop_state::set_folder_for(const QString& dialog, const QString& folder) {
    // An unknown dialog has an empty folder, so setting an empty one for it writes nothing.
    if (folders_.value(dialog) == folder) return;
    folders_.insert(dialog, folder);
    changed();
}

void desktop_state::set_language(const QString& language) {
    if (language == language_) return;
    language_ = language;
    changed();
}

void desktop_state::set_window_layout(const QByteArray& geometry, const QList<QByteArray>& splitters) {
    // An unchanged layout costs no write to the disk.
    if (geometry == geometry_ && splitters == splitters_) return;
    geometry_ = geometry;
    splitters_ = splitters;
    changed();
}

QByteArray desktop_state::to_json() const {
    QJsonArray recent;
    for (const statement_request& r : recent_)
        recent.append(QJsonObject{{QStringLiteral("path"), r.path}, {QStringLiteral("kind"), kind_name(r.kind)}});
    QJsonObject folders;
    for (auto it = folders_.begin(); it != folders_.end(); ++it) folders.insert(it.key(), it.value());
    QJsonArray splitters;
    // The layout is raw bytes, which a JSON string cannot hold as they are, hence Base64.
    for (const QByteArray& s : splitters_) splitters.append(QString::fromLatin1(s.toBase64()));
    const QJsonObject window{{QStringLiteral("geometry"), QString::fromLatin1(geometry_.toBase64())},
                             {QStringLiteral("splitters"), splitters}};
    QJsonObject root{
        {QStringLiteral("recent"), recent}, {QStringLiteral("folders"), folders}, {QStringLiteral("window"), window}};
    // An empty language means that none is set; the key is then left out, and read_json gets the
    // empty string back from its absence.
    if (!language_.isEmpty()) root.insert(QStringLiteral("language"), language_);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void desktop_state::read_json(const QByteArray& text) {
    recent_.clear();
    folders_.clear();
    geometry_.clear();
    splitters_.clear();
    language_.clear();
    // Text that is not JSON gives an empty object, so each lookup below finds nothing and the
    // members stay cleared. Values of the wrong type likewise turn into empty ones instead of
    // failing.
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    // Each part that is not as written is left at its default; the rest is kept.
    for (const QJsonValue& value : root.value(QStringLiteral("recent")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString();
        const auto kind = kind_named(entry.value(QStringLiteral("kind")).toString());
        // An entry without a path, with an unknown kind such as "pdf", or already listed is
        // skipped and does not count towards recent_limit.
        if (path.isEmpty() || !kind || recent_.contains(statement_request{path, *kind})) continue;
        recent_.append({path, *kind});
        if (recent_.size() == recent_limit) break;
    }
    const QJsonObject folders = root.value(QStringLiteral("folders")).toObject();
    for (auto it = folders.begin(); it != folders.end(); ++it)
        if (it.value().isString() && !it.value().toString().isEmpty()) folders_.insert(it.key(), it.value().toString());
    const QJsonObject window = root.value(QStringLiteral("window")).toObject();
    geometry_ = QByteArray::fromBase64(window.value(QStringLiteral("geometry")).toString().toLatin1());
    // An entry that is not a string becomes an empty array rather than being skipped, so the ones
    // after it keep their positions.
    for (const QJsonValue& value : window.value(QStringLiteral("splitters")).toArray())
        splitters_.append(QByteArray::fromBase64(value.toString().toLatin1()));
    language_ = root.value(QStringLiteral("language")).toString();
}

// Saves without reporting failure: the members keep the new values, and the next change tries
// again with all of them.
void desktop_state::changed() {
    if (file_.isEmpty()) return;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) return;
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a write
    // that fails midway leaves the former state whole.
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(to_json());
    out.commit();
}

}  // namespace lumvex::ui
