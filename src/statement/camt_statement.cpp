/*
 * Turns a camt.053 XML bank statement into statement lines while the document is being parsed.
 * Each start event puts a name on a stack of open elements, and each end event uses that stack to
 * decide what the element's text means. Values gather in the members for one entry at a time; when
 * the entry closes, finish_entry checks them and hands one line, or one for each transaction of a
 * batch, to exchange_statement_access. The handler relies on start and end events being balanced.
 */
#include "statement/camt_statement.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/texts.h"
#include "statement/xml_events.h"

namespace lumvex {
namespace {

// Stops before the message number, so looks_like_camt matches other camt messages too and
// check_document can refuse them by number.
constexpr std::string_view namespace_prefix = "urn:iso:std:iso:20022:tech:xsd:camt.";

std::string shown(std::string_view text) {
    if (text.size() <= 40) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, 40)) + "...'";
}

// An amount as ISO 20022 writes it: digits with a decimal point, no sign (the indicator gives it).
std::optional<double> camt_amount(std::string_view text) {
    // The empty test must come first, as text[0] needs a character. "1,50" and "-5.00" are both
    // refused.
    if (text.empty() || text.find(',') != std::string_view::npos || text[0] == '-' || text[0] == '+')
        return std::nullopt;
    return plain_amount(text);
}

// One transaction of an entry's details.
struct transaction {
    // May stay empty when the entry has a single transaction, whose line takes the entry's amount;
    // in a batch it is required.
    std::optional<double> amount;
    int sign = 0;  // -1 debit, +1 credit, 0 the entry's
    std::string debtor, creditor;
    std::string remittance;
    std::string reference;
    std::string additional;
};

class camt_reader : public xml_handler {
public:
    explicit camt_reader(exchange_statement_access& into) : into_(into) {}

    void start(std::string_view name, const std::vector<std::string_view>& attributes) override {
        // The stack grows only at a new greatest depth; otherwise the string already at that level
        // is assigned again.
        if (depth_ == names_.size()) names_.emplace_back();
        names_[depth_++].assign(name);
        // The name is already on the stack, so depth 1 means the root element.
        if (depth_ == 1) check_document(name, attributes);
        if (name == "Stmt" && parent_is("BkToCstmrStmt")) {
            in_statement_ = true;
            account_name_.clear();
            // Makes the first booked entry of this statement ask for its own account instead of
            // using the one before.
            account_ = -1;
        } else if (name == "Ntry" && in_statement_ && parent_is("Stmt")) {
            // Every value of the entry is reset here, so nothing carries over from the one before.
            // An entry without a status counts as booked.
            in_entry_ = true;
            amount_.reset();
            sign_ = 0;
            date_.reset();
            value_date_.reset();
            booked_ = true;
            additional_.clear();
            transactions_.clear();
        } else if (name == "TxDtls" && in_entry_ && parent_is("NtryDtls")) {
            transactions_.emplace_back();
        }
    }

    void end(std::string_view name, std::string_view text) override {
        const std::string_view value = trimmed(text);
        // Inside an entry no text can change the statement's account. Outside, Acct/Id/IBAN always
        // sets the name, while Acct/Id/Othr/Id sets it only when there is none yet.
        if (in_entry_) {
            entry_value(name, value);
        } else if (in_statement_ && above(2) == "Acct" && parent_is("Id") && name == "IBAN") {
            account_name_.assign(value);
        } else if (in_statement_ && above(3) == "Acct" && parent_is("Othr") && name == "Id" && account_name_.empty()) {
            account_name_.assign(value);
        }
        // Runs after entry_value, so the entry is complete before it is turned into lines.
        if (name == "Ntry" && in_entry_ && parent_is("Stmt")) {
            in_entry_ = false;
            finish_entry();
        } else if (name == "Stmt" && in_statement_ && parent_is("BkToCstmrStmt")) {
            in_statement_ = false;
        }
        // Taken off last: the tests above need the closing element still on top of the stack.
        --depth_;
    }

