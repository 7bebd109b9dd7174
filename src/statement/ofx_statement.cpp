/*
 * Reads the transactions of bank and card statements out of OFX data, in its XML or its SGML form.
 * Both forms feed one handler with start and end events: read_xml for the first, sgml_reader for
 * the second, which has to work out where elements without an end tag stop. The handler keeps a
 * stack of open element names, collects one transaction at a time and passes it on when its
 * element ends. convert_data picks the form and, for SGML, settles the encoding before any element
 * is read.
 */
#include "statement/ofx_statement.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/texts.h"
#include "statement/text_encoding.h"
#include "statement/xml_events.h"

namespace lumvex {
namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

std::string_view without_bom(std::string_view data) {
    if (data.substr(0, utf8_bom.size()) == utf8_bom) data.remove_prefix(utf8_bom.size());
    return data;
}

std::string_view skip_blanks(std::string_view data) {
    // The cast matters: where char is signed, the bytes of a UTF-8 letter would be negative and
    // count as blanks.
    std::size_t i = 0;
    while (i < data.size() && static_cast<unsigned char>(data[i]) <= 32) ++i;
    return data.substr(i);
}

// substr clips at the end of the text, so a text shorter than the start compares unequal instead
// of reading past its end.
bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A text quoted in a message, at most 40 bytes of it.
std::string shown(std::string_view text) {
    if (text.size() <= 40) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, 40)) + "...'";
}

// Turns the transactions into lines as the elements come, from either form.
class ofx_reader : public xml_handler {
public:
    explicit ofx_reader(exchange_statement_access& into) : into_(into) {}

    void start(std::string_view name, const std::vector<std::string_view>&) override {
        // Pushed before the tests below, because parent_is expects the current element on top of
        // the stack.
        names_.emplace_back(name);
        if (name == "STMTRS" || name == "CCSTMTRS") {
            ++statement_depth_;
            // Forgets the account of the previous statement, so that a statement without an ACCTID
            // doesn't book its transactions there.
            account_ = -1;
        } else if (name == "STMTTRN" && statement_depth_ > 0 && parent_is("BANKTRANLIST")) {
            // Everything gathered is cleared here, since a transaction that leaves out NAME or
            // MEMO would otherwise inherit them from the one before.
            in_transaction_ = true;
            date_.reset();
            amount_.reset();
            name_.clear();
            memo_.clear();
        }
    }

    // The element is still on the stack while its end is handled and is popped last, so parent_is
    // gives the same answer here as in start.
    void end(std::string_view name, std::string_view text) override {
        const std::string_view value = trimmed(text);
        if (in_transaction_ && parent_is("STMTTRN")) {
            if (name == "DTPOSTED") {
                date_ = compact_date(value);
                if (!date_)
                    throw error(message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not an OFX date (YYYYMMDD)"),
                                             {shown(value)}));
            } else if (name == "TRNAMT") {
                amount_ = plain_amount(value);
                if (!amount_)
                    throw error(message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not an OFX amount"), {shown(value)}));
            } else if (name == "NAME") {
                // A NAME directly in the transaction overwrites one taken from PAYEE, and the
                // PAYEE branch fills only an empty name, so the direct one wins in either order.
                name_.assign(value);
            } else if (name == "MEMO") {
                memo_.assign(value);
            }
        } else if (in_transaction_ && name == "NAME" && parent_is("PAYEE") && name_.empty()) {
            name_.assign(value);
        } else if (name == "ACCTID" && statement_depth_ > 0 && (parent_is("BANKACCTFROM") || parent_is("CCACCTFROM"))) {
            account_ = into_.account(value);
        }
        if (name == "STMTTRN" && in_transaction_) {
            in_transaction_ = false;
            // Date and amount are required even for an account that is not wanted, as both checks
            // run before wanted is asked.
            if (!date_)
                throw error(
                    message_text(QT_TRANSLATE_NOOP("Messages", "the transaction has no date posted (DTPOSTED)")));
            if (!amount_)
                throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the transaction has no amount (TRNAMT)")));
            // With no ACCTID so far, the transactions go to an account with an empty name; its
            // number is kept in account_ for those that follow.
            if (account_ < 0) account_ = into_.account("");
            // A memo that only repeats the name is passed as empty, so the same text doesn't
            // appear twice.
            if (into_.wanted(account_)) into_.add(*date_, *amount_, name_, memo_ == name_ ? std::string_view() : memo_);
        } else if (name == "STMTRS" || name == "CCSTMTRS") {
            --statement_depth_;
        }
        names_.pop_back();
    }

private:
    // The last entry is the element being handled, so its parent is the one before it; a root
    // element has none and gives false.
    bool parent_is(std::string_view name) const { return names_.size() >= 2 && names_[names_.size() - 2] == name; }

    exchange_statement_access& into_;
    std::vector<std::string> names_;
    int statement_depth_ = 0;
    // The number given by into_.account, or -1 while the current statement has named no account.
    int account_ = -1;
    bool in_transaction_ = false;
    std::optional<double> date_;
    std::optional<double> amount_;
    std::string name_;
    std::string memo_;
};

// The elements OFX gives a value; written without their end tag in the SGML form, or empty.
bool is_value_element(std::string_view name) {
    // Needed for empty values: if <MEMO> with nothing after it were taken for a container, a
    // following <TRNAMT> would become its child and no longer be found directly under STMTTRN.
    static constexpr std::array<std::string_view, 12> names = {"DTPOSTED", "TRNAMT", "NAME",    "MEMO",
                                                               "FITID",    "ACCTID", "TRNTYPE", "CHECKNUM",
                                                               "REFNUM",   "SIC",    "PAYEEID", "DTUSER"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The text of an SGML value with its entities replaced.
std::string_view sgml_value(std::string_view raw, std::string& buffer) {
    // Without an entity the result is a view of the input; otherwise it is a view of the buffer,
    // which holds only until the next call with that buffer.
    if (raw.find('&') == std::string_view::npos) return raw;
    buffer.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            buffer += raw[i];
            continue;
        }
        const std::size_t semi = raw.find(';', i);
        // A real entity is short, so a semicolon more than 8 bytes on belongs to later text and
        // the ampersand is kept as it stands, as in "AT&T".
        if (semi == std::string_view::npos || semi - i > 8) {
            buffer += raw[i];
            continue;
        }
        const std::string_view entity = raw.substr(i + 1, semi - i - 1);
        if (entity == "amp")
            buffer += '&';
        else if (entity == "lt")
            buffer += '<';
        else if (entity == "gt")
            buffer += '>';
        else if (entity == "quot")
            buffer += '"';
        else if (entity == "apos")
            buffer += '\'';
        else if (entity == "nbsp")
            buffer += ' ';
        else if (entity.size() > 1 && entity[0] == '#')
            buffer += ' ';  // a character of no plain text
        else {
            // For an unknown entity only the ampersand is copied here; the loop then copies the
            // rest, so "&copy;" comes out unchanged.
            buffer += raw[i];
            continue;
        }
        // Jumps to the semicolon, and the loop steps past it: in "A&amp;B" i goes from 1 to 5,
        // then on to the B at 6.
        i = semi;
    }
    return buffer;
}

// Walks the tags and calls the handler as an XML reader would, with an end for each start. at_ and
// open_names_ also serve as the place named in an error, so both must be up to date before
// anything that can throw.
class sgml_reader {
public:
    sgml_reader(std::string_view data, std::size_t body, const std::string& file_name, xml_handler& handler)
        : data_(data), at_(body), file_name_(file_name), handler_(handler) {}