    void check_end() const {
        if (!saw_statement_)
            throw error(message_text(
                QT_TRANSLATE_NOOP("Messages", "the document holds no bank-to-customer statement (BkToCstmrStmt)")));
    }

private:
    void check_document(std::string_view name, const std::vector<std::string_view>& attributes) {
        if (name != "Document")
            throw error(
                message_text(QT_TRANSLATE_NOOP("Messages", "the document's root is <%1>, not <Document>"), {name}));
        // Attributes come as name and value in turn. The names are not looked at, so the namespace
        // is found under any prefix; the first value that starts with it decides.
        for (std::size_t i = 0; i + 1 < attributes.size(); i += 2) {
            const std::string_view value = attributes[i + 1];
            if (value.substr(0, namespace_prefix.size()) != namespace_prefix) continue;
            const std::string_view message = value.substr(namespace_prefix.size());  // 053.001.08
            // "053.001.08" passes; "052.001.08" fails on its number and "053.001.10" on its ninth
            // character. The length test comes first and keeps the indexes 8 and 9 in range.
            const bool statement = message.size() == 10 && message.substr(0, 8) == "053.001." && message[8] == '0' &&
                                   message[9] >= '2' && message[9] <= '8';
            if (!statement)
                throw error(message_text(
                    QT_TRANSLATE_NOOP("Messages",
                                      "camt.%1 is not a statement this program reads (camt.053, versions 02 to 08)"),
                    {message}));
            saw_statement_ = true;
            return;
        }
        throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the document names no ISO 20022 camt.053 namespace")));
    }

    bool parent_is(std::string_view name) const { return above(1) == name; }
    bool grandparent_is(std::string_view name) const { return above(2) == name; }
    // The name n levels above the current element (1: its parent).
    std::string_view above(std::size_t n) const {
        // Above the root the answer is an empty name, which equals no element name, so callers
        // need not check the depth. At depth 4, above(1) reads index 2.
        return depth_ > n ? std::string_view(names_[depth_ - 1 - n]) : std::string_view();
    }