    void read() {
        try {
            read_elements();
        } catch (const error& e) {
            // Adds line and element path to errors raised here or in the handler, which knows
            // neither.
            throw exchange_error(line_at(at_), file_name_, e.what(), path());
        }
    }

private:
    void read_elements() {
        while (at_ < data_.size()) {
            const std::size_t open = data_.find('<', at_);
            if (open == std::string_view::npos) {
                if (!trimmed(data_.substr(at_)).empty())
                    throw error(message_text(QT_TRANSLATE_NOOP("Messages", "text stands outside any element")));
                break;
            }
            const std::size_t close = data_.find('>', open + 1);
            if (close == std::string_view::npos) {
                at_ = open;
                throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the tag is not closed with '>'")));
            }
            at_ = open;
            const std::string_view tag = data_.substr(open + 1, close - open - 1);
            const std::size_t after = close + 1;
            if (tag.empty()) throw error(message_text(QT_TRANSLATE_NOOP("Messages", "an empty tag '<>'")));
            if (tag[0] == '!' || tag[0] == '?') {  // comments and declarations
                at_ = after;
                continue;
            }
            if (tag[0] == '/') {
                close_element(trimmed(tag.substr(1)));
                at_ = after;
                continue;
            }
            const std::string_view name = trimmed(tag);
            // The '<' catches a tag that was never closed: in "<NAME <MEMO>" the first '>' found
            // belongs to the second tag.
            if (name.find_first_of(" \t\r\n<") != std::string_view::npos)
                throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the tag %1 holds blanks"), {shown(name)}));
            // At the end of the data find gives npos, which min turns into the size, so the last
            // value runs to the end.
            const std::size_t next = std::min(data_.find('<', after), data_.size());
            const std::string_view raw = trimmed(data_.substr(after, next - after));
            open_names_.emplace_back(name);
            static const std::vector<std::string_view> no_attributes;
            handler_.start(name, no_attributes);
            if (!raw.empty() || is_value_element(name)) {
                // A value element: its value runs to the next tag, and its own end tag may follow.
                at_ = next;
                // The name is popped only after the handler returns, so that the path in an error
                // about this value still includes its element.
                handler_.end(name, sgml_value(raw, buffer_));
                open_names_.pop_back();
                const std::string_view rest = data_.substr(next);
                if (starts_with(rest, "</")) {
                    const std::size_t end = rest.find('>');
                    // Only an end tag of the same name is skipped. For "</NAME>" end is 6 and the
                    // name 4 bytes, so reading goes on 7 bytes later; a "</STMTTRN>" here stays
                    // for close_element.
                    if (end != std::string_view::npos && trimmed(rest.substr(2, end - 2)) == name) at_ = next + end + 1;
                }
            } else {
                at_ = after;
            }
        }
        // An element still open means a truncated file, which is refused rather than taken as
        // complete.
        if (!open_names_.empty()) {
            at_ = data_.size();
            throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the file ends inside <%1>"), {open_names_.back()}));
        }
    }

    // An end tag closes its element and those opened within it and left unclosed.
    void close_element(std::string_view name) {
        // Searched from the innermost outwards, and before anything is closed, so a stray end tag
        // leaves the stack whole for the path in the error.
        const auto it = std::find(open_names_.rbegin(), open_names_.rend(), name);
        if (it == open_names_.rend())
            throw error(message_text(QT_TRANSLATE_NOOP("Messages", "</%1> closes no open element"), {name}));
        // With STMTTRN and an unclosed element inside it open, </STMTTRN> ends the inner one
        // first, with an empty text, and then the transaction.
        while (open_names_.back() != name) {
            handler_.end(open_names_.back(), {});
            open_names_.pop_back();
        }
        handler_.end(name, {});
        open_names_.pop_back();
    }

    // Counts from the start of the data each time, which is acceptable because it runs only for an
    // error. Lines start at 1.
    long long line_at(std::size_t at) const {
        return 1 +
               std::count(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(std::min(at, data_.size())), '\n');
    }

    std::string path() const {
        std::string text;
        for (const std::string& name : open_names_) {
            if (!text.empty()) text += '/';
            text += name;
        }
        return text;
    }

    std::string_view data_;
    std::size_t at_;
    // Held by reference, like the handler, so both must outlive the reader; data_ too is only a
    // view.
    const std::string& file_name_;
    xml_handler& handler_;
    std::vector<std::string> open_names_;
    std::string buffer_;
};

// The header of the SGML form: KEY:VALUE lines up to the first tag.
struct sgml_header {
    // Offset of the first tag in the very bytes that were examined; it doesn't carry over to a
    // decoded copy.
    std::size_t body = 0;
    text_encoding encoding = text_encoding::as_read;
};