    void entry_value(std::string_view name, std::string_view value) {
        // The entry's own elements.
        if (parent_is("Ntry")) {
            if (name == "Amt") {
                amount_ = camt_amount(value);
                if (!amount_)
                    throw error(message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not an amount"), {shown(value)}));
            } else if (name == "CdtDbtInd") {
                sign_ = indicator(value);
            } else if (name == "Sts") {
                // The status is either the text of Sts or a Cd inside it. Cd closes first, so an
                // empty Sts must not overwrite what it set.
                if (!value.empty()) booked_ = value == "BOOK";
            } else if (name == "AddtlNtryInf") {
                additional_.assign(value);
            }
            return;
        }
        if (parent_is("Sts") && grandparent_is("Ntry") && name == "Cd") {
            booked_ = value == "BOOK";
            return;
        }
        if ((name == "Dt" || name == "DtTm") && grandparent_is("Ntry") &&
            (parent_is("BookgDt") || parent_is("ValDt"))) {
            // A bad date stops the reading here, even in an entry that would later be skipped as
            // not booked.
            const auto day = iso_date(value);
            if (!day)
                throw error(
                    message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not a date (YYYY-MM-DD)"), {shown(value)}));
            (parent_is("BookgDt") ? date_ : value_date_) = day;
            return;
        }
        if (transactions_.empty()) return;
        transaction& tx = transactions_.back();
        // Within TxDtls: its amount, indicator, parties and remittance.
        const std::size_t depth = tx_depth();
        // The last transaction stays in the list after its TxDtls has closed, so later elements of
        // the entry must be kept out of it.
        if (depth == 0) return;
        // Takes TxDtls/Amt (depth 1) or TxDtls/AmtDtls/TxAmt/Amt (depth 3); amounts elsewhere in
        // the details are passed over. If both appear, the one that closes last stays.
        if (name == "Amt" && (depth == 1 || (depth == 3 && above(1) == "TxAmt" && above(2) == "AmtDtls"))) {
            tx.amount = camt_amount(value);
            if (!tx.amount)
                throw error(message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not an amount"), {shown(value)}));
        } else if (name == "CdtDbtInd" && depth == 1) {
            tx.sign = indicator(value);
        } else if (name == "AddtlTxInf" && depth == 1) {
            tx.additional.assign(value);
        } else if (name == "Nm" && (depth == 3 || depth == 4) && (above(depth - 1) == "RltdPties")) {
            // RltdPties/Dbtr/Nm, or RltdPties/Dbtr/Pty/Nm from version 08.
            const std::string_view party = above(depth - 2);
            // For RltdPties/Dbtr/Pty/Nm the depth is 4, above(3) is RltdPties and above(2) is
            // Dbtr. A name under another element in the place of Pty, such as contact details, is
            // not the party's.
            if (depth == 4 && above(1) != "Pty") return;
            if (party == "Dbtr" && tx.debtor.empty()) tx.debtor.assign(value);
            if (party == "Cdtr" && tx.creditor.empty()) tx.creditor.assign(value);
        } else if (name == "Ustrd" && depth == 2 && parent_is("RmtInf")) {
            // Several Ustrd elements become one text: "Invoice 7" and "May" give "Invoice 7 May".
            if (!tx.remittance.empty()) tx.remittance += ' ';
            tx.remittance.append(value);
        } else if (name == "Ref" && parent_is("CdtrRefInf") && tx.reference.empty()) {
            tx.reference.assign(value);
        }
    }

    // How deep the current element lies below the last TxDtls (1: a child of it); 0 outside.
    std::size_t tx_depth() const {
        // Searches upward from the parent; n < depth_ keeps the index from passing the root at 0.
        for (std::size_t n = 1; n < depth_; ++n)
            if (names_[depth_ - 1 - n] == "TxDtls") return n;
        return 0;
    }

    // Never gives 0, so a sign of 0 can only mean that no indicator was read.
    static int indicator(std::string_view value) {
        if (value == "DBIT") return -1;
        if (value == "CRDT") return 1;
        throw error(message_text(QT_TRANSLATE_NOOP("Messages", "%1 is neither CRDT nor DBIT"), {shown(value)}));
    }

    void finish_entry() {
        // Comes before the checks below, so a pending entry may lack an amount, sign or date
        // without stopping the file.
        if (!booked_) return;  // pending and information entries are no bookings yet
        if (!amount_) throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the entry has no amount (Amt)")));
        if (sign_ == 0)
            throw error(
                message_text(QT_TRANSLATE_NOOP("Messages", "the entry has no credit or debit indicator (CdtDbtInd)")));
        // The value date stands in when there is no booking date.
        const std::optional<double> day = date_ ? date_ : value_date_;
        if (!day) throw error(message_text(QT_TRANSLATE_NOOP("Messages", "the entry has no booking date (BookgDt)")));
        // Asked for once, at the statement's first booked entry, when the account's name has been
        // read; a statement without booked entries asks for none.
        if (account_ < 0) account_ = into_.account(account_name_);
        if (!into_.wanted(account_)) return;
        // With one transaction or none the entry's amount and sign count, and the transaction
        // gives only the texts: 25.00 with DBIT becomes -25.
        if (transactions_.size() <= 1) {
            const transaction none;
            const transaction& tx = transactions_.empty() ? none : transactions_.front();
            add(*day, sign_ * *amount_, tx);
            return;
        }
        // A DBIT entry with transactions of 10 and 20 and no signs of their own gives lines of -10
        // and -20. The entry's total is not compared with their sum.
        for (const transaction& tx : transactions_) {
            if (!tx.amount)
                throw error(message_text(QT_TRANSLATE_NOOP("Messages", "a transaction of the batch has no amount")));
            add(*day, (tx.sign != 0 ? tx.sign : sign_) * *tx.amount, tx);
        }
    }

    void add(double day, double amount, const transaction& tx) {
        // The counterparty: who was paid for a debit, who paid for a credit.
        const std::string& party = amount < 0 ? tx.creditor : tx.debtor;
        // The first text present wins: remittance, reference, then the transaction's additional
        // text. The entry's own text is used only when there is no party either.
        std::string_view detail = tx.remittance;
        if (detail.empty()) detail = tx.reference;
        if (detail.empty()) detail = tx.additional;
        if (detail.empty() && party.empty()) detail = additional_;
        into_.add(day, amount, party, detail);
    }

    // Held by reference, so the access object must outlive the reader.
    exchange_statement_access& into_;
    // The open elements' names: the first depth_ entries, kept for reuse.
    std::vector<std::string> names_;
    std::size_t depth_ = 0;
    bool saw_statement_ = false;
    bool in_statement_ = false;
    bool in_entry_ = false;
    std::string account_name_;
    // -1 until the account has been asked for.
    int account_ = -1;
    std::optional<double> amount_;
    int sign_ = 0;
    std::optional<double> date_, value_date_;
    bool booked_ = true;
    std::string additional_;
    std::vector<transaction> transactions_;
};

}  // namespace

bool looks_like_camt(std::string_view data) {
    // Only the first 4096 bytes are searched, so the root's namespace must appear within them.
    const std::string_view head = data.substr(0, 4096);
    if (head.find("<?xml") == std::string_view::npos && head.find("Document") == std::string_view::npos) return false;
    return head.find(namespace_prefix) != std::string_view::npos;
}

void camt_statement::convert_data() {
    exchange_statement_access access(*this);
    camt_reader reader(access);
    read_xml(data(), file_name(), reader);
    try {
        // Must follow read_xml, as it judges the whole document. Its error names no place, so it
        // is thrown again with the file name and row 1.
        reader.check_end();
    } catch (const error& e) {
        throw exchange_error(1, file_name(), e.what());
    }
}

std::unique_ptr<camt_statement> create_camt_statement(const std::string& path) {
    return std::make_unique<camt_statement>(path);
}

}  // namespace lumvex