sgml_header read_sgml_header(std::string_view data) {
    sgml_header header;
    const std::size_t first_tag = data.find('<');
    // With no tag at all the whole data counts as header and the body is empty.
    header.body = first_tag == std::string_view::npos ? data.size() : first_tag;
    std::string_view head = data.substr(0, header.body);
    std::string encoding;
    std::string charset;
    while (!head.empty()) {
        const std::size_t nl = head.find('\n');
        const std::string_view line = trimmed(head.substr(0, nl));
        head = nl == std::string_view::npos ? std::string_view() : head.substr(nl + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (key == "ENCODING") encoding.assign(value);
        if (key == "CHARSET") charset.assign(value);
    }
    // ENCODING is asked first, so UTF-8 there beats any CHARSET. For example, ENCODING:USASCII
    // with CHARSET:1252 gives windows_1252, and names not listed here give automatic.
    if (encoding == "UTF-8" || encoding == "UNICODE")
        header.encoding = text_encoding::utf8;
    else if (charset == "1252")
        header.encoding = text_encoding::windows_1252;
    else if (charset == "ISO-8859-1" || charset == "8859-1")
        header.encoding = text_encoding::iso_8859_1;
    else
        header.encoding = text_encoding::automatic;
    return header;
}

bool is_xml_form(std::string_view data) { return starts_with(skip_blanks(without_bom(data)), "<?xml"); }

}  // namespace

// Accepts the SGML form with its header or starting straight at <OFX>, and XML only if an OFX mark
// stands within the first 1024 bytes from its declaration.
bool looks_like_ofx(std::string_view data) {
    const std::string_view start = skip_blanks(without_bom(data));
    if (starts_with(start, "OFXHEADER:") || starts_with(start, "<OFX>")) return true;
    if (!starts_with(start, "<?xml")) return false;
    // The OFX processing instruction or the root follows the declaration closely.
    const std::string_view head = start.substr(0, 1024);
    return head.find("<?OFX") != std::string_view::npos || head.find("<OFX>") != std::string_view::npos;
}

void ofx_statement::convert_data() {
    exchange_statement_access access(*this);
    ofx_reader reader(access);
    const std::string_view all = data();
    // Tested first, since looks_like_ofx accepts XML as well and the SGML reader must not get it.
    if (is_xml_form(all)) {
        read_xml(all, file_name(), reader);
        return;
    }
    if (!looks_like_ofx(all))
        throw exchange_error(1, file_name(), message_text(QT_TRANSLATE_NOOP("Messages", "this is not an OFX file")));
    const sgml_header header = read_sgml_header(all);
    const std::size_t valid = valid_utf8_prefix(all);
    // A declared single-byte charset is followed even if the bytes happen to be valid UTF-8.
    // Otherwise valid UTF-8 is read in place, without a copy.
    if (valid == all.size() && header.encoding != text_encoding::windows_1252 &&
        header.encoding != text_encoding::iso_8859_1) {
        sgml_reader(all, header.body, file_name(), reader).read();
        return;
    }
    // Decoded whole into UTF-8; lines and places stay where they were.
    byte_buffer text(all.begin(), all.end());
    if (!decode_to_utf8(text, header.encoding).valid) {
        // The line comes from the original bytes: one more than the line breaks before the first
        // byte that is not valid UTF-8.
        const auto line = 1 + std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(valid), '\n');
        throw exchange_error(line, file_name(),
                             message_text(QT_TRANSLATE_NOOP("Messages", "the bytes are not valid UTF-8")));
    }
    const std::string_view decoded_text(text.data(), text.size());
    // The header is read again because decoding can change lengths, as an accented letter grows
    // from one byte to two, which would shift the body. The text buffer has to live until the
    // reading ends.
    sgml_reader(decoded_text, read_sgml_header(decoded_text).body, file_name(), reader).read();
}

std::unique_ptr<ofx_statement> create_ofx_statement(const std::string& path) {
    return std::make_unique<ofx_statement>(path);
}

}  // namespace lumvex
